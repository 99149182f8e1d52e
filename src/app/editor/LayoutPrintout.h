#pragma once

#include "core/layout/LayoutBlock.h"

#include <QRect>

#include <cstdint>
#include <vector>

class QPainter;
class QPrinter;

namespace tessera {
class PreviewPicture;
}

namespace tessera {

// The printed page: the canvas drawing at the device screen's proportions, as large as the page's printable
// area allows and centred in it, with the labels as large against the drawing as they are on screen.
class LayoutPrintout {
public:
    // What the screen shows: the canvas width and the label size the view draws with.
    struct ScreenScale {
        int canvasWidth = 0;
        int labelPixelSize = 0;
        // The screen shows the device view: windows are placed on the device screen and scaled to the drawing,
        // as the view places them, instead of being placed on the drawing as on a canvas of its size.
        bool deviceView = false;
    };

    // The largest area of the device screen's proportions centred in `page`.
    static QRect drawingArea(const QRect& page);
    // The label size for a drawing `drawingWidth` wide.
    static int labelPixelSize(int drawingWidth, const ScreenScale& screen);

    // Draws the page on `painter`, whose drawable region is `page`; with `preview`, the windows show their test
    // pictures as on screen.
    static void paintPage(QPainter& painter, const QRect& page, const LayoutBlock& block,
                          const std::vector<int32_t>& selection, int32_t primary, const ScreenScale& screen,
                          const PreviewPicture* preview = nullptr);
    // Prints one page on `printer`; false when the printer cannot be drawn on.
    static bool print(QPrinter& printer, const LayoutBlock& block, const std::vector<int32_t>& selection,
                      int32_t primary, const ScreenScale& screen, const PreviewPicture* preview = nullptr);
};

} // namespace tessera
