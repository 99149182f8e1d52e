#pragma once

#include <QObject>

#include <functional>

class QMainWindow;
class QToolBar;

namespace tessera {

class CheckController;
class CommandRouter;
class DockController;

// The View menu's items for the main window's own parts: the two toolbars, the status bar, the check panel, the
// window list and the inspector; and the pane keys, which exist and are never enabled (the canvas has no panes).
class PanelCommands : public QObject {
    Q_OBJECT
public:
    // `fitDocks` is called after a dock was shown or hidden, to give a dock shown for the first time its size.
    PanelCommands(QMainWindow& window, QToolBar& mainBar, QToolBar& arrangeBar, CheckController& checks,
                  DockController& docks, std::function<void()> fitDocks);
    // Registers this owner's commands, their handlers and their enable and check rules.
    void registerCommands(CommandRouter& router);

    void OnViewToolbar();

private:
    QMainWindow& m_window;
    QToolBar& m_mainBar;
    QToolBar& m_arrangeBar;
    CheckController& m_checks;
    DockController& m_docks;
    std::function<void()> m_fitDocks;
    CommandRouter* m_router = nullptr;
};

} // namespace tessera
