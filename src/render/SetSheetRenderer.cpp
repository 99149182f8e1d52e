/*
 * Draws a multi-page sheet from prepared contents: a cover with a title, facts in two columns and
 * a table of slots, followed by the pages of one SheetRenderer per entry in the contents' page
 * list. The constructor builds those renderers once; pageCount and paintPage walk them in the same
 * order, which keeps page numbers and pages in step. render hands paintPage to
 * SheetRenderer::renderPages, so both kinds of sheet share one set of file writers. Units are
 * tenths of a millimetre except inside a slot's drawing, where the painter is scaled to device
 * pixels.
 */
#include "render/SetSheetRenderer.h"

#include "core/editor/Geometry.h"
#include "render/CanvasPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tessera {

namespace {

constexpr int kPageWidth = SheetRenderer::kPageWidth;
constexpr int kMargin = 100;
constexpr int kContentWidth = kPageWidth - 2 * kMargin;
constexpr int kTitleHeight = 80;
constexpr int kFactTop = 230;
constexpr int kFactStep = 56;
// The facts have the room from 230 down to here: five lines of 56 end at 510, so ten facts fit.
constexpr int kTableTop = 520;
constexpr int kHeaderHeight = 50;
// Rows start at 570, so four of them end at 1930 on a page 2100 high.
constexpr int kRowHeight = 340;
constexpr int kDrawingWidth = 480; // 16:9, 270 high
constexpr int kCellPadding = 12;
// The columns after the drawing: slot and device path, layout, package, MD5.
constexpr std::array<int, 4> kColumnWidths{700, 560, 560, 0};

const QColor kInk(20, 20, 20);
const QColor kMuted(100, 100, 100);
const QColor kRule(170, 170, 170);
const QColor kHeaderFill(222, 228, 238);

void drawFitted(QPainter& painter, const QRectF& rect, int flags, const QString& text, int pixelSize, bool bold = false)
{
    CanvasPainter::drawFittedText(painter, rect, flags, text, pixelSize, bold);
}

// The last column takes what the drawing, its padding and the other three columns leave: 2770 -
// 480 - 24 - 1820 = 446 on a page 2970 wide.
int columnWidth(int column)
{
    if (column == 3)
        return kContentWidth - kDrawingWidth - 2 * kCellPadding - kColumnWidths[0] - kColumnWidths[1] -
            kColumnWidths[2];
    return kColumnWidths[size_t(column)];
}

int columnLeft(int column)
{
    int x = kMargin + kDrawingWidth + 2 * kCellPadding;
    for (int c = 0; c < column; ++c)
        x += columnWidth(c);
    return x;
}

} // namespace

SetSheetRenderer::SetSheetRenderer(SetSheetContents contents) : m_contents(std::move(contents))
{
    // Reads the member because the parameter has been moved from. layouts is indexed in step with
    // pages and needs at least as many entries.
    for (size_t i = 0; i < m_contents.pages.size(); ++i)
        m_slotSheets.emplace_back(m_contents.layouts[i], m_contents.pages[i]);
}

int SetSheetRenderer::pageCount() const
{
    int pages = 1;
    for (const SheetRenderer& sheet : m_slotSheets)
        pages += sheet.pageCount();
    return pages;
}

void SetSheetRenderer::paintPage(QPainter& painter, int page) const
{
    if (page == 0) {
        paintCover(painter);
        return;
    }
    // Finds the sheet whose run holds this page and passes on a number counted from that sheet's
    // own first page. With sheets of 1 and 2 pages, page 3 skips the first sheet and becomes page
    // 1 of the second. A page past the last draws nothing.
    int first = 1;
    for (const SheetRenderer& sheet : m_slotSheets) {
        if (page < first + sheet.pageCount()) {
            sheet.paintPage(painter, page - first);
            return;
        }
        first += sheet.pageCount();
    }
}

void SetSheetRenderer::paintCover(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kInk);
    drawFitted(painter, QRectF(kMargin, kMargin, kContentWidth, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               m_contents.title, 52, true);
    painter.setPen(QPen(kInk, 4));
    painter.drawLine(QPointF(kMargin, kMargin + kTitleHeight + 4),
                     QPointF(kMargin + kContentWidth, kMargin + kTitleHeight + 4));

    // The facts, two to a line.
    for (size_t i = 0; i < m_contents.facts.size(); ++i) {
        // Fact 3, for example, goes to the right half of the second line, at left 1485 and top
        // 286.
        const int left = kMargin + int(i % 2) * (kContentWidth / 2);
        const int top = kFactTop + int(i / 2) * kFactStep;
        painter.setPen(kMuted);
        drawFitted(painter, QRectF(left, top, 300, kFactStep), Qt::AlignLeft | Qt::AlignVCenter,
                   m_contents.facts[i].label, 30);
        painter.setPen(kInk);
        drawFitted(painter, QRectF(left + 310, top, kContentWidth / 2.0 - 330, kFactStep),
                   Qt::AlignLeft | Qt::AlignVCenter, m_contents.facts[i].value, 32, true);
    }

    const QRectF header(kMargin, kTableTop, kContentWidth, kHeaderHeight);
    painter.fillRect(header, kHeaderFill);
    painter.setPen(kInk);
    for (int c = 0; c < 4; ++c)
        drawFitted(painter,
                   QRectF(columnLeft(c) + kCellPadding, kTableTop, columnWidth(c) - 2 * kCellPadding, kHeaderHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, m_contents.headers[size_t(c)], 27, true);

    for (size_t r = 0; r < m_contents.slots.size(); ++r) {
        const SetSheetContents::Slot& slot = m_contents.slots[r];
        const int top = kTableTop + kHeaderHeight + int(r) * kRowHeight;
        // The 270-high box is centred in its row, with 35 above and below.
        const QRectF drawing(kMargin + kCellPadding, top + (kRowHeight - kDrawingWidth * 9 / 16.0) / 2.0, kDrawingWidth,
                             kDrawingWidth * 9 / 16.0);
        if (slot.filled) {
            // Inside this save and restore one unit is a device pixel, drawn at a quarter of a
            // page unit; the clip keeps windows that reach past the screen out of the neighbouring
            // cells.
            painter.save();
            painter.translate(drawing.topLeft());
            painter.scale(drawing.width() / kDeviceScreen.width(), drawing.height() / kDeviceScreen.height());
            painter.setClipRect(QRect(0, 0, kDeviceScreen.width(), kDeviceScreen.height()));
            CanvasPainter().paint(painter, slot.layout, kDeviceScreen, {}, -1);
            painter.restore();
        }
        // The frame comes after the restore, so its pen is 3 page units wide and is not clipped.
        // An empty slot keeps its row, with a dashed frame and muted text.
        painter.setPen(QPen(slot.filled ? kInk : kRule, 3, slot.filled ? Qt::SolidLine : Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(drawing);
        painter.setPen(slot.filled ? kInk : kMuted);
        for (int c = 0; c < 4; ++c)
            drawFitted(painter,
                       QRectF(columnLeft(c) + kCellPadding, top, columnWidth(c) - 2 * kCellPadding, kRowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, slot.cells[size_t(c)], 30, c == 0);
        painter.setPen(QPen(kRule, 2));
        painter.drawLine(QPointF(kMargin, top + kRowHeight), QPointF(kMargin + kContentWidth, top + kRowHeight));
    }
    painter.restore();
}

std::optional<QByteArray> SetSheetRenderer::render(SheetFormat format) const
{
    return SheetRenderer::renderPages(format, pageCount(), m_contents.title,
                                      [this](QPainter& painter, int page) { paintPage(painter, page); });
}

} // namespace tessera
