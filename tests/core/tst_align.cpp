/*
 * Checks the align and match-size command, alignOrMatchSize(), and copyCoordinateValue(), which
 * copies a single coordinate, on layouts built in memory. A test describes windows as Win values;
 * Canvas writes them into a LayoutBlock and draws it into a HitCache, and the command takes both,
 * so a test that changes the block has to redraw before the next command. Results are judged on
 * the records themselves: describe() turns one into text for readable failures, and whole blocks
 * are compared to catch writes elsewhere.
 */
#include "core/arrange/Align.h"
#include "core/editor/HitCache.h"

#include <QtTest>

#include <algorithm>
#include <vector>

using namespace tessera;

namespace {

// One coordinate entry as a test writes it: absolute pixels or a relative fraction.
struct Coord {
    bool relative = false;
    // Pixels when relative is false, otherwise a share of the canvas width or height: 0.25 on a
    // canvas 1440 wide is 360. Whole pixel numbers of 32 bits fit in a double exactly.
    double value = 0;
};
Coord px(int v) { return {false, double(v)}; }
Coord fr(double v) { return {true, v}; }

struct Win {
    uint8_t corner = 0;
    Coord x, y, w, h;
};

// The odd values measure X from the right edge of the canvas, and 2 and 3 measure Y from the
// bottom. Two windows can thus share a side on one axis and differ on the other, which is what the
// rows below turn on.
constexpr uint8_t TL = 0, TR = 1, BL = 2, BR = 3;

void writeCoord(CoordinateEntryView e, Coord c)
{
    e.setMode(c.relative ? 1 : 0);
    if (c.relative)
        e.setFraction(c.value);
    else
        e.setPixels(int32_t(c.value));
}

// Leaves the Z order and the name as they are, so primaryAndOneOther() can write an expected
// window over a copy of the old block and compare everything.
void writeWin(WindowRecordView r, const Win& win)
{
    r.setCorner(win.corner);
    writeCoord(r.entry(Axis::X), win.x);
    writeCoord(r.entry(Axis::Y), win.y);
    writeCoord(r.entry(Axis::W), win.w);
    writeCoord(r.entry(Axis::H), win.h);
}

// Seventeen significant digits are enough to tell any two doubles apart, so equal text means equal
// values. Z order and name are left out; the whole-block comparisons cover those.
QString describe(ConstWindowRecordView r)
{
    QString s = QStringLiteral("corner %1").arg(r.corner());
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        const auto e = r.entry(a);
        s += e.isRelative() ? QStringLiteral(" rel %1").arg(e.fraction(), 0, 'g', 17)
                            : QStringLiteral(" abs %1").arg(e.pixels());
    }
    return s;
}

// A layout as the canvas shows it: the block and the hit cache of its last drawing on `canvas`.
struct Canvas {
    LayoutBlock block;
    PixelRect canvas;
    HitCache cache;

    // The count and the records are written before redraw(), which draws from the block. Each
    // window gets its index as Z order and a name byte of its own.
    Canvas(int cw, int ch, const std::vector<Win>& windows) : canvas{0, 0, cw, ch}
    {
        block.setCount(int32_t(windows.size()));
        for (size_t i = 0; i < windows.size(); ++i) {
            WindowRecordView r = block.record(int(i));
            r.setZOrder(uint8_t(i));
            r.setNameByte(0, uint8_t('a' + i)); // a byte the commands must leave alone
            writeWin(r, windows[i]);
        }
        redraw();
    }
    // Writing to the block does not change the cache: call this after a command, before rect() or
    // another command is to see the new positions.
    void redraw() { cache.RebuildHitCache(buildDrawList(block, canvas)); }
    PixelRect rect(int i) const { return cache.rectOf(i).value_or(PixelRect{}); }
};

} // namespace

Q_DECLARE_METATYPE(Coord)
Q_DECLARE_METATYPE(Win)
Q_DECLARE_METATYPE(AlignOp)

class TestAlign : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void primaryAndOneOther_data();
    void primaryAndOneOther();
    void followsSelectionOrderAndSkipsUnchanged();
    void nothingHappensWithoutAUsablePrimary_data();
    void nothingHappensWithoutAUsablePrimary();
    void copyRuleReadsAbsoluteAsSigned_data();
    void copyRuleReadsAbsoluteAsSigned();
};

// Window 0 is the primary window, window 1 the one that follows it; window 2 is not selected.
void TestAlign::primaryAndOneOther_data()
{
    QTest::addColumn<AlignOp>("op");
    QTest::addColumn<int>("cw");
    QTest::addColumn<int>("ch");
    QTest::addColumn<Win>("primary");
    QTest::addColumn<Win>("other");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<Win>("expected");

    // Same side: the field copy rule.
    QTest::newRow("left, relative to relative is exact")
        << AlignOp::Left << 1000 << 600 << Win{TL, fr(0.25), px(0), px(100), px(100)}
        << Win{TL, fr(0.5), px(300), px(80), px(80)} << true << Win{TL, fr(0.25), px(300), px(80), px(80)};
    // X is measured from the left in both, although one hangs at the bottom, so the value is
    // copied and takes the mode of the target: 0.25 * 1440 = 360.
    QTest::newRow("left, relative 0.25 to absolute on 1440")
        << AlignOp::Left << 1440 << 800 << Win{TL, fr(0.25), px(0), px(100), px(100)}
        << Win{BL, px(10), px(300), px(80), px(80)} << true << Win{BL, px(360), px(300), px(80), px(80)};
    // 0.7 * 1001 = 700.7, cut to 700 and not rounded to 701.
    QTest::newRow("left, relative 0.7 to absolute on 1001 truncates")
        << AlignOp::Left << 1001 << 600 << Win{TL, fr(0.7), px(0), px(100), px(100)}
        << Win{TL, px(10), px(300), px(80), px(80)} << true << Win{TL, px(700), px(300), px(80), px(80)};
    QTest::newRow("left, absolute to relative")
        << AlignOp::Left << 1440 << 800 << Win{BL, px(360), px(0), px(100), px(100)}
        << Win{TL, fr(0.5), px(300), px(80), px(80)} << true << Win{TL, fr(0.25), px(300), px(80), px(80)};
    QTest::newRow("right, both from the right")
        << AlignOp::Right << 1001 << 600 << Win{BR, fr(0.7), px(0), px(100), px(100)}
        << Win{TR, px(20), fr(0.1), px(80), px(80)} << true << Win{TR, px(700), fr(0.1), px(80), px(80)};
    QTest::newRow("top, both from the top")
        << AlignOp::Top << 1000 << 800 << Win{TR, px(0), fr(0.25), px(100), px(100)}
        << Win{TL, px(500), px(0), px(80), px(80)} << true << Win{TL, px(500), px(200), px(80), px(80)};
    // An absolute 30 becomes 30 / 600 = 0.05 for the relative target. Its height of 50 plays no
    // part, since both values are distances from the bottom.
    QTest::newRow("bottom, both from the bottom")
        << AlignOp::Bottom << 1000 << 600 << Win{BL, px(0), px(30), px(100), px(100)}
        << Win{BR, px(500), fr(0.5), px(80), px(50)} << true << Win{BR, px(500), fr(0.05), px(80), px(50)};

    // Different sides: the new edge through RectToRecord, measured from the window's own corner.
    // Other drawn at 650..950; aligned to 100..400, so X from the right is 1000 - 400.
    QTest::newRow("left, top-right window to top-left primary, absolute")
        << AlignOp::Left << 1000 << 600 << Win{TL, px(100), px(0), px(200), px(100)}
        << Win{TR, px(50), px(300), px(300), px(80)} << true << Win{TR, px(600), px(300), px(300), px(80)};
    QTest::newRow("left, top-right window to top-left primary, relative")
        << AlignOp::Left << 1000 << 600 << Win{TL, px(100), px(0), px(200), px(100)}
        << Win{TR, fr(0.05), px(300), px(300), px(80)} << true << Win{TR, fr(0.6), px(300), px(300), px(80)};
    // Primary drawn at 700..900 and measured from the right: its X says nothing about a left-referenced window.
    QTest::newRow("left, top-left window to top-right primary")
        << AlignOp::Left << 1000 << 600 << Win{TR, px(100), px(0), px(200), px(100)}
        << Win{TL, px(10), px(300), px(50), px(80)} << true << Win{TL, px(700), px(300), px(50), px(80)};
    // The primary's bottom edge is 300 above the canvas bottom and it is 100 high, so it is drawn
    // from 200 to 300. The other window measures from the top and gets 200 / 600.
    QTest::newRow("top, top-right window to bottom-right primary")
        << AlignOp::Top << 1000 << 600 << Win{BR, px(0), fr(0.5), px(100), px(100)}
        << Win{TR, px(10), fr(0.1), px(50), px(80)} << true << Win{TR, px(10), fr(200.0 / 600.0), px(50), px(80)};
    // Other drawn at 500..600, primary at 700..900: the other moves to 800..900.
    QTest::newRow("right, top-left window to top-right primary")
        << AlignOp::Right << 1000 << 600 << Win{TR, px(100), px(0), px(200), px(100)}
        << Win{TL, fr(0.5), px(300), px(100), px(80)} << true << Win{TL, fr(0.8), px(300), px(100), px(80)};
    // The new top is 100 and the height 50, so the window ends at 150, which is 600 - 150 = 450
    // from the bottom.
    QTest::newRow("top, bottom-left window to top-left primary")
        << AlignOp::Top << 1000 << 600 << Win{TL, px(0), px(100), px(100), px(200)}
        << Win{BL, px(300), px(10), px(80), px(50)} << true << Win{BL, px(300), px(450), px(80), px(50)};
    // The primary ends at 100 + 200 = 300, and so must the window, whose Y from the bottom is then
    // 600 - 300 = 300.
    QTest::newRow("bottom, bottom-left window to top-left primary")
        << AlignOp::Bottom << 1000 << 600 << Win{TL, px(0), px(100), px(100), px(200)}
        << Win{BL, px(300), px(10), px(80), px(50)} << true << Win{BL, px(300), px(300), px(80), px(50)};

    // Sizes are copied whatever the corners; a right-referenced window keeps its X, so its right edge stays.
    QTest::newRow("same width, relative to absolute")
        << AlignOp::SameWidth << 1440 << 800 << Win{TR, px(0), px(0), fr(0.25), px(100)}
        << Win{TR, px(40), px(300), px(100), px(80)} << true << Win{TR, px(40), px(300), px(360), px(80)};
    QTest::newRow("same height, absolute to relative")
        << AlignOp::SameHeight << 1000 << 800 << Win{BR, px(0), px(0), px(100), px(200)}
        << Win{TL, px(300), px(300), px(80), fr(0.5)} << true << Win{TL, px(300), px(300), px(80), fr(0.25)};
    // Each axis is converted by itself: 360 / 1440 = 0.25 for the width, 0.5 * 800 = 400 for the
    // height.
    QTest::newRow("same size, mixed modes")
        << AlignOp::SameSize << 1440 << 800 << Win{TL, px(0), px(0), px(360), fr(0.5)}
        << Win{BR, px(0), px(0), fr(0.5), px(100)} << true << Win{BR, px(0), px(0), fr(0.25), px(400)};

    // Nothing to do: the rectangles already agree, whatever the modes.
    QTest::newRow("left, already aligned")
        << AlignOp::Left << 1000 << 600 << Win{TL, px(100), px(0), px(200), px(100)}
        << Win{TL, px(100), px(300), px(50), px(80)} << false << Win{TL, px(100), px(300), px(50), px(80)};
    // The left edge is 0.25 * 1440 = 360 for the primary and 1440 - 980 - 100 = 360 for the other.
    QTest::newRow("left, already aligned in other terms")
        << AlignOp::Left << 1440 << 800 << Win{TL, fr(0.25), px(0), px(200), px(100)}
        << Win{TR, px(980), px(300), px(100), px(80)} << false << Win{TR, px(980), px(300), px(100), px(80)};
    QTest::newRow("bottom, already aligned")
        << AlignOp::Bottom << 1000 << 600 << Win{TL, px(0), px(100), px(100), px(200)}
        << Win{BR, px(0), px(300), px(80), px(50)} << false << Win{BR, px(0), px(300), px(80), px(50)};
    QTest::newRow("same size, equal rectangles with other modes")
        << AlignOp::SameSize << 1440 << 800 << Win{TL, px(0), px(0), px(360), fr(0.5)}
        << Win{TL, px(500), px(0), fr(0.25), px(400)} << false << Win{TL, px(500), px(0), fr(0.25), px(400)};
    QTest::newRow("same height, equal heights")
        << AlignOp::SameHeight << 1000 << 600 << Win{TL, px(0), px(0), px(100), fr(0.5)}
        << Win{TL, px(500), px(0), px(10), fr(0.5)} << false << Win{TL, px(500), px(0), px(10), fr(0.5)};
    // The rectangles decide: 701 drawn pixels against 700 counts as a change, although truncating 700.7 writes
    // back the 700 the record already holds.
    QTest::newRow("same width, counted as a change by the rectangles")
        << AlignOp::SameWidth << 1001 << 600 << Win{TL, px(0), px(0), fr(0.7), px(100)}
        << Win{TL, px(0), px(200), px(700), px(80)} << true << Win{TL, px(0), px(200), px(700), px(80)};
}

void TestAlign::primaryAndOneOther()
{
    QFETCH(AlignOp, op);
    QFETCH(int, cw);
    QFETCH(int, ch);
    QFETCH(Win, primary);
    QFETCH(Win, other);
    QFETCH(bool, changed);
    QFETCH(Win, expected);

    const Win bystander{TL, px(5), px(5), px(500), px(400)};
    Canvas c(cw, ch, {primary, other, bystander});
    const LayoutBlock before = c.block;
    // The primary stands last in the list, so its place does not decide which window is the
    // primary; the index 0 passed after the list does.
    const std::vector<int32_t> selection{1, 0};

    QCOMPARE(alignOrMatchSize(c.block, op, selection, 0, c.cache, c.canvas), changed);

    LayoutBlock want = before;
    writeWin(want.record(1), expected);
    QCOMPARE(describe(c.block.record(1)), describe(want.record(1)));
    QVERIFY(c.block == want); // primary, bystander, names and the rest of the block untouched
}

// Every selected window follows, the primary one is skipped wherever it stands in the list, and a window whose
// rectangle is already in place keeps its record byte for byte (here a typed fraction that draws at the same row).
void TestAlign::followsSelectionOrderAndSkipsUnchanged()
{
    Canvas c(1000, 600,
             {Win{TL, px(10), px(0), px(50), px(50)}, Win{TL, px(300), fr(0.3334), px(50), px(50)},
              Win{TL, fr(0.1), px(200), px(50), px(50)}, Win{TR, px(0), px(300), px(50), px(50)}});
    const LayoutBlock before = c.block;
    // Window 2 is the primary, drawn with its top at 200. Window 1 is at 0.3334 * 600 = 200.04,
    // which is drawn at 200 as well, so it stays; windows 0 and 3 have to move.
    const std::vector<int32_t> selection{3, 2, 0, 1};
    QVERIFY(alignOrMatchSize(c.block, AlignOp::Top, selection, 2, c.cache, c.canvas));

    for (int i : {1, 2})
        QVERIFY2(std::ranges::equal(c.block.record(i).bytes(), before.record(i).bytes()),
                 qPrintable(describe(c.block.record(i))));
    QCOMPARE(describe(c.block.record(0)), QStringLiteral("corner 0 abs 10 abs 200 abs 50 abs 50"));
    QCOMPARE(describe(c.block.record(3)), QStringLiteral("corner 1 abs 0 abs 200 abs 50 abs 50"));
    // The second command below needs the new rectangles in the cache: with the old ones windows 0
    // and 3 would still count as out of place.
    c.redraw();
    for (int i : {0, 1, 3})
        QCOMPARE(c.rect(i).top, 200);

    const LayoutBlock aligned = c.block;
    QVERIFY(!alignOrMatchSize(c.block, AlignOp::Top, selection, 2, c.cache, c.canvas));
    QVERIFY(c.block == aligned);
}

void TestAlign::nothingHappensWithoutAUsablePrimary_data()
{
    QTest::addColumn<int>("primary");
    QTest::addColumn<Win>("primaryWin");
    QTest::addColumn<int>("cw");
    QTest::addColumn<bool>("drawn");

    const Win ok{TL, px(100), px(100), px(200), px(200)};
    QTest::newRow("no primary window") << -1 << ok << 1000 << true;
    // Records run from 0 to 35, so 36 is the first index past them.
    QTest::newRow("primary past the last record") << 36 << ok << 1000 << true;
    QTest::newRow("primary zero wide") << 0 << Win{TL, px(100), px(100), px(0), px(200)} << 1000 << true;
    QTest::newRow("primary zero high") << 0 << Win{TL, px(100), px(100), px(200), fr(0.0)} << 1000 << true;
    QTest::newRow("nothing drawn yet") << 0 << ok << 1000 << false;
    QTest::newRow("empty canvas") << 0 << ok << 0 << true;
}

void TestAlign::nothingHappensWithoutAUsablePrimary()
{
    QFETCH(int, primary);
    QFETCH(Win, primaryWin);
    QFETCH(int, cw);
    QFETCH(bool, drawn);

    // The second window differs from the primary in every edge and in both sizes, so each of the
    // commands would change it if the primary were usable.
    Canvas c(1000, 600, {primaryWin, Win{TL, px(500), px(400), px(50), px(60)}});
    if (!drawn)
        c.cache.clear();
    // Changed after the cache was built on 1000 by 600, so the empty canvas is met with rectangles
    // still in the cache.
    c.canvas.right = cw;
    const LayoutBlock before = c.block;
    const std::vector<int32_t> selection{0, 1};
    for (AlignOp op : {AlignOp::Left, AlignOp::Right, AlignOp::Top, AlignOp::Bottom, AlignOp::SameWidth,
                       AlignOp::SameHeight, AlignOp::SameSize}) {
        QVERIFY(!alignOrMatchSize(c.block, op, selection, int32_t(primary), c.cache, c.canvas));
        QVERIFY(c.block == before);
    }
}

void TestAlign::copyRuleReadsAbsoluteAsSigned_data()
{
    QTest::addColumn<Coord>("primary");
    QTest::addColumn<Coord>("target");
    QTest::addColumn<int>("extent");
    QTest::addColumn<Coord>("expected");

    // -20 / 1000 = -0.02; read as unsigned, the same 32 bits would be 4294967276.
    QTest::newRow("negative pixels to a fraction") << px(-20) << fr(0.3) << 1000 << fr(-0.02);
    // -0.0255 * 1000 = -25.5, which becomes -25; rounding down would give -26.
    QTest::newRow("negative fraction truncates toward zero") << fr(-0.0255) << px(7) << 1000 << px(-25);
    QTest::newRow("negative pixels copied") << px(-20) << px(7) << 1000 << px(-20);
}

void TestAlign::copyRuleReadsAbsoluteAsSigned()
{
    QFETCH(Coord, primary);
    QFETCH(Coord, target);
    QFETCH(int, extent);
    QFETCH(Coord, expected);

    WindowRecord p, t, want;
    writeCoord(p.view().entry(Axis::X), primary);
    writeCoord(t.view().entry(Axis::X), target);
    writeCoord(want.view().entry(Axis::X), expected);
    // The target keeps its own mode and only its value is converted, against extent. std::as_const
    // makes the source a read-only view.
    copyCoordinateValue(t.view().entry(Axis::X), std::as_const(p).view().entry(Axis::X), extent);
    QCOMPARE(describe(t), describe(want));
}

QTEST_APPLESS_MAIN(TestAlign)
#include "tst_align.moc"
