/*
 * Makes the window list and the inspector on demand, as a pair, and keeps each dock's visibility
 * in step with its toggle action, its stored setting and the wakefulness of the shared source. A
 * change by command and one by the dock's own close button both end in follow, which stores and
 * announces only real changes. The constructor brings back the last session's choice and places.
 * The places are written when the main window receives its close event.
 */
#include "app/docks/DockController.h"

#include "app/docks/DocumentDockSource.h"
#include "app/docks/InspectorDock.h"
#include "app/docks/WindowListDock.h"
#include "app/editor/WindowCommands.h"
#include "app/platform/Settings.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QSettings>
#include <QToolBar>

#include <utility>
#include <vector>

namespace tessera {

namespace {

// Without a settings store a dock counts as hidden.
bool readShown(Setting setting)
{
    const auto settings = openSettings();
    return settings && readSetting(*settings, setting).toBool();
}

void writeSetting(Setting setting, const QVariant& value)
{
    if (const auto settings = openSettings())
        writeSetting(*settings, setting, value);
}

} // namespace

DockController::DockController(QMainWindow& window, QAction* listToggle, QAction* inspectorToggle,
                               CTesseraDoc& document, Prompts& prompts, WindowCommands& windows)
    : QObject(&window), m_window(window), m_listToggle(listToggle), m_inspectorToggle(inspectorToggle),
      m_prompts(prompts), m_windows(windows)
{
    m_source = new DocumentDockSource(document, this);
    m_listStored = readShown(Setting::WindowList);
    m_inspectorStored = readShown(Setting::Inspector);
    if (m_listToggle)
        m_listToggle->setChecked(m_listStored);
    if (m_inspectorToggle)
        m_inspectorToggle->setChecked(m_inspectorStored);
    if (m_listStored || m_inspectorStored) {
        makeDocks();
        // Visibility is set before restorePlaces, which records it and applies it again after the
        // stored state has overridden it.
        m_list->setVisible(m_listStored);
        m_inspector->setVisible(m_inspectorStored);
        // Set by hand: follow returns before its own update of this flag while the dock's state
        // equals the stored one.
        m_everShown = true;
        restorePlaces();
        m_source->setAwake(true);
    }
    m_window.installEventFilter(this);
}

DockController::~DockController()
{
    // The docks read the source: they go first.
    delete m_inspector;
    delete m_list;
}

WindowListDock* DockController::windowList()
{
    makeDocks();
    return m_list;
}

InspectorDock* DockController::inspector()
{
    makeDocks();
    return m_inspector;
}

void DockController::makeDocks()
{
    // Both docks are made together, so the list's pointer answers for the inspector's too.
    if (m_list)
        return;
    m_list = new WindowListDock(*m_source, &m_window);
    m_inspector = new InspectorDock(*m_source, m_prompts, &m_window);
    // Hidden before visibilityChanged is connected, so that making the docks is not taken for a
    // user's choice.
    m_list->hide();
    m_inspector->hide();
    // The list above the inspector, both right of the canvas.
    m_window.addDockWidget(Qt::RightDockWidgetArea, m_list);
    m_window.addDockWidget(Qt::RightDockWidgetArea, m_inspector);
    connect(m_list, &WindowListDock::propertiesRequested, &m_windows, &WindowCommands::OnWindowInfo);
    // Closing a dock by its own button is a choice like the command's.
    connect(m_list, &QDockWidget::visibilityChanged, this,
            [this] { follow(m_list, m_listToggle, m_listStored, &DockController::windowListShownChanged); });
    connect(m_inspector, &QDockWidget::visibilityChanged, this, [this] {
        follow(m_inspector, m_inspectorToggle, m_inspectorStored, &DockController::inspectorShownChanged);
    });
}

void DockController::setWindowListShown(bool shown)
{
    // Hiding a dock that was never made, and is stored as hidden, changes nothing and must not
    // make the pair.
    if (!shown && !m_list && !m_listStored)
        return;
    makeDocks();
    m_list->setVisible(shown);
    // Called directly as well, because visibilityChanged comes with show and hide events, which a
    // dock does not get while the main window is hidden. If the signal did come, this second call
    // finds nothing changed.
    follow(m_list, m_listToggle, m_listStored, &DockController::windowListShownChanged);
}

bool DockController::windowListShown() const { return m_list && !m_list->isHidden(); }

void DockController::setInspectorShown(bool shown)
{
    if (!shown && !m_list && !m_inspectorStored)
        return;
    makeDocks();
    m_inspector->setVisible(shown);
    follow(m_inspector, m_inspectorToggle, m_inspectorStored, &DockController::inspectorShownChanged);
}

void DockController::follow(QDockWidget* dock, QAction* toggle, bool& stored, void (DockController::*announce)(bool))
{
    // isHidden, not isVisible: a dock stays chosen while the whole window is hidden or closing.
    const bool shown = !dock->isHidden();
    if (toggle)
        toggle->setChecked(shown);
    // The source serves both docks and sleeps only when both are hidden. This runs before the
    // early return, so it is right even when the stored choice already matches.
    m_source->setAwake(!m_list->isHidden() || !m_inspector->isHidden());
    if (shown == stored)
        return;
    // Updated before the signal goes out, so a slot that calls back into the controller meets the
    // new state and causes no second write.
    stored = shown;
    m_everShown = m_everShown || shown;
    writeSetting(dock == m_list ? Setting::WindowList : Setting::Inspector, shown);
    Q_EMIT(this->*announce)(shown);
}

void DockController::restorePlaces()
{
    const auto settings = openSettings();
    if (!settings)
        return;
    const QByteArray places = readSetting(*settings, Setting::DockPlaces).toByteArray();
    if (places.isEmpty())
        return;
    // The stored state also holds the visibility of every bar and dock; only the places are wanted from it.
    std::vector<std::pair<QWidget*, bool>> visibility;
    for (QWidget* w : m_window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A widget that was never shown also reports isHidden. Only one hidden by an explicit call
        // is recorded as hidden; otherwise a bar still waiting for its window's first show would
        // be switched off below.
        if (qobject_cast<QToolBar*>(w) || qobject_cast<QDockWidget*>(w))
            visibility.emplace_back(w, w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
    }
    // On failure m_placesRestored stays false, so callers do not take the sizes for the user's.
    if (!m_window.restoreState(places))
        return;
    m_placesRestored = true;
    for (const auto& [w, hidden] : visibility)
        w->setVisible(!hidden);
}

void DockController::savePlaces()
{
    // In a run where no dock was shown, the places stored earlier stay as they are.
    if (m_everShown)
        writeSetting(Setting::DockPlaces, m_window.saveState());
}

bool DockController::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the window does, while the docks still stand as the user
    // left them. The event is then passed on.
    if (watched == &m_window && event->type() == QEvent::Close)
        savePlaces();
    return QObject::eventFilter(watched, event);
}

} // namespace tessera
