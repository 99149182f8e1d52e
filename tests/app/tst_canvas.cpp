// Canvas drawing: Z order with index tie-break, inner marks, labels, the hit cache rebuilt from the drawing,
// the status texts, and the printout.
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/editor/PrintCommands.h"
#include "app/shell/CMainFrame.h"
#include "app/support/AppFixture.h"
#include "core/editor/Geometry.h"
#include "core/editor/HandleZones.h"
#include "core/editor/HitCache.h"
#include "core/layout/Presets.h"
#include "core/text/Language.h"
#include "render/CanvasPainter.h"
#include "support/CliRun.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

Q_DECLARE_METATYPE(tessera::LayoutBlock)
Q_DECLARE_METATYPE(std::vector<int32_t>)

using namespace tessera;
using namespace tessera::test;

namespace {

void setAbsolute(WindowRecordView r, int x, int y, int w, int h, int z)
{
    r.setZOrder(uint8_t(z));
    r.setAspectMode(6);
    const int v[] = {x, y, w, h};
    for (int a = 0; a < 4; ++a) {
        r.entry(Axis(a)).setMode(0);
        r.entry(Axis(a)).setPixels(v[a]);
    }
}

// Three windows on a 400 × 300 area: 0 and 1 overlap with equal Z, 2 has Z 255 and lies under both by index.
LayoutBlock overlapping()
{
    LayoutBlock b;
    b.setCount(3);
    setAbsolute(b.record(0), 20, 20, 200, 150, 7);
    setAbsolute(b.record(1), 120, 80, 200, 150, 7);
    setAbsolute(b.record(2), 100, 60, 80, 80, 255);
    return b;
}

QImage draw(const LayoutBlock& b, const std::vector<int32_t>& sel, int32_t primary, QSize size = {400, 300},
            bool handles = true)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    CanvasPainter painter;
    painter.setHandles(handles);
    painter.paint(p, b, PixelRect{0, 0, size.width(), size.height()}, sel, primary);
    return image;
}

// The canvas as its drawing is defined: the background in the window fill; each window in Z order filled, with its
// 3-pixel outline centred on its edges and, when selected, its mark 3 pixels in; its label in the label font with
// the top-left corner at the truncated halves. With `cutLabels` each label ends at its window's edges.
QImage definedCanvas(const LayoutBlock& b, QSize size, const std::vector<int32_t>& sel, int32_t primary, bool cutLabels)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(QRect(QPoint(0, 0), size), CanvasPainter::kFillColor);
    const QFont font = CanvasPainter::labelFont(33);
    const QFontMetrics metrics(font, &image);
    p.setFont(font);
    const auto frame = [&p](const PixelRect& r, const QColor& colour) {
        p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(CanvasPainter::kFillColor);
        p.drawRect(QRectF(r.left + 0.5, r.top + 0.5, r.width() - 1.0, r.height() - 1.0));
    };
    for (const DrawItem& item : buildDrawList(b, PixelRect{0, 0, size.width(), size.height()}, sel, primary)) {
        const PixelRect& r = item.rect;
        frame(r, CanvasPainter::kOutlineColor);
        if (item.mark != DrawMark::None)
            frame(PixelRect{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3},
                  item.mark == DrawMark::Primary ? CanvasPainter::kPrimaryMarkColor
                                                 : CanvasPainter::kSelectedMarkColor);
        const QString label = CanvasPainter::labelText(item.index);
        const int x = (r.left + r.right) / 2 - metrics.horizontalAdvance(label) / 2;
        const int y = (r.top + r.bottom) / 2 - metrics.height() / 2;
        if (cutLabels)
            p.setClipRect(QRect(r.left, r.top, r.width(), r.height()));
        p.setPen(CanvasPainter::kLabelColor);
        p.drawText(QPointF(x, y + metrics.ascent()), label);
        p.setClipping(false);
    }
    return image;
}

LayoutBlock preset(int windows, bool fillScreen)
{
    LayoutBlock b;
    fillNewLayout(b, {QString(), windows, fillScreen});
    return b;
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { clearSettings(); }

    void drawingOrderAndHitCache()
    {
        const LayoutBlock b = overlapping();
        QImage image(400, 300, QImage::Format_RGB32);
        QPainter p(&image);
        const std::vector<DrawItem> items = CanvasPainter().paint(p, b, PixelRect{0, 0, 400, 300}, {}, -1);
        p.end();
        QCOMPARE(items.size(), size_t(3));
        QCOMPARE(items[0].index, 0);
        QCOMPARE(items[1].index, 1);
        QCOMPARE(items[2].index, 2);

        // Window 1's outline runs through window 0's area where 1 lies on top; window 2's outline is on top of
        // both.
        const QColor outline = CanvasPainter::kOutlineColor;
        QCOMPARE(image.pixelColor(120, 160), outline); // window 1's left edge inside window 0
        QCOMPARE(image.pixelColor(100, 100), outline); // window 2's left edge inside windows 0 and 1
        QCOMPARE(image.pixelColor(60, 100), CanvasPainter::kFillColor);

        HitCache cache;
        cache.RebuildHitCache(items);
        QCOMPARE(cache.entries().front().index, 2);
        QCOMPARE(cache.HitTest(150, 100).index, 2);
        QCOMPARE(cache.HitTest(200, 150).index, 1); // overlap of 0 and 1: the higher index
        QCOMPARE(cache.HitTest(50, 50).index, 0);
        QCOMPARE(cache.HitTest(390, 290).index, -1);
    }

    void selectionMarks()
    {
        const LayoutBlock b = overlapping();
        const QImage image = draw(b, {0, 1}, 1);
        // Inner frames 3 pixels in: primary orange, others light orange, unselected none.
        QCOMPARE(image.pixelColor(124, 200), CanvasPainter::kPrimaryMarkColor);
        QCOMPARE(image.pixelColor(24, 40), CanvasPainter::kSelectedMarkColor);
        const QImage none = draw(b, {}, -1);
        QCOMPARE(none.pixelColor(24, 40), CanvasPainter::kFillColor);
    }

    // Every handle pixel is on a zone where a press resizes, and every zone of a selected window shows some: what
    // is drawn is where the handles are. The handles go over a window drawn above, and an edge too short for a
    // whole square shows part of one or none.
    void handlesDrawnOnTheirZones_data()
    {
        QTest::addColumn<LayoutBlock>("layout");
        QTest::addColumn<std::vector<int32_t>>("selection");
        QTest::addColumn<int32_t>("primary");

        LayoutBlock one;
        one.setCount(1);
        setAbsolute(one.record(0), 50, 40, 200, 150, 0);
        QTest::newRow("nothing selected") << one << std::vector<int32_t>{} << -1;
        QTest::newRow("one window") << one << std::vector<int32_t>{0} << 0;
        // Window 2 lies over window 1's bottom-right corner; both selected, window 1 primary.
        LayoutBlock two = one;
        two.setCount(2);
        setAbsolute(two.record(1), 150, 100, 200, 150, 0);
        QTest::newRow("under another window") << two << std::vector<int32_t>{1, 0} << 0;
        QTest::newRow("lower one selected only") << two << std::vector<int32_t>{0} << 0;
        LayoutBlock small;
        small.setCount(1);
        setAbsolute(small.record(0), 50, 40, 16, 17, 0); // edge zones 4 and 5 long
        QTest::newRow("short edges") << small << std::vector<int32_t>{0} << 0;
        LayoutBlock tiny;
        tiny.setCount(1);
        setAbsolute(tiny.record(0), 50, 40, 8, 8, 0); // edge zones empty, corners overlapping
        QTest::newRow("empty edges") << tiny << std::vector<int32_t>{0} << 0;
    }

    void handlesDrawnOnTheirZones()
    {
        QFETCH(LayoutBlock, layout);
        QFETCH(std::vector<int32_t>, selection);
        QFETCH(int32_t, primary);
        const QImage image = draw(layout, selection, primary);
        HitCache cache;
        cache.RebuildHitCache(buildDrawList(layout, PixelRect{0, 0, 400, 300}));

        int handlePixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == CanvasPainter::kHandleColor) {
                    ++handlePixels;
                    const ZoneHit hit = zoneAt(cache, x, y);
                    QVERIFY2(hit.isZone(),
                             qPrintable(QStringLiteral("handle pixel off the zones at %1, %2").arg(x).arg(y)));
                }
        QCOMPARE(handlePixels > 0, !selection.empty());

        for (int32_t index : selection) {
            const HitEntry* entry = cache.find(index);
            QVERIFY(entry);
            // The square's edge is in the window's mark colour.
            QCOMPARE(image.pixelColor(entry->rect.left, entry->rect.top),
                     index == primary ? CanvasPainter::kPrimaryMarkColor : CanvasPainter::kSelectedMarkColor);
            for (int zone : {0, 1, 2, 3, 5, 6, 7, 8}) {
                const PixelRect& z = entry->zones[size_t(zone)];
                int shown = 0;
                for (int y = z.top; y < z.bottom; ++y)
                    for (int x = z.left; x < z.right; ++x)
                        shown += image.pixelColor(x, y) == CanvasPainter::kHandleColor;
                // A zone too short for a square's border and inside shows no white; every other zone does.
                const bool roomy = z.width() > 2 && z.height() > 2;
                QVERIFY2(
                    (shown > 0) == roomy,
                    qPrintable(QStringLiteral("window %1 zone %2: %3 handle pixels").arg(index).arg(zone).arg(shown)));
            }
        }

        // Printouts leave the handles out: the same drawing without them has none.
        const QImage printed = draw(layout, selection, primary, {400, 300}, false);
        for (int y = 0; y < printed.height(); ++y)
            for (int x = 0; x < printed.width(); ++x)
                QVERIFY(printed.pixelColor(x, y) != CanvasPainter::kHandleColor);
    }

    // The canvas keeps its drawing pixel for pixel, but for labels larger than their windows, which end at their
    // windows' edges instead of running over the windows and background around.
    void canvasKeepsItsDrawing_data()
    {
        QTest::addColumn<LayoutBlock>("layout");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<std::vector<int32_t>>("selection");
        QTest::addColumn<int32_t>("primary");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("labelsFit");
        for (const auto& [language, english] : {std::pair{"Chinese", false}, std::pair{"English", true}}) {
            QTest::addRow("four windows, one selected, %s", language)
                << preset(4, true) << QSize(800, 450) << std::vector<int32_t>{2} << 2 << english << true;
            QTest::addRow("36 windows on the screen, %s", language)
                << preset(36, true) << QSize(1920, 1080) << std::vector<int32_t>{5, 20} << 20 << english << true;
            QTest::addRow("36 windows in the quarter, %s", language)
                << preset(36, false) << QSize(960, 540) << std::vector<int32_t>{} << -1 << english << false;
            // Window 3 lies over the other two, its label wider than itself.
            QTest::addRow("three overlapping, two selected, %s", language)
                << overlapping() << QSize(400, 300) << std::vector<int32_t>{0, 1} << 1 << english << false;
        }
    }

    void canvasKeepsItsDrawing()
    {
        QFETCH(LayoutBlock, layout);
        QFETCH(QSize, size);
        QFETCH(std::vector<int32_t>, selection);
        QFETCH(int32_t, primary);
        QFETCH(bool, english);
        QFETCH(bool, labelsFit);
        const std::unique_ptr<QTranslator> catalogue = english ? loadProgramCatalogue(Language::English) : nullptr;
        if (catalogue)
            QCoreApplication::installTranslator(catalogue.get());
        const QImage drawn = draw(layout, selection, primary, size, false);
        const QImage cut = definedCanvas(layout, size, selection, primary, true);
        const QImage whole = definedCanvas(layout, size, selection, primary, false);
        if (catalogue)
            QCoreApplication::removeTranslator(catalogue.get());
        QVERIFY(drawn == cut);
        // Where every label fits its window the drawing is the same with labels cut or not: the canvas is drawn
        // as it always was. Elsewhere cutting shows.
        QCOMPARE(whole == cut, labelsFit);
    }

    void labelsCentredInRed()
    {
        LayoutBlock b;
        b.setCount(1);
        setAbsolute(b.record(0), 0, 0, 400, 300, 0);
        const QImage image = draw(b, {}, -1);
        int minX = 400, maxX = -1, minY = 300, maxY = -1;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                if (image.pixelColor(x, y) == CanvasPainter::kLabelColor) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        QVERIFY2(maxX > minX, "no label drawn");
        QVERIFY(qAbs((minX + maxX) / 2 - 200) <= 3);
        QVERIFY(qAbs((minY + maxY) / 2 - 150) <= 6);
        QVERIFY(maxY - minY > 15); // 33-pixel font at 96 dpi
        QCOMPARE(CanvasPainter::labelPixelSizeForDpi(96), 33);
    }

    // A view that shows part of a large window puts its label in the middle of that part; without a label area
    // the label stays in the window's own middle, here mostly off the image.
    void labelsInTheShownPartOfAWindow()
    {
        const std::vector<DrawItem> items{{0, 0, PixelRect{-400, -100, 400, 300}, DrawMark::None}};
        const auto labelBox = [&](std::optional<PixelRect> area) {
            QImage image(400, 300, QImage::Format_RGB32);
            QPainter p(&image);
            CanvasPainter painter;
            painter.setLabelArea(area);
            painter.paint(p, items, PixelRect{0, 0, 400, 300});
            p.end();
            QRect box;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 400; ++x)
                    if (image.pixelColor(x, y) == CanvasPainter::kLabelColor)
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        const QRect shown = labelBox(PixelRect{0, 0, 400, 300});
        QVERIFY2(!shown.isEmpty(), "no label drawn");
        QVERIFY(qAbs(shown.center().x() - 200) <= 3);
        QVERIFY(qAbs(shown.center().y() - 150) <= 6);
        const QRect own = labelBox(std::nullopt);
        QVERIFY(own.isEmpty() || own.right() < 60);
    }

    void damagedCountDrawsNothingPastRecord36()
    {
        LayoutBlock b;
        b.setCount(1000);
        const QImage image = draw(b, {}, -1); // ASan would catch a read past the block
        QCOMPARE(image.pixelColor(0, 0).isValid(), true);
        LayoutBlock zero;
        QImage empty(50, 50, QImage::Format_RGB32);
        QPainter p(&empty);
        QVERIFY(CanvasPainter().paint(p, zero, PixelRect{0, 0, 50, 50}, {}, -1).empty());
        p.end();
        QCOMPARE(empty.pixelColor(25, 25), CanvasPainter::kFillColor);
    }

    void viewRebuildsHitCacheAndWritesStatus()
    {
        AppFixture f;
        f.load(overlapping());
        QCOMPARE(f.view().hitCache().entries().size(), size_t(3));
        QCOMPARE(f.view().hitCache().entries().front().index, 2);

        // Window 3: Z order 2, corner 0, relative 0.5, 0, 0.5, 0.5.
        LayoutBlock b;
        b.setCount(3);
        WindowRecordView r = b.record(2);
        r.setZOrder(2);
        const double v[] = {0.5, 0, 0.5, 0.5};
        for (int a = 0; a < 4; ++a) {
            r.entry(Axis(a)).setMode(1);
            r.entry(Axis(a)).setFraction(v[a]);
        }
        f.load(b);
        f.doc().setSelection({2}, 2, SelectionText::WindowInfo);
        QCOMPARE(
            f.frame().messageText(),
            QStringLiteral("选中窗口：窗口3，Z顺序：2，参考点：左上角，X坐标：50.00%[相对值]，Y坐标：0.00%[相对值]，"
                           "宽：50.00%[相对值]，高：50.00%[相对值]"));
        f.doc().setSelection({4, 1, 8}, 4, SelectionText::SelectedWindows);
        QCOMPARE(f.frame().messageText(), QStringLiteral("选中窗口：窗口2，窗口5，窗口9"));
        // A new layout starts with nothing selected.
        f.load(b);
        QCOMPARE(f.frame().messageText(), QStringLiteral("选中窗口：无"));
    }

    void printsOnePageToPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("layout.pdf"));
        AppFixture f;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const std::vector<HitEntry> before = f.view().hitCache().entries();
        QVERIFY(f.frame().printCommands().printPage(printer));
        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
        // The printout leaves the screen's hit cache alone.
        QCOMPARE(f.view().hitCache().entries().size(), before.size());
    }
};

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
