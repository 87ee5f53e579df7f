// The translation files: every text the code shows has a finished translation
// in every language, with the same placeholders, and the Dutch file gives the
// source texts back unchanged.

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Reads Qt's .ts files and holds their messages against the source texts, against each other and
// against the code. readTs walks the XML and hands the shared reader to readText and readForms,
// which move it on past the text they gather, so the order of the reads matters. The tests then
// work on the Message records, either one by one or reduced by keys to sets of context and source.
// The Dutch file is the reference: the other languages must have its texts, and only it is
// compared with a fresh lupdate run.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "obsolete", "vanished"
    QStringList forms; // a text with a count: its singular and plural; else the translation alone
};

// An element's text; lupdate writes characters XML cannot hold (the CR of
// CR LF) as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    // The reader must stand on the opening tag of the wanted element. The end tag of a byte
    // element is passed over, because the text may go on after it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            // The value is hexadecimal after an x and decimal without one: "xd" and "13" both give
            // character 13, the CR.
            text += QChar(value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(nullptr, 16) : value.toUInt());
        }
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

// A translation's text, or the forms of a text with a count (<numerusform>).
QStringList readForms(QXmlStreamReader& xml)
{
    QString text;
    QStringList forms;
    // White space between numerusform elements also lands in text, but is dropped at the end
    // because forms is then not empty.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << readText(xml);
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isCharacters())
            text += xml.text();
        else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
    }
    // The list is never empty: an empty translation gives one empty string, so readTs may call
    // first() and the empty form can still be found.
    return forms.isEmpty() ? QStringList{text} : forms;
}

// Gives the messages in file order, or an empty list if the file cannot be opened or its XML is
// broken. Messages read before an XML error are thrown away too.
QList<Message> readTs(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context's name comes before its messages, so the last name read is copied into each
        // new message. A message joins the list only once its translation element has been read.
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = readText(xml);
        else if (name == QLatin1String("message"))
            current = {context, {}, {}, {}, {}};
        else if (name == QLatin1String("source"))
            current.source = readText(xml);
        else if (name == QLatin1String("translation")) {
            // The attribute must be read before readForms, which moves the reader past the opening
            // tag.
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.forms = readForms(xml);
            current.translation = current.forms.first();
            messages << current;
        }
    }
    return xml.hasError() ? QList<Message>{} : messages;
}

QString tsPath(const QString& code)
{
    return QStringLiteral(TAFIX_SOURCE_DIR "/translations/tafix_%1.ts").arg(code);
}

QStringList placeholders(const QString& text)
{
    // Matches %1 and %L1, but not the %n of a text with a count, which a singular form may leave
    // out.
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorted, because a translation may use its placeholders in another order. Repeats are kept,
    // so "%1 %1" differs from "%1".
    found.sort();
    return found;
}

// The same source text in two contexts gives two keys. The type plays no part, so an obsolete
// message counts as well.
QSet<QString> keys(const QList<Message>& messages)
{
    QSet<QString> set;
    for (const Message& m : messages)
        set << m.context + QLatin1Char('|') + m.source;
    return set;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void dutchGivesTheSourceTextsBack();
    void everyLanguageHasTheSameTexts();
    void theFilesHoldEveryTextOfTheCode();
};

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("nl") << "nl";
    QTest::newRow("fr") << "fr";
    QTest::newRow("en") << "en";
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, code);
    const QList<Message> messages = readTs(tsPath(code));
    // An unreadable file gives an empty list, which would pass the loop below without a single
    // fault.
    QVERIFY2(messages.size() > 50, qPrintable(tsPath(code)));
    // Faults are gathered rather than failing at the first, so one run names them all. Each
    // message adds at most one, from the first check it fails.
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + ": \"" + m.source + "\"";
        if (!m.type.isEmpty())
            faults << where + " is " + m.type;
        else if (m.forms.contains(QString()))
            faults << where + " has no translation";
        else if (std::any_of(m.forms.cbegin(), m.forms.cend(),
                             [&m](const QString& form) { return placeholders(form) != placeholders(m.source); }))
            faults << where + " has other placeholders: \"" + m.forms.join(" | ") + "\"";
        else if (m.source.contains(QLatin1Char('&')) != m.translation.contains(QLatin1Char('&')))
            faults << where + " loses or gains its shortcut key: \"" + m.translation + "\"";
    }
    QCOMPARE(faults.join('\n'), QString());
}

void TestTranslations::dutchGivesTheSourceTextsBack()
{
    QStringList changed;
    for (const Message& m : readTs(tsPath("nl"))) {
        for (const QString& form : m.forms) {
            if (form != m.source)
                changed << m.context + ": \"" + m.source + "\" -> \"" + form + "\"";
        }
    }
    QCOMPARE(changed.join('\n'), QString());
}

void TestTranslations::everyLanguageHasTheSameTexts()
{
    // Compared as sets, so the order within the files is free, while a text too many fails just as
    // one too few does.
    const QSet<QString> dutch = keys(readTs(tsPath("nl")));
    QCOMPARE(keys(readTs(tsPath("fr"))), dutch);
    QCOMPARE(keys(readTs(tsPath("en"))), dutch);
}

void TestTranslations::theFilesHoldEveryTextOfTheCode()
{
    // The code's texts as lupdate gathers them now, against the Dutch file.
    const QString lupdate = QStringLiteral(TAFIX_LUPDATE);
    if (!QFile::exists(lupdate))
        QSKIP("lupdate is not installed");
    QTemporaryDir dir;
    // lupdate writes to a temporary directory, so the project's own .ts files stay as they are.
    const QString fresh = dir.filePath("fresh.ts");
    QProcess run;
    run.start(lupdate, {"-silent", "-source-language", "nl", "-locations", "none", "-extensions", "cpp,h",
                        QStringLiteral(TAFIX_SOURCE_DIR "/src"), "-ts", fresh});
    // Waits two minutes at most, and also fails if lupdate could not be started.
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(run.exitCode(), 0);
    const QSet<QString> inCode = keys(readTs(fresh));
    const QSet<QString> inFile = keys(readTs(tsPath("nl")));
    QVERIFY(!inCode.isEmpty());
    // A QSet has no fixed order; sorting keeps the failure message the same from run to run.
    QStringList missing = (inCode - inFile).values();
    missing.sort();
    QStringList stale = (inFile - inCode).values();
    stale.sort();
    // Both sides carry the same opening words, so they are equal only when the list is empty, and
    // a failure prints the texts after them.
    QCOMPARE(QString("not in the .ts files, run the update_translations target: " + missing.join(" / ")),
             QString("not in the .ts files, run the update_translations target: "));
    QCOMPARE(QString("no longer in the code: " + stale.join(" / ")), QString("no longer in the code: "));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
