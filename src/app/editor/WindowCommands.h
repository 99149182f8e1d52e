#pragma once

#include "core/arrange/Stacking.h"
#include "core/editor/KeyStep.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace tessera {

class CommandRouter;
class CTesseraDoc;
class CTesseraView;
class Prompts;

// The commands that change which windows the layout has and how they stack: add, delete, duplicate, the
// stacking order, select all, copy and paste through the clipboard, the one-device-pixel steps, and the canvas's
// context menu, and the window properties dialog. Each command is one edit through the document and sets the
// selection it leaves behind.
class WindowCommands : public QObject {
    Q_OBJECT
public:
    // `action` gives the command actions the context menu shows; `dialogParent` parents notices and dialogs.
    WindowCommands(CTesseraDoc& document, CTesseraView& view, Prompts& prompts,
                   std::function<QAction*(uint32_t)> action, QWidget* dialogParent);
    // Registers this owner's commands, their handlers and their enable and check rules.
    void registerCommands(CommandRouter& router);

    // The refusals, shown as notices.
    static QString tooManyWindowsText();
    static QString lastWindowText();

    void OnAddWindow();
    // A new window with its centre under `canvasPoint` (the view's coordinates), kept on the device screen; the
    // context menu's add.
    void OnAddWindowAt(const QPoint& canvasPoint);
    void OnDeleteWindows();
    void OnDuplicateWindows();
    void OnStacking(StackOp op);
    void OnSelectAll();
    void OnCopyWindows();
    void OnPasteWindows();
    // Alt+arrow (move) and Alt+Shift+arrow (resize) by one device pixel over the selection.
    void OnPixelStep(ArrowKey key, bool resize);
    // The window properties dialog for window `index` (0-based), from its Edit menu item, a double click, the
    // context menu or the check panel.
    void OnWindowInfo(int32_t index);

    // The context menu for a right click at `pos` (canvas coordinates): a window not selected there is selected
    // alone first; a click on no window keeps the selection. Its add item puts the new window at `pos`. The
    // caller runs and deletes the menu.
    QMenu* contextMenu(const QPoint& pos);

Q_SIGNALS:
    // A command's outcome worth a line in the status bar (a refused paste and why).
    void statusMessage(const QString& text);

private:
    // Selects `windows` with `primary`: one window shows its values, several their names.
    void select(std::vector<int32_t> windows, int32_t primary);

    CTesseraDoc& m_document;
    CTesseraView& m_view;
    Prompts& m_prompts;
    std::function<QAction*(uint32_t)> m_action;
    QWidget* m_dialogParent;
};

} // namespace tessera
