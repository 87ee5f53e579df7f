<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>AnimGifPlayer</name>
    <message>
        <source>Bestand niet gevonden.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <translation>OUPS&#xa0;! UNE ERREUR&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ClassFolderBox</name>
    <message>
        <source>Klasmap</source>
        <translation>Dossier de la classe</translation>
    </message>
    <message>
        <source>Kiezen ...</source>
        <translation>Choisir ...</translation>
    </message>
    <message>
        <source>Kiezen</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Geen</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Elke reeks gaat ook naar deze map, die alle pc&apos;s van de klas delen.</source>
        <translation>Chaque série va aussi dans ce dossier, que tous les ordinateurs de la classe partagent.</translation>
    </message>
    <message>
        <source>%1 (gegeven met --klasmap of TAFIX_KLASMAP)</source>
        <translation>%1 (donné par --klasmap ou TAFIX_KLASMAP)</translation>
    </message>
    <message>
        <source>%1 (ingesteld door de beheerder)</source>
        <translation>%1 (réglé par l&apos;administrateur)</translation>
    </message>
    <message>
        <source>De keuze kon niet bewaard worden.</source>
        <translation>Le choix n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Geldt vanaf de volgende start.</source>
        <translation>Vaut à partir du prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>ClassLook</name>
    <message>
        <source>Klas bekijken</source>
        <translation>Voir la classe</translation>
    </message>
    <message>
        <source>Klas %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>In deze klasmap staat nog geen reeks.</source>
        <translation>Ce dossier de la classe ne contient encore aucune série.</translation>
    </message>
    <message>
        <source>1 kind</source>
        <translation>1 enfant</translation>
    </message>
    <message>
        <source>%1 kinderen</source>
        <translation>%1 enfants</translation>
    </message>
    <message>
        <source>1 reeks</source>
        <translation>1 série</translation>
    </message>
    <message>
        <source>%1 reeksen</source>
        <translation>%1 séries</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Wat elk kind kent, per tafel</source>
        <translation>Ce que chaque enfant sait, table par table</translation>
    </message>
    <message>
        <source>Vaakst fout of traag, de laatste %1 weken</source>
        <translation>Le plus souvent faux ou lent, ces %1 dernières semaines</translation>
    </message>
    <message>
        <source>reeksen</source>
        <translation>séries</translation>
    </message>
    <message>
        <source>tafel %1</source>
        <translation>table %1</translation>
    </message>
    <message>
        <source>%1, tafel van %2: nog niet gevraagd</source>
        <translation>%1, table de %2 : pas encore demandée</translation>
    </message>
    <message>
        <source>%1, tafel van %2: %3 van de 10 gekend</source>
        <translation>%1, table de %2 : %3 sur 10 connus</translation>
    </message>
    <message>
        <source>alle 10 gekend</source>
        <translation>les 10 connus</translation>
    </message>
    <message>
        <source>7 tot 9 gekend</source>
        <translation>7 à 9 connus</translation>
    </message>
    <message>
        <source>4 tot 6 gekend</source>
        <translation>4 à 6 connus</translation>
    </message>
    <message>
        <source>minder dan 4 gekend</source>
        <translation>moins de 4 connus</translation>
    </message>
    <message>
        <source>nog niet gevraagd</source>
        <translation>pas encore demandé</translation>
    </message>
    <message>
        <source>Klik op een kind voor zijn voortgang.</source>
        <translation>Cliquez sur un enfant pour voir ses progrès.</translation>
    </message>
    <message>
        <source>%1 fout</source>
        <translation>%1 faux</translation>
    </message>
    <message>
        <source>%1 traag</source>
        <translation>%1 lents</translation>
    </message>
    <message>
        <source>%1 x %2: %3 (%4 keer gevraagd)</source>
        <translation>%1 x %2 : %3 (demandé %4 fois)</translation>
    </message>
    <message>
        <source>Geen fouten en niets traag de laatste tijd.</source>
        <translation>Ni fautes ni lenteurs ces derniers temps.</translation>
    </message>
    <message>
        <source>Er is geen klasmap ingesteld. Kies er een onder Klasmap in het venster Voortgang, of start met --klasmap MAP.</source>
        <translation>Aucun dossier de la classe n&apos;est réglé. Choisissez-en un sous Dossier de la classe dans la fenêtre Progrès, ou démarrez avec --klasmap DOSSIER.</translation>
    </message>
    <message>
        <source>De klasmap %1 is niet te vinden of niet te openen.</source>
        <translation>Le dossier de la classe %1 est introuvable ou ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>%1 is geen gewoon bestand (een link, een map of een FIFO) en is niet gelezen.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (un lien, un dossier ou une FIFO) et n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>%1 kon niet gelezen worden.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 is geen bestand van Tafix en is niet gelezen.</source>
        <translation>%1 n&apos;est pas un fichier de Tafix et n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>%1 is te groot: alleen het laatste deel is gelezen.</source>
        <translation>%1 est trop gros : seule sa dernière partie a été lue.</translation>
    </message>
    <message>
        <source>Te veel bestanden: %1 zijn niet gelezen.</source>
        <translation>Trop de fichiers : %1 n&apos;ont pas été lus.</translation>
    </message>
    <message>
        <source>1 regel was geen reeks.</source>
        <translation>1 ligne n&apos;était pas une série.</translation>
    </message>
    <message>
        <source>%1 regels waren geen reeks.</source>
        <translation>%1 lignes n&apos;étaient pas des séries.</translation>
    </message>
    <message>
        <source>%1, tafeldiploma op %2</source>
        <translation>%1, diplôme obtenu le %2</translation>
    </message>
    <message>
        <source>Tafeldiploma&apos;s</source>
        <translation>Diplômes des tables</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Nog geen tafeldiploma in deze klas.</source>
        <translation>Pas encore de diplôme de table dans cette classe.</translation>
    </message>
    <message>
        <source>In elk vakje: hoeveel van de 10 oefeningen van die tafel het kind kent, zoals Slim oefenen telt. ★: het tafeldiploma is verdiend.</source>
        <translation>Dans chaque case : combien des 10 calculs de la table l&apos;enfant connaît, comme les compte l&apos;entraînement malin. ★ : le diplôme de la table est obtenu.</translation>
    </message>
    <message>
        <source>%1 is te groot en is niet gelezen.</source>
        <translation>%1 est trop gros et n&apos;a pas été lu.</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>d-M-yyyy &apos;om&apos; HH:mm</source>
        <translation>d-M-yyyy &apos;à&apos; HH:mm</translation>
    </message>
    <message>
        <source>Gemaakt op %1.</source>
        <translation>Fait le %1.</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>De klasmap wordt gelezen ...</source>
        <translation>Lecture du dossier de la classe ...</translation>
    </message>
    <message>
        <source>Bewaren als PDF ...</source>
        <translation>Enregistrer en PDF ...</translation>
    </message>
    <message>
        <source>Bewaren als PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>Enregistrer en CSV ...</translation>
    </message>
    <message>
        <source>Bewaren als CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Bewaard. Elke pc volgt deze keuze vanaf de volgende reeks.</source>
        <translation>Enregistré. Chaque ordinateur suit ce choix dès la série suivante.</translation>
    </message>
    <message>
        <source>De keuze kon niet in de klasmap bewaard worden.</source>
        <translation>Le choix n&apos;a pas pu être enregistré dans le dossier de la classe.</translation>
    </message>
    <message>
        <source>Voor de hele klas</source>
        <translation>Pour toute la classe</translation>
    </message>
    <message>
        <source>Tafels voor de dobbelsteen:</source>
        <translation>Tables pour le dé :</translation>
    </message>
    <message>
        <source>tafel van %1</source>
        <translation>table de %1</translation>
    </message>
    <message>
        <source>Slim oefenen</source>
        <translation>Entraînement malin</translation>
    </message>
    <message>
        <source>Bewaren voor de klas</source>
        <translation>Enregistrer pour la classe</translation>
    </message>
    <message>
        <source>Elke pc volgt de keuze vanaf de volgende reeks; wat op een pc zelf gekozen is, gaat voor.</source>
        <translation>Chaque ordinateur suit le choix dès la série suivante ; un choix fait sur l&apos;ordinateur même passe avant.</translation>
    </message>
    <message>
        <source>%1: 1 reeks</source>
        <translation>%1 : 1 série</translation>
    </message>
    <message>
        <source>%1: %2 reeksen</source>
        <translation>%1 : %2 séries</translation>
    </message>
    <message>
        <source>Kies minstens één tafel.</source>
        <translation>Choisissez au moins une table.</translation>
    </message>
    <message>
        <source>De keuze wordt in de klasmap bewaard ...</source>
        <translation>Enregistrement du choix dans le dossier de la classe ...</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>PDF-bestanden (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>De klas is bewaard in<byte value="xd"/>
%1</source>
        <translation>La classe a été enregistrée dans<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</source>
        <translation>Le fichier<byte value="xd"/>
%1<byte value="xd"/>
n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1.csv</source>
        <translation>%1.csv</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DiplomaBox</name>
    <message>
        <source>Tafeldiploma&apos;s</source>
        <translation>Diplômes des tables</translation>
    </message>
    <message>
        <source>tafeldiploma&apos;s</source>
        <translation>diplômes des tables</translation>
    </message>
    <message>
        <source>Nog geen diploma.</source>
        <translation>Pas encore de diplôme.</translation>
    </message>
    <message>
        <source>Diploma afdrukken ...</source>
        <translation>Imprimer le diplôme ...</translation>
    </message>
    <message>
        <source>Het kind ziet zijn diploma</source>
        <translation>L&apos;enfant voit son diplôme</translation>
    </message>
    <message>
        <source>Een vrolijk venster aan het einde van de reeks waarin het kind een tafel verdient.</source>
        <translation>Une fenêtre joyeuse à la fin de la série où l&apos;enfant gagne une table.</translation>
    </message>
    <message>
        <source>tafel van %1: %2</source>
        <translation>table de %1 : %2</translation>
    </message>
    <message>
        <source>Diploma tafel van %1 %2.pdf</source>
        <translation>Diplôme table de %1 %2.pdf</translation>
    </message>
    <message>
        <source>Het diploma van %1 is bewaard in<byte value="xd"/>
%2</source>
        <translation>Le diplôme de %1 est enregistré dans<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</source>
        <translation>Le fichier<byte value="xd"/>
%1<byte value="xd"/>
n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Diploma afdrukken</source>
        <translation>Imprimer le diplôme</translation>
    </message>
</context>
<context>
    <name>DiplomaReport</name>
    <message>
        <source>Diploma van de tafel van %1</source>
        <translation>Diplôme de la table de %1</translation>
    </message>
    <message>
        <source>Dit diploma is voor</source>
        <translation>Ce diplôme est décerné à</translation>
    </message>
    <message>
        <source>kent de tafel van %1 uit het hoofd: juist en vlug, op verschillende dagen.</source>
        <translation>qui connaît la table de %1 par cœur : juste et vite, plusieurs jours de suite.</translation>
    </message>
    <message>
        <source>Verdiend op %1</source>
        <translation>Gagné le %1</translation>
    </message>
    <message>
        <source>Proficiat!</source>
        <translation>Bravo !</translation>
    </message>
</context>
<context>
    <name>HistoryWriter</name>
    <message>
        <source>Deze reeks kon niet bewaard worden.</source>
        <translation>Cette série n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <translation>OUPS ! UNE ERREUR !</translation>
    </message>
</context>
<context>
    <name>Oefening</name>
    <message>
        <source>goed</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>dobbelsteen: %1</source>
        <translation>dé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 keer %2</source>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 égale %2</translation>
    </message>
    <message>
        <source>De uitkomsten : %1.</source>
        <translation>Les résultats&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Je punten : %1.</source>
        <translation>Tes points&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Het juiste antwoord : %1.</source>
        <translation>La bonne réponse&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>%1 en %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Slim oefenen begint met een mengeling van alle gekozen tafels.</source>
        <translation>L&apos;entraînement malin commence par un mélange de toutes les tables choisies.</translation>
    </message>
    <message>
        <source>Alle sommen van de gekozen tafels zijn gekend: ze komen af en toe terug.</source>
        <translation>Tous les calculs des tables choisies sont connus&#xa0;: ils reviennent de temps en temps.</translation>
    </message>
    <message>
        <source>De tafel van %1 is gekend.</source>
        <translation>La table de %1 est connue.</translation>
    </message>
    <message>
        <source>De tafels van %1 zijn gekend.</source>
        <translation>Les tables de %1 sont connues.</translation>
    </message>
    <message>
        <source>Gekend: %1 van de %2 sommen.</source>
        <translation>Connus&#xa0;: %1 des %2 calculs.</translation>
    </message>
    <message>
        <source>%1 komt vaak terug.</source>
        <translation>%1 revient souvent.</translation>
    </message>
    <message>
        <source>%1 komen vaak terug.</source>
        <translation>%1 reviennent souvent.</translation>
    </message>
    <message>
        <source>Nog traag: %1.</source>
        <translation>Encore lent&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Alles wat gevraagd werd, zit goed: Slim oefenen vraagt nieuwe sommen en af en toe een gekende.</source>
        <translation>Tout ce qui a été demandé est acquis&#xa0;: l&apos;entraînement malin pose de nouveaux calculs et, de temps en temps, un calcul connu.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>de enige keer fout</source>
        <translation>faux la seule fois où il a été posé</translation>
    </message>
    <message>
        <source>%1 van de laatste %2 fout</source>
        <translation>faux %1 fois sur les %2 dernières</translation>
    </message>
    <message>
        <source>%1 x %2: %3</source>
        <translation>%1 x %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>ProgressLook</name>
    <message>
        <source>alles goed</source>
        <translation>tout juste</translation>
    </message>
    <message>
        <source>soms fout</source>
        <translation>parfois faux</translation>
    </message>
    <message>
        <source>meestal fout</source>
        <translation>souvent faux</translation>
    </message>
    <message>
        <source>nog niet gevraagd</source>
        <translation>pas encore demandé</translation>
    </message>
    <message>
        <source>In elk vakje: goed / gevraagd, van de laatste %1 keer.</source>
        <translation>Dans chaque case&#xa0;: justes / posés, sur les %1 dernières fois.</translation>
    </message>
    <message>
        <source>Voortgang van %1</source>
        <translation>Progrès de %1</translation>
    </message>
    <message>
        <source>1 reeks gespeeld</source>
        <translation>1 série jouée</translation>
    </message>
    <message>
        <source>%1 reeksen gespeeld</source>
        <translation>%1 séries jouées</translation>
    </message>
    <message>
        <source>Er is nog geen reeks gespeeld op deze computer.</source>
        <translation>Aucune série n&apos;a encore été jouée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>De tafels: de laatste %1 antwoorden per oefening</source>
        <translation>Les tables&#xa0;: les %1 dernières réponses par calcul</translation>
    </message>
    <message>
        <source>Punten per reeks</source>
        <translation>Points par série</translation>
    </message>
    <message>
        <source>Vaakst fout de laatste tijd</source>
        <translation>Le plus souvent faux ces derniers temps</translation>
    </message>
    <message>
        <source>%1 x</source>
        <translation>%1 x</translation>
    </message>
    <message>
        <source>%1 x %2: nog niet gevraagd</source>
        <translation>%1 x %2&#xa0;: pas encore demandé</translation>
    </message>
    <message>
        <source>Geen fouten bij de laatste antwoorden.</source>
        <translation>Aucune erreur dans les dernières réponses.</translation>
    </message>
    <message>
        <source>goed maar traag</source>
        <translation>juste mais lent</translation>
    </message>
    <message>
        <source>Voortgang van %1</source>
        <comment>the name begins with a vowel</comment>
        <translation>Progrès d&apos;%1</translation>
    </message>
    <message>
        <source>, de laatste op %1 om %2</source>
        <translation>, la dernière le %1 à %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2: %n van de laatste %3 goed</source>
        <translation>
            <numerusform>%1 x %2&#xa0;: %n bonne réponse sur %3</numerusform>
            <numerusform>%1 x %2&#xa0;: %n bonnes réponses sur %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n keer trager dan %1 s</source>
        <translation>
            <numerusform>, dont %n en plus de %1 secondes</numerusform>
            <numerusform>, dont %n en plus de %1 secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2: %3</source>
        <translation>%1 x %2&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2: %n van %3 goed, %4</source>
        <translation>
            <numerusform>%1 x %2&#xa0;: %n bonne réponse sur %3, %4</numerusform>
            <numerusform>%1 x %2&#xa0;: %n bonnes réponses sur %3, %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Voortgang</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>In elk vakje: goed / gevraagd,</source>
        <translation>Dans chaque case&#xa0;: justes / posés,</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>gemakkelijk (hoogstens 10)</source>
        <translation>facile (10 au plus)</translation>
    </message>
    <message>
        <source>moeilijk (hoogstens 30)</source>
        <translation>difficile (30 au plus)</translation>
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
        <translation>Ton score n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>OEPS ! EEN FOUT !</source>
        <translation>OUPS&#xa0;! UNE ERREUR&#xa0;!</translation>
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
        <translation>Le dossier de la classe est injoignable pour le moment. Les séries restent sur cet ordinateur et suivront plus tard.</translation>
    </message>
    <message>
        <source>Klasmap</source>
        <translation>Dossier de la classe</translation>
    </message>
</context>
<context>
    <name>SlimOefenenBox</name>
    <message>
        <source>Slim oefenen</source>
        <translation>Entraînement malin</translation>
    </message>
    <message>
        <source>De dobbelsteen valt op de som die dit kind nu het meest nodig heeft. Geldt vanaf de volgende reeks.</source>
        <translation>Le dé tombe sur le calcul dont cet enfant a le plus besoin maintenant. Valable dès la prochaine série.</translation>
    </message>
    <message>
        <source>De keuze kon niet bewaard worden.</source>
        <translation>Le choix n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>TafixApp</name>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <translation>Écris ton prénom (15 lettres au plus, s&apos;il te plaît).<byte value="xd"/>
<byte value="xd"/>
Dans l&apos;écran du jeu, clique sur le bouton «&#xa0;AIDE&#xa0;»<byte value="xd"/>
pour en savoir plus sur ce programme.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>TU T&apos;APPELLES...</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>copain</translation>
    </message>
</context>
<context>
    <name>frmDiploma</name>
    <message>
        <source>Tafeldiploma</source>
        <translation>Diplôme des tables</translation>
    </message>
    <message>
        <source>Goed gedaan, %1!</source>
        <translation>Bien joué, %1 !</translation>
    </message>
    <message>
        <source>een blije hond met een afstudeerhoed</source>
        <translation>un chien joyeux avec une toque de diplômé</translation>
    </message>
    <message>
        <source>Jouw tafels:</source>
        <translation>Tes tables :</translation>
    </message>
    <message>
        <source>Verder</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Je kent de tafel van %1!</source>
        <translation>Tu connais la table de %1 !</translation>
    </message>
    <message>
        <source> en </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Je kent de tafels van %1!</source>
        <translation>Tu connais les tables de %1 !</translation>
    </message>
    <message>
        <source>tafel van %1: verdiend</source>
        <translation>table de %1 : gagnée</translation>
    </message>
    <message>
        <source>tafel van %1: op weg</source>
        <translation>table de %1 : en route</translation>
    </message>
    <message>
        <source>tafel van %1: nog niet</source>
        <translation>table de %1 : pas encore</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <source>hondje</source>
        <translation>petit chien</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <translation>Merci,</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>copain</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Ça t&apos;a plu&#xa0;?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Super&#xa0;!</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Merci pour tes efforts et...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>à la prochaine&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <source>   KLEMPO - Uw partner in educatieve software</source>
        <translation>   KLEMPO - Votre partenaire en logiciels éducatifs</translation>
    </message>
    <message>
        <source>KLEMPO</source>
        <translation>KLEMPO</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail&#xa0;: </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Site web&#xa0;: </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>LICENCE D&apos;UTILISATION</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen
en ga &amp;akkoord</source>
        <translation>J&apos;ai lu la licence
et je l&apos;&amp;accepte</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga akkoord</source>
        <translation>J&apos;ai lu la licence et je l&apos;accepte</translation>
    </message>
    <message>
        <source>Een bedenking, een vraagje, ... voor KLEMPO.</source>
        <translation>Une remarque, une question&#xa0;? Écrivez à KLEMPO.</translation>
    </message>
    <message>
        <source>Er is op deze computer geen programma dat deze link kan openen.</source>
        <translation>Aucun programme de cet ordinateur ne peut ouvrir ce lien.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Het adres is :<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
L&apos;adresse est&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>LINK OPENEN</source>
        <translation>OUVRIR LE LIEN</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <translation>  AIDE  pour  %1.</translation>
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
        <translation>v. 1.0</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KLEMPO&quot; VOOR MEER UITLEG.</source>
        <translation>DANS L&apos;ÉCRAN SUIVANT, CLIQUE SUR LE BOUTON «&#xa0;INFO KLEMPO&#xa0;» POUR EN SAVOIR PLUS.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Merci à&#xa0;: All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>frmMuziek</name>
    <message>
        <source>MUZIEK</source>
        <translation>MUSIQUE</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <source>Gebruikers :</source>
        <translation>Joueurs&#xa0;:</translation>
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
        <translation>Joueurs</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <translation>  %1  -  LE TOP 10.</translation>
    </message>
</context>
<context>
    <name>frmTafix</name>
    <message>
        <source>hondje</source>
        <translation>petit chien</translation>
    </message>
    <message>
        <source>hond</source>
        <translation>chien</translation>
    </message>
    <message>
        <source>dobbelsteen</source>
        <translation>dé</translation>
    </message>
    <message>
        <source>Rollen</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Laat de dobbelsteen rollen.</source>
        <translation>Lance le dé.</translation>
    </message>
    <message>
        <source>Klik op de blauwe knop en los op.</source>
        <translation>Clique sur le bouton bleu et calcule.</translation>
    </message>
    <message>
        <source>Het juiste antwoord :</source>
        <translation>La bonne réponse&#xa0;:</translation>
    </message>
    <message>
        <source>vul het gele vakje in</source>
        <translation>remplis la case jaune</translation>
    </message>
    <message>
        <source>antwoord</source>
        <translation>réponse</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>Juste&#xa0;?</translation>
    </message>
    <message>
        <source>tel alle 10 uitkomsten</source>
        <translation>additionne les 10</translation>
    </message>
    <message>
        <source>samen en vul in :</source>
        <translation>résultats et écris&#xa0;:</translation>
    </message>
    <message>
        <source>som van alle uitkomsten</source>
        <translation>somme de tous les résultats</translation>
    </message>
    <message>
        <source>Nog eens</source>
        <translation>Encore</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <translation>Tes points&#xa0;:</translation>
    </message>
    <message>
        <source>goed of fout</source>
        <translation>juste ou faux</translation>
    </message>
    <message>
        <source>rollende dobbelstenen</source>
        <translation>dés qui roulent</translation>
    </message>
    <message>
        <source>reken even uit :</source>
        <translation>calcule&#xa0;:</translation>
    </message>
    <message>
        <source>werkbalk</source>
        <translation>barre d&apos;outils</translation>
    </message>
    <message>
        <source>Over KLEMPO</source>
        <translation>À propos de KLEMPO</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIQUE&#xa0;: oui / non</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>MUSIQUE DE FOND&#xa0;: fais ton choix</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>AIDE&#xa0;: explications</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Ta musique&#xa0;:</translation>
    </message>
    <message>
        <source>even dansen ?</source>
        <translation>on danse&#xa0;?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>air irlandais 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>mini-symphonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>air irlandais 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piano</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>danse de pluie</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>air irlandais 3</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>O.K.</translation>
    </message>
    <message>
        <source>soort oefeningen ? </source>
        <translation>quels exercices&#xa0;? </translation>
    </message>
    <message>
        <source>gemakkelijk</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>moeilijk</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>des sons&#xa0;?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>oui / non</translation>
    </message>
    <message>
        <source>geluiden aan / uit</source>
        <translation>sons oui / non</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Je mag enkel CIJFERS intikken !</source>
        <translation>Tu ne peux taper que des CHIFFRES&#xa0;!</translation>
    </message>
    <message>
        <source>OPGELET !</source>
        <translation>ATTENTION&#xa0;!</translation>
    </message>
    <message>
        <source>Je hebt het antwoord JUIST ingetikt.</source>
        <translation>Tu as tapé la BONNE réponse.</translation>
    </message>
    <message>
        <source>Probeer de volgende oefening eens.</source>
        <translation>Essaie l&apos;exercice suivant.</translation>
    </message>
    <message>
        <source>Klik op de knop &apos;Rollen&apos;.</source>
        <translation>Clique sur le bouton «&#xa0;Lancer&#xa0;».</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>BRAVO&#xa0;!</translation>
    </message>
    <message>
        <source>Je hebt het antwoord NIET JUIST ingetikt.</source>
        <translation>Ta réponse n&apos;est PAS JUSTE.</translation>
    </message>
    <message>
        <source>Kijk het maar eens na !</source>
        <translation>Regarde bien&#xa0;!</translation>
    </message>
    <message>
        <source>OEPS ! FOUT !</source>
        <translation>OUPS&#xa0;! FAUX&#xa0;!</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.</source>
        <translation>Tu as fait %1 exercices.</translation>
    </message>
    <message>
        <source>Klik op &apos;Nog eens&apos; of sluit af.</source>
        <translation>Clique sur «&#xa0;Encore&#xa0;» ou ferme le jeu.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <translation>FIN DE LA SÉRIE&#xa0;!</translation>
    </message>
    <message>
        <source>Het juiste antwoord was %1 .</source>
        <translation>La bonne réponse était %1.</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>copain</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Tu veux voir les 10 meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <translation>FIN de %1.</translation>
    </message>
    <message>
        <source>De dobbelsteen rolt.</source>
        <translation>Le dé roule.</translation>
    </message>
    <message>
        <source>%1 is</source>
        <translation>%1 égale</translation>
    </message>
</context>
<context>
    <name>frmVoortgang</name>
    <message>
        <source>Voortgang</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Kies een kind:</source>
        <translation>Choisissez un enfant&#xa0;:</translation>
    </message>
    <message>
        <source>Tafels voor de dobbelsteen</source>
        <translation>Tables pour le dé</translation>
    </message>
    <message>
        <source>tafel van %1</source>
        <translation>table de %1</translation>
    </message>
    <message>
        <source>Geldt vanaf de volgende reeks.</source>
        <translation>Dès la prochaine série.</translation>
    </message>
    <message>
        <source>Bewaren als PDF ...</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Bewaren als PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF-bestanden (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Kies minstens één tafel.</source>
        <translation>Choisissez au moins une table.</translation>
    </message>
    <message>
        <source>De keuze kon niet bewaard worden.</source>
        <translation>Le choix n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Voortgang %1.pdf</source>
        <translation>Progrès %1.pdf</translation>
    </message>
    <message>
        <source>De voortgang van %1 is bewaard in<byte value="xd"/>
%2</source>
        <translation>Les progrès de %1 sont enregistrés dans<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Het bestand<byte value="xd"/>
%1<byte value="xd"/>
kon niet gemaakt worden.</source>
        <translation>Le fichier<byte value="xd"/>
%1<byte value="xd"/>
n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Taal van het spel</source>
        <translation>Langue du jeu</translation>
    </message>
    <message>
        <source>Geldt vanaf de volgende start.</source>
        <translation>Dès le prochain démarrage.</translation>
    </message>
    <message>
        <source>Taal van de computer</source>
        <translation>Langue de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>De voortgang van %1 is bewaard in<byte value="xd"/>
%2</source>
        <comment>the name begins with a vowel</comment>
        <translation>Les progrès d&apos;%1 sont enregistrés dans<byte value="xd"/>
%2</translation>
    </message>
</context>
</TS>
