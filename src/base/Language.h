#pragma once

#include <QString>
#include <QStringList>

class Settings;

// The language the windows speak: Dutch (the texts as written in the code),
// French or English. Words the game stores in files stay Dutch whatever the
// language; only what is shown changes.
namespace Language {

// The languages there is a translation for; the first one is the source.
const QStringList& known();

// The two-letter language of a locale name ("fr_BE.UTF-8" -> "fr"), or "".
QString ofLocale(const QString& locale);

// The language the system's locale asks for, as gettext reads it: LANGUAGE
// (a list, the first known one wins) unless the locale is C or POSIX (as when
// none is set; C.UTF-8 is not C), then the first
// of LC_ALL, LC_MESSAGES and LANG that is set. Anything not known gives Dutch.
QString fromLocale(const QString& language, const QString& lcAll, const QString& lcMessages, const QString& lang);

// --taal nl|fr|en (or --taal=..) on the command line, then TAFIX_TAAL, then
// the parents' choice in the settings file; "" when none of them names a
// known language.
QString asked(const QStringList& arguments, const QString& environment, const QString& saved);

// The language for this run, from the real command line, environment and settings.
QString forThisRun(const QStringList& arguments, const Settings& settings);

// The parents' choice kept in the settings, "" when there is none.
QString saved(const Settings& settings);
// False for a language there is no translation for, or when it could not be kept.
// An empty code forgets the choice: the computer's language again.
bool save(Settings& settings, const QString& code);

// Loads the game's translation and Qt's own for the language, replacing any
// loaded before. Dutch needs none of the game's, but Qt's is loaded for it too.
void install(const QString& code);

// The language installed last ("nl" until then).
QString current();

// A data file in the given language: Dutch keeps the file's own name, other
// languages put their code before the extension (Help.txt -> Help.fr.txt).
QString localized(const QString& path, const QString& code);
QString localized(const QString& path);
// The file in the language installed when there is one, else the Dutch file.
QString existing(const QString& path);

// The language's own name, as a parent choosing it reads it.
QString ownName(const QString& code);

} // namespace Language
