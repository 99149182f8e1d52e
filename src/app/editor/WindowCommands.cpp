/*
 * Carries out the window commands as edits on the document. A handler usually reads the selection,
 * wraps the change to the layout block in an Edit and has the document apply it; the outcome then
 * decides between a refusal and a new selection. The handlers are reached from the router's
 * commands, from the view's signals and from the context menu, which shows the router's own
 * actions where it can. Windows and selection stay in the document, and this class keeps no copy
 * of them between calls.
 */
#include "app/editor/WindowCommands.h"

#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/platform/Prompts.h"
#include "app/properties/CDlgSplitInfo.h"
#include "app/shell/CommandIds.h"
#include "app/shell/CommandRouter.h"
#include "core/arrange/Edits.h"
#include "core/arrange/WindowClipboard.h"
#include "core/arrange/WindowList.h"
#include "core/editor/Geometry.h"
#include "core/editor/PixelStep.h"
#include "core/editor/StatusText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>

namespace tessera {

// The view is the parent and deletes this object. The document and the prompts are held by
// reference and must outlive it.
WindowCommands::WindowCommands(CTesseraDoc& document, CTesseraView& view, Prompts& prompts,
                               std::function<QAction*(uint32_t)> action, QWidget* dialogParent)
    : QObject(&view), m_document(document), m_view(view), m_prompts(prompts), m_action(std::move(action)),
      m_dialogParent(dialogParent)
{
    connect(&m_view, &CTesseraView::windowInfoRequested, this, &WindowCommands::OnWindowInfo);
    connect(&m_view, &CTesseraView::pixelStepRequested, this, &WindowCommands::OnPixelStep);
    // exec() returns when the menu closes, and the menu is deleted then, so it does not pile up
    // under the view.
    connect(&m_view, &CTesseraView::contextMenuRequested, this, [this](const QPoint& pos, const QPoint& globalPos) {
        const std::unique_ptr<QMenu> menu(contextMenu(pos));
        menu->exec(globalPos);
    });
}

QString WindowCommands::tooManyWindowsText()
{
    return tr("窗口数量已达上限（%1 个），不能再添加窗口。").arg(kMaxWindows);
}

QString WindowCommands::lastWindowText() { return tr("布局中至少要保留一个窗口。"); }

void WindowCommands::select(std::vector<int32_t> windows, int32_t primary)
{
    // Worked out before the call below, because the vector is moved there and its size can no
    // longer be relied on.
    const SelectionText shown = windows.size() > 1 ? SelectionText::SelectedWindows : SelectionText::WindowInfo;
    m_document.setSelection(std::move(windows), primary, shown);
}

void WindowCommands::OnAddWindow()
{
    int32_t added = -1;
    Edit edit;
    // The function returns false when there is no room, which apply() reports as unchanged. It
    // writes to a local by reference, so it must run before apply() returns.
    edit.change = [&added](LayoutBlock& block) {
        const std::optional<int32_t> index = addWindow(block);
        added = index.value_or(-1);
        return index.has_value();
    };
    if (!m_document.apply(edit).changed) {
        m_prompts.notice(m_dialogParent, tooManyWindowsText());
        return;
    }
    select({added}, added);
}

void WindowCommands::OnAddWindowAt(const QPoint& canvasPoint)
{
    const DevicePixel at = areaToDevice(m_view.canvasArea(), canvasPoint.x(), canvasPoint.y());
    // Read before the edit: with 4 windows, 0 to 3, the new one gets index 4. Read afterwards, the
    // count would point past the last window.
    const int32_t added = m_document.block().count();
    if (!m_document.apply(insertWindowAtEdit(QPoint(at.x, at.y))).changed) {
        m_prompts.notice(m_dialogParent, tooManyWindowsText());
        return;
    }
    // A new window is the layout's last.
    select({added}, added);
}

void WindowCommands::OnDeleteWindows()
{
    // A copy, so the edit works on the selection as it was when the command started.
    const std::vector<int32_t> selected = m_document.selection();
    if (selected.empty())
        return;
    Edit edit;
    edit.change = [&selected](LayoutBlock& block) { return deleteWindows(block, selected); };
    if (!m_document.apply(edit).changed) {
        m_prompts.notice(m_dialogParent, lastWindowText());
        return;
    }
    // The selected indexes named the deleted windows, so nothing stays selected; -1 stands for no
    // primary window.
    select({}, -1);
}

void WindowCommands::OnDuplicateWindows()
{
    const std::vector<int32_t> selected = m_document.selection();
    if (selected.empty())
        return;
    std::vector<int32_t> copies;
    Edit edit;
    // The new indexes are kept outside the function, as they are needed for the selection after
    // the edit. No copies means no change, and the notice follows.
    edit.change = [&](LayoutBlock& block) {
        copies = duplicateWindows(block, selected);
        return !copies.empty();
    };
    if (!m_document.apply(edit).changed) {
        m_prompts.notice(m_dialogParent, tooManyWindowsText());
        return;
    }
    // The copy of the primary window is the new primary.
    const auto at = std::find(selected.begin(), selected.end(), m_document.primaryWindow());
    // Relies on one copy for each selected window, in the same order. With {2, 5, 7} selected and
    // 5 primary, the position is 1 and copies[1] becomes primary. If the primary window is not in
    // the selection, the first copy is taken.
    const int32_t primary = at == selected.end() ? copies.front() : copies[size_t(at - selected.begin())];
    select(copies, primary);
}

void WindowCommands::OnStacking(StackOp op)
{
    const std::vector<int32_t> selected = m_document.selection();
    if (selected.empty())
        return;
    Edit edit;
    edit.change = [&selected, op](LayoutBlock& block) { return restack(block, op, selected); };
    // The outcome is not looked at: unlike add and delete, a stacking command that changes nothing
    // brings no notice.
    m_document.apply(edit);
}

void WindowCommands::OnSelectAll()
{
    // The count is held at 0 or above before the cast, as a negative one would turn into a huge
    // size.
    std::vector<int32_t> all(size_t(std::max(0, m_document.block().count())));
    std::iota(all.begin(), all.end(), 0);
    // Selecting everything keeps the primary window there was; without one, window 0 takes the
    // part.
    const int32_t primary = m_document.primaryWindow();
    select(std::move(all), primary >= 0 ? primary : 0);
}

void WindowCommands::OnCopyWindows()
{
    // With nothing to copy the clipboard keeps what it has.
    const QByteArray json = copiedWindowsJson(m_document.block(), m_document.selection());
    if (json.isEmpty())
        return;
    // The clipboard takes ownership of the data, so it is not deleted here. The same JSON goes in
    // twice: under the own type for OnPasteWindows(), and as text for other programs.
    auto* data = new QMimeData;
    data->setData(kWindowsMimeType, json);
    data->setText(QString::fromUtf8(json));
    QGuiApplication::clipboard()->setMimeData(data);
}

void WindowCommands::OnPasteWindows()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QByteArray json;
    // The own type comes first. Plain text is the fallback, so copied JSON that went through a
    // text editor can be pasted too. Without clipboard data the JSON stays empty.
    if (data)
        json = data->hasFormat(kWindowsMimeType) ? data->data(kWindowsMimeType) : data->text().toUtf8();
    PasteResult pasted;
    Edit edit;
    edit.change = [&](LayoutBlock& block) {
        pasted = pasteWindows(block, json);
        return !pasted.added.empty();
    };
    if (!m_document.apply(edit).changed) {
        // A refused paste is told in the status bar, not in a notice that must be closed. Without
        // a refusal nothing is said.
        if (pasted.refusal)
            Q_EMIT statusMessage(pasteRefusalText(*pasted.refusal));
        return;
    }
    select(pasted.added, pasted.added.front());
}

void WindowCommands::OnPixelStep(ArrowKey key, bool resize)
{
    // The step comes from the view's signal, past the router's enable rules, so the selection is
    // tested here.
    if (m_document.selection().empty())
        return;
    m_document.apply(pixelStepEdit(m_document.editor(), key, resize));
}

void WindowCommands::OnWindowInfo(int32_t index)
{
    // The index is not compared with the window count: the menu enables only the layout's windows.
    if (index < 0 || index >= kMaxWindows)
        return;
    // The dialog gets its own copy of the record, so the layout stays as it is until OK, and a
    // cancel needs no undoing.
    CDlgSplitInfo dialog(m_prompts, index, WindowRecord(m_document.block().record(index)), m_dialogParent);
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return;
    // Only a real change is an edit: the copy read back from rounded texts may differ in the last places.
    m_document.apply(windowRecordEdit(index, dialog.workingCopy()));
}

QMenu* WindowCommands::contextMenu(const QPoint& pos)
{
    // Done before the menu is built, because the items below are enabled by the selection and the
    // primary window.
    const HitResult hit = m_view.windowAt(pos);
    if (hit.index >= 0 &&
        std::find(m_document.selection().begin(), m_document.selection().end(), hit.index) ==
            m_document.selection().end())
        select({hit.index}, hit.index);

    auto* menu = new QMenu(&m_view);
    QAction* properties = menu->addAction(tr("属性..."));
    properties->setEnabled(m_document.primaryWindow() >= 0);
    // Captured by value: the item opens the window that was primary when the menu was built.
    const int32_t primary = m_document.primaryWindow();
    connect(properties, &QAction::triggered, this, [this, primary] { OnWindowInfo(primary); });
    menu->addSeparator();
    QMenu* stacking = menu->addMenu(m_action(ID_STACKING_MENU)->text());
    // These are the router's own actions, so they run the registered handlers. The menu does not
    // own them, and deleting it leaves them intact.
    for (uint32_t id : {ID_BRING_TO_FRONT, ID_SEND_TO_BACK, ID_BRING_FORWARD, ID_SEND_BACKWARD})
        stacking->addAction(m_action(id));
    // The submenu has an entry of its own, which the router does not update, so its state is set
    // by hand.
    stacking->menuAction()->setEnabled(!m_document.selection().empty());
    menu->addSeparator();
    // The add item looks like the Edit menu's, but puts the window where the menu was opened.
    const QAction* add = m_action(ID_WINDOW_ADD);
    QAction* addHere = menu->addAction(add->text());
    addHere->setStatusTip(add->statusTip());
    addHere->setEnabled(add->isEnabled());
    // The position is captured by value, since the handler runs after this function has returned.
    connect(addHere, &QAction::triggered, this, [this, pos] { OnAddWindowAt(pos); });
    for (uint32_t id : {ID_WINDOW_DELETE, ID_WINDOW_DUPLICATE})
        menu->addAction(m_action(id));
    menu->addSeparator();
    for (uint32_t id : {ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM})
        menu->addAction(m_action(id));
    menu->addSeparator();
    for (uint32_t id : {ID_DISTRIBUTE_HORIZONTAL, ID_DISTRIBUTE_VERTICAL, ID_SAME_WIDTH, ID_SAME_HEIGHT, ID_SAME_SIZE})
        menu->addAction(m_action(id));
    return menu;
}

void WindowCommands::registerCommands(CommandRouter& router)
{
    // The Edit menu's window items 1 .. count; the rest are grayed.
    for (uint32_t id = ID_WINDOW_INFO_FIRST; id <= ID_WINDOW_INFO_LAST; ++id) {
        // The ids are consecutive, so the first one stands for window 0 and the next for window 1.
        const auto index = int32_t(id - ID_WINDOW_INFO_FIRST);
        // The count is read each time the rule is asked, so the items follow windows being added
        // and deleted without registering again.
        router.registerCommand(
            id, this, [this, index] { OnWindowInfo(index); },
            [this, index] { return index < m_document.block().count(); });
    }
    // Adding stays enabled in a full layout: the handler then explains the limit in a notice,
    // which a grayed item could not do.
    const auto always = [] { return true; };
    // Grays the commands that need a selection. The handlers cope with an empty one themselves, as
    // they are public and can be called without the router.
    const auto anySelected = [this] { return !m_document.selection().empty(); };
    router.registerCommand(
        ID_WINDOW_ADD, this, [this] { OnAddWindow(); }, always);
    router.registerCommand(
        ID_WINDOW_DELETE, this, [this] { OnDeleteWindows(); }, anySelected);
    router.registerCommand(
        ID_WINDOW_DUPLICATE, this, [this] { OnDuplicateWindows(); }, anySelected);
    router.registerCommand(
        ID_BRING_TO_FRONT, this, [this] { OnStacking(StackOp::BringToFront); }, anySelected);
    router.registerCommand(
        ID_SEND_TO_BACK, this, [this] { OnStacking(StackOp::SendToBack); }, anySelected);
    router.registerCommand(
        ID_BRING_FORWARD, this, [this] { OnStacking(StackOp::BringForward); }, anySelected);
    router.registerCommand(
        ID_SEND_BACKWARD, this, [this] { OnStacking(StackOp::SendBackward); }, anySelected);
    router.registerCommand(
        ID_EDIT_SELECT_ALL, this, [this] { OnSelectAll(); }, always);
    router.registerCommand(
        ID_EDIT_COPY, this, [this] { OnCopyWindows(); }, anySelected);
    // Enabled whatever the clipboard holds; its content is looked at when the command runs.
    router.registerCommand(
        ID_EDIT_PASTE, this, [this] { OnPasteWindows(); }, always);
    // The submenu of the four stacking commands: a menu entry, no command of its own.
    router.registerCommand(ID_STACKING_MENU, this, nullptr);
}

} // namespace tessera
