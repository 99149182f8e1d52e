// The stacking commands against the drawing order they give.
#include "core/arrange/Stacking.h"
#include "core/support/RectFixtures.h"

#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// Windows 0..3 overlap in a chain (0 with 1, 1 with 2, 2 with 3); window 4 overlaps nothing. Z orders given.
LayoutBlock chain(std::initializer_list<int> z)
{
    // Neighbours in the chain share a strip 50 pixels wide, such as x 150 to 200 for windows 0 and
    // 1. Windows two apart do not touch, so a single step forward or backward has one overlapping
    // neighbour to pass.
    LayoutBlock b = layoutOf(
        {{0, 0, 200, 200}, {150, 0, 350, 200}, {300, 0, 500, 200}, {450, 0, 650, 200}, {1000, 500, 1100, 600}});
    int i = 0;
    // Values go to windows by index, so the list may hold at most one per window; the tests give
    // all five.
    for (int v : z)
        b.record(i++).setZOrder(uint8_t(v));
    return b;
}

} // namespace

// Stacking has two faces, the drawing order and the Z bytes behind it. The table checks the order
// for each command; the later tests check which Z values are written and what happens at the ends
// of the byte range.
class TestStacking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void order_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QList<int>>("order"); // drawing order after the command
        // Start: Z 0, 10, 20, 30, 40: drawing order 0 1 2 3 4.
        QTest::newRow("front") << int(StackOp::BringToFront) << QList<int>{1} << QList<int>{0, 2, 3, 4, 1};
        QTest::newRow("back") << int(StackOp::SendToBack) << QList<int>{3} << QList<int>{3, 0, 1, 2, 4};
        QTest::newRow("front, two keep their order")
            << int(StackOp::BringToFront) << QList<int>{2, 0} << QList<int>{1, 3, 4, 0, 2};
        QTest::newRow("forward past the next overlapping")
            << int(StackOp::BringForward) << QList<int>{1} << QList<int>{0, 2, 1, 3, 4};
        QTest::newRow("backward past the next overlapping")
            << int(StackOp::SendBackward) << QList<int>{2} << QList<int>{0, 2, 1, 3, 4};
        // Window 3 overlaps only window 2 below it; nothing above it overlaps: forward leaves the order.
        QTest::newRow("forward with nothing above overlapping")
            << int(StackOp::BringForward) << QList<int>{3} << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("backward, non-overlapping window")
            << int(StackOp::SendBackward) << QList<int>{4} << QList<int>{0, 1, 2, 3, 4};
    }

    void order()
    {
        QFETCH(int, op);
        QFETCH(QList<int>, selection);
        QFETCH(QList<int>, order);
        LayoutBlock b = chain({0, 10, 20, 30, 40});
        const LayoutBlock before = b;
        // The selection's own sequence carries no meaning: {2, 0} to the front still ends with 0
        // below 2, as they were drawn before.
        const std::vector<int32_t> sel(selection.begin(), selection.end());
        const bool changed = restack(b, StackOp(op), sel);
        const std::vector<int32_t> want(order.begin(), order.end());
        QCOMPARE(drawingOrder(b), want);
        // The return value must say whether the drawing order differs. When it does not, the block
        // must stay identical, so a command without effect may not renumber Z values either.
        QCOMPARE(changed, want != drawingOrder(before));
        if (!changed)
            QVERIFY(b == before);
    }

    void frontAndBackTouchOnlyTheMovedWindows()
    {
        LayoutBlock b = chain({0, 10, 20, 30, 40});
        QVERIFY(restack(b, StackOp::BringToFront, std::vector<int32_t>{1}));
        // One above the highest Z of the others: 40 + 1 = 41.
        QCOMPARE(b.record(1).zOrder(), uint8_t(41));
        QCOMPARE(b.record(0).zOrder(), uint8_t(0));
        QCOMPARE(b.record(4).zOrder(), uint8_t(40));
        // Window 0 starts at 5 here to leave room below. Two windows going under it take 5 - 2 = 3
        // and 4, keeping their order.
        LayoutBlock c = chain({5, 10, 20, 30, 40});
        QVERIFY(restack(c, StackOp::SendToBack, std::vector<int32_t>{3, 4}));
        QCOMPARE(c.record(3).zOrder(), uint8_t(3));
        QCOMPARE(c.record(4).zOrder(), uint8_t(4));
        QCOMPARE(c.record(0).zOrder(), uint8_t(5));
    }

    void noRoomInTheRangeRenumbers()
    {
        // Equal Z orders draw by index; the top is at 255: bringing window 0 to the front renumbers all.
        LayoutBlock b = chain({255, 255, 255, 255, 255});
        QVERIFY(restack(b, StackOp::BringToFront, std::vector<int32_t>{0}));
        QCOMPARE(drawingOrder(b), (std::vector<int32_t>{1, 2, 3, 4, 0}));
        // The opposite end: with all windows at 0 there is no lower value for window 4. As above,
        // the resulting order is checked, not the new Z values.
        LayoutBlock c = chain({0, 0, 0, 0, 0});
        QVERIFY(restack(c, StackOp::SendToBack, std::vector<int32_t>{4}));
        QCOMPARE(drawingOrder(c), (std::vector<int32_t>{4, 0, 1, 2, 3}));
    }
};

QTEST_APPLESS_MAIN(TestStacking)
#include "tst_stacking.moc"
