/*
 * Runs the check and publish commands of tessera-cli as a child process and compares exit codes,
 * standard output and standard error with exact expectations. Three layouts saved once at the
 * start, one without findings, one with two warnings and one with two errors and a note, feed most
 * of the tests. The expected texts and numbers follow from the geometry of those layouts, so a
 * change to a fixture must be carried through to the table, the JSON test and the publish test.
 */
#include "support/CliRun.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// Corner 0, absolute pixels.
void place(WindowRecordView r, int left, int top, int width, int height, uint8_t z)
{
    r.setCorner(0);
    r.setZOrder(z);
    r.setAspectMode(6);
    // The order must match the numbering of Axis, because the loop below turns each index into an
    // axis.
    const int values[4] = {left, top, width, height};
    for (int a = 0; a < 4; ++a) {
        r.entry(Axis(a)).setMode(0);
        r.entry(Axis(a)).setPixels(values[a]);
    }
}

} // namespace

// Qt Test calls initTestCase first. The other slots only read the three shared fixtures and write
// files under names of their own, so each can also be run alone.
class TestCliCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyPresetGivesOnlyTheSummary();
    void linesAndExitCodes_data();
    void linesAndExitCodes();
    void json();
    void continuesPastUnloadableFiles();
    void publishRefusesErrors();

private:
    // Writes the block into m_dir and returns the full path, which is what the program is given
    // and what it prints back in its findings.
    QString save(const QString& name, const LayoutBlock& block);

    // Owns every file the tests write, and removes them with the folder when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_clean, m_warning, m_error;
};

QString TestCliCheck::save(const QString& name, const LayoutBlock& block)
{
    QString path = m_dir.filePath(name);
    // QVERIFY returns without a value on failure, which a function returning QString cannot do, so
    // a failed save ends the whole program instead.
    if (!saveSplitFile(path, block).ok())
        qFatal("cannot save a fixture");
    return path;
}

void TestCliCheck::initTestCase()
{
    // A failure here makes Qt Test skip the other tests, so a missing program shows up once rather
    // than as a failure in each of them.
    QVERIFY2(!qgetenv("TESSERA_CLI").isEmpty(), "TESSERA_CLI must name the tessera-cli binary");
    QVERIFY(m_dir.isValid());

    LayoutBlock clean;
    fillNewLayout(clean, {QString(), 2, true});
    m_clean = save(QStringLiteral("clean.split"), clean);

    // Window 2 lies 20 pixels beyond the left edge; window 3 is hidden under windows 2 and 1 together.
    LayoutBlock warning;
    // Records count from 0 and the reported windows from 1, so record 2 is window 3. The higher z
    // lies on top: 10 and 9 are both above 1. Window 3 spans 100 to 500 both ways, inside window
    // 1, and window 2 reaches over it as far as x 380 and y 400, so both are named as covering it.
    warning.setCount(3);
    place(warning.record(0), 0, 0, 1920, 1080, 9);
    place(warning.record(1), -20, 0, 400, 400, 10);
    place(warning.record(2), 100, 100, 400, 400, 1);
    m_warning = save(QStringLiteral("warning.split"), warning);

    // Window 2 has no width, and an edge crop of 60 % + 40 %.
    LayoutBlock error = clean;
    // With no width, window 2 covers nothing, so its half of the screen is bare. That is where the
    // 50.00% in note N101 comes from.
    error.record(1).entry(Axis::W).setFraction(0.0);
    error.record(0).setCropType(1);
    error.record(0).entry(Axis::X).setCropMode(1);
    error.record(0).entry(Axis::X).setCropPercent(60.0f);
    error.record(0).entry(Axis::W).setCropMode(1);
    error.record(0).entry(Axis::W).setCropPercent(40.0f);
    m_error = save(QStringLiteral("error.split"), error);
}

// Passes all the presets to a single run, so a finding in any of them adds a line to the output
// and breaks the count of one line.
void TestCliCheck::everyPresetGivesOnlyTheSummary()
{
    QStringList args{QStringLiteral("check")};
    for (int choice = 1; choice <= kPictureInPictureChoice; ++choice) {
        for (bool fill : {true, false}) {
            LayoutBlock block;
            fillNewLayout(block, {QStringLiteral("预设"), choice, fill});
            // Both loop values go into the name, so no preset overwrites another.
            args << save(QStringLiteral("preset-%1-%2.split").arg(choice).arg(fill), block);
        }
    }
    LayoutBlock first;
    fillFirstLayout(first);
    args << save(QStringLiteral("first.split"), first);

    const CliRun run = runCli(args);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errText(), QString());
    const QStringList lines = run.outText().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    // 75 is 37 window choices times 2 fill settings, plus the first layout, so adding a choice
    // changes it. The comparison stops before the number of notes, which presets may have.
    QVERIFY2(lines[0].startsWith(QStringLiteral("75 files checked: 0 errors, 0 warnings, ")), qPrintable(lines[0]));

    // With --strict a single warning would give exit code 1, so this confirms the zero through the
    // exit code too.
    QCOMPARE(runCli(args << QStringLiteral("--strict")).exitCode, 0);
}

void TestCliCheck::linesAndExitCodes_data()
{
    QTest::addColumn<QStringList>("files"); // fixture names
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines"); // stdout, with FILE standing for each file's path

    const QString warningLines[] = {
        QStringLiteral("FILE: window 2: warning W101 窗口部分超出设备屏幕：左边超出20像素"),
        QStringLiteral("FILE: window 3: warning W102 窗口被上层的窗口1、窗口2完全遮挡，在屏幕上看不到"),
    };
    // Findings are listed by window, not by code, so E104 precedes E102. The note concerns the
    // whole layout and comes last.
    const QString errorLines[] = {
        QStringLiteral("FILE: window 1: error E104 边缘裁剪的左右偏移量合计100.00%，裁剪后没有剩余画面"),
        QStringLiteral("FILE: window 2: error E102 窗口在设备屏幕上宽0、高1080，宽或高不大于0"),
        QStringLiteral("FILE: note N101 设备屏幕有50.00%没有窗口覆盖"),
    };
    QTest::newRow("warnings pass") << QStringList{QStringLiteral("warning")} << QStringList{} << 0
                                   << QStringList{warningLines[0], warningLines[1],
                                                  QStringLiteral("1 file checked: 0 errors, 2 warnings, 0 notes")};
    QTest::newRow("--strict fails on warnings")
        << QStringList{QStringLiteral("warning")} << QStringList{QStringLiteral("--strict")} << 1
        << QStringList{warningLines[0], warningLines[1],
                       QStringLiteral("1 file checked: 0 errors, 2 warnings, 0 notes")};
    // Notes are counted even when they are not listed, and the hint about --notes appears only
    // when there are some to show: the rows with 0 notes lack it.
    QTest::newRow("errors fail") << QStringList{QStringLiteral("error")} << QStringList{} << 1
                                 << QStringList{errorLines[0], errorLines[1],
                                                QStringLiteral("1 file checked: 2 errors, 0 warnings, 1 note "
                                                               "(--notes lists the notes)")};
    QTest::newRow("--notes") << QStringList{QStringLiteral("error")} << QStringList{QStringLiteral("--notes")} << 1
                             << QStringList{errorLines[0], errorLines[1], errorLines[2],
                                            QStringLiteral("1 file checked: 2 errors, 0 warnings, 1 note")};
    // The clean file is given twice and counted twice, which makes 3 files, yet it adds no lines
    // of its own.
    QTest::newRow("one bad file among sound ones fails the run")
        << QStringList{QStringLiteral("clean"), QStringLiteral("error"), QStringLiteral("clean")} << QStringList{} << 1
        << QStringList{errorLines[0], errorLines[1],
                       QStringLiteral("3 files checked: 2 errors, 0 warnings, 1 note (--notes lists the notes)")};
}

// Runs one row of the table: fixture names become paths, options follow the files, and the whole
// output must match line by line, in order.
void TestCliCheck::linesAndExitCodes()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QStringList args{QStringLiteral("check")};
    for (const QString& f : files)
        args << m_dir.filePath(f + QStringLiteral(".split"));
    const CliRun run = runCli(args + options);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.errText(), QString());
    // Only the one faulty file of the table gives lines, so FILE stands for it.
    const QString faulty = files.contains(QStringLiteral("error")) ? m_error : m_warning;
    QStringList expected;
    for (const QString& l : lines)
        expected << QString(l).replace(QStringLiteral("FILE"), faulty);
    QCOMPARE(run.outText().split(u'\n', Qt::SkipEmptyParts), expected);
}

// Passes the warning file before the clean one, so the two output lines also show that objects
// come in the order of the arguments.
void TestCliCheck::json()
{
    const CliRun run = runCli({QStringLiteral("check"), QStringLiteral("--json"), m_warning, m_clean});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.outText().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2); // one object per file and nothing else
    QJsonParseError error;
    const QJsonObject first = QJsonDocument::fromJson(lines[0].toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(first.value(QStringLiteral("file")).toString(), m_warning);
    QCOMPARE(first.value(QStringLiteral("loaded")).toBool(), true);
    QCOMPARE(first.value(QStringLiteral("warnings")).toInt(), 2);
    const QJsonArray findings = first.value(QStringLiteral("findings")).toArray();
    QCOMPARE(findings.size(), 2);
    // Index 1 is the W102 finding, since W101 for window 2 comes first, as in the text output.
    const QJsonObject covered = findings.at(1).toObject();
    QCOMPARE(covered.value(QStringLiteral("code")).toString(), QStringLiteral("W102"));
    QCOMPARE(covered.value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));
    QCOMPARE(covered.value(QStringLiteral("windows")).toArray(), QJsonArray{3});
    QCOMPARE(covered.value(QStringLiteral("text")).toString(),
             QStringLiteral("窗口被上层的窗口1、窗口2完全遮挡，在屏幕上看不到"));
    const QJsonObject detail = covered.value(QStringLiteral("detail")).toObject();
    QCOMPARE(detail.value(QStringLiteral("coveredBy")).toArray(), (QJsonArray{1, 2}));
    // The rectangle is given as left, top, right, bottom, not as a size: 100 + 400 = 500.
    QCOMPARE(detail.value(QStringLiteral("rect")).toArray(), (QJsonArray{100, 100, 500, 500}));

    const QJsonObject second = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    QCOMPARE(second.value(QStringLiteral("file")).toString(), m_clean);
    QVERIFY(second.value(QStringLiteral("findings")).toArray().isEmpty());
}

void TestCliCheck::continuesPastUnloadableFiles()
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.split"));
    const QString truncated = m_dir.filePath(QStringLiteral("truncated.split"));
    // The explicit length is needed because the zero bytes would otherwise end the string at the
    // first byte. Ten bytes are far too few for a layout.
    QVERIFY(writeAll(truncated, QByteArray("\x01\0\0\0\0\0\0\0\0\0", 10)));
    // Three of the five paths cannot be loaded: the missing file, the truncated one and the folder
    // itself. They stand between and before the good ones, so stopping early would lose findings.
    const CliRun run = runCli({QStringLiteral("check"), missing, m_warning, truncated, m_dir.path(), m_clean});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.errText().contains(missing + QStringLiteral(": cannot read")));
    QVERIFY(run.errText().contains(truncated + QStringLiteral(": ")));
    QCOMPARE(run.errText().count(QStringLiteral("tessera-cli: ")), 3);
    // The files after the unloadable ones are still checked.
    QVERIFY(run.outText().contains(m_warning + QStringLiteral(": window 3: warning W102")));
    // Only loaded files count as checked, here the warning and the clean one; the other three get
    // a count of their own.
    QVERIFY(
        run.outText().endsWith(QStringLiteral("2 files checked: 0 errors, 2 warnings, 0 notes, 3 files not loaded\n")));

    const CliRun json = runCli({QStringLiteral("check"), QStringLiteral("--json"), missing, m_clean});
    QCOMPARE(json.exitCode, 1);
    const QStringList lines = json.outText().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // The defaults are the opposite of the expected values, so a missing "loaded" key fails the
    // test instead of passing unnoticed. With --json an unloadable file still gets its own object.
    QCOMPARE(QJsonDocument::fromJson(lines[0].toUtf8()).object().value(QStringLiteral("loaded")).toBool(true), false);
    QCOMPARE(QJsonDocument::fromJson(lines[1].toUtf8()).object().value(QStringLiteral("loaded")).toBool(false), true);

    // Exit code 2 marks a wrong command line, here no files and then an unknown option, as
    // distinct from 1 for errors in the files.
    QCOMPARE(runCli({QStringLiteral("check")}).exitCode, 2);
    QCOMPARE(runCli({QStringLiteral("check"), QStringLiteral("--bogus"), m_clean}).exitCode, 2);
}

void TestCliCheck::publishRefusesErrors()
{
    const QString out = m_dir.filePath(QStringLiteral("out.img"));
    const CliRun refused = runCli({QStringLiteral("publish"), m_error, QStringLiteral("-o"), out});
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.outText(), QString());
    QVERIFY(refused.errText().contains(m_error + QStringLiteral(": window 1: error E104")));
    QVERIFY(refused.errText().contains(QStringLiteral("--force")));
    QVERIFY(!QFile::exists(out));

    const CliRun forced =
        runCli({QStringLiteral("publish"), m_error, QStringLiteral("-o"), out, QStringLiteral("--force")});
    QCOMPARE(forced.exitCode, 0);
    // An MD5 digest is 32 hexadecimal digits, so with the line end it makes 33 characters.
    QCOMPARE(forced.outText().size(), 33); // the digest and a line end, as always
    QVERIFY(QFile::exists(out));

    // Warnings never stop a publish, nor add to its output.
    QVERIFY(QFile::remove(out));
    const CliRun warned = runCli({QStringLiteral("publish"), m_warning, QStringLiteral("-o"), out});
    QCOMPARE(warned.exitCode, 0);
    QCOMPARE(warned.errText(), QString());
    QCOMPARE(warned.outText().size(), 33);
}

// The guiless main creates a QCoreApplication, which is enough here because the tests only write
// files and start another program.
QTEST_GUILESS_MAIN(TestCliCheck)
#include "tst_cli_check.moc"
