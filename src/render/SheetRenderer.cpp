/*
 * Splits a layout's table into pages when constructed, paints any one of them on demand, and
 * writes painted pages out as PDF, SVG or PNG. The constructor first settles the column widths and
 * header height, because the number of rows a page holds depends on them, and records for each
 * page its rows and whether it carries the table header and the findings. paintPage follows that
 * record, so its drawing steps must use the same heights as the pagination. renderPages knows
 * nothing of layouts: it sets up a painter in tenths of a millimetre for each format and calls
 * back for each page it needs.
 */
#include "render/SheetRenderer.h"

#include "render/CanvasPainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace tessera {

namespace {

// Everything below is in tenths of a millimetre on an A4 landscape page.
constexpr int kMargin = 100;
constexpr int kContentWidth = SheetRenderer::kPageWidth - 2 * kMargin;
constexpr int kBottom = 1960; // the last row ends above this; the footer sits below it
constexpr int kTitleTop = kMargin;
constexpr int kTitleHeight = 80;
constexpr int kRowHeight = 38;
constexpr int kGroupHeaderHeight = 40;
constexpr int kHeaderHeight = 44;
constexpr int kCellPadding = 8;

// Page 1: the device screen on the left, the facts beside it, the table under both.
constexpr double kScreenLeft = 240;
constexpr double kScreenTop = 270;
constexpr double kScreenWidth = 1550;
// 871.875, so the screen ends just below 1141 and its caption at about 1186, clear of the table at
// 1230.
constexpr double kScreenHeight = kScreenWidth * 1080.0 / 1920.0;
constexpr int kFactsLeft = 1900;
constexpr int kFactLabelHeight = 34;
// A fact's step holds a label of 34, a value of 50 and a gap of 8.
constexpr int kFactStep = 92;
constexpr int kFirstTableTop = 1230;
// 200, which leaves the title's rule at 184 clear.
constexpr int kLaterTableTop = kTitleTop + kTitleHeight + 20;
constexpr int kNotesGap = 24;

constexpr int kTitlePx = 52;
constexpr int kTextPx = 27;
constexpr int kSmallPx = 23;
constexpr int kFactPx = 32;

const QColor kInk(20, 20, 20);
const QColor kMuted(100, 100, 100);
const QColor kRule(170, 170, 170);
const QColor kHeaderFill(222, 228, 238);
const QColor kStripeFill(244, 245, 247);
const QColor kGridColor(255, 255, 255, 55);

// The widths add up to 2220. layOutColumns widens them where a header needs it and gives the crop
// values the remainder, 550 of 2770 when nothing was widened.
constexpr std::array<int, SheetContents::ColumnCount> kColumnWidths{160, 120, 150, 150, 150, 150, 150,
                                                                    160, 160, 160, 160, 390, 160, 0};

// The range test relies on the enum keeping the columns from DeviceX to StoredH together; a text
// column put between them would be right-aligned too.
bool numericColumn(int column)
{
    return column == SheetContents::ZOrder || (column >= SheetContents::DeviceX && column <= SheetContents::StoredH);
}

QFont sheetFont(int pixelSize, bool bold = false) { return CanvasPainter::labelFont(pixelSize, bold); }

// The column headers' one font.
QFont headerFont() { return sheetFont(kTextPx, true); }

// Shared by the measuring in layOutColumns and the drawing in paintTable: with different flags the
// text could wrap differently from the height reserved for it.
constexpr int kHeaderFlags = Qt::AlignVCenter | Qt::TextWordWrap;

// Shrinks the font until the text fits the width, so no cell spills into its neighbour.
void drawFitted(QPainter& painter, const QRectF& rect, Qt::Alignment align, const QString& text, int pixelSize,
                bool bold = false)
{
    CanvasPainter::drawFittedText(painter, rect, int(align), text, pixelSize, bold);
}

// The screen on page 1 is drawn in device pixels; these give its marks their size on paper.
constexpr double kScreenUnitsPerMm = 10.0 * 1920 / kScreenWidth;
// Uncovered screen: a line every 1.6 mm, 0.25 mm wide.
constexpr CanvasPainter::Hatch kPaperHatch{1.6 * kScreenUnitsPerMm, 0.25 * kScreenUnitsPerMm};
// The smallest window label on paper: 5 points.
const int kPaperLabelMinimum = int(std::lround(5 * 25.4 / 72 * kScreenUnitsPerMm));

} // namespace

SheetRenderer::SheetRenderer(const LayoutBlock& block, SheetContents contents)
    : m_block(block), m_contents(std::move(contents))
{
    // Must come before the loop, since rowsFitting reads m_headerHeight.
    layOutColumns();
    const int rows = int(m_contents.rows.size());
    int next = 0;
    int tableTop = kFirstTableTop;
    // Every page but the last is full; the findings follow the last row, or take a page of their own.
    do {
        // With a one-line header the first page holds 17 rows and a later one 44, so 60 rows give
        // pages of 17 and 43. A layout without rows still passes through once and gets a page with
        // an empty table.
        Page page;
        page.firstRow = next;
        page.rowCount = std::min(rows - next, rowsFitting(tableTop));
        page.tableHeader = page.rowCount > 0 || m_pages.empty();
        next += page.rowCount;
        m_pages.push_back(page);
        tableTop = kLaterTableTop;
    } while (next < rows);

    Page& last = m_pages.back();
    const int lastTop = m_pages.size() == 1 ? kFirstTableTop : kLaterTableTop;
    // Where the table ends on the last page. With 5 rows on a single page that is 1230 + 84 + 190
    // = 1504; three findings need 24 + 4 * 38 = 176 more and end at 1680, so they stay on that
    // page. After 17 rows the table ends at 1960 exactly and the findings move on.
    const int used =
        lastTop + (last.tableHeader ? kGroupHeaderHeight + m_headerHeight : 0) + last.rowCount * kRowHeight;
    if (noteLineCount() > 0) {
        if (used + kNotesGap + noteLineCount() * kRowHeight <= kBottom) {
            last.notes = true;
        } else {
            Page notes;
            notes.firstRow = rows;
            notes.notes = true;
            // This may reallocate m_pages, so `last` must not be used from here on.
            m_pages.push_back(notes);
        }
    }
}

// Fills m_columnWidths and m_headerHeight, which columnLeft, rowsFitting, headerRect and the table
// painting all read. Measuring text needs a running QGuiApplication.
void SheetRenderer::layOutColumns()
{
    // Every header is set in the one header font: a column too narrow for a header's longest word is widened,
    // the header wraps between words, and the header row grows to the tallest one. The crop values take what
    // the other columns leave.
    const QFontMetricsF metrics(headerFont());
    std::copy(kColumnWidths.begin(), kColumnWidths.end(), m_columnWidths.begin());
    int used = 0;
    for (int c = 0; c < SheetContents::CropValues; ++c) {
        int& width = m_columnWidths[size_t(c)];
        // A word 150 wide makes its column at least 150 + 16 + 1 = 167. The widest word counts,
        // not the whole header, because the header may wrap at its spaces.
        for (const QString& word : m_contents.headers[size_t(c)].split(u' ', Qt::SkipEmptyParts))
            width = std::max(width, int(std::ceil(metrics.horizontalAdvance(word))) + 2 * kCellPadding + 1);
        used += width;
    }
    // Taking the remainder keeps the table exactly as wide as the content, whatever the other
    // columns gained.
    m_columnWidths[SheetContents::CropValues] = kContentWidth - used;

    // One line fills the row as it always has; each further line adds its height.
    m_headerHeight = kHeaderHeight;
    for (int c = 0; c < SheetContents::ColumnCount; ++c) {
        // The width is the one paintTable draws in; the height is generous so that it does not
        // limit the wrapped text.
        const QRectF room(0, 0, columnWidth(c) - 2 * kCellPadding, 10 * kHeaderHeight);
        const double extra =
            metrics.boundingRect(room, kHeaderFlags, m_contents.headers[size_t(c)]).height() - metrics.height();
        // Half a unit or less is taken as measuring noise rather than a further line. An extra
        // height of 32.4 makes the row 44 + 33 = 77 high, and the tallest header decides for all
        // columns.
        if (extra > 0.5)
            m_headerHeight = std::max(m_headerHeight, kHeaderHeight + int(std::ceil(extra)));
    }
}

QRectF SheetRenderer::screenRect() { return QRectF(kScreenLeft, kScreenTop, kScreenWidth, kScreenHeight); }

// Where the first page's table puts this column's header text; it has to follow the cell computed
// in paintTable.
QRectF SheetRenderer::headerRect(int column) const
{
    return QRectF(columnLeft(column) + kCellPadding, kFirstTableTop + kGroupHeaderHeight,
                  columnWidth(column) - 2 * kCellPadding, m_headerHeight);
}

int SheetRenderer::columnWidth(int column) const { return m_columnWidths[size_t(column)]; }

int SheetRenderer::columnLeft(int column) const
{
    int x = kMargin;
    for (int c = 0; c < column; ++c)
        x += columnWidth(c);
    return x;
}

// Integer division drops a partial row: (1960 - 1230 - 40 - 44) / 38 is exactly 17, and from a top
// of 200 it is 1676 / 38, so 44. A taller header row leaves room for fewer.
int SheetRenderer::rowsFitting(int tableTop) const
{
    return (kBottom - tableTop - kGroupHeaderHeight - m_headerHeight) / kRowHeight;
}

// One line for the heading and one per finding, as paintNotes draws them; the constructor reserves
// room by this count.
int SheetRenderer::noteLineCount() const
{
    return m_contents.findings.isEmpty() ? 0 : 1 + int(m_contents.findings.size());
}

// pageIndex counts from 0 and must name a page the constructor made. The outer save and restore
// keep pens, fonts and hints from reaching the caller's painter.
void SheetRenderer::paintPage(QPainter& painter, int pageIndex) const
{
    const Page& page = m_pages.at(size_t(pageIndex));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRect(0, 0, kPageWidth, kPageHeight), Qt::white);

    paintHeader(painter, pageIndex);
    // `top` runs down the page: paintTable returns its lower edge and the findings start 24 below
    // it. A page with findings alone skips the table and starts them at 224.
    int top = kLaterTableTop;
    if (pageIndex == 0) {
        paintScreen(painter);
        paintFacts(painter);
        top = kFirstTableTop;
    }
    if (page.tableHeader)
        top = paintTable(painter, top, page);
    if (page.notes)
        paintNotes(painter, top + kNotesGap);
    paintFooter(painter, pageIndex);
    painter.restore();
}

void SheetRenderer::paintHeader(QPainter& painter, int page) const
{
    painter.setPen(kInk);
    // Pages after the first repeat the title with a "continued" suffix, in a smaller size.
    const QString title =
        page == 0 ? m_contents.title : m_contents.title + QCoreApplication::translate("SheetRenderer", "（续）");
    drawFitted(painter, QRectF(kMargin, kTitleTop, kContentWidth, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               title, page == 0 ? kTitlePx : kFactPx, true);
    painter.setPen(QPen(kInk, 4));
    painter.drawLine(QPointF(kMargin, kTitleTop + kTitleHeight + 4),
                     QPointF(kMargin + kContentWidth, kTitleTop + kTitleHeight + 4));
}

void SheetRenderer::paintScreen(QPainter& painter) const
{
    const QRectF screen = screenRect();
    const int sw = kDeviceScreen.width();
    const int sh = kDeviceScreen.height();

    painter.save();
    painter.translate(screen.topLeft());
    // From here to the restore one unit is a device pixel, about 0.81 of a page unit in both
    // directions, so the layout's coordinates can be painted unconverted.
    painter.scale(screen.width() / sw, screen.height() / sh);
    painter.setClipRect(QRect(0, 0, sw, sh));
    CanvasPainter canvas;
    // The hatch and the label minimum are given in device pixels and come out at their paper size
    // through the scale: a line about every 19.8 pixels, and labels no smaller than 22.
    canvas.setUncovered(kPaperHatch);
    canvas.setLabelFit(kPaperLabelMinimum);
    canvas.setLabelArea(kDeviceScreen);
    canvas.paint(painter, m_block, kDeviceScreen, {}, -1);
    // The grid goes over the windows, light enough to leave outlines and labels readable.
    painter.setPen(QPen(kGridColor, 1.5, Qt::DashLine));
    // Only the nine inner lines: the frame drawn below marks the edges.
    for (int i = 1; i < 10; ++i) {
        painter.drawLine(QPointF(sw * i / 10.0, 0), QPointF(sw * i / 10.0, sh));
        painter.drawLine(QPointF(0, sh * i / 10.0), QPointF(sw, sh * i / 10.0));
    }
    painter.restore();

    // Drawn in page units again and outside the clip, so the frame is a full 0.4 mm wide on every
    // side.
    painter.setPen(QPen(kInk, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(screen);

    // Pixel positions of the grid lines along the top and the left edge; the last ones are the screen's size.
    painter.setPen(QPen(kMuted, 2));
    // Both ends are included, which gives eleven marks on each edge. For i = 3 the upper mark
    // stands at x = 240 + 465 = 705 and reads 576, the left one reads 324.
    for (int i = 0; i <= 10; ++i) {
        const double x = screen.left() + screen.width() * i / 10.0;
        const double y = screen.top() + screen.height() * i / 10.0;
        painter.drawLine(QPointF(x, screen.top() - 14), QPointF(x, screen.top()));
        painter.drawLine(QPointF(screen.left() - 14, y), QPointF(screen.left(), y));
        drawFitted(painter, QRectF(x - 60, screen.top() - 50, 120, 34), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::number(sw * i / 10), kSmallPx);
        // The box runs from 60 to 220, reaching 40 into the page margin and ending 6 short of the
        // tick.
        drawFitted(painter, QRectF(kMargin - 40, y - 17, screen.left() - 20 - (kMargin - 40), 34),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(sh * i / 10), kSmallPx);
    }
    painter.setPen(kMuted);
    drawFitted(painter, QRectF(screen.left(), screen.bottom() + 8, screen.width(), 36), Qt::AlignCenter,
               QCoreApplication::translate("SheetRenderer", "设备屏幕 %1 × %2 像素，网格每格 10%").arg(sw).arg(sh),
               kSmallPx);
}

void SheetRenderer::paintFacts(QPainter& painter) const
{
    const double width = kMargin + kContentWidth - kFactsLeft;
    double y = kScreenTop;
    for (const SheetContents::Fact& fact : m_contents.facts) {
        painter.setPen(kMuted);
        drawFitted(painter, QRectF(kFactsLeft, y, width, kFactLabelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   fact.label, kSmallPx);
        painter.setPen(kInk);
        drawFitted(painter, QRectF(kFactsLeft, y + kFactLabelHeight, width, kFactStep - kFactLabelHeight - 8),
                   Qt::AlignLeft | Qt::AlignVCenter, fact.value, kFactPx);
        y += kFactStep;
    }
    // How to read the table, in the room left beside the screen.
    painter.setPen(kMuted);
    painter.setFont(sheetFont(kSmallPx));
    // The box always ends at the screen's lower edge and the text is aligned to its bottom, so the
    // legend stays put while more facts only take room from above. Six facts leave it from 842 to
    // about 1142.
    const QRectF legend(kFactsLeft, y + 20, width, kScreenTop + kScreenHeight - y - 20);
    painter.drawText(legend, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, m_contents.legend.join(u'\n'));
}

// Draws the two header rows and this page's share of the rows, and returns the lower edge rounded
// up, so that what follows does not touch the table. Fills come first and rules last, because a
// fill would cover a rule drawn before it.
int SheetRenderer::paintTable(QPainter& painter, int top, const Page& page) const
{
    const QRectF group(kMargin, top, kContentWidth, kGroupHeaderHeight);
    const QRectF header(kMargin, top + kGroupHeaderHeight, kContentWidth, m_headerHeight);
    painter.fillRect(group.united(header), kHeaderFill);

    // Spans whole columns, `last` included, by ending at the left edge of the column after it.
    const auto groupRect = [&](int first, int last) {
        return QRectF(columnLeft(first), top, columnLeft(last + 1) - columnLeft(first), kGroupHeaderHeight);
    };
    painter.setPen(kInk);
    drawFitted(painter, groupRect(SheetContents::DeviceX, SheetContents::DeviceH), Qt::AlignCenter,
               m_contents.deviceGroupHeader, kTextPx, true);
    drawFitted(painter, groupRect(SheetContents::StoredX, SheetContents::StoredH), Qt::AlignCenter,
               m_contents.storedGroupHeader, kTextPx, true);
    for (int c = 0; c < SheetContents::ColumnCount; ++c) {
        const QRectF cell(columnLeft(c) + kCellPadding, header.top(), columnWidth(c) - 2 * kCellPadding,
                          m_headerHeight);
        // Headers are not shrunk to fit like the cells: layOutColumns has already made room for
        // them at full size.
        painter.setFont(headerFont());
        painter.drawText(cell, (numericColumn(c) ? Qt::AlignRight : Qt::AlignLeft) | kHeaderFlags,
                         m_contents.headers[size_t(c)]);
    }

    double y = header.bottom();
    for (int r = page.firstRow; r < page.firstRow + page.rowCount; ++r) {
        const QRectF row(kMargin, y, kContentWidth, kRowHeight);
        // Stripes count from the page's own first row, so each page begins with a plain one.
        if ((r - page.firstRow) % 2 == 1)
            painter.fillRect(row, kStripeFill);
        painter.setPen(kInk);
        const SheetContents::Row& data = m_contents.rows.at(size_t(r));
        for (int c = 0; c < SheetContents::ColumnCount; ++c) {
            const QRectF cell(columnLeft(c) + kCellPadding, y, columnWidth(c) - 2 * kCellPadding, kRowHeight);
            drawFitted(painter, cell, (numericColumn(c) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       data.cells[size_t(c)], kTextPx, c == SheetContents::Window);
        }
        y += kRowHeight;
    }

    // Rules: under the header, between the column groups, and round the table.
    painter.setPen(QPen(kRule, 2));
    painter.setBrush(Qt::NoBrush);
    const QRectF table(kMargin, top, kContentWidth, y - top);
    painter.drawRect(table);
    painter.drawLine(QPointF(kMargin, header.bottom()), QPointF(kMargin + kContentWidth, header.bottom()));
    for (int c : {int(SheetContents::DeviceX), int(SheetContents::StoredX), int(SheetContents::Aspect)})
        painter.drawLine(QPointF(columnLeft(c), top), QPointF(columnLeft(c), y));
    // The line between the two header rows runs only under the group titles; the columns on either
    // side have no group.
    painter.drawLine(QPointF(columnLeft(SheetContents::DeviceX), header.top()),
                     QPointF(columnLeft(SheetContents::Aspect), header.top()));
    return int(std::ceil(y));
}

void SheetRenderer::paintNotes(QPainter& painter, int top) const
{
    double y = top;
    // `y` is captured by reference, so each call moves the next line down one row.
    const auto line = [&](const QString& text, bool bold, const QColor& colour) {
        painter.setPen(colour);
        drawFitted(painter, QRectF(kMargin, y, kContentWidth, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, text,
                   kSmallPx, bold);
        y += kRowHeight;
    };
    line(QCoreApplication::translate("SheetRenderer", "检查结果"), true, kInk);
    for (const QString& text : m_contents.findings)
        line(text, false, kInk);
}

// Sits below kBottom, where the pagination lets no table row reach. Pages are counted from 1 here
// and from 0 in the code.
void SheetRenderer::paintFooter(QPainter& painter, int page) const
{
    painter.setPen(kMuted);
    drawFitted(painter, QRectF(kMargin, kBottom + 20, kContentWidth, 40), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("SheetRenderer", "第 %1 页，共 %2 页").arg(page + 1).arg(pageCount()),
               kSmallPx);
}

namespace {

QByteArray renderPdf(int pageCount, const QString& title, const SheetRenderer::PagePainter& paint)
{
    // One inch is 254 tenths of a millimetre, so the scale of 600 / 254 below makes a page unit
    // about 2.36 dots.
    constexpr int kDpi = 600;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kDpi);
        // Without margins the painter's origin is the corner of the paper, as the page coordinates
        // expect.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Tessera"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        for (int page = 0; page < pageCount; ++page) {
            // The document opens with its first page, so a new one is asked for only from the
            // second on.
            if (page > 0 && !pdf.newPage())
                return {};
            // Restoring after each page keeps the scale from multiplying from one page to the
            // next.
            painter.save();
            painter.scale(kDpi / 254.0, kDpi / 254.0);
            paint(painter, page);
            painter.restore();
        }
        // Ending the painter completes the document; an empty result here is how a failure reaches
        // renderPages.
        if (!painter.end())
            return {};
    }
    return bytes;
}

QByteArray renderSvg(int pageCount, const QString& title, const SheetRenderer::PagePainter& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        // The pages one under the other, at their size on paper.
        const QSize size(SheetRenderer::kPageWidth, SheetRenderer::kPageHeight * pageCount);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        // At 254 dots per inch one unit is a tenth of a millimetre, so no scaling is needed and
        // the drawing has its true size.
        svg.setResolution(254);
        svg.setTitle(title);
        QPainter painter;
        if (!painter.begin(&svg))
            return {};
        for (int page = 0; page < pageCount; ++page) {
            painter.save();
            // Page 1 starts 2100 down, right under page 0.
            painter.translate(0, SheetRenderer::kPageHeight * page);
            paint(painter, page);
            painter.restore();
        }
        if (!painter.end())
            return {};
    }
    return bytes;
}

// An image holds a single page, so only page 0 is painted.
QByteArray renderPng(const SheetRenderer::PagePainter& paint)
{
    const double scale = SheetRenderer::kPngDpi / 254.0;
    QImage image(int(std::lround(SheetRenderer::kPageWidth * scale)),
                 int(std::lround(SheetRenderer::kPageHeight * scale)), QImage::Format_RGB32);
    // The image is null when its memory could not be allocated.
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    // Stored in the file so that programs that honour it print the page at its real size.
    const int dotsPerMetre = int(std::lround(SheetRenderer::kPngDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        // The painter's scope closes before the image is saved, so painting has finished by then.
        QPainter painter(&image);
        painter.scale(scale, scale);
        paint(painter, 0);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

// `paint` gets a painter whose origin is the page's corner and whose unit is a tenth of a
// millimetre, with page numbers from 0. PNG uses neither the page count nor the title. Each writer
// returns empty bytes on failure, which become nullopt.
std::optional<QByteArray> SheetRenderer::renderPages(SheetFormat format, int pageCount, const QString& title,
                                                     const PagePainter& paint)
{
    QByteArray bytes;
    switch (format) {
    case SheetFormat::Pdf: bytes = renderPdf(pageCount, title, paint); break;
    case SheetFormat::Svg: bytes = renderSvg(pageCount, title, paint); break;
    case SheetFormat::Png: bytes = renderPng(paint); break;
    }
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> SheetRenderer::render(SheetFormat format) const
{
    // The lambda is called only while renderPages runs, so capturing `this` does not outlive the
    // object.
    return renderPages(format, pageCount(), m_contents.title,
                       [this](QPainter& painter, int page) { paintPage(painter, page); });
}

} // namespace tessera
