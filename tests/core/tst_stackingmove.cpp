// Moving windows to a place in the drawing order, as a drag in the window list does.
#include "core/arrange/Stacking.h"
#include "core/arrange/StackingMove.h"
#include "core/support/RectFixtures.h"

#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// Windows 0..4 in a row; Z orders given.
LayoutBlock row(std::initializer_list<int> z)
{
    // Five windows, so positions 0 to 4 are valid and the top is 4.
    LayoutBlock b = layoutOf(
        {{0, 0, 200, 200}, {150, 0, 350, 200}, {300, 0, 500, 200}, {450, 0, 650, 200}, {1000, 500, 1100, 600}});
    int i = 0;
    for (int v : z)
        b.record(i++).setZOrder(uint8_t(v));
    return b;
}

QList<int> zOrders(const LayoutBlock& b)
{
    // Listed by window index, not by drawing order, so a changed entry shows directly which window
    // was rewritten.
    QList<int> z;
    for (int i = 0; i < b.windowCount(); ++i)
        z << b.record(i).zOrder();
    return z;
}

} // namespace

// Each row checks order and Z values together, because the same order can be reached by rewriting
// one window or all of them. A move to either end should touch just the moved windows while there
// is room; a move in between renumbers.
class TestStackingMove : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void move_data()
    {
        QTest::addColumn<QList<int>>("windows");
        // The place is counted with the moved windows taken out. For {4, 0} at position 1 the
        // others are 1, 2, 3; the pair goes in after window 1, giving 1, 0, 4, 2, 3.
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("order"); // drawing order afterwards, bottom first
        // Separates the two ways of writing: 41 is the old top 40 plus one, whereas ranks count
        // from 0 at the bottom, so order 1, 2, 0, 3, 4 gives window 0 the value 2.
        QTest::addColumn<QList<int>>("z");     // Z orders of windows 0..4 afterwards
        // Start: Z 5, 10, 20, 30, 40: drawing order 0 1 2 3 4.
        QTest::newRow("to the top is to front: the others keep their Z")
            << QList<int>{1} << 4 << QList<int>{0, 2, 3, 4, 1} << QList<int>{5, 41, 20, 30, 40};
        QTest::newRow("to the bottom is to back: the others keep their Z")
            << QList<int>{3} << 0 << QList<int>{3, 0, 1, 2, 4} << QList<int>{5, 10, 20, 4, 40};
        QTest::newRow("between others: every window gets its rank")
            << QList<int>{0} << 2 << QList<int>{1, 2, 0, 3, 4} << QList<int>{2, 0, 1, 3, 4};
        QTest::newRow("several keep their own order, whatever the order given")
            << QList<int>{4, 0} << 1 << QList<int>{1, 0, 4, 2, 3} << QList<int>{1, 0, 3, 4, 2};
        QTest::newRow("a position past the top clamps to the top")
            << QList<int>{0} << 99 << QList<int>{1, 2, 3, 4, 0} << QList<int>{41, 10, 20, 30, 40};
        QTest::newRow("where it already is: nothing changes")
            << QList<int>{2} << 2 << QList<int>{0, 1, 2, 3, 4} << QList<int>{5, 10, 20, 30, 40};
        QTest::newRow("a window beyond the count is skipped")
            << QList<int>{7} << 0 << QList<int>{0, 1, 2, 3, 4} << QList<int>{5, 10, 20, 30, 40};
    }

    void move()
    {
        QFETCH(QList<int>, windows);
        QFETCH(int, position);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, z);
        LayoutBlock b = row({5, 10, 20, 30, 40});
        const LayoutBlock before = b;
        const std::vector<int32_t> moved(windows.begin(), windows.end());
        const bool changed = moveInDrawingOrder(b, moved, position);
        QCOMPARE(drawingOrder(b), std::vector<int32_t>(order.begin(), order.end()));
        QCOMPARE(zOrders(b), z);
        // Compared on the whole block, so a move that keeps the order must also leave the spaced Z
        // values 5 to 40 alone and return false.
        QCOMPARE(changed, !(b == before));
    }

    // A full range leaves no room above: the move renumbers as the to-front command does.
    void topWithoutRoomRenumbers()
    {
        LayoutBlock b = row({0, 10, 20, 30, 255});
        QVERIFY(moveInDrawingOrder(b, std::vector<int32_t>{0}, 4));
        // 255 is the largest value a byte holds, so the order 1, 2, 3, 4, 0 is written as ranks
        // and window 0, now on top, gets 4.
        QCOMPARE(zOrders(b), (QList<int>{4, 0, 1, 2, 3}));
    }
};

QTEST_APPLESS_MAIN(TestStackingMove)
#include "tst_stackingmove.moc"
