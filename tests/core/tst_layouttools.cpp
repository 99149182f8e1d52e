/*
 * Checks the window layout tools (split, merge, equal gaps, align, insert, swap, even out, and
 * filling a layout with a grid) on layout blocks built in memory. A typical test reads a data row,
 * places its windows with placeWindow() in several reference corners and coordinate modes, runs
 * one tool, and compares the resulting device rectangles with the row's. Bytes a tool must not
 * touch are compared against a copy of the block or record taken before the call. Refused
 * operations must leave that copy equal to the block. The editor tests run the same tools as edits
 * and check that each is undone in a single step.
 */
#include "core/arrange/DeviceAlign.h"
#include "core/arrange/Edits.h"
#include "core/arrange/EvenOut.h"
#include "core/arrange/Merge.h"
#include "core/arrange/Split.h"
#include "core/arrange/Swap.h"
#include "core/arrange/WindowList.h"
#include "core/editor/LayoutEditor.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"

#include "support/BlockFixtures.h"
#include "support/RectFixtures.h"

#include <QtTest>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

using namespace tessera;
using namespace tessera::test;

using RectList = QList<PixelRect>;

namespace {

// The values carry meaning beyond their names: even ones are the left corners and those below 2
// the top ones. centring() derives its coordinate modes from this, and evenOut() uses the window
// index modulo 4 as a corner.
constexpr uint8_t TL = 0, TR = 1, BL = 2, BR = 3;

// Places a window at `r` on the device screen measured from `corner`, X and W relative when `relativeX`, Y and H
// when `relativeY`, and gives it bytes the tools must carry over (aspect, crop, crop values, Z order).
void placeWindow(WindowRecordView rec, const PixelRect& r, uint8_t corner = TL, bool relativeX = false,
                 bool relativeY = false, uint8_t z = 0)
{
    // The corner and modes go in first because RectToRecord() below is given neither. It has only
    // the record to tell it how the rectangle should be expressed.
    rec.setCorner(corner);
    rec.setZOrder(z);
    rec.setAspectMode(uint8_t(AspectMode::Letterbox));
    rec.setCropType(uint8_t(CropType::Edge));
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        const bool relative = (a == Axis::X || a == Axis::W) ? relativeX : relativeY;
        rec.entry(a).setMode(relative ? 1 : 0);
        rec.entry(a).setCropMode(1);
        rec.entry(a).setCropPercent(2.5f);
    }
    // An old rectangle that differs on every edge, so that every entry is written.
    RectToRecord(rec, kDeviceScreen, r, PixelRect{INT_MIN, INT_MIN, INT_MIN, INT_MIN});
}

// Rectangles are left, top, right, bottom, with right and bottom exclusive. Converting back
// through the device screen lets records with different corners and modes be compared by where the
// window ends up.
PixelRect deviceRect(const LayoutBlock& b, int index) { return RecordToRect(kDeviceScreen, b.record(index)); }

// The list follows the record index, so comparing it with an expected list also checks the number
// of windows and their order.
RectList deviceRects(const LayoutBlock& b)
{
    RectList rects;
    for (int i = 0; i < b.windowCount(); ++i)
        rects.append(deviceRect(b, i));
    return rects;
}

// The record's bytes apart from the four coordinate values.
QByteArray attributesOf(ConstWindowRecordView r)
{
    // The bytes are copied, so blanking the coordinates below leaves the record itself alone.
    QByteArray bytes(reinterpret_cast<const char*>(r.bytes().data()), kWindowRecordSize);
    // The value occupies bytes 8 to 15 of each entry. Eight zeros replace eight bytes, which keeps
    // the later entries at their offsets.
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
        bytes.replace(WindowRecordView::entryOffset(a) + 8, 8, QByteArray(8, '\0'));
    // Bytes 4 to 7 are cut out as well, since they hold name bytes that stay with the slot when a
    // window moves to another index. The corner in byte 0 and the entries' modes and crop settings
    // remain in the comparison.
    return bytes.left(4) + bytes.mid(8);
}

} // namespace

// Qt Test runs the private slots in the order declared here and pairs each test with its data
// function by the suffix _data. Renaming one without the other leaves the test without its rows.
class TestLayoutTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitTilesTheWindow_data();
    void splitTilesTheWindow();
    void splitKeepsAttributesOrderAndName_data();
    void splitKeepsAttributesOrderAndName();
    void splitRefusals_data();
    void splitRefusals();
    void mergeTakesTheBoundingRectangle_data();
    void mergeTakesTheBoundingRectangle();
    void mergeRefusesFewerThanTwo();
    void equalGaps_data();
    void equalGaps();
    void centring_data();
    void centring();
    void insertAtPoint_data();
    void insertAtPoint();
    void gridLayoutIsTheSplitOfANewLayout_data();
    void gridLayoutIsTheSplitOfANewLayout();
    void gridLayoutProblems_data();
    void gridLayoutProblems();
    void swapExchangesPlaces_data();
    void swapExchangesPlaces();
    void swapRefusals();
    void evenOut_data();
    void evenOut();
    void eachToolIsOneUndoStep_data();
    void eachToolIsOneUndoStep();
};

void TestLayoutTools::splitTilesTheWindow_data()
{
    QTest::addColumn<PixelRect>("window");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("gap");
    // Cells are listed row by row from the left, which is also the index order expected after the
    // split. Uneven widths come from rounding the cumulative edges down: 992 pixels in three give
    // edges 330, 661 and 992. Shifted by 5 for each gap passed, the cells run 0 to 330, 335 to 666
    // and 671 to 1002.
    QTest::addColumn<RectList>("cells");

    // With a gap of 10, each cell is (960 − 10) / 2 = 475 wide and (540 − 10) / 2 = 265 high, so
    // the second column starts at 485 and the second row at 275.
    const PixelRect quarter{0, 0, 960, 540};
    QTest::newRow("2x2 gap 0") << quarter << 2 << 2 << 0
                               << RectList{
                                      {0, 0, 480, 270}, {480, 0, 960, 270}, {0, 270, 480, 540}, {480, 270, 960, 540}};
    QTest::newRow("2x2 gap 10") << quarter << 2 << 2 << 10
                                << RectList{
                                       {0, 0, 475, 265}, {485, 0, 960, 265}, {0, 275, 475, 540}, {485, 275, 960, 540}};
    // 1000 pixels into three: the odd pixel goes to one column, none is lost.
    QTest::newRow("remainder spread") << PixelRect{100, 0, 1100, 200} << 3 << 1 << 0
                                      << RectList{{100, 0, 433, 200}, {433, 0, 766, 200}, {766, 0, 1100, 200}};
    // 1002 − 2 × 5 = 992 into three (330.67 each): two columns get the extra pixel, spread out.
    QTest::newRow("remainder with gaps") << PixelRect{0, 0, 1002, 300} << 3 << 1 << 5
                                         << RectList{{0, 0, 330, 300}, {335, 0, 666, 300}, {671, 0, 1002, 300}};
    QTest::newRow("rows only") << PixelRect{0, 100, 1920, 1000} << 1 << 3 << 0
                               << RectList{{0, 100, 1920, 400}, {0, 400, 1920, 700}, {0, 700, 1920, 1000}};
    // A window partly off the screen is split as it lies.
    QTest::newRow("off screen") << PixelRect{-200, 900, 200, 1200} << 2 << 2 << 0
                                << RectList{{-200, 900, 0, 1050},
                                            {0, 900, 200, 1050},
                                            {-200, 1050, 0, 1200},
                                            {0, 1050, 200, 1200}};
}

// Every cell is checked, and the cells with the gaps cover the old rectangle exactly, whatever the entries' modes
// and the reference corner.
void TestLayoutTools::splitTilesTheWindow()
{
    QFETCH(PixelRect, window);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, gap);
    QFETCH(RectList, cells);

    // Each data row runs eight times, once for every corner with absolute and with relative
    // entries, and the expected cells are the same each time.
    for (uint8_t corner : {TL, TR, BL, BR}) {
        for (bool relative : {false, true}) {
            LayoutBlock b;
            b.setCount(1);
            placeWindow(b.record(0), window, corner, relative, relative);
            // The round trip is checked before the split, so a conversion error shows up here and
            // is not mistaken for one in the split.
            QCOMPARE(deviceRect(b, 0), window);
            const std::vector<int32_t> added = splitWindow(b, 0, {columns, rows, gap});
            // The returned list includes the split window's own index, so its size is the full
            // cell count and not one less.
            QCOMPARE(int(added.size()), columns * rows);
            QCOMPARE(deviceRects(b), cells);

            int64_t area = 0;
            for (const PixelRect& c : cells)
                area += int64_t(c.width()) * c.height();
            // Column gaps run the full height and row gaps the full width, so each crossing is
            // counted twice and taken off once. For 2 x 2 with gap 10 in 960 x 540: 10 × (540 +
            // 960) − 100 = 14900, and the cells' 503500 makes up 518400 = 960 × 540.
            const int64_t gapArea = int64_t(gap) * ((columns - 1) * window.height() + (rows - 1) * window.width()) -
                int64_t(gap) * gap * (columns - 1) * (rows - 1);
            QCOMPARE(area + gapArea, int64_t(window.width()) * window.height());
        }
    }
}

void TestLayoutTools::splitKeepsAttributesOrderAndName_data()
{
    QTest::addColumn<uint8_t>("corner");
    QTest::addColumn<bool>("relativeX");
    QTest::addColumn<bool>("relativeY");
    QTest::newRow("top-left absolute") << TL << false << false;
    QTest::newRow("bottom-right relative") << BR << true << true;
    QTest::newRow("top-right mixed") << TR << true << false;
}

// Splits the middle one of three windows, so that both a window before it and one after it can be
// checked for damage.
void TestLayoutTools::splitKeepsAttributesOrderAndName()
{
    QFETCH(uint8_t, corner);
    QFETCH(bool, relativeX);
    QFETCH(bool, relativeY);

    LayoutBlock b;
    b.setCount(3);
    // The three windows get different Z orders (4, 7, 2), so a cell that took its attributes from
    // a neighbour would be noticed.
    placeWindow(b.record(0), {0, 0, 640, 360}, TL, false, false, 4);
    placeWindow(b.record(1), {640, 0, 1920, 720}, corner, relativeX, relativeY, 7);
    placeWindow(b.record(2), {0, 720, 1920, 1080}, TL, true, true, 2);
    // The name has to be stored before the copy is taken, because part of it lies in the window
    // records that the split shifts.
    storeLayoutName(b, QStringLiteral("演播室甲"));
    const LayoutBlock before = b;

    // The window is 1280 x 720. Two gaps of 8 leave 1264 pixels for three columns, 421.33 each, so
    // the first cell is 421 wide; that is the width checked at the end.
    const std::vector<int32_t> added = splitWindow(b, 1, {3, 2, 8});
    // The cells take the split window's index and the ones after it. The count goes from 3 to 3 −
    // 1 + 6 = 8, and the old window 2 becomes window 7.
    QCOMPARE(added, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(b.count(), 8);
    QCOMPARE(readLayoutName(b), QStringLiteral("演播室甲"));
    // Window 0 lies before the split one, so its whole record must be unchanged, name bytes
    // included.
    QCOMPARE(bytesOf(b).mid(kLayoutHeaderSize, kWindowRecordSize),
             bytesOf(before).mid(kLayoutHeaderSize, kWindowRecordSize));
    // The window after the split one moved up by five, whole except for the name bytes that stay behind.
    QCOMPARE(attributesOf(b.record(7)), attributesOf(before.record(2)));
    QCOMPARE(deviceRect(b, 7), deviceRect(before, 2));
    for (int32_t i : added) {
        QCOMPARE(attributesOf(b.record(i)), attributesOf(before.record(1)));
        QCOMPARE(b.record(i).zOrder(), uint8_t(7));
    }
    // Relative entries hold the fraction of their device pixel.
    if (relativeX)
        QCOMPARE(b.record(1).entry(Axis::W).fraction(), 421.0 / 1920.0);
    else
        QCOMPARE(b.record(1).entry(Axis::W).pixels(), 421);
}

void TestLayoutTools::splitRefusals_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("window");
    QTest::addColumn<PixelRect>("rect");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("gap");
    // Only the opening of the message needs to be given, since the test matches it as a prefix.
    QTest::addColumn<QString>("reasonStart"); // empty: the split is made

    const PixelRect big{0, 0, 960, 540};
    // The split window is replaced by its cells, so the new count is 33 − 1 + 4 = 36, which is
    // still allowed.
    QTest::newRow("fills the layout to 36") << 33 << 0 << big << 2 << 2 << 0 << QString();
    // Here 34 − 1 + 4 = 37 is one over the limit.
    QTest::newRow("one past 36") << 34 << 0 << big << 2 << 2 << 0
                                 << QStringLiteral("拆分为 4 个窗口后布局将有 37 个窗口，超过上限 36 个。");
    // The largest grid fits only when its window is the sole one: 1 − 1 + 36 = 36. With a second
    // window, as in the next row, it comes to 37.
    QTest::newRow("6x6 of one window") << 1 << 0 << big << 6 << 6 << 0 << QString();
    QTest::newRow("6x6 of two windows") << 2 << 1 << big << 6 << 6 << 0
                                        << QStringLiteral("拆分为 36 个窗口后布局将有 37 个窗口，超过上限 36 个。");
    // Far from the limit: the reason is what the split would make, never that the layout is full.
    QTest::newRow("6x6 of nine windows") << 9 << 4 << big << 6 << 6 << 0
                                         << QStringLiteral("拆分为 36 个窗口后布局将有 44 个窗口，超过上限 36 个。");
    QTest::newRow("seven columns") << 1 << 0 << big << 7 << 1 << 0 << QStringLiteral("列数和行数须为 1 到 6");
    QTest::newRow("no rows") << 1 << 0 << big << 2 << 0 << 0 << QStringLiteral("列数和行数须为 1 到 6");
    QTest::newRow("negative gap") << 1 << 0 << big << 2 << 2 << -1 << QStringLiteral("列数和行数须为 1 到 6");
    QTest::newRow("one by one") << 1 << 0 << big << 1 << 1 << 0 << QStringLiteral("1 列 1 行不拆分窗口");
    // With two windows the valid indices are 0 and 1, so index 2 is the first one out of range.
    QTest::newRow("no such window") << 2 << 2 << big << 2 << 2 << 0 << QStringLiteral("请先选中");
    // (138 − 10) / 2 = 64 is the smallest cell accepted. One pixel less of width gives 63.5,
    // rounded down to 63, and the next row is refused.
    QTest::newRow("cells of exactly 64") << 1 << 0 << PixelRect{0, 0, 138, 64} << 2 << 1 << 10 << QString();
    QTest::newRow("cells under 64") << 1 << 0 << PixelRect{0, 0, 137, 64} << 2 << 1 << 10
                                    << QStringLiteral("拆分后的窗口只有 63 × 64 像素");
    // The single gap of 200 is wider than the window. The message has to speak of the gaps, as
    // there is no meaningful cell size to report.
    QTest::newRow("gaps eat the window") << 1 << 0 << PixelRect{0, 0, 100, 100} << 2 << 1 << 200
                                         << QStringLiteral("间距过大：各列之间的间距共 200 像素，窗口只有 100 像素宽");
    // Three gaps of 180 make 540, exactly the height. Nothing left over still counts as a gap
    // problem and not as cells that are too small.
    QTest::newRow("gaps exactly the height")
        << 1 << 0 << big << 1 << 4 << 180 << QStringLiteral("间距过大：各行之间的间距共 540 像素，窗口只有 540 像素高");
    // Five gaps of 1080 make 5400, too much in both directions. The expected message names the
    // columns, so the width has to be judged before the height.
    QTest::newRow("largest gap on the whole screen")
        << 1 << 0 << PixelRect{0, 0, 1920, 1080} << 6 << 6 << 1080
        << QStringLiteral("间距过大：各列之间的间距共 5400 像素，窗口只有 1920 像素宽");
    // 101 − 99 leaves two pixels for two columns. As soon as anything is left over, the refusal is
    // about the cell size.
    QTest::newRow("gaps leave one pixel a cell")
        << 1 << 0 << PixelRect{0, 0, 101, 100} << 2 << 1 << 99 << QStringLiteral("拆分后的窗口只有 1 × 100 像素");
}

void TestLayoutTools::splitRefusals()
{
    QFETCH(int, count);
    QFETCH(int, window);
    QFETCH(PixelRect, rect);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, gap);
    QFETCH(QString, reasonStart);

    LayoutBlock b;
    b.setCount(count);
    // All windows share one rectangle, so the row's size applies whichever index is split.
    for (int i = 0; i < count; ++i)
        placeWindow(b.record(i), rect);
    const SplitGrid grid{columns, rows, gap};
    const QString reason = splitRefusal(b, window, grid);
    // The empty case needs its own branch: every string starts with an empty one, so a prefix test
    // alone would accept any refusal where none is expected.
    QVERIFY2(reasonStart.isEmpty() ? reason.isEmpty() : reason.startsWith(reasonStart), qPrintable(reason));

    const LayoutBlock before = b;
    // The split is attempted even after a refusal. The question and the action must agree, and a
    // refused split has to return no indices and change nothing.
    const std::vector<int32_t> added = splitWindow(b, window, grid);
    if (reasonStart.isEmpty()) {
        QCOMPARE(int(added.size()), columns * rows);
        QCOMPARE(b.count(), count - 1 + columns * rows);
    } else {
        QVERIFY(added.empty());
        QVERIFY(b == before);
    }
}

void TestLayoutTools::mergeTakesTheBoundingRectangle_data()
{
    QTest::addColumn<RectList>("windows");
    // The indices may come in any order; the result must not depend on it.
    QTest::addColumn<QList<int>>("selection");
    // An index into the layout before the merge. The primary window supplies the attributes of the
    // merged one.
    QTest::addColumn<int>("primary");
    QTest::addColumn<RectList>("after");
    // The merged window's index equals the number of unselected windows that came before the
    // primary. With windows 0 and 2 selected and 2 primary, only window 1 stays ahead of it, so
    // the result is 1.
    QTest::addColumn<int>("merged");

    const RectList quarters{{0, 0, 480, 270}, {480, 0, 960, 270}, {0, 270, 480, 540}, {480, 270, 960, 540}};
    QTest::newRow("split 2x2 back") << quarters << QList<int>{0, 1, 2, 3} << 2 << RectList{{0, 0, 960, 540}} << 0;
    const RectList gapped{{0, 0, 475, 265}, {485, 0, 960, 265}, {0, 275, 475, 540}, {485, 275, 960, 540}};
    QTest::newRow("gaps closed") << gapped << QList<int>{3, 1, 0, 2} << 3 << RectList{{0, 0, 960, 540}} << 0;
    // Windows not selected stay and renumber; the merged one keeps the primary's place among them.
    QTest::newRow("others stay")
        << RectList{{0, 0, 100, 100}, {1000, 1000, 1100, 1050}, {300, 200, 400, 300}, {50, 500, 60, 510}}
        << QList<int>{0, 2} << 2 << RectList{{1000, 1000, 1100, 1050}, {0, 0, 400, 300}, {50, 500, 60, 510}} << 1;
    // The bounding rectangle is not cut to the screen: left is −100, top is 10 from the second
    // window, right is 2000 and bottom is 1200 from the first.
    QTest::newRow("apart and off screen") << RectList{{-100, 900, 100, 1200}, {1800, 10, 2000, 20}} << QList<int>{0, 1}
                                          << 0 << RectList{{-100, 10, 2000, 1200}} << 0;
}

void TestLayoutTools::mergeTakesTheBoundingRectangle()
{
    QFETCH(RectList, windows);
    QFETCH(QList<int>, selection);
    QFETCH(int, primary);
    QFETCH(RectList, after);
    QFETCH(int, merged);

    // The two axes get opposite modes, so each pass merges windows that mix relative and absolute
    // entries.
    for (bool relative : {false, true}) {
        LayoutBlock b;
        b.setCount(int32_t(windows.size()));
        // Only the primary is measured from the bottom-right corner, and each Z order is distinct.
        // The attribute comparison therefore tells which record survived.
        for (int i = 0; i < windows.size(); ++i)
            placeWindow(b.record(i), windows[i], i == primary ? BR : TL, relative, !relative, uint8_t(10 + i));
        // A copy of the record is needed, not a view, because the merge renumbers windows and
        // rewrites the block it would point into.
        const WindowRecord primaryRecord(b.record(primary));
        const std::vector<int32_t> sel(selection.begin(), selection.end());

        QCOMPARE(mergeWindows(b, sel, primary), std::optional<int32_t>(merged));
        QCOMPARE(deviceRects(b), after);
        QCOMPARE(attributesOf(b.record(merged)), attributesOf(primaryRecord));
    }
}

void TestLayoutTools::mergeRefusesFewerThanTwo()
{
    LayoutBlock b = layoutOf({{0, 0, 100, 100}, {200, 0, 300, 100}});
    const LayoutBlock before = b;
    // A single window has nothing to merge with.
    QCOMPARE(mergeWindows(b, std::vector<int32_t>{1}, 1), std::nullopt);
    // Repeats and indices beyond the count do not add up to a selection: only window 1 is left of
    // these three.
    QCOMPARE(mergeWindows(b, std::vector<int32_t>{1, 1, 5}, 1), std::nullopt);
    // The selection itself is fine, but the primary is not a window of the layout.
    QCOMPARE(mergeWindows(b, std::vector<int32_t>{0, 1}, 5), std::nullopt);
    QVERIFY(b == before);
}

void TestLayoutTools::equalGaps_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<RectList>("windows");
    QTest::addColumn<QList<int>>("selection");
    // Given in the original index order, though the spacing follows position. In the shuffled row
    // the span is 1900 and the widths total 800, so 1100 pixels go over three gaps. At 366.67
    // each, rounded down cumulatively, the inner windows start at 200 + 366 = 566 and 300 + 733 =
    // 1033.
    QTest::addColumn<RectList>("after");

    // The outer windows stay put. The span of 900 less widths of 400 leaves 500, or 250 per gap,
    // so the middle window moves to 100 + 250 = 350.
    QTest::newRow("three, even") << true << RectList{{0, 0, 100, 50}, {150, 0, 350, 50}, {800, 0, 900, 50}}
                                 << QList<int>{0, 1, 2}
                                 << RectList{{0, 0, 100, 50}, {350, 0, 550, 50}, {800, 0, 900, 50}};
    // 501 free pixels over two gaps: 250 and 251.
    QTest::newRow("three, odd room") << true << RectList{{0, 0, 100, 50}, {150, 0, 350, 50}, {801, 0, 901, 50}}
                                     << QList<int>{0, 1, 2}
                                     << RectList{{0, 0, 100, 50}, {350, 0, 550, 50}, {801, 0, 901, 50}};
    // Ordered by position, not by index or selection order; the windows keep their own rows.
    QTest::newRow("four, shuffled")
        << true << RectList{{1500, 10, 1900, 60}, {0, 200, 200, 300}, {1000, 400, 1100, 500}, {300, 0, 400, 90}}
        << QList<int>{2, 0, 3, 1}
        << RectList{{1500, 10, 1900, 60}, {0, 200, 200, 300}, {1033, 400, 1133, 500}, {566, 0, 666, 90}};
    // By position the middle window is index 2. The heights take 300 of 1000 pixels, each gap is
    // 350, and it moves to 450 while its X stays.
    QTest::newRow("vertical") << false << RectList{{0, 0, 50, 100}, {0, 900, 50, 1000}, {300, 110, 350, 210}}
                              << QList<int>{0, 1, 2}
                              << RectList{{0, 0, 50, 100}, {0, 900, 50, 1000}, {300, 450, 350, 550}};
    // Windows wider than their room overlap by equal amounts.
    QTest::newRow("overlapping") << true << RectList{{0, 0, 400, 50}, {50, 0, 450, 50}, {200, 0, 600, 50}}
                                 << QList<int>{0, 1, 2}
                                 << RectList{{0, 0, 400, 50}, {100, 0, 500, 50}, {200, 0, 600, 50}};
    QTest::newRow("already even") << true << RectList{{0, 0, 100, 50}, {200, 0, 300, 50}, {400, 0, 500, 50}}
                                  << QList<int>{0, 1, 2}
                                  << RectList{{0, 0, 100, 50}, {200, 0, 300, 50}, {400, 0, 500, 50}};
    // Two windows have only the gap between them, which is equal to itself, so nothing moves.
    QTest::newRow("two windows") << true << RectList{{0, 0, 100, 50}, {500, 0, 600, 50}} << QList<int>{0, 1}
                                 << RectList{{0, 0, 100, 50}, {500, 0, 600, 50}};
}

void TestLayoutTools::equalGaps()
{
    QFETCH(bool, horizontal);
    QFETCH(RectList, windows);
    QFETCH(QList<int>, selection);
    QFETCH(RectList, after);

    for (uint8_t corner : {TL, BR}) {
        LayoutBlock b;
        b.setCount(int32_t(windows.size()));
        // Even indices are relative in X and W, odd ones in Y and H, so windows spaced together do
        // not store their coordinates alike.
        for (int i = 0; i < windows.size(); ++i)
            placeWindow(b.record(i), windows[i], corner, i % 2 == 0, i % 2 == 1);
        const std::vector<int32_t> sel(selection.begin(), selection.end());
        // The return value tells whether anything moved, so rows whose expected list equals the
        // input must give false.
        QCOMPARE(
            distributeEqualGaps(b, sel, horizontal ? DistributeDirection::Horizontal : DistributeDirection::Vertical),
            after != windows);
        QCOMPARE(deviceRects(b), after);
    }
}

void TestLayoutTools::centring_data()
{
    // Held as an int so that −1, which is no operation of the enum, can stand for both centres in
    // turn.
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("toScreen");
    QTest::addColumn<RectList>("windows");
    QTest::addColumn<QList<int>>("selection"); // the first is the primary window
    QTest::addColumn<RectList>("after");

    const int hc = int(DeviceAlignOp::HorizontalCentres);
    const int vc = int(DeviceAlignOp::VerticalCentres);
    // The primary's centre is (100 + 500) / 2 = 300, so a window 200 wide runs from 200 to 400.
    // This operation moves windows along X only; the vertical one moves them along Y.
    QTest::newRow("horizontal centres") << hc << false << RectList{{100, 100, 500, 200}, {0, 300, 200, 400}}
                                        << QList<int>{0, 1} << RectList{{100, 100, 500, 200}, {200, 300, 400, 400}};
    // A centre between two pixels is taken on the left one.
    QTest::newRow("odd difference") << hc << false << RectList{{100, 100, 501, 200}, {0, 300, 200, 400}}
                                    << QList<int>{0, 1} << RectList{{100, 100, 501, 200}, {200, 300, 400, 400}};
    // The selection starts with 1, making window 1 the primary. Its centre lies at Y 750, and a
    // height of 50 puts the other window at 725.
    QTest::newRow("vertical centres") << vc << false << RectList{{0, 0, 50, 50}, {100, 500, 200, 1000}}
                                      << QList<int>{1, 0} << RectList{{0, 725, 50, 775}, {100, 500, 200, 1000}};
    QTest::newRow("screen, both centres, one window")
        << -1 << true << RectList{{10, 10, 970, 550}} << QList<int>{0} << RectList{{480, 270, 1440, 810}};
    // Against the screen the primary has no special place and moves like the others: 1920 − 100 =
    // 1820 and 1920 − 200 = 1720.
    QTest::newRow("screen right edge moves every window")
        << int(DeviceAlignOp::Right) << true << RectList{{0, 0, 100, 100}, {50, 50, 250, 250}} << QList<int>{0, 1}
        << RectList{{1820, 0, 1920, 100}, {1720, 50, 1920, 250}};
    QTest::newRow("screen bottom edge") << int(DeviceAlignOp::Bottom) << true << RectList{{0, 0, 100, 100}}
                                        << QList<int>{0} << RectList{{0, 980, 100, 1080}};
    QTest::newRow("primary left edge") << int(DeviceAlignOp::Left) << false
                                       << RectList{{0, 0, 100, 100}, {300, 300, 400, 400}} << QList<int>{1, 0}
                                       << RectList{{300, 0, 400, 100}, {300, 300, 400, 400}};
}

void TestLayoutTools::centring()
{
    QFETCH(int, op);
    QFETCH(bool, toScreen);
    QFETCH(RectList, windows);
    QFETCH(QList<int>, selection);
    QFETCH(RectList, after);
    // -1: both centres, one after the other, as a window is centred on the screen.
    const QList<int> ops = op < 0
        ? QList<int>{int(DeviceAlignOp::HorizontalCentres), int(DeviceAlignOp::VerticalCentres)}
        : QList<int>{op};

    // Left corners get relative X and W, top corners relative Y and H. The four passes thus cover
    // all four combinations of the modes.
    for (uint8_t corner : {TL, TR, BL, BR}) {
        LayoutBlock b;
        b.setCount(int32_t(windows.size()));
        for (int i = 0; i < windows.size(); ++i)
            placeWindow(b.record(i), windows[i], corner, corner % 2 == 0, corner < 2);
        const std::vector<int32_t> sel(selection.begin(), selection.end());
        // A row with two operations passes if either moved something. The compound assignment does
        // not short-circuit, so the second operation runs even when the first reported a move.
        bool moved = false;
        for (int o : ops)
            moved |= alignOnDevice(b, DeviceAlignOp(o), sel, sel.front(), toScreen);
        QVERIFY(moved);
        QCOMPARE(deviceRects(b), after);
        // Run again: nothing moves and nothing is written.
        const LayoutBlock done = b;
        // An aligned window must be recognised as such after its coordinates were rounded into the
        // record. Otherwise repeating the command would keep rewriting the block.
        for (int o : ops)
            QVERIFY(!alignOnDevice(b, DeviceAlignOp(o), sel, sel.front(), toScreen));
        QVERIFY(b == done);
    }
}

void TestLayoutTools::insertAtPoint_data()
{
    QTest::addColumn<QPoint>("point");
    // The expected window is 960 x 540, centred on the point and then shifted, never shrunk, to
    // lie within the screen.
    QTest::addColumn<PixelRect>("window");
    QTest::newRow("centre") << QPoint(960, 540) << PixelRect{480, 270, 1440, 810};
    // The left edge is 700 − 480 = 220 and the top is 300 − 270 = 30, so no shifting is needed.
    QTest::newRow("inside") << QPoint(700, 300) << PixelRect{220, 30, 1180, 570};
    QTest::newRow("top-left corner") << QPoint(0, 0) << PixelRect{0, 0, 960, 540};
    // Centring on Y 1079 would put the top at 809, but the lowest place that fits is 1080 − 540 =
    // 540. X is held at 960 in the same way.
    QTest::newRow("past bottom-right") << QPoint(5000, 1079) << PixelRect{960, 540, 1920, 1080};
    // Subtracting half the window from INT_MIN would leave the range of int, so the point has to
    // be limited, or the sum widened, before that step.
    QTest::newRow("far negative") << QPoint(INT_MIN, INT_MIN) << PixelRect{0, 0, 960, 540};
}

void TestLayoutTools::insertAtPoint()
{
    QFETCH(QPoint, point);
    QFETCH(PixelRect, window);

    LayoutBlock b = layoutOf({{0, 0, 100, 100}});
    // The new window is appended after the existing one, hence index 1.
    QCOMPARE(addWindowAt(b, point), std::optional<int32_t>(1));
    QCOMPARE(deviceRect(b, 1), window);
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
        QVERIFY(b.record(1).entry(a).isRelative());
    // At the screen's centre, inserting at a point has to give the same bytes as adding a window
    // without one.
    if (point == QPoint(960, 540)) {
        LayoutBlock plain = layoutOf({{0, 0, 100, 100}});
        addWindow(plain);
        QCOMPARE(bytesOf(b), bytesOf(plain));
    }
}

void TestLayoutTools::eachToolIsOneUndoStep_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("countAfter");
    // The count goes from three windows to 3 − 1 + 4 = 6.
    QTest::newRow("split") << QStringLiteral("split") << 6;
    QTest::newRow("merge") << QStringLiteral("merge") << 1;
    QTest::newRow("centre") << QStringLiteral("centre") << 3;
    QTest::newRow("equal gaps") << QStringLiteral("gaps") << 3;
    QTest::newRow("insert") << QStringLiteral("insert") << 4;
    QTest::newRow("even out") << QStringLiteral("even out") << 3;
    QTest::newRow("swap") << QStringLiteral("swap") << 3;
}

void TestLayoutTools::eachToolIsOneUndoStep()
{
    QFETCH(QString, tool);
    QFETCH(int, countAfter);

    LayoutEditor editor;
    // Loading a layout must not itself leave an undo step, as the depth is expected to be exactly
    // 1 after the edit. The uneven gaps of 20 and 400 and the unequal widths give the spacing
    // tools something to change.
    editor.replace(layoutOf({{0, 0, 480, 270}, {500, 0, 600, 270}, {1000, 0, 1920, 270}}));
    // Swapping takes exactly two selected windows, while the other tools here can work with all
    // three.
    if (tool == u"swap")
        editor.setSelection({2, 0}, 2);
    else
        editor.setSelection({0, 1, 2}, 0);
    // Taken after the selection and before the edit, this is the state that a single undo must
    // bring back.
    const LayoutBlock before = editor.block();
    Edit edit;
    if (tool == u"split")
        edit = splitEdit(0, {2, 2, 0});
    else if (tool == u"merge")
        edit = mergeEdit(editor);
    else if (tool == u"centre")
        edit = deviceAlignEdit(editor, DeviceAlignOp::VerticalCentres, true);
    else if (tool == u"gaps")
        edit = equalGapsEdit(editor, DistributeDirection::Horizontal);
    else if (tool == u"even out")
        edit = evenOutEdit(editor, EvenOutDirection::Widths);
    else if (tool == u"swap")
        edit = swapEdit(editor);
    else
        edit = insertWindowAtEdit(QPoint(100, 100));

    // An edit that changed nothing would make the undo check below meaningless, so the change is
    // verified first.
    QVERIFY(editor.apply(edit).changed);
    QCOMPARE(editor.block().count(), countAfter);
    QCOMPARE(editor.history().undoDepth(), size_t(1));
    QVERIFY(editor.undo());
    QVERIFY(editor.block() == before);
}

void TestLayoutTools::gridLayoutIsTheSplitOfANewLayout_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("gap");
    QTest::newRow("4 x 3") << 4 << 3 << 0;
    QTest::newRow("4 x 3, gap 8") << 4 << 3 << 8;
    QTest::newRow("6 x 6, gap 5") << 6 << 6 << 5;
    // One column is valid as long as there is more than one row; only 1 x 1 is refused as a split.
    QTest::newRow("1 x 2") << 1 << 2 << 0;
}

void TestLayoutTools::gridLayoutIsTheSplitOfANewLayout()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, gap);
    const SplitGrid grid{columns, rows, gap};
    const QString name = QStringLiteral("大厅");

    // Without a margin: byte for byte the editor's split of a new layout's one window.
    LayoutBlock split;
    // The reference is built in two steps, a new layout with one window and then the split. The
    // grid fill has to reach the same block in one.
    fillNewLayout(split, {name, 1, true});
    QVERIFY(!splitWindow(split, 0, grid).empty());
    // Starts from patternedBlock(), while the reference starts from a default block. The two can
    // match only if the fill leaves no trace of earlier contents.
    LayoutBlock made = patternedBlock();
    QVERIFY(fillGridLayout(made, {grid, 0, false, name}));
    QVERIFY(made == split);

    // With a margin the cells are those of the screen less the margin; relative or, asked, absolute.
    const std::vector<PixelRect> cells = splitCells({30, 30, 1890, 1050}, grid);
    // The margin of 30 leaves 1860 x 1020. The cells come from splitCells(), so the rectangles are
    // the same for both settings and only the way they are stored differs.
    for (bool absolute : {false, true}) {
        LayoutBlock b;
        QVERIFY(fillGridLayout(b, {grid, 30, absolute, name}));
        QCOMPARE(readLayoutName(b), name);
        QCOMPARE(b.count(), columns * rows);
        for (int i = 0; i < b.count(); ++i) {
            QCOMPARE(deviceRect(b, i), cells[size_t(i)]);
            const ConstWindowRecordView r = b.record(i);
            QCOMPARE(r.zOrder(), uint8_t(0));
            QCOMPARE(r.aspectMode(), kAspectNotSet);
            for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
                QCOMPARE(r.entry(a).isRelative(), !absolute);
                // A pixel value uses just the first four of the entry's eight value bytes. The
                // other four must be zero, so that nothing of a former fraction stays in them.
                if (absolute)
                    QCOMPARE(le::readI32(r.entry(a).bytes().data() + 12), 0);
            }
        }
        // The left margin as a fraction of the screen width shows that relative entries refer to
        // the whole screen and not to the area inside the margin.
        if (!absolute)
            QCOMPARE(b.record(0).entry(Axis::X).fraction(), 30.0 / 1920.0);
        else
            QCOMPARE(b.record(b.count() - 1).entry(Axis::W).pixels(), cells.back().width());
    }
}

void TestLayoutTools::gridLayoutProblems_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("kind");
    // Width and height are compared only when the kind is TooSmall; in the other rows they are
    // fillers.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    using Kind = GridLayoutProblem::Kind;
    // A grid layout may consist of a single cell, unlike a split, which refuses 1 x 1.
    QTest::newRow("1 x 1 with a margin") << 1 << 1 << 0 << 10 << int(Kind::None) << 0 << 0;
    QTest::newRow("7 columns") << 7 << 1 << 0 << 0 << int(Kind::Lines) << 0 << 0;
    QTest::newRow("0 rows") << 2 << 0 << 0 << 0 << int(Kind::Lines) << 0 << 0;
    QTest::newRow("negative gap") << 2 << 2 << -1 << 0 << int(Kind::Gap) << 0 << 0;
    QTest::newRow("negative margin") << 2 << 2 << 0 << -1 << int(Kind::Margin) << 0 << 0;
    // 1080 − 5 × 150 = 330 in 6 rows: 55.
    QTest::newRow("gaps leave cells too low") << 6 << 6 << 150 << 0 << int(Kind::TooSmall) << 195 << 55;
    // Twice 348 is 696, which leaves 384 pixels of height, or 64 for each of six rows. One more
    // pixel of margin leaves 382, and 63.67 is rounded down to 63.
    QTest::newRow("the smallest that fits") << 6 << 6 << 0 << 348 << int(Kind::None) << 0 << 0;
    QTest::newRow("one pixel more margin") << 6 << 6 << 0 << 349 << int(Kind::TooSmall) << 203 << 63;
    // The width is still 1920 − 1200 = 720, but the height would be 1080 − 1200 = −120 and is
    // reported as 0, not as a negative size.
    QTest::newRow("a margin of more than half the screen") << 1 << 1 << 0 << 600 << int(Kind::TooSmall) << 720 << 0;
    // Twice this margin does not fit in an int, so the arithmetic must be wider or limited for
    // both sizes to come out as 0.
    QTest::newRow("the largest margin") << 2 << 2 << 0 << INT_MAX << int(Kind::TooSmall) << 0 << 0;
}

void TestLayoutTools::gridLayoutProblems()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, gap);
    QFETCH(int, margin);
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    const GridLayout layout{{columns, rows, gap}, margin, false, QString()};
    const GridLayoutProblem problem = gridLayoutProblem(layout);
    QCOMPARE(int(problem.kind), kind);
    if (problem.kind == GridLayoutProblem::Kind::TooSmall) {
        QCOMPARE(problem.width, width);
        QCOMPARE(problem.height, height);
    }
    LayoutBlock b = patternedBlock();
    const LayoutBlock before = b;
    // The fill must succeed exactly when no problem is reported, and on failure the block it was
    // given has to stay as it was.
    QCOMPARE(fillGridLayout(b, layout), kind == int(GridLayoutProblem::Kind::None));
    if (kind != int(GridLayoutProblem::Kind::None))
        QVERIFY(b == before);
    else
        QCOMPARE(b.count(), columns * rows);
}

void TestLayoutTools::swapExchangesPlaces_data()
{
    QTest::addColumn<int>("cornerA");
    QTest::addColumn<bool>("relativeA");
    QTest::addColumn<int>("cornerB");
    QTest::addColumn<bool>("relativeB");
    QTest::newRow("absolute and relative") << int(TL) << false << int(BR) << true;
    QTest::newRow("both relative, corners apart") << int(TR) << true << int(BL) << true;
    QTest::newRow("both absolute, one corner") << int(TL) << false << int(TL) << false;
}

void TestLayoutTools::swapExchangesPlaces()
{
    QFETCH(int, cornerA);
    QFETCH(bool, relativeA);
    QFETCH(int, cornerB);
    QFETCH(bool, relativeB);
    // The block is patterned first, so window 1, which is never placed, has contents that can be
    // checked for being left alone.
    LayoutBlock b = patternedBlock();
    b.setCount(3);
    // The rectangles differ in width as well as position, so exchanging only the positions would
    // not pass.
    const PixelRect ra{100, 50, 700, 450}, rb{1000, 600, 1900, 1000};
    placeWindow(b.record(0), ra, uint8_t(cornerA), relativeA, !relativeA, 7);
    placeWindow(b.record(2), rb, uint8_t(cornerB), relativeB, relativeB, 200);
    // Window 2 gets its own aspect, crop type and crop value. If these travelled with the place
    // instead of staying with the window, the byte checks below would fail.
    b.record(2).setAspectMode(uint8_t(AspectMode::FillWidth));
    b.record(2).setCropType(uint8_t(CropType::Region));
    b.record(2).entry(Axis::W).setCropMode(0);
    b.record(2).entry(Axis::W).setCropPixels(33);
    const LayoutBlock before = b;

    QVERIFY(swapWindows(b, 0, 2));
    QCOMPARE(deviceRect(b, 0), rb);
    QCOMPARE(deviceRect(b, 2), ra);
    // On any canvas: the reference corner and the modes went along.
    const PixelRect canvas{0, 0, 1001, 617};
    // The odd-sized canvas separates real exchange from recalculation: relative entries scale with
    // it and absolute ones do not, so results agree only if each record took over the other's
    // corner, modes and values.
    QCOMPARE(RecordToRect(canvas, b.record(0)), RecordToRect(canvas, before.record(2)));
    QCOMPARE(RecordToRect(canvas, b.record(2)), RecordToRect(canvas, before.record(0)));
    for (auto [now, other] : {std::pair(0, 2), std::pair(2, 0)}) {
        const ConstWindowRecordView r = b.record(now);
        QCOMPARE(r.corner(), before.record(other).corner());
        // Byte 0, the corner, has changed owner and is checked above; bytes 1 to 7 must still be
        // the window's own.
        for (int k = 1; k < 8; ++k) // Z order, crop type, aspect, name bytes
            QCOMPARE(r.bytes()[size_t(k)], before.record(now).bytes()[size_t(k)]);
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
            const auto e = r.entry(a).bytes();
            const auto kept = before.record(now).entry(a).bytes();
            const auto taken = before.record(other).entry(a).bytes();
            // Each entry is divided: the mode in byte 0 and the value from byte 8 come from the
            // other window, while bytes 1 to 7 stay.
            QCOMPARE(e[0], taken[0]);
            QVERIFY(std::equal(e.begin() + 1, e.begin() + 8, kept.begin() + 1)); // crop mode, reserved, crop value
            QVERIFY(std::equal(e.begin() + 8, e.end(), taken.begin() + 8));
        }
    }
    QVERIFY(WindowRecord(b.record(1)) == WindowRecord(before.record(1)));
    // Swapping back, with the indices in the other order, must restore every byte. That holds only
    // if values are moved as stored, without a conversion that rounds.
    QVERIFY(swapWindows(b, 2, 0));
    QVERIFY(b == before);
}

void TestLayoutTools::swapRefusals()
{
    // Windows 0 and 1 lie on the same place, which makes them a valid pair with nothing to
    // exchange.
    LayoutBlock b = layoutOf({{0, 0, 500, 500}, {0, 0, 500, 500}, {600, 0, 900, 500}});
    const LayoutBlock before = b;
    QVERIFY(!swapWindows(b, 1, 1));
    QVERIFY(!swapWindows(b, 0, 3)); // beyond the count
    QVERIFY(!swapWindows(b, -1, 0));
    QVERIFY(!swapWindows(b, 0, 1)); // the same place: nothing to exchange
    QVERIFY(b == before);

    LayoutEditor editor;
    editor.replace(b);
    // Three windows do not say which two to swap, so the edit must do nothing and leave no undo
    // step behind.
    editor.setSelection({0, 1, 2}, 0);
    QVERIFY(!editor.apply(swapEdit(editor)).changed);
    QCOMPARE(editor.history().undoDepth(), size_t(0));
}

void TestLayoutTools::evenOut_data()
{
    QTest::addColumn<RectList>("rects");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("direction");
    QTest::addColumn<RectList>("after"); // the device rectangles afterwards; empty: refused, nothing changed
    QTest::addColumn<QString>("refusal");
    const int widths = int(EvenOutDirection::Widths), heights = int(EvenOutDirection::Heights);
    // The widths add up to 1920, so each window gets 640 and the row keeps its outer edges.
    QTest::newRow("flush row") << RectList{{0, 0, 500, 300}, {500, 0, 1300, 300}, {1300, 0, 1920, 300}}
                               << QList<int>{0, 1, 2} << widths
                               << RectList{{0, 0, 640, 300}, {640, 0, 1280, 300}, {1280, 0, 1920, 300}} << QString();
    // Along the row the gaps are 20 and 400. The widths total 480 + 100 + 920 = 1500, giving 500
    // each: 0 to 500, 520 to 1020 and 1420 to 1920.
    QTest::newRow("gaps kept, in the order along the row")
        << RectList{{1000, 0, 1920, 270}, {0, 0, 480, 270}, {500, 0, 600, 270}} << QList<int>{2, 0, 1} << widths
        << RectList{{1420, 0, 1920, 270}, {0, 0, 500, 270}, {520, 0, 1020, 270}} << QString();
    // 1001 pixels in 3: 333, 334, 334.
    QTest::newRow("the odd pixels spread")
        << RectList{{0, 0, 300, 100}, {300, 0, 700, 100}, {700, 0, 1001, 100}} << QList<int>{0, 1, 2} << widths
        << RectList{{0, 0, 333, 100}, {333, 0, 667, 100}, {667, 0, 1001, 100}} << QString();
    // The first window ends before row 101 and the second begins at row 100. That one shared row
    // is enough to count as a row of windows, and their heights stay as they are.
    QTest::newRow("heights differ, one pixel row in common")
        << RectList{{0, 0, 100, 101}, {100, 100, 500, 400}} << QList<int>{0, 1} << widths
        << RectList{{0, 0, 250, 101}, {250, 100, 500, 400}} << QString();
    // The gap of 10 is kept and the heights of 100 and 970 are shared out, (100 + 970) / 2 = 535
    // each.
    QTest::newRow("column") << RectList{{0, 0, 400, 100}, {0, 110, 400, 1080}} << QList<int>{0, 1} << heights
                            << RectList{{0, 0, 400, 535}, {0, 545, 400, 1080}} << QString();
    // Being even already is no refusal: the message is empty, yet the tool reports no change.
    QTest::newRow("already even") << RectList{{0, 0, 100, 100}, {100, 0, 200, 100}} << QList<int>{0, 1} << widths
                                  << RectList{{0, 0, 100, 100}, {100, 0, 200, 100}} << QString();
    // After dropping the repeat and the index beyond the count, only window 1 remains.
    QTest::newRow("one window") << RectList{{0, 0, 100, 100}, {100, 0, 200, 100}} << QList<int>{1, 1, 5} << widths
                                << RectList{} << QStringLiteral("请至少选中两个窗口。");
    QTest::newRow("overlap sideways") << RectList{{0, 0, 600, 100}, {500, 0, 1000, 100}} << QList<int>{0, 1} << widths
                                      << RectList{} << QStringLiteral("选中的窗口左右重叠，不成一行。");
    QTest::newRow("overlap in a column") << RectList{{0, 0, 100, 600}, {0, 500, 100, 1000}} << QList<int>{0, 1}
                                         << heights << RectList{} << QStringLiteral("选中的窗口上下重叠，不成一列。");
    // The first window ends where the second begins, at 360. The bottom edge is exclusive, so the
    // two share no pixel row.
    QTest::newRow("diagonal") << RectList{{0, 0, 640, 360}, {640, 360, 1280, 720}} << QList<int>{0, 1} << widths
                              << RectList{} << QStringLiteral("选中的窗口上下错开，没有共同的像素行，不成一行。");
    QTest::newRow("diagonal is no column")
        << RectList{{0, 0, 640, 360}, {640, 400, 1280, 760}} << QList<int>{0, 1} << heights << RectList{}
        << QStringLiteral("选中的窗口左右错开，没有共同的像素列，不成一列。");
    // 64 + 63 = 127 pixels in two give 63.5, and the smaller share of 63 is under the minimum.
    QTest::newRow("too narrow afterwards") << RectList{{0, 0, 64, 100}, {64, 0, 127, 100}} << QList<int>{0, 1} << widths
                                           << RectList{} << QStringLiteral("均分后的宽度只有 63 像素，小于 64 像素。");
}

void TestLayoutTools::evenOut()
{
    QFETCH(RectList, rects);
    QFETCH(QList<int>, selection);
    QFETCH(int, direction);
    QFETCH(RectList, after);
    QFETCH(QString, refusal);
    // Every window in another corner and mode, so each writes back in its own terms.
    LayoutBlock b;
    b.setCount(int32_t(rects.size()));
    for (int i = 0; i < rects.size(); ++i)
        placeWindow(b.record(i), rects[i], uint8_t(i % 4), i % 2 == 0, i % 2 == 1);
    const LayoutBlock before = b;
    const std::vector<int32_t> chosen(selection.begin(), selection.end());
    // The refusal is asked for before the tool runs, as it judges the windows where they are now.
    QCOMPARE(evenOutRefusal(b, chosen, EvenOutDirection(direction)), refusal);
    // The namespace is needed here: inside the class the plain name finds this test slot and hides
    // the function under test.
    const bool changed = tessera::evenOut(b, chosen, EvenOutDirection(direction));
    if (after.isEmpty()) {
        QVERIFY(!changed);
        QVERIFY(b == before);
        return;
    }
    // An accepted call still returns false when the windows were even to begin with.
    QCOMPARE(changed, after != rects);
    QCOMPARE(deviceRects(b), after);
    for (int i = 0; i < rects.size(); ++i)
        QCOMPARE(attributesOf(b.record(i)), attributesOf(before.record(i)));
}

// This main creates a QCoreApplication, so the tests run without a display. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestLayoutTools)
#include "tst_layouttools.moc"
