<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="nl">
<context>
    <name>AnimGifPlayer</name>
    <message>
        <source>Bestand niet gevonden.</source>
        <translation>Bestand niet gevonden.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <translation>OEPS ! EEN FOUT !</translation>
    </message>
</context>
<context>
    <name>ClassFolderBox</name>
    <message>
        <source>Klasmap</source>
        <translation>Klasmap</translation>
    </message>
    <message>
        <source>Kiezen ...</source>
        <translation>Kiezen ...</translation>
    </message>
    <message>
        <source>Geen</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Elke reeks gaat ook naar deze map, die alle pc&apos;s van de klas delen.</source>
        <translation>Elke reeks gaat ook naar deze map, die alle pc&apos;s van de klas delen.</translation>
    </message>
    <message>
        <source>%1 (gegeven met --klasmap of TAFIX_KLASMAP)</source>
        <translation>%1 (gegeven met --klasmap of TAFIX_KLASMAP)</translation>
    </message>
    <message>
        <source>%1 (ingesteld door de beheerder)</source>
        <translation>%1 (ingesteld door de beheerder)</translation>
    </message>
    <message>
        <source>De keuze kon niet bewaard worden.</source>
        <translation>De keuze kon niet bewaard worden.</translation>
    </message>
    <message>
        <source>Geldt vanaf de volgende start.</source>
        <translation>Geldt vanaf de volgende start.</translation>
    </message>
    <message>
        <source>Kiezen</source>
        <translation>Kiezen</translation>
    </message>
</context>
<context>
    <name>ClassLook</name>
    <message>
        <source>Klas bekijken</source>
        <translation>Klas bekijken</translation>
    </message>
    <message>
        <source>Klas %1</source>
        <translation>Klas %1</translation>
    </message>
    <message>
        <source>In deze klasmap staat nog geen reeks.</source>
        <translation>In deze klasmap staat nog geen reeks.</translation>
    </message>
    <message>
        <source>1 kind</source>
        <translation>1 kind</translation>
    </message>
    <message>
        <source>%1 kinderen</source>
        <translation>%1 kinderen</translation>
    </message>
    <message>
        <source>1 reeks</source>
        <translation>1 reeks</translation>
    </message>
    <message>
        <source>%1 reeksen</source>
        <translation>%1 reeksen</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Wat elk kind kent, per tafel</source>
        <translation>Wat elk kind kent, per tafel</translation>
    </message>
    <message>
        <source>Vaakst fout of traag, de laatste %1 weken</source>
        <translation>Vaakst fout of traag, de laatste %1 weken</translation>
    </message>
    <message>
        <source>reeksen</source>
        <translation>reeksen</translation>
    </message>
    <message>
        <source>tafel %1</source>
        <translation>tafel %1</translation>
    </message>
    <message>
        <source>%1, tafel van %2: nog niet gevraagd</source>
        <translation>%1, tafel van %2: nog niet gevraagd</translation>
    </message>
    <message>
        <source>%1, tafel van %2: %3 van de 10 gekend</source>
        <translation>%1, tafel van %2: %3 van de 10 gekend</translation>
    </message>
    <message>
        <source>alle 10 gekend</source>
        <translation>alle 10 gekend</translation>
    </message>
    <message>
        <source>7 tot 9 gekend</source>
        <translation>7 tot 9 gekend</translation>
    </message>
    <message>
        <source>4 tot 6 gekend</source>
        <translation>4 tot 6 gekend</translation>
    </message>
    <message>
        <source>minder dan 4 gekend</source>
        <translation>minder dan 4 gekend</translation>
    </message>
    <message>
        <source>nog niet gevraagd</source>
        <translation>nog niet gevraagd</translation>
    </message>
    <message>
        <source>%1 fout</source>
        <translation>%1 fout</translation>
    </message>
    <message>
        <source>%1 traag</source>
        <translation>%1 traag</translation>
    </message>
    <message>
        <source>%1 x %2: %3 (%4 keer gevraagd)</source>
        <translation>%1 x %2: %3 (%4 keer gevraagd)</translation>
    </message>
    <message>
        <source>Geen fouten en niets traag de laatste tijd.</source>
        <translation>Geen fouten en niets traag de laatste tijd.</translation>
    </message>
    <message>
        <source>Er is geen klasmap ingesteld. Kies er een onder Klasmap in het venster Voortgang, of start met --klasmap MAP.</source>
        <translation>Er is geen klasmap ingesteld. Kies er een onder Klasmap in het venster Voortgang, of start met --klasmap MAP.</translation>
    </message>
    <message>
        <source>De klasmap %1 is niet te vinden of niet te openen.</source>
        <translation>De klasmap %1 is niet te vinden of niet te openen.</translation>
    </message>
    <message>
        <source>%1 is geen gewoon bestand (een link, een map of een FIFO) en is niet gelezen.</source>
        <translation>%1 is geen gewoon bestand (een link, een map of een FIFO) en is niet gelezen.</translation>
    </message>
    <message>
        <source>%1 kon niet gelezen worden.</source>
        <translation>%1 kon niet gelezen worden.</translation>
    </message>
    <message>
        <source>%1 is geen bestand van Tafix en is niet gelezen.</source>
        <translation>%1 is geen bestand van Tafix en is niet gelezen.</translation>
    </message>
    <message>
        <source>%1 is te groot: alleen het laatste deel is gelezen.</source>
        <translation>%1 is te groot: alleen het laatste deel is gelezen.</translation>
    </message>
    <message>
        <source>Te veel bestanden: %1 zijn niet gelezen.</source>
        <translation>Te veel bestanden: %1 zijn niet gelezen.</translation>
    </message>
    <message>
        <source>1 regel was geen reeks.</source>
        <translation>1 regel was geen reeks.</translation>
    </message>
    <message>
        <source>%1 regels waren geen reeks.</source>
        <translation>%1 regels waren geen reeks.</translation>
    </message>
    <message>
        <source>Klik op een kind voor zijn voortgang.</source>
        <translation>Klik op een kind voor zijn voortgang.</translation>
    </message>
    <message>
        <source>%1, tafeldiploma op %2</source>
        <translation>%1, tafeldiploma op %2</translation>
    </message>
    <message>
        <source>Tafeldiploma&apos;s</source>
        <translation>Tafeldiploma&apos;s</translation>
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
        <translation>Nog geen tafeldiploma in deze klas.</translation>
    </message>
    <message>
        <source>In elk vakje: hoeveel van de 10 oefeningen van die tafel het kind kent, zoals Slim oefenen telt. ★: het tafeldiploma is verdiend.</source>
        <translation>In elk vakje: hoeveel van de 10 oefeningen van die tafel het kind kent, zoals Slim oefenen telt. ★: het tafeldiploma is verdiend.</translation>
    </message>
    <message>
        <source>%1 is te groot en is niet gelezen.</source>
        <translation>%1 is te groot en is niet gelezen.</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>d-M-yyyy &apos;om&apos; HH:mm</source>
        <translation>d-M-yyyy &apos;om&apos; HH:mm</translation>
    </message>
    <message>
        <source>Gemaakt op %1.</source>
        <translation>Gemaakt op %1.</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>De klasmap wordt gelezen ...</source>
        <translation>De klasmap wordt gelezen ...</translation>
    </message>
    <message>
        <source>Bewaren als PDF ...</source>
        <translation>Bewaren als PDF ...</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>Bewaren als CSV ...</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Bewaard. Elke pc volgt deze keuze vanaf de volgende reeks.</source>
        <translation>Bewaard. Elke pc volgt deze keuze vanaf de volgende reeks.</translation>
    </message>
    <message>
        <source>De keuze kon niet in de klasmap bewaard worden.</source>
        <translation>De keuze kon niet in de klasmap bewaard worden.</translation>
    </message>
    <message>
        <source>Voor de hele klas</source>
        <translation>Voor de hele klas</translation>
    </message>
    <message>
        <source>Tafels voor de dobbelsteen:</source>
        <translation>Tafels voor de dobbelsteen:</translation>
    </message>
    <message>
        <source>tafel van %1</source>
        <translation>tafel van %1</translation>
    </message>
    <message>
        <source>Slim oefenen</source>
        <translation>Slim oefenen</translation>
    </message>
    <message>
        <source>Bewaren voor de klas</source>
        <translation>Bewaren voor de klas</translation>
    </message>
    <message>
        <source>Elke pc volgt de keuze vanaf de volgende reeks; wat op een pc zelf gekozen is, gaat voor.</source>
        <translation>Elke pc volgt de keuze vanaf de volgende reeks; wat op een pc zelf gekozen is, gaat voor.</translation>
    </message>
    <message>
        <source>%1: 1 reeks</source>
        <translation>%1: 1 reeks</translation>
    </message>
    <message>
        <source>%1: %2 reeksen</source>
        <translation>%1: %2 reeksen</translation>
    </message>
    <message>
        <source>Kies minstens één tafel.</source>
        <translation>Kies minstens één tafel.</translation>
    </message>
    <message>
        <source>De keuze wordt in de klasmap bewaard ...</source>
        <translation>De keuze wordt in de klasmap bewaard ...</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>PDF-bestanden (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>De klas is bewaard in<byte value="xd"/>
%1</source>
        <translation>De klas is bewaard in<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</source>
        <translation>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</translation>
    </message>
    <message>
        <source>%1.csv</source>
        <translation>%1.csv</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Bewaren als PDF</source>
        <translation>Bewaren als PDF</translation>
    </message>
    <message>
        <source>Bewaren als CSV</source>
        <translation>Bewaren als CSV</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DiplomaBox</name>
    <message>
        <source>Tafeldiploma&apos;s</source>
        <translation>Tafeldiploma&apos;s</translation>
    </message>
    <message>
        <source>tafeldiploma&apos;s</source>
        <translation>tafeldiploma&apos;s</translation>
    </message>
    <message>
        <source>Nog geen diploma.</source>
        <translation>Nog geen diploma.</translation>
    </message>
    <message>
        <source>Diploma afdrukken ...</source>
        <translation>Diploma afdrukken ...</translation>
    </message>
    <message>
        <source>Het kind ziet zijn diploma</source>
        <translation>Het kind ziet zijn diploma</translation>
    </message>
    <message>
        <source>Een vrolijk venster aan het einde van de reeks waarin het kind een tafel verdient.</source>
        <translation>Een vrolijk venster aan het einde van de reeks waarin het kind een tafel verdient.</translation>
    </message>
    <message>
        <source>tafel van %1: %2</source>
        <translation>tafel van %1: %2</translation>
    </message>
    <message>
        <source>Diploma tafel van %1 %2.pdf</source>
        <translation>Diploma tafel van %1 %2.pdf</translation>
    </message>
    <message>
        <source>Het diploma van %1 is bewaard in<byte value="xd"/>
%2</source>
        <translation>Het diploma van %1 is bewaard in<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</source>
        <translation>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</translation>
    </message>
    <message>
        <source>Diploma afdrukken</source>
        <translation>Diploma afdrukken</translation>
    </message>
</context>
<context>
    <name>DiplomaReport</name>
    <message>
        <source>Diploma van de tafel van %1</source>
        <translation>Diploma van de tafel van %1</translation>
    </message>
    <message>
        <source>Dit diploma is voor</source>
        <translation>Dit diploma is voor</translation>
    </message>
    <message>
        <source>kent de tafel van %1 uit het hoofd: juist en vlug, op verschillende dagen.</source>
        <translation>kent de tafel van %1 uit het hoofd: juist en vlug, op verschillende dagen.</translation>
    </message>
    <message>
        <source>Verdiend op %1</source>
        <translation>Verdiend op %1</translation>
    </message>
    <message>
        <source>Proficiat!</source>
        <translation>Proficiat!</translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>Deze reeks kon niet bewaard worden.</source>
        <translation>Deze reeks kon niet bewaard worden.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <translation>OEPS ! EEN FOUT !</translation>
    </message>
</context>
<context>
    <name>Oefening</name>
    <message>
        <source>goed</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>dobbelsteen: %1</source>
        <translation>dobbelsteen: %1</translation>
    </message>
    <message>
        <source>%1 keer %2</source>
        <translation>%1 keer %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>De uitkomsten : %1.</source>
        <translation>De uitkomsten : %1.</translation>
    </message>
    <message>
        <source>Je punten : %1.</source>
        <translation>Je punten : %1.</translation>
    </message>
    <message>
        <source>Het juiste antwoord : %1.</source>
        <translation>Het juiste antwoord : %1.</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>%1 en %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Slim oefenen begint met een mengeling van alle gekozen tafels.</source>
        <translation>Slim oefenen begint met een mengeling van alle gekozen tafels.</translation>
    </message>
    <message>
        <source>Alle sommen van de gekozen tafels zijn gekend: ze komen af en toe terug.</source>
        <translation>Alle sommen van de gekozen tafels zijn gekend: ze komen af en toe terug.</translation>
    </message>
    <message>
        <source>De tafel van %1 is gekend.</source>
        <translation>De tafel van %1 is gekend.</translation>
    </message>
    <message>
        <source>De tafels van %1 zijn gekend.</source>
        <translation>De tafels van %1 zijn gekend.</translation>
    </message>
    <message>
        <source>Gekend: %1 van de %2 sommen.</source>
        <translation>Gekend: %1 van de %2 sommen.</translation>
    </message>
    <message>
        <source>%1 komt vaak terug.</source>
        <translation>%1 komt vaak terug.</translation>
    </message>
    <message>
        <source>%1 komen vaak terug.</source>
        <translation>%1 komen vaak terug.</translation>
    </message>
    <message>
        <source>Nog traag: %1.</source>
        <translation>Nog traag: %1.</translation>
    </message>
    <message>
        <source>Alles wat gevraagd werd, zit goed: Slim oefenen vraagt nieuwe sommen en af en toe een gekende.</source>
        <translation>Alles wat gevraagd werd, zit goed: Slim oefenen vraagt nieuwe sommen en af en toe een gekende.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>de enige keer fout</source>
        <translation>de enige keer fout</translation>
    </message>
    <message>
        <source>%1 van de laatste %2 fout</source>
        <translation>%1 van de laatste %2 fout</translation>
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
        <translation>alles goed</translation>
    </message>
    <message>
        <source>soms fout</source>
        <translation>soms fout</translation>
    </message>
    <message>
        <source>meestal fout</source>
        <translation>meestal fout</translation>
    </message>
    <message>
        <source>nog niet gevraagd</source>
        <translation>nog niet gevraagd</translation>
    </message>
    <message>
        <source>In elk vakje: goed / gevraagd, van de laatste %1 keer.</source>
        <translation>In elk vakje: goed / gevraagd, van de laatste %1 keer.</translation>
    </message>
    <message>
        <source>Voortgang van %1</source>
        <translation>Voortgang van %1</translation>
    </message>
    <message>
        <source>1 reeks gespeeld</source>
        <translation>1 reeks gespeeld</translation>
    </message>
    <message>
        <source>%1 reeksen gespeeld</source>
        <translation>%1 reeksen gespeeld</translation>
    </message>
    <message>
        <source>Er is nog geen reeks gespeeld op deze computer.</source>
        <translation>Er is nog geen reeks gespeeld op deze computer.</translation>
    </message>
    <message>
        <source>De tafels: de laatste %1 antwoorden per oefening</source>
        <translation>De tafels: de laatste %1 antwoorden per oefening</translation>
    </message>
    <message>
        <source>Punten per reeks</source>
        <translation>Punten per reeks</translation>
    </message>
    <message>
        <source>Vaakst fout de laatste tijd</source>
        <translation>Vaakst fout de laatste tijd</translation>
    </message>
    <message>
        <source>%1 x</source>
        <translation>%1 x</translation>
    </message>
    <message>
        <source>%1 x %2: nog niet gevraagd</source>
        <translation>%1 x %2: nog niet gevraagd</translation>
    </message>
    <message>
        <source>Geen fouten bij de laatste antwoorden.</source>
        <translation>Geen fouten bij de laatste antwoorden.</translation>
    </message>
    <message>
        <source>goed maar traag</source>
        <translation>goed maar traag</translation>
    </message>
    <message>
        <source>Voortgang van %1</source>
        <comment>the name begins with a vowel</comment>
        <translation>Voortgang van %1</translation>
    </message>
    <message>
        <source>, de laatste op %1 om %2</source>
        <translation>, de laatste op %1 om %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2: %n van de laatste %3 goed</source>
        <translation>
            <numerusform>%1 x %2: %n van de laatste %3 goed</numerusform>
            <numerusform>%1 x %2: %n van de laatste %3 goed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n keer trager dan %1 s</source>
        <translation>
            <numerusform>, %n keer trager dan %1 s</numerusform>
            <numerusform>, %n keer trager dan %1 s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2: %3</source>
        <translation>%1 x %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2: %n van %3 goed, %4</source>
        <translation>
            <numerusform>%1 x %2: %n van %3 goed, %4</numerusform>
            <numerusform>%1 x %2: %n van %3 goed, %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Voortgang</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>In elk vakje: goed / gevraagd,</source>
        <translation>In elk vakje: goed / gevraagd,</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>gemakkelijk (hoogstens 10)</source>
        <translation>gemakkelijk (hoogstens 10)</translation>
    </message>
    <message>
        <source>moeilijk (hoogstens 30)</source>
        <translation>moeilijk (hoogstens 30)</translation>
    </message>
    <message>
        <source>punten</source>
        <translation>punten</translation>
    </message>
    <message>
        <source>datum</source>
        <translation>datum</translation>
    </message>
</context>
<context>
    <name>ScoreSaver</name>
    <message>
        <source>Je score kon niet bewaard worden.</source>
        <translation>Je score kon niet bewaard worden.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <translation>OEPS ! EEN FOUT !</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>%1. %2, score %3, niveau %4</source>
        <translation>%1. %2, score %3, niveau %4</translation>
    </message>
</context>
<context>
    <name>SeriesFlow</name>
    <message>
        <source>De klasmap is nu niet te bereiken. De reeksen blijven op deze computer bewaard en gaan later mee.</source>
        <translation>De klasmap is nu niet te bereiken. De reeksen blijven op deze computer bewaard en gaan later mee.</translation>
    </message>
    <message>
        <source>Klasmap</source>
        <translation>Klasmap</translation>
    </message>
</context>
<context>
    <name>SlimOefenenBox</name>
    <message>
        <source>Slim oefenen</source>
        <translation>Slim oefenen</translation>
    </message>
    <message>
        <source>De dobbelsteen valt op de som die dit kind nu het meest nodig heeft. Geldt vanaf de volgende reeks.</source>
        <translation>De dobbelsteen valt op de som die dit kind nu het meest nodig heeft. Geldt vanaf de volgende reeks.</translation>
    </message>
    <message>
        <source>De keuze kon niet bewaard worden.</source>
        <translation>De keuze kon niet bewaard worden.</translation>
    </message>
</context>
<context>
    <name>TafixApp</name>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <translation>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>JE NAAM IS ...</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>vriendje</translation>
    </message>
</context>
<context>
    <name>frmDiploma</name>
    <message>
        <source>Tafeldiploma</source>
        <translation>Tafeldiploma</translation>
    </message>
    <message>
        <source>Goed gedaan, %1!</source>
        <translation>Goed gedaan, %1!</translation>
    </message>
    <message>
        <source>een blije hond met een afstudeerhoed</source>
        <translation>een blije hond met een afstudeerhoed</translation>
    </message>
    <message>
        <source>Jouw tafels:</source>
        <translation>Jouw tafels:</translation>
    </message>
    <message>
        <source>Verder</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Je kent de tafel van %1!</source>
        <translation>Je kent de tafel van %1!</translation>
    </message>
    <message>
        <source> en </source>
        <translation> en </translation>
    </message>
    <message>
        <source>Je kent de tafels van %1!</source>
        <translation>Je kent de tafels van %1!</translation>
    </message>
    <message>
        <source>tafel van %1: verdiend</source>
        <translation>tafel van %1: verdiend</translation>
    </message>
    <message>
        <source>tafel van %1: op weg</source>
        <translation>tafel van %1: op weg</translation>
    </message>
    <message>
        <source>tafel van %1: nog niet</source>
        <translation>tafel van %1: nog niet</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <source>hondje</source>
        <translation>hondje</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <translation>Bedankt,</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>vriendje</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Vond je het de moeite waard ?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Fijn zo !</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Bedankt voor je moeite en ...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>tot een volgende keer !</translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <source>   KLEMPO - Uw partner in educatieve software</source>
        <translation>   KLEMPO - Uw partner in educatieve software</translation>
    </message>
    <message>
        <source>KLEMPO</source>
        <translation>KLEMPO</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Website : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>GEBRUIKSOVEREENKOMST</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen
en ga &amp;akkoord</source>
        <translation>Ik heb de overeenkomst gelezen
en ga &amp;akkoord</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga akkoord</source>
        <translation>Ik heb de overeenkomst gelezen en ga akkoord</translation>
    </message>
    <message>
        <source>Een bedenking, een vraagje, ... voor KLEMPO.</source>
        <translation>Een bedenking, een vraagje, ... voor KLEMPO.</translation>
    </message>
    <message>
        <source>Er is op deze computer geen programma dat deze link kan openen.</source>
        <translation>Er is op deze computer geen programma dat deze link kan openen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Het adres is :<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Het adres is :<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>LINK OPENEN</source>
        <translation>LINK OPENEN</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Sluiten</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <translation>  UITLEG  bij  %1.</translation>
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
        <translation>Versie 1.0</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KLEMPO&quot; VOOR MEER UITLEG.</source>
        <translation>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KLEMPO&quot; VOOR MEER UITLEG.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Met dank aan : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>frmMuziek</name>
    <message>
        <source>MUZIEK</source>
        <translation>MUZIEK</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <source>Gebruikers :</source>
        <translation>Gebruikers :</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Gebruikers</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>S = Score</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>N = Niveau</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <translation>  %1  -  DE TOP 10.</translation>
    </message>
</context>
<context>
    <name>frmTafix</name>
    <message>
        <source>hondje</source>
        <translation>hondje</translation>
    </message>
    <message>
        <source>hond</source>
        <translation>hond</translation>
    </message>
    <message>
        <source>dobbelsteen</source>
        <translation>dobbelsteen</translation>
    </message>
    <message>
        <source>Rollen</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Laat de dobbelsteen rollen.</source>
        <translation>Laat de dobbelsteen rollen.</translation>
    </message>
    <message>
        <source>Klik op de blauwe knop en los op.</source>
        <translation>Klik op de blauwe knop en los op.</translation>
    </message>
    <message>
        <source>Het juiste antwoord :</source>
        <translation>Het juiste antwoord :</translation>
    </message>
    <message>
        <source>vul het gele vakje in</source>
        <translation>vul het gele vakje in</translation>
    </message>
    <message>
        <source>antwoord</source>
        <translation>antwoord</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>Juist ?</translation>
    </message>
    <message>
        <source>tel alle 10 uitkomsten</source>
        <translation>tel alle 10 uitkomsten</translation>
    </message>
    <message>
        <source>samen en vul in :</source>
        <translation>samen en vul in :</translation>
    </message>
    <message>
        <source>som van alle uitkomsten</source>
        <translation>som van alle uitkomsten</translation>
    </message>
    <message>
        <source>Nog eens</source>
        <translation>Nog eens</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <translation>Je punten :</translation>
    </message>
    <message>
        <source>goed of fout</source>
        <translation>goed of fout</translation>
    </message>
    <message>
        <source>rollende dobbelstenen</source>
        <translation>rollende dobbelstenen</translation>
    </message>
    <message>
        <source>reken even uit :</source>
        <translation>reken even uit :</translation>
    </message>
    <message>
        <source>werkbalk</source>
        <translation>werkbalk</translation>
    </message>
    <message>
        <source>Over KLEMPO</source>
        <translation>Over KLEMPO</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUZIEK : aan / uit</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>ACHTERGRONDMUZIEK : maak je keuze</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>HELP : Uitleg</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>INSTELLINGEN</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>AFSLUITEN</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Kies de muziek :</translation>
    </message>
    <message>
        <source>even dansen ?</source>
        <translation>even dansen ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Iers deuntje 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>kleine symfonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Iers deuntje 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piano-muziek</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>regendansje</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Iers deuntje 3</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>O.K.</translation>
    </message>
    <message>
        <source>soort oefeningen ? </source>
        <translation>soort oefeningen ? </translation>
    </message>
    <message>
        <source>gemakkelijk</source>
        <translation>gemakkelijk</translation>
    </message>
    <message>
        <source>moeilijk</source>
        <translation>moeilijk</translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>geluiden ?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>aan / uit</translation>
    </message>
    <message>
        <source>geluiden aan / uit</source>
        <translation>geluiden aan / uit</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Je mag enkel CIJFERS intikken !</source>
        <translation>Je mag enkel CIJFERS intikken !</translation>
    </message>
    <message>
        <source>OPGELET !</source>
        <translation>OPGELET !</translation>
    </message>
    <message>
        <source>Je hebt het antwoord JUIST ingetikt.</source>
        <translation>Je hebt het antwoord JUIST ingetikt.</translation>
    </message>
    <message>
        <source>Probeer de volgende oefening eens.</source>
        <translation>Probeer de volgende oefening eens.</translation>
    </message>
    <message>
        <source>Klik op de knop &apos;Rollen&apos;.</source>
        <translation>Klik op de knop &apos;Rollen&apos;.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>PRIMA !</translation>
    </message>
    <message>
        <source>Je hebt het antwoord NIET JUIST ingetikt.</source>
        <translation>Je hebt het antwoord NIET JUIST ingetikt.</translation>
    </message>
    <message>
        <source>Kijk het maar eens na !</source>
        <translation>Kijk het maar eens na !</translation>
    </message>
    <message>
        <source>OEPS ! FOUT !</source>
        <translation>OEPS ! FOUT !</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.</source>
        <translation>Je hebt %1 oefeningen gemaakt.</translation>
    </message>
    <message>
        <source>Klik op &apos;Nog eens&apos; of sluit af.</source>
        <translation>Klik op &apos;Nog eens&apos; of sluit af.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <translation>EINDE VAN DE OEFENING !</translation>
    </message>
    <message>
        <source>Het juiste antwoord was %1 .</source>
        <translation>Het juiste antwoord was %1 .</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>vriendje</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Wil je de 10 hoogste scores zien ?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <translation>EINDE van %1.</translation>
    </message>
    <message>
        <source>De dobbelsteen rolt.</source>
        <translation>De dobbelsteen rolt.</translation>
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
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Kies een kind:</source>
        <translation>Kies een kind:</translation>
    </message>
    <message>
        <source>Tafels voor de dobbelsteen</source>
        <translation>Tafels voor de dobbelsteen</translation>
    </message>
    <message>
        <source>tafel van %1</source>
        <translation>tafel van %1</translation>
    </message>
    <message>
        <source>Geldt vanaf de volgende reeks.</source>
        <translation>Geldt vanaf de volgende reeks.</translation>
    </message>
    <message>
        <source>Bewaren als PDF ...</source>
        <translation>Bewaren als PDF ...</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Bewaren als PDF</source>
        <translation>Bewaren als PDF</translation>
    </message>
    <message>
        <source>PDF-bestanden (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Kies minstens één tafel.</source>
        <translation>Kies minstens één tafel.</translation>
    </message>
    <message>
        <source>De keuze kon niet bewaard worden.</source>
        <translation>De keuze kon niet bewaard worden.</translation>
    </message>
    <message>
        <source>Voortgang %1.pdf</source>
        <translation>Voortgang %1.pdf</translation>
    </message>
    <message>
        <source>De voortgang van %1 is bewaard in<byte value="xd"/>
%2</source>
        <translation>De voortgang van %1 is bewaard in<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</source>
        <translation>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</translation>
    </message>
    <message>
        <source>Taal van het spel</source>
        <translation>Taal van het spel</translation>
    </message>
    <message>
        <source>Geldt vanaf de volgende start.</source>
        <translation>Geldt vanaf de volgende start.</translation>
    </message>
    <message>
        <source>Taal van de computer</source>
        <translation>Taal van de computer</translation>
    </message>
    <message>
        <source>De voortgang van %1 is bewaard in<byte value="xd"/>
%2</source>
        <comment>the name begins with a vowel</comment>
        <translation>De voortgang van %1 is bewaard in<byte value="xd"/>
%2</translation>
    </message>
</context>
</TS>
