#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/layout/LayoutBlock.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QFontMetrics;
class QPainter;

namespace tessera {

class PreviewPicture;

// Draws the canvas: background, one framed and labelled rectangle per window in Z order, the inner marks of
// the selected windows and, for the editor, over everything their resize handles. The view, the printout and
// `tessera-cli render` all draw through here, so what the user sees, what prints and what the CLI writes cannot
// drift apart.
//
// Two kinds of drawing share it. The canvas's own (the default) fills the background with the window fill and
// gives each label its full size, cut at its window's edges. A drawing of the device screen (the device view and
// its printout, `render`'s device picture, the installer sheet) sets setUncovered and setLabelFit: screen that no
// window covers is drawn apart from the windows, and a label too large for its window is set smaller, shortened
// or left out.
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
    // Screen that no window covers, where the device shows no picture: near black under a lighter hatch, apart
    // from the window fill in colour and in grey, on screen and on paper.
    static constexpr QColor kUncoveredColor{20, 20, 20};
    static constexpr QColor kUncoveredHatchColor{84, 84, 84};
    static constexpr int kPenWidth = 3;
    static constexpr int kMarkInset = 3;
    static constexpr int kLabelTenthsOfPoint = 250;
    // The smallest label a fitted drawing sets on screen, against the 25 points of the full size: 6 points, 8
    // pixels at 96 dpi, where the window's number can still be read.
    static constexpr int kMinimumLabelTenthsOfPoint = 60;
    // The hatch of uncovered screen on a screen: a line every 8 pixels, one pixel wide.
    static constexpr double kScreenHatchSpacing = 8;
    static constexpr double kScreenHatchWidth = 1;

    // Diagonal lines over uncovered screen, `spacing` apart along a row and `width` wide, in the painter's units.
    struct Hatch {
        double spacing = kScreenHatchSpacing;
        double width = kScreenHatchWidth;
    };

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

    // With a hatch, `area` is the device screen and is drawn as uncovered screen (kUncoveredColor under the hatch)
    // beneath the windows; without one (at first), as the canvas's background, in the window fill.
    void setUncovered(std::optional<Hatch> hatch) { m_uncovered = hatch; }

    // Every label is cut at its window's edges. With a minimum above 0, a label larger than its window (less the
    // outline and a margin) is set smaller, down to `minimumPixelSize` (in the painter's units); one that does not
    // fit even then is shortened from the left to "…" and its window number, or left out. Windows of one size get
    // labels of one size. A fitted label stays inside its window's room: centred on the part of the window in the
    // label area where that part has room for it, else pushed under the area's edge. At 0 (at first) each label
    // has the full size.
    void setLabelFit(int minimumPixelSize) { m_labelMinimum = std::max(0, minimumPixelSize); }

    // The resize handles are for the mouse: the editor's canvas shows them, a printout does not (off at first).
    void setHandles(bool on) { m_handles = on; }

    // The layout drawn on an image of `size` logical pixels, with no selection. At a device pixel ratio above 1
    // the image has that many more pixels and is drawn at their resolution, for a screen that scales.
    QImage renderImage(const LayoutBlock& block, QSize size, qreal devicePixelRatio = 1.0) const;
    // The device screen's picture scaled to an image of `size`: each window placed on the device screen, then
    // its edges scaled one by one (labels and pens keep their size), uncovered screen marked, each label fitted
    // to its window and put in the middle of the part of it on the image.
    QImage renderDeviceImage(const LayoutBlock& block, QSize size) const;
    // A draw list on the device screen scaled into `area`, edges rounded one by one.
    static std::vector<DrawItem> scaledDeviceList(std::vector<DrawItem> deviceList, const PixelRect& area);

    // 250 tenths of a point at `dpi`, rounded as the platform's point-size fonts round it.
    static int labelPixelSizeForDpi(double dpi);
    // The smallest fitted label that goes with labels of `labelPixelSize`: in the proportion of
    // kMinimumLabelTenthsOfPoint, at least 1.
    static int minimumLabelPixelSize(int labelPixelSize);
    // The "宋体" face with the CJK fallbacks found on Linux desktops.
    static QFont labelFont(int pixelSize);
    // labelFont, bold when asked.
    static QFont labelFont(int pixelSize, bool bold);
    // Draws `text` on one line in `rect` with `flags`, in labelFont at `pixelSize` shrunk (down to 9 pixels) until
    // it fits the width, so that a sheet's cell does not spill into its neighbour.
    static void drawFittedText(QPainter& painter, const QRectF& rect, int flags, const QString& text, int pixelSize,
                               bool bold = false);
    static QString labelText(int32_t index);

private:
    void paintUncovered(QPainter& painter, const PixelRect& area, const std::vector<DrawItem>& drawList) const;
    // `twoDigits`: the label of window 10 with its advance in `metrics`, when the drawing reaches window 10;
    // else empty.
    void paintLabel(QPainter& painter, const QFontMetrics& metrics, const DrawItem& item, const QString& twoDigits,
                    int twoDigitsX) const;

    int m_labelPixelSize;
    std::optional<Hatch> m_uncovered;
    int m_labelMinimum = 0;
    const PreviewPicture* m_preview = nullptr;
    bool m_handles = false;
    std::function<void(QPainter&)> m_underlay;
    std::optional<PixelRect> m_labelArea;
};

} // namespace tessera
