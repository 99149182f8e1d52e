#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/layout/LayoutBlock.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace tessera {

class PreviewPicture;

// Draws the canvas: background, one framed and labelled rectangle per window in Z order, the inner marks of
// the selected windows and, for the editor, over everything their resize handles. The view, the printout and
// `tessera-cli render` all draw through here, so what the user sees, what prints and what the CLI writes cannot
// drift apart.
class CanvasPainter {
public:
    static constexpr QColor kFillColor{56, 71, 94};
    static constexpr QColor kOutlineColor{128, 128, 128};
    static constexpr QColor kPrimaryMarkColor{255, 133, 4};
    static constexpr QColor kSelectedMarkColor{255, 211, 164};
    static constexpr QColor kLabelColor{255, 0, 0};
    // A handle is a square in its window's mark colour with this colour inside: apart from every other colour of
    // the canvas, so the handles stand out on the lines they sit on.
    static constexpr QColor kHandleColor{255, 255, 255};
    static constexpr int kPenWidth = 3;
    static constexpr int kMarkInset = 3;
    static constexpr int kLabelTenthsOfPoint = 250;

    // The label font is 25 points converted at the screen's resolution (33 pixels at 96 dpi), also when the
    // drawing goes to a printer.
    explicit CanvasPainter(int labelPixelSize = labelPixelSizeForDpi(96));

    // Paints `area` on `painter`: the background, then the windows of a draw list in its order, with their marks,
    // then, with setHandles, the handles of the marked windows (handleSquares of their handle zones). The handles
    // go over every window, since a press on a zone resizes its window even where another window lies above it.
    // The preview pictures (setPreview) need the records the list was made from: `block`.
    void paint(QPainter& painter, const std::vector<DrawItem>& drawList, const PixelRect& area,
               const LayoutBlock* block = nullptr) const;
    // Paints the layout with a selection and returns the draw list it painted. Only records 0 .. count − 1 are
    // drawn, and never past record 35.
    std::vector<DrawItem> paint(QPainter& painter, const LayoutBlock& block, const PixelRect& area,
                                const std::vector<int32_t>& selection, int32_t primary) const;

    // With a preview, each window shows its test picture as the device would place it (under the outline,
    // marks and label); without one (the default) the windows are filled as always.
    void setPreview(const PreviewPicture* preview) { m_preview = preview; }

    // Drawn over the background and under the windows (a grid); none at first.
    void setUnderlay(std::function<void(QPainter&)> underlay) { m_underlay = std::move(underlay); }

    // Each label goes to the middle of the part of its window inside `area` (a view that shows only part of a
    // large window); a window wholly outside it keeps its label in its own middle. None at first: the middle of
    // the window.
    void setLabelArea(std::optional<PixelRect> area) { m_labelArea = area; }

    // The resize handles are for the mouse: the editor's canvas shows them, a printout does not (off at first).
    void setHandles(bool on) { m_handles = on; }

    // The layout drawn on an image of `size` logical pixels, with no selection. At a device pixel ratio above 1
    // the image has that many more pixels and is drawn at their resolution, for a screen that scales.
    QImage renderImage(const LayoutBlock& block, QSize size, qreal devicePixelRatio = 1.0) const;
    // The device screen's picture scaled to an image of `size`: each window placed on the device screen, then
    // its edges scaled one by one (labels and pens keep their size).
    QImage renderDeviceImage(const LayoutBlock& block, QSize size) const;
    // A draw list on the device screen scaled into `area`, edges rounded one by one.
    static std::vector<DrawItem> scaledDeviceList(std::vector<DrawItem> deviceList, const PixelRect& area);

    // 250 tenths of a point at `dpi`, rounded as the platform's point-size fonts round it.
    static int labelPixelSizeForDpi(double dpi);
    // The "宋体" face with the CJK fallbacks found on Linux desktops.
    static QFont labelFont(int pixelSize);
    static QString labelText(int32_t index);

private:
    int m_labelPixelSize;
    const PreviewPicture* m_preview = nullptr;
    bool m_handles = false;
    std::function<void(QPainter&)> m_underlay;
    std::optional<PixelRect> m_labelArea;
};

} // namespace tessera
