// What the drawings let a reader tell apart: labels stay inside their windows, uncovered screen looks unlike a
// window, and the sheet's column headers share one font. The canvas cuts a label at its window's edges; the
// drawings of the device screen (render's device picture, the device view, the installer sheet) set a label too
// large for its window smaller, shorten it to its number or leave it out.
#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/editor/Viewport.h"
#include "core/layout/Presets.h"
#include "core/sheet/SheetContents.h"
#include "core/support/RectFixtures.h"
#include "core/text/Language.h"
#include "render/CanvasPainter.h"
#include "render/DeviceViewPainter.h"
#include "render/SheetRenderer.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <tuple>

using namespace tessera;

namespace {

// Window names far longer than the program's own, as a translation might make them.
class LongNames : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "LayoutName") == 0 && QString::fromUtf8(source) == QStringLiteral("窗口%1"))
            return QStringLiteral("Camera input window number %1");
        return {};
    }
};

enum class Names { Chinese, English, Long };

// Installed for the lifetime of the returned object.
std::shared_ptr<QTranslator> install(Names names)
{
    std::shared_ptr<QTranslator> t;
    if (names == Names::English)
        t = loadProgramCatalogue(Language::English);
    else if (names == Names::Long)
        t = std::make_shared<LongNames>();
    if (!t)
        return nullptr;
    QCoreApplication::installTranslator(t.get());
    return std::shared_ptr<QTranslator>(t.get(), [t](QTranslator* p) { QCoreApplication::removeTranslator(p); });
}

LayoutBlock preset(int windows, bool fillScreen)
{
    LayoutBlock b;
    fillNewLayout(b, {QString(), windows, fillScreen});
    return b;
}

// `columns` × `rows` windows of w × h device pixels with gaps between them, so that whatever leaves a window
// lands on uncovered screen.
LayoutBlock spaced(int columns, int rows, int w, int h, int gap)
{
    LayoutBlock b;
    b.setCount(columns * rows);
    for (int i = 0; i < columns * rows; ++i) {
        const int x = gap + (i % columns) * (w + gap);
        const int y = gap + (i / columns) * (h + gap);
        test::setAbsolute(b.record(i), PixelRect{x, y, x + w, y + h});
    }
    return b;
}

// The layout with every window but `index` moved far off any drawing: the picture of that window alone, with
// the label it has in the whole layout.
LayoutBlock alone(const LayoutBlock& block, int index)
{
    LayoutBlock b = block;
    for (int i = 0; i < b.windowCount(); ++i)
        if (i != index)
            test::setAbsolute(b.record(i), PixelRect{-100000, -100000, -99000, -99000});
    return b;
}

enum class Expect { Label, Nothing, Either };

using LayoutRow = std::tuple<const char*, LayoutBlock, Expect, Expect>; // name, layout, on the canvas, on devices

std::vector<LayoutRow> layouts()
{
    return {
        {"36 windows in the quarter", preset(36, false), Expect::Label, Expect::Label},
        {"36 windows on the screen", preset(36, true), Expect::Label, Expect::Label},
        {"16 windows spaced", spaced(4, 4, 250, 120, 150), Expect::Label, Expect::Label},
        // Too small for any label: the canvas shows what its window's edges leave of it, the devices nothing.
        {"tiny windows", spaced(6, 4, 9, 9, 60), Expect::Either, Expect::Nothing},
        // A short and a narrow window: set smaller or cut by one side only.
        {"wide and short, narrow and tall", test::layoutOf({{100, 100, 1800, 130}, {100, 200, 130, 1000}}),
         Expect::Label, Expect::Either},
        // Half off the screen: the label ends at the window's edge, not only at the image's.
        {"over the screen's edges", test::layoutOf({{-200, -100, 140, 80}, {1800, 1000, 2100, 1300}}), Expect::Label,
         Expect::Label},
    };
}

const std::vector<std::pair<const char*, Names>>& allNames()
{
    static const std::vector<std::pair<const char*, Names>> names{
        {"Chinese", Names::Chinese}, {"English", Names::English}, {"long names", Names::Long}};
    return names;
}

// Label ink: red over anything the drawings put under a label, which is never red.
bool isReddish(QRgb c) { return qRed(c) - std::max(qGreen(c), qBlue(c)) > 60; }

int luma(QRgb c) { return qGray(c); }

} // namespace

Q_DECLARE_METATYPE(tessera::LayoutBlock)
Q_DECLARE_METATYPE(Names)
Q_DECLARE_METATYPE(Expect)

class TestLegibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void labelsStayInTheirWindows_data();
    void labelsStayInTheirWindows();
    void deviceViewLabelsStayInTheirWindows_data();
    void deviceViewLabelsStayInTheirWindows();
    void sheetLabelsStayInTheirWindows_data();
    void sheetLabelsStayInTheirWindows();
    void uncoveredScreenShowsApart();
    void sheetHeadersShareOneFont();
};

void TestLegibility::labelsStayInTheirWindows_data()
{
    QTest::addColumn<LayoutBlock>("layout");
    QTest::addColumn<Names>("names");
    QTest::addColumn<Expect>("expect");
    QTest::addColumn<bool>("device");
    for (const auto& [name, layout, onCanvas, onDevice] : layouts())
        for (const auto& [namesName, names] : allNames()) {
            QTest::addRow("canvas, %s, %s", name, namesName) << layout << names << onCanvas << false;
            QTest::addRow("device, %s, %s", name, namesName) << layout << names << onDevice << true;
        }
}

// Each window is drawn alone: outside it only the background shows (and its outline on the pixels just outside
// its edges), so any other pixel there is its label's.
void TestLegibility::labelsStayInTheirWindows()
{
    QFETCH(LayoutBlock, layout);
    QFETCH(Names, names);
    QFETCH(Expect, expect);
    QFETCH(bool, device);
    const auto translator = install(names);
    const QSize size(960, 540);
    const PixelRect area{0, 0, size.width(), size.height()};
    const CanvasPainter painter;
    const std::vector<QRgb> background = device
        ? std::vector<QRgb>{CanvasPainter::kUncoveredColor.rgb(), CanvasPainter::kUncoveredHatchColor.rgb()}
        : std::vector<QRgb>{CanvasPainter::kFillColor.rgb()};
    const QRgb fill = CanvasPainter::kFillColor.rgb();
    const QRgb outline = CanvasPainter::kOutlineColor.rgb();

    for (int i = 0; i < layout.windowCount(); ++i) {
        const LayoutBlock one = alone(layout, i);
        const QImage image = device ? painter.renderDeviceImage(one, size) : painter.renderImage(one, size);
        const std::vector<DrawItem> list = device
            ? CanvasPainter::scaledDeviceList(buildDrawList(one, kDeviceScreen), area)
            : buildDrawList(one, area);
        const auto item = std::find_if(list.begin(), list.end(), [i](const DrawItem& d) { return d.index == i; });
        QVERIFY(item != list.end());
        const QRect window = [&] {
            const PixelRect r = normalizedRect(item->rect);
            return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        }();
        const QRect ring = window.adjusted(-1, -1, 1, 1);
        int ink = 0;
        // Far enough round the window for the longest label at its full size.
        const QRect near = ring.adjusted(-300, -60, 300, 60) & image.rect();
        for (int y = near.top(); y <= near.bottom(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = near.left(); x <= near.right(); ++x) {
                const QRgb c = line[x] | 0xff000000u;
                if (window.contains(x, y)) {
                    ink += c != fill && c != outline;
                    continue;
                }
                const bool allowed = std::find(background.begin(), background.end(), c) != background.end() ||
                    (ring.contains(x, y) && c == outline);
                if (!allowed)
                    QFAIL(qPrintable(QStringLiteral("window %1: label pixel at %2, %3 outside the window")
                                         .arg(i + 1)
                                         .arg(x)
                                         .arg(y)));
            }
        }
        // The canvas centres a label on its whole window; the devices on the part of it on the screen.
        const bool shown = device ? window.intersects(image.rect()) : image.rect().contains(window.center());
        if (expect == Expect::Label && shown)
            QVERIFY2(ink > 0, qPrintable(QStringLiteral("window %1 shows no label").arg(i + 1)));
        if (expect == Expect::Nothing)
            QVERIFY2(ink == 0, qPrintable(QStringLiteral("window %1 shows a label it has no room for").arg(i + 1)));
    }
}

void TestLegibility::deviceViewLabelsStayInTheirWindows_data()
{
    QTest::addColumn<Names>("names");
    QTest::addColumn<double>("zoom"); // 0: fitted
    for (const auto& [namesName, names] : allNames())
        for (const auto& [zoomName, zoom] :
             {std::pair{"fitted", 0.0}, std::pair{"12.5 %", 0.125}, std::pair{"250 %, windows cut by the view", 2.5}})
            QTest::addRow("%s, %s", namesName, zoomName) << names << zoom;
}

// The device view of the 36 windows in the quarter: label ink lies inside a window as the view shows it, off the
// rulers, and every window the view shows whole enough shows its label.
void TestLegibility::deviceViewLabelsStayInTheirWindows()
{
    QFETCH(Names, names);
    QFETCH(double, zoom);
    const auto translator = install(names);
    const LayoutBlock layout = preset(36, false);
    const std::vector<DrawItem> list = buildDrawList(layout, kDeviceScreen);
    Viewport viewport;
    viewport.setInsets(DeviceViewPainter::kRulerDepth, DeviceViewPainter::kRulerDepth);
    viewport.setWidgetSize(900, 560);
    viewport.setContent(windowsBounds(list));
    viewport.fit();
    if (zoom > 0)
        viewport.setZoom(zoom, viewport.toWidget(QPointF(300, 200)));
    QImage image(900, 560, QImage::Format_RGB32);
    {
        QPainter p(&image);
        DeviceViewPainter(CanvasPainter::labelPixelSizeForDpi(96)).paint(p, viewport, list, &layout);
    }
    const QRect free(DeviceViewPainter::kRulerDepth, DeviceViewPainter::kRulerDepth,
                     900 - DeviceViewPainter::kRulerDepth, 560 - DeviceViewPainter::kRulerDepth);
    std::vector<QRect> windows;
    for (const DrawItem& item : list) {
        const PixelRect r = viewport.toWidget(item.rect);
        windows.push_back(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
    }
    std::vector<int> ink(windows.size(), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isReddish(image.pixel(x, y)))
                continue;
            bool inside = false;
            for (size_t w = 0; w < windows.size(); ++w)
                if (windows[w].contains(x, y) && free.contains(x, y)) {
                    inside = true;
                    ++ink[w];
                }
            QVERIFY2(inside, qPrintable(QStringLiteral("label pixel at %1, %2 outside every window").arg(x).arg(y)));
        }
    // At 12.5 % the windows are 20 × 11 pixels: room for no label.
    for (size_t w = 0; w < windows.size(); ++w) {
        const QRect shown = windows[w] & free;
        if (zoom != 0.125 && shown.width() >= 40 && shown.height() >= 24)
            QVERIFY2(ink[w] > 0, qPrintable(QStringLiteral("window %1 shows no label").arg(w + 1)));
        if (zoom == 0.125)
            QCOMPARE(ink[w], 0);
    }
}

void TestLegibility::sheetLabelsStayInTheirWindows_data()
{
    QTest::addColumn<LayoutBlock>("layout");
    QTest::addColumn<Names>("names");
    for (const auto& [name, layout] : {std::pair{"36 windows in the quarter", preset(36, false)},
                                       std::pair{"36 windows on the screen", preset(36, true)},
                                       std::pair{"36 windows spaced", spaced(6, 6, 130, 70, 60)}})
        for (const auto& [namesName, names] : allNames())
            QTest::addRow("%s, %s", name, namesName) << layout << names;
}

// On the sheet the windows are drawn together, so the label ink of each must lie inside some window, and every
// window shows its label.
void TestLegibility::sheetLabelsStayInTheirWindows()
{
    QFETCH(LayoutBlock, layout);
    QFETCH(Names, names);
    const auto translator = install(names);
    const SheetRenderer sheet(layout, SheetContents::build(layout, SheetFacts{}));
    // Half a pixel to the tenth of a millimetre: 127 dpi.
    constexpr double kScale = 0.5;
    QImage page(int(SheetRenderer::kPageWidth * kScale), int(SheetRenderer::kPageHeight * kScale),
                QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        p.scale(kScale, kScale);
        sheet.paintPage(p, 0);
    }
    const QRectF screen = SheetRenderer::screenRect();
    const double unit = kScale * screen.width() / kDeviceScreen.width();
    std::vector<QRect> windows;
    for (const DrawItem& item : buildDrawList(layout, kDeviceScreen)) {
        const PixelRect r = item.rect;
        // Widened by a pixel: edges fall between pixels at this scale.
        windows.push_back(
            QRectF(QPointF(screen.left() * kScale + r.left * unit, screen.top() * kScale + r.top * unit),
                   QPointF(screen.left() * kScale + r.right * unit, screen.top() * kScale + r.bottom * unit))
                .toAlignedRect()
                .adjusted(-1, -1, 1, 1));
    }
    std::vector<int> ink(windows.size(), 0);
    const QRect shown = QRectF(screen.topLeft() * kScale, screen.size() * kScale).toAlignedRect();
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x) {
            if (!isReddish(page.pixel(x, y)))
                continue;
            bool inside = false;
            for (size_t w = 0; w < windows.size(); ++w)
                if (windows[w].contains(x, y)) {
                    inside = true;
                    ++ink[w];
                }
            QVERIFY2(inside, qPrintable(QStringLiteral("label pixel at %1, %2 outside every window").arg(x).arg(y)));
        }
    for (size_t w = 0; w < windows.size(); ++w)
        QVERIFY2(ink[w] > 0, qPrintable(QStringLiteral("window %1 shows no label").arg(w + 1)));
}

// Screen that no window covers is drawn apart from windows, in colour and in grey, in render's device picture,
// in the device view and on the sheet; the canvas keeps the window fill for it.
void TestLegibility::uncoveredScreenShowsApart()
{
    const LayoutBlock quarter = preset(4, false); // the top-left quarter of the screen
    const QRgb fill = CanvasPainter::kFillColor.rgb();
    const auto isUncovered = [](QRgb c) {
        c |= 0xff000000u;
        return c == CanvasPainter::kUncoveredColor.rgb() || c == CanvasPainter::kUncoveredHatchColor.rgb();
    };
    // The mean grey of a patch, and whether it holds both the ground and the hatch.
    const auto patch = [](const QImage& image, const QRect& r) {
        int sum = 0;
        QSet<QRgb> colours;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                sum += luma(image.pixel(x, y));
                colours.insert(image.pixel(x, y));
            }
        return std::pair{sum / (r.width() * r.height()), colours.size()};
    };

    // render: uncovered screen is the ground under a hatch, darker in grey than a window by far.
    const QImage device = CanvasPainter().renderDeviceImage(quarter, QSize(960, 540));
    const QRect uncovered(600, 300, 64, 64);
    for (int y = uncovered.top(); y <= uncovered.bottom(); ++y)
        for (int x = uncovered.left(); x <= uncovered.right(); ++x)
            QVERIFY2(isUncovered(device.pixel(x, y)), qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
    const auto [uncoveredGrey, uncoveredColours] = patch(device, uncovered);
    QCOMPARE(uncoveredColours, qsizetype(2));
    QVERIFY2(luma(fill) - uncoveredGrey >= 30, qPrintable(QString::number(uncoveredGrey)));
    QCOMPARE(device.pixel(30, 30), fill);
    // The canvas, of the same layout, keeps the window fill there.
    const QImage canvas = CanvasPainter().renderImage(quarter, QSize(960, 540));
    QCOMPARE(canvas.pixel(620, 320), fill);

    // The device view: the screen's uncovered part, not the room round the screen, nor a window.
    Viewport viewport;
    viewport.setInsets(DeviceViewPainter::kRulerDepth, DeviceViewPainter::kRulerDepth);
    viewport.setWidgetSize(640, 400);
    viewport.setContent(kDeviceScreen);
    viewport.fit();
    const PixelRect onWidget = viewport.toWidget(kDeviceScreen);
    QImage view(640, 400, QImage::Format_RGB32);
    {
        QPainter p(&view);
        DeviceViewPainter(12).paint(p, viewport, buildDrawList(quarter, kDeviceScreen), &quarter);
    }
    const QPoint inScreen((onWidget.left + 3 * onWidget.right) / 4, (onWidget.top + 3 * onWidget.bottom) / 4);
    QVERIFY(isUncovered(view.pixel(inScreen)));
    QCOMPARE(view.pixel((3 * onWidget.left + onWidget.right) / 4 + 5, (onWidget.top + onWidget.bottom) / 2 - 20), fill);
    if (onWidget.bottom + 4 < view.height())
        QVERIFY(!isUncovered(view.pixel(inScreen.x(), onWidget.bottom + 3)));
    if (onWidget.right + 4 < view.width())
        QVERIFY(!isUncovered(view.pixel(onWidget.right + 3, inScreen.y())));

    // The sheet: a patch of uncovered screen against a patch of window, at 150 dpi, in grey.
    const QImage sheet = QImage::fromData(
        *SheetRenderer(quarter, SheetContents::build(quarter, SheetFacts{})).render(SheetFormat::Png), "PNG");
    QVERIFY(!sheet.isNull());
    const double scale = double(sheet.width()) / SheetRenderer::kPageWidth;
    const QRectF screen = SheetRenderer::screenRect();
    const auto at = [&](double fx, double fy) {
        return QPoint(int((screen.left() + fx * screen.width()) * scale),
                      int((screen.top() + fy * screen.height()) * scale));
    };
    const auto [sheetUncovered, sheetHatched] = patch(sheet, QRect(at(0.7, 0.7), QSize(40, 40)));
    const auto [sheetWindow, sheetWindowColours] = patch(sheet, QRect(at(0.05, 0.05), QSize(20, 20)));
    Q_UNUSED(sheetWindowColours);
    QVERIFY2(sheetHatched >= 2, "no hatch on the sheet");
    QVERIFY2(sheetWindow - sheetUncovered >= 30,
             qPrintable(QStringLiteral("window %1, uncovered %2").arg(sheetWindow).arg(sheetUncovered)));
}

// In English every header begins with a capital letter without a descender: set in one font, those letters are
// one height. Every header lies whole inside its cell.
void TestLegibility::sheetHeadersShareOneFont()
{
    const auto translator = install(Names::English);
    const LayoutBlock layout = preset(4, true);
    const SheetContents contents = SheetContents::build(layout, SheetFacts{});
    const SheetRenderer sheet(layout, contents);
    // A pixel to the tenth of a millimetre: 254 dpi.
    QImage page(SheetRenderer::kPageWidth, SheetRenderer::kPageHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        sheet.paintPage(p, 0);
    }
    const auto isInk = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 110; };
    const auto columnHasInk = [&](const QRect& cell, int x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (isInk(x, y))
                return true;
        return false;
    };
    const auto rowHasInk = [&](const QRect& cell, int y) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (isInk(x, y))
                return true;
        return false;
    };
    std::vector<int> heights;
    for (int c = 0; c < SheetContents::ColumnCount; ++c) {
        const QString& header = contents.headers[size_t(c)];
        const QRect cell = sheet.headerRect(c).toAlignedRect();
        // Scanned a little past the cell's sides, short of the next cell's: a header too wide would show there.
        const QRect around = cell.adjusted(-6, 0, 6, 0);
        QRect ink;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (isInk(x, y))
                    ink |= QRect(x, y, 1, 1);
        QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("header %1 shows nothing").arg(header)));
        // Not cut at the cell's top or bottom, nor run past its sides.
        QVERIFY2(ink.top() > cell.top() && ink.bottom() < cell.bottom() && ink.left() >= cell.left() - 1 &&
                     ink.right() <= cell.right() + 1,
                 qPrintable(QStringLiteral("header %1 reaches past its cell").arg(header)));
        // The first letter: on the first line (the first run of pixel rows holding ink), the first run of pixel
        // columns holding ink.
        int lineBottom = ink.top();
        while (lineBottom < cell.bottom() && rowHasInk(cell, lineBottom + 1))
            ++lineBottom;
        const QRect line(cell.left(), ink.top(), cell.width(), lineBottom - ink.top() + 1);
        int top = line.bottom();
        int bottom = line.top();
        int first = line.left();
        while (first < line.right() && !columnHasInk(line, first))
            ++first;
        for (int x = first; x <= line.right() && columnHasInk(line, x); ++x)
            for (int y = line.top(); y <= line.bottom(); ++y)
                if (isInk(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        heights.push_back(bottom - top + 1);
    }
    const auto [lowest, highest] = std::minmax_element(heights.begin(), heights.end());
    QVERIFY2(*highest - *lowest <= 1,
             qPrintable(QStringLiteral("first letters from %1 to %2 pixels high").arg(*lowest).arg(*highest)));
}

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
