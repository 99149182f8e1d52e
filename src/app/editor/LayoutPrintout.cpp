/*
 * Draws the layout on a page, with labels scaled by the ratio of the drawing's width to the width
 * shown on screen. print() opens the painter and derives the page from the printer; paintPage()
 * then takes its rectangle from drawingArea() and its font size from labelPixelSize(). The device
 * view and the plain canvas are drawn by separate branches under the same clip.
 */
#include "app/editor/LayoutPrintout.h"

#include "core/editor/Geometry.h"
#include "render/CanvasPainter.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace tessera {

namespace {

constexpr int64_t kDeviceWidth = 1920;
constexpr int64_t kDeviceHeight = 1080;

} // namespace

QRect LayoutPrintout::drawingArea(const QRect& page)
{
    if (page.isEmpty())
        return page;
    int64_t width = page.width();
    // The full width is tried first. On a 4000 by 2000 page that needs a height of 2250, which is
    // too tall, so the height becomes 2000 and the width 2000 * 1920 / 1080 = 3555.
    int64_t height = width * kDeviceHeight / kDeviceWidth;
    if (height > page.height()) {
        height = page.height();
        width = height * kDeviceWidth / kDeviceHeight;
    }
    QRect area(0, 0, int(width), int(height));
    area.moveCenter(page.center());
    return area;
}

int LayoutPrintout::labelPixelSize(int drawingWidth, const ScreenScale& screen)
{
    // Without a usable screen scale, the 96 dpi label size is scaled against the device width.
    if (screen.canvasWidth <= 0 || screen.labelPixelSize <= 0)
        return CanvasPainter::labelPixelSizeForDpi(96) * drawingWidth / int(kDeviceWidth);
    // A 12 pixel label on a canvas 960 wide becomes 50 pixels on a drawing 4000 wide.
    return std::max(1, int(std::lround(double(screen.labelPixelSize) * drawingWidth / screen.canvasWidth)));
}

void LayoutPrintout::paintPage(QPainter& painter, const QRect& page, const LayoutBlock& block,
                               const std::vector<int32_t>& selection, int32_t primary, const ScreenScale& screen,
                               const PreviewPicture* preview)
{
    const QRect area = drawingArea(page);
    if (area.isEmpty())
        return;
    CanvasPainter canvas(labelPixelSize(area.width(), screen));
    canvas.setPreview(preview);
    // As on screen, the outlines of windows at the edges end at the drawing's edges.
    painter.save();
    painter.setClipRect(area);
    // QRect's right() and bottom() name the last pixel inside, so 1 is added: left 0 and width 100
    // give 99 there and 100 here.
    const PixelRect drawing{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    if (screen.deviceView) {
        // What the device view marks and fits on screen, in the proportion the drawing has to it.
        const double scale = double(area.width()) / double(screen.canvasWidth > 0 ? screen.canvasWidth : kDeviceWidth);
        canvas.setUncovered(
            CanvasPainter::Hatch{CanvasPainter::kScreenHatchSpacing * scale, CanvasPainter::kScreenHatchWidth * scale});
        canvas.setLabelFit(CanvasPainter::minimumLabelPixelSize(labelPixelSize(area.width(), screen)));
        canvas.setLabelArea(drawing);
        canvas.paint(painter,
                     CanvasPainter::scaledDeviceList(buildDrawList(block, kDeviceScreen, selection, primary), drawing),
                     drawing, &block);
    } else {
        canvas.paint(painter, block, drawing, selection, primary);
    }
    painter.restore();
}

bool LayoutPrintout::print(QPrinter& printer, const LayoutBlock& block, const std::vector<int32_t>& selection,
                           int32_t primary, const ScreenScale& screen, const PreviewPicture* preview)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    paintPage(painter, QRect(0, 0, page.width(), page.height()), block, selection, primary, screen, preview);
    return painter.end();
}

} // namespace tessera
