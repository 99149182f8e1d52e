/*
 * Runs the layout checks and shares the result between the dock panel and a status bar note.
 * Document signals and changes of the panel's visibility all lead to refresh(), which computes the
 * findings anew, and choices in the panel go back to the document as a selection.
 */
#include "app/check/CheckController.h"

#include "app/check/CheckPanel.h"
#include "app/document/CTesseraDoc.h"
#include "app/editor/WindowCommands.h"
#include "app/platform/Settings.h"
#include "core/check/LayoutCheck.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>

namespace tessera {

CheckController::CheckController(QMainWindow& window, QAction* toggle, CTesseraDoc& document, WindowCommands& windows)
    : QObject(&window), m_window(window), m_toggle(toggle), m_document(document), m_windows(windows)
{
    // Made before the panel, because showing the panel can call refresh(), which writes to this
    // note.
    m_statusNote = new QLabel(&m_window);
    m_statusNote->setObjectName(QStringLiteral("checkStatusNote"));
    m_statusNote->setTextFormat(Qt::PlainText);
    // Left of the key indicators: after the message pane, the one ordinary widget.
    m_window.statusBar()->insertPermanentWidget(1, m_statusNote);
    m_statusNote->hide();

    bool shown = false;
    if (const auto settings = openSettings())
        shown = readSetting(*settings, Setting::CheckPanel).toBool();
    if (shown)
        panel()->show();
    if (m_toggle)
        m_toggle->setChecked(shown);

    connect(&m_document, &CTesseraDoc::layoutEdited, this, [this](const EditReport& report) {
        if (!report.live)
            refresh();
    });
    connect(&m_document, &CTesseraDoc::layoutReplaced, this, [this] { refresh(); });
    refresh();
}

CheckPanel* CheckController::panel()
{
    if (m_panel)
        return m_panel;
    m_panel = new CheckPanel(&m_window);
    m_panel->hide();
    m_window.addDockWidget(Qt::BottomDockWidgetArea, m_panel);
    // Closing the dock by its own button is a choice like the menu's.
    connect(m_panel, &QDockWidget::visibilityChanged, this, [this](bool) {
        // Asks isHidden() instead of using the signal's argument, which is also false when the
        // dock is merely covered by another tab.
        if (m_toggle)
            m_toggle->setChecked(!m_panel->isHidden());
        refresh();
    });
    connect(m_panel, &CheckPanel::windowsChosen, this, &CheckController::selectWindows);
    connect(m_panel, &CheckPanel::windowOpened, this, [this](int number) {
        // The panel counts windows from 1 and the document from 0. The range is checked because
        // the layout may have changed since the number was listed.
        if (number >= 1 && number <= m_document.block().count())
            m_windows.OnWindowInfo(number - 1);
    });
    return m_panel;
}

bool CheckController::panelShown() const { return m_panel && !m_panel->isHidden(); }

void CheckController::setPanelShown(bool shown)
{
    // Hiding a panel that was never made does not create it.
    if (shown || m_panel)
        panel()->setVisible(shown);
    if (const auto settings = openSettings())
        writeSetting(*settings, Setting::CheckPanel, shown);
    refresh();
    Q_EMIT panelShownChanged(shown);
}

void CheckController::refresh()
{
    const std::vector<Finding> findings = checkLayout(m_document.block());
    const int errors = countFindings(findings, Severity::Error);
    if (panelShown())
        m_panel->showFindings(findings);
    m_statusNote->setText(tr("布局有 %1 个错误").arg(errors));
    m_statusNote->setVisible(!panelShown() && errors > 0);
}

void CheckController::selectWindows(const QList<int>& windows)
{
    // As clicking the first window and Shift-clicking the others: the first is the primary window.
    std::vector<int32_t> selection;
    // Numbers outside the layout are dropped: with two windows, {3, 2, 1} becomes the selection
    // {1, 0} with primary 1.
    for (int n : windows) {
        if (n >= 1 && n <= m_document.block().count())
            selection.push_back(n - 1);
    }
    if (selection.empty())
        return;
    // Both values are read before the selection is moved away below.
    const int32_t primary = selection.front();
    const SelectionText shown = selection.size() > 1 ? SelectionText::SelectedWindows : SelectionText::WindowInfo;
    m_document.setSelection(std::move(selection), primary, shown);
}

} // namespace tessera
