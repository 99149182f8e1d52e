/*
 * Runs the command-line program's set subcommands (new, put, label, extract, publish, check, info)
 * as a separate run per call and compares exit codes, output and file bytes. The setup builds two
 * layouts and one device set in a temporary folder, and the later tests take them as reference.
 * That set must stay unchanged through the whole run, so tests that edit a set work on one of
 * their own. Expected packages and files mostly come from a second way of making the same thing,
 * such as publishing a single layout, rather than from stored samples.
 */
#include "support/CliRun.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;
using namespace Qt::StringLiterals;

// Qt Test runs the private slots in the order they are declared, after initTestCase(), and calls
// refusals_data() for the rows of refusals(). Since the fixtures are shared, a test that damaged
// one would make later tests fail for no reason of their own.
class TestCliSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void publishedLikeSingleLayouts();
    void sameFileWhicheverWayMade();
    void refusals_data();
    void refusals();
    void publishReplacesNothingOnFailure();
    void checkFindings();
    void infoAndTextconv();

private:
    // Joins the name to the temporary folder without creating anything, so it also serves for
    // files that must not exist.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Both helpers stop the program with qFatal() on a failed write. QVERIFY cannot be used in
    // them: it expands to a plain return, which does not compile in a function that returns a
    // QString.
    QString makeLayout(const QString& name, int windows, const QString& layoutName = QString());
    QString makeSet(const QString& name, const QByteArray& text);

    QTemporaryDir m_dir;
    // Full paths, set by initTestCase(): a layout of 4 windows, one of 36 windows, and the set
    // that holds the first in slot 1 and the second in slot 3. Slots 2 and 4 stay empty, and the
    // tests for empty slots count on that.
    QString m_day, m_night, m_hall;
};

QString TestCliSet::makeLayout(const QString& name, int windows, const QString& layoutName)
{
    LayoutBlock block;
    fillNewLayout(block, NewLayoutChoice{layoutName, windows, true});
    if (!saveSplitFile(path(name), block).ok())
        qFatal("cannot save a fixture");
    return path(name);
}

QString TestCliSet::makeSet(const QString& name, const QByteArray& text)
{
    if (!writeAll(path(name), text))
        qFatal("cannot save a fixture");
    return path(name);
}

void TestCliSet::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_day = makeLayout(u"day.split"_s, 4, u"白天"_s);
    m_night = makeLayout(u"night.split"_s, 36, u"夜间"_s);
    m_hall = path(u"hall.splitset"_s);
    // The value of --slot is the slot number, "=" and the layout's path, and the option is
    // repeated for each slot to fill.
    const CliRun made = runCli({u"set"_s, u"new"_s, u"-o"_s, m_hall, u"--name"_s, u"Hall A"_s, u"--project"_s,
                                u"0001"_s, u"--slot"_s, u"1="_s + m_day, u"--slot"_s, u"3="_s + m_night});
    QCOMPARE(made.exitCode, 0);
    QVERIFY(made.out.isEmpty());
    // Window 7 exists in slot 3, whose layout has 36 windows; slot 1 with its 4 windows would
    // refuse it, as the row "label on window 5 of 4" shows.
    const CliRun labelled =
        runCli({u"set"_s, u"label"_s, m_hall, u"--slot"_s, u"3"_s, u"--window"_s, u"7"_s, u"Camera east"_s});
    QCOMPARE(labelled.exitCode, 0);
}

// Publishing a set must give, for each filled slot, the very bytes that the plain publish command
// gives for that layout with the same project and slot number. The single packages made here are
// therefore the expected values.
void TestCliSet::publishedLikeSingleLayouts()
{
    const QString out = path(u"pk"_s);
    const CliRun published = runCli({u"set"_s, u"publish"_s, m_hall, u"--out-dir"_s, out});
    QCOMPARE(published.exitCode, 0);
    // The list must match exactly and includes hidden files, so an unfinished or temporary file
    // left in the folder fails the test. Empty slots 2 and 4 give no package, and the names start
    // with the set's file name: hall.splitset and slot 3 give hall_slot3_upgrade.img.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"hall_slot1_upgrade.img"_s, u"hall_slot3_upgrade.img"_s}));
    QStringList lines;
    for (const auto& [source, slot] : {std::pair{m_day, 1}, std::pair{m_night, 3}}) {
        const QString single = path(u"single%1.img"_s.arg(slot));
        const CliRun one = runCli(
            {u"publish"_s, source, u"--project"_s, u"0001"_s, u"--slot"_s, QString::number(slot), u"-o"_s, single});
        QCOMPARE(one.exitCode, 0);
        const QString package = QDir(out).filePath(u"hall_slot%1_upgrade.img"_s.arg(slot));
        QCOMPARE(readAll(package), readAll(single));
        // md5sum's format: the digest of the whole file, so `md5sum -c` checks the packages.
        lines << md5sumHex(readAll(single)) + u"  "_s + package;
    }
    // Compares the whole output, so the lines must come in slot order, carry the path under
    // --out-dir, and have nothing before or after them.
    QCOMPARE(published.outText(), lines.join(u'\n') + u'\n');
}

// The content of a set file must depend on what the set holds, not on the order of the commands
// that built it. The steps work on a second file and compare it with the one from initTestCase().
void TestCliSet::sameFileWhicheverWayMade()
{
    // Made empty, then filled and labelled slot by slot: the same bytes as made at once.
    const QString other = path(u"other.splitset"_s);
    QCOMPARE(runCli({u"set"_s, u"new"_s, u"-o"_s, other, u"--name"_s, u"Hall A"_s, u"--project"_s, u"0001"_s}).exitCode,
             0);
    // Slot 3 is filled before slot 1, and at first with the wrong layout, so equal bytes at the
    // end also show that neither the order nor the replaced layout leaves a trace.
    QCOMPARE(runCli({u"set"_s, u"put"_s, other, u"--slot"_s, u"3"_s, m_day}).exitCode, 0);
    QCOMPARE(runCli({u"set"_s, u"put"_s, other, u"--slot"_s, u"1"_s, m_day}).exitCode, 0);
    // Window 2 exists in both the 4-window and the 36-window layout, so this label could have
    // survived the next put. It has to go because the layout is replaced, not because its window
    // disappears.
    QCOMPARE(runCli({u"set"_s, u"label"_s, other, u"--slot"_s, u"3"_s, u"--window"_s, u"2"_s, u"gone"_s}).exitCode, 0);
    // Putting another layout drops the slot's labels.
    QCOMPARE(runCli({u"set"_s, u"put"_s, other, u"--slot"_s, u"3"_s, m_night}).exitCode, 0);
    QCOMPARE(
        runCli({u"set"_s, u"label"_s, other, u"--slot"_s, u"3"_s, u"--window"_s, u"7"_s, u"Camera east"_s}).exitCode,
        0);
    QCOMPARE(readAll(other), readAll(m_hall));

    // A note added and removed, a slot filled and cleared: back to the same bytes.
    QCOMPARE(runCli({u"set"_s, u"put"_s, other, u"--slot"_s, u"1"_s, u"--note"_s, u"day"_s}).exitCode, 0);
    QVERIFY(readAll(other).contains("\"note\": \"day\""));
    QCOMPARE(runCli({u"set"_s, u"put"_s, other, u"--slot"_s, u"1"_s, u"--note"_s, QString()}).exitCode, 0);
    QCOMPARE(runCli({u"set"_s, u"put"_s, other, u"--slot"_s, u"4"_s, m_day}).exitCode, 0);
    QCOMPARE(runCli({u"set"_s, u"put"_s, other, u"--slot"_s, u"4"_s, u"--clear"_s}).exitCode, 0);
    QCOMPARE(runCli({u"set"_s, u"label"_s, other, u"--slot"_s, u"3"_s, u"--window"_s, u"7"_s, QString()}).exitCode, 0);
    QVERIFY(!readAll(other).contains("Camera east"));

    // Each slot's layout comes out as the .split file it was made from.
    const QString extracted = path(u"extracted.split"_s);
    QCOMPARE(runCli({u"set"_s, u"extract"_s, m_hall, u"--slot"_s, u"3"_s, u"-o"_s, extracted}).exitCode, 0);
    // Extracting must return the saved file byte for byte, so a set can stand in for the separate
    // .split files.
    QCOMPARE(readAll(extracted), readAll(m_night));
}

// Each row holds a command line, its exit code and a part of the error text. Code 2 mostly marks a
// command line that is wrong in itself, and code 1 a failure in the data or files. Two rows show
// that the border is not strict: project 0000 gives 1, while a window number beyond the slot's
// layout gives 2.
void TestCliSet::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString hall = path(u"hall.splitset"_s);
    const QString out = path(u"refused.splitset"_s);
    // Written while the table is built, because the rows need the file on disk when they run.
    // Apart from the version it has the form of an empty set, so the version is what the message
    // must name.
    const QString newer = makeSet(u"newer.splitset"_s,
                                  R"({"format": "tessera-device-set", "version": 3, "name": "", "project": "",
                                      "slots": []})");
    QTest::newRow("no subcommand") << QStringList{u"set"_s} << 2 << u"Usage: tessera-cli set"_s;
    QTest::newRow("unknown subcommand") << QStringList{u"set"_s, u"make"_s} << 2 << u"'make'"_s;
    QTest::newRow("new without -o") << QStringList{u"set"_s, u"new"_s} << 2 << u"-o FILE.splitset"_s;
    QTest::newRow("new, number 0000") << QStringList{u"set"_s, u"new"_s, u"-o"_s, out, u"--project"_s, u"0000"_s} << 1
                                      << u"非法的项目号！"_s;
    // The file x.split is not created here, yet the expected error is about the slot number with
    // code 2, so a wrong number is reported ahead of a missing file.
    QTest::newRow("new, slot 5") << QStringList{u"set"_s, u"new"_s, u"-o"_s, out, u"--slot"_s, u"5=x.split"_s} << 2
                                 << u"--slot must be 1, 2, 3 or 4"_s;
    QTest::newRow("new, slot without file")
        << QStringList{u"set"_s, u"new"_s, u"-o"_s, out, u"--slot"_s, u"2"_s} << 2 << u"N=FILE.split"_s;
    QTest::newRow("new, slot twice") << QStringList{u"set"_s,    u"new"_s, u"-o"_s,     out,
                                                    u"--slot"_s, u"2=a"_s, u"--slot"_s, u"2=b"_s}
                                     << 2 << u"slot 2 is given twice"_s;
    QTest::newRow("new, name of 65") << QStringList{u"set"_s, u"new"_s, u"-o"_s, out, u"--name"_s, QString(65, u'x')}
                                     << 2 << u"--name"_s;
    QTest::newRow("new, missing layout") << QStringList{u"set"_s, u"new"_s,    u"-o"_s,
                                                        out,      u"--slot"_s, u"1="_s + path(u"none.split"_s)}
                                         << 1 << u"none.split"_s;
    // Output and slot 1 name the same file. Writing it would replace the day.split fixture, which
    // later rows and tests still read.
    QTest::newRow("new over its own input")
        << QStringList{u"set"_s, u"new"_s, u"-o"_s, path(u"day.split"_s), u"--slot"_s, u"1="_s + path(u"day.split"_s)}
        << 1 << u"the output is the input"_s;
    QTest::newRow("newer version") << QStringList{u"set"_s, u"info"_s, newer} << 1
                                   << u"the file is of version 3; this program reads version 1"_s;
    QTest::newRow("a layout is not a set")
        << QStringList{u"set"_s, u"check"_s, path(u"day.split"_s)} << 1 << u"not a device set"_s;
    // 33 characters, one more than the 32 the message allows.
    QTest::newRow("label too long") << QStringList{u"set"_s, u"label"_s,    hall,   u"--slot"_s,
                                                   u"1"_s,   u"--window"_s, u"1"_s, QString(33, u'x')}
                                    << 2 << u"longer than 32"_s;
    // The upper limit comes from the layout in the slot: slot 1 holds 4 windows, so 5 is refused
    // here although window 7 is accepted in slot 3.
    QTest::newRow("label on window 5 of 4")
        << QStringList{u"set"_s, u"label"_s, hall, u"--slot"_s, u"1"_s, u"--window"_s, u"5"_s, u"x"_s} << 2
        << u"--window must be 1 to 4"_s;
    QTest::newRow("label on an empty slot")
        << QStringList{u"set"_s, u"label"_s, hall, u"--slot"_s, u"2"_s, u"--window"_s, u"1"_s, u"x"_s} << 1
        << u"slot 2 is empty"_s;
    QTest::newRow("extract an empty slot")
        << QStringList{u"set"_s, u"extract"_s, hall, u"--slot"_s, u"4"_s, u"-o"_s, path(u"x.split"_s)} << 1
        << u"slot 4 is empty"_s;
    QTest::newRow("put with nothing to do")
        << QStringList{u"set"_s, u"put"_s, hall, u"--slot"_s, u"1"_s} << 2 << u"--clear"_s;
    QTest::newRow("put a layout and clear")
        << QStringList{u"set"_s, u"put"_s, hall, u"--slot"_s, u"1"_s, path(u"day.split"_s), u"--clear"_s} << 2
        << u"--clear"_s;
    QTest::newRow("publish a set from standard input")
        << QStringList{u"set"_s, u"publish"_s, u"-"_s, u"--out-dir"_s, path(u"empty-out"_s)} << 2 << u"'-'"_s;
    QTest::newRow("publish without --out-dir") << QStringList{u"set"_s, u"publish"_s, hall} << 2 << u"--out-dir"_s;
    QTest::newRow("publish an empty set")
        << QStringList{u"set"_s, u"publish"_s, newer.left(0) + makeSet(u"empty.splitset"_s, R"({"format":
            "tessera-device-set", "version": 1, "name": "", "project": "0001", "slots": []})"),
                       u"--out-dir"_s, path(u"empty-out"_s)}
        << 1 << u"every slot is empty"_s;
}

// Besides the code and the message, each refusal must leave no trace: the shared set keeps its
// bytes, and neither the output file nor the output folder named in the rows comes into being.
void TestCliSet::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QByteArray before = readAll(m_hall);
    const CliRun r = runCli(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.errText().contains(message), qPrintable(r.errText()));
    QCOMPARE(readAll(m_hall), before);
    QVERIFY(!QFileInfo::exists(path(u"refused.splitset"_s)));
    QVERIFY(!QFileInfo::exists(path(u"empty-out"_s)));
}

// Publishes four slots into a folder where one of the targets cannot be replaced, and expects the
// folder to stay exactly as it was.
void TestCliSet::publishReplacesNothingOnFailure()
{
    // A set whose slot 1 layout has an error is refused before anything is written; with the third package's
    // name taken by a folder, nothing is replaced either.
    QTemporaryDir out;
    const QString set = path(u"four.splitset"_s);
    QCOMPARE(runCli({u"set"_s, u"new"_s, u"-o"_s, set, u"--project"_s, u"0002"_s, u"--slot"_s, u"1="_s + m_day,
                     u"--slot"_s, u"2="_s + m_night, u"--slot"_s, u"3="_s + m_day, u"--slot"_s, u"4="_s + m_night})
                 .exitCode,
             0);
    // The old content marks each target, so a package that was replaced can be told from one left
    // alone.
    for (int slot = 1; slot <= 4; ++slot)
        QVERIFY(writeAll(QDir(out.path()).filePath(u"four_slot%1_upgrade.img"_s.arg(slot)), "old"));
    // The file has to go first, since a folder cannot be made under a name that is taken.
    QVERIFY(QFile::remove(QDir(out.path()).filePath(u"four_slot3_upgrade.img"_s)));
    QVERIFY(QDir(out.path()).mkdir(u"four_slot3_upgrade.img"_s));
    const QStringList before = QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const CliRun r = runCli({u"set"_s, u"publish"_s, set, u"--out-dir"_s, out.path()});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.errText().contains(u"four_slot3_upgrade.img"_s) && r.errText().contains(u"no package"_s),
             qPrintable(r.errText()));
    // No digest lines may be printed for packages that were not put in place.
    QVERIFY(r.out.isEmpty());
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // Slots 1 and 2 come before the blocked one, so a program that replaced the files one after
    // another would fail here; slot 4 shows that it does not carry on past the failure either.
    // Slot 3 is left out because it is a folder.
    for (int slot : {1, 2, 4})
        QCOMPARE(readAll(QDir(out.path()).filePath(u"four_slot%1_upgrade.img"_s.arg(slot))), QByteArray("old"));
}

void TestCliSet::checkFindings()
{
    const CliRun sound = runCli({u"set"_s, u"check"_s, m_hall});
    QCOMPARE(sound.exitCode, 0);
    QCOMPARE(sound.outText(), u"1 set checked: 0 errors, 0 warnings, 0 notes\n"_s);

    // Slot 1 and 3 the same layout, slot 2 another one of the same name, a number that is not valid.
    const QString twins = path(u"twins.splitset"_s);
    // No --project is given, and the replacement below relies on the set then holding "9999".
    // Should that default change, nothing would be replaced and the E151 check would fail.
    QCOMPARE(runCli({u"set"_s, u"new"_s, u"-o"_s, twins, u"--slot"_s, u"1="_s + m_day, u"--slot"_s, u"3="_s + m_day,
                     u"--slot"_s, u"2="_s + makeLayout(u"day9.split"_s, 9, u"白天"_s)})
                 .exitCode,
             0);
    QByteArray text = readAll(twins);
    text.replace("\"9999\"", "\"99\"");
    QVERIFY(writeAll(twins, text));
    const CliRun found = runCli({u"set"_s, u"check"_s, twins});
    QCOMPARE(found.exitCode, 1);
    QVERIFY2(found.outText().startsWith(twins + u": error E151 "_s), qPrintable(found.outText()));
    // Slots 1 and 3 share one layout, which gives W150 for those two. All three layouts carry the
    // same name, which gives W151 for 1, 2 and 3, although slot 2 has 9 windows instead of 4.
    QVERIFY(found.outText().contains(twins + u": slots 1, 3: warning W150 "_s));
    QVERIFY(found.outText().contains(twins + u": slots 1, 2, 3: warning W151 "_s));
    QVERIFY(found.outText().endsWith(u"1 set checked: 1 error, 2 warnings, 0 notes\n"_s));

    // With --json each file gives one line holding one object, even a file that is not there, so
    // two paths must give two lines.
    const CliRun json = runCli({u"set"_s, u"check"_s, u"--json"_s, twins, path(u"none.splitset"_s)});
    QCOMPARE(json.exitCode, 1);
    const QList<QByteArray> lines = json.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    const QJsonObject o = QJsonDocument::fromJson(lines[0]).object();
    QCOMPARE(o[u"errors"_s].toInt(), 1);
    QCOMPARE(o[u"findings"_s].toArray().at(0)[u"code"_s].toString(), u"E151"_s);
    QCOMPARE(o[u"findings"_s].toArray().at(1)[u"slots"_s].toArray(), (QJsonArray{1, 3}));
    // Three filled slots give three entries; the empty slot 4 is not listed.
    QCOMPARE(o[u"slots"_s].toArray().size(), 3);
    // The default true makes the test fail when the key is absent, which a default of false would
    // hide.
    QCOMPARE(QJsonDocument::fromJson(lines[1]).object()[u"loaded"_s].toBool(true), false);

    // Each slot's layout findings, named by the slot.
    LayoutBlock broken;
    fillNewLayout(broken, NewLayoutChoice{{}, 2, true});
    // Records count from 0 and messages from 1, so record(1) is reported as window 2. Saving this
    // layout and putting it into a set both succeed; the error comes up in check and publish.
    broken.record(1).entry(Axis::W).setFraction(0);
    QVERIFY(saveSplitFile(path(u"broken.split"_s), broken).ok());
    QCOMPARE(runCli({u"set"_s, u"put"_s, twins, u"--slot"_s, u"4"_s, path(u"broken.split"_s)}).exitCode, 0);
    const CliRun slotFinding = runCli({u"set"_s, u"check"_s, twins});
    QVERIFY2(slotFinding.outText().contains(twins + u": slot 4: window 2: error E102 "_s),
             qPrintable(slotFinding.outText()));
    // Read again because put has rewritten the file; writing the earlier text back would lose slot
    // 4. The number becomes valid so that the refusal below is due to the layout in slot 4 and not
    // to the project.
    text = readAll(twins);
    text.replace("\"99\"", "\"0003\"");
    QVERIFY(writeAll(twins, text));
    const CliRun refused = runCli({u"set"_s, u"publish"_s, twins, u"--out-dir"_s, path(u"twins-out"_s)});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.errText().contains(u"slot 4: window 2: error E102"_s), qPrintable(refused.errText()));
    QVERIFY(!QFileInfo::exists(path(u"twins-out"_s)));
}

// Covers the three forms of info: text for people, JSON, and the text for comparing versions of a
// file.
void TestCliSet::infoAndTextconv()
{
    const CliRun info = runCli({u"set"_s, u"info"_s, m_hall});
    QCOMPARE(info.exitCode, 0);
    QVERIFY(info.outText().startsWith(u"file:      "_s + m_hall + u"\nset:       Hall A\nproject:   0001\n"_s));
    // The path on the device counts one lower than the slot: slot 3 is
    // additional-user-defined2.split and slot 2 is additional-user-defined1.split.
    QVERIFY(info.outText().contains(u"slot 3 (自定义3)  /app/additional-user-defined2.split\n"
                                    "package:   hall_slot3_upgrade.img\n"_s));
    QVERIFY(info.outText().contains(u"slot 2 (自定义2)  /app/additional-user-defined1.split\nempty\n"_s));
    QVERIFY(info.outText().contains(u"label:     window 7: Camera east\n"_s));

    const CliRun json = runCli({u"set"_s, u"info"_s, u"--json"_s, m_hall});
    // The JSON form is the set file itself, byte for byte.
    QCOMPARE(json.out, readAll(m_hall));

    const CliRun textconv = runCli({u"set"_s, u"info"_s, u"--textconv"_s, m_hall});
    QCOMPARE(textconv.exitCode, 0);
    // This form starts at the set line and has no package lines, so the file's own path and name,
    // which both of those carry, do not show up as differences.
    QVERIFY(textconv.outText().startsWith(u"set:       Hall A\n"_s));
    QVERIFY(!textconv.outText().contains(u"package:"_s));
    const CliRun notSet = runCli({u"set"_s, u"info"_s, u"--textconv"_s, m_day});
    QCOMPARE(notSet.exitCode, 0);
    // A file that is not a set is no error in this form: it is shown as a hex dump, an offset
    // followed by bytes, with exit code 0, whereas check refuses the same file with 1.
    QVERIFY2(notSet.outText().contains(u"0000: 04 00 00 00 "_s), qPrintable(notSet.outText()));
}

// Supplies main() with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCliSet)
#include "tst_cli_set.moc"
