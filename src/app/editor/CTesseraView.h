#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/editor/KeyStep.h"
#include "core/editor/LayoutEditor.h"
#include "core/editor/MouseDrag.h"
#include "core/editor/Selection.h"
#include "core/layout/LayoutBlock.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QPainter;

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
    static constexpr QColor kSnapGuideColor{0, 170, 255};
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

    // The drawing area of the canvas: the whole client rectangle, or with device proportions on the largest area
    // of the device screen's proportions centred in it. Pointer positions are taken in the widget's coordinates,
    // which are the area's too: the editing model works with the area, offset included.
    PixelRect canvasArea() const;
    // The window under a point of the widget; none in the margin around the area.
    HitResult windowAt(const QPoint& p) const;

    // ---- Options (ViewOptions keeps them) ----
    // Mouse moves and resizes snap to the other windows and the canvas; Alt during a drag overrides it.
    void setSnapping(bool on);
    // The windows show the test picture of a source of this aspect ratio (width / height); nullopt: no preview.
    void setPreview(std::optional<double> sourceAspect);
    const PreviewPicture* preview() const { return m_preview.get(); }
    // The canvas shows the device screen in its proportions, centred, with a margin in the frame's colour.
    void setDeviceProportions(bool on);
    bool deviceProportions() const { return m_deviceProportions; }
    // The colour of the margin around the device screen.
    QColor marginColor() const;

    // Paints the canvas onto `painter` in `area`: the model's draw list when `area` is the canvas.
    void OnDraw(QPainter& painter, const PixelRect& area);

Q_SIGNALS:
    // A double click on window `index` asks for its properties.
    void windowInfoRequested(int32_t index);
    // Alt+arrow (move) and Alt+Shift+arrow (resize) ask for a one-device-pixel step.
    void pixelStepRequested(tessera::ArrowKey key, bool resize);
    // A right click at `pos` (canvas coordinates) asks for the context menu at `globalPos`.
    void contextMenuRequested(const QPoint& pos, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Mouse and keyboard editing: the events are turned into the core's selection, drag and key-step calls.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void onLayoutReplaced(LayoutOrigin origin, bool hadEditState);
    // Ends a mouse drag however it ends (release, pointer leaving the canvas, arrow key, focus lost): a move or
    // resize that changed the layout becomes one history step before anything else happens.
    void finishDrag();
    void applyCursor();
    // The hit geometry for a pointer at `p`: the model's inside the canvas area, an empty one in the margin, so
    // that the margin acts as canvas outside every window.
    const HitCache& hitCacheAt(const QPoint& p) const;

    CTesseraDoc& m_document;
    MouseDrag m_drag;
    std::unique_ptr<PreviewPicture> m_preview;
    bool m_deviceProportions = false;
};

} // namespace tessera
