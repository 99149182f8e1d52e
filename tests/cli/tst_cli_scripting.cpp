// tessera-cli for scripts: layouts from JSON, many files in one run, diff, "-" as standard output, paths byte
// for byte.
#include "support/CliRun.h"
#include "support/PosixOnly.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "core/publish/DevicePath.h"
#include "core/publish/UpgradePackage.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <bit>

using namespace tessera;
using namespace tessera::test;

// Qt Test calls init before each test function and again before each data row, so all of them
// begin with an empty folder and may reuse file names or count what is left in it. Most tests
// build a LayoutBlock in memory, save it, run the tool on the file and compare the result byte for
// byte with what the core library gives.
class TestCliScripting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void presetsRoundTripThroughJson();
    void editedLayoutRoundTrips();
    void refusedJsonWritesNothing_data();
    void refusedJsonWritesNothing();
    void newKeepsAnExistingFile();
    void manyFilesWithABadOneInTheMiddle();
    void diffExitCodes_data();
    void diffExitCodes();
    void dashIsStandardOutput();
    void pathsThatAreNotTextAreRefused();
    void gitDiffShowsTheChangedField();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // An empty string tells that saving failed. Callers pass the result straight to the tool,
    // where an empty path makes the run fail.
    QString save(const QString& name, const LayoutBlock& block) const
    {
        const QString p = path(name);
        return saveSplitFile(p, block).ok() ? p : QString();
    }

    // A pointer, so that init can replace the folder: the assignment destroys the old object,
    // which deletes that folder and its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCliScripting::initTestCase()
{
    QVERIFY2(!qgetenv("TESSERA_CLI").isEmpty(), "TESSERA_CLI must name the tessera-cli binary");
}

void TestCliScripting::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Makes each preset with new, reads it as JSON through info, builds a second layout from that JSON
// on standard input and expects the same bytes. Anything the JSON left out or rounded would show
// here.
void TestCliScripting::presetsRoundTripThroughJson()
{
    int checked = 0;
    for (int choice = 1; choice <= kPictureInPictureChoice; ++choice)
        for (bool quarter : {false, true}) {
            // The last digit is always the quarter flag, so names cannot collide: a11 is choice 1
            // with the flag, a110 is choice 11 without it.
            const QString a = path(QStringLiteral("a%1%2.split").arg(choice).arg(quarter));
            const QString b = path(QStringLiteral("b%1%2.split").arg(choice).arg(quarter));
            QStringList args{QStringLiteral("new"),
                             QStringLiteral("--windows"),
                             choice == kPictureInPictureChoice ? QStringLiteral("pip") : QString::number(choice),
                             QStringLiteral("--name"),
                             QStringLiteral("展厅%1").arg(choice),
                             QStringLiteral("-o"),
                             a};
            if (quarter)
                args << QStringLiteral("--quarter");
            QCOMPARE(runCli(args).exitCode, 0);
            const CliRun info = runCli({QStringLiteral("info"), QStringLiteral("--json"), a});
            QCOMPARE(info.exitCode, 0);
            const CliRun made = runCli(
                {QStringLiteral("new"), QStringLiteral("--from-json"), QStringLiteral("-"), QStringLiteral("-o"), b},
                {.input = info.out});
            QVERIFY2(made.exitCode == 0, made.err.constData());
            QCOMPARE(readAll(b), readAll(a));
            ++checked;
        }
    // 37 choices times two settings. The fixed number makes a changed count of presets show up
    // here.
    QCOMPARE(checked, 74);
}

// Builds a layout with values no preset has, turns it into a JSON file and back, and expects
// identical bytes. Records count from 0, so record(3) is the fourth window.
void TestCliScripting::editedLayoutRoundTrips()
{
    // Bytes an editor leaves behind: a longer name's tail, a fraction's upper half under absolute pixels.
    LayoutBlock block;
    fillNewLayout(block, {QStringLiteral("一个很长的名字"), 20, true});
    storeLayoutName(block, QStringLiteral("短"));
    block.record(3).entry(Axis::W).setMode(0);
    block.record(3).entry(Axis::W).setPixels(640);
    block.record(5).setCropType(2);
    block.record(5).entry(Axis::Y).setCropMode(1);
    // 33.3 has no exact binary form, so the JSON must carry enough digits to come back to the same
    // float; 50 would survive even coarse rounding.
    block.record(5).entry(Axis::Y).setCropPercent(33.3f);
    block.record(5).entry(Axis::W).setCropMode(1);
    block.record(5).entry(Axis::W).setCropPercent(50.0f);
    block.record(5).entry(Axis::H).setCropMode(1);
    block.record(5).entry(Axis::H).setCropPercent(50.0f);
    block.record(7).setCorner(2);
    block.record(7).setAspectMode(4);
    // Values no JSON number holds: a relative crop stored as a negative NaN, a fraction of −0; and a code byte
    // outside its documented values.
    block.record(6).entry(Axis::X).setCropMode(1);
    // The bits are stored through the integer setter, so no floating-point step can alter them.
    // 0xffc00000 has the sign bit and all exponent bits set and a nonzero fraction, which makes it
    // a NaN.
    block.record(6).entry(Axis::X).setCropPixels(std::bit_cast<int32_t>(0xffc00000u));
    block.record(6).entry(Axis::Y).setMode(1);
    // Negative zero equals 0.0 in a comparison; only the sign bit in the stored bytes tells them
    // apart.
    block.record(6).entry(Axis::Y).setFraction(-0.0);
    block.record(8).setAspectMode(255);
    const QString a = save(QStringLiteral("edited.split"), block);
    const QString json = path(QStringLiteral("edited.json"));
    const CliRun info = runCli({QStringLiteral("info"), QStringLiteral("--json"), a, QStringLiteral("-o"), json});
    QCOMPARE(info.exitCode, 0);
    QVERIFY(info.out.isEmpty());
    const QString b = path(QStringLiteral("back.split"));
    QCOMPARE(runCli({QStringLiteral("new"), QStringLiteral("--from-json"), json, QStringLiteral("-o"), b}).exitCode, 0);
    QCOMPARE(readAll(b), readAll(a));
    // A NaN is not equal to itself, so comparing the fields as numbers would report a difference
    // between these identical files.
    QCOMPARE(runCli({QStringLiteral("diff"), a, b}).exitCode, 0);
}

void TestCliScripting::refusedJsonWritesNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("stderrHas");
    // Messages start with the place in the document, counted from 0 as in JSON: windows[0].w.value
    // is the width value of the first window.
    QTest::newRow("wrong type")
        << QByteArray(R"({"windows":[{"x":0,"y":0,"w":{"mode":"relative","value":"wide"},"h":"50%"}]})")
        << QStringLiteral("windows[0].w.value: \"wide\" is not a percentage");
    QTest::newRow("no windows") << QByteArray(R"({"name":"x"})") << QStringLiteral("windows: missing");
    QTest::newRow("trailing garbage") << QByteArray(R"({"windows":[{"x":0,"y":0,"w":64,"h":64}]} ])")
                                      << QStringLiteral("(document): not JSON");
    QTest::newRow("narrow window") << QByteArray(R"({"windows":[{"x":0,"y":0,"w":"4%","h":64}]})")
                                   << QStringLiteral("windows[0].w: 窗口宽相对值不能小于5%！");
    // Read with the low byte first, 25000000 is 0x25, or 37, while the document lists one window.
    // Raw bytes may not contradict the fields beside them.
    QTest::newRow("other bytes raise the count")
        << QByteArray(R"({"windows":[{"x":0,"y":0,"w":64,"h":64}],"otherBytes":[{"offset":0,"hex":"25000000"}]})")
        << QStringLiteral("otherBytes: byte 0 changes count");
}

void TestCliScripting::refusedJsonWritesNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, stderrHas);
    const QString out = path(QStringLiteral("out.split"));
    const CliRun r =
        runCli({QStringLiteral("new"), QStringLiteral("--from-json"), QStringLiteral("-"), QStringLiteral("-o"), out},
               {.input = json});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(QString::fromUtf8(r.err).contains(stderrHas), r.err.constData());
    // The JSON came through standard input, so the folder was empty before the run. Hidden files
    // are listed too, which catches a temporary file left behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Tries both ways of making a layout against an existing file. The file's content is no layout, so
// the refusal must come from its existence. With --force it is then replaced, and the result is
// compared with the same preset built in memory.
void TestCliScripting::newKeepsAnExistingFile()
{
    const QString p = path(QStringLiteral("kept.split"));
    QVERIFY(writeAll(p, "not a layout"));
    for (const QStringList& how : {QStringList{QStringLiteral("--windows"), QStringLiteral("4")},
                                   QStringList{QStringLiteral("--from-json"), QStringLiteral("-")}}) {
        const CliRun r = runCli(QStringList{QStringLiteral("new")} + how + QStringList{QStringLiteral("-o"), p},
                                {.input = R"({"windows":[{"x":0,"y":0,"w":64,"h":64}]})"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("--force"));
        QCOMPARE(readAll(p), QByteArray("not a layout"));
    }
    QCOMPARE(runCli({QStringLiteral("new"), QStringLiteral("--windows"), QStringLiteral("4"), QStringLiteral("--force"),
                     QStringLiteral("-o"), p})
                 .exitCode,
             0);
    LayoutBlock four;
    fillNewLayout(four, {QString(), 4, true});
    QCOMPARE(readAll(p), splitFileBytes(four));
}

// Places an unreadable file between two good ones and runs info, publish and verify over them.
// Each must handle the files after the bad one and still end with 1, so a script sees the failure
// without losing the other results.
void TestCliScripting::manyFilesWithABadOneInTheMiddle()
{
    LayoutBlock block;
    fillNewLayout(block, {QStringLiteral("甲"), 2, true});
    const QString a = save(QStringLiteral("hall.split"), block);
    fillNewLayout(block, {QStringLiteral("乙"), 20, true});
    const QString c = save(QStringLiteral("lobby"), block); // no suffix: the package is "lobby_upgrade.img"
    const QString bad = path(QStringLiteral("bad.split"));
    QVERIFY(writeAll(bad, QByteArray(10, '\x01')));

    const CliRun text = runCli({QStringLiteral("info"), a, bad, c});
    QCOMPARE(text.exitCode, 1);
    QVERIFY(text.out.contains("name:      甲") && text.out.contains("name:      乙"));
    QVERIFY(text.err.contains("bad.split"));

    const CliRun json = runCli({QStringLiteral("info"), QStringLiteral("--json"), a, bad, c});
    QCOMPARE(json.exitCode, 1);
    const QList<QByteArray> lines = json.out.trimmed().split('\n');
    // One JSON object per line and one line per input, in the order given. The bad file keeps its
    // place, so a script can match lines to files.
    QCOMPARE(lines.size(), 3);
    const QStringList files{a, bad, c};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject o = QJsonDocument::fromJson(lines[i]).object();
        QCOMPARE(o.value(QStringLiteral("file")).toString(), files[i]);
        QCOMPARE(o.contains(QStringLiteral("error")), i == 1);
    }
    QCOMPARE(QJsonDocument::fromJson(lines[2]).object().value(QStringLiteral("count")).toInt(), 20);

    const QString out = path(QStringLiteral("out"));
    QVERIFY(QDir().mkdir(out));
    const CliRun published = runCli({QStringLiteral("publish"), a, bad, c, QStringLiteral("--out-dir"), out,
                                     QStringLiteral("--slot"), QStringLiteral("2")});
    QCOMPARE(published.exitCode, 1);
    QCOMPARE(QDir(out).entryList(QDir::Files),
             (QStringList{QStringLiteral("hall_upgrade.img"), QStringLiteral("lobby_upgrade.img")}));
    const QList<QByteArray> digests = published.out.trimmed().split('\n');
    QCOMPARE(digests.size(), 2);
    const QStringList packages{QDir(out).filePath(QStringLiteral("hall_upgrade.img")),
                               QDir(out).filePath(QStringLiteral("lobby_upgrade.img"))};
    for (int i = 0; i < 2; ++i) {
        const PackageContents p = readUpgradePackage(readAll(packages[i]));
        QVERIFY(p.ok());
        // The command line counts slots from 1 and the package from 0, so --slot 2 is read back as
        // 1.
        QCOMPARE(p.slot, 1);
        // md5sum's line: the digest of the whole file, not the one the package carries.
        QCOMPARE(digests[i], md5sumHex(readAll(packages[i])).toUtf8() + "  " + packages[i].toUtf8());
    }

    const QString broken = path(QStringLiteral("broken.img"));
    QByteArray damaged = readAll(packages[0]);
    // Flipping the lowest bit always changes the byte and keeps the file's length, so only the
    // checksum can give the damage away.
    damaged[damaged.size() - 1] = char(damaged.back() ^ 1);
    QVERIFY(writeAll(broken, damaged));
    const CliRun verified = runCli({QStringLiteral("verify"), QStringLiteral("--json"), packages[0], broken,
                                    path(QStringLiteral("missing.img")), packages[1]});
    QCOMPARE(verified.exitCode, 1);
    const QList<QByteArray> results = verified.out.trimmed().split('\n');
    QCOMPARE(results.size(), 4);
    // In the order of the arguments: a good package, the damaged one, a missing file and another
    // good one.
    const char* faults[] = {"", "md5", "unreadable", ""};
    for (int i = 0; i < 4; ++i) {
        const QJsonObject o = QJsonDocument::fromJson(results[i]).object();
        QCOMPARE(o.value(QStringLiteral("ok")).toBool(), i == 0 || i == 3);
        QCOMPARE(o.value(QStringLiteral("fault")).toString(), QString::fromLatin1(faults[i]));
    }
    QCOMPARE(runCli({QStringLiteral("verify"), packages[0], packages[1]}).exitCode, 0);
}

// changeB picks the edit made to the second layout, from 0 for none to 4 for a path that does not
// exist. Exit code 0 means equal, 1 different and 2 that no comparison was possible; in the last
// case standard output stays empty.
void TestCliScripting::diffExitCodes_data()
{
    QTest::addColumn<int>("changeB");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("equal") << 0 << 0 << QByteArray();
    QTest::newRow("changed mode") << 1 << 1 << QByteArray("window 2 y: relative 0.00% → absolute 270\n");
    QTest::newRow("changed name") << 2 << 1 << QByteArray("name: \"大厅\" → \"大厅2\"\n");
    QTest::newRow("reserved bytes") << 3 << 1 << QByteArray("other bytes: 1 differ (offset 18)\n");
    QTest::newRow("unreadable") << 4 << 2 << QByteArray();
}

void TestCliScripting::diffExitCodes()
{
    QFETCH(int, changeB);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    LayoutBlock a;
    fillNewLayout(a, {QStringLiteral("大厅"), 2, true});
    LayoutBlock b = a;
    if (changeB == 1) {
        b.record(1).entry(Axis::Y).setMode(0);
        b.record(1).entry(Axis::Y).setPixels(270);
    } else if (changeB == 2) {
        storeLayoutName(b, QStringLiteral("大厅2"));
    } else if (changeB == 3) {
        b.mutableBytes()[18] = 0x42; // padding inside window 1's x entry
    }
    QString pathB = save(QStringLiteral("b.split"), b);
    if (changeB == 4)
        pathB = path(QStringLiteral("missing.split"));
    const CliRun r = runCli({QStringLiteral("diff"), save(QStringLiteral("a.split"), a), pathB});
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out, out);
}

// With "-" the output must be just the content: info gives what it gives without -o, and publish
// gives the package's bytes with no digest line mixed in. The child runs in the test's folder,
// where a file named "-" would be found at the end.
void TestCliScripting::dashIsStandardOutput()
{
    LayoutBlock block;
    fillNewLayout(block, {QStringLiteral("大厅"), 6, true});
    const QString split = save(QStringLiteral("six.split"), block);

    const CliRun info =
        runCli({QStringLiteral("info"), split, QStringLiteral("-o"), QStringLiteral("-")}, {.workDir = m_dir->path()});
    QCOMPARE(info.exitCode, 0);
    QCOMPARE(info.out, runCli({QStringLiteral("info"), split}).out);
    QVERIFY(info.out.startsWith("file:"));

    const CliRun published = runCli({QStringLiteral("publish"), split, QStringLiteral("-o"), QStringLiteral("-"),
                                     QStringLiteral("--project"), QStringLiteral("0042")},
                                    {.workDir = m_dir->path()});
    QCOMPARE(published.exitCode, 0);
    // No --slot was given, so the expected package is built for the first slot, index 0.
    const std::optional<UpgradePackage> expected =
        buildUpgradePackage(QStringLiteral("0042"), devicePathForSlot(0), block);
    QVERIFY(expected);
    QCOMPARE(published.out, expected->bytes());
    QVERIFY(!QFile::exists(path(QStringLiteral("-"))));
}

void TestCliScripting::pathsThatAreNotTextAreRefused()
{
    // Windows hands every program its arguments as UTF-16 text: a path that is not text cannot reach one.
    TESSERA_POSIX_ONLY("arguments are UTF-16 text on Windows; no byte outside the encoding can be passed");
    // QProcess hands arguments over as text, so the shell makes the raw byte.
    const QString cli = QString::fromLocal8Bit(qgetenv("TESSERA_CLI"));
    // The tool's path travels in the environment and is quoted as "$CLI" in the scripts, so spaces
    // in it do no harm.
    auto sh = [&](const QString& script) {
        return runCli({QStringLiteral("-c"), script},
                      {.workDir = m_dir->path(),
                       .environment = {QStringLiteral("CLI=") + cli},
                       .program = QStringLiteral("/bin/sh")});
    };
    // printf turns \377 into the byte 0xff, which occurs nowhere in valid UTF-8. The raw string
    // carries the delimiter sh because the script itself contains a closing parenthesis followed
    // by a quote, which would end a plain one.
    const CliRun made = sh(QStringLiteral(R"sh("$CLI" new --windows 4 -o "$(printf 'hall\377.split')")sh"));
    QCOMPARE(made.exitCode, 1);
    QVERIFY(made.err.contains("not valid text"));
    // Catches a file written under a substitute name, with the bad byte replaced by another
    // character.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // An existing file with such a name is refused too, rather than another file read in its place.
    QVERIFY(
        sh(QStringLiteral(R"sh("$CLI" new --windows 4 -o good.split && cp good.split "$(printf 'hall\377.split')")sh"))
            .exitCode == 0);
    QCOMPARE(sh(QStringLiteral(R"sh("$CLI" info "$(printf 'hall\377.split')")sh")).exitCode, 1);
    const CliRun published = sh(QStringLiteral(R"sh("$CLI" publish good.split -o "$(printf 'pkg\377.img')")sh"));
    QCOMPARE(published.exitCode, 1);
    QVERIFY(published.out.isEmpty()); // no digest for a package that was not written
    // Only the two files made above; the name QDir cannot decode is counted by the shell, and removed by it.
    QCOMPARE(sh(QStringLiteral("ls -A | wc -l")).out.trimmed(), QByteArray("2"));
    QCOMPARE(sh(QStringLiteral(R"sh(rm -- "$(printf 'hall\377.split')")sh")).exitCode, 0);
}

// Commits a valid layout and a five-byte file that is no layout, changes both, and reads git
// diff's output. This tries the attributes file, the textconv setting and the tool together.
void TestCliScripting::gitDiffShowsTheChangedField()
{
    const QString git = QStandardPaths::findExecutable(QStringLiteral("git"));
    if (git.isEmpty())
        QSKIP("git is not installed");
    // HOME points at the test's folder and the system configuration is switched off, so the user's
    // own git settings do not change the result. Success may print nothing, as with init -q, so
    // failure is marked by a text of its own.
    auto run = [&](const QStringList& args) {
        const CliRun r =
            runCli(args,
                   {.workDir = m_dir->path(),
                    .environment = {QStringLiteral("HOME=") + m_dir->path(), QStringLiteral("GIT_CONFIG_NOSYSTEM=1")},
                    .program = git});
        if (r.exitCode != 0)
            qWarning("git %s: %s", qPrintable(args.join(u' ')), r.err.constData());
        return r.exitCode == 0 ? r.out : QByteArray("(failed)");
    };
    QVERIFY(run({QStringLiteral("init"), QStringLiteral("-q")}) != "(failed)");
    // The repository's own attributes file (TESSERA_TEST_DATA is tests/data in the source tree).
    QVERIFY(QFile::copy(
        QDir::cleanPath(qEnvironmentVariable("TESSERA_TEST_DATA") + QStringLiteral("/../../.gitattributes")),
        path(QStringLiteral(".gitattributes"))));
    QVERIFY(run({QStringLiteral("config"), QStringLiteral("diff.tessera-split.textconv"),
                 QString::fromLocal8Bit(qgetenv("TESSERA_CLI")) + QStringLiteral(" info --textconv")}) != "(failed)");

    LayoutBlock block;
    fillNewLayout(block, {QStringLiteral("大厅"), 4, true});
    save(QStringLiteral("hall.split"), block);
    // The length is given because the data holds zero bytes, and the text would otherwise end at
    // the first one.
    QVERIFY(writeAll(path(QStringLiteral("cut.split")), QByteArray("\x01\x00\x00\x00\x00", 5)));
    QVERIFY(run({QStringLiteral("add"), QStringLiteral(".")}) != "(failed)");
    QVERIFY(run({QStringLiteral("-c"), QStringLiteral("user.name=t"), QStringLiteral("-c"),
                 QStringLiteral("user.email=t@example.org"), QStringLiteral("commit"), QStringLiteral("-qm"),
                 QStringLiteral("fixtures")}) != "(failed)");

    block.record(2).setCorner(1);
    // Byte 10 of the first record. The diff reports it at 18, since the first record begins at
    // byte 8 of the layout.
    block.record(0).mutableBytes()[8 + 2] = 0x7f; // padding no field shows
    save(QStringLiteral("hall.split"), block);
    QVERIFY(writeAll(path(QStringLiteral("cut.split")), QByteArray("\x01\x00\x00\x00\x09", 5)));
    const QByteArray diff = run({QStringLiteral("diff")});
    QVERIFY2(diff.contains("-window 3  corner 0 (左上角)"), diff.constData());
    QVERIFY2(diff.contains("+window 3  corner 1 (右上角)"), diff.constData());
    QVERIFY2(diff.contains("+other bytes at 18: 7f"), diff.constData());
    QVERIFY2(diff.contains("+0000: 01 00 00 00 09"), diff.constData());
    // info normally begins with a "file:" line. git hands textconv a temporary file for the
    // committed side, so the path would differ on both sides and show up as a change in each diff.
    QVERIFY(!diff.contains("file:"));
}

QTEST_GUILESS_MAIN(TestCliScripting)
#include "tst_cli_scripting.moc"
