// The picture preview drawn by the canvas painter: where the test picture's edges fall in a window for each
// aspect mode and crop type, read back from the rendered image.
#include "render/CanvasPainter.h"
#include "render/PreviewPicture.h"

#include "core/layout/LayoutBlock.h"

#include <QImage>
#include <QTest>

#include <cmath>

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

QImage render(const LayoutBlock& block, double aspect, QSize size = QSize(1600, 900))
{
    const PreviewPicture picture(aspect);
    CanvasPainter painter;
    painter.setPreview(&picture);
    return painter.renderImage(block, size);
}

// The test picture's circle is filled with this grey.
bool inCircle(QColor c) { return std::abs(c.red() - 40) < 12 && std::abs(c.green() - 40) < 12 && c.blue() < 60; }

// Width over height of the circle drawn around the image's centre: from the first to the last pixel of its fill
// on the middle row and the middle column (the number inside leaves both ends in the fill).
double circleShape(const QImage& image)
{
    const int cx = image.width() / 2, cy = image.height() / 2;
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < image.width(); ++x)
        if (inCircle(image.pixelColor(x, cy)))
            (left < 0 ? left : right) = x;
    for (int y = 0; y < image.height(); ++y)
        if (inCircle(image.pixelColor(cx, y)))
            (top < 0 ? top : bottom) = y;
    if (left < 0 || right < 0 || top < 0 || bottom < 0)
        return 0;
    return double(right - left) / double(bottom - top);
}

bool isBlack(QColor c) { return c.red() < 16 && c.green() < 16 && c.blue() < 16; }

QColor bar(int i) { return PreviewPicture::barColors()[size_t(i)]; }

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void letterboxedFourByThreeShowsBarsLeftAndRight()
    {
        // 4:3 kept whole in 16:9: the picture is 1200 wide from x 200; black outside.
        const QImage image = render(OneWindow(1), 4.0 / 3.0);
        QVERIFY(isBlack(image.pixelColor(100, 450)));
        QVERIFY(isBlack(image.pixelColor(1500, 450)));
        QVERIFY(isBlack(image.pixelColor(196, 100)));
        QCOMPARE(image.pixelColor(204, 100), bar(0));  // the first bar starts at the picture's left edge
        QCOMPARE(image.pixelColor(1396, 100), bar(6)); // the last ends at its right edge
        QVERIFY(isBlack(image.pixelColor(1404, 100)));
    }

    void fillingCutsTheExcess()
    {
        // 4:3 covering 16:9: 1600 wide, no bars; the bars are 1600 / 7 wide.
        const QImage image = render(OneWindow(2), 4.0 / 3.0);
        QCOMPARE(image.pixelColor(5, 100), bar(0));
        QCOMPARE(image.pixelColor(1594, 100), bar(6));
        QCOMPARE(image.pixelColor(235, 100), bar(1));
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
        const QImage image = render(OneWindow(uint8_t(mode)), 9.0 / 16.0);
        QCOMPARE(image.pixelColor(5, 100), bar(0));
        QCOMPARE(image.pixelColor(1594, 100), bar(6));
    }

    void aStretchIsDrawnAsAStretch_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<double>("shape");
        const QSize canvas(1600, 900);
        QTest::newRow("6 16:9 round") << 6 << 16.0 / 9.0 << canvas << 1.0;
        QTest::newRow("6 4:3 wide") << 6 << 4.0 / 3.0 << canvas << (16.0 / 9.0) / (4.0 / 3.0);
        QTest::newRow("0 4:3 wide") << 0 << 4.0 / 3.0 << canvas << (16.0 / 9.0) / (4.0 / 3.0);
        QTest::newRow("0 9:16 wide") << 0 << 9.0 / 16.0 << canvas << (16.0 / 9.0) / (9.0 / 16.0);
        QTest::newRow("1 9:16 kept round") << 1 << 9.0 / 16.0 << canvas << 1.0;
        QTest::newRow("5 4:3 kept round") << 5 << 4.0 / 3.0 << canvas << 1.0;
        // A printer's page: larger than the largest picture drawn, which is scaled up keeping its proportions.
        QTest::newRow("6 16:9 on a page") << 6 << 16.0 / 9.0 << QSize(5000, 2812) << 1.0;
        QTest::newRow("1 4:3 on a page") << 1 << 4.0 / 3.0 << QSize(5000, 2812) << 1.0;
    }

    void aStretchIsDrawnAsAStretch()
    {
        QFETCH(int, mode);
        QFETCH(double, aspect);
        QFETCH(QSize, canvas);
        QFETCH(double, shape);
        const double drawn = circleShape(render(OneWindow(uint8_t(mode)), aspect, canvas));
        QVERIFY2(std::abs(drawn - shape) < 0.02 * shape, qPrintable(QString::number(drawn)));
    }

    void sourceAspectsDifferWhenStretched()
    {
        QVERIFY(render(OneWindow(6), 16.0 / 9.0) != render(OneWindow(6), 4.0 / 3.0));
    }

    void aViewOfOtherProportionsDistortsPictureAndWindowsAlike()
    {
        // A 16:9 picture kept whole fills a full-screen window on the device, so it fills it on a 4:3 canvas too.
        const QImage image = render(OneWindow(1), 16.0 / 9.0, QSize(1200, 900));
        QCOMPARE(image.pixelColor(5, 5), bar(0));
        QCOMPARE(image.pixelColor(1194, 894), bar(6));
    }

    void crops()
    {
        // Edge crop of one seventh on the left (relative): the white bar is gone; kept whole (mode 1), the
        // shown part (16 * 6/7 : 9) is narrower than the window: bars left and right.
        LayoutBlock edge = OneWindow(1, 1);
        edge.record(0).entry(Axis::X).setCropMode(1);
        edge.record(0).entry(Axis::X).setCropPercent(100.0f / 7.0f);
        QImage image = render(edge, 16.0 / 9.0);
        const int shownWidth = 1600 * 6 / 7; // 1371
        const int left = (1600 - shownWidth) / 2;
        QVERIFY(isBlack(image.pixelColor(left - 4, 100)));
        QCOMPARE(image.pixelColor(left + 4, 100), bar(1));
        // Region crop of the sixth and seventh bars, stretched: they fill the window.
        LayoutBlock region = OneWindow(0, 2);
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
            region.record(0).entry(a).setCropMode(1);
        region.record(0).entry(Axis::X).setCropPercent(500.0f / 7.0f);
        region.record(0).entry(Axis::W).setCropPercent(200.0f / 7.0f);
        region.record(0).entry(Axis::H).setCropPercent(100.0f);
        image = render(region, 16.0 / 9.0);
        QCOMPARE(image.pixelColor(5, 100), bar(5));
        QCOMPARE(image.pixelColor(1594, 100), bar(6));
    }

    void offByDefault()
    {
        const QImage image = CanvasPainter().renderImage(OneWindow(1), QSize(1600, 900));
        QCOMPARE(image.pixelColor(100, 450), CanvasPainter::kFillColor);
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
