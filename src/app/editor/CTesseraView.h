#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/editor/KeyStep.h"
#include "core/editor/LayoutEditor.h"
#include "core/editor/MouseDrag.h"
#include "core/editor/Selection.h"
#include "core/editor/Viewport.h"
#include "core/layout/LayoutBlock.h"
#include "render/DeviceViewPainter.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QPainter;
class QScrollBar;

namespace tessera {

class CTesseraDoc;
class PreviewPicture;
enum class LayoutOrigin;

// The canvas: turns pointer and keys into selections, gestures and edits of the document, and draws the
// document's draw list with the snap guides of a drag. Commands live with their owners; the view repaints when the
// document announces a change.
class CTesseraView : public QWidget {
    Q_OBJECT
public:
    // The snap guides' colour: apart from every colour the canvas and the preview's bars draw with.
    static constexpr QColor kSnapGuideColor = DeviceViewPainter::kSnapGuideColor;
    // The rubber band's outline; its inside is a faint wash of the same colour.
    static constexpr QColor kBandColor{0, 120, 215};

    explicit CTesseraView(CTesseraDoc& document, QWidget* parent = nullptr);
    ~CTesseraView() override;

    CTesseraDoc& document() const { return m_document; }
    // The windows' rectangles on the canvas as it is now (never those of an older layout or canvas size).
    const HitCache& hitCache() const;
    // The document's editing model with the canvas size as it is now.
    const LayoutEditor& editor() const;
    // The pointer state of the canvas (hover, drag flags, cursor kind).
    const MouseDrag& mouseDrag() const { return m_drag; }

    // The area the editing model works in: the whole client rectangle, or in the device view the device screen
    // itself, in device pixels (the viewport maps it into the widget).
    PixelRect canvasArea() const;
    // A widget point in the editing model's coordinates: the same point, or in the device view the device pixel
    // under it.
    QPoint modelPoint(const QPoint& widget) const;
    // The window under a point of the widget.
    HitResult windowAt(const QPoint& p) const;
    // Where window `index` is drawn in the widget: its hit rectangle, in the device view mapped by the viewport;
    // nothing for a window that is not drawn. Its edges lie in the drawing range (kDrawLimit).
    std::optional<PixelRect> widgetRectOf(int32_t index) const;
    // The device view's mapping, kept up to date with the widget's size and the layout's windows.
    const Viewport& viewport() const;
    // The device view's scroll bars along the bottom and right edges (hidden with the device view off); moving
    // one pans the view.
    QScrollBar* horizontalScrollBar() const { return m_hbar; }
    QScrollBar* verticalScrollBar() const { return m_vbar; }

    // ---- Options (ViewOptions keeps them) ----
    // Mouse moves and resizes snap to the other windows and the canvas; Alt during a drag overrides it.
    void setSnapping(bool on);
    // The windows show the test picture of a source of this aspect ratio (width / height); nullopt: no preview.
    void setPreview(std::optional<double> sourceAspect);
    const PreviewPicture* preview() const { return m_preview.get(); }
    // The canvas shows the device screen itself at a uniform zoom, with room around it where windows off the
    // screen can be seen and dragged back; windows are edited in whole device pixels.
    void setDeviceView(bool on);
    bool deviceView() const { return m_deviceView; }
    // The colour of the room around the device screen.
    QColor marginColor() const;
    // A grid of `spacing` device pixels under the windows of the device view; 0: none.
    void setGrid(int32_t spacing);
    int32_t grid() const { return m_grid; }

    // Zoom of the device view (nothing happens with it off). The steps go about the widget's centre.
    void zoomIn();
    void zoomOut();
    void zoomFit();
    // Fits the device screen and every window (Viewport's layoutFitBox), as a new layout and the device view open.
    void zoomFitLayout();
    void zoomActual();
    // A zoom as a factor (1 = one device pixel per screen pixel), about the widget's centre.
    void setZoom(double zoom);

    // Paints the canvas onto `painter` in `area`: the model's draw list when `area` is the canvas.
    void OnDraw(QPainter& painter, const PixelRect& area);

Q_SIGNALS:
    // A double click on window `index` asks for its properties.
    void windowInfoRequested(int32_t index);
    // Alt+arrow (move) and Alt+Shift+arrow (resize) ask for a one-device-pixel step.
    void pixelStepRequested(tessera::ArrowKey key, bool resize);
    // A right click at `pos` (canvas coordinates) asks for the context menu at `globalPos`.
    void contextMenuRequested(const QPoint& pos, const QPoint& globalPos);
    // The device view's zoom changed (also by fitting to a new widget size).
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Mouse and keyboard editing: the events are turned into the core's selection, drag and key-step calls.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void onLayoutReplaced(LayoutOrigin origin, bool hadEditState);
    // Ends a mouse drag however it ends (release, pointer leaving the canvas, arrow key, focus lost): a move or
    // resize that changed the layout becomes one history step before anything else happens.
    void finishDrag();
    void applyCursor();
    // The hit geometry for a widget point `p`: the model's inside the canvas area, an empty one outside it, so
    // that the outside acts as canvas beside every window. In the device view: the windows' geometry in device
    // pixels with handle zones of their size on screen, and an empty one on the rulers.
    const HitCache& hitCacheAt(const QPoint& p) const;

    void paintDeviceView(QPainter& painter);
    void paintBand(QPainter& painter) const;
    // The scroll bars' ranges and positions from the viewport, and their places at the widget's edges.
    void syncScrollBars() const;
    void placeScrollBars();
    // Brings the viewport up to date with the widget's size and the windows' extent; announces a new zoom.
    void syncViewport() const;
    void zoomed(double before);
    // The pan gesture of the device view (Space+drag, middle-button drag).
    void pan(const QPoint& to);

    CTesseraDoc& m_document;
    MouseDrag m_drag;
    std::unique_ptr<PreviewPicture> m_preview;
    bool m_deviceView = false;
    int32_t m_grid = 0;
    mutable Viewport m_viewport;
    // The device view's hit geometry: the model's windows with handle zones as deep as the handles are on screen.
    mutable HitCache m_deviceHits;
    mutable uint64_t m_deviceHitsRevision = 0;
    mutable int32_t m_deviceHitsDepth = 0;
    bool m_spaceDown = false;
    bool m_panning = false;
    QPoint m_panLast;
    QPoint m_pointer{-1, -1}; // the pointer's last widget position, for the rulers' marks
    QScrollBar* m_hbar = nullptr;
    // Kept between paints: it keeps the rulers drawn while they stay the same. The label size is set at each paint.
    DeviceViewPainter m_devicePainter{0};
    QScrollBar* m_vbar = nullptr;
};

} // namespace tessera
