#pragma once

#include "core/layout/LayoutBlock.h"
#include "core/sheet/SheetContents.h"
#include "core/sheet/SheetFormat.h"

#include <QByteArray>
#include <QRectF>

#include <array>
#include <functional>
#include <optional>

class QPainter;

namespace tessera {

// Lays out and draws the installer sheet: page 1 (A4 landscape) carries the header facts, the layout on the
// device screen at its true proportions with a 10 % grid, and the first rows of the window table; the rows that
// do not fit continue on further pages under a repeated column header, followed by any findings.
//
// Pages are drawn in tenths of a millimetre (2970 × 2100 per page); the caller's painter maps them onto its
// device. The drawing of the layout goes through CanvasPainter, so the sheet shows what the canvas shows.
class SheetRenderer {
public:
    static constexpr int kPageWidth = 2970;  // 0.1 mm
    static constexpr int kPageHeight = 2100; // 0.1 mm
    static constexpr int kPngDpi = 150;

    SheetRenderer(const LayoutBlock& block, SheetContents contents);

    int pageCount() const { return int(m_pages.size()); }
    // Window rows [first, first + count) of `page`.
    int firstRow(int page) const { return m_pages.at(page).firstRow; }
    int rowCount(int page) const { return m_pages.at(page).rowCount; }

    // Where page 1 draws the device screen, and the column header `column` of a page's table (the header of
    // page 1's table; later pages repeat it higher up), in tenths of a millimetre.
    static QRectF screenRect();
    QRectF headerRect(int column) const;

    // Paints page `page` (0-based) on a painter whose units are tenths of a millimetre.
    void paintPage(QPainter& painter, int page) const;

    // The whole file in memory, or nothing when the drawing could not be made.
    std::optional<QByteArray> render(SheetFormat format) const;

    // Pages that `paint` draws (page 0 up, in tenths of a millimetre) as a sheet file: PDF every page, SVG every
    // page one under the other, PNG page 1 at kPngDpi; nothing when the drawing could not be made.
    using PagePainter = std::function<void(QPainter& painter, int page)>;
    static std::optional<QByteArray> renderPages(SheetFormat format, int pageCount, const QString& title,
                                                 const PagePainter& paint);

private:
    struct Page {
        int firstRow = 0;
        int rowCount = 0;
        bool tableHeader = false; // the column header is drawn (the page holds rows)
        bool notes = false;       // the findings end this page
    };

    // The column widths and the header row's height, from the headers' texts.
    void layOutColumns();
    int columnWidth(int column) const;
    int columnLeft(int column) const;
    int rowsFitting(int tableTop) const;

    void paintHeader(QPainter& painter, int page) const;
    void paintScreen(QPainter& painter) const;
    void paintFacts(QPainter& painter) const;
    int paintTable(QPainter& painter, int top, const Page& page) const;
    void paintNotes(QPainter& painter, int top) const;
    void paintFooter(QPainter& painter, int page) const;
    int noteLineCount() const;

    LayoutBlock m_block;
    SheetContents m_contents;
    std::vector<Page> m_pages;
    std::array<int, SheetContents::ColumnCount> m_columnWidths{};
    int m_headerHeight = 0;
};

} // namespace tessera
