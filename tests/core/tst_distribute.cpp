#include "core/arrange/Distribute.h"
#include "core/editor/Geometry.h"

#include <QtTest>

#include <vector>

using namespace tessera;

namespace {

constexpr uint8_t TL = 0, TR = 1, BL = 2, BR = 3;

// A layout of `count` windows, all absolute, each with distinct values and a few bytes the commands must not
// touch (Z order, aspect, crop, name, the upper half of every absolute value).
LayoutBlock makeLayout(int count)
{
    LayoutBlock b;
    b.setCount(count);
    b.setReservedWord(0xA5A5A5A5u);
    for (int i = 0; i < count; ++i) {
        WindowRecordView r = b.record(i);
        r.setZOrder(uint8_t(i + 1));
        r.setAspectMode(uint8_t(i % 7));
        r.setCropType(1);
        r.setNameByte(0, uint8_t('A' + i));
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
            CoordinateEntryView e = r.entry(a);
            e.setFraction(-1.0); // leaves 0xBF in the upper bytes, then the absolute value goes in below
            e.setPixels(10 * i + int(a));
            e.setCropPixels(3);
        }
    }
    return b;
}

QString entryText(ConstCoordinateEntryView e)
{
    return e.isRelative() ? QStringLiteral("rel %1").arg(e.fraction(), 0, 'g', 17)
                          : QStringLiteral("abs %1").arg(e.pixels());
}

} // namespace

class TestDistribute : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnsAndRowsByIndex_data();
    void columnsAndRowsByIndex();
    void writesOnlyItsTwoEntries();
    void secondRunChangesNothing();
    void subToleranceDifferenceIsNoEdit();
    void emptySelection();
};

void TestDistribute::columnsAndRowsByIndex_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QList<int>>("corners");   // of the selected windows, in selection order
    QTest::addColumn<QList<int>>("positions"); // expected X or Y numerators over n, in selection order
    QTest::addColumn<QList<int>>("places");    // expected column or row from the left or top, in selection order

    QTest::newRow("one window, full width")
        << true << QList<int>{4} << QList<int>{TL} << QList<int>{0} << QList<int>{0};
    QTest::newRow("one right-referenced window, full height")
        << false << QList<int>{4} << QList<int>{BR} << QList<int>{0} << QList<int>{0};
    QTest::newRow("windows 6, 3, 10 by number")
        << true << QList<int>{5, 2, 9} << QList<int>{TL, TL, TL} << QList<int>{1, 0, 2} << QList<int>{1, 0, 2};
    QTest::newRow("top-right window first of three")
        << true << QList<int>{7, 3, 12} << QList<int>{TL, TR, BL} << QList<int>{1, 2, 2} << QList<int>{1, 0, 2};
    QTest::newRow("bottom-left window third of four, vertically")
        << false << QList<int>{0, 1, 2, 3} << QList<int>{TL, TR, BL, BR} << QList<int>{0, 1, 1, 0}
        << QList<int>{0, 1, 2, 3};
    QTest::newRow("mixed corners, vertically, unsorted")
        << false << QList<int>{11, 1, 6} << QList<int>{BR, TR, BL} << QList<int>{0, 0, 1} << QList<int>{2, 0, 1};
}

void TestDistribute::columnsAndRowsByIndex()
{
    QFETCH(bool, horizontal);
    QFETCH(QList<int>, selection);
    QFETCH(QList<int>, corners);
    QFETCH(QList<int>, positions);
    QFETCH(QList<int>, places);

    LayoutBlock b = makeLayout(16);
    for (qsizetype i = 0; i < selection.size(); ++i)
        b.record(selection[i]).setCorner(uint8_t(corners[i]));
    const std::vector<int32_t> sel(selection.begin(), selection.end());
    const double n = double(sel.size());
    const Axis pos = horizontal ? Axis::X : Axis::Y;
    const Axis size = horizontal ? Axis::W : Axis::H;

    QVERIFY(distribute(b, sel, horizontal ? DistributeDirection::Horizontal : DistributeDirection::Vertical));

    // The fractions are exact doubles: k / n and 1 / n as the division gives them.
    const PixelRect canvas{0, 0, 1200, 600};
    const int32_t extent = horizontal ? canvas.width() : canvas.height();
    for (qsizetype i = 0; i < selection.size(); ++i) {
        const ConstWindowRecordView r = std::as_const(b).record(selection[i]);
        QCOMPARE(entryText(r.entry(pos)), QStringLiteral("rel %1").arg(double(positions[i]) / n, 0, 'g', 17));
        QCOMPARE(entryText(r.entry(size)), QStringLiteral("rel %1").arg(1.0 / n, 0, 'g', 17));
        // Whatever the corner, the window lands in its column or row on any canvas.
        const PixelRect rect = RecordToRect(canvas, r);
        const int32_t start = horizontal ? rect.left : rect.top;
        QCOMPARE(start, nearestInt(extent * double(places[i]) / n));
    }
}

// Horizontally only X and W are rewritten, and they become relative; everything else of the selected records
// (absolute Y and H with their upper bytes, corner, Z order, aspect, crop, name) and every unselected record stay
// byte for byte. Vertically the mirror image.
void TestDistribute::writesOnlyItsTwoEntries()
{
    for (bool horizontal : {true, false}) {
        const LayoutBlock before = makeLayout(8);
        LayoutBlock b = before;
        const std::vector<int32_t> sel{6, 1};
        QVERIFY(distribute(b, sel, horizontal ? DistributeDirection::Horizontal : DistributeDirection::Vertical));

        LayoutBlock want = before;
        for (int k = 0; k < 2; ++k) {
            WindowRecordView r = want.record(sel[size_t(1 - k)]);
            const Axis pos = horizontal ? Axis::X : Axis::Y;
            const Axis size = horizontal ? Axis::W : Axis::H;
            r.entry(pos).setMode(1);
            r.entry(pos).setFraction(k / 2.0);
            r.entry(size).setMode(1);
            r.entry(size).setFraction(0.5);
        }
        QVERIFY2(b == want, horizontal ? "horizontal" : "vertical");
    }
}

void TestDistribute::secondRunChangesNothing()
{
    LayoutBlock b = makeLayout(12);
    b.record(9).setCorner(BR);
    const std::vector<int32_t> sel{9, 0, 4};
    QVERIFY(distribute(b, sel, DistributeDirection::Vertical));
    const LayoutBlock once = b;
    QVERIFY(!distribute(b, sel, DistributeDirection::Vertical));
    QVERIFY(b == once);
    // The other direction still has work to do.
    QVERIFY(distribute(b, sel, DistributeDirection::Horizontal));
}

// A layout that differs from the result only below one hundredth of a percent counts as unchanged: nothing to
// record, yet the block holds the computed fractions, as any edit leaves what it wrote.
void TestDistribute::subToleranceDifferenceIsNoEdit()
{
    LayoutBlock b = makeLayout(4);
    const std::vector<int32_t> sel{1, 2, 3};
    for (int k = 0; k < 3; ++k) {
        WindowRecordView r = b.record(sel[size_t(k)]);
        r.entry(Axis::X).setMode(1);
        r.entry(Axis::X).setFraction(k == 0 ? 0.0 : (k == 1 ? 0.33334 : 0.66667));
        r.entry(Axis::W).setMode(1);
        r.entry(Axis::W).setFraction(0.33339);
    }
    QVERIFY(!distribute(b, sel, DistributeDirection::Horizontal));
    for (int k = 0; k < 3; ++k) {
        const ConstWindowRecordView r = std::as_const(b).record(sel[size_t(k)]);
        QCOMPARE(r.entry(Axis::X).fraction(), double(k) / 3.0);
        QCOMPARE(r.entry(Axis::W).fraction(), 1.0 / 3.0);
    }

    b.record(3).entry(Axis::W).setFraction(0.3335); // one hundredth of a percent off: a real change
    QVERIFY(distribute(b, sel, DistributeDirection::Horizontal));
    QCOMPARE(std::as_const(b).record(3).entry(Axis::W).fraction(), 1.0 / 3.0);
    QCOMPARE(std::as_const(b).record(2).entry(Axis::X).fraction(), 1.0 / 3.0);
}

void TestDistribute::emptySelection()
{
    LayoutBlock b = makeLayout(3);
    const LayoutBlock before = b;
    QVERIFY(!distribute(b, {}, DistributeDirection::Horizontal));
    const std::vector<int32_t> outside{-1, 36};
    QVERIFY(!distribute(b, outside, DistributeDirection::Vertical));
    QVERIFY(b == before);
}

QTEST_APPLESS_MAIN(TestDistribute)
#include "tst_distribute.moc"
