#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/editor/Snap.h"
#include "core/editor/Viewport.h"
#include "core/layout/LayoutBlock.h"

#include <QColor>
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
// edges. Labels, pens and handles keep their size on screen; a label goes to the middle of the part of its window
// that the widget shows. Kept from one paint to the next, it draws the rulers again only when they change.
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
    void paintGrid(QPainter& painter, const Viewport& viewport, const QRect& screen) const;
    void paintRulers(QPainter& painter, const Viewport& viewport) const;
    // The rulers' ticks and numbers, drawn into `top` and `left` (the strips along those edges).
    void drawRulers(QPainter& top, QPainter& left, const Viewport& viewport) const;
    const QImage& turnedNumber(int64_t value, const QFont& font, qreal ratio) const;

    int m_labelPixelSize;
    const PreviewPicture* m_preview = nullptr;
    int32_t m_grid = 0;
    QColor m_room{0xf0, 0xf0, 0xf0};
    QColor m_rulerBack{Qt::white};
    QColor m_rulerInk{Qt::black};
    QPoint m_pointer{-1, -1};
    // The rulers change only with the zoom, the pan, the size and the colours: kept between paints, with what
    // they were drawn for.
    struct RulerKey {
        double zoom = 0;
        QPointF origin;
        QSize size;
        QRgb back = 0;
        QRgb ink = 0;
        qreal pixelRatio = 0;
        bool operator==(const RulerKey&) const = default;
    };
    mutable RulerKey m_rulerKey;
    mutable QImage m_topRuler;
    mutable QImage m_leftRuler;
    // The left ruler's numbers, turned to run down it: turned text is slow to draw, the same numbers come back as
    // the view pans. Cleared with a new look of the rulers.
    mutable QHash<int64_t, QImage> m_turnedNumbers;
};

} // namespace tessera
