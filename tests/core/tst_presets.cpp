/*
 * Checks the preset window grids and the three ways a layout block is filled from a choice: a new
 * grid layout, the picture-in-picture layout and the first layout. The grids are tested as
 * fractions of the screen, first by general rules and then against worked windows. The fill tests
 * start from a patterned block, so that bytes which should have been cleared, or should have been
 * kept, show up in a byte comparison. A new layout replaces the whole block, the first layout
 * writes only part of it, and a refused choice leaves it as it was.
 */
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "support/BlockFixtures.h"

#include <QTest>

using namespace tessera;
using namespace tessera::test;

// Lets PresetWindow travel through the test data tables as a QVariant. The macro has to stand
// outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(tessera::PresetWindow)

class TestPresets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPresetTilesItsGrid();
    void workedWindows_data();
    void workedWindows();
    void newLayoutRecords_data();
    void newLayoutRecords();
    void pictureInPictureBytes_data();
    void pictureInPictureBytes();
    void firstLayoutKeepsUnwrittenBytes();
    void refusedChoiceChangesNothing();
};

void TestPresets::everyPresetTilesItsGrid()
{
    // Every preset has n windows inside the screen that do not overlap, and they are numbered by their top-left
    // cells: row by row, left to right.
    for (int n = 1; n <= kPresetCount; ++n) {
        const auto windows = presetWindows(n);
        QCOMPARE(int(windows.size()), n);
        for (size_t i = 0; i < windows.size(); ++i) {
            const PresetWindow& w = windows[i];
            QVERIFY(w.x >= 0 && w.y >= 0 && w.w > 0 && w.h > 0);
            // Position and size are rounded quotients, so their sum may pass 1 by a last bit; the
            // tolerance absorbs that.
            QVERIFY(w.x + w.w <= 1.0 + 1e-12 && w.y + w.h <= 1.0 + 1e-12);
            if (i > 0) {
                const PresetWindow& p = windows[i - 1];
                // The y values are compared without tolerance, so windows of one row must carry
                // the identical double; a last-bit difference could make a correct order look
                // wrong.
                QVERIFY2(p.y < w.y || (p.y == w.y && p.x < w.x), qPrintable(QStringLiteral("preset %1 order").arg(n)));
            }
            for (size_t j = 0; j < i; ++j) {
                const PresetWindow& o = windows[j];
                // Two rectangles are apart when one ends before the other begins on at least one
                // axis. Shared edges count as apart: in preset 3, window 2 ends at 0 + 0.5 and
                // window 3 starts at 0.5.
                const bool apart = o.x + o.w <= w.x + 1e-12 || w.x + w.w <= o.x + 1e-12 || o.y + o.h <= w.y + 1e-12 ||
                    w.y + w.h <= o.y + 1e-12;
                QVERIFY2(
                    apart,
                    qPrintable(QStringLiteral("preset %1: windows %2 and %3 overlap").arg(n).arg(j + 1).arg(i + 1)));
            }
        }
    }
    // Numbers on either side of the valid range give an empty list, not an error.
    QVERIFY(presetWindows(0).empty());
    QVERIFY(presetWindows(37).empty());
}

void TestPresets::workedWindows_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("window"); // 1-based
    QTest::addColumn<PresetWindow>("expected");
    QTest::newRow("3/1") << 3 << 1 << PresetWindow{0, 0, 1, 0.5};
    QTest::newRow("3/2") << 3 << 2 << PresetWindow{0, 0.5, 0.5, 0.5};
    QTest::newRow("3/3") << 3 << 3 << PresetWindow{0.5, 0.5, 0.5, 0.5};
    QTest::newRow("5/1") << 5 << 1 << PresetWindow{0, 0, 0.75, 1};
    QTest::newRow("5/2") << 5 << 2 << PresetWindow{0.75, 0, 0.25, 0.25};
    QTest::newRow("5/5") << 5 << 5 << PresetWindow{0.75, 0.75, 0.25, 0.25};
    // A 5 x 5 grid whose first window covers 3 x 3 cells: 25 - 9 + 1 = 17 windows, the last in the
    // bottom right cell.
    QTest::newRow("17/1") << 17 << 1 << PresetWindow{0, 0, 3.0 / 5, 3.0 / 5};
    QTest::newRow("17/17") << 17 << 17 << PresetWindow{4.0 / 5, 4.0 / 5, 1.0 / 5, 1.0 / 5};
    QTest::newRow("31/4") << 31 << 4 << PresetWindow{3.0 / 6, 0, 1.0 / 6, 1.0 / 6};
    // The 2 x 2 block takes the last two columns of the first two rows. Row two therefore has only
    // four windows of its own, 6 to 9, and row three begins with window 10.
    QTest::newRow("31/5") << 31 << 5 << PresetWindow{4.0 / 6, 0, 2.0 / 6, 2.0 / 6};
    QTest::newRow("31/6") << 31 << 6 << PresetWindow{0, 1.0 / 6, 1.0 / 6, 1.0 / 6};
    QTest::newRow("31/10") << 31 << 10 << PresetWindow{0, 2.0 / 6, 1.0 / 6, 1.0 / 6};
    QTest::newRow("31/28") << 31 << 28 << PresetWindow{0, 5.0 / 6, 1.0 / 6, 1.0 / 6};
    QTest::newRow("31/31") << 31 << 31 << PresetWindow{3.0 / 6, 5.0 / 6, 1.0 / 6, 1.0 / 6};
    QTest::newRow("36/7") << 36 << 7 << PresetWindow{0, 1.0 / 6, 1.0 / 6, 1.0 / 6};
    // Window 15 sits in the third cell of the last row of a 4 x 4 grid.
    QTest::newRow("15/15") << 15 << 15 << PresetWindow{2.0 / 4, 3.0 / 4, 1.0 / 4, 1.0 / 4};
    QTest::newRow("18/7") << 18 << 7 << PresetWindow{0, 4.0 / 6, 1.0 / 6, 1.0 / 6};
    QTest::newRow("32/3") << 32 << 3 << PresetWindow{2.0 / 6, 0, 2.0 / 6, 2.0 / 6};
    QTest::newRow("32/4") << 32 << 4 << PresetWindow{4.0 / 6, 0, 1.0 / 6, 1.0 / 6};
    QTest::newRow("32/7") << 32 << 7 << PresetWindow{1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6};
    // Window 3 covers columns three and four of the first two rows, so numbering in row two jumps
    // over it, from x = 1/6 for window 7 to 4/6 for window 8.
    QTest::newRow("32/8") << 32 << 8 << PresetWindow{4.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6};
    // Columns and rows can differ in number: cells here are a sixth wide and a fifth high.
    QTest::newRow("11/2") << 11 << 2 << PresetWindow{5.0 / 6, 0, 1.0 / 6, 1.0 / 5};
}

void TestPresets::workedWindows()
{
    QFETCH(int, preset);
    QFETCH(int, window);
    QFETCH(PresetWindow, expected);
    const PresetWindow got = presetWindows(preset).at(size_t(window - 1));
    // Exact: the quotients are the float64 ones, so 1/3 is the double nearest one third.
    QCOMPARE(got.x, expected.x);
    QCOMPARE(got.y, expected.y);
    QCOMPARE(got.w, expected.w);
    QCOMPARE(got.h, expected.h);
}

void TestPresets::newLayoutRecords_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("fill");
    QTest::newRow("1 filled") << 1 << true;
    QTest::newRow("1 quarter") << 1 << false;
    QTest::newRow("17 quarter") << 17 << false;
    QTest::newRow("36 filled") << 36 << true;
    QTest::newRow("15 filled") << 15 << true;
}

void TestPresets::newLayoutRecords()
{
    QFETCH(int, choice);
    QFETCH(bool, fill);
    LayoutBlock b = patternedBlock();
    QVERIFY(fillNewLayout(b, {QStringLiteral("ab"), choice, fill}));
    QCOMPARE(b.count(), choice);
    // A new layout clears the reserved word, whereas fillFirstLayout keeps it.
    QCOMPARE(b.reservedWord(), 0u);
    // Without fill, positions and sizes are both halved, so the grid shrinks towards the top left
    // corner and takes a quarter of the screen's area.
    const double scale = fill ? 1.0 : 0.5;
    const auto windows = presetWindows(choice);

    LayoutBlock expected; // all zero, then the name and the written fields
    expected.setCount(choice);
    storeLayoutName(expected, QStringLiteral("ab"));
    for (int i = 0; i < choice; ++i) {
        WindowRecordView r = expected.record(i);
        // Z follows the window number, starting at 0 for the first window.
        r.setZOrder(uint8_t(i));
        r.setAspectMode(6);
        // The order x, y, w, h has to match the Axis values 0 to 3, because the loop below casts
        // its index to Axis.
        const double v[4] = {windows[size_t(i)].x, windows[size_t(i)].y, windows[size_t(i)].w, windows[size_t(i)].h};
        for (int a = 0; a < 4; ++a)
            setEntry(r, Axis(a), true, v[a] * scale);
    }
    QCOMPARE(bytesOf(b), bytesOf(expected));
    if (choice == 17 && !fill) {
        // Worked from preset 17 at half scale: 3/5 * 0.5 = 0.3, 4/5 * 0.5 = 0.4 and 1/5 * 0.5 =
        // 0.1.
        QCOMPARE(b.record(0).entry(Axis::W).fraction(), 0.3);
        QCOMPARE(b.record(16).entry(Axis::X).fraction(), 0.4);
        QCOMPARE(b.record(16).entry(Axis::W).fraction(), 0.1);
    }
}

void TestPresets::pictureInPictureBytes_data()
{
    QTest::addColumn<bool>("fill");
    QTest::newRow("filled") << true;
    QTest::newRow("box cleared has no effect") << false;
}

void TestPresets::pictureInPictureBytes()
{
    QFETCH(bool, fill);
    LayoutBlock b = patternedBlock();
    QVERIFY(fillNewLayout(b, {QString(), kPictureInPictureChoice, fill}));
    // The header is 8 bytes, with the window count 2 in its first byte. Each record after it takes
    // 72: 8 bytes of its own, then four entries of 16.
    QByteArray expected = QByteArray::fromHex("0200000000000000");
    // window 1: corner 0, Z 0, crop 0, aspect 6, empty name (one zero byte), relative 0, 0, 1, 1
    expected += QByteArray::fromHex("00000006"
                                    "00000000");
    expected += QByteArray::fromHex("01000000000000000000000000000000");
    expected += QByteArray::fromHex("01000000000000000000000000000000");
    // Byte 0 of an entry is the mode, 1 for relative; bytes 8 to 15 hold the value as a
    // little-endian double, here 1.0.
    expected += QByteArray::fromHex("0100000000000000000000000000F03F");
    expected += QByteArray::fromHex("0100000000000000000000000000F03F");
    // window 2: corner 3, Z 255, absolute 64, 64, relative 0.25, 0.25
    expected += QByteArray::fromHex("03FF0006"
                                    "00000000");
    // Absolute mode is 0 and the pixel count starts at byte 8: hex 40 is 64. Counted from the
    // bottom right corner of a 1920 x 1080 screen, the window ends at (1856, 1016) and, a quarter
    // of the screen in size, starts at (1376, 746).
    expected += QByteArray::fromHex("00000000000000004000000000000000");
    expected += QByteArray::fromHex("00000000000000004000000000000000");
    expected += QByteArray::fromHex("0100000000000000000000000000D03F");
    expected += QByteArray::fromHex("0100000000000000000000000000D03F");
    // The other 34 records must be zero, which brings the block to 8 + 36 * 72 = 2600 bytes.
    expected += QByteArray(34 * 72, '\0');
    QCOMPARE(bytesOf(b).toHex(), expected.toHex());
}

void TestPresets::firstLayoutKeepsUnwrittenBytes()
{
    LayoutBlock b = patternedBlock();
    const LayoutBlock before = b;
    fillFirstLayout(b);
    QCOMPARE(b.count(), 1);
    QCOMPARE(b.reservedWord(), before.reservedWord());
    // Name bytes lie inside the window records, right after the aspect byte, so writing window 1
    // has to go round them.
    QCOMPARE(readLayoutName(b), readLayoutName(before));
    // Skips the header and the first record; from the second record on nothing may change.
    QCOMPARE(bytesOf(b).mid(8 + 72), bytesOf(before).mid(8 + 72));
    const ConstWindowRecordView r = b.record(0);
    QCOMPARE(r.corner(), uint8_t(0));
    QCOMPARE(r.aspectMode(), uint8_t(6));
    QCOMPARE(r.entry(Axis::W).fraction(), 1.0);
    QCOMPARE(r.entry(Axis::X).cropPixels(), before.record(0).entry(Axis::X).cropPixels()); // crop not written
}

void TestPresets::refusedChoiceChangesNothing()
{
    LayoutBlock b = patternedBlock();
    const LayoutBlock before = b;
    QVERIFY(!fillNewLayout(b, {QString(), 0, true}));
    QVERIFY(!fillNewLayout(b, {QString(), 38, true}));
    // The choice must be checked before the block is cleared, or a refusal would already have cost
    // the user's layout.
    QVERIFY(b == before);
}

QTEST_APPLESS_MAIN(TestPresets)
#include "tst_presets.moc"
