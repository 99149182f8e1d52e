// Where the preview puts a picture in a window, for each aspect mode and crop type.
#include "core/preview/PicturePlacement.h"

#include <QTest>

#include <cmath>

using namespace tessera;

namespace {

WindowRecord record(uint8_t aspect, uint8_t cropType = 0)
{
    WindowRecord r;
    r.view().setAspectMode(aspect);
    r.view().setCropType(cropType);
    return r;
}

bool Near(const QRectF& a, const QRectF& b)
{
    const auto close = [](double x, double y) { return std::abs(x - y) < 1e-6; };
    return close(a.left(), b.left()) && close(a.top(), b.top()) && close(a.width(), b.width()) &&
        close(a.height(), b.height());
}

QString text(const QRectF& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

} // namespace

class TestPicturePlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aspectModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QRectF>("target");
        const double a43 = 4.0 / 3.0;
        // A 16:9 window of 1600 x 900 at (100, 50).
        QTest::newRow("0 stretched") << 0 << a43 << QRectF(100, 50, 1600, 900);
        QTest::newRow("1 bars left and right") << 1 << a43 << QRectF(300, 50, 1200, 900);
        QTest::newRow("2 cut top and bottom") << 2 << a43 << QRectF(100, -100, 1600, 1200);
        const double h3 = std::sqrt(1200.0 * 900.0);
        QTest::newRow("3 half-way") << 3 << a43 << QRectF(900 - h3 * a43 / 2, 500 - h3 / 2, h3 * a43, h3);
        QTest::newRow("4 width fills") << 4 << a43 << QRectF(100, -100, 1600, 1200);
        QTest::newRow("5 height fills") << 5 << a43 << QRectF(300, 50, 1200, 900);
        QTest::newRow("6 not set: the device's default") << 6 << a43 << QRectF(100, 50, 1600, 900);
        QTest::newRow("1 with 21:9: bars top and bottom")
            << 1 << 21.0 / 9.0 << QRectF(100, 500 - 1600 / (21.0 / 9.0) / 2, 1600, 1600 / (21.0 / 9.0));
        QTest::newRow("5 with 9:16") << 5 << 9.0 / 16.0
                                     << QRectF(900 - 900 * 9.0 / 16.0 / 2, 50, 900 * 9.0 / 16.0, 900);
    }

    void aspectModes()
    {
        QFETCH(int, mode);
        QFETCH(double, aspect);
        QFETCH(QRectF, target);
        const WindowRecord r = record(uint8_t(mode));
        const PicturePlacement p = PicturePlacement::place(QRectF(100, 50, 1600, 900), aspect, r.view());
        QVERIFY(!p.empty);
        QCOMPARE(p.source, QRectF(0, 0, 1, 1));
        QVERIFY2(Near(p.target, target), qPrintable(text(p.target) + QStringLiteral(" != ") + text(target)));
    }

    void distortedView_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QRectF>("target");
        // A full-screen window on a 1600 x 1200 view, which draws a device pixel a third higher than wide:
        // what fills the window on the device fills it on the view too, and bars keep their share of it.
        QTest::newRow("1 16:9 fills as on the device") << 1 << 16.0 / 9.0 << QRectF(0, 0, 1600, 1200);
        QTest::newRow("2 16:9 fills as on the device") << 2 << 16.0 / 9.0 << QRectF(0, 0, 1600, 1200);
        // 4:3 kept whole on the device is 1440 of 1920 wide: three quarters of the view's width.
        QTest::newRow("1 4:3 bars of an eighth each side") << 1 << 4.0 / 3.0 << QRectF(200, 0, 1200, 1200);
        QTest::newRow("6 stretched over the window") << 6 << 4.0 / 3.0 << QRectF(0, 0, 1600, 1200);
    }

    void distortedView()
    {
        QFETCH(int, mode);
        QFETCH(double, aspect);
        QFETCH(QRectF, target);
        const WindowRecord r = record(uint8_t(mode));
        const double pixelAspect = (1600.0 / 1920.0) / (1200.0 / 1080.0);
        const PicturePlacement p = PicturePlacement::place(QRectF(0, 0, 1600, 1200), aspect, r.view(), pixelAspect);
        QVERIFY(!p.empty);
        QVERIFY2(Near(p.target, target), qPrintable(text(p.target) + QStringLiteral(" != ") + text(target)));
    }

    void crops()
    {
        // Edge crop: 10 % off the left (relative), 192 px (10 %) off the right, nothing top and bottom: the part
        // shown is 80 % wide, so a 16:9 picture becomes 16 * 0.8 : 9 and, kept whole, leaves bars left and right.
        WindowRecord edge = record(1, 1);
        edge.view().entry(Axis::X).setCropMode(1);
        edge.view().entry(Axis::X).setCropPercent(10.0f);
        edge.view().entry(Axis::W).setCropPixels(192);
        PicturePlacement p = PicturePlacement::place(QRectF(0, 0, 1600, 900), 16.0 / 9.0, edge.view());
        QVERIFY(Near(p.source, QRectF(0.1, 0, 0.8, 1)));
        QVERIFY2(Near(p.target, QRectF(160, 0, 1280, 900)), qPrintable(text(p.target)));

        // Region crop of the middle quarter, stretched: the region fills the window.
        WindowRecord region = record(0, 2);
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
            region.view().entry(a).setCropMode(1);
        region.view().entry(Axis::X).setCropPercent(25.0f);
        region.view().entry(Axis::Y).setCropPercent(25.0f);
        region.view().entry(Axis::W).setCropPercent(50.0f);
        region.view().entry(Axis::H).setCropPercent(50.0f);
        p = PicturePlacement::place(QRectF(0, 0, 1600, 900), 16.0 / 9.0, region.view());
        QVERIFY(Near(p.source, QRectF(0.25, 0.25, 0.5, 0.5)));
        QVERIFY(Near(p.target, QRectF(0, 0, 1600, 900)));

        // Offsets that leave nothing: only black.
        WindowRecord nothing = record(1, 1);
        nothing.view().entry(Axis::X).setCropMode(1);
        nothing.view().entry(Axis::X).setCropPercent(60.0f);
        nothing.view().entry(Axis::W).setCropMode(1);
        nothing.view().entry(Axis::W).setCropPercent(40.0f);
        QVERIFY(PicturePlacement::place(QRectF(0, 0, 1600, 900), 16.0 / 9.0, nothing.view()).empty);
    }
};

QTEST_APPLESS_MAIN(TestPicturePlacement)
#include "tst_pictureplacement.moc"
