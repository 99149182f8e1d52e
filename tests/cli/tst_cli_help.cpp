#include "support/CliRun.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using tessera::test::CliRun;

namespace {

// Columns by a rule of its own: everything from the CJK radicals up (the help texts' Chinese and its full-width
// punctuation) is two columns wide.
int columns(const QString& line)
{
    int n = 0;
    for (QChar c : line)
        n += c.unicode() >= 0x2e80 ? 2 : 1;
    return n;
}

} // namespace

// Every help text of both programs, in both languages, fits a terminal of 80 columns, and the descriptions of
// each help text's entries start at one column.
class TestCliHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitsAndLinesUp_data();
    void fitsAndLinesUp();
};

void TestCliHelp::fitsAndLinesUp_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("locale");

    const QString cli = qEnvironmentVariable("TESSERA_CLI");
    for (const char* lang : {"en", "zh"}) {
        QTest::addRow("tessera-cli --help, %s", lang)
            << cli << QStringList{u"--lang"_qs, QString::fromLatin1(lang), u"--help"_qs} << QString();
        for (const char* command :
             {"new", "templates", "info", "diff", "publish", "verify", "render", "check", "sheet"})
            QTest::addRow("%s --help, %s", command, lang)
                << cli
                << QStringList{u"--lang"_qs, QString::fromLatin1(lang), QString::fromLatin1(command), u"--help"_qs}
                << QString();
    }
    const QString editor = qEnvironmentVariable("TESSERA_EDITOR");
    if (!editor.isEmpty()) {
        QTest::newRow("tessera --help") << editor << QStringList{u"--help"_qs} << u"C.UTF-8"_qs;
        QTest::newRow("tessera --help, Chinese locale") << editor << QStringList{u"--help"_qs} << u"zh_CN.UTF-8"_qs;
    }
}

void TestCliHelp::fitsAndLinesUp()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QString, locale);
    QVERIFY2(!program.isEmpty(), "TESSERA_CLI must name the tessera-cli binary");
    const CliRun run = tessera::test::runCli(
        args,
        {.environment = locale.isEmpty() ? QStringList() : QStringList{u"LC_ALL="_qs + locale, u"LANG="_qs + locale},
         .program = program});
    QCOMPARE(run.exitCode, 0);
    // A program that is no console program on Windows writes its help in text mode, with "\r\n".
    const QStringList lines = run.outText().remove(u'\r').split(u'\n');
    QVERIFY(lines.size() > 4);

    QSet<int> descriptionColumns;
    bool inBlock = false;
    for (const QString& line : lines) {
        QVERIFY2(columns(line) <= 80, qPrintable(QStringLiteral("%1 columns: %2").arg(columns(line)).arg(line)));
        if (line.endsWith(u':') || line.endsWith(u'：')) {
            inBlock = true;
            continue;
        }
        if (line.isEmpty() || !line.startsWith(u' ')) {
            inBlock = inBlock && !line.isEmpty();
            continue;
        }
        if (!inBlock)
            continue; // the later lines of a long usage line
        if (line.startsWith(QStringLiteral("   "))) {
            descriptionColumns.insert(int(line.indexOf(QRegularExpression(QStringLiteral("\\S")))));
            continue;
        }
        const QRegularExpressionMatch entry =
            QRegularExpression(QStringLiteral("^(  \\S+(?: \\S+)* {2,})\\S")).match(line);
        if (entry.hasMatch())
            descriptionColumns.insert(columns(entry.captured(1)));
    }
    QVERIFY2(descriptionColumns.size() == 1, qPrintable(run.outText()));
}

QTEST_GUILESS_MAIN(TestCliHelp)
#include "tst_cli_help.moc"
