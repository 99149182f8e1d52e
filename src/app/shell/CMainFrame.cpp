#include "app/shell/CMainFrame.h"

#include "app/AppTexts.h"
#include "app/check/CheckController.h"
#include "app/check/CheckPanel.h"
#include "app/docks/DockController.h"
#include "app/docks/WindowListDock.h"
#include "app/document/CTesseraDoc.h"
#include "app/document/DocumentController.h"
#include "app/editor/ArrangeCommands.h"
#include "app/editor/CTesseraView.h"
#include "app/editor/LayoutToolCommands.h"
#include "app/editor/PrintCommands.h"
#include "app/editor/ViewOptions.h"
#include "app/editor/WindowCommands.h"
#include "app/platform/SettingsLocation.h"
#include "app/platform/ToolbarIcons.h"
#include "app/publish/PublishCommands.h"
#include "app/shell/CommandIds.h"
#include "app/shell/CommandTable.h"
#include "app/shell/PanelCommands.h"
#include "app/shell/StatusPresenter.h"
#include "app/shell/TransientStatus.h"
#include "app/shell/WindowFit.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "render/CanvasPainter.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>

namespace tessera {

CMainFrame::CMainFrame(CTesseraDoc& document, DocumentController& controller, Prompts& prompts, PrinterSource printer,
                       const TemplateStore& templates)
    : m_document(document), m_controller(controller), m_prompts(prompts), m_printer(std::move(printer)),
      m_templates(templates)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setAcceptDrops(true);
    setWindowIcon(programIcon());

    m_router = new CommandRouter(this);
    createActions();
    createMenus();
    m_mainToolBar = createToolBar(QStringLiteral("mainToolBar"), CommandTable::mainToolbar());
    m_arrangeToolBar = createToolBar(QStringLiteral("arrangeToolBar"), CommandTable::arrangeToolbar());
    createStatusBar();

    m_view = new CTesseraView(m_document, this);
    setCentralWidget(m_view);
    auto* pixelPane = new QLabel(statusBar());
    pixelPane->setObjectName(QStringLiteral("pixelPane"));
    pixelPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Right of the message pane, before the key indicators.
    statusBar()->insertPermanentWidget(1, pixelPane);
    pixelPane->hide();
    m_status = new StatusPresenter(m_document, m_messagePane, pixelPane, this);
    m_arrangeCommands = new ArrangeCommands(m_document, *m_view, this);
    m_printCommands = new PrintCommands(m_document, *m_view, m_prompts, m_printer, this);
    m_windowCommands = new WindowCommands(
        m_document, *m_view, m_prompts, [this](uint32_t id) { return action(id); }, this);
    m_publishCommands = new PublishCommands(m_document, m_prompts, this);
    connect(m_windowCommands, &WindowCommands::statusMessage, this, &CMainFrame::setMessageText);
    m_layoutTools = new LayoutToolCommands(m_document, m_prompts, m_templates, this);
    m_checks = new CheckController(*this, action(ID_VIEW_CHECK_PANEL), m_document, *m_windowCommands);
    m_docks = new DockController(*this, action(ID_VIEW_WINDOW_LIST), action(ID_VIEW_INSPECTOR), m_document, m_prompts,
                                 *m_windowCommands);
    // The zoom box goes last in the status bar, when the device view first needs it.
    m_viewOptions =
        new ViewOptions(*m_view, *m_router, this, [this](QComboBox* box) { statusBar()->addPermanentWidget(box); });
    m_panelCommands =
        new PanelCommands(*this, *m_mainToolBar, *m_arrangeToolBar, *m_checks, *m_docks, [this] { fitDocksLater(); });

    registerCommands();
    m_controller.setDialogParent(this);
    connect(&m_document, &CTesseraDoc::titleChanged, this, &CMainFrame::updateTitle);
    connect(&m_document, &CTesseraDoc::windowCountChanged, this, &CMainFrame::updateCommandStates);
    connect(&m_document, &CTesseraDoc::selectionChanged, this, &CMainFrame::updateCommandStates);
    // Undo and redo follow the history on their own (DocumentController::UpdateUndoRedoCommands).
    connect(&m_document, &CTesseraDoc::layoutReplaced, this, &CMainFrame::updateCommandStates);
    updateCommandStates();
    // The name can change with any edit that restores a snapshot (undo, redo) and with a new layout; the steps of
    // a drag write no name bytes.
    connect(&m_document, &CTesseraDoc::modifiedChanged, this, &CMainFrame::updateLayoutPane);
    connect(&m_document, &CTesseraDoc::layoutRenamed, this, &CMainFrame::updateLayoutPane);
    connect(&m_document, &CTesseraDoc::layoutReplaced, this, &CMainFrame::updateLayoutPane);
    connect(&m_document, &CTesseraDoc::layoutEdited, this, [this](const EditReport& report) {
        if (!report.live)
            updateLayoutPane();
    });
    updateTitle();
    updateLayoutPane();
    updateRecentFileMenu();
    connect(&m_controller, &DocumentController::recentFilesChanged, this, &CMainFrame::updateRecentFileMenu);

    setMinimumSize(kMinimumSize);
    resize(kInitialSize);

    // Settings that cannot be written are said once, as the autosave's folder is.
    setSettingsNotKeptReporter([bar = QPointer<QStatusBar>(statusBar())](const QString& storeFile) {
        TransientStatus::show(bar.data(), "SettingsLocation", settingsNotKeptText(),
                              {QDir::toNativeSeparators(QFileInfo(storeFile).absolutePath())},
                              kSettingsNotKeptMilliseconds);
    });
}

CMainFrame::~CMainFrame()
{
    setSettingsNotKeptReporter({});
    // The check panel listens to the frame's actions and widgets: it goes before they do.
    delete m_checks;
    m_checks = nullptr;
    delete m_docks;
    m_docks = nullptr;
}

CTesseraView* CMainFrame::activeView() const { return qobject_cast<CTesseraView*>(centralWidget()); }

QMenu* CMainFrame::menu(int position) const
{
    return position >= 0 && size_t(position) < m_menus.size() ? m_menus[size_t(position)] : nullptr;
}

void CMainFrame::applyCommandTexts(const CommandInfo& info, QAction* act) const
{
    act->setText(info.menuText.isEmpty() ? info.tooltip : info.menuText);
    act->setStatusTip(info.prompt);
    act->setToolTip(info.tooltip);
    // A toolbar button is read by its icon text, which Qt would otherwise take from the menu text, shortcut and all.
    act->setIconText(info.tooltip);
}

void CMainFrame::createActions()
{
    for (const CommandInfo& info : CommandTable::commands()) {
        auto* act = new QAction(this);
        act->setObjectName(QStringLiteral("cmd%1").arg(info.id));
        act->setData(info.id);
        applyCommandTexts(info, act);
        act->setShortcuts(info.keys);
        act->setShortcutContext(Qt::WindowShortcut);
        if (!info.icon.isEmpty())
            act->setIcon(toolbarIcon(info.icon, palette().color(QPalette::ButtonText)));
        act->setCheckable(info.checkable);
        act->setChecked(info.checkedAtStart);
        act->setEnabled(info.enabledAtStart);
        act->setMenuRole(QAction::NoRole);
        // Accelerators of commands that have no menu item or button still have to reach the window.
        addAction(act);
        m_router->addAction(info.id, act);
    }
}

void CMainFrame::createMenus()
{
    for (const MenuLayout& layout : CommandTable::menus()) {
        QMenu* m = menuBar()->addMenu(layout.title);
        m->setToolTipsVisible(false);
        m_menus.push_back(m);
        for (uint32_t id : layout.items) {
            if (id == 0) {
                m->addSeparator();
                continue;
            }
            if (const std::vector<uint32_t>* items = CommandTable::submenu(id)) {
                QMenu* sub = m->addMenu(action(id)->text());
                sub->menuAction()->setStatusTip(action(id)->statusTip());
                m_submenus.insert(id, sub);
                for (uint32_t item : *items)
                    sub->addAction(action(item));
                continue;
            }
            m->addAction(action(id));
            if (id == ID_FILE_MRU_FIRST)
                m_recentPlaceholder = action(id);
        }
    }
}

QToolBar* CMainFrame::createToolBar(const QString& name, const std::vector<uint32_t>& ids)
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(name);
    bar->setIconSize(QSize(16, 15));
    bar->setMovable(true);
    bar->setFloatable(true);
    bar->toggleViewAction()->setVisible(false);
    for (uint32_t id : ids) {
        if (id == 0)
            bar->addSeparator();
        else
            bar->addAction(action(id));
    }
    // Both bars on the top row, the arrangement bar right of the main bar.
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

void CMainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setAutoFillBackground(true);
    m_messagePane = new QLabel(AppTexts::idleText(), bar);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    m_messagePane->setMinimumWidth(1);
    bar->addWidget(m_messagePane, 1);
    // The layout's name is text from outside the program: shown as plain text.
    m_layoutPane = new QLabel(bar);
    m_layoutPane->setObjectName(QStringLiteral("layoutPane"));
    m_layoutPane->setTextFormat(Qt::PlainText);
    m_layoutPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addPermanentWidget(m_layoutPane);
    // Key indicators. Qt has no portable way to read the lock keys, so they stay in their "off" look.
    for (const QString& key : {QStringLiteral("CAP"), QStringLiteral("NUM"), QStringLiteral("SCRL")}) {
        auto* indicator = new QLabel(key, bar);
        indicator->setObjectName(QStringLiteral("indicator") + key);
        indicator->setEnabled(false);
        indicator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addPermanentWidget(indicator);
    }
}

void CMainFrame::registerCommands()
{
    m_controller.registerCommands(*m_router);
    m_printCommands->registerCommands(*m_router);
    m_windowCommands->registerCommands(*m_router);
    m_arrangeCommands->registerCommands(*m_router);
    m_layoutTools->registerCommands(*m_router);
    m_publishCommands->registerCommands(*m_router);
    m_panelCommands->registerCommands(*m_router);
}

void CMainFrame::updateCommandStates() { m_router->updateStates(); }

void CMainFrame::setMessageText(const QString& text) { m_messagePane->setText(text); }

QString CMainFrame::messageText() const { return m_messagePane->text(); }

QString CMainFrame::layoutPaneText(const QString& name, bool modified)
{
    // A name from a file may hold line breaks and other control characters: one line in the pane.
    QString shown = name;
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    QString text = tr("名称：%1").arg(shown.isEmpty() ? tr("无", "no layout name") : shown);
    if (modified)
        text += QStringLiteral("  ") + tr("已修改");
    return text;
}

QString CMainFrame::layoutPaneText() const { return m_layoutPane->text(); }

void CMainFrame::updateLayoutPane()
{
    m_layoutPane->setText(layoutPaneText(readLayoutName(m_document.block()), m_document.isModified()));
}

void CMainFrame::updateTitle() { setWindowTitle(m_document.title() + QStringLiteral(" - ") + AppTexts::appTitle()); }

void CMainFrame::updateRecentFileMenu()
{
    QMenu* file = menu(0);
    for (QAction* a : m_recentActions) {
        file->removeAction(a);
        delete a;
    }
    m_recentActions.clear();
    const QStringList& files = m_controller.recentFiles().files();
    m_recentPlaceholder->setVisible(files.isEmpty());
    for (int i = 0; i < files.size(); ++i) {
        auto* a = new QAction(this);
        const uint32_t id = ID_FILE_MRU_FIRST + uint32_t(i);
        a->setObjectName(QStringLiteral("cmd%1").arg(id));
        a->setData(id);
        QString shown = QDir::toNativeSeparators(files[i]);
        shown.replace(QStringLiteral("&"), QStringLiteral("&&"));
        a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        a->setStatusTip(CommandTable::find(ID_FILE_MRU_FIRST)->prompt);
        connect(a, &QAction::triggered, this, [this, i] { Q_EMIT recentFileChosen(i); });
        file->insertAction(m_recentPlaceholder, a);
        m_recentActions.push_back(a);
    }
}

void CMainFrame::fitToScreen()
{
    const QScreen* s = screen();
    if (!s)
        return;
    // The sizes are the window's outer sizes: take off the decorations where the platform reports them.
    const QSize decoration = frameGeometry().size() - geometry().size();
    const QSize frame = decoration.isValid() ? decoration : QSize(0, 0);
    const WindowFit fit = WindowFit::forScreen(kInitialSize, kMinimumSize, s->availableGeometry());
    setMinimumSize(fit.minimumOuter - frame);
    resize(fit.outer - frame);
    move(fit.outerGeometry.topLeft());
    m_frameApplied = !frame.isEmpty();
}

void CMainFrame::watchForFrame()
{
    // Under a window manager the frame arrives some time after the window is shown; size again once it is
    // known, so that the outer size is the intended one and the frame, not the client area, is centred.
    if (m_frameApplied || m_frameChecksLeft <= 0)
        return;
    --m_frameChecksLeft;
    QTimer::singleShot(25, this, [this] {
        const QSize decoration = frameGeometry().size() - geometry().size();
        if (decoration.isValid() && !decoration.isEmpty())
            fitToScreen();
        else
            watchForFrame();
    });
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_sizedOnce)
        return;
    m_sizedOnce = true;
    fitToScreen();
    m_frameChecksLeft = 80; // two seconds
    watchForFrame();
    fitDocksLater();
}

void CMainFrame::fitDocksLater()
{
    // Once the layout has placed the docks just shown, so that their frames and title bars can be measured.
    QTimer::singleShot(0, this, [this] { fitDocks(); });
}

void CMainFrame::fitDocks()
{
    if (!isVisible() || m_docks->placesRestored())
        return;
    if (!m_listFitted && m_docks->windowListShown()) {
        m_listFitted = true;
        WindowListDock* list = m_docks->windowList();
        if (!list->isFloating())
            resizeDocks({list}, {list->fittingWidth()}, Qt::Horizontal);
    }
    if (!m_panelFitted && m_checks->panelShown()) {
        m_panelFitted = true;
        CheckPanel* panel = m_checks->panel();
        if (!panel->isFloating())
            resizeDocks({panel}, {panel->fittingHeight()}, Qt::Vertical);
    }
    // Laid out now rather than at the next pass of the event loop, so the first picture has the new sizes.
    layout()->activate();
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // A command's prompt while it is pointed at, the idle text when the pointer leaves it.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        setMessageText(tip.isEmpty() ? AppTexts::idleText() : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() == QEvent::PaletteChange) {
        // Icons in the ink of the new palette.
        for (const CommandInfo& info : CommandTable::commands()) {
            if (QAction* a = action(info.id); a && !info.icon.isEmpty())
                a->setIcon(toolbarIcon(info.icon, palette().color(QPalette::ButtonText)));
        }
    }
}

void CMainFrame::retranslate()
{
    const std::vector<CommandInfo> commands = CommandTable::commands();
    for (const CommandInfo& info : commands) {
        if (QAction* a = action(info.id))
            applyCommandTexts(info, a);
        for (QMenu* sub : m_submenus.values(info.id)) {
            sub->setTitle(info.menuText);
            sub->menuAction()->setStatusTip(info.prompt);
        }
    }
    const std::vector<MenuLayout> menus = CommandTable::menus();
    for (size_t i = 0; i < m_menus.size() && i < menus.size(); ++i)
        m_menus[i]->setTitle(menus[i].title);
    for (QAction* a : m_recentActions)
        a->setStatusTip(CommandTable::find(ID_FILE_MRU_FIRST)->prompt);
    updateCommandStates();

    m_document.retranslateTitle();
    updateTitle();
    updateLayoutPane();
    m_viewOptions->retranslate();
    m_checks->refresh();
    // The pane shows what it would show now: the selected windows, or the idle text; a temporary message the
    // same message in the new language.
    m_status->retranslate();
    TransientStatus::retranslate(statusBar());
    m_view->update();
}

void CMainFrame::paintEvent(QPaintEvent* event)
{
    // The frame's own client area (behind bars and view) in the canvas colour; bars keep the system palette.
    QPainter painter(this);
    painter.fillRect(event->rect(), CanvasPainter::kFillColor);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_controller.SaveModified())
        event->accept();
    else
        event->ignore();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    activateWindow();
    for (const QString& f : files)
        Q_EMIT fileDropped(f);
}

} // namespace tessera
