// The comparison the overlay and `diff` show: per window moved, resized, added, removed or otherwise changed,
// with device rectangles, and the changes with their device pixels.
#include "core/editor/LayoutCompare.h"
#include "core/layout/Presets.h"

#include <QTest>

using namespace tessera;

// Sets a fixed four-window layout against variants of it with compareForView() and checks the
// result from two sides. windows_data() makes one row of each variant, and windows() reduces the
// per-window deltas to a short string of marks and checks their rectangles.
// changesCarryDevicePixels() looks at the list of single changes instead. quarters() supplies both
// sides, so a variant differs from the base only where the test writes to it.
Q_DECLARE_METATYPE(tessera::LayoutBlock)

namespace {

// Windows in a grid of 3 × 2, 640 × 540 pixels each, in absolute values; the first `windows` of them count.
LayoutBlock quarters(int windows = 4)
{
    LayoutBlock b;
    fillNewLayout(b, {QStringLiteral("大厅"), 6, false});
    for (int i = 0; i < 6; ++i) {
        // The remainder gives the column and the quotient the row: i = 4 gets x 640 and y 540.
        const int32_t values[4] = {(i % 3) * 640, (i / 3) * 540, 640, 540};
        for (int k = 0; k < 4; ++k) {
            b.record(i).entry(Axis(k)).setMode(0);
            b.record(i).entry(Axis(k)).setPixels(values[k]);
        }
    }
    // All six records are filled whatever the count, so quarters(6) differs from quarters(4) in
    // the count alone, and windows 5 and 6 must show as added.
    b.setCount(windows);
    return b;
}

} // namespace

class TestLayoutCompare : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windows_data();
    void windows();
    void changesCarryDevicePixels();
};

void TestLayoutCompare::windows_data()
{
    QTest::addColumn<LayoutBlock>("b");
    QTest::addColumn<QString>("expected"); // per changed window: number and its marks, "2:m" moved, "r", "a", "d", "o"

    QTest::newRow("same") << quarters() << QString();

    LayoutBlock moved = quarters();
    moved.record(1).entry(Axis::X).setPixels(moved.record(1).entry(Axis::X).pixels() - 100);
    QTest::newRow("moved") << moved << QStringLiteral("2:m");

    LayoutBlock resized = quarters();
    resized.record(2).entry(Axis::H).setPixels(100);
    QTest::newRow("resized") << resized << QStringLiteral("3:r");

    LayoutBlock both = quarters();
    both.record(0).entry(Axis::Y).setPixels(10);
    both.record(0).entry(Axis::W).setPixels(300);
    both.record(0).setZOrder(9);
    QTest::newRow("moved, resized and raised") << both << QStringLiteral("1:mro");

    QTest::newRow("added") << quarters(6) << QStringLiteral("5:a 6:a");
    QTest::newRow("removed") << quarters(3) << QStringLiteral("4:d");

    // The same pixel from a fraction: a change of a stored value, not a move.
    LayoutBlock relative = quarters();
    // Window 4 begins the second row, so its x is 0 and the fraction becomes 0 / 1920 = 0.0; the
    // mode goes from 0 to 1 while the pixel stays.
    ConstWindowRecordView r = relative.record(3);
    const int32_t x = r.entry(Axis::X).pixels();
    relative.record(3).entry(Axis::X).setMode(1);
    relative.record(3).entry(Axis::X).setFraction(double(x) / 1920.0);
    QTest::newRow("another mode, same pixels") << relative << QStringLiteral("4:o");
}

void TestLayoutCompare::windows()
{
    QFETCH(LayoutBlock, b);
    QFETCH(QString, expected);
    const LayoutBlock a = quarters();
    const LayoutCompareResult result = compareForView(a, b);
    QStringList marks;
    for (const WindowDelta& w : result.windows) {
        // Marks are appended in the fixed order m, r, a, d, o, which the expected strings have to
        // follow.
        QString m;
        if (w.moved)
            m += u'm';
        if (w.resized)
            m += u'r';
        if (w.added())
            m += u'a';
        if (w.removed())
            m += u'd';
        if (w.other)
            m += u'o';
        marks << QStringLiteral("%1:%2").arg(w.index + 1).arg(m);
        // An added window has no rectangle before and a removed one none after, so each side is
        // compared only where the window exists.
        if (w.inA)
            QCOMPARE(w.before, RecordToRect(kDeviceScreen, a.record(w.index)));
        if (w.inB)
            QCOMPARE(w.after, RecordToRect(kDeviceScreen, b.record(w.index)));
    }
    QCOMPARE(marks.join(u' '), expected);
    QCOMPARE(result.same(), expected.isEmpty());
}

void TestLayoutCompare::changesCarryDevicePixels()
{
    const LayoutBlock a = quarters();
    LayoutBlock b = quarters(5);
    b.record(1).entry(Axis::W).setMode(1);
    b.record(1).entry(Axis::W).setFraction(0.25); // 640 → 480 pixels
    const LayoutCompareResult result = compareForView(a, b);
    QStringList rows;
    for (const LayoutChange& c : result.changes)
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(c.window)
                    .arg(c.difference.key)
                    .arg(c.beforePixels ? QString::number(*c.beforePixels) : QStringLiteral("-"))
                    .arg(c.afterPixels ? QString::number(*c.afterPixels) : QStringLiteral("-"));
    // The count belongs to no window, hence -1. The first column counts windows from 0, the key
    // text from 1. A failed QCOMPARE returns here, so changes[1] below is read only when it
    // exists.
    QCOMPARE(rows,
             (QStringList{QStringLiteral("-1|count|-|-"), QStringLiteral("1|window 2 w|640|480"),
                          QStringLiteral("4|window 5|-|-")}));
    QVERIFY(result.changes[1].difference.before.contains(QStringLiteral("640")));
    QVERIFY(result.changes[1].difference.after.contains(QStringLiteral("25.00%")));
}

QTEST_GUILESS_MAIN(TestLayoutCompare)
#include "tst_layoutcompare.moc"
