#pragma once

#include "core/arrange/Stacking.h"
#include "core/editor/KeyStep.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

class QLabel;
class QMenu;

namespace tessera {

class CMainFrame;
class CTesseraDoc;
class CTesseraView;

// The commands that change which windows the layout has and how they stack: add, delete, duplicate, the
// stacking order, select all, copy and paste through the clipboard, the one-device-pixel steps, and the canvas's
// context menu; with the status bar pane that shows the primary window in device pixels. Each command is one
// edit through the document and sets the selection it leaves behind.
class WindowCommands : public QObject {
    Q_OBJECT
public:
    WindowCommands(CMainFrame& frame, CTesseraDoc& document, CTesseraView& view);

    // The refusals, shown as notices.
    static QString tooManyWindowsText();
    static QString lastWindowText();

    void OnAddWindow();
    void OnDeleteWindows();
    void OnDuplicateWindows();
    void OnStacking(StackOp op);
    void OnSelectAll();
    void OnCopyWindows();
    void OnPasteWindows();
    // Alt+arrow (move) and Alt+Shift+arrow (resize) by one device pixel over the selection.
    void OnPixelStep(ArrowKey key, bool resize);

    // The enable states of these commands and the device-pixel pane, after the selection or the layout changed.
    void updateCommands();
    // The primary window as "X 480 Y 270 W 960 H 540" on the device screen; empty without one.
    QString pixelText() const;
    QLabel* pixelPane() const { return m_pixelPane; }

    // The context menu for a right click at `pos` (canvas coordinates): a window not selected there is selected
    // alone first; a click on no window keeps the selection. The caller runs and deletes the menu.
    QMenu* contextMenu(const QPoint& pos);

private:
    // Selects `windows` with `primary`, refreshes enable states and the status text, repaints.
    void select(std::vector<int32_t> windows, int32_t primary);
    void onLayoutChanged();

    CMainFrame& m_frame;
    CTesseraDoc& m_document;
    CTesseraView& m_view;
    QLabel* m_pixelPane = nullptr;
};

} // namespace tessera
