#!/usr/bin/env python3
"""Writes the text files of Tafix:

  data/Data/Help.txt      help text (scrolls upward, centred lines)
  data/Data/scores1.dat   empty top 10 of a new installation
  src/res/Gebruik.txt     usage agreement

and for every other language a tools/texts_<code>.py holds (HELP, AGREEMENT):

  data/Data/Help.<code>.txt, src/res/Gebruik.<code>.txt

All use CR LF line endings and Windows-1252 encoding.
Usage: make_texts.py REPO_ROOT
"""
import glob
import importlib
import os
import re
import sys

HELP = """\
TAFIX

Oefen de tafels van 1 tot en met 6
en verdien zoveel mogelijk punten!

HOE BEGIN JE?

Klik op de knop "Rollen".
De dobbelsteen rolt drie tellen lang.
Het getal waarop hij stopt, van 1 tot en met 6,
kiest de tafel van je oefening.
Je rekent 1 x tot en met 10 x dat getal.

Dan wordt een blauwe knop zichtbaar.
Klik op de blauwe knop
om de oefening te openen.

HET ANTWOORD

Typ je antwoord in het vakje.
Je kunt alleen cijfers typen.
Klik daarna op "Juist ?".
Is het goed? Dan lacht het gezichtje.
Is het fout? Naast de knop
zie je dan het juiste antwoord.

TWEE NIVEAUS

Gemakkelijk:
de sommen komen in volgorde: 1 x, 2 x ... 10 x.
Elk goed antwoord is 1 punt waard.

Moeilijk:
de sommen komen door elkaar.
Elk goed antwoord is 2 punten waard.
Aan het eind tel je alle tien de uitkomsten
bij elkaar op. Is dat goed?
Dan krijg je nog 10 punten extra!

DE TOP 10

Heb je veel punten gehaald?
Dan komt je naam in de lijst
van de tien beste spelers.
Die lijst zie je als je stopt.

MUZIEK EN GELUID

Klik op de luidspreker
om de muziek aan of uit te zetten.
Klik op de muzieknoten
om een ander deuntje te kiezen.
Kies een deuntje en klik op "O.K.".

INSTELLINGEN

Klik op het gereedschap: "INSTELLINGEN".
Daar zet je het geluid aan of uit
en kies je het niveau.
Klik op "Sluiten" en een nieuwe reeks begint.

NOG EENS

Heb je alle tien oefeningen gemaakt?
Klik dan op "Nog eens"
en speel een nieuwe reeks.

STOPPEN

Wil je stoppen? Klik op de deur: "AFSLUITEN".

VOOR DE OUDERS

Tafix is gemaakt voor kinderen van 6 tot 10 jaar.
Laat uw kind rustig zelf ontdekken.
Een beetje oefenen elke dag
werkt beter dan één keer heel lang.
Prijs het kind om elk goed antwoord
en help bij een fout zonder haast.

Veel plezier en succes!
"""

AGREEMENT = """\
GEBRUIKSOVEREENKOMST

Deze overeenkomst geldt tussen KLEMPO, de maker van het educatieve programma Tafix, en u als gebruiker van dat programma.
Door Tafix te installeren, te kopiëren of te gebruiken, verklaart u dat u de voorwaarden in deze overeenkomst hebt gelezen en dat u ermee akkoord gaat.
Gaat u niet akkoord met deze voorwaarden, gebruik het programma dan niet en verwijder alle kopieën die u ervan hebt gemaakt of ontvangen.

1. Het programma. Tafix is een educatief programma waarmee kinderen van ongeveer zes tot tien jaar op een speelse manier de tafels van vermenigvuldiging oefenen.
Onder "het programma" vallen in deze overeenkomst de programmabestanden, de afbeeldingen, de geluiden, de muziekjes, de teksten en de bijbehorende uitleg.
Alle rechten op het programma, ook het auteursrecht, blijven bij KLEMPO. U krijgt alleen het recht om het programma te gebruiken zoals hieronder beschreven.

2. Gratis gebruik. KLEMPO stelt het programma gratis ter beschikking voor persoonlijk, huiselijk en educatief gebruik.
U betaalt geen licentievergoeding.
U mag het programma op zoveel computers installeren als u wilt: thuis, op school, in de bibliotheek of op een andere plaats waar kinderen leren.
Er is geen registratie nodig en het programma bevat geen reclame. Er zijn ook geen betaalde uitbreidingen: wat u hebt, is het volledige programma.
Wij vragen u alleen om het programma te gebruiken waarvoor het bedoeld is: kinderen helpen om met plezier en zelfvertrouwen de tafels te leren.

3. Kopiëren, verspreiden en wijzigen. U mag het programma kopiëren en aan anderen doorgeven, op voorwaarde dat u het volledig en ongewijzigd doorgeeft.
Geef deze overeenkomst altijd mee met het programma, zodat ook de volgende gebruiker weet welke voorwaarden gelden en wie het programma heeft gemaakt.
Scholen, leerkrachten, bibliotheken en verenigingen mogen het programma vrij kopiëren en onder hun leerlingen, ouders en leden verspreiden.
Het is niet toegestaan het programma of een deel ervan te verkopen, te verhuren of tegen betaling aan te bieden, ook niet als onderdeel van een pakket.
Een redelijke vergoeding voor de kosten van een gegevensdrager of van de verzending mag wel worden gevraagd, mits duidelijk is dat het programma gratis is.
Het is niet toegestaan het programma, de afbeeldingen, de geluiden of de teksten te wijzigen en een gewijzigde versie te verspreiden.
De naam KLEMPO, het logo en de naam Tafix blijven eigendom van KLEMPO en mogen niet worden gebruikt op een manier die de indruk wekt dat KLEMPO een product aanbeveelt.

4. Geen garantie, geen aansprakelijkheid. Het programma wordt geleverd zoals het is, zonder enige uitdrukkelijke of stilzwijgende garantie.
Er is ook geen garantie dat het programma geschikt is voor een bepaald doel.
KLEMPO heeft het programma met zorg gemaakt en getest, maar kan niet garanderen dat het zonder fouten werkt of dat het op elke computer werkt.
Het gebruik van het programma is geheel voor uw eigen risico. Maak daarom, zoals altijd, regelmatig een reservekopie van uw belangrijke bestanden.
KLEMPO is niet aansprakelijk voor schade die ontstaat door het gebruik of door het niet kunnen gebruiken van het programma.
Dit geldt onder meer voor verlies van gegevens, schade aan apparatuur of programmatuur, gederfde winst en alle andere directe of indirecte schade.

5. Privacy. Het programma verzamelt geen persoonlijke gegevens en stuurt niets via internet.
Namen en scores in de lijst van de beste spelers blijven op uw computer.
U kunt de lijst met scores op elk moment wissen door het scorebestand te verwijderen; bij de volgende start maakt het programma een lege lijst aan.

6. Ouders en leerkrachten. Het programma is een aanvulling op het onderwijs en vervangt de uitleg van een ouder of leerkracht niet.
Oefen samen en help waar nodig.
Wij raden aan het kind niet te lang achter elkaar te laten spelen. Korte oefenmomenten, verspreid over de week, geven de beste resultaten.

7. Beëindiging en slotbepalingen. Deze overeenkomst geldt zolang u het programma gebruikt.
Houdt u zich niet aan de voorwaarden, dan vervalt uw recht om het te gebruiken.
In dat geval moet u het programma en alle kopieën ervan verwijderen. Punt 4 van deze overeenkomst blijft ook daarna van kracht.
Op deze overeenkomst is het Nederlandse recht van toepassing. Is een bepaling ongeldig, dan blijven de andere bepalingen van kracht.
KLEMPO mag deze overeenkomst voor nieuwe versies van het programma aanpassen; voor de versie die u al hebt, blijft deze overeenkomst gelden.
Deze overeenkomst is de volledige afspraak tussen u en KLEMPO over het programma en gaat voor alle eerdere mondelinge of schriftelijke afspraken.

Vragen, opmerkingen en ideeën zijn altijd welkom. U bereikt KLEMPO via het e-mailadres en de website die in het info-venster van Tafix staan.
Meldt u een fout, vertel ons dan welke versie van Tafix u gebruikt, op wat voor computer, en wat u deed toen de fout optrad.
Dank u wel voor het gebruiken van Tafix. Wij hopen dat het programma bijdraagt aan het plezier van leren, thuis en op school.
Wij wensen u en uw kinderen veel plezier en veel succes met het oefenen van de tafels!"""


def encode_lines(lines):
    data = b"".join(line.encode("cp1252") + b"\r\n" for line in lines)
    return data


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def check_help(help_lines):
    assert 40 <= len(help_lines) <= 120, len(help_lines)
    assert max(len(l) for l in help_lines) <= 60, max(help_lines, key=len)


def check_agreement(lines):
    assert len(lines) == 50, len(lines)
    assert sum(1 for l in lines if not l) == 9
    # One empty line before every numbered section, and never two in a row.
    for i, line in enumerate(lines):
        if re.match(r"\d+\. ", line):
            assert i > 0 and lines[i - 1] == "", line
        if not line:
            assert lines[i + 1], "two empty lines at line %d" % (i + 1)


def other_languages():
    """The translated texts: tools/texts_<code>.py, by code."""
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, here)
    for path in sorted(glob.glob(os.path.join(here, "texts_*.py"))):
        code = os.path.basename(path)[len("texts_"):-len(".py")]
        yield code, importlib.import_module("texts_" + code)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")

    help_lines = HELP.rstrip("\n").split("\n")
    check_help(help_lines)
    write(os.path.join(root, "data/Data/Help.txt"), encode_lines(help_lines))

    write(os.path.join(root, "data/Data/scores1.dat"), b'"",0,0\r\n' * 10)

    lines = AGREEMENT.split("\n")
    data = encode_lines(lines)
    longest = max(len(l) for l in lines)
    print("Gebruik.txt: %d lines, longest %d, %d bytes" % (len(lines), longest, len(data)))
    check_agreement(lines)
    assert 160 <= longest <= 170, longest
    assert 5150 <= len(data) <= 5250, len(data)
    write(os.path.join(root, "src/res/Gebruik.txt"), data)

    # Other languages sit beside the Dutch files, their code before the extension.
    for code, texts in other_languages():
        help_lines = texts.HELP.rstrip("\n").split("\n")
        check_help(help_lines)
        write(os.path.join(root, "data/Data/Help.%s.txt" % code), encode_lines(help_lines))
        lines = texts.AGREEMENT.split("\n")
        check_agreement(lines)
        write(os.path.join(root, "src/res/Gebruik.%s.txt" % code), encode_lines(lines))
        print("texts in %s: help %d lines, agreement %d lines" % (code, len(help_lines), len(lines)))


if __name__ == "__main__":
    main()
