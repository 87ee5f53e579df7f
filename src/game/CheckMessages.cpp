/*
 * Builds the text, style and title of the message boxes for a checked answer and the end of a
 * series, and shows nothing itself. Each text is joined from separately translated sentences, with
 * line breaks put between them here.
 */
#include "game/CheckMessages.h"

#include "base/Dialogs.h"

namespace {
const QString kCRLF = QStringLiteral("\r\n");
} // namespace

CheckMessages::Box CheckMessages::exercise(bool right)
{
    const QString next = tr("Probeer de volgende oefening eens.") + kCRLF + tr("Klik op de knop 'Rollen'.");
    if (right)
        return {tr("Je hebt het antwoord JUIST ingetikt.") + kCRLF + kCRLF + next, Dialogs::Information,
                tr("PRIMA !")};
    return {tr("Je hebt het antwoord NIET JUIST ingetikt.") + kCRLF + kCRLF + tr("Kijk het maar eens na !")
                + kCRLF + kCRLF + next,
            Dialogs::Exclamation, tr("OEPS ! FOUT !")};
}

CheckMessages::Box CheckMessages::seriesDone(const QString& count)
{
    // The count goes into the translated sentence, so a translation has to keep %1.
    return {tr("Je hebt %1 oefeningen gemaakt.").arg(count) + kCRLF + kCRLF + tr("Klik op 'Nog eens' of sluit af."),
            Dialogs::Information, tr("EINDE VAN DE OEFENING !")};
}

CheckMessages::Box CheckMessages::sum(bool right, const QString& total)
{
    const QString again = tr("Klik op 'Nog eens' of sluit af.");
    if (right)
        return {tr("Je hebt het antwoord JUIST ingetikt.") + kCRLF + kCRLF + again, Dialogs::Information,
                tr("EINDE VAN DE OEFENING !")};
    // Unlike in exercise(), a wrong answer keeps the style and title of a right one; only the text
    // tells them apart.
    return {tr("Je hebt het antwoord NIET JUIST ingetikt.") + kCRLF + kCRLF + tr("Kijk het maar eens na !") + kCRLF
                + tr("Het juiste antwoord was %1 .").arg(total) + kCRLF + kCRLF + again,
            Dialogs::Information, tr("EINDE VAN DE OEFENING !")};
}
