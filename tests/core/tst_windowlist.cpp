// Adding, deleting, duplicating and appending windows, against the records expected byte for byte.
#include "core/arrange/WindowList.h"
#include "core/layout/LayoutName.h"
#include "core/support/RectFixtures.h"

#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// Windows with distinct rectangles and Z orders, and a name spread over the records' name bytes.
LayoutBlock sample(int n)
{
    // Window i starts at (10 * i, 20 * i), is 100 by 100 and has Z 3 * i, so the highest Z is 3 *
    // (n - 1), which the expected Z values below build on.
    LayoutBlock b;
    for (int i = 0; i < n; ++i)
        setAbsolute(b.record(i), PixelRect{10 * i, 20 * i, 10 * i + 100, 20 * i + 100}, uint8_t(3 * i));
    b.setCount(n);
    storeLayoutName(b, QStringLiteral("一个相当长的名字abcdefghijkl"));
    return b;
}

// The bytes of record i except its name bytes.
QByteArray windowBytes(const LayoutBlock& b, int i)
{
    // Bytes 4 to 7 of a record are its name bytes. Skipping them leaves kWindowRecordSize - 4
    // bytes, the length the delete test compares with.
    const auto bytes = b.record(i).bytes();
    QByteArray out(reinterpret_cast<const char*>(bytes.data()), 4);
    out.append(reinterpret_cast<const char*>(bytes.data()) + 8, kWindowRecordSize - 8);
    return out;
}

// Walks all kMaxWindows records and not just the first count(), because the name also occupies
// records that hold no window.
QByteArray nameBytes(const LayoutBlock& b)
{
    QByteArray out;
    for (int i = 0; i < kMaxWindows; ++i)
        for (int k = 0; k < 4; ++k)
            out.append(char(b.record(i).nameByte(k)));
    return out;
}

} // namespace

// The name bytes sit inside the window records but belong to the layout as a whole. Moving,
// clearing or copying a window must therefore leave them in place, which is why the tests compare
// window bytes and name bytes separately.
class TestWindowList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addAppendsAHalfScreenWindowOnTop()
    {
        LayoutBlock b = sample(3);
        const QByteArray name = nameBytes(b);
        QCOMPARE(addWindow(b), std::optional<int32_t>(3));
        QCOMPARE(b.count(), 4);
        const auto r = b.record(3);
        QCOMPARE(r.corner(), uint8_t(0));
        QCOMPARE(r.zOrder(), uint8_t(7)); // one above the highest (6)
        QCOMPARE(r.cropType(), uint8_t(0));
        QCOMPARE(r.aspectMode(), uint8_t(6));
        // Listed in the order of the axis loop below: a window half the screen wide and high,
        // starting a quarter in, is centred from 0.25 to 0.75.
        const double expected[] = {0.25, 0.25, 0.5, 0.5};
        int i = 0;
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
            QCOMPARE(r.entry(a).mode(), uint8_t(1));
            QCOMPARE(r.entry(a).fraction(), expected[i++]);
            QCOMPARE(r.entry(a).cropPixels(), 0);
        }
        QCOMPARE(nameBytes(b), name);
        QCOMPARE(readLayoutName(b), QStringLiteral("一个相当长的名字abcdefghijkl"));
    }

    void addRefusedAtTheLimitAndKeepsZWithinRange()
    {
        // With 36 windows the block is full, so the call returns no index and must not have
        // touched a single byte.
        LayoutBlock full = sample(36);
        const LayoutBlock before = full;
        QCOMPARE(addWindow(full), std::nullopt);
        QVERIFY(full == before);
        LayoutBlock high = sample(2);
        // 255 is the largest Z a uint8_t holds. One more would wrap to 0 and put the new window at
        // the bottom, so it shares 255 instead.
        high.record(1).setZOrder(255);
        QCOMPARE(addWindow(high), std::optional<int32_t>(2));
        QCOMPARE(high.record(2).zOrder(), uint8_t(255));
    }

    void deleteClosesTheGap_data()
    {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QList<int>>("kept"); // original indices, in their new order
        QTest::newRow("first") << QList<int>{0} << QList<int>{1, 2, 3, 4};
        QTest::newRow("middle") << QList<int>{2} << QList<int>{0, 1, 3, 4};
        QTest::newRow("last") << QList<int>{4} << QList<int>{0, 1, 2, 3};
        // The repeated 3 counts once: five windows less 0, 1 and 3 leave 2 and 4, still in their
        // old order.
        QTest::newRow("several, any order, one twice") << QList<int>{3, 0, 3, 1} << QList<int>{2, 4};
        QTest::newRow("all but one") << QList<int>{0, 1, 2, 4} << QList<int>{3};
    }

    void deleteClosesTheGap()
    {
        QFETCH(QList<int>, selection);
        QFETCH(QList<int>, kept);
        const LayoutBlock before = sample(5);
        LayoutBlock b = before;
        const std::vector<int32_t> sel(selection.begin(), selection.end());
        QVERIFY(deleteWindows(b, sel));
        QCOMPARE(b.count(), int(kept.size()));
        // Survivors move as whole records, so their Z values keep any gaps the deletion made.
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(windowBytes(b, i), windowBytes(before, kept[i]));
        // The freed records are zeroed apart from their name bytes, so no remains of old windows
        // stay behind the count.
        for (int i = int(kept.size()); i < 5; ++i)
            QCOMPARE(windowBytes(b, i), QByteArray(kWindowRecordSize - 4, '\0'));
        QCOMPARE(nameBytes(b), nameBytes(before));
    }

    void deleteRefusals()
    {
        const LayoutBlock before = sample(3);
        LayoutBlock b = before;
        QVERIFY(!deleteWindows(b, std::vector<int32_t>{0, 1, 2})); // no window would be left
        QVERIFY(!deleteWindows(b, std::vector<int32_t>{}));
        // Only 0 to 2 are windows here. Index 35 is a record within the block's capacity but lies
        // beyond the count.
        QVERIFY(!deleteWindows(b, std::vector<int32_t>{3, 35, -1})); // no window of the layout
        QVERIFY(b == before);
    }

    // A copy moves right and down on the screen. Where X is measured from the right edge that
    // shortens the distance, so its sign turns negative; the same holds for Y from the bottom.
    void duplicateOffsetsOnScreenFromEachCorner_data()
    {
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("xSign");
        QTest::addColumn<int>("ySign");
        QTest::newRow("top left") << 0 << 1 << 1;
        QTest::newRow("top right") << 1 << -1 << 1;
        QTest::newRow("bottom left") << 2 << 1 << -1;
        QTest::newRow("bottom right") << 3 << -1 << -1;
    }

    void duplicateOffsetsOnScreenFromEachCorner()
    {
        QFETCH(int, corner);
        QFETCH(int, xSign);
        QFETCH(int, ySign);
        LayoutBlock b = sample(2);
        b.record(0).setCorner(uint8_t(corner));
        b.record(1).setCorner(uint8_t(corner));
        // Window 1 relative in X and Y.
        b.record(1).entry(Axis::X).setMode(1);
        b.record(1).entry(Axis::X).setFraction(0.5);
        b.record(1).entry(Axis::Y).setMode(1);
        b.record(1).entry(Axis::Y).setFraction(0.25);
        const LayoutBlock before = b;
        // Copies are appended in selection order, not by index: window 1 becomes record 2 and
        // window 0 becomes record 3.
        const std::vector<int32_t> added = duplicateWindows(b, std::vector<int32_t>{1, 0});
        QCOMPARE(added, (std::vector<int32_t>{2, 3}));
        QCOMPARE(b.count(), 4);
        // Window 1's copy: fractions moved by 2 % of the screen.
        QCOMPARE(b.record(2).entry(Axis::X).fraction(), 0.5 + xSign * 0.02);
        QCOMPARE(b.record(2).entry(Axis::Y).fraction(), 0.25 + ySign * 0.02);
        // Window 0's copy: pixels moved by 2 % of 1920 and of 1080.
        QCOMPARE(b.record(3).entry(Axis::X).pixels(), 0 + xSign * 38);
        // The pixel shift is rounded to the nearest whole number: 1920 * 0.02 = 38.4 gives 38, and
        // 1080 * 0.02 = 21.6 gives 22.
        QCOMPARE(b.record(3).entry(Axis::Y).pixels(), 0 + ySign * 22);
        QCOMPARE(b.record(3).entry(Axis::W).pixels(), 100);
        // On top, in selection order; the originals untouched.
        QCOMPARE(b.record(2).zOrder(), uint8_t(4));
        // The highest Z before was 3, so the copies get 4 and 5, and the window selected last ends
        // on top.
        QCOMPARE(b.record(3).zOrder(), uint8_t(5));
        QCOMPARE(windowBytes(b, 0), windowBytes(before, 0));
        QCOMPARE(nameBytes(b), nameBytes(before));
    }

    void duplicateThatWouldNotFitChangesNothing()
    {
        LayoutBlock b = sample(35);
        const LayoutBlock before = b;
        // 35 + 2 would exceed 36, so not even the first copy is made. The single copy below still
        // fits and takes the last record, 35.
        QVERIFY(duplicateWindows(b, std::vector<int32_t>{0, 1}).empty());
        QVERIFY(b == before);
        QCOMPARE(duplicateWindows(b, std::vector<int32_t>{7}), std::vector<int32_t>{35});
    }
};

QTEST_APPLESS_MAIN(TestWindowList)
#include "tst_windowlist.moc"
