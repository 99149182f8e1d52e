/*
 * Runs the tessera-cli binary to create layout files with new and to read them with info, then
 * checks exit codes, both output streams and file bytes. The expected values come from the core
 * library linked into the test: fillNewLayout builds a LayoutBlock, and splitFileBytes or
 * saveSplitFile turns it into file content, so the program is held to the library's result.
 * Functions ending in _data fill a table, and the test of the same name runs the program once for
 * each row. The rows share one temporary directory, so a file name used twice meets the file left
 * by the row before.
 */
#include "support/CliRun.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

class TestCliLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void newWritesTheDialogsLayout_data();
    void newWritesTheDialogsLayout();
    void oneWindowFileBytes();
    void usageAndFailures_data();
    void usageAndFailures();
    void infoJsonRoundTripsValues();
    void infoRefusesDamagedFiles_data();
    void infoRefusesDamagedFiles();

private:
    QTemporaryDir m_dir;
};

void TestCliLayout::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so a missing binary is reported once
    // instead of by every row.
    QVERIFY2(!qgetenv("TESSERA_CLI").isEmpty(), "TESSERA_CLI must name the tessera-cli binary");
    QVERIFY(m_dir.isValid());
}

void TestCliLayout::newWritesTheDialogsLayout_data()
{
    QTest::addColumn<QString>("windows");
    QTest::addColumn<bool>("quarter");
    QTest::addColumn<QString>("name");
    // 36 is the largest window count the command accepts. The plain rows pass no name and the
    // quarter rows do, so the 72 rows cover both options without a row for each combination.
    for (int n = 1; n <= 36; ++n) {
        QTest::addRow("%d", n) << QString::number(n) << false << QString();
        QTest::addRow("%d quarter", n) << QString::number(n) << true << QStringLiteral("分屏%1").arg(n);
    }
    QTest::newRow("pip") << QStringLiteral("pip") << false << QStringLiteral("画中画");
    QTest::newRow("pip quarter") << QStringLiteral("pip") << true << QString();
    // Twenty characters is the longest name accepted, and 17 windows is the smallest count that
    // needs the larger file: one more than the 16 records of the small form.
    QTest::newRow("20-character name") << QStringLiteral("17") << false << QString(20, QChar(0x5927));
}

void TestCliLayout::newWritesTheDialogsLayout()
{
    QFETCH(QString, windows);
    QFETCH(bool, quarter);
    QFETCH(QString, name);
    const QString path = m_dir.filePath(QStringLiteral("new.split"));
    QFile::remove(path); // new keeps an existing file
    QStringList args{QStringLiteral("new"), QStringLiteral("--windows"), windows, QStringLiteral("-o"), path};
    if (quarter)
        args << QStringLiteral("--quarter");
    if (!name.isEmpty())
        args << QStringLiteral("--name") << name;
    const CliRun r = runCli(args);
    QCOMPARE(r.exitCode, 0);
    // Success is silent on standard error, so a stray warning fails the row too.
    QVERIFY(r.err.isEmpty());

    LayoutBlock expected;
    // The word pip becomes the library's own choice number; the other rows hold digits. The last
    // field passed to fillNewLayout is the opposite of --quarter: true when the option is absent.
    const int choice = windows == u"pip" ? kPictureInPictureChoice : windows.toInt();
    QVERIFY(fillNewLayout(expected, {name, choice, !quarter}));
    QCOMPARE(readAll(path), splitFileBytes(expected));
    // A file has one of two sizes: an 8-byte header with 16 records of 72 bytes (8 + 16 × 72 =
    // 1160) or with 36 (8 + 36 × 72 = 2600). Unused records are written too, so 1 window takes as
    // much room as 16.
    QCOMPARE(readAll(path).size(), expected.count() <= 16 ? 1160 : 2600);
}

// Checks against bytes spelled out by hand. A mistake shared by the program and the library would
// pass the comparison in newWritesTheDialogsLayout but fails here.
void TestCliLayout::oneWindowFileBytes()
{
    const QString path = m_dir.filePath(QStringLiteral("one.split"));
    QCOMPARE(
        runCli({QStringLiteral("new"), QStringLiteral("--windows"), QStringLiteral("1"), QStringLiteral("-o"), path})
            .exitCode,
        0);
    const QByteArray file = readAll(path);
    QCOMPARE(file.size(), 1160);
    // The count 1 as a little-endian 32-bit number and four zero bytes, then the start of the
    // first record. The last four bytes are this record's share of the name, zero because no name
    // was given.
    QCOMPARE(file.left(8 + 8).toHex(),
             QByteArray("0100000000000000"
                        "0000000600000000"));
    // The x entry: mode 1 (relative) and, in its last eight bytes, the double 0.0.
    QCOMPARE(file.mid(16, 16).toHex(), QByteArray("01000000000000000000000000000000"));
    // The width entry, two entries of 16 bytes further on: mode 1 and the double 1.0, whose
    // little-endian bytes end in f03f, so the window has the full width.
    QCOMPARE(file.mid(48, 16).toHex(), QByteArray("0100000000000000000000000000f03f"));
    // The first record ends at 8 + 72 = 80. The 15 unused ones must be zero, or equal layouts
    // would give different files.
    QCOMPARE(file.mid(80), QByteArray(15 * 72, '\0'));
}

// Exit code 2 marks a command line that is wrong in itself, 1 a request that is well formed but
// refused or failing, such as a name of 21 characters.
void TestCliLayout::usageAndFailures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHas");
    const QString out = m_dir.filePath(QStringLiteral("x.split"));
    QTest::newRow("no arguments") << QStringList{} << 2 << QStringLiteral("Usage");
    QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")} << 2
                                     << QStringLiteral("unknown command");
    QTest::newRow("--windows 37") << QStringList{QStringLiteral("new"), QStringLiteral("--windows"),
                                                 QStringLiteral("37"), QStringLiteral("-o"), out}
                                  << 2 << QStringLiteral("1 to 36");
    QTest::newRow("--windows 0") << QStringList{QStringLiteral("new"), QStringLiteral("--windows"), QStringLiteral("0"),
                                                QStringLiteral("-o"), out}
                                 << 2 << QStringLiteral("1 to 36");
    QTest::newRow("--windows abc") << QStringList{QStringLiteral("new"), QStringLiteral("--windows"),
                                                  QStringLiteral("abc"), QStringLiteral("-o"), out}
                                   << 2 << QStringLiteral("1 to 36");
    QTest::newRow("no --windows") << QStringList{QStringLiteral("new"), QStringLiteral("-o"), out} << 2
                                  << QStringLiteral("--windows");
    QTest::newRow("no -o") << QStringList{QStringLiteral("new"), QStringLiteral("--windows"), QStringLiteral("3")} << 2
                           << QStringLiteral("-o");
    // No row creates x.split, so code 2 shows that the options are checked before the file is
    // opened; a failed read would give 1.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("info"), QStringLiteral("--bogus"), out} << 2
                                    << QStringLiteral("bogus");
    QTest::newRow("diff of one file") << QStringList{QStringLiteral("diff"), out} << 2 << QStringLiteral("expected 2");
    QTest::newRow("info of no file") << QStringList{QStringLiteral("info"), QStringLiteral("--json")} << 2
                                     << QStringLiteral("expected 1 or more");
    QTest::newRow("21-character name") << QStringList{QStringLiteral("new"),
                                                      QStringLiteral("--windows"),
                                                      QStringLiteral("2"),
                                                      QStringLiteral("--name"),
                                                      QString(21, QLatin1Char('n')),
                                                      QStringLiteral("-o"),
                                                      out}
                                       << 1 << QStringLiteral("at most 20");
    // The parent directory does not exist, so creating the file fails whatever rights the user
    // has.
    QTest::newRow("unwritable output") << QStringList{QStringLiteral("new"), QStringLiteral("--windows"),
                                                      QStringLiteral("2"), QStringLiteral("-o"),
                                                      m_dir.filePath(QStringLiteral("no/such/dir.split"))}
                                       << 1 << QStringLiteral("cannot write");
    QTest::newRow("missing input") << QStringList{QStringLiteral("info"),
                                                  m_dir.filePath(QStringLiteral("missing.split"))}
                                   << 1 << QStringLiteral("cannot read");
}

void TestCliLayout::usageAndFailures()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHas);
    const CliRun r = runCli(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(r.err).contains(stderrHas), r.err.constData());
    // Errors leave standard output empty, the usage text included, so a script reading it does not
    // take a message for a result.
    QVERIFY(r.out.isEmpty());
}

void TestCliLayout::infoJsonRoundTripsValues()
{
    // A layout with every kind of value: a typed third, negative pixels, crops in both modes.
    LayoutBlock b;
    fillNewLayout(b, {QStringLiteral("控制室"), 3, true});
    b.setReservedWord(0xDEADBEEF);
    // Record 1 is window 2 in the output: records count from 0, windows from 1.
    WindowRecordView r = b.record(1);
    r.setCorner(3);
    r.setCropType(1);
    r.entry(Axis::X).setFraction(1.0 / 3);
    // Mode 0 is absolute pixels, mode 1 relative. The x entry above keeps the relative mode the
    // preset gave it.
    r.entry(Axis::Y).setMode(0);
    r.entry(Axis::Y).setPixels(-20);
    r.entry(Axis::W).setCropMode(1);
    r.entry(Axis::W).setCropPercent(12.34f);
    r.entry(Axis::H).setCropPixels(7);
    b.record(5).setZOrder(99); // beyond the count: not listed
    const QString path = m_dir.filePath(QStringLiteral("values.split"));
    QVERIFY(saveSplitFile(path, b).ok());

    const CliRun run = runCli({QStringLiteral("info"), path, QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(run.out, &error).object();
    // object() gives an empty object for bad JSON, so this check reports the parse error before
    // the field checks fail without a reason.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(root.value(QStringLiteral("count")).toInt(), 3);
    // toInteger is needed here: 0xDEADBEEF is 3735928559, beyond the range of int, and toInt would
    // return its default of 0.
    QCOMPARE(root.value(QStringLiteral("reserved")).toInteger(), qint64(0xDEADBEEF));
    QCOMPARE(root.value(QStringLiteral("name")).toString(), QStringLiteral("控制室"));
    const QJsonArray windows = root.value(QStringLiteral("windows")).toArray();
    QCOMPARE(windows.size(), 3);
    const QJsonObject w2 = windows.at(1).toObject();
    QCOMPARE(w2.value(QStringLiteral("window")).toInt(), 2);
    QCOMPARE(w2.value(QStringLiteral("corner")).toInt(), 3);
    QCOMPARE(w2.value(QStringLiteral("z")).toInt(), 1);
    QCOMPARE(w2.value(QStringLiteral("aspect")).toInt(), 6);
    QCOMPARE(w2.value(QStringLiteral("cropType")).toInt(), 1);
    const QJsonObject x = w2.value(QStringLiteral("x")).toObject();
    QCOMPARE(x.value(QStringLiteral("mode")).toString(), QStringLiteral("relative"));
    QCOMPARE(x.value(QStringLiteral("value")).toDouble(), 1.0 / 3); // exact round trip of the stored double
    const QJsonObject y = w2.value(QStringLiteral("y")).toObject();
    QCOMPARE(y.value(QStringLiteral("mode")).toString(), QStringLiteral("absolute"));
    QCOMPARE(y.value(QStringLiteral("value")).toInt(), -20);
    const QJsonObject w = w2.value(QStringLiteral("w")).toObject();
    QCOMPARE(w.value(QStringLiteral("cropMode")).toString(), QStringLiteral("relative"));
    QCOMPARE(float(w.value(QStringLiteral("crop")).toDouble()), 12.34f);
    // Widened to a double, 12.34f would print as 12.34000015258789. The output must hold the short
    // form that still gives the same float, and the comma or newline shows that no more digits
    // follow.
    QVERIFY(run.out.contains("12.34,") || run.out.contains("12.34\n"));
    QCOMPARE(w2.value(QStringLiteral("h")).toObject().value(QStringLiteral("crop")).toInt(), 7);

    // The table form names the same things.
    const CliRun table = runCli({QStringLiteral("info"), path});
    QCOMPARE(table.exitCode, 0);
    const QString text = QString::fromUtf8(table.out);
    QVERIFY(text.contains(QStringLiteral("控制室")));
    QVERIFY(text.contains(QStringLiteral("window 3")));
    QVERIFY(!text.contains(QStringLiteral("window 4")));
    QVERIFY(text.contains(QStringLiteral("absolute -20 px")));
}

void TestCliLayout::infoRefusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    LayoutBlock b;
    fillNewLayout(b, {QString(), 4, true});
    const QByteArray good = splitFileBytes(b);
    QByteArray count40 = good;
    // The count is little-endian, so changing its lowest byte turns 4 into 40, above the 36
    // records a layout can hold. The size stays 1160.
    count40[0] = 40;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut header") << good.left(5);
    // Byte 1000 lies inside the fourteenth record, while the four in use end at 8 + 4 × 72 = 296.
    // A short file is refused even when no window is in the lost part.
    QTest::newRow("cut record") << good.left(1000);
    QTest::newRow("count 40") << count40;
}

void TestCliLayout::infoRefusesDamagedFiles()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QStringLiteral("damaged.split"));
    QVERIFY(writeAll(path, content));
    const CliRun r = runCli({QStringLiteral("info"), path});
    QCOMPARE(r.exitCode, 1);
    // The rows share one message, so it does not tell which kind of damage was found.
    QVERIFY(QString::fromUtf8(r.err).contains(QStringLiteral("意外的文件格式。")));
    QVERIFY(r.out.isEmpty());
}

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCliLayout)
#include "tst_cli_layout.moc"
