// What tessera-cli does with what its paths name: outputs that are FIFOs or devices (written in place, never
// replaced) or folders, sockets and block devices (refused), standard output named as a file, standard input
// that comes in pieces or is the output file, layout files longer than the block, and the templates folder
// without a home folder.
#include "support/CliRun.h"
#include "support/SpecialFiles.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <unistd.h>

using namespace tessera;
using namespace tessera::test;

namespace {

QByteArray presetFile(int windows)
{
    LayoutBlock block;
    NewLayoutChoice choice;
    choice.windowChoice = windows;
    choice.name = QStringLiteral("大厅");
    fillNewLayout(block, choice);
    return splitFileBytes(block);
}

// The arguments with LAYOUT, OUT and OUTDIR put in.
QStringList filledIn(QStringList args, const QString& layout, const QString& out, const QString& outDir)
{
    for (QString& a : args) {
        if (a == u"LAYOUT")
            a = layout;
        else if (a == u"OUT")
            a = out;
        else if (a == u"OUTDIR")
            a = outDir;
    }
    return args;
}

// Every command that writes a file, with the layout it reads (sheet takes its format from the name).
QList<std::pair<const char*, QStringList>> writers()
{
    return {
        {"publish -o",
         {QStringLiteral("publish"), QStringLiteral("LAYOUT"), QStringLiteral("-o"), QStringLiteral("OUT")}},
        {"publish --out-dir",
         {QStringLiteral("publish"), QStringLiteral("LAYOUT"), QStringLiteral("--out-dir"), QStringLiteral("OUTDIR")}},
        {"info -o", {QStringLiteral("info"), QStringLiteral("LAYOUT"), QStringLiteral("-o"), QStringLiteral("OUT")}},
        {"new -o",
         {QStringLiteral("new"), QStringLiteral("--windows"), QStringLiteral("4"), QStringLiteral("-o"),
          QStringLiteral("OUT")}},
        {"render -o",
         {QStringLiteral("render"), QStringLiteral("LAYOUT"), QStringLiteral("-o"), QStringLiteral("OUT")}},
        {"sheet -o", {QStringLiteral("sheet"), QStringLiteral("LAYOUT"), QStringLiteral("-o"), QStringLiteral("OUT")}},
    };
}

// Standard input of the child taken from `path`, as a shell's "< path" gives it.
std::function<void()> standardInputFrom(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    return [native] {
        const int fd = ::open(native.constData(), O_RDONLY);
        if (fd >= 0) {
            ::dup2(fd, STDIN_FILENO);
            ::close(fd);
        }
    };
}

} // namespace

class TestCliFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void streamOutputs_data();
    void streamOutputs();
    void standardOutputByName_data();
    void standardOutputByName();
    void refusedOutputs_data();
    void refusedOutputs();
    void inputsThatAreTheOutput_data();
    void inputsThatAreTheOutput();
    void standardInputInPieces_data();
    void standardInputInPieces();
    void longStandardInputReportsTheLimit();
    void longLayoutIsItsFirstRecords_data();
    void longLayoutIsItsFirstRecords();
    void templatesFolderWithoutHome_data();
    void templatesFolderWithoutHome();

private:
    // What the command writes to a regular file, and prints, in a folder of its own.
    struct Written {
        QByteArray file;
        QByteArray out;
    };
    Written reference(const QStringList& args);

    QTemporaryDir m_dir;
    QString m_layout;
};

void TestCliFiles::initTestCase()
{
    QVERIFY2(!qgetenv("TESSERA_CLI").isEmpty(), "TESSERA_CLI must name the tessera-cli binary");
    QVERIFY(m_dir.isValid());
    m_layout = m_dir.filePath(QStringLiteral("hall.split"));
    QVERIFY(writeAll(m_layout, presetFile(20)));
}

TestCliFiles::Written TestCliFiles::reference(const QStringList& args)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.svg"));
    const CliRun run = runCli(filledIn(args, m_layout, out, dir.path()));
    if (run.exitCode != 0)
        qWarning("reference run failed: %s", run.err.constData());
    const bool outDir = args.contains(QStringLiteral("OUTDIR"));
    return {readAll(outDir ? dir.filePath(QStringLiteral("hall_upgrade.img")) : out), run.out};
}

void TestCliFiles::streamOutputs_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("node"); // NodeKind
    for (const auto& [name, args] : writers()) {
        QTest::addRow("%s, FIFO", name) << args << int(NodeKind::Fifo);
        QTest::addRow("%s, null device", name) << args << int(NodeKind::NullDevice);
        QTest::addRow("%s, full device", name) << args << int(NodeKind::FullDevice);
    }
}

// An output that is a FIFO or a character device takes the bytes a file would get, in place: the node stays
// what it was (no --force needed, nothing is replaced), and a full device fails naming the system's error.
void TestCliFiles::streamOutputs()
{
    QFETCH(QStringList, args);
    QFETCH(int, node);
    const Written expected = reference(args);
    QVERIFY(!expected.file.isEmpty());
    QTemporaryDir dir;
    // --out-dir writes hall_upgrade.img inside the folder; every other command the file it is given.
    const bool outDir = args.contains(QStringLiteral("OUTDIR"));
    const QString target = dir.filePath(outDir ? QStringLiteral("hall_upgrade.img") : QStringLiteral("out.svg"));
    if (const QString why = makeNode(NodeKind(node), target); !why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot make the node: ") + why));
    std::optional<FifoReader> reader;
    if (node == int(NodeKind::Fifo))
        reader.emplace(target);
    const CliRun run = runCli(filledIn(args, m_layout, target, dir.path()));
    QVERIFY2(isNode(NodeKind(node), target), "the output was replaced");
    if (node == int(NodeKind::FullDevice)) {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errText().contains(QStringLiteral("No space left on device")), run.err.constData());
        return;
    }
    QVERIFY2(run.exitCode == 0, run.err.constData());
    if (reader)
        QCOMPARE(reader->finish(), expected.file);
    if (outDir)
        QCOMPARE(run.outText(), md5sumHex(expected.file) + QStringLiteral("  ") + target + u'\n');
    else
        QCOMPARE(run.out, expected.out);
}

void TestCliFiles::standardOutputByName_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("format"); // what names the format where the file's name did
    for (const auto& [name, args] : writers())
        if (!args.contains(QStringLiteral("OUTDIR")))
            QTest::addRow("%s /dev/stdout", name)
                << args
                << (args.first() == u"sheet" ? QStringList{QStringLiteral("--format"), QStringLiteral("svg")}
                                             : QStringList());
}

// -o /dev/stdout writes to standard output as -o - does: the bytes a file would get and nothing else (publish
// prints no digest after the package), even where standard output is a pipe.
void TestCliFiles::standardOutputByName()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, format);
    const Written expected = reference(args);
    const CliRun run = runCli(filledIn(args, m_layout, QStringLiteral("/dev/stdout"), QString()) + format);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, expected.file);
}

void TestCliFiles::refusedOutputs_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("reason");
    for (auto [name, args] : writers()) {
        if (args.first() == u"new")
            args << QStringLiteral("--force");
        QTest::addRow("%s, folder", name) << args << int(NodeKind::Folder) << QStringLiteral("it is a folder");
        QTest::addRow("%s, socket", name) << args << int(NodeKind::Socket) << QStringLiteral("it is a socket");
        QTest::addRow("%s, block device", name)
            << args << int(NodeKind::BlockDevice) << QStringLiteral("it is a block device");
    }
}

// A folder, a socket or a block device is never written over, whatever --force says: refused, named, kept.
void TestCliFiles::refusedOutputs()
{
    QFETCH(QStringList, args);
    QFETCH(int, node);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const bool outDir = args.contains(QStringLiteral("OUTDIR"));
    const QString target = dir.filePath(outDir ? QStringLiteral("hall_upgrade.img") : QStringLiteral("out.svg"));
    if (const QString why = makeNode(NodeKind(node), target); !why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot make the node: ") + why));
    const CliRun run = runCli(filledIn(args, m_layout, target, dir.path()));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errText().contains(target + QStringLiteral(": cannot write the file: ") + reason),
             run.err.constData());
    QVERIFY(isNode(NodeKind(node), target));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(target).fileName()});
}

void TestCliFiles::inputsThatAreTheOutput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("fromStandardInput"); // the file is also standard input
    QTest::addColumn<bool>("json");              // the file holds the layout's JSON text
    const QString f = QStringLiteral("F");
    const QString force = QStringLiteral("--force");
    QTest::newRow("new --template FILE")
        << QStringList{QStringLiteral("new"), QStringLiteral("--template"), f, QStringLiteral("-o"), f, force} << false
        << false;
    QTest::newRow("new --template NAME") << QStringList{QStringLiteral("new"),
                                                        QStringLiteral("--template"),
                                                        QStringLiteral("hall"),
                                                        QStringLiteral("-o"),
                                                        f,
                                                        force}
                                         << false << false;
    QTest::newRow("new --from-json FILE")
        << QStringList{QStringLiteral("new"), QStringLiteral("--from-json"), f, QStringLiteral("-o"), f, force} << false
        << true;
    QTest::newRow("new --from-json -") << QStringList{QStringLiteral("new"),
                                                      QStringLiteral("--from-json"),
                                                      QStringLiteral("-"),
                                                      QStringLiteral("-o"),
                                                      f,
                                                      force}
                                       << true << true;
    for (const char* command : {"info", "publish", "render", "sheet"})
        QTest::addRow("%s -", command) << QStringList{QString::fromLatin1(command), QStringLiteral("-"),
                                                      QStringLiteral("-o"), f}
                                       << true << false;
}

// An output that is one of the command's inputs is refused and the input kept: a template named or given as a
// file, and standard input redirected from the output file, count as inputs too.
void TestCliFiles::inputsThatAreTheOutput()
{
    QFETCH(QStringList, args);
    QFETCH(bool, fromStandardInput);
    QFETCH(bool, json);
    QTemporaryDir dir;
    // The saved template "hall" is the file itself; the name ends in .svg so that sheet takes it as its output.
    const QString folder = dir.filePath(QStringLiteral("data/Tessera/templates"));
    QVERIFY(QDir().mkpath(folder));
    const bool named = args.contains(QStringLiteral("hall"));
    const QString file = named ? folder + QStringLiteral("/hall.split") : dir.filePath(QStringLiteral("F.split.svg"));
    QByteArray bytes = presetFile(5);
    if (json) {
        QVERIFY(writeAll(file, bytes));
        bytes = runCli({QStringLiteral("info"), QStringLiteral("--json"), file}).out;
        QVERIFY(!bytes.isEmpty());
    }
    QVERIFY(writeAll(file, bytes));
    for (QString& a : args)
        if (a == u"F")
            a = file;
    CliOptions options{.environment = {QStringLiteral("XDG_DATA_HOME=") + dir.filePath(QStringLiteral("data"))}};
    if (fromStandardInput)
        options.child = standardInputFrom(file);
    const CliRun run = runCli(args, options);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errText().contains(QStringLiteral("the output is the input")), run.err.constData());
    QCOMPARE(readAll(file), bytes);
}

void TestCliFiles::standardInputInPieces_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input"); // "layout", "package" or "json"
    QTest::newRow("info -") << QStringList{QStringLiteral("info"), QStringLiteral("-")} << QStringLiteral("layout");
    QTest::newRow("check -") << QStringList{QStringLiteral("check"), QStringLiteral("-")} << QStringLiteral("layout");
    QTest::newRow("verify -") << QStringList{QStringLiteral("verify"), QStringLiteral("-")}
                              << QStringLiteral("package");
    QTest::newRow("new --from-json -") << QStringList{QStringLiteral("new"), QStringLiteral("--from-json"),
                                                      QStringLiteral("-"), QStringLiteral("-o"), QStringLiteral("-")}
                                       << QStringLiteral("json");
}

// A producer that writes its output in pieces, with a pause between them, is read to its end: the command
// prints what it prints for the same bytes given at once.
void TestCliFiles::standardInputInPieces()
{
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    if (input == u"layout") {
        QVERIFY(writeAll(source, presetFile(20)));
    } else {
        const QStringList make = input == u"json"
            ? QStringList{QStringLiteral("info"), QStringLiteral("--json"), m_layout}
            : QStringList{QStringLiteral("publish"), m_layout, QStringLiteral("-o"), QStringLiteral("-")};
        const CliRun made = runCli(make);
        QCOMPARE(made.exitCode, 0);
        QVERIFY(writeAll(source, made.out));
    }
    const CliRun atOnce = runCli(args, {.input = readAll(source)});
    QCOMPARE(atOnce.exitCode, 0);
    const QString script = QStringLiteral("f=$1; shift; (head -c 100 \"$f\"; sleep 0.3; tail -c +101 \"$f\") | "
                                          "\"$0\" \"$@\"");
    const CliRun pieces =
        runCli(QStringList{QStringLiteral("-c"), script, qEnvironmentVariable("TESSERA_CLI"), source} + args,
               {.program = QStringLiteral("sh")});
    QVERIFY2(pieces.exitCode == 0, pieces.err.constData());
    QCOMPARE(pieces.out, atOnce.out);
}

// A JSON text longer than new --from-json reads, coming through a pipe, is reported as too long, not as a text
// that ends where the pipe's first delivery did.
void TestCliFiles::longStandardInputReportsTheLimit()
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.json"));
    QFile f(big);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(100 * 1024 * 1024));
    f.close();
    const QString out = dir.filePath(QStringLiteral("out.split"));
    const CliRun run = runCli({QStringLiteral("-c"), QStringLiteral("cat \"$1\" | \"$0\" new --from-json - -o \"$2\""),
                               qEnvironmentVariable("TESSERA_CLI"), big, out},
                              {.program = QStringLiteral("sh")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errText().contains(QStringLiteral("standard input: cannot read the file: the file is longer than")),
             run.err.constData());
    QVERIFY(!QFile::exists(out));
}

void TestCliFiles::longLayoutIsItsFirstRecords_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output"); // the file the command writes, or empty
    const QString layout = QStringLiteral("hall.split");
    QTest::newRow("info") << QStringList{QStringLiteral("info"), layout} << QString();
    QTest::newRow("check") << QStringList{QStringLiteral("check"), layout} << QString();
    QTest::newRow("publish") << QStringList{QStringLiteral("publish"), layout, QStringLiteral("-o"),
                                            QStringLiteral("out.img")}
                             << QStringLiteral("out.img");
    QTest::newRow("render") << QStringList{QStringLiteral("render"), layout, QStringLiteral("-o"),
                                           QStringLiteral("out.png")}
                            << QStringLiteral("out.png");
    QTest::newRow("new --template") << QStringList{QStringLiteral("new"), QStringLiteral("--template"), layout,
                                                   QStringLiteral("-o"), QStringLiteral("out.split")}
                                    << QStringLiteral("out.split");
}

// The file format reads a layout's 2600 bytes and ignores what follows the 36th record: a file of 102,600 bytes
// is, for every command, the layout its first 2600 bytes hold.
void TestCliFiles::longLayoutIsItsFirstRecords()
{
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    QTemporaryDir longDir, shortDir;
    const QByteArray layout = presetFile(20);
    QCOMPARE(layout.size(), kLayoutBlockSize);
    QVERIFY(writeAll(longDir.filePath(QStringLiteral("hall.split")), layout + QByteArray(100000, '\x5a')));
    QCOMPARE(QFileInfo(longDir.filePath(QStringLiteral("hall.split"))).size(), 102600);
    QVERIFY(writeAll(shortDir.filePath(QStringLiteral("hall.split")), layout));
    const CliRun fromLong = runCli(args, {.workDir = longDir.path()});
    const CliRun fromShort = runCli(args, {.workDir = shortDir.path()});
    QVERIFY2(fromLong.exitCode == 0, fromLong.err.constData());
    QCOMPARE(fromLong.out, fromShort.out);
    if (!output.isEmpty()) {
        QVERIFY(!readAll(shortDir.filePath(output)).isEmpty());
        QCOMPARE(readAll(longDir.filePath(output)), readAll(shortDir.filePath(output)));
    }
}

void TestCliFiles::templatesFolderWithoutHome_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("unset");
    QTest::addColumn<bool>("account"); // run as a user the account database does not know
    const QStringList noData{QStringLiteral("XDG_DATA_HOME=")};
    QTest::newRow("HOME empty") << (noData + QStringList{QStringLiteral("HOME=")}) << QStringList() << false;
    QTest::newRow("HOME unset") << noData << QStringList{QStringLiteral("HOME")} << false;
    QTest::newRow("HOME the root folder") << (noData + QStringList{QStringLiteral("HOME=/")}) << QStringList() << false;
    QTest::newRow("no home at all") << (noData + QStringList{QStringLiteral("HOME=")}) << QStringList() << true;
}

// The templates folder follows the editor's home rule: without a usable HOME the account's home folder, never
// the root folder; with no home folder at all there is no templates folder.
void TestCliFiles::templatesFolderWithoutHome()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, unset);
    QFETCH(bool, account);
    CliOptions options{.environment = environment, .unsetEnvironment = unset};
    QString expected;
    if (account) {
        // An id with no entry in the account database; only root may take it on.
        if (::geteuid() != 0)
            QSKIP("only root can run the program as a user without an account");
        constexpr uid_t kStranger = 54321;
        QVERIFY(!::getpwuid(kStranger));
        options.child = [] {
            if (::setgid(kStranger) != 0 || ::setuid(kStranger) != 0)
                ::_exit(99);
        };
    } else {
        const passwd* self = ::getpwuid(::geteuid());
        QVERIFY(self && self->pw_dir);
        expected = QDir(QFile::decodeName(self->pw_dir)).filePath(QStringLiteral(".local/share/Tessera/templates"));
    }
    const CliRun json = runCli({QStringLiteral("templates"), QStringLiteral("--json")}, options);
    QCOMPARE(json.exitCode, 0);
    const QJsonValue folder = QJsonDocument::fromJson(json.out).object().value(QStringLiteral("folder"));
    if (account) {
        QVERIFY(folder.isNull());
        const CliRun text = runCli({QStringLiteral("templates")}, options);
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.outText().contains(QStringLiteral("there is no home folder")), text.out.constData());
    } else {
        QCOMPARE(folder.toString(), expected);
    }
}

QTEST_APPLESS_MAIN(TestCliFiles)
#include "tst_cli_files.moc"
