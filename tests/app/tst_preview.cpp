// The picture preview drawn by the canvas painter: where the test picture's edges fall in a window for each
// aspect mode and crop type, read back from the rendered image.
#include "render/CanvasPainter.h"
#include "render/PreviewPicture.h"

#include "core/layout/LayoutBlock.h"

#include <QImage>
#include <QTest>

using namespace tessera;

namespace {

// One window covering the whole 1600 x 900 canvas.
LayoutBlock OneWindow(uint8_t aspect, uint8_t cropType = 0)
{
    LayoutBlock block;
    block.setCount(1);
    auto r = block.record(0);
    r.setAspectMode(aspect);
    r.setCropType(cropType);
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
        r.entry(a).setMode(1);
    r.entry(Axis::W).setFraction(1.0);
    r.entry(Axis::H).setFraction(1.0);
    return block;
}

QImage Render(const LayoutBlock& block, double aspect)
{
    const PreviewPicture picture(aspect);
    CanvasPainter painter;
    painter.setPreview(&picture);
    return painter.RenderImage(block, QSize(1600, 900));
}

bool IsBlack(QColor c) { return c.red() < 16 && c.green() < 16 && c.blue() < 16; }

QColor Bar(int i) { return PreviewPicture::barColors()[size_t(i)]; }

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void letterboxedFourByThreeShowsBarsLeftAndRight()
    {
        // 4:3 kept whole in 16:9: the picture is 1200 wide from x 200; black outside.
        const QImage image = Render(OneWindow(1), 4.0 / 3.0);
        QVERIFY(IsBlack(image.pixelColor(100, 450)));
        QVERIFY(IsBlack(image.pixelColor(1500, 450)));
        QVERIFY(IsBlack(image.pixelColor(196, 100)));
        QCOMPARE(image.pixelColor(204, 100), Bar(0));  // the first bar starts at the picture's left edge
        QCOMPARE(image.pixelColor(1396, 100), Bar(6)); // the last ends at its right edge
        QVERIFY(IsBlack(image.pixelColor(1404, 100)));
    }

    void fillingCutsTheExcess()
    {
        // 4:3 covering 16:9: 1600 wide, no bars; the bars are 1600 / 7 wide.
        const QImage image = Render(OneWindow(2), 4.0 / 3.0);
        QCOMPARE(image.pixelColor(5, 100), Bar(0));
        QCOMPARE(image.pixelColor(1594, 100), Bar(6));
        QCOMPARE(image.pixelColor(235, 100), Bar(1));
    }

    void stretchedAndNotSetFillTheWindow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0") << 0;
        QTest::newRow("6") << 6;
    }

    void stretchedAndNotSetFillTheWindow()
    {
        QFETCH(int, mode);
        const QImage image = Render(OneWindow(uint8_t(mode)), 9.0 / 16.0);
        QCOMPARE(image.pixelColor(5, 100), Bar(0));
        QCOMPARE(image.pixelColor(1594, 100), Bar(6));
    }

    void crops()
    {
        // Edge crop of one seventh on the left (relative): the white bar is gone; kept whole (mode 1), the
        // shown part (16 * 6/7 : 9) is narrower than the window: bars left and right.
        LayoutBlock edge = OneWindow(1, 1);
        edge.record(0).entry(Axis::X).setCropMode(1);
        edge.record(0).entry(Axis::X).setCropPercent(100.0f / 7.0f);
        QImage image = Render(edge, 16.0 / 9.0);
        const int shownWidth = 1600 * 6 / 7; // 1371
        const int left = (1600 - shownWidth) / 2;
        QVERIFY(IsBlack(image.pixelColor(left - 4, 100)));
        QCOMPARE(image.pixelColor(left + 4, 100), Bar(1));
        // Region crop of the sixth and seventh bars, stretched: they fill the window.
        LayoutBlock region = OneWindow(0, 2);
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
            region.record(0).entry(a).setCropMode(1);
        region.record(0).entry(Axis::X).setCropPercent(500.0f / 7.0f);
        region.record(0).entry(Axis::W).setCropPercent(200.0f / 7.0f);
        region.record(0).entry(Axis::H).setCropPercent(100.0f);
        image = Render(region, 16.0 / 9.0);
        QCOMPARE(image.pixelColor(5, 100), Bar(5));
        QCOMPARE(image.pixelColor(1594, 100), Bar(6));
    }

    void offByDefault()
    {
        const QImage image = CanvasPainter().RenderImage(OneWindow(1), QSize(1600, 900));
        QCOMPARE(image.pixelColor(100, 450), CanvasPainter::kFillColor);
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
