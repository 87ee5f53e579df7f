/*
 * Turns a host name and an account into the file names that PC and account use in a class folder,
 * and recognises such names again. The tag made by ownTag is wrapped in a prefix and a suffix for
 * each sort of file; kindOf tests for that shape and tagOf cuts the tag back out. The rest finds
 * the folder: the result of given goes into chosen, which ranks the places a folder can be set,
 * and resolved turns a path into its real one.
 */
#include "history/ClassFolder.h"

#include "base/CommandLine.h"
#include "base/Settings.h"

#include <QFileInfo>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace {

// Longer parts are cut: a file name stays well within every file system's limit.
constexpr qsizetype kMaxPart = 60;

// Cuts to 60 first, then replaces: "PC 3.Lan" with lower set becomes "pc_3.lan". An '@' is
// replaced too, so the one ownTag adds is the only one in a tag. Two full parts make a tag of 121
// characters, and the longest file name, for diplomas, is 15 + 121 + 4 = 140.
QString safePart(const QString& text, bool lower)
{
    QString part;
    for (const QChar c : text.left(kMaxPart)) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')
                           || c == QLatin1Char('-') || c == QLatin1Char('_');
        part += plain ? c : QLatin1Char('_');
    }
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
        part = QStringLiteral("onbekend");
    return lower ? part.toLower() : part;
}

bool hasShape(const QString& name, QLatin1StringView prefix, QLatin1StringView suffix)
{
    return name.size() > prefix.size() + suffix.size() && name.startsWith(prefix) && name.endsWith(suffix)
           && name.indexOf(QLatin1Char('@')) > prefix.size();
}

} // namespace

ClassFolder::Kind ClassFolder::kindOf(const QString& fileName)
{
    if (hasShape(fileName, SeriesPrefix, SeriesSuffix))
        return Kind::Series;
    if (hasShape(fileName, ChoicePrefix, ChoiceSuffix))
        return Kind::Choice;
    if (hasShape(fileName, DiplomaPrefix, DiplomaSuffix))
        return Kind::Diplomas;
    return Kind::Other;
}

QString ClassFolder::ownTag(const QString& host, const QString& account)
{
    // Host names are the same in any case; account names are not.
    return safePart(account, false) + QLatin1Char('@') + safePart(host, true);
}

QString ClassFolder::seriesFileName(const QString& host, const QString& account)
{
    return SeriesPrefix + ownTag(host, account) + SeriesSuffix;
}

QString ClassFolder::choiceFileName(const QString& host, const QString& account)
{
    return ChoicePrefix + ownTag(host, account) + ChoiceSuffix;
}

QString ClassFolder::diplomaFileName(const QString& host, const QString& account)
{
    return DiplomaPrefix + ownTag(host, account) + DiplomaSuffix;
}

QString ClassFolder::tagOf(const QString& fileName)
{
    // The lengths below can't go negative: kindOf has already found the name longer than its
    // prefix and suffix together.
    switch (kindOf(fileName)) {
    case Kind::Series:
        return fileName.sliced(SeriesPrefix.size(), fileName.size() - SeriesPrefix.size() - SeriesSuffix.size());
    case Kind::Choice:
        return fileName.sliced(ChoicePrefix.size(), fileName.size() - ChoicePrefix.size() - ChoiceSuffix.size());
    case Kind::Diplomas:
        return fileName.sliced(DiplomaPrefix.size(), fileName.size() - DiplomaPrefix.size() - DiplomaSuffix.size());
    case Kind::Other:
        break;
    }
    return {};
}

QString ClassFolder::resolved(const QString& folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() ? info.canonicalFilePath() : QString();
}

ClassFolder::Choice ClassFolder::chosen(const QString& given, const Settings& user, const Settings* system)
{
    // An empty value counts as not set at every step, so the search goes on to the next place.
    // Whether the folder exists is not looked at here; resolved does that.
    if (!given.isEmpty())
        return {given, Source::Given};
    if (const QString folder = user.value(SettingKey); !folder.isEmpty())
        return {folder, Source::User};
    if (system) {
        if (const QString folder = system->value(SettingKey); !folder.isEmpty())
            return {folder, Source::System};
    }
    return {};
}

QString ClassFolder::given(const QStringList& arguments)
{
    const QStringList values = CommandLine::values(arguments, QString(SettingKey));
    return values.isEmpty() ? qEnvironmentVariable("TAFIX_KLASMAP") : values.last();
}

QString ClassFolder::thisHost()
{
    return QSysInfo::machineHostName();
}

QString ClassFolder::thisAccount()
{
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? QString::number(::geteuid()) : user;
}
