// The device view's painter keeps its rulers between paints and, on a pan, moves them and draws again only what
// the pan disturbed: whatever it kept, it paints what a painter meeting the view for the first time paints. A
// ruler's number is drawn whole or not at all.
#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/editor/Viewport.h"
#include "core/layout/LayoutBlock.h"
#include "core/support/RectFixtures.h"
#include "render/DeviceViewPainter.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QTest>

using namespace tessera;

namespace {

// Windows on the screen and two far off it, which make the scene large enough to pan even at 12.5 %.
LayoutBlock spreadLayout()
{
    return test::layoutOf({PixelRect{100, 80, 740, 440}, PixelRect{900, 500, 1600, 900},
                           PixelRect{-6000, -4000, -5700, -3800}, PixelRect{8000, 5000, 8300, 5200}});
}

constexpr int kWidth = 480;
constexpr int kHeight = 320;

QImage paintView(const DeviceViewPainter& painter, const Viewport& viewport, const LayoutBlock& block, qreal ratio)
{
    QImage image(QSize(kWidth, kHeight) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter p(&image);
    painter.paint(p, viewport, buildDrawList(block, kDeviceScreen), &block);
    return image;
}

DeviceViewPainter makePainter()
{
    DeviceViewPainter painter(12);
    painter.setGrid(50);
    return painter;
}

} // namespace

class TestDeviceViewPainter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptPainterPaintsWhatAFreshOneDoes_data();
    void keptPainterPaintsWhatAFreshOneDoes();
    void guideOnTheWindowsLastPixel_data();
    void guideOnTheWindowsLastPixel();
    void rulerNumbersWholeOrLeftOut_data();
    void rulerNumbersWholeOrLeftOut();
};

void TestDeviceViewPainter::keptPainterPaintsWhatAFreshOneDoes_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QList<QPoint>>("pans"); // positive: the picture moves right or down

    const QList<std::pair<const char*, QList<QPoint>>> sequences{
        {"right", {{40, 0}, {40, 0}, {40, 0}}},
        {"left", {{-40, 0}, {-40, 0}, {-40, 0}}},
        {"down", {{0, 40}, {0, 40}, {0, 40}}},
        {"up", {{0, -40}, {0, -40}, {0, -40}}},
        {"diagonal", {{23, -17}, {-9, 31}, {-40, -40}}},
        // About the corner's size, where the moved corner and the exposed strip meet or overlap.
        {"steps about the corner's size", {{1, 0}, {-1, 1}, {17, -17}, {-18, 18}, {19, 0}, {0, -19}}},
        // A pixel short of the whole ruler, the whole ruler, and past it.
        {"as far as the widget and beyond",
         {{kWidth - 1, 0}, {-kWidth, 0}, {0, kHeight - 1}, {0, -kHeight}, {700, -500}}},
        // The viewport holds the picture at the scene's ends: the steps are cut short or come to nothing.
        {"into the scene's ends", {{100000, 100000}, {-7, -5}, {30, 20}, {-100000, -100000}, {3, 2}}},
    };
    const QList<std::pair<const char*, double>> zooms{
        {"12.5 %", 0.125}, {"33 %", 1.0 / 3}, {"100 %", 1.0}, {"typed 762.9 %", 7.629}, {"800 %", 8.0}};
    for (const auto& [zoomName, zoom] : zooms)
        for (const auto& [panName, pans] : sequences)
            QTest::addRow("%s, %s", zoomName, panName) << zoom << qreal(1) << pans;
    // On a high-density screen the rulers' images have two pixels to the widget pixel; at a fractional ratio a
    // widget pixel is no whole number of image pixels.
    for (const auto& [zoomName, zoom] : {zooms[0], zooms[1], zooms[4]}) {
        QTest::addRow("%s, ratio 2, diagonal", zoomName) << zoom << qreal(2) << sequences[4].second;
        QTest::addRow("%s, ratio 2, steps about the corner's size", zoomName)
            << zoom << qreal(2) << sequences[5].second;
        QTest::addRow("%s, ratio 1.5, diagonal", zoomName) << zoom << qreal(1.5) << sequences[4].second;
    }
}

void TestDeviceViewPainter::keptPainterPaintsWhatAFreshOneDoes()
{
    QFETCH(double, zoom);
    QFETCH(qreal, ratio);
    QFETCH(QList<QPoint>, pans);
    const LayoutBlock block = spreadLayout();
    Viewport viewport;
    viewport.setInsets(DeviceViewPainter::kRulerDepth, DeviceViewPainter::kRulerDepth);
    viewport.setWidgetSize(kWidth, kHeight);
    viewport.setContent(windowsBounds(buildDrawList(block, kDeviceScreen)));
    viewport.setZoom(zoom, viewport.toWidget(QPointF(960, 540)));

    const DeviceViewPainter kept = makePainter();
    paintView(kept, viewport, block, ratio);
    const QPointF start = viewport.toWidget(QPointF(0, 0));
    for (qsizetype i = 0; i < pans.size(); ++i) {
        viewport.pan(pans[i].x(), pans[i].y());
        const QImage moved = paintView(kept, viewport, block, ratio);
        const QImage fresh = paintView(makePainter(), viewport, block, ratio);
        QVERIFY2(moved == fresh, qPrintable(QStringLiteral("after pan %1 of %2").arg(i + 1).arg(pans.size())));
    }
    // Else the row would compare two first paints.
    QVERIFY(viewport.toWidget(QPointF(0, 0)) != start);
}

void TestDeviceViewPainter::guideOnTheWindowsLastPixel_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("2/3") << 2.0 / 3.0;
    QTest::newRow("12.5 %") << 0.125;
    QTest::newRow("33.3 %") << 1.0 / 3.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("762.9 %") << 7.629;
}

void TestDeviceViewPainter::guideOnTheWindowsLastPixel()
{
    // A drag that snaps window 2's right and bottom edges shows guides on the window's last column and row, at
    // any zoom.
    QFETCH(double, zoom);
    const LayoutBlock block = spreadLayout();
    const std::vector<DrawItem> list = buildDrawList(block, kDeviceScreen);
    Viewport viewport;
    viewport.setInsets(DeviceViewPainter::kRulerDepth, DeviceViewPainter::kRulerDepth);
    viewport.setWidgetSize(kWidth, kHeight);
    viewport.setContent(windowsBounds(list));
    const PixelRect window = list[1].rect;
    viewport.setZoom(zoom, viewport.toWidget(QPointF(window.right, window.bottom)));
    const PixelRect shown = viewport.toWidget(window);
    QVERIFY(shown.right > DeviceViewPainter::kRulerDepth && shown.right < kWidth);
    QVERIFY(shown.bottom > DeviceViewPainter::kRulerDepth && shown.bottom < kHeight);

    const DeviceViewPainter painter = makePainter();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    painter.paint(p, viewport, list, &block, {SnapGuide{true, window.right}, SnapGuide{false, window.bottom}});
    p.end();
    const QRgb guide = DeviceViewPainter::kSnapGuideColor.rgb();
    // Below the top ruler and right of the left one, away from the crossing of the two guides.
    const int y = (std::max(shown.top, DeviceViewPainter::kRulerDepth) + shown.bottom - 1) / 2;
    const int x = (std::max(shown.left, DeviceViewPainter::kRulerDepth) + shown.right - 1) / 2;
    QCOMPARE(image.pixel(shown.right - 1, y), guide);
    QVERIFY(image.pixel(shown.right - 2, y) != guide);
    QVERIFY(image.pixel(shown.right, y) != guide);
    QCOMPARE(image.pixel(x, shown.bottom - 1), guide);
    QVERIFY(image.pixel(x, shown.bottom - 2) != guide);
    QVERIFY(image.pixel(x, shown.bottom) != guide);
}

void TestDeviceViewPainter::rulerNumbersWholeOrLeftOut_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("panned");
    QTest::newRow("fitted") << qreal(1) << false;
    QTest::newRow("fitted, pixel ratio 2") << qreal(2) << false;
    QTest::newRow("zoomed and panned") << qreal(1) << true;
}

void TestDeviceViewPainter::rulerNumbersWholeOrLeftOut()
{
    // Over a run of widget sizes, every number on both rulers is its whole image or only ruler background: at fit
    // zoom the number after the screen's last tick used to be cut at the widget's edge ("1900" read "190").
    QFETCH(qreal, ratio);
    QFETCH(bool, panned);
    const LayoutBlock block = spreadLayout();
    const std::vector<DrawItem> list = buildDrawList(block, kDeviceScreen);
    const QColor back(250, 250, 240);
    const QColor ink(20, 20, 60);
    int atTheEnd = 0; // numbers whose ticks lie too near the end for them
    int whole = 0;
    for (int width = 300; width <= 1700; width += 23) {
        const int height = 200 + width / 2;
        Viewport viewport;
        viewport.setInsets(DeviceViewPainter::kRulerDepth, DeviceViewPainter::kRulerDepth);
        viewport.setWidgetSize(width, height);
        viewport.setContent(windowsBounds(list));
        if (panned) {
            viewport.setZoom(0.7, QPointF(width / 2.0, height / 2.0));
            viewport.pan(width % 97, -(width % 61));
        }
        DeviceViewPainter painter(12);
        painter.setColors(Qt::darkGray, back, ink);
        QImage image(QSize(width, height) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QFont font;
        {
            QPainter p(&image);
            painter.paint(p, viewport, list, &block);
            font = p.font();
        }
        font.setPixelSize(9);
        const QFontMetrics metrics(font);
        const int32_t step = rulerStep(viewport.zoom(), 50);
        for (const bool top : {true, false}) {
            const int length = top ? width : height;
            const QPointF first =
                viewport.toDevice(QPointF(DeviceViewPainter::kRulerDepth, DeviceViewPainter::kRulerDepth));
            const QPointF last = viewport.toDevice(QPointF(width, height));
            const double from = top ? first.x() : first.y();
            const double to = top ? last.x() : last.y();
            for (int64_t v = int64_t(std::ceil(from / step)) * step; double(v) < to; v += step) {
                const QString text = QString::number(v);
                // The number as the ruler draws it: flat on the top ruler, turned down the left one.
                QImage number(QSize(metrics.horizontalAdvance(text) + 1, DeviceViewPainter::kRulerDepth - 9) * ratio,
                              QImage::Format_RGB32);
                number.setDevicePixelRatio(ratio);
                number.fill(back);
                {
                    QPainter p(&number);
                    p.setFont(font);
                    p.setPen(ink);
                    p.drawText(0, 9, text);
                }
                if (!top)
                    number = number.transformed(QTransform().rotate(90));
                const int tick = top ? viewport.widgetEdgeX(double(v)) : viewport.widgetEdgeY(double(v));
                const int along = int(std::lround((top ? number.width() : number.height()) / ratio));
                if (tick + 2 < DeviceViewPainter::kRulerDepth)
                    continue; // under the corner
                const QRect place = top ? QRect(tick + 2, 0, along, int(number.height() / ratio))
                                        : QRect(0, tick + 2, int(number.width() / ratio), along);
                const QRect shown = place.intersected(QRect(0, 0, width, height));
                if (shown.isEmpty())
                    continue; // past the end
                const QImage drawn = image.copy(QRect(shown.topLeft() * ratio, shown.size() * ratio))
                                         .convertToFormat(QImage::Format_RGB32);
                const QString where = QStringLiteral("%1 on the %2 ruler, widget %3 x %4")
                                          .arg(text, top ? QStringLiteral("top") : QStringLiteral("left"))
                                          .arg(width)
                                          .arg(height);
                if (tick + 2 + along <= length) {
                    QVERIFY2(drawn == number.convertToFormat(QImage::Format_RGB32), qPrintable(where));
                    ++whole;
                    continue;
                }
                ++atTheEnd;
                for (int y = 0; y < drawn.height(); ++y)
                    for (int x = 0; x < drawn.width(); ++x)
                        QVERIFY2(drawn.pixel(x, y) == back.rgb(), qPrintable(where + QStringLiteral(" is cut")));
            }
        }
    }
    // Else the run would not have met the case it is about.
    QVERIFY(atTheEnd > 10);
    QVERIFY(whole > 100);
}

QTEST_MAIN(TestDeviceViewPainter)
#include "tst_deviceviewpainter.moc"
