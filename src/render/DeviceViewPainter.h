#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/editor/Snap.h"
#include "core/editor/Viewport.h"
#include "core/layout/LayoutBlock.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <vector>

class QPainter;
class QRect;

namespace tessera {

class PreviewPicture;

// The editor's device view drawn on a widget: the device screen at the viewport's zoom with the windows placed on
// it, the room around it (dimmed and hatched: the device does not show it) with the screen's edge as a line, an
// optional grid under the windows, the snap guides of a drag and rulers in device pixels along the top and left
// edges. Screen that no window covers is drawn as such (CanvasPainter::setUncovered). Pens and handles keep their
// size on screen, and so do labels where they fit their windows (CanvasPainter::setLabelFit); a label goes to the
// middle of the part of its window that the widget shows. Kept from one paint to the next, it draws the
// rulers again only when they change, and on a pan only the strip the pan uncovers.
class DeviceViewPainter {
public:
    // The rulers' depth along the top and left edges, in widget pixels.
    static constexpr int kRulerDepth = 18;
    // The lines a dragged window snapped to, and the pointer's marks on the rulers.
    static constexpr QColor kSnapGuideColor{0, 170, 255};

    explicit DeviceViewPainter(int labelPixelSize) : m_labelPixelSize(labelPixelSize) {}

    void setLabelPixelSize(int pixelSize) { m_labelPixelSize = pixelSize; }
    void setPreview(const PreviewPicture* preview) { m_preview = preview; }
    // A grid of `spacing` device pixels over the screen; 0: none.
    void setGrid(int32_t spacing) { m_grid = spacing; }
    // The room's colour and the rulers' background and ink.
    void setColors(QColor room, QColor rulerBack, QColor rulerInk)
    {
        m_room = room;
        m_rulerBack = rulerBack;
        m_rulerInk = rulerInk;
    }
    // The pointer's widget position, marked on the rulers; outside the widget: no mark.
    void setPointer(QPoint pointer) { m_pointer = pointer; }

    // Paints the whole widget of the viewport's size. `deviceList` is the draw list on the device screen, in
    // device pixels; `guides` are snap guides in device pixels.
    void paint(QPainter& painter, const Viewport& viewport, const std::vector<DrawItem>& deviceList,
               const LayoutBlock* block, const std::vector<SnapGuide>& guides = {}) const;

private:
    // The two rulers: along the top edge (it measures x) and down the left one (y).
    enum class Ruler { Top, Left };
    // What a ruler's image was drawn for. It depends on nothing across the ruler: a horizontal pan leaves the left
    // ruler as it is, a vertical one the top ruler.
    struct RulerKey {
        double zoom = 0;
        int32_t origin = 0; // the widget position of device 0 along the ruler, in whole pixels
        int32_t length = 0; // the widget's width (top) or height (left)
        QFont font;         // the widget's: the ruler's own is made from it
        QRgb back = 0;
        QRgb ink = 0;
        qreal pixelRatio = 0;
        bool operator==(const RulerKey&) const = default;
    };
    struct KeptRuler {
        RulerKey key;
        QImage image;
        // The ruler's numbers as images, for its key's font, colours and pixel ratio: laying out text is slow, and
        // the same numbers come back as the view pans.
        QHash<int64_t, QImage> numbers;
    };

    void paintGrid(QPainter& painter, const Viewport& viewport, const QRect& screen) const;
    void paintRulers(QPainter& painter, const Viewport& viewport) const;
    // Brings the kept image of `which` up to `key`: as it is when nothing changed; moved along the ruler with
    // only the strips the move disturbed drawn again when only the origin changed, by whole image pixels and by
    // less than the ruler's length; otherwise drawn afresh.
    void updateRuler(Ruler which, const RulerKey& key, const Viewport& viewport) const;
    // Draws the part [from, to) along the ruler (widget pixels) and nothing else. What it draws at a place
    // depends only on the place's device position, except for the fixed corner at the ruler's start and the
    // numbers near its end (one that does not fit before the end is left out): a moved image with its exposed
    // strip, the corner and the end drawn again is the image drawn afresh, pixel for pixel.
    void drawRulerSpan(QPainter& painter, Ruler which, const Viewport& viewport, int from, int to) const;
    // `value` on the ruler's background, flat for the top ruler and turned to run down the left one.
    const QImage& rulerNumber(Ruler which, int64_t value, const QFont& font, qreal ratio) const;

    int m_labelPixelSize;
    const PreviewPicture* m_preview = nullptr;
    int32_t m_grid = 0;
    QColor m_room{0xf0, 0xf0, 0xf0};
    QColor m_rulerBack{Qt::white};
    QColor m_rulerInk{Qt::black};
    QPoint m_pointer{-1, -1};
    // Kept between paints: the rulers change only with the zoom, the pan, the size and the colours.
    mutable KeptRuler m_topRuler;
    mutable KeptRuler m_leftRuler;
};

} // namespace tessera
