// tessera-cli's language: --lang, else LC_ALL, LC_MESSAGES, LANG. A C locale prints what the command line has always
// printed; JSON is the same in every language.
#include "support/CliRun.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/SplitFile.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// The locale variables given as "NAME=value", and every other one unset.
CliOptions inLocale(const QStringList& locale)
{
    // The machine running the tests may have a locale of its own, and a leftover LC_ALL would
    // outrank the LANG a test sets, so all four are cleared. A variable can stand in both lists:
    // with LANG=C given, LANG is also named as unset, and the tests rely on the given value
    // winning.
    return {.environment = locale,
            .unsetEnvironment = {QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG"),
                                 QStringLiteral("LANGUAGE")}};
}

// The range runs from CJK punctuation at U+3000 through the ideographs to the fullwidth forms
// ending at U+FFEF, so a lone fullwidth colon (U+FF1A) counts too. It also takes in kana, Hangul
// and surrogates, which English output should not hold either. Arrows and dashes near U+2000 lie
// below it.
bool hasChinese(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x3000 && c.unicode() <= 0xffef)
            return true;
    return false;
}

} // namespace

// The tests run the tool under chosen locale variables and compare what it prints, mostly as whole
// texts. initTestCase makes one layout with a known warning and a package of it; later tests only
// read them. Rows name these files by placeholders such as FILE, LAYOUT and MISSING, and the test
// functions put in the real paths.
class TestCliLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void checkLines_data();
    void checkLines();
    void messages_data();
    void messages();
    void infoInEnglishHasNoChinese();
    void helpPages();
    void jsonIsTheSameInEveryLanguage_data();
    void jsonIsTheSameInEveryLanguage();
    void unknownLanguageIsAUsageError();

private:
    QTemporaryDir m_dir;
    QString m_layout;  // window 2 lies 20 pixels beyond the left edge of the screen
    QString m_package; // a package of it
};

void TestCliLanguage::initTestCase()
{
    // Without the variable there is no binary to start; stopping here gives one clear message in
    // place of a failure in each test.
    QVERIFY2(!qgetenv("TESSERA_CLI").isEmpty(), "TESSERA_CLI must name the tessera-cli binary");
    QVERIFY(m_dir.isValid());
    LayoutBlock block;
    block.setCount(2);
    // Position and size in pixels, in the order of Axis. The second window spans -20 to 380
    // across, so it is partly outside but still visible, which is the case W101 reports. The first
    // begins at the left edge and has nothing outside there.
    const int rects[2][4] = {{0, 0, 1920, 1080}, {-20, 0, 400, 400}};
    for (int i = 0; i < 2; ++i) {
        WindowRecordView r = block.record(i);
        r.setZOrder(uint8_t(i));
        r.setAspectMode(6);
        for (int a = 0; a < 4; ++a) {
            r.entry(Axis(a)).setMode(0);
            r.entry(Axis(a)).setPixels(rects[i][a]);
        }
    }
    m_layout = m_dir.filePath(QStringLiteral("edge.split"));
    QVERIFY(saveSplitFile(m_layout, block).ok());
    m_package = m_dir.filePath(QStringLiteral("edge.img"));
    QCOMPARE(runCli({QStringLiteral("publish"), m_layout, QStringLiteral("-o"), m_package}, inLocale({})).exitCode, 0);
}

// Three expected texts serve all rows. The plain one is mixed: its frame and summary are English
// while the rule's message is Chinese. It is therefore different from both translations, and a row
// can tell "no language chosen" from "English chosen".
void TestCliLanguage::checkLines_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("lines"); // FILE stands for the layout's path

    const QStringList plain = {QStringLiteral("FILE: window 2: warning W101 窗口部分超出设备屏幕：左边超出20像素"),
                               QStringLiteral("1 file checked: 0 errors, 1 warning, 0 notes")};
    const QStringList english = {
        QStringLiteral("FILE: window 2: warning W101 the window lies partly outside the device screen: left edge "
                       "beyond by 20 pixels"),
        QStringLiteral("1 file checked: 0 errors, 1 warning, 0 notes")};
    const QStringList chinese = {QStringLiteral("FILE: 窗口2: 警告 W101 窗口部分超出设备屏幕：左边超出20像素"),
                                 QStringLiteral("已检查 1 个文件：0 个错误，1 个警告，0 个提示")};
    const QString en = QStringLiteral("en_US.UTF-8"), zh = QStringLiteral("zh_CN.UTF-8");

#if defined(Q_OS_WIN)
    // Windows sets none of the variables as a rule: its display language stands in for LANG.
    const QString display = QLocale::system().uiLanguages().value(0);
    QTest::newRow("no locale") << QStringList() << QStringList()
                               << (display.startsWith(u"en")       ? english
                                       : display.startsWith(u"zh") ? chinese
                                                                   : plain);
#else
    QTest::newRow("no locale") << QStringList() << QStringList() << plain;
#endif
    QTest::newRow("C") << QStringList() << QStringList{QStringLiteral("LANG=C")} << plain;
    QTest::newRow("POSIX") << QStringList() << QStringList{QStringLiteral("LC_ALL=POSIX")} << plain;
    // A language the tool does not have falls back to the plain text, not to the English one.
    QTest::newRow("German") << QStringList() << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << plain;
    QTest::newRow("LANG English") << QStringList() << QStringList{QStringLiteral("LANG=") + en} << english;
    QTest::newRow("LANG Chinese") << QStringList() << QStringList{QStringLiteral("LANG=") + zh} << chinese;
    // The two variables name opposite languages, so taking the wrong one first would give the
    // other text. The next row does the same for LC_ALL, with the languages exchanged so that one
    // fixed answer cannot satisfy both.
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList() << QStringList{QStringLiteral("LC_MESSAGES=") + en, QStringLiteral("LANG=") + zh} << english;
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList() << QStringList{QStringLiteral("LC_ALL=") + zh, QStringLiteral("LC_MESSAGES=") + en} << chinese;
    QTest::newRow("--lang zh before the locale") << QStringList{QStringLiteral("--lang"), QStringLiteral("zh")}
                                                 << QStringList{QStringLiteral("LC_ALL=") + en} << chinese;
    QTest::newRow("--lang=en in a C locale")
        << QStringList{QStringLiteral("--lang=en")} << QStringList{QStringLiteral("LC_ALL=C")} << english;
}

// Runs check on the layout with the row's options placed before the command. A warning alone
// leaves the exit code at 0, and it belongs to standard output, so standard error must stay empty.
void TestCliLanguage::checkLines()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, locale);
    QFETCH(QStringList, lines);
    const CliRun run = runCli(options + QStringList{QStringLiteral("check"), m_layout}, inLocale(locale));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errText(), QString());
    // The replacement is case-sensitive, so "1 file checked" in the summary is left alone.
    lines.replaceInStrings(QStringLiteral("FILE"), m_layout);
    QCOMPARE(run.outText().split(u'\n', Qt::SkipEmptyParts), lines);
}

// The expected text is the whole of standard error, final newline included. Exit code 1 marks a
// file that cannot be read and 2 a command line that is wrong.
void TestCliLanguage::messages_data()
{
    QTest::addColumn<QStringList>("args"); // MISSING stands for a file that does not exist
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    const QStringList en{QStringLiteral("LANG=en_US.UTF-8")}, zh{QStringLiteral("LANG=zh_CN.UTF-8")};
    QTest::newRow("unreadable, English")
        << QStringList{QStringLiteral("info"), QStringLiteral("MISSING")} << en << 1
        << QStringLiteral("tessera-cli: MISSING: cannot read the file: No such file or directory\n");
    QTest::newRow("unreadable, Chinese")
        << QStringList{QStringLiteral("info"), QStringLiteral("MISSING")} << zh << 1
        << QStringLiteral("tessera-cli: MISSING: 无法读取文件：此文件或目录不存在\n"); // the reason in Qt's words
    QTest::newRow("unknown command, Chinese") << QStringList{QStringLiteral("frobnicate")} << zh << 2
                                              << QStringLiteral("tessera-cli: 未知命令 'frobnicate'（参见 "
                                                                "'tessera-cli --help'）\n");
    // Two things are wrong here: slot 9 does not exist and neither does the file. The usage error
    // must come first, with exit code 2, so the options are judged before any input is read.
    QTest::newRow("usage, Chinese") << QStringList{QStringLiteral("publish"), QStringLiteral("MISSING"),
                                                   QStringLiteral("--slot"),  QStringLiteral("9"),
                                                   QStringLiteral("-o"),      QStringLiteral("-")}
                                    << zh << 2
                                    << QStringLiteral("tessera-cli: publish: --slot 必须是 1、2、3 或 4，而不是 '9'\n");
    QTest::newRow("usage, English") << QStringList{QStringLiteral("publish"), QStringLiteral("MISSING"),
                                                   QStringLiteral("--slot"),  QStringLiteral("9"),
                                                   QStringLiteral("-o"),      QStringLiteral("-")}
                                    << en << 2
                                    << QStringLiteral("tessera-cli: publish: --slot must be 1, 2, 3 or 4, not '9'\n");
}

// The missing path is never created. It is put into both the arguments and the expected message,
// so the error must name the file just as it was given.
void TestCliLanguage::messages()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, locale);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    const QString missing = m_dir.filePath(QStringLiteral("missing.split"));
    args.replaceInStrings(QStringLiteral("MISSING"), missing);
    const CliRun run = runCli(args, inLocale(locale));
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.errText(), QString(error).replace(QStringLiteral("MISSING"), missing));
}

// Looks for any Chinese left in the English output, then for a few known labels in each language.
// The -20 pixels of window 2 must read the same in both, with only the words around the number
// translated.
void TestCliLanguage::infoInEnglishHasNoChinese()
{
    const CliRun english = runCli({QStringLiteral("info"), m_layout}, inLocale({QStringLiteral("LANG=en_US.UTF-8")}));
    QCOMPARE(english.exitCode, 0);
    QVERIFY2(!hasChinese(english.outText()), qPrintable(english.outText()));
    QVERIFY(english.outText().contains(QStringLiteral("corner 0 (Top left)")));
    const CliRun verify = runCli({QStringLiteral("verify"), m_package}, inLocale({QStringLiteral("LANG=en_US.UTF-8")}));
    QCOMPARE(verify.exitCode, 0);
    QVERIFY(verify.outText().contains(QStringLiteral("(User-defined 1)")));

    const CliRun chinese =
        runCli({QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("info"), m_layout}, inLocale({}));
    QVERIFY(chinese.outText().contains(QStringLiteral("参考点 0（左上角）")));
    // The numbers are the same in both.
    QVERIFY(english.outText().contains(QStringLiteral("absolute -20 px")));
    QVERIFY(chinese.outText().contains(QStringLiteral("绝对值 -20 像素")));
}

void TestCliLanguage::helpPages()
{
    // In a C locale the help is English, although check's rule messages are Chinese in that same
    // locale.
    const CliRun plain =
        runCli({QStringLiteral("check"), QStringLiteral("--help")}, inLocale({QStringLiteral("LC_ALL=C")}));
    QCOMPARE(plain.exitCode, 0);
    QVERIFY2(plain.outText().startsWith(QStringLiteral("Usage: tessera-cli check [options] FILE...\n")),
             qPrintable(plain.outText()));
    QVERIFY(plain.outText().contains(QStringLiteral("  -h, --help  Show this help.\n")));

    const CliRun chinese =
        runCli({QStringLiteral("check"), QStringLiteral("--help")}, inLocale({QStringLiteral("LANG=zh_CN.UTF-8")}));
    QCOMPARE(chinese.exitCode, 0);
    QVERIFY2(chinese.outText().startsWith(QStringLiteral("用法：tessera-cli check [选项] FILE...\n")),
             qPrintable(chinese.outText()));
    QVERIFY(chinese.outText().contains(QStringLiteral("显示此帮助。")));
    QVERIFY(chinese.outText().contains(QStringLiteral("要检查的 .split 文件。")));

    const CliRun overview =
        runCli({QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("--help")}, inLocale({}));
    QVERIFY(overview.outText().startsWith(QStringLiteral("用法：tessera-cli COMMAND [OPTIONS]\n\n命令：\n")));
    // Every command's line keeps its command and options as they are typed; its summary under it is Chinese.
    QVERIFY(overview.outText().contains(QStringLiteral("  new --windows N|pip [--quarter] [--name TEXT] -o FILE.split\n"
                                                       "      按预设生成布局\n")));
    // Command lines are indented by exactly two spaces and summaries by more, so the condition
    // picks out the commands. For "  new --windows N|pip" the first word after the indent is
    // "new", which matches; a translated command name would not.
    for (const QString& line : overview.outText().split(u'\n'))
        if (line.startsWith(QStringLiteral("  ")) && !line.startsWith(QStringLiteral("   ")))
            QVERIFY2(line.mid(2).section(u' ', 0, 0).contains(QRegularExpression(QStringLiteral("^[a-z]+$"))),
                     qPrintable(line));
}

// Two rows mix in a file of the wrong kind, a package given to check and a layout given to verify,
// so that reports of failure are compared across languages as well as successful ones.
void TestCliLanguage::jsonIsTheSameInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("args"); // LAYOUT and PACKAGE stand for the fixtures
    QTest::newRow("check") << QStringList{QStringLiteral("check"), QStringLiteral("LAYOUT"), QStringLiteral("--json")};
    QTest::newRow("check, unloadable") << QStringList{QStringLiteral("check"), QStringLiteral("LAYOUT"),
                                                      QStringLiteral("PACKAGE"), QStringLiteral("--json")};
    QTest::newRow("info") << QStringList{QStringLiteral("info"), QStringLiteral("LAYOUT"), QStringLiteral("--json")};
    QTest::newRow("verify") << QStringList{QStringLiteral("verify"), QStringLiteral("PACKAGE"),
                                           QStringLiteral("--json")};
    QTest::newRow("verify, not a package") << QStringList{QStringLiteral("verify"), QStringLiteral("PACKAGE"),
                                                          QStringLiteral("LAYOUT"), QStringLiteral("--json")};
}

void TestCliLanguage::jsonIsTheSameInEveryLanguage()
{
    QFETCH(QStringList, args);
    args.replaceInStrings(QStringLiteral("LAYOUT"), m_layout);
    args.replaceInStrings(QStringLiteral("PACKAGE"), m_package);
    const CliRun plain = runCli(args, inLocale({QStringLiteral("LC_ALL=C")}));
    // Without these two checks, a command that printed nothing in any language would pass the
    // comparison below.
    QVERIFY(!plain.outText().isEmpty());
    QVERIFY(plain.outText().contains(u'{'));
    for (const QStringList& locale :
         {QStringList{QStringLiteral("LANG=en_US.UTF-8")}, QStringList{QStringLiteral("LC_ALL=zh_CN.UTF-8")}}) {
        const CliRun run = runCli(args, inLocale(locale));
        // Compared with the plain run and not with 0, because rows with a file of the wrong kind
        // need not succeed.
        QCOMPARE(run.exitCode, plain.exitCode);
        QCOMPARE(run.outText(), plain.outText());
    }
}

// An unknown language given by --lang is refused, unlike one in a locale variable, which falls
// back to the plain text. The rest of the command line is valid, so the refusal rests on the
// language alone, and no part of the info output may appear.
void TestCliLanguage::unknownLanguageIsAUsageError()
{
    const CliRun run =
        runCli({QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("info"), m_layout}, inLocale({}));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.outText(), QString());
    QCOMPARE(run.errText(), QStringLiteral("tessera-cli: --lang must be en or zh, not 'fr'\n"));
}

// Makes a QCoreApplication without any GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestCliLanguage)
#include "tst_cli_language.moc"
