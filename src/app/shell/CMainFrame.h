#pragma once

#include "app/editor/PrintCommands.h"
#include "app/shell/CommandRouter.h"

#include <QAction>
#include <QHash>
#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QPrinter;
class QMenu;
class QToolBar;

namespace tessera {

struct CommandInfo;
class CTesseraDoc;
class CTesseraView;
class ArrangeCommands;
class CheckController;
class DockController;
class DocumentController;
class LayoutToolCommands;
class TemplateStore;
class Prompts;
class PrintCommands;
class PanelCommands;
class PublishCommands;
class StatusPresenter;
class ViewOptions;
class WindowCommands;

// The main window: menu, the main and arrangement toolbars on one row, the status bar with its message pane
// and key indicators, and the canvas view. Menus, keys and toolbars are built from the one command table; each
// command's owner registers its handler and its rules with the command router.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QSize kInitialSize{1460, 915};
    static constexpr QSize kMinimumSize{980, 645};
    // How long the status bar says that the settings cannot be kept.
    static constexpr int kSettingsNotKeptMilliseconds = 30000;

    // The File menu shows the controller's recent-file list; what the user picks there or drops on the window is
    // announced for the controller to open. `templates` are the ones Save As Template writes.
    CMainFrame(CTesseraDoc& document, DocumentController& controller, Prompts& prompts, PrinterSource printer,
               const TemplateStore& templates);
    ~CMainFrame() override;

    CTesseraDoc& document() const { return m_document; }
    // The canvas view, or nullptr when the active view is another kind.
    CTesseraView* activeView() const;

    // The action of a command id: one action for its menu item, keys and toolbar button.
    QAction* action(uint32_t id) const { return m_router->action(id); }
    // Where the commands' owners register them.
    CommandRouter& commands() const { return *m_router; }
    QMenu* menu(int position) const;
    QToolBar* mainToolBar() const { return m_mainToolBar; }
    QToolBar* arrangeToolBar() const { return m_arrangeToolBar; }
    // The check panel and its wiring.
    CheckController* checks() const { return m_checks; }
    // The window list and the inspector docks.
    DockController* docks() const { return m_docks; }
    // Snapping and the picture preview of the canvas.
    ViewOptions* viewOptions() const { return m_viewOptions; }
    // Add, delete, duplicate, stacking, select all, clipboard, device-pixel steps, properties, context menu.
    WindowCommands& windowCommands() const { return *m_windowCommands; }
    PrintCommands& printCommands() const { return *m_printCommands; }
    // Align, distribute and match size, with the relative-to-screen mode.
    ArrangeCommands& arrangeCommands() const { return *m_arrangeCommands; }
    // Save as template, split and merge.
    LayoutToolCommands& layoutTools() const { return *m_layoutTools; }
    const std::vector<QAction*>& recentFileActions() const { return m_recentActions; }

    // Which commands have had an enable state written, and their states.
    const CommandStateTable& commandStates() const { return m_router->states(); }
    // Sets every command's enable and check state from its owner's rules, as the document is now.
    void updateCommandStates();

    // Pane 0 of the status bar.
    void setMessageText(const QString& text);
    QString messageText() const;
    // The layout pane: the layout's name, and the modified mark while the document has unsaved changes.
    QString layoutPaneText() const;
    static QString layoutPaneText(const QString& name, bool modified);

    void updateTitle();
    void updateRecentFileMenu();

Q_SIGNALS:
    // The user picked entry `index` of the recent-file list.
    void recentFileChosen(int index);
    // A file was dropped on the window.
    void fileDropped(const QString& path);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Sizes and centres the window for its screen, in outer sizes once the window manager's frame is known.
    void fitToScreen();
    void watchForFrame();
    // The first time in a run the window list and the check panel are shown in a laid-out window, they get sizes
    // that fit their contents: the list as wide as its columns up to the window's height, the panel a few lines
    // high. Not where the stored places were put back: those sizes are the user's.
    void fitDocks();
    void fitDocksLater();
    void createActions();
    void createMenus();
    QToolBar* createToolBar(const QString& name, const std::vector<uint32_t>& ids);
    void createStatusBar();
    void updateLayoutPane();
    // Each owner made here registers its commands.
    void registerCommands();
    // Menus, tooltips, prompts and status texts again from the command table, in the current language; the
    // document, the selection and the history are left as they are.
    void retranslate();
    void applyCommandTexts(const CommandInfo& info, QAction* action) const;

    CTesseraDoc& m_document;
    DocumentController& m_controller;
    Prompts& m_prompts;
    PrinterSource m_printer;
    const TemplateStore& m_templates;
    CTesseraView* m_view = nullptr;
    CommandRouter* m_router = nullptr;
    std::vector<QMenu*> m_menus;
    // A submenu may sit in more than one menu (stacking: Edit and Arrange).
    QMultiHash<uint32_t, QMenu*> m_submenus;
    QToolBar* m_mainToolBar = nullptr;
    QToolBar* m_arrangeToolBar = nullptr;
    QLabel* m_messagePane = nullptr;
    QLabel* m_layoutPane = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    std::vector<QAction*> m_recentActions;
    CheckController* m_checks = nullptr;
    DockController* m_docks = nullptr;
    ViewOptions* m_viewOptions = nullptr;
    StatusPresenter* m_status = nullptr;
    ArrangeCommands* m_arrangeCommands = nullptr;
    PrintCommands* m_printCommands = nullptr;
    WindowCommands* m_windowCommands = nullptr;
    LayoutToolCommands* m_layoutTools = nullptr;
    bool m_sizedOnce = false;
    PublishCommands* m_publishCommands = nullptr;
    PanelCommands* m_panelCommands = nullptr;
    bool m_frameApplied = false;
    int m_frameChecksLeft = 0;
    bool m_listFitted = false;
    bool m_panelFitted = false;
};

} // namespace tessera
