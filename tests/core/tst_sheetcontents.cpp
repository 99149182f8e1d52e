// The installer sheet's texts: header facts, and table cells for record bytes that name no list item.
#include "core/sheet/SheetContents.h"

#include "core/layout/LayoutName.h"
#include "core/support/BlockFixtures.h"

#include <QTest>

#include <climits>

using namespace tessera;
using tessera::test::setEntry;

namespace {

// Joins each fact as label=value in the order of sheet.facts, so one list comparison in facts()
// checks labels, values, order and number together.
QStringList factTexts(const SheetContents& sheet)
{
    QStringList texts;
    for (const SheetContents::Fact& f : sheet.facts)
        texts << f.label + u'=' + f.value;
    return texts;
}

// Builds the starting block of both tests: one window with absolute entries, x 10, y 20, width 300
// and height 200. record(0) is a view, so setEntry() writes through r into the block that is
// returned.
LayoutBlock oneWindow()
{
    LayoutBlock block;
    block.setCount(1);
    WindowRecordView r = block.record(0);
    setEntry(r, Axis::X, false, 10);
    setEntry(r, Axis::Y, false, 20);
    setEntry(r, Axis::W, false, 300);
    setEntry(r, Axis::H, false, 200);
    return block;
}

} // namespace

class TestSheetContents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void facts_data();
    void facts();
    void cellsOfUnlistedCodes_data();
    void cellsOfUnlistedCodes();
};

void TestSheetContents::facts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("withPackage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("expected");
    // Without a package a single line says that none is named, in place of the three package
    // facts, so five facts are expected here and seven in the next row.
    QTest::newRow("saved, no package") << QStringLiteral("大厅") << QStringLiteral("hall.split") << false
                                       << QStringLiteral("安装说明：大厅")
                                       << QStringList{QStringLiteral("布局名称=大厅"),
                                                      QStringLiteral("文件=hall.split"),
                                                      QStringLiteral("日期=2026-03-04"), QStringLiteral("窗口数=1"),
                                                      QStringLiteral("升级包=未指定：本说明不对应任何升级包")};
    // An empty layout name and an empty file name show placeholders, and the title drops the colon
    // along with the name. The package's index 1 counts from zero: the text calls it 自定义2, while
    // the path keeps the 1.
    QTest::newRow("never saved, no name, a package")
        << QString() << QString() << true << QStringLiteral("安装说明")
        << QStringList{QStringLiteral("布局名称=（无）"),
                       QStringLiteral("文件=（未保存）"),
                       QStringLiteral("日期=2026-03-04"),
                       QStringLiteral("窗口数=1"),
                       QStringLiteral("升级包项目号=0815"),
                       QStringLiteral("对应的分屏=自定义2（/app/additional-user-defined1.split）"),
                       QStringLiteral("升级包MD5=0123456789abcdef0123456789abcdef")};
}

void TestSheetContents::facts()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QFETCH(bool, withPackage);
    QFETCH(QString, title);
    QFETCH(QStringList, expected);
    LayoutBlock block = oneWindow();
    storeLayoutName(block, name);
    // The date goes in as finished text, so the result does not depend on the day of the run. The
    // finding must come out in sheet.findings and not among the facts.
    SheetFacts facts{fileName, QStringLiteral("2026-03-04"), std::nullopt, {QStringLiteral("a finding")}};
    if (withPackage)
        facts.package = SheetPackage{QStringLiteral("0123456789abcdef0123456789abcdef"), QStringLiteral("0815"), 1};
    const SheetContents sheet = SheetContents::build(block, facts);
    QCOMPARE(sheet.title, title);
    QCOMPARE(factTexts(sheet), expected);
    QCOMPARE(sheet.findings, QStringList{QStringLiteral("a finding")});
}

// A damaged or foreign file can hold any byte; the sheet shows what the canvas and the status bar make of it.
void TestSheetContents::cellsOfUnlistedCodes_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("aspect");
    QTest::addColumn<int>("cropType");
    QTest::addColumn<int>("x");
    QTest::addColumn<QStringList>("cells"); // corner, device X, device W, aspect, crop type, crop values
    // Crop type 0 must give a dash for the crop values even though the test stores crop numbers in
    // every row.
    QTest::newRow("corner byte 7 is measured from the top-left")
        << 7 << 6 << 0 << 10 << QStringList{QStringLiteral("左上角"), QStringLiteral("10"),     QStringLiteral("300"),
                                            QStringLiteral("不设置"), QStringLiteral("不裁剪"), QStringLiteral("—")};
    // Corner 1 measures X from the right edge, so on the 1920 pixel wide device the left edge is
    // 1920 - 300 - 10 = 1610. The stored 3.5 is printed with two decimals and a percent sign.
    QTest::newRow("aspect 9 and crop type 4 as their codes, crop values shown")
        << 1 << 9 << 4 << 10
        << QStringList{QStringLiteral("右上角"), QStringLiteral("1610"), QStringLiteral("300"),
                       QStringLiteral("9"),      QStringLiteral("4"),    QStringLiteral("1/2/3.50%/4")};
    // The right edge would be 2147483647 + 300, more than a 32-bit int holds. Left edge and width
    // must still come out as stored, neither wrapped nor cut to fit.
    QTest::newRow("edges at the end of the 32-bit range")
        << 0 << 0 << 0 << INT_MAX << QStringList{QStringLiteral("左上角"), QString::number(INT_MAX),
                                                 QStringLiteral("300"),    QStringLiteral("忽略宽高比-铺满窗口"),
                                                 QStringLiteral("不裁剪"), QStringLiteral("—")};
}

void TestSheetContents::cellsOfUnlistedCodes()
{
    QFETCH(int, corner);
    QFETCH(int, aspect);
    QFETCH(int, cropType);
    QFETCH(int, x);
    QFETCH(QStringList, cells);
    LayoutBlock block = oneWindow();
    WindowRecordView r = block.record(0);
    r.setCorner(uint8_t(corner));
    r.setAspectMode(uint8_t(aspect));
    r.setCropType(uint8_t(cropType));
    setEntry(r, Axis::X, false, x);
    // These values are the same for every row, so whether they show up in the cells depends on the
    // crop type alone.
    r.entry(Axis::X).setCropPixels(1);
    r.entry(Axis::Y).setCropPixels(2);
    r.entry(Axis::W).setCropMode(1);
    r.entry(Axis::W).setCropPercent(3.5f);
    r.entry(Axis::H).setCropPixels(4);

    const SheetContents sheet = SheetContents::build(block, {});
    QCOMPARE(sheet.rows.size(), size_t(1));
    const auto& row = sheet.rows[0].cells;
    QCOMPARE((QStringList{row[SheetContents::Corner], row[SheetContents::DeviceX], row[SheetContents::DeviceW],
                          row[SheetContents::Aspect], row[SheetContents::CropType], row[SheetContents::CropValues]}),
             cells);
    // The stored X repeats the entry whatever the corner: in the second row it stays 10 while the
    // device X is 1610.
    QCOMPARE(row[SheetContents::StoredX], QString::number(x));
}

QTEST_GUILESS_MAIN(TestSheetContents)
#include "tst_sheetcontents.moc"
