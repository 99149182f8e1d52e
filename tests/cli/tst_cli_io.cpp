// tessera-cli's inputs and outputs: output that does not arrive, an output that is one of the inputs, inputs that
// are not files, names that would drive the terminal, JSON that is the same in every language.
#include "support/CliRun.h"
#include "support/PosixOnly.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tessera;
using namespace tessera::test;

namespace {

// Fills a layout from a preset in memory and returns the bytes its file would hold. Nothing is
// written to disk: callers hand the result to writeAll. Members of the choice that are not set
// here keep their defaults, and an omitted name stays a null string.
QByteArray presetFile(int windows, const QString& name = {})
{
    LayoutBlock block;
    NewLayoutChoice choice;
    choice.windowChoice = windows;
    choice.name = name;
    fillNewLayout(block, choice);
    return splitFileBytes(block);
}

} // namespace

// Each test starts the command line tool as a child process and judges its exit code, its two
// output streams and the files it leaves. Qt Test runs initTestCase first. The layout and package
// made there are shared, so no test may write to them: outDirIsMade, for one, compares a new
// package with the shared one. A slot ending in _data supplies the rows for the slot named without
// that ending.
class TestCliIo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lostOutputFails_data();
    void lostOutputFails();
    void outputOverInputRefused_data();
    void outputOverInputRefused();
    void inputsThatAreNotFiles_data();
    void inputsThatAreNotFiles();
    void textconvShowsTheStartOfALongFile();
    void controlCharactersEscaped();
    void diffJsonSameInEveryLanguage();
    void newWritesStandardOutput();
    void outDirIsMade();
    void sheetInTheChosenLanguage();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    QString m_good, m_package;
};

// The package comes from the tool's own publish command. If that fails here, Qt Test runs none of
// the other tests, since their fixtures would be missing.
void TestCliIo::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_good = path(QStringLiteral("good.split"));
    QVERIFY(writeAll(m_good, presetFile(4)));
    m_package = path(QStringLiteral("good.img"));
    QCOMPARE(runCli({QStringLiteral("publish"), m_good, QStringLiteral("-o"), m_package}).exitCode, 0);
}

// Eight commands give sixteen rows, one per command for each way of losing the output. The
// arguments hold placeholders that lostOutputFails replaces: an empty string becomes the layout's
// path and PACKAGE the package's. The publish rows send their packages to real files, so only the
// printed line is lost.
void TestCliIo::lostOutputFails_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("closed"); // standard output closed instead of a full disk
    const QString out = QDir::temp().filePath(QStringLiteral("tessera-lost-output.img"));
    const QString dir = QDir::temp().filePath(QStringLiteral("tessera-lost-output"));
    const QList<std::pair<const char*, QStringList>> commands{
        {"check --json", {QStringLiteral("check"), QStringLiteral("--json"), QString()}},
        {"check", {QStringLiteral("check"), QString()}},
        {"info", {QStringLiteral("info"), QString()}},
        {"verify", {QStringLiteral("verify"), QStringLiteral("PACKAGE")}},
        {"publish -o", {QStringLiteral("publish"), QString(), QStringLiteral("-o"), out}},
        {"publish --out-dir", {QStringLiteral("publish"), QString(), QStringLiteral("--out-dir"), dir}},
        {"--help", {QStringLiteral("--help")}},
        {"check --help", {QStringLiteral("check"), QStringLiteral("--help")}},
    };
    for (const auto& [name, args] : commands) {
        QTest::addRow("%s, full disk", name) << args << false;
        QTest::addRow("%s, closed", name) << args << true;
    }
}

// Every line a command prints is checked: a line that did not arrive fails the command.
void TestCliIo::lostOutputFails()
{
    QFETCH(QStringList, args);
    QFETCH(bool, closed);
    for (QString& a : args) {
        if (a.isEmpty())
            a = m_good;
        else if (a == u"PACKAGE")
            a = m_package;
    }
    CliOptions options;
#if defined(Q_OS_WIN)
    Q_UNUSED(closed);
    TESSERA_POSIX_ONLY("Windows has neither /dev/full nor a way to close a descriptor in the child before it starts");
#else
    // /dev/full can be opened but fails each write for lack of space; a closed descriptor fails
    // writes as invalid. The closed case has a second trap: POSIX gives the next opened file the
    // lowest free number, which may then be that of standard output.
    if (closed)
        options.child = [] { ::close(STDOUT_FILENO); };
    else
        options.stdoutFile = QStringLiteral("/dev/full");
#endif
    const CliRun run = runCli(args, options);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errText().contains(QStringLiteral("standard output")), run.err.constData());
}

void TestCliIo::outputOverInputRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("linked"); // the output names the input through a second name
    for (const char* command : {"info", "publish", "render", "sheet"}) {
        QTest::addRow("%s", command) << QString::fromLatin1(command) << false;
        QTest::addRow("%s through a hard link", command) << QString::fromLatin1(command) << true;
    }
}

// Gives a command its own input as output, expects a refusal, then compares the file with the
// bytes written before the run. Each row makes its own layout, hall-info-0.png for info without a
// link and hall-info-1.png with one, so an overwritten file spoils no other row.
void TestCliIo::outputOverInputRefused()
{
    QFETCH(QString, command);
    QFETCH(bool, linked);
    // A sheet's format comes from its output's extension; the layout's name carries one too.
    const QString layout = path(QStringLiteral("hall-%1-%2.png").arg(command).arg(linked));
    const QByteArray bytes = presetFile(3);
    QVERIFY(writeAll(layout, bytes));
    QString output = layout;
    if (linked) {
        output = path(QStringLiteral("link-%1.png").arg(command));
#if defined(Q_OS_WIN)
        // Inodes read as 0 on Windows: the refusal must tell the two names of one file by volume and file index.
        QVERIFY(::CreateHardLinkW(QDir::toNativeSeparators(output).toStdWString().c_str(),
                                  QDir::toNativeSeparators(layout).toStdWString().c_str(), nullptr));
#else
        // A hard link is a second directory entry for the same inode. The two paths differ and
        // neither is a symbolic link, so comparing resolved path strings would not show that
        // writing one overwrites the other.
        QCOMPARE(::link(QFile::encodeName(layout).constData(), QFile::encodeName(output).constData()), 0);
#endif
    }
    const CliRun run = runCli({command, layout, QStringLiteral("-o"), output});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errText().contains(QStringLiteral("the output is the input")), run.err.constData());
    // Opening a file for writing normally empties it, so a refusal that came after the open could
    // still pass the two checks above. Unchanged bytes show that it came in time.
    QCOMPARE(readAll(layout), bytes);
}

// Seven command lines for each of three kinds of input, plus one oversized JSON file, make 22
// rows. In args an empty string stands for the good layout, IN for the input under test and OUT
// for a path in the row's own folder.
void TestCliIo::inputsThatAreNotFiles_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input"); // "fifo", "folder", "device" or "large"
    QTest::addColumn<int>("exitCode");
    const QString in = QStringLiteral("IN");
    for (const char* kind : {"fifo", "folder", "device"}) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("check, %s", kind) << QStringList{QStringLiteral("check"), QString(), in} << k << 1;
        QTest::addRow("info, %s", kind) << QStringList{QStringLiteral("info"), in} << k << 1;
        QTest::addRow("info --textconv, %s", kind)
            << QStringList{QStringLiteral("info"), QStringLiteral("--textconv"), in} << k << 1;
        QTest::addRow("verify, %s", kind) << QStringList{QStringLiteral("verify"), in} << k << 1;
        // diff ends with 2 here because 1 is its answer for two readable files that differ.
        QTest::addRow("diff, %s", kind) << QStringList{QStringLiteral("diff"), QString(), in} << k << 2;
        QTest::addRow("render, %s", kind)
            << QStringList{QStringLiteral("render"), in, QStringLiteral("-o"), QStringLiteral("OUT")} << k << 1;
        QTest::addRow("new --from-json, %s", kind) << QStringList{QStringLiteral("new"), QStringLiteral("--from-json"),
                                                                  in, QStringLiteral("-o"), QStringLiteral("OUT")}
                                                   << k << 1;
    }
    QTest::newRow("new --from-json, too large") << QStringList{QStringLiteral("new"), QStringLiteral("--from-json"), in,
                                                               QStringLiteral("-o"), QStringLiteral("OUT")}
                                                << QStringLiteral("large") << 1;
}

// A pipe would block every reader and a device would never end: such inputs are refused at once, each named.
void TestCliIo::inputsThatAreNotFiles()
{
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    QString in;
    if (input == u"fifo") {
#if defined(Q_OS_WIN)
        TESSERA_POSIX_ONLY("Windows has no FIFOs in the file system");
#else
        in = dir.filePath(QStringLiteral("f.split"));
        // Nothing opens the other end of this FIFO. A plain blocking open for reading would wait
        // for a writer that does not come, so the command has to learn the kind of file without
        // such an open.
        QCOMPARE(::mkfifo(QFile::encodeName(in).constData(), 0600), 0);
#endif
    } else if (input == u"folder") {
        in = dir.path();
    } else if (input == u"device") {
#if defined(Q_OS_WIN)
        in = QStringLiteral("NUL");
#else
        in = QStringLiteral("/dev/zero");
#endif
    } else {
        in = dir.filePath(QStringLiteral("large.json"));
        QFile f(in);
        // resize sets a length of 104857600 bytes without a buffer of that size. f goes out of
        // scope with this block, which closes the file before the command starts.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(100 * 1024 * 1024));
    }
    for (QString& a : args) {
        if (a.isEmpty())
            a = m_good;
        else if (a == u"IN")
            a = in;
        else if (a == u"OUT")
            a = dir.filePath(QStringLiteral("out"));
    }
    QElapsedTimer timer;
    timer.start();
    const CliRun run = runCli(args);
    QCOMPARE(run.exitCode, exitCode);
    // The clock is read after runCli has returned, so this catches a command that waited on its
    // input and still ended with the expected code.
    QVERIFY2(timer.elapsed() < 30000, "the command waited on its input");
    const QString expected = input == u"large" ? QStringLiteral("longer than") : QStringLiteral("not a regular file");
    QVERIFY2(run.errText().contains(in + QStringLiteral(": ")) && run.errText().contains(expected),
             run.err.constData());
    // A refused input must not leave even an empty output behind. The folder is new for each row,
    // so no earlier row can have put the file there.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out"))));
}

// git may hand --textconv any file; a long one shows its true size and its first bytes, not all of it.
void TestCliIo::textconvShowsTheStartOfALongFile()
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.bin"));
    QFile f(big);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(10 * 1024 * 1024));
    f.close();
    const CliRun run = runCli({QStringLiteral("info"), QStringLiteral("--textconv"), big});
    // Not being a layout is no failure in this mode: git gives up the diff when a textconv command
    // fails.
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith("not a layout: 10485760 bytes\n"));
    QVERIFY(run.out.contains("... (the first 65536 bytes shown)\n"));
    // A dump takes about three characters a byte, so 65536 bytes need some 200 kB and stay below
    // this limit, while all 10485760 would need over 30 MB.
    QVERIFY(run.out.size() < 1024 * 1024);
}

// Stores a name with a newline, a terminal escape sequence, a tab and a right-to-left override,
// then looks at it through info, verify and diff. The layout is published first so that verify has
// a package carrying the same name.
void TestCliIo::controlCharactersEscaped()
{
    const QString name = QString::fromUtf16(u"a\nb\x1b[31m\tc\u202ed");
    const QString layout = path(QStringLiteral("controls.split"));
    QVERIFY(writeAll(layout, presetFile(2, name)));
    const QString package = path(QStringLiteral("controls.img"));
    QCOMPARE(runCli({QStringLiteral("publish"), layout, QStringLiteral("-o"), package}).exitCode, 0);
    for (const QStringList& args :
         {QStringList{QStringLiteral("info"), layout}, QStringList{QStringLiteral("verify"), package}}) {
        const CliRun run = runCli(args);
        QCOMPARE(run.exitCode, 0);
        // The newline at the end of this text is the output's own. The one inside the name must
        // appear as a backslash and an n, or a name could add lines of its own.
        QVERIFY2(run.out.contains("a\\nb\\x1b[31m\\tc\\u202ed\n"), run.out.constData());
        QVERIFY(!run.out.contains('\x1b'));
        QVERIFY(!run.out.contains('\t'));
        QVERIFY(!run.out.contains("\u202e"));
    }
    const QString other = path(QStringLiteral("plain.split"));
    QVERIFY(writeAll(other, presetFile(2, QStringLiteral("plain"))));
    const CliRun diff = runCli({QStringLiteral("diff"), other, layout});
    QCOMPARE(diff.exitCode, 1);
    QVERIFY2(diff.out.contains("a\\nb\\x1b[31m\\tc\\u202ed"), diff.out.constData());
    QVERIFY(!diff.out.contains('\x1b'));
    QVERIFY(!diff.out.contains("\u202e"));
    // JSON escapes them itself and keeps the name as it is.
    const CliRun json = runCli({QStringLiteral("info"), QStringLiteral("--json"), layout});
    QCOMPARE(QJsonDocument::fromJson(json.out)[QStringLiteral("name")].toString(), name);
}

void TestCliIo::diffJsonSameInEveryLanguage()
{
    LayoutBlock a, b;
    NewLayoutChoice choice;
    choice.windowChoice = 2;
    fillNewLayout(a, choice);
    // b starts as a copy, so it differs from a only by the three edits below. They make two
    // differences, because the mode and pixels of one entry are reported as one value. Records
    // count from 0 and reports from 1: record(0) is "window 1".
    b = a;
    b.record(0).setAspectMode(0);
    b.record(1).entry(Axis::W).setMode(0);
    b.record(1).entry(Axis::W).setPixels(333);
    const QString fa = path(QStringLiteral("diff-a.split")), fb = path(QStringLiteral("diff-b.split"));
    QVERIFY(writeAll(fa, splitFileBytes(a)) && writeAll(fb, splitFileBytes(b)));
    const QStringList args{QStringLiteral("diff"), QStringLiteral("--json"), fa, fb};
    const CliRun plain = runCli(args);
    QCOMPARE(plain.exitCode, 1);
    for (const char* lang : {"en", "zh"}) {
        const CliRun run = runCli(QStringList{QStringLiteral("--lang"), QString::fromLatin1(lang)} + args);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, plain.out);
    }
    const QJsonArray differences = QJsonDocument::fromJson(plain.out)[QStringLiteral("differences")].toArray();
    QCOMPARE(differences.size(), 2);
    QCOMPARE(differences[0][QStringLiteral("field")].toString(), QStringLiteral("window 1 aspect"));
    // The default of -1 keeps a missing key from passing for a real 0, the value expected on the b
    // side. The a side is read from the block, so no preset value is fixed here.
    QCOMPARE(differences[0][QStringLiteral("a")].toInt(-1), int(a.record(0).aspectMode()));
    QCOMPARE(differences[0][QStringLiteral("b")].toInt(-1), 0);
    QCOMPARE(differences[1][QStringLiteral("field")].toString(), QStringLiteral("window 2 w"));
    QCOMPARE(differences[1][QStringLiteral("b")][QStringLiteral("absolute")].toInt(), 333);
    // The text form is in the reader's language.
    const CliRun chinese = runCli({QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("diff"), fa, fb});
    QVERIFY(!chinese.outText().contains(QStringLiteral("window")));
}

void TestCliIo::newWritesStandardOutput()
{
    QTemporaryDir dir;
    const QStringList args{QStringLiteral("new"), QStringLiteral("--windows"), QStringLiteral("5"),
                           QStringLiteral("-o")};
    CliOptions inDir;
    // The child runs in the empty folder: if "-" were taken for a file name, the file would appear
    // there.
    inDir.workDir = dir.path();
    const CliRun toStdout = runCli(args + QStringList{QStringLiteral("-")}, inDir);
    QCOMPARE(toStdout.exitCode, 0);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("-"))));
    const QString file = dir.filePath(QStringLiteral("five.split"));
    QCOMPARE(runCli(args + QStringList{file}).exitCode, 0);
    QCOMPARE(toStdout.out, readAll(file));
}

void TestCliIo::outDirIsMade()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("new/packages"));
    const CliRun run = runCli({QStringLiteral("publish"), m_good, QStringLiteral("--out-dir"), out});
    QCOMPARE(run.exitCode, 0);
    const QString package = QDir(out).filePath(QStringLiteral("good_upgrade.img"));
    QVERIFY(run.outText().endsWith(QStringLiteral("  ") + package + u'\n'));
    // Two runs with different output paths must give equal bytes, so a package may not depend on
    // the time or on where it is written.
    QCOMPARE(readAll(package), readAll(m_package));
}

void TestCliIo::sheetInTheChosenLanguage()
{
    QTemporaryDir dir;
    const QString english = dir.filePath(QStringLiteral("en.svg")), plain = dir.filePath(QStringLiteral("plain.svg"));
    QCOMPARE(runCli({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("sheet"), m_good,
                     QStringLiteral("-o"), english})
                 .exitCode,
             0);
    QCOMPARE(runCli({QStringLiteral("sheet"), m_good, QStringLiteral("-o"), plain}).exitCode, 0);
    // The sheet's labels are text in the SVG.
    QVERIFY(readAll(english).contains(">Window 1<"));
    // The SVG is read as bytes, hence the conversion to UTF-8. With the angle brackets the whole
    // text of an element has to match, so a label such as "Window 10" would not pass for "Window
    // 1".
    QVERIFY(!readAll(english).contains(QStringLiteral(">窗口1<").toUtf8()));
    QVERIFY(readAll(plain).contains(QStringLiteral(">窗口1<").toUtf8()));
}

QTEST_APPLESS_MAIN(TestCliIo)
#include "tst_cli_io.moc"
