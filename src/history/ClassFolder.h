#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

class Settings;

// The layout of a class folder, the one folder that every PC of a class
// writes to (a share on the school's server, or a folder a sync tool keeps
// the same on every PC):
//
//   tafix-reeksen_<account>@<host>.csv   the series played on that PC under
//                                        that account (see ClassLine)
//   tafix-keuze_<account>@<host>.txt     the tables and Slim oefenen a teacher
//                                        chose for the class on that PC and
//                                        account (see ClassChoice)
//   tafix-diplomas_<account>@<host>.csv  the table diplomas earned on that PC
//                                        under that account: a copy of its
//                                        tafeldiplomas.csv (see DiplomaFile)
//
// Every PC and account writes only the files named after itself, so no two PCs
// ever write the same file: nothing depends on the share's locks, and a sync
// tool never has two versions of one file to reconcile. Every other name in
// the folder (a teacher's own papers, a sync tool's temporary files) is
// passed over.
class ClassFolder {
public:
    ClassFolder() = delete;

    static constexpr QLatin1StringView SeriesPrefix{"tafix-reeksen_"};
    static constexpr QLatin1StringView SeriesSuffix{".csv"};
    static constexpr QLatin1StringView ChoicePrefix{"tafix-keuze_"};
    static constexpr QLatin1StringView ChoiceSuffix{".txt"};
    static constexpr QLatin1StringView DiplomaPrefix{"tafix-diplomas_"};
    static constexpr QLatin1StringView DiplomaSuffix{".csv"};
    // What a reader looks at: a folder with more files of ours than this,
    // or a file bigger than this, is not read whole.
    static constexpr int MaxFiles = 2000;
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
    static constexpr qint64 MaxChoiceBytes = 4096;

    enum class Kind { Other, Series, Choice, Diplomas };
    static Kind kindOf(const QString& fileName);

    // "<account>@<host>", each part cut to letters, digits, '.', '-' and '_'
    // (anything else becomes '_'), so that the name is the same on every
    // file system a school may use.
    static QString ownTag(const QString& host, const QString& account);
    static QString seriesFileName(const QString& host, const QString& account);
    static QString choiceFileName(const QString& host, const QString& account);
    static QString diplomaFileName(const QString& host, const QString& account);
    // The account@host part of a file name of ours ("" for another name).
    static QString tagOf(const QString& fileName);

    // The class folder with its links resolved (an administrator may well
    // give a path through one); empty when no folder is there.
    static QString resolved(const QString& folder);

    // Where the class folder is kept: "klasmap=" in the user's settings and in
    // the administrator's for every account.
    static constexpr QLatin1StringView SettingKey{"klasmap"};
    static constexpr QLatin1StringView SystemSettingsPath{"/etc/tafix/tafix.conf"};

    enum class Source { None, Given, User, System };
    struct Choice {
        QString folder; // "" for none
        Source source = Source::None;
    };
    // The class folder for this run: given on the command line (--klasmap DIR)
    // or in TAFIX_KLASMAP (given), else the user's choice, else the
    // administrator's (system may be null).
    static Choice chosen(const QString& given, const Settings& user, const Settings* system);
    // --klasmap DIR (the last one given), else TAFIX_KLASMAP; "" for neither.
    static QString given(const QStringList& arguments);

    // This PC's host name and the account the game runs under.
    static QString thisHost();
    static QString thisAccount();
};
