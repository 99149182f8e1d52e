#pragma once

#include "core/editor/EditHistory.h"
#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/editor/LayoutEditor.h"
#include "core/editor/MouseDrag.h"
#include "core/editor/Selection.h"
#include "core/layout/LayoutBlock.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;

namespace tessera {

class CMainFrame;
class CTesseraDoc;
class WindowCommands;
class PreviewPicture;
enum class LayoutOrigin;

// The canvas: turns pointer, keys and commands into edits of the document's editing model (LayoutEditor) and
// draws that model's draw list. The named operations are thin doors to the model; the view repaints and updates
// the status text and command states when the document announces a change.
class CTesseraView : public QWidget {
    Q_OBJECT
public:
    // The snap guides' colour: apart from every colour the canvas and the preview's bars draw with.
    static constexpr QColor kSnapGuideColor{0, 170, 255};

    CTesseraView(CMainFrame& frame, CTesseraDoc* document, QWidget* parent = nullptr);
    ~CTesseraView() override;

    CTesseraDoc* document() const { return m_document; }
    CMainFrame& frame() const { return m_frame; }
    // Add, delete, duplicate, stacking, select all, clipboard, device-pixel steps and the context menu.
    WindowCommands& windowCommands() const { return *m_windowCommands; }

    // ---- Editor state ----
    // Ordered selection, each index at most once; the primary window is one of them, or −1 exactly when the
    // selection is empty.
    const std::vector<int32_t>& selection() const;
    int32_t primaryWindow() const;
    // Replaces selection and primary window together; a primary not in a non-empty list is taken as its first.
    void setSelection(std::vector<int32_t> selection, int32_t primary);
    // The windows' rectangles on the canvas as it is now (never those of an older layout or canvas size).
    const HitCache& hitCache() const;
    const EditHistory& history() const;
    // The pointer state of the canvas (hover, drag flags, cursor kind).
    const MouseDrag& mouseDrag() const { return m_drag; }
    // True when the view holds a selection or history that a new layout must not inherit.
    bool hasEditState() const;

    // The drawing area of the canvas: the whole client rectangle, or with device proportions on the largest area
    // of the device screen's proportions centred in it. Pointer positions are taken in the widget's coordinates,
    // which are the area's too: the editing model works with the area, offset included.
    PixelRect canvasArea() const;
    // The window under a point of the widget; none in the margin around the area.
    HitResult windowAt(const QPoint& p) const;

    // ---- History ----
    void PushUndoSnapshot(const LayoutBlock& before);
    void ClearHistory();
    void UpdateUndoRedoCommands();
    void Undo();
    void Redo();

    // ---- Selection and status ----
    // No selection, empty history, "选中窗口：无"; does not repaint.
    void ResetEditState();
    void ShowWindowInfo();
    void ShowSelectedWindows();
    void UpdateArrangeCommands();

    // ---- Commands routed to the view ----
    void OnRename();
    void OnWindowInfo(int32_t index);
    void OnAlignLeft();
    void OnAlignRight();
    void OnAlignTop();
    void OnAlignBottom();
    void OnSameWidth();
    void OnSameHeight();
    void OnSameSize();
    void OnDistributeHorizontally();
    void OnDistributeVertically();
    void OnFilePrint();
    void OnFilePrintPreview();
    // Prints without the print dialog (the shell's print verb). Returns false when printing failed.
    bool OnFilePrintDirect();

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

    // ---- Drawing ----
    // Paints the canvas onto `painter` in `area`: the model's draw list when `area` is the canvas.
    void OnDraw(QPainter& painter, const PixelRect& area);
    // Draws one page on the printer, the page's printable region being the area. Returns false when the
    // printer could not be started.
    bool PrintPage(QPrinter& printer);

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
    // The document's editing model with the canvas size as it is now.
    const LayoutEditor& editor() const;
    void onLayoutReplaced(LayoutOrigin origin, bool hadEditState);
    // Ends a mouse drag however it ends (release, pointer leaving the canvas, arrow key, focus lost): a move or
    // resize that changed the layout becomes one history step before anything else happens.
    void finishDrag();
    void applyCursor();
    // The hit geometry for a pointer at `p`: the model's inside the canvas area, an empty one in the margin, so
    // that the margin acts as canvas outside every window.
    const HitCache& hitCacheAt(const QPoint& p) const;
    void applySelection(const Selection& selection, SelectionText text);

    CMainFrame& m_frame;
    CTesseraDoc* m_document;
    MouseDrag m_drag;
    WindowCommands* m_windowCommands = nullptr;
    std::unique_ptr<PreviewPicture> m_preview;
    bool m_deviceProportions = false;
};

} // namespace tessera
