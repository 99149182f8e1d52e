// tessera-cli new --grid: the layout it writes, how it goes with the other ways of making a layout, its refusals.
#include "support/CliRun.h"

#include "core/arrange/Split.h"
#include "core/editor/Geometry.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// These tests run tessera-cli new --grid as a child program and compare the bytes it writes with
// layouts built in-process by the core library. Expected layouts come from splitWindow, splitCells
// and fillGridLayout, so the command line and the library must agree exactly. The refusal tests
// check the exit code and the message, and that neither standard output nor the target file
// received anything. Every run but the Chinese one goes through runEnglish, which fixes the
// language so that messages can be compared as text. All files live in one temporary directory,
// under a different name for each test.
CliRun runEnglish(const QStringList& args, const CliOptions& options = {})
{
    return runCli(QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + args, options);
}

// Parses split file bytes. A failed load yields a cleared block rather than a half-filled one, so
// callers notice it when they compare the window count with the 12 or 4 they expect.
LayoutBlock loaded(const QByteArray& bytes)
{
    LayoutBlock b;
    if (loadSplitBytes(bytes, b) != SplitLoadError::None)
        b.clear();
    return b;
}

} // namespace

class TestCliGrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip the remaining tests, so a missing program
        // path is reported once here instead of as a failure in each row.
        QVERIFY2(!qgetenv("TESSERA_CLI").isEmpty(), "TESSERA_CLI must name the tessera-cli binary");
        QVERIFY(m_dir.isValid());
    }

    // Without a margin and in fractions, the file is the editor's split of a new layout's one window.
    void gridIsTheEditorsSplit_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("gap");
        QTest::newRow("4x3") << QStringLiteral("4x3") << 4 << 3 << 0;
        QTest::newRow("4x3, gap 10") << QStringLiteral("4x3") << 4 << 3 << 10;
        // 6x6 is the largest grid the option accepts, 36 windows.
        QTest::newRow("6x6, gap 7: the whole block") << QStringLiteral("6x6") << 6 << 6 << 7;
        QTest::newRow("1x5") << QStringLiteral("1x5") << 1 << 5 << 0;
    }
    void gridIsTheEditorsSplit()
    {
        QFETCH(QString, grid);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, gap);
        const QString path = m_dir.filePath(QStringLiteral("grid.split"));
        // All rows write to the same path, and new refuses to replace an existing file without
        // --force, so the previous row's file has to go first.
        QFile::remove(path);
        QStringList args{QStringLiteral("new"),  QStringLiteral("--grid"), grid, QStringLiteral("--name"),
                         QStringLiteral("大厅"), QStringLiteral("-o"),     path};
        // Rows with gap 0 leave the option out, which also checks that the default is no gap.
        if (gap)
            args << QStringLiteral("--gap") << QString::number(gap);
        const CliRun r = runEnglish(args);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.err.isEmpty());

        LayoutBlock expected;
        // Starts from a layout with one window, then splits window 0 in place. The name must match
        // the one on the command line, since the comparison covers the whole file; being Chinese,
        // it also checks that non-ASCII arguments arrive intact.
        fillNewLayout(expected, {QStringLiteral("大厅"), 1, true});
        QCOMPARE(int(splitWindow(expected, 0, {columns, rows, gap}).size()), columns * rows);
        QCOMPARE(readAll(path), splitFileBytes(expected));
    }

    void marginAndPixels_data()
    {
        QTest::addColumn<bool>("absolute");
        QTest::newRow("fractions") << false;
        QTest::newRow("--absolute") << true;
    }
    void marginAndPixels()
    {
        QFETCH(bool, absolute);
        QStringList args{QStringLiteral("new"),   QStringLiteral("--grid"), QStringLiteral("4x3"),
                         QStringLiteral("--gap"), QStringLiteral("6"),      QStringLiteral("--margin"),
                         QStringLiteral("40"),    QStringLiteral("-o"),     QStringLiteral("-")};
        if (absolute)
            args << QStringLiteral("--absolute");
        const CliRun r = runEnglish(args);
        QCOMPARE(r.exitCode, 0);
        const LayoutBlock b = loaded(r.out);
        QCOMPARE(b.count(), 12);
        // The rectangle is given by its edges: a margin of 40 on a 1920 x 1080 screen leaves 40 to
        // 1880 across and 40 to 1040 down. Four columns with three gaps of 6 share 1840 - 18 =
        // 1822 pixels, which does not divide evenly, so the exact comparison below also covers
        // rounding.
        const std::vector<PixelRect> cells = splitCells({40, 40, 1880, 1040}, {4, 3, 6});
        for (int i = 0; i < 12; ++i) {
            // Comparing the left edge by itself first makes a failure show the two values.
            QCOMPARE(RecordToRect(kDeviceScreen, b.record(i)).left, cells[size_t(i)].left);
            QCOMPARE(RecordToRect(kDeviceScreen, b.record(i)), cells[size_t(i)]);
            for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
                QCOMPARE(b.record(i).entry(a).isRelative(), !absolute);
        }
        // Reads the stored number directly, without the conversion that RecordToRect does.
        if (absolute)
            QCOMPARE(b.record(5).entry(Axis::X).pixels(), cells[5].left);
        LayoutBlock expected;
        // The empty name matches a command line without --name.
        QVERIFY(fillGridLayout(expected, {{4, 3, 6}, 40, absolute, QString()}));
        QCOMPARE(r.out, splitFileBytes(expected));
    }

    // The order matters: the refused run must leave the old content untouched before the forced
    // run replaces it with a 2x2 grid of 4 windows.
    void existingFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("kept.split"));
        QVERIFY(writeAll(path, QByteArrayLiteral("old")));
        const QStringList args{QStringLiteral("new"), QStringLiteral("--grid"), QStringLiteral("2x2"),
                               QStringLiteral("-o"), path};
        const CliRun refused = runEnglish(args);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.errText().contains(QStringLiteral("--force replaces it")));
        QCOMPARE(readAll(path), QByteArrayLiteral("old"));
        QCOMPARE(runEnglish(args + QStringList{QStringLiteral("--force")}).exitCode, 0);
        QCOMPARE(loaded(readAll(path)).count(), 4);
    }

    // Exit code 2 goes with a command line that is wrong in itself; 1 goes with well-formed
    // options whose values cannot give a layout.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QStringList grid{QStringLiteral("new"), QStringLiteral("--grid"), QStringLiteral("4x3")};
        const QStringList out{QStringLiteral("-o"), m_dir.filePath(QStringLiteral("refused.split"))};
        const QString together = QStringLiteral("new: --grid does not go with --windows, --quarter, --from-json or "
                                                "--template");
        QTest::newRow("with --windows") << grid + QStringList{QStringLiteral("--windows"), QStringLiteral("3")} + out
                                        << 2 << together;
        QTest::newRow("with --quarter") << grid + QStringList{QStringLiteral("--quarter")} + out << 2 << together;
        QTest::newRow("with --template") << grid + QStringList{QStringLiteral("--template"), QStringLiteral("x")} + out
                                         << 2 << together;
        QTest::newRow("with --from-json")
            << grid + QStringList{QStringLiteral("--from-json"), QStringLiteral("-")} + out << 2 << together;
        const QString onlyWithGrid = QStringLiteral("new: --gap, --margin and --absolute go only with --grid");
        QTest::newRow("--gap without --grid") << QStringList{QStringLiteral("new"), QStringLiteral("--windows"),
                                                             QStringLiteral("4"), QStringLiteral("--gap"),
                                                             QStringLiteral("5")} +
                out << 2 << onlyWithGrid;
        QTest::newRow("--absolute alone")
            << QStringList{QStringLiteral("new"), QStringLiteral("--absolute")} + out << 2 << onlyWithGrid;
        // In turn: above 6, below 1, one number missing, one too many, not a number, a capital X,
        // and empty.
        for (const char* bad : {"7x2", "0x3", "4", "4x3x2", "ax3", "4X3", ""})
            QTest::addRow("--grid '%s'", bad)
                << QStringList{QStringLiteral("new"), QStringLiteral("--grid"), QString::fromLatin1(bad)} + out << 2
                << QStringLiteral("new: --grid must be COLUMNSxROWS with 1 to 6 of each, not '%1'")
                       .arg(QString::fromLatin1(bad));
        // Joined with an equals sign, so that -5 cannot be taken for an option of its own.
        QTest::newRow("--gap -5") << grid + QStringList{QStringLiteral("--gap=-5")} + out << 2
                                  << QStringLiteral("new: --gap must be a whole number of pixels, not '-5'");
        QTest::newRow("--margin 1.5") << grid + QStringList{QStringLiteral("--margin"), QStringLiteral("1.5")} +
                out << 2 << QStringLiteral("new: --margin must be a whole number of pixels, not '1.5'");
        // Five gaps of 150 take 750 pixels each way: (1920 - 750) / 6 = 195 wide, but (1080 - 750)
        // / 6 = 55 high, under the minimum of 64.
        QTest::newRow("cells too small")
            << QStringList{QStringLiteral("new"), QStringLiteral("--grid"), QStringLiteral("6x6"),
                           QStringLiteral("--gap"), QStringLiteral("150")} +
                out
            << 1
            << QStringLiteral("new: the grid's windows would be 195 x 55 pixels; each side must be at least 64 "
                              "(fewer columns or rows, or a smaller gap or margin)");
        // A margin larger than the screen is reported as 0 x 0, not as a negative size.
        QTest::newRow("margin too large")
            << grid + QStringList{QStringLiteral("--margin"), QStringLiteral("999999")} + out << 1
            << QStringLiteral("new: the grid's windows would be 0 x 0 pixels; each side "
                              "must be at least 64 (fewer columns or rows, or a smaller "
                              "gap or margin)");
        QTest::newRow("21-character name") << grid + QStringList{QStringLiteral("--name"), QString(21, u'n')} + out << 1
                                           << QStringLiteral("new: the name has 21 characters; at most 20 are allowed");
        QTest::newRow("no -o") << grid << 2 << QStringLiteral("new: -o FILE is required");
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const CliRun r = runEnglish(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.errText().contains(message), qPrintable(r.errText()));
        QVERIFY(r.out.isEmpty());
        // The rows share this path, so a file left by one row would fail the later ones too.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("refused.split"))));
    }

    void refusalInChinese()
    {
        // Calls runCli directly because runEnglish would put its own --lang in front.
        const CliRun r =
            runCli({QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("new"), QStringLiteral("--grid"),
                    QStringLiteral("9x9"), QStringLiteral("-o"), QStringLiteral("-")});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.errText().contains(QStringLiteral("--grid 必须是")), qPrintable(r.errText()));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCliGrid)
#include "tst_cli_grid.moc"
