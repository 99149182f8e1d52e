// Two layouts compared field by field, and the bytes no field shows.
#include "core/layout/LayoutDiff.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"

#include <QTest>

using namespace tessera;

// Needed for the LayoutBlock column; stands outside the namespace because it specialises a Qt
// template.
Q_DECLARE_METATYPE(tessera::LayoutBlock)

namespace {

// The left side of every comparison. It is built anew on each call, so a row can alter its own
// copy.
LayoutBlock hall(int windows = 4)
{
    LayoutBlock b;
    fillNewLayout(b, {QStringLiteral("大厅"), windows, true});
    return b;
}

} // namespace

class TestLayoutDiff : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void differences_data();
    void differences();
};

// Each row changes one block and lists the texts expected for the fields, in order, and for the
// bytes that belong to no field.
void TestLayoutDiff::differences_data()
{
    QTest::addColumn<LayoutBlock>("b");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("otherBytes");

    QTest::newRow("same") << hall() << QStringList{} << QString();

    // Record 2 is window 3, whose X is the fraction 0.0 in this preset.
    LayoutBlock mode = hall();
    mode.record(2).entry(Axis::X).setMode(0);
    mode.record(2).entry(Axis::X).setPixels(480);
    // The fraction 0.0 had zero upper bytes, so nothing else differs.
    QTest::newRow("changed mode") << mode << QStringList{QStringLiteral("window 3 x: relative 0.00% → absolute 480")}
                                  << QString();

    LayoutBlock renamed = hall();
    storeLayoutName(renamed, QStringLiteral("大厅2"));
    QTest::newRow("changed name") << renamed << QStringList{QStringLiteral("name: \"大厅\" → \"大厅2\"")} << QString();

    // The setters run in another order than the expected lines: differences follow a fixed field
    // order, not the order of the changes.
    LayoutBlock codes = hall();
    codes.record(0).setCorner(3);
    codes.record(0).setAspectMode(0);
    codes.record(0).setCropType(1);
    codes.record(0).setZOrder(7);
    codes.record(0).entry(Axis::H).setCropMode(1);
    codes.record(0).entry(Axis::H).setCropPercent(12.5f);
    QTest::newRow("codes and a crop") << codes
                                      << QStringList{QStringLiteral("window 1 corner: 0 (左上角) → 3 (右下角)"),
                                                     QStringLiteral("window 1 z: 0 → 7"),
                                                     QStringLiteral(
                                                         "window 1 aspect: 6 (不设置) → 0 (忽略宽高比-铺满窗口)"),
                                                     QStringLiteral("window 1 crop type: 0 (不裁剪) → 1 (边缘裁剪)"),
                                                     QStringLiteral("window 1 h crop: absolute 0 → relative 12.5%")}
                                      << QString();

    // Different beyond the two decimals the short form shows: the full value is named.
    LayoutBlock nearly = hall();
    // Times 100 this is 50.00001, which also rounds to 50.00%, so the short form alone would show
    // two equal values.
    nearly.record(1).entry(Axis::W).setFraction(0.5000001);
    QTest::newRow("close fractions") << nearly
                                     << QStringList{QStringLiteral("window 2 w: relative 0.5 (50.00%) → relative "
                                                                   "0.50000009999999995 (50.00%)")}
                                     << QString();

    QStringList counts{QStringLiteral("count: 4 → 5")};
    // The expected lines are worked out from the two presets themselves, so the row does not
    // repeat their fractions. It covers the four windows both have and relies on their entries
    // being relative.
    const LayoutBlock four = hall(), five = hall(5);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) {
            const double a = four.record(i).entry(Axis(k)).fraction(), b = five.record(i).entry(Axis(k)).fraction();
            if (a != b)
                counts.append(QStringLiteral("window %1 %2: relative %3% → relative %4%")
                                  .arg(i + 1)
                                  .arg(QChar(u"xywh"[k]))
                                  .arg(a * 100, 0, 'f', 2)
                                  .arg(b * 100, 0, 'f', 2));
        }
    // Window 5 has no counterpart to compare with, so it gets one line instead of one per field.
    counts.append(QStringLiteral("window 5: only in B"));
    QTest::newRow("different counts") << five << counts << QString();

    // Records start at byte 8 and take 72 bytes each. Window 1's changed bytes are at 8 + 8 + 2 =
    // 18 and 19, and record 20 starts at 8 + 20 × 72 = 1448. Neighbouring offsets are joined into
    // a range.
    LayoutBlock reserved = hall();
    reserved.record(0).mutableBytes()[8 + 2] = 1; // padding inside window 1's x entry
    reserved.record(0).mutableBytes()[8 + 3] = 2;
    reserved.record(20).mutableBytes()[0] = 9; // a record beyond the count
    QTest::newRow("reserved bytes") << reserved << QStringList{}
                                    << QStringLiteral("other bytes: 3 differ (offsets 18-19, 1448)");

    // The reserved word counts as a field, so it is listed by name and not among the other bytes.
    LayoutBlock word = hall();
    word.setReservedWord(5);
    QTest::newRow("reserved word") << word << QStringList{QStringLiteral("reserved: 0 → 5")} << QString();
}

void TestLayoutDiff::differences()
{
    QFETCH(LayoutBlock, b);
    QFETCH(QStringList, lines);
    QFETCH(QString, otherBytes);
    const LayoutComparison c = compareLayouts(hall(), b);
    QStringList got;
    for (const LayoutDifference& d : c.fields)
        got.append(d.text());
    QCOMPARE(got, lines);
    QCOMPARE(c.otherBytesText(), otherBytes);
    // same() must agree with the blocks' own comparison even when no field differs, as in the row
    // with reserved bytes.
    QCOMPARE(c.same(), hall() == b);
}

QTEST_APPLESS_MAIN(TestLayoutDiff)
#include "tst_layoutdiff.moc"
