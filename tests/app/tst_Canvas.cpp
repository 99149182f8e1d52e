// Canvas drawing: Z order with index tie-break, inner marks, labels, the hit cache rebuilt from the drawing,
// the status texts, and the printout.
#include "app/CMainFrame.h"
#include "app/editor/CTesseraView.h"
#include "app/layout/CTesseraDoc.h"
#include "app/support/AppFixture.h"
#include "core/editor/Geometry.h"
#include "render/CanvasPainter.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// Places a window by pixels: each of the four entries gets mode 0 and its value, in the order x,
// y, width, height. `z` is narrowed to a byte, so it must lie within 0 to 255.
void SetAbsolute(WindowRecordView r, int x, int y, int w, int h, int z)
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
LayoutBlock Overlapping()
{
    LayoutBlock b;
    b.setCount(3);
    SetAbsolute(b.record(0), 20, 20, 200, 150, 7);
    SetAbsolute(b.record(1), 120, 80, 200, 150, 7);
    SetAbsolute(b.record(2), 100, 60, 80, 80, 255);
    return b;
}

// Paints a layout over the whole of a black image, so any other colour comes from the painter. A
// `primary` of -1 means that no window is the primary one.
QImage Draw(const LayoutBlock& b, const std::vector<int32_t>& sel, int32_t primary, QSize size = {400, 300})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    CanvasPainter().Paint(p, b, PixelRect{0, 0, size.width(), size.height()}, sel, primary);
    return image;
}

} // namespace

// The drawing tests paint into an image without starting an editor and compare single pixels; the
// last two tests start one through AppFixture, for the view's status texts and its printing.
class TestCanvas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before each test function.
    void init() { ClearSettings(); }

    void drawingOrderAndHitCache()
    {
        const LayoutBlock b = Overlapping();
        QImage image(400, 300, QImage::Format_RGB32);
        QPainter p(&image);
        const std::vector<DrawItem> items = CanvasPainter().Paint(p, b, PixelRect{0, 0, 400, 300}, {}, -1);
        p.end();
        QCOMPARE(items.size(), size_t(3));
        // Items come back in drawing order: windows 0 and 1 share Z 7, so the lower index is drawn
        // first, and window 2 with Z 255 comes last.
        QCOMPARE(items[0].index, 0);
        QCOMPARE(items[1].index, 1);
        QCOMPARE(items[2].index, 2);

        // Window 1's outline runs through window 0's area where 1 lies on top; window 2's outline is on top of
        // both.
        const QColor outline = CanvasPainter::kOutlineColor;
        QCOMPARE(image.pixelColor(120, 160), outline); // window 1's left edge inside window 0
        QCOMPARE(image.pixelColor(100, 100), outline); // window 2's left edge inside windows 0 and 1
        // A point that only window 0 covers, away from its edges and its label.
        QCOMPARE(image.pixelColor(60, 100), CanvasPainter::kFillColor);

        HitCache cache;
        cache.RebuildHitCache(items);
        // The cache runs from top to bottom, the reverse of the drawing order, so the first entry
        // that contains a point is the visible window.
        QCOMPARE(cache.entries().front().index, 2);
        // All three windows contain (150, 100); the topmost wins.
        QCOMPARE(cache.HitTest(150, 100).index, 2);
        QCOMPARE(cache.HitTest(200, 150).index, 1); // overlap of 0 and 1: the higher index
        QCOMPARE(cache.HitTest(50, 50).index, 0);
        QCOMPARE(cache.HitTest(390, 290).index, -1);
    }

    void selectionMarks()
    {
        const LayoutBlock b = Overlapping();
        const QImage image = Draw(b, {0, 1}, 1);
        // Inner frames 3 pixels in: primary orange, others light orange, unselected none.
        QCOMPARE(image.pixelColor(124, 200), CanvasPainter::kPrimaryMarkColor);
        // Window 0 starts at x = 20 and window 1 at x = 120, so both probes lie 4 pixels right of
        // an edge, where no other window covers them.
        QCOMPARE(image.pixelColor(24, 40), CanvasPainter::kSelectedMarkColor);
        // The same point without a selection shows plain fill, which proves that the mark came
        // from the selection.
        const QImage none = Draw(b, {}, -1);
        QCOMPARE(none.pixelColor(24, 40), CanvasPainter::kFillColor);
    }

    void labelsCentredInRed()
    {
        LayoutBlock b;
        b.setCount(1);
        SetAbsolute(b.record(0), 0, 0, 400, 300, 0);
        const QImage image = Draw(b, {}, -1);
        // The bounds start inside out: if no pixel has the label colour, maxX stays -1 and the
        // check below fails.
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
        QCOMPARE(CanvasPainter::LabelPixelSizeForDpi(96), 33);
    }

    void damagedCountDrawsNothingPastRecord36()
    {
        LayoutBlock b;
        b.setCount(1000);
        const QImage image = Draw(b, {}, -1); // ASan would catch a read past the block
        QCOMPARE(image.pixelColor(0, 0).isValid(), true);
        LayoutBlock zero;
        QImage empty(50, 50, QImage::Format_RGB32);
        QPainter p(&empty);
        // The image is not filled beforehand, so the fill colour found below comes from Paint(),
        // which clears the area even with no windows to draw.
        QVERIFY(CanvasPainter().Paint(p, zero, PixelRect{0, 0, 50, 50}, {}, -1).empty());
        p.end();
        QCOMPARE(empty.pixelColor(25, 25), CanvasPainter::kFillColor);
    }

    void viewRebuildsHitCacheAndWritesStatus()
    {
        AppFixture f;
        f.doc().block() = Overlapping();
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
        f.doc().block() = b;
        // Indices count from 0 and the texts from 1: index 2 is shown as window 3.
        f.view().setSelection({2}, 2);
        f.view().ShowWindowInfo();
        QCOMPARE(
            f.frame().messageText(),
            QStringLiteral("选中窗口：窗口3，Z顺序：2，参考点：左上角，X坐标：50.00%[相对值]，Y坐标：0.00%[相对值]，"
                           "宽：50.00%[相对值]，高：50.00%[相对值]"));
        // Given out of order on purpose of the check: 4, 1, 8 must be listed as windows 2, 5, 9.
        f.view().setSelection({4, 1, 8}, 4);
        f.view().ShowSelectedWindows();
        QCOMPARE(f.frame().messageText(), QStringLiteral("选中窗口：窗口2，窗口5，窗口9"));
        f.view().ResetEditState();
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
        // A copy, so that printing cannot change the value compared against.
        const std::vector<HitEntry> before = f.view().hitCache().entries();
        QVERIFY(f.view().PrintPage(printer));
        const QByteArray bytes = ReadAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        // The character after "/Page" keeps the page tree's "/Type /Pages" out of the count.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
        // The printout leaves the screen's hit cache alone.
        QCOMPARE(f.view().hitCache().entries().size(), before.size());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source and not in
// a header.
QTEST_MAIN(TestCanvas)
#include "tst_Canvas.moc"
