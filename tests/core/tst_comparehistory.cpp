/*
 * Checks when two layouts count as equal and how the undo history trades whole blocks with the
 * document. The comparison tests build records that differ in one respect and expect fractions to
 * be cut to a hundredth of a percent, while name bytes and records beyond the count are ignored.
 * The history tests push the block as it stood before an edit, then pass the live block to Undo
 * and Redo, which overwrite it and keep the replaced state for the opposite direction.
 */
#include "core/editor/Compare.h"
#include "core/editor/EditHistory.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "support/BlockFixtures.h"

#include <QTest>

using namespace tessera;
using namespace tessera::test;

class TestCompareHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameCoordinate_data();
    void sameCoordinate();
    void sameWindowRecordIgnoresNameBytes();
    void sameLayoutLooksOnlyBelowCount();
    void undoRedoStacks();
    void undoRestoresNameBytes();
};

namespace {

// The X coordinate of one record as table data: a nonzero mode makes value a fraction, zero makes
// it pixels, and cropMode chooses between percent and pixels for crop in the same way.
struct Entry {
    uint8_t mode = 1, cropMode = 0;
    double value = 0;
    double crop = 0;
};

WindowRecord withX(const Entry& e)
{
    WindowRecord r;
    CoordinateEntryView x = r.view().entry(Axis::X);
    x.setMode(e.mode);
    x.setCropMode(e.cropMode);
    if (e.mode)
        x.setFraction(e.value);
    else
        x.setPixels(int32_t(e.value));
    if (e.cropMode)
        x.setCropPercent(float(e.crop));
    else
        x.setCropPixels(int32_t(e.crop));
    return r;
}

} // namespace

Q_DECLARE_METATYPE(Entry)

void TestCompareHistory::sameCoordinate_data()
{
    QTest::addColumn<Entry>("a");
    QTest::addColumn<Entry>("b");
    QTest::addColumn<bool>("same");
    // Fractions compare in whole ten-thousandths: 2500.9 is cut to 2500 and so equals 0.25, while
    // 0.2501 in the next row gives 2501.
    QTest::newRow("0.25 vs 0.25009") << Entry{1, 0, 0.25, 0} << Entry{1, 0, 0.25009, 0} << true;
    QTest::newRow("0.25 vs 0.2501") << Entry{1, 0, 0.25, 0} << Entry{1, 0, 0.2501, 0} << false;
    QTest::newRow("0.25 vs 0.25004") << Entry{1, 0, 0.25, 0} << Entry{1, 0, 0.25004, 0} << true;
    // Crop percentages are cut to hundredths: 12.341 and 12.349 both give 1234.
    QTest::newRow("crop 12.341 vs 12.349") << Entry{1, 1, 0.5, 12.341} << Entry{1, 1, 0.5, 12.349} << true;
    QTest::newRow("crop 12.34 vs 12.35") << Entry{1, 1, 0.5, 12.34} << Entry{1, 1, 0.5, 12.35} << false;
    QTest::newRow("absolute equal") << Entry{0, 0, 64, 3} << Entry{0, 0, 64, 3} << true;
    QTest::newRow("absolute differs by one") << Entry{0, 0, 64, 0} << Entry{0, 0, 65, 0} << false;
    QTest::newRow("absolute crop differs") << Entry{0, 0, 64, 3} << Entry{0, 0, 64, 4} << false;
    QTest::newRow("mode differs") << Entry{0, 0, 0, 0} << Entry{1, 0, 0, 0} << false;
    QTest::newRow("crop mode differs") << Entry{1, 0, 0.5, 0} << Entry{1, 1, 0.5, 0} << false;
    // -0.9 and 0.9 ten-thousandths both become 0; rounding down would give -1 and 0.
    QTest::newRow("negative truncates towards zero") << Entry{1, 0, -0.00009, 0} << Entry{1, 0, 0.00009, 0} << true;
}

void TestCompareHistory::sameCoordinate()
{
    QFETCH(Entry, a);
    QFETCH(Entry, b);
    QFETCH(bool, same);
    const WindowRecord ra = withX(a), rb = withX(b);
    QCOMPARE(SameCoordinate(ra.view().entry(Axis::X), rb.view().entry(Axis::X)), same);
    QCOMPARE(SameCoordinate(rb.view().entry(Axis::X), ra.view().entry(Axis::X)), same);
    // The records differ in X at most, so the record comparison must agree with the coordinate's.
    QCOMPARE(SameWindowRecord(ra.view(), rb.view()), same);
}

void TestCompareHistory::sameWindowRecordIgnoresNameBytes()
{
    WindowRecord a = withX({1, 0, 0.5, 0});
    WindowRecord b = a;
    b.view().setNameByte(2, 0x41);
    QVERIFY(SameWindowRecord(a.view(), b.view()));
    b.view().setAspectMode(3);
    QVERIFY(!SameWindowRecord(a.view(), b.view()));
    // Starts again from a, so that the Z order is the sole difference.
    WindowRecord c = a;
    c.view().setZOrder(9);
    QVERIFY(!SameWindowRecord(a.view(), c.view()));
}

void TestCompareHistory::sameLayoutLooksOnlyBelowCount()
{
    LayoutBlock a;
    fillNewLayout(a, {QString(), 4, true});
    LayoutBlock b = a;
    b.setReservedWord(99);
    b.record(4).setZOrder(7); // beyond the count
    QVERIFY(SameLayout(a, b));
    // With four windows, record 3 is the last that counts.
    b.record(3).setCorner(2);
    QVERIFY(!SameLayout(a, b));
    LayoutBlock c = a;
    c.setCount(5);
    QVERIFY(!SameLayout(a, c));

    LayoutBlock wild = a, wild2 = a; // a damaged count never reads past the last record
    wild.setCount(1000);
    wild2.setCount(1000);
    QVERIFY(SameLayout(wild, wild2));
}

void TestCompareHistory::undoRedoStacks()
{
    EditHistory h;
    LayoutBlock current;
    QVERIFY(!h.canUndo() && !h.canRedo());
    QVERIFY(!h.Undo(current));

    LayoutBlock s1 = patternedBlock(1), s2 = patternedBlock(2), s3 = patternedBlock(3);
    h.PushUndoSnapshot(s1);
    h.PushUndoSnapshot(s2);
    current = s3;
    QVERIFY(h.Undo(current));
    QVERIFY(current == s2);
    QVERIFY(h.canUndo() && h.canRedo());
    QVERIFY(h.Redo(current));
    QVERIFY(current == s3);
    // s3 goes to the redo stack first, then s2, which leaves s1 in current and two steps to redo.
    QVERIFY(h.Undo(current) && h.Undo(current));
    QVERIFY(current == s1);
    QCOMPARE(h.redoDepth(), size_t(2));

    // A new edit empties the redo stack.
    h.PushUndoSnapshot(current);
    QVERIFY(!h.canRedo());
    // Both earlier snapshots were used up by the undos, so the new one stands alone.
    QCOMPARE(h.undoDepth(), size_t(1));

    h.ClearHistory();
    QVERIFY(!h.canUndo() && !h.canRedo());
}

void TestCompareHistory::undoRestoresNameBytes()
{
    LayoutBlock doc;
    fillNewLayout(doc, {QStringLiteral("old"), 2, true});
    EditHistory h;
    const LayoutBlock before = doc;
    doc.record(0).setZOrder(5); // a window edit
    h.PushUndoSnapshot(before);
    storeLayoutName(doc, QStringLiteral("new")); // a rename records no step
    // The snapshot is a whole block, so the old name returns with the old Z order; the renamed
    // state goes to the redo stack.
    QVERIFY(h.Undo(doc));
    QCOMPARE(readLayoutName(doc), QStringLiteral("old"));
    QVERIFY(h.Redo(doc));
    QCOMPARE(readLayoutName(doc), QStringLiteral("new"));
    QCOMPARE(doc.record(0).zOrder(), uint8_t(5));
}

QTEST_APPLESS_MAIN(TestCompareHistory)
#include "tst_comparehistory.moc"
