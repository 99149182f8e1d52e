// The status bar's selection texts: field order and separators, corner names, absolute and relative values.
#include "core/editor/StatusText.h"
#include "core/layout/LayoutBlock.h"

#include <QTest>

using namespace tessera;

namespace {

// One coordinate for the fixture. A relative value is a fraction of the whole, so 0.5 is shown as
// 50.00%.
struct Entry {
    bool relative;
    double value; // pixels when absolute
};

// Builds a block in which the window at the given zero-based index is the last one, with its
// corner, Z order and four entries set. Windows before it keep the default contents.
LayoutBlock blockWith(int index, int corner, int z, Entry x, Entry y, Entry w, Entry h)
{
    LayoutBlock b;
    b.setCount(index + 1);
    WindowRecordView rec = b.record(index);
    rec.setCorner(uint8_t(corner));
    rec.setZOrder(uint8_t(z));
    // The order must match the numbering of Axis, since the loop turns the array index into the
    // axis.
    const Entry entries[] = {x, y, w, h};
    for (int a = 0; a < 4; ++a) {
        CoordinateEntryView e = rec.entry(Axis(a));
        // The mode tells how the value is read, so it has to agree with the setter chosen below.
        e.setMode(entries[a].relative ? 1 : 0);
        if (entries[a].relative)
            e.setFraction(entries[a].value);
        else
            e.setPixels(int32_t(entries[a].value));
    }
    return b;
}

// Fills the entries a case does not vary, which keeps the end of the expected text constant.
const Entry kHalf{true, 0.5};

} // namespace

class TestStatusText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowInfo_data()
    {
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("z");
        QTest::addColumn<bool>("xRelative");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("expected");

        // Y, width and height are the same half in every row, so rows differ in corner, Z order
        // and X alone.
        const QString tail = QStringLiteral("，Y坐标：50.00%[相对值]，宽：50.00%[相对值]，高：50.00%[相对值]");
        QTest::newRow("window 3, relative halves")
            << 0 << 2 << true << 0.0
            << QStringLiteral("选中窗口：窗口3，Z顺序：2，参考点：左上角，X坐标：0.00%[相对值]") + tail;
        // Absolute values are printed as whole pixels with their sign and no decimals.
        QTest::newRow("absolute negative X, corner 1")
            << 1 << 255 << false << -20.0
            << QStringLiteral("选中窗口：窗口3，Z顺序：255，参考点：右上角，X坐标：-20[绝对值]") + tail;
        QTest::newRow("corner 2") << 2 << 0 << true << 0.125
                                  << QStringLiteral(
                                         "选中窗口：窗口3，Z顺序：0，参考点：左下角，X坐标：12.50%[相对值]") +
                tail;
        QTest::newRow("corner 3") << 3 << 0 << true << 0.125
                                  << QStringLiteral(
                                         "选中窗口：窗口3，Z顺序：0，参考点：右下角，X坐标：12.50%[相对值]") +
                tail;
        QTest::newRow("corner byte out of range shows top-left")
            << 7 << 0 << false << 0.0
            << QStringLiteral("选中窗口：窗口3，Z顺序：0，参考点：左上角，X坐标：0[绝对值]") + tail;

        // A drag on an 800-pixel canvas writes k / 800, whose percentage can be an exact binary tie: the two
        // decimals round it to even, as "%.02f" does, not away from zero.
        const QString lead = QStringLiteral("选中窗口：窗口3，Z顺序：0，参考点：左上角，X坐标：");
        // 1 / 800 is 0.125 %, halfway between 0.12 and 0.13, and goes to the even 0.12. The next
        // row's 0.375 % goes up to 0.38 by the same rule.
        QTest::newRow("1 of 800 pixels") << 0 << 0 << true << 1.0 / 800
                                         << lead + QStringLiteral("0.12%[相对值]") + tail;
        QTest::newRow("3 of 800 pixels") << 0 << 0 << true << 3.0 / 800
                                         << lead + QStringLiteral("0.38%[相对值]") + tail;
        QTest::newRow("5 of 800 pixels") << 0 << 0 << true << 5.0 / 800
                                         << lead + QStringLiteral("0.62%[相对值]") + tail;
        QTest::newRow("-49 of 800 pixels")
            << 0 << 0 << true << -49.0 / 800 << lead + QStringLiteral("-6.12%[相对值]") + tail;
        QTest::newRow("a third") << 0 << 0 << true << 1.0 / 3 << lead + QStringLiteral("33.33%[相对值]") + tail;
        // Fractions above 1 are not clamped: 123.456 % is shown as 123.46%.
        QTest::newRow("above 100 percent")
            << 0 << 0 << true << 1.23456 << lead + QStringLiteral("123.46%[相对值]") + tail;
    }

    void windowInfo()
    {
        QFETCH(int, corner);
        QFETCH(int, z);
        QFETCH(bool, xRelative);
        QFETCH(double, x);
        QFETCH(QString, expected);

        // Index 2 is the window shown as 窗口3, because the texts number windows from 1.
        const LayoutBlock b = blockWith(2, corner, z, Entry{xRelative, x}, kHalf, kHalf, kHalf);
        QCOMPARE(windowInfoText(b, 2), expected);
    }

    void noPrimary()
    {
        // The block does hold a window, so the "none" text comes from the index -1 and not from an
        // empty layout.
        const LayoutBlock b = blockWith(0, 0, 0, kHalf, kHalf, kHalf, kHalf);
        QCOMPARE(windowInfoText(b, -1), QStringLiteral("选中窗口：无"));
    }

    void selectedWindows()
    {
        // Indexes are sorted before being numbered from 1: {4, 1, 8} reads 2, 5, 9. An empty
        // selection gives the same text as having no primary window.
        QCOMPARE(selectedWindowsText({4, 1, 8}), QStringLiteral("选中窗口：窗口2，窗口5，窗口9"));
        QCOMPARE(selectedWindowsText({35}), QStringLiteral("选中窗口：窗口36"));
        QCOMPARE(selectedWindowsText({}), QStringLiteral("选中窗口：无"));
    }
};

QTEST_GUILESS_MAIN(TestStatusText)
#include "tst_statustext.moc"
