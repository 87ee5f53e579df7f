<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>AnimGifPlayer</name>
    <message>
        <source>Bestand niet gevonden.</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <translation>OOPS! SOMETHING WENT WRONG!</translation>
    </message>
</context>
<context>
    <name>ClassFolderBox</name>
    <message>
        <source>Klasmap</source>
        <translation>Class folder</translation>
    </message>
    <message>
        <source>Kiezen ...</source>
        <translation>Choose ...</translation>
    </message>
    <message>
        <source>Geen</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Elke reeks gaat ook naar deze map, die alle pc&apos;s van de klas delen.</source>
        <translation>Every series also goes to this folder, which all the PCs of the class share.</translation>
    </message>
    <message>
        <source>%1 (gegeven met --klasmap of TAFIX_KLASMAP)</source>
        <translation>%1 (given with --klasmap or TAFIX_KLASMAP)</translation>
    </message>
    <message>
        <source>%1 (ingesteld door de beheerder)</source>
        <translation>%1 (set by the administrator)</translation>
    </message>
    <message>
        <source>De keuze kon niet bewaard worden.</source>
        <translation>The choice could not be saved.</translation>
    </message>
    <message>
        <source>Geldt vanaf de volgende start.</source>
        <translation>Counts from the next start.</translation>
    </message>
    <message>
        <source>Kiezen</source>
        <translation>Choose</translation>
    </message>
</context>
<context>
    <name>ClassLook</name>
    <message>
        <source>Klas bekijken</source>
        <translation>View the class</translation>
    </message>
    <message>
        <source>Klas %1</source>
        <translation>Class %1</translation>
    </message>
    <message>
        <source>In deze klasmap staat nog geen reeks.</source>
        <translation>There is no series in this class folder yet.</translation>
    </message>
    <message>
        <source>1 kind</source>
        <translation>1 child</translation>
    </message>
    <message>
        <source>%1 kinderen</source>
        <translation>%1 children</translation>
    </message>
    <message>
        <source>1 reeks</source>
        <translation>1 series</translation>
    </message>
    <message>
        <source>%1 reeksen</source>
        <translation>%1 series</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Wat elk kind kent, per tafel</source>
        <translation>What each child knows, table by table</translation>
    </message>
    <message>
        <source>Vaakst fout of traag, de laatste %1 weken</source>
        <translation>Most often wrong or slow, the last %1 weeks</translation>
    </message>
    <message>
        <source>reeksen</source>
        <translation>series</translation>
    </message>
    <message>
        <source>tafel %1</source>
        <translation>table %1</translation>
    </message>
    <message>
        <source>%1, tafel van %2: nog niet gevraagd</source>
        <translation>%1, table of %2: not asked yet</translation>
    </message>
    <message>
        <source>%1, tafel van %2: %3 van de 10 gekend</source>
        <translation>%1, table of %2: knows %3 of the 10</translation>
    </message>
    <message>
        <source>alle 10 gekend</source>
        <translation>all 10 known</translation>
    </message>
    <message>
        <source>7 tot 9 gekend</source>
        <translation>7 to 9 known</translation>
    </message>
    <message>
        <source>4 tot 6 gekend</source>
        <translation>4 to 6 known</translation>
    </message>
    <message>
        <source>minder dan 4 gekend</source>
        <translation>fewer than 4 known</translation>
    </message>
    <message>
        <source>nog niet gevraagd</source>
        <translation>not asked yet</translation>
    </message>
    <message>
        <source>%1 fout</source>
        <translation>%1 wrong</translation>
    </message>
    <message>
        <source>%1 traag</source>
        <translation>%1 slow</translation>
    </message>
    <message>
        <source>%1 x %2: %3 (%4 keer gevraagd)</source>
        <translation>%1 x %2: %3 (asked %4 times)</translation>
    </message>
    <message>
        <source>Geen fouten en niets traag de laatste tijd.</source>
        <translation>No mistakes and nothing slow lately.</translation>
    </message>
    <message>
        <source>Er is geen klasmap ingesteld. Kies er een onder Klasmap in het venster Voortgang, of start met --klasmap MAP.</source>
        <translation>No class folder is set. Choose one under Class folder in the Progress window, or start with --klasmap FOLDER.</translation>
    </message>
    <message>
        <source>De klasmap %1 is niet te vinden of niet te openen.</source>
        <translation>The class folder %1 cannot be found or opened.</translation>
    </message>
    <message>
        <source>%1 is geen gewoon bestand (een link, een map of een FIFO) en is niet gelezen.</source>
        <translation>%1 is not an ordinary file (a link, a folder or a FIFO) and was not read.</translation>
    </message>
    <message>
        <source>%1 kon niet gelezen worden.</source>
        <translation>%1 could not be read.</translation>
    </message>
    <message>
        <source>%1 is geen bestand van Tafix en is niet gelezen.</source>
        <translation>%1 is not a Tafix file and was not read.</translation>
    </message>
    <message>
        <source>%1 is te groot: alleen het laatste deel is gelezen.</source>
        <translation>%1 is too big: only its last part was read.</translation>
    </message>
    <message>
        <source>Te veel bestanden: %1 zijn niet gelezen.</source>
        <translation>Too many files: %1 were not read.</translation>
    </message>
    <message>
        <source>1 regel was geen reeks.</source>
        <translation>1 line was not a series.</translation>
    </message>
    <message>
        <source>%1 regels waren geen reeks.</source>
        <translation>%1 lines were not a series.</translation>
    </message>
    <message>
        <source>Klik op een kind voor zijn voortgang.</source>
        <translation>Click a child to see their progress.</translation>
    </message>
    <message>
        <source>%1, tafeldiploma op %2</source>
        <translation>%1, certificate on %2</translation>
    </message>
    <message>
        <source>Tafeldiploma&apos;s</source>
        <translation>Times table certificates</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nog geen tafeldiploma in deze klas.</source>
        <translation>No times table certificate in this class yet.</translation>
    </message>
    <message>
        <source>In elk vakje: hoeveel van de 10 oefeningen van die tafel het kind kent, zoals Slim oefenen telt. ★: het tafeldiploma is verdiend.</source>
        <translation>In each box: how many of the table&apos;s 10 facts the child knows, as Smart practice counts them. ★: the certificate is earned.</translation>
    </message>
    <message>
        <source>%1 is te groot en is niet gelezen.</source>
        <translation>%1 is too big and was not read.</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>d-M-yyyy &apos;om&apos; HH:mm</source>
        <translation>d-M-yyyy &apos;at&apos; HH:mm</translation>
    </message>
    <message>
        <source>Gemaakt op %1.</source>
        <translation>Made on %1.</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>De klasmap wordt gelezen ...</source>
        <translation>Reading the class folder ...</translation>
    </message>
    <message>
        <source>Bewaren als PDF ...</source>
        <translation>Save as PDF ...</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>Save as CSV ...</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bewaard. Elke pc volgt deze keuze vanaf de volgende reeks.</source>
        <translation>Saved. Every PC follows this choice from its next series.</translation>
    </message>
    <message>
        <source>De keuze kon niet in de klasmap bewaard worden.</source>
        <translation>The choice could not be saved in the class folder.</translation>
    </message>
    <message>
        <source>Voor de hele klas</source>
        <translation>For the whole class</translation>
    </message>
    <message>
        <source>Tafels voor de dobbelsteen:</source>
        <translation>Tables for the die:</translation>
    </message>
    <message>
        <source>tafel van %1</source>
        <translation>table of %1</translation>
    </message>
    <message>
        <source>Slim oefenen</source>
        <translation>Smart practice</translation>
    </message>
    <message>
        <source>Bewaren voor de klas</source>
        <translation>Save for the class</translation>
    </message>
    <message>
        <source>Elke pc volgt de keuze vanaf de volgende reeks; wat op een pc zelf gekozen is, gaat voor.</source>
        <translation>Every PC follows the choice from its next series; a choice made on a PC itself comes first.</translation>
    </message>
    <message>
        <source>%1: 1 reeks</source>
        <translation>%1: 1 series</translation>
    </message>
    <message>
        <source>%1: %2 reeksen</source>
        <translation>%1: %2 series</translation>
    </message>
    <message>
        <source>Kies minstens één tafel.</source>
        <translation>Choose at least one table.</translation>
    </message>
    <message>
        <source>De keuze wordt in de klasmap bewaard ...</source>
        <translation>Saving the choice in the class folder ...</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>PDF-bestanden (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>De klas is bewaard in<byte value="xd"/>
%1</source>
        <translation>The class was saved in<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</source>
        <translation>The file<byte value="xd"/>
%1<byte value="xd"/>
could not be made.</translation>
    </message>
    <message>
        <source>%1.csv</source>
        <translation>%1.csv</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Bewaren als PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Bewaren als CSV</source>
        <translation>Save as CSV</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DiplomaBox</name>
    <message>
        <source>Tafeldiploma&apos;s</source>
        <translation>Times table certificates</translation>
    </message>
    <message>
        <source>tafeldiploma&apos;s</source>
        <translation>times table certificates</translation>
    </message>
    <message>
        <source>Nog geen diploma.</source>
        <translation>No certificate yet.</translation>
    </message>
    <message>
        <source>Diploma afdrukken ...</source>
        <translation>Print certificate ...</translation>
    </message>
    <message>
        <source>Het kind ziet zijn diploma</source>
        <translation>The child sees its certificate</translation>
    </message>
    <message>
        <source>Een vrolijk venster aan het einde van de reeks waarin het kind een tafel verdient.</source>
        <translation>A cheerful window at the end of the series in which the child earns a table.</translation>
    </message>
    <message>
        <source>tafel van %1: %2</source>
        <translation>%1 times table: %2</translation>
    </message>
    <message>
        <source>Diploma tafel van %1 %2.pdf</source>
        <translation>%1 times table certificate %2.pdf</translation>
    </message>
    <message>
        <source>Het diploma van %1 is bewaard in<byte value="xd"/>
%2</source>
        <translation>The certificate of %1 is saved in<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</source>
        <translation>The file<byte value="xd"/>
%1<byte value="xd"/>
could not be made.</translation>
    </message>
    <message>
        <source>Diploma afdrukken</source>
        <translation>Print certificate</translation>
    </message>
</context>
<context>
    <name>DiplomaReport</name>
    <message>
        <source>Diploma van de tafel van %1</source>
        <translation>%1 times table certificate</translation>
    </message>
    <message>
        <source>Dit diploma is voor</source>
        <translation>This certificate is for</translation>
    </message>
    <message>
        <source>kent de tafel van %1 uit het hoofd: juist en vlug, op verschillende dagen.</source>
        <translation>who knows the %1 times table by heart: right and quick, on different days.</translation>
    </message>
    <message>
        <source>Verdiend op %1</source>
        <translation>Earned on %1</translation>
    </message>
    <message>
        <source>Proficiat!</source>
        <translation>Well done!</translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>Deze reeks kon niet bewaard worden.</source>
        <translation>This round could not be saved.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <translation>OOPS! SOMETHING WENT WRONG!</translation>
    </message>
</context>
<context>
    <name>Oefening</name>
    <message>
        <source>goed</source>
        <translation>right</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>dobbelsteen: %1</source>
        <translation>die: %1</translation>
    </message>
    <message>
        <source>%1 keer %2</source>
        <translation>%1 times %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>De uitkomsten : %1.</source>
        <translation>The results: %1.</translation>
    </message>
    <message>
        <source>Je punten : %1.</source>
        <translation>Your points: %1.</translation>
    </message>
    <message>
        <source>Het juiste antwoord : %1.</source>
        <translation>The right answer: %1.</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>%1 en %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Slim oefenen begint met een mengeling van alle gekozen tafels.</source>
        <translation>Smart practice starts with a mix of all the chosen tables.</translation>
    </message>
    <message>
        <source>Alle sommen van de gekozen tafels zijn gekend: ze komen af en toe terug.</source>
        <translation>Every sum of the chosen tables is known: they come back now and then.</translation>
    </message>
    <message>
        <source>De tafel van %1 is gekend.</source>
        <translation>The table of %1 is known.</translation>
    </message>
    <message>
        <source>De tafels van %1 zijn gekend.</source>
        <translation>The tables of %1 are known.</translation>
    </message>
    <message>
        <source>Gekend: %1 van de %2 sommen.</source>
        <translation>Known: %1 of the %2 sums.</translation>
    </message>
    <message>
        <source>%1 komt vaak terug.</source>
        <translation>%1 comes back often.</translation>
    </message>
    <message>
        <source>%1 komen vaak terug.</source>
        <translation>%1 come back often.</translation>
    </message>
    <message>
        <source>Nog traag: %1.</source>
        <translation>Still slow: %1.</translation>
    </message>
    <message>
        <source>Alles wat gevraagd werd, zit goed: Slim oefenen vraagt nieuwe sommen en af en toe een gekende.</source>
        <translation>Everything asked so far is known: smart practice asks new sums and now and then a known one.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>de enige keer fout</source>
        <translation>wrong the only time it was asked</translation>
    </message>
    <message>
        <source>%1 van de laatste %2 fout</source>
        <translation>wrong %1 of the last %2 times</translation>
    </message>
    <message>
        <source>%1 x %2: %3</source>
        <translation>%1 x %2: %3</translation>
    </message>
</context>
<context>
    <name>ProgressLook</name>
    <message>
        <source>alles goed</source>
        <translation>all right</translation>
    </message>
    <message>
        <source>soms fout</source>
        <translation>sometimes wrong</translation>
    </message>
    <message>
        <source>meestal fout</source>
        <translation>mostly wrong</translation>
    </message>
    <message>
        <source>nog niet gevraagd</source>
        <translation>not asked yet</translation>
    </message>
    <message>
        <source>In elk vakje: goed / gevraagd, van de laatste %1 keer.</source>
        <translation>In each box: right / asked, of the last %1 times.</translation>
    </message>
    <message>
        <source>Voortgang van %1</source>
        <translation>%1&apos;s progress</translation>
    </message>
    <message>
        <source>1 reeks gespeeld</source>
        <translation>1 round played</translation>
    </message>
    <message>
        <source>%1 reeksen gespeeld</source>
        <translation>%1 rounds played</translation>
    </message>
    <message>
        <source>Er is nog geen reeks gespeeld op deze computer.</source>
        <translation>No round has been played on this computer yet.</translation>
    </message>
    <message>
        <source>De tafels: de laatste %1 antwoorden per oefening</source>
        <translation>The tables: the last %1 answers per sum</translation>
    </message>
    <message>
        <source>Punten per reeks</source>
        <translation>Points per round</translation>
    </message>
    <message>
        <source>Vaakst fout de laatste tijd</source>
        <translation>Most often wrong lately</translation>
    </message>
    <message>
        <source>%1 x</source>
        <translation>%1 x</translation>
    </message>
    <message>
        <source>%1 x %2: nog niet gevraagd</source>
        <translation>%1 x %2: not asked yet</translation>
    </message>
    <message>
        <source>Geen fouten bij de laatste antwoorden.</source>
        <translation>No mistakes in the last answers.</translation>
    </message>
    <message>
        <source>goed maar traag</source>
        <translation>right but slow</translation>
    </message>
    <message>
        <source>Voortgang van %1</source>
        <comment>the name begins with a vowel</comment>
        <translation>%1&apos;s progress</translation>
    </message>
    <message>
        <source>, de laatste op %1 om %2</source>
        <translation>, the last on %1 at %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2: %n van de laatste %3 goed</source>
        <translation>
            <numerusform>%1 x %2: %n right out of %3</numerusform>
            <numerusform>%1 x %2: %n right out of %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n keer trager dan %1 s</source>
        <translation>
            <numerusform>, %n of them slower than %1 seconds</numerusform>
            <numerusform>, %n of them slower than %1 seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2: %3</source>
        <translation>%1 x %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2: %n van %3 goed, %4</source>
        <translation>
            <numerusform>%1 x %2: %n right out of %3, %4</numerusform>
            <numerusform>%1 x %2: %n right out of %3, %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Voortgang</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>In elk vakje: goed / gevraagd,</source>
        <translation>In each box: right / asked,</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>gemakkelijk (hoogstens 10)</source>
        <translation>easy (10 at most)</translation>
    </message>
    <message>
        <source>moeilijk (hoogstens 30)</source>
        <translation>hard (30 at most)</translation>
    </message>
    <message>
        <source>punten</source>
        <translation>points</translation>
    </message>
    <message>
        <source>datum</source>
        <translation>date</translation>
    </message>
</context>
<context>
    <name>ScoreSaver</name>
    <message>
        <source>Je score kon niet bewaard worden.</source>
        <translation>Your score could not be saved.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <translation>OOPS! SOMETHING WENT WRONG!</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>%1. %2, score %3, niveau %4</source>
        <translation>%1. %2, score %3, level %4</translation>
    </message>
</context>
<context>
    <name>SeriesFlow</name>
    <message>
        <source>De klasmap is nu niet te bereiken. De reeksen blijven op deze computer bewaard en gaan later mee.</source>
        <translation>The class folder cannot be reached now. The series stay on this computer and go along later.</translation>
    </message>
    <message>
        <source>Klasmap</source>
        <translation>Class folder</translation>
    </message>
</context>
<context>
    <name>SlimOefenenBox</name>
    <message>
        <source>Slim oefenen</source>
        <translation>Smart practice</translation>
    </message>
    <message>
        <source>De dobbelsteen valt op de som die dit kind nu het meest nodig heeft. Geldt vanaf de volgende reeks.</source>
        <translation>The die lands on the sum this child needs most right now. Applies from the next round.</translation>
    </message>
    <message>
        <source>De keuze kon niet bewaard worden.</source>
        <translation>The choice could not be saved.</translation>
    </message>
</context>
<context>
    <name>TafixApp</name>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <translation>Type your name. (15 letters at most, please)<byte value="xd"/>
<byte value="xd"/>
In the game screen, click the &apos;HELP&apos; button<byte value="xd"/>
to learn a bit more about this program.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>YOUR NAME IS...</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>friend</translation>
    </message>
</context>
<context>
    <name>frmDiploma</name>
    <message>
        <source>Tafeldiploma</source>
        <translation>Times table certificate</translation>
    </message>
    <message>
        <source>Goed gedaan, %1!</source>
        <translation>Well done, %1!</translation>
    </message>
    <message>
        <source>een blije hond met een afstudeerhoed</source>
        <translation>a happy dog with a graduation cap</translation>
    </message>
    <message>
        <source>Jouw tafels:</source>
        <translation>Your tables:</translation>
    </message>
    <message>
        <source>Verder</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>Je kent de tafel van %1!</source>
        <translation>You know the %1 times table!</translation>
    </message>
    <message>
        <source> en </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Je kent de tafels van %1!</source>
        <translation>You know the %1 times tables!</translation>
    </message>
    <message>
        <source>tafel van %1: verdiend</source>
        <translation>%1 times table: earned</translation>
    </message>
    <message>
        <source>tafel van %1: op weg</source>
        <translation>%1 times table: on the way</translation>
    </message>
    <message>
        <source>tafel van %1: nog niet</source>
        <translation>%1 times table: not yet</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <source>hondje</source>
        <translation>puppy</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <translation>Thanks,</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>friend</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Did you like it?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Great!</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Thanks for your work and...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>see you next time!</translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <source>   KLEMPO - Uw partner in educatieve software</source>
        <translation>   KLEMPO - Your partner in educational software</translation>
    </message>
    <message>
        <source>KLEMPO</source>
        <translation>KLEMPO</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Website: </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>USER AGREEMENT</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen
en ga &amp;akkoord</source>
        <translation>I have read the agreement
and I &amp;agree</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga akkoord</source>
        <translation>I have read the agreement and I agree</translation>
    </message>
    <message>
        <source>Een bedenking, een vraagje, ... voor KLEMPO.</source>
        <translation>A remark, a question, ... for KLEMPO.</translation>
    </message>
    <message>
        <source>Er is op deze computer geen programma dat deze link kan openen.</source>
        <translation>No program on this computer can open this link.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Het adres is :<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
The address is:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>LINK OPENEN</source>
        <translation>OPEN LINK</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <translation>  HELP  for  %1.</translation>
    </message>
</context>
<context>
    <name>frmIntro</name>
    <message>
        <source>KLEMPO</source>
        <translation>KLEMPO</translation>
    </message>
    <message>
        <source>Versie 1.0</source>
        <translation>v1.0</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KLEMPO&quot; VOOR MEER UITLEG.</source>
        <translation>IN THE NEXT SCREEN, CLICK THE &quot;INFO KLEMPO&quot; BUTTON IN THE MENU TO LEARN MORE.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>With thanks to: All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>frmMuziek</name>
    <message>
        <source>MUZIEK</source>
        <translation>MUSIC</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <source>Gebruikers :</source>
        <translation>Players:</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Gebruikers</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>S = Score</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>L = Level</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <translation>  %1  -  THE TOP 10.</translation>
    </message>
</context>
<context>
    <name>frmTafix</name>
    <message>
        <source>hondje</source>
        <translation>puppy</translation>
    </message>
    <message>
        <source>hond</source>
        <translation>dog</translation>
    </message>
    <message>
        <source>dobbelsteen</source>
        <translation>die</translation>
    </message>
    <message>
        <source>Rollen</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Laat de dobbelsteen rollen.</source>
        <translation>Roll the die.</translation>
    </message>
    <message>
        <source>Klik op de blauwe knop en los op.</source>
        <translation>Click the blue button and work it out.</translation>
    </message>
    <message>
        <source>Het juiste antwoord :</source>
        <translation>The right answer:</translation>
    </message>
    <message>
        <source>vul het gele vakje in</source>
        <translation>fill in the yellow box</translation>
    </message>
    <message>
        <source>antwoord</source>
        <translation>answer</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>Right?</translation>
    </message>
    <message>
        <source>tel alle 10 uitkomsten</source>
        <translation>add up all 10 results</translation>
    </message>
    <message>
        <source>samen en vul in :</source>
        <translation>and fill in the total:</translation>
    </message>
    <message>
        <source>som van alle uitkomsten</source>
        <translation>sum of all the results</translation>
    </message>
    <message>
        <source>Nog eens</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <translation>Your points:</translation>
    </message>
    <message>
        <source>goed of fout</source>
        <translation>right or wrong</translation>
    </message>
    <message>
        <source>rollende dobbelstenen</source>
        <translation>rolling dice</translation>
    </message>
    <message>
        <source>reken even uit :</source>
        <translation>work it out:</translation>
    </message>
    <message>
        <source>werkbalk</source>
        <translation>toolbar</translation>
    </message>
    <message>
        <source>Over KLEMPO</source>
        <translation>About KLEMPO</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIC: on / off</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>BACKGROUND MUSIC: make your choice</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>HELP: how to play</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>QUIT</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Pick the music:</translation>
    </message>
    <message>
        <source>even dansen ?</source>
        <translation>Let&apos;s dance!</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Irish tune 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>little symphony</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Irish tune 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piano music</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>rain dance</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Irish tune 3</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>O.K.</translation>
    </message>
    <message>
        <source>soort oefeningen ? </source>
        <translation>which sums? </translation>
    </message>
    <message>
        <source>gemakkelijk</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>moeilijk</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>sounds?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>on / off</translation>
    </message>
    <message>
        <source>geluiden aan / uit</source>
        <translation>sounds on / off</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Je mag enkel CIJFERS intikken !</source>
        <translation>You can only type NUMBERS!</translation>
    </message>
    <message>
        <source>OPGELET !</source>
        <translation>WATCH OUT!</translation>
    </message>
    <message>
        <source>Je hebt het antwoord JUIST ingetikt.</source>
        <translation>You typed the RIGHT answer.</translation>
    </message>
    <message>
        <source>Probeer de volgende oefening eens.</source>
        <translation>Now try the next sum.</translation>
    </message>
    <message>
        <source>Klik op de knop &apos;Rollen&apos;.</source>
        <translation>Click the &apos;Roll&apos; button.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>WELL DONE!</translation>
    </message>
    <message>
        <source>Je hebt het antwoord NIET JUIST ingetikt.</source>
        <translation>Your answer is NOT RIGHT.</translation>
    </message>
    <message>
        <source>Kijk het maar eens na !</source>
        <translation>Take a good look at it!</translation>
    </message>
    <message>
        <source>OEPS ! FOUT !</source>
        <translation>OOPS! WRONG!</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.</source>
        <translation>You did %1 sums.</translation>
    </message>
    <message>
        <source>Klik op &apos;Nog eens&apos; of sluit af.</source>
        <translation>Click &apos;Again&apos; or close the game.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <translation>END OF THE ROUND!</translation>
    </message>
    <message>
        <source>Het juiste antwoord was %1 .</source>
        <translation>The right answer was %1.</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>friend</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Do you want to see the 10 best scores?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <translation>END of %1.</translation>
    </message>
    <message>
        <source>De dobbelsteen rolt.</source>
        <translation>The die is rolling.</translation>
    </message>
    <message>
        <source>%1 is</source>
        <translation>%1 is</translation>
    </message>
</context>
<context>
    <name>frmVoortgang</name>
    <message>
        <source>Voortgang</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Kies een kind:</source>
        <translation>Choose a child:</translation>
    </message>
    <message>
        <source>Tafels voor de dobbelsteen</source>
        <translation>Tables for the die</translation>
    </message>
    <message>
        <source>tafel van %1</source>
        <translation>%1 times table</translation>
    </message>
    <message>
        <source>Geldt vanaf de volgende reeks.</source>
        <translation>Applies from the next round.</translation>
    </message>
    <message>
        <source>Bewaren als PDF ...</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bewaren als PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-bestanden (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Kies minstens één tafel.</source>
        <translation>Choose at least one table.</translation>
    </message>
    <message>
        <source>De keuze kon niet bewaard worden.</source>
        <translation>The choice could not be saved.</translation>
    </message>
    <message>
        <source>Voortgang %1.pdf</source>
        <translation>Progress %1.pdf</translation>
    </message>
    <message>
        <source>De voortgang van %1 is bewaard in<byte value="xd"/>
%2</source>
        <translation>%1&apos;s progress was saved in<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</source>
        <translation>The file<byte value="xd"/>
%1<byte value="xd"/>
could not be made.</translation>
    </message>
    <message>
        <source>Taal van het spel</source>
        <translation>Language of the game</translation>
    </message>
    <message>
        <source>Geldt vanaf de volgende start.</source>
        <translation>Applies from the next start.</translation>
    </message>
    <message>
        <source>Taal van de computer</source>
        <translation>The computer&apos;s language</translation>
    </message>
    <message>
        <source>De voortgang van %1 is bewaard in<byte value="xd"/>
%2</source>
        <comment>the name begins with a vowel</comment>
        <translation>%1&apos;s progress was saved in<byte value="xd"/>
%2</translation>
    </message>
</context>
</TS>
