/*
 * Shows and hides the main window's bars and docks through commands registered with the router.
 * The handlers for a single part take the action's new check state as the wanted visibility; the
 * toolbar command instead flips both bars and then takes its mark from the main one. The
 * ID_VIEW_TOOLBAR action must be in the router beforehand, since it is looked up and used
 * directly.
 */
#include "app/shell/PanelCommands.h"

#include "app/check/CheckController.h"
#include "app/docks/DockController.h"
#include "app/shell/CommandIds.h"
#include "app/shell/CommandRouter.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

namespace tessera {

PanelCommands::PanelCommands(QMainWindow& window, QToolBar& mainBar, QToolBar& arrangeBar, CheckController& checks,
                             DockController& docks, std::function<void()> fitDocks)
    : QObject(&window), m_window(window), m_mainBar(mainBar), m_arrangeBar(arrangeBar), m_checks(checks),
      m_docks(docks), m_fitDocks(std::move(fitDocks))
{}

void PanelCommands::registerCommands(CommandRouter& router)
{
    m_router = &router;
    router.registerCommand(ID_VIEW_TOOLBAR, this, [this] { OnViewToolbar(); });
    // The check mark of the toolbar item follows the main toolbar.
    connect(&m_mainBar, &QToolBar::visibilityChanged, this, [this](bool visible) {
        // Hiding the window also hides the bar; without this test the mark would be lost although
        // the bar itself was not closed.
        if (!m_window.isHidden())
            m_router->action(ID_VIEW_TOOLBAR)->setChecked(visible);
    });
    router.registerCommand(ID_VIEW_STATUS_BAR, this,
                           [this](bool checked) { m_window.statusBar()->setVisible(checked); });
    router.registerCommand(ID_VIEW_CHECK_PANEL, this, [this](bool checked) {
        m_checks.setPanelShown(checked);
        m_fitDocks();
    });
    router.registerCommand(ID_VIEW_WINDOW_LIST, this, [this](bool checked) {
        m_docks.setWindowListShown(checked);
        m_fitDocks();
    });
    router.registerCommand(ID_VIEW_INSPECTOR, this, [this](bool checked) { m_docks.setInspectorShown(checked); });
    // nullptr becomes an empty handler, so the router records the owner and connects nothing.
    router.registerCommand(ID_NEXT_PANE, this, nullptr);
    router.registerCommand(ID_PREV_PANE, this, nullptr);
}

void PanelCommands::OnViewToolbar()
{
    // Each bar flips its own state: a bar closed on its own comes back while the other one hides.
    m_mainBar.setVisible(!m_mainBar.isVisible());
    m_arrangeBar.setVisible(!m_arrangeBar.isVisible());
    // If only the main bar was closed, it returns, the other hides and the mark is set.
    m_router->action(ID_VIEW_TOOLBAR)->setChecked(m_mainBar.isVisible());
}

} // namespace tessera
