// The window list's rows: where each window lies on the device, how it is stored, and what the checks say.
#include "core/arrange/Stacking.h"
#include "core/check/LayoutCheck.h"
#include "core/editor/LayoutEditor.h"
#include "core/inspect/WindowTable.h"
#include "core/support/BlockFixtures.h"
#include "core/support/RectFixtures.h"

#include <QTest>

using namespace tessera;
using namespace tessera::test;
using namespace Qt::StringLiterals;

class TestWindowTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One window of each kind: absolute top-left; relative measured from the top-right corner; a damaged
    // corner and damaged codes; one pushed past the 32-bit range, whose size wraps as its edges do.
    void rows_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<PixelRect>("device");
        QTest::addColumn<QList<int>>("size"); // width, height
        QTest::addColumn<QList<bool>>("relative");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("codes"); // corner, aspect, crop type
        QTest::newRow("absolute") << 0 << PixelRect{100, 50, 740, 410} << QList<int>{640, 360}
                                  << QList<bool>{false, false, false, false}
                                  << QStringList{u"100"_s, u"50"_s, u"640"_s, u"360"_s}
                                  << QStringList{u"左上角"_s, u"不设置"_s, u"不裁剪"_s};
        QTest::newRow("relative from the right")
            << 1 << PixelRect{960, 270, 1440, 540} << QList<int>{480, 270} << QList<bool>{true, true, true, true}
            << QStringList{u"25.00%"_s, u"25.00%"_s, u"25.00%"_s, u"25.00%"_s}
            << QStringList{u"右上角"_s, u"忽略宽高比-铺满窗口"_s, u"边缘裁剪"_s};
        QTest::newRow("damaged codes") << 2 << PixelRect{0, 0, 64, 64} << QList<int>{64, 64}
                                       << QList<bool>{false, true, false, false}
                                       << QStringList{u"0"_s, u"0.00%"_s, u"64"_s, u"64"_s}
                                       << QStringList{u"左上角"_s, u"9"_s, u"7"_s};
        QTest::newRow("wrapping") << 3 << PixelRect{2147483600, 0, -2147483596, 100} << QList<int>{100, 100}
                                  << QList<bool>{false, false, false, false}
                                  << QStringList{u"2147483600"_s, u"0"_s, u"100"_s, u"100"_s}
                                  << QStringList{u"左上角"_s, u"不设置"_s, u"不裁剪"_s};
    }

    void rows()
    {
        QFETCH(int, window);
        QFETCH(PixelRect, device);
        QFETCH(QList<int>, size);
        QFETCH(QList<bool>, relative);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, codes);

        LayoutBlock b = layoutOf({{100, 50, 740, 410}, {0, 0, 1, 1}, {0, 0, 64, 64}, {0, 0, 100, 100}});
        b.record(3).entry(Axis::X).setPixels(2147483600);
        for (int i = 0; i < 4; ++i)
            b.record(i).setAspectMode(kAspectNotSet);
        WindowRecordView r = b.record(1);
        r.setCorner(uint8_t(ReferenceCorner::TopRight));
        r.setAspectMode(uint8_t(AspectMode::Stretch));
        r.setCropType(uint8_t(CropType::Edge));
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
            setEntry(r, a, true, 0.25);
        WindowRecordView damaged = b.record(2);
        damaged.setCorner(9);
        damaged.setAspectMode(9);
        damaged.setCropType(7);
        setEntry(damaged, Axis::Y, true, 0.0);

        const WindowTable table = WindowTable::build(b, {});
        QCOMPARE(int(table.rows().size()), 4);
        const WindowRow& row = table.rows()[size_t(window)];
        QCOMPARE(row.index, window);
        QCOMPARE(row.device, device);
        QCOMPARE(row.devicePixels(Axis::X), device.left);
        QCOMPARE(row.devicePixels(Axis::Y), device.top);
        QCOMPARE((QList<int>{row.devicePixels(Axis::W), row.devicePixels(Axis::H)}), size);
        QCOMPARE(QList<bool>(row.relative.begin(), row.relative.end()), relative);
        QCOMPARE(QStringList(row.storedText.begin(), row.storedText.end()), stored);
        QCOMPARE((QStringList{row.cornerText, row.aspectText, row.cropTypeText}), codes);
    }

    // The place in the drawing order follows Z ascending, equal Z by number.
    void stackPositions()
    {
        LayoutBlock b = layoutOf({{0, 0, 100, 100}, {0, 0, 100, 100}, {0, 0, 100, 100}});
        b.record(0).setZOrder(7);
        b.record(1).setZOrder(2);
        b.record(2).setZOrder(2);
        const WindowTable table = WindowTable::build(b, {});
        QCOMPARE(table.drawingOrder(), (std::vector<int32_t>{1, 2, 0}));
        QCOMPARE(table.rows()[0].stackPosition, 2);
        QCOMPARE(table.rows()[1].stackPosition, 0);
        QCOMPARE(table.rows()[2].stackPosition, 1);
    }

    // Each finding shows on the rows of every window it names; findings about the layout show on none.
    void flagsFromTheChecks()
    {
        // Window 1 partly off the screen; windows 2 and 3 the same rectangle, 3 drawn over 2.
        const LayoutBlock b = layoutOf({{1800, 0, 2000, 100}, {0, 0, 400, 400}, {0, 0, 400, 400}});
        const std::vector<Finding> findings = checkLayout(b);
        const WindowTable table = WindowTable::build(b, findings);

        QCOMPARE(table.rows()[0].flagCodes(), QStringLiteral("W101"));
        QCOMPARE(table.rows()[1].flagCodes(), QStringLiteral("W102 W103 W104"));
        QCOMPARE(table.rows()[2].flagCodes(), QStringLiteral("W103 W104"));
        QCOMPARE(table.rows()[1].worstSeverity(), std::optional<Severity>(Severity::Warning));

        const auto covered =
            std::ranges::find_if(findings, [](const Finding& f) { return f.code == CheckCode::Covered; });
        QVERIFY(covered != findings.end());
        QVERIFY(table.rows()[1].flagLines().startsWith(QStringLiteral("W102 ") + covered->text + u'\n'));
        // N101 (uncovered screen) is about the layout: no row carries a note.
        QVERIFY(std::ranges::any_of(findings, [](const Finding& f) { return f.code == CheckCode::Uncovered; }));
        for (const WindowRow& row : table.rows())
            QVERIFY(!row.flagCodes().contains(u'N'));
    }

    void errorsOutrankWarnings()
    {
        // Entirely off the screen (E103) and tiny (W105).
        const LayoutBlock b = layoutOf({{0, 0, 1920, 1080}, {3000, 0, 3010, 10}});
        const WindowTable table = WindowTable::build(b, checkLayout(b));
        QCOMPARE(table.rows()[1].worstSeverity(), std::optional<Severity>(Severity::Error));
        QCOMPARE(table.rows()[0].worstSeverity(), std::nullopt);
    }

    // A drop in the list is one history step, and undo brings back the bytes.
    void restackIsOneStep()
    {
        LayoutEditor editor;
        editor.replace(layoutOf({{0, 0, 100, 100}, {50, 0, 150, 100}, {100, 0, 200, 100}}));
        const LayoutBlock before = editor.block();
        QVERIFY(editor.apply(restackEdit({2}, 0)).changed);
        QCOMPARE(drawingOrder(editor.block()), (std::vector<int32_t>{2, 0, 1}));
        QVERIFY(!editor.apply(restackEdit({2}, 0)).changed);
        QVERIFY(editor.undo());
        QVERIFY(editor.block() == before);
        QVERIFY(!editor.history().canUndo());
    }
};

QTEST_APPLESS_MAIN(TestWindowTable)
#include "tst_windowtable.moc"
