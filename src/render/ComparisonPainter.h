#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/LayoutCompare.h"
#include "core/layout/LayoutBlock.h"

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

namespace tessera {

// Draws a comparison over a device picture of layout B: what layout A had where it differs. A moved or resized
// window shows A's outline dashed with an arrow from A's centre to B's; an added window is outlined and tagged
// "新"; a removed one is drawn as a ghost, a pale fill under a dotted outline where A had it. The device view's
// overlay and `tessera-cli diff --render` draw through here.
class ComparisonPainter {
public:
    static constexpr QColor kOldOutlineColor{255, 214, 0}; // A's outline and the arrow
    static constexpr QColor kAddedColor{0, 220, 110};
    static constexpr QColor kGhostColor{220, 220, 220};
    static constexpr int kPenWidth = 2;
    static constexpr int kArrowHead = 10;

    // Paints the overlay for `comparison` on `painter`, the device screen scaled into `area` as the device
    // picture is (CanvasPainter::scaledDeviceList).
    static void paint(QPainter& painter, const LayoutCompareResult& comparison, const PixelRect& area);

    // B's device picture of `size` (CanvasPainter::renderDeviceImage) with the comparison with A over it.
    static QImage renderImage(const LayoutBlock& a, const LayoutBlock& b, QSize size);

    // A device rectangle scaled into `area` as the device picture scales its windows.
    static PixelRect scaled(const PixelRect& device, const PixelRect& area);
};

} // namespace tessera
