/*
 * Settles on one of three language codes, loads the translators that go with it and finds data
 * files written in that language. forThisRun() takes an explicit choice from asked() first and
 * works the code out of the locale variables with fromLocale() only when there is none. install()
 * puts a code into effect and records it in state shared by the whole file, which current(),
 * existing() and the one-argument localized() read; until it has run, they answer for Dutch.
 */
#include "base/Language.h"

#include "base/CommandLine.h"
#include "base/Settings.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTranslator>

#include <memory>

namespace Language {

namespace {
const QString kDutch = QStringLiteral("nl");
const QString kKey = QStringLiteral("taal");

QString installed = kDutch;
std::unique_ptr<QTranslator> game;
std::unique_ptr<QTranslator> qt;

// " FR " gives "fr", but "fr_BE" gives nothing: the territory is not cut off here as ofLocale()
// does.
QString knownOrEmpty(const QString& text)
{
    const QString code = text.trimmed().toLower();
    return known().contains(code) ? code : QString();
}

// Where the language is spoken first, for dates and numbers when the system's
// own locale speaks another language.
QLocale::Country homeCountry(const QString& code)
{
    return code == QLatin1String("en") ? QLocale::UnitedKingdom : QLocale::Belgium;
}

// Qt keeps only a pointer to an installed translator, so the slot must own it for as long as it is
// installed. A null loaded just empties the slot.
void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> loaded)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(loaded);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}
} // namespace

const QStringList& known()
{
    static const QStringList codes = {kDutch, QStringLiteral("fr"), QStringLiteral("en")};
    return codes;
}

QString ofLocale(const QString& locale)
{
    // language[_territory][.codeset][@modifier]
    QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    // "C.UTF-8" ends up as "c", which known() does not hold, so fromLocale() falls back to Dutch
    // for it.
    return name.section(QLatin1Char('_'), 0, 0).toLower();
}

// By hand because QLocale::system() reads neither LANGUAGE's list nor gettext's rule that C turns it off.
QString fromLocale(const QString& language, const QString& lcAll, const QString& lcMessages, const QString& lang)
{
    QString locale;
    // A variable that is set but empty counts as not set.
    for (const QString& value : {lcAll, lcMessages, lang}) {
        if (!value.isEmpty()) {
            locale = value;
            break;
        }
    }
    // gettext ignores LANGUAGE when the locale is C (or POSIX, or none is set):
    // the program's own texts then. C.UTF-8 is not C: there LANGUAGE counts.
    const bool plainC = locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX");
    if (!plainC) {
        // With LANG=nl_BE.UTF-8, a LANGUAGE of "de:fr_BE:en" gives "fr": "de" is skipped, not
        // taken as a reason for Dutch.
        for (const QString& entry : language.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString code = ofLocale(entry);
            if (known().contains(code))
                return code;
        }
    }
    const QString code = ofLocale(locale);
    return known().contains(code) ? code : kDutch;
}

QString asked(const QStringList& arguments, const QString& environment, const QString& saved)
{
    // An unknown value doesn't end the search: "--taal de --taal fr" gives "fr", and "--taal de"
    // alone moves on to the environment.
    for (const QString& given : CommandLine::values(arguments, QStringLiteral("taal"))) {
        const QString code = knownOrEmpty(given);
        if (!code.isEmpty())
            return code;
    }
    for (const QString& text : {environment, saved}) {
        const QString code = knownOrEmpty(text);
        if (!code.isEmpty())
            return code;
    }
    return {};
}

QString forThisRun(const QStringList& arguments, const Settings& settings)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString chosen = asked(arguments, env.value(QStringLiteral("TAFIX_TAAL")), saved(settings));
    if (!chosen.isEmpty())
        return chosen;
    return fromLocale(env.value(QStringLiteral("LANGUAGE")), env.value(QStringLiteral("LC_ALL")),
                      env.value(QStringLiteral("LC_MESSAGES")), env.value(QStringLiteral("LANG")));
}

QString saved(const Settings& settings)
{
    return knownOrEmpty(settings.value(kKey));
}

bool save(Settings& settings, const QString& code)
{
    // The code must match exactly, so "FR" is refused before the settings are touched.
    return (code.isEmpty() || known().contains(code)) && settings.setValue(kKey, code);
}

void install(const QString& code)
{
    const QString language = known().contains(code) ? code : kDutch;
    // Dutch dates and numbers stay Belgian; the others follow the system where it speaks them.
    const QLocale system = QLocale::system();
    // On an fr_CA system "fr" keeps Canada; on a de_DE one it gets Belgium, and "en" the United
    // Kingdom.
    const bool systemSpeaksIt = language != kDutch && ofLocale(system.name()) == language;
    QLocale::setDefault(QLocale(QLocale(language).language(),
                                systemSpeaksIt ? system.territory() : homeCountry(language)));

    auto own = std::make_unique<QTranslator>();
    // A failed load passes null, so the previous language's texts go away instead of staying
    // behind.
    replace(game, own->load(QStringLiteral(":/i18n/tafix_%1.qm").arg(language)) ? std::move(own) : nullptr);
    auto base = std::make_unique<QTranslator>();
    replace(qt, base->load(QStringLiteral("qtbase_%1").arg(language),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                    ? std::move(base)
                    : nullptr);
    // Holds the code after the fallback to Dutch, and is set even when no translation could be
    // loaded.
    installed = language;
}

QString current()
{
    return installed;
}

QString localized(const QString& path, const QString& code)
{
    if (code == kDutch || !known().contains(code))
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // True without an extension: no dot at all, one only in a folder name, or one that starts the
    // file name. "Data/Help.txt" has its slash at 4 and its dot at 9, so the code goes in at 9.
    if (dot <= slash + 1)
        return path + QLatin1Char('.') + code;
    return path.left(dot) + QLatin1Char('.') + code + path.mid(dot);
}

QString localized(const QString& path)
{
    return localized(path, installed);
}

QString existing(const QString& path)
{
    const QString own = localized(path);
    // The Dutch path is returned unchecked; it may not exist either.
    return QFileInfo::exists(own) ? own : path;
}

QString ownName(const QString& code)
{
    if (code == QLatin1String("fr"))
        return QStringLiteral("Français");
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    return QStringLiteral("Nederlands");
}

} // namespace Language
