#include "app/editor/WindowCommands.h"

#include "app/CMainFrame.h"
#include "app/CTesseraApp.h"
#include "app/CommandIds.h"
#include "app/Prompts.h"
#include "app/editor/CTesseraView.h"
#include "app/layout/CTesseraDoc.h"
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
#include <QStatusBar>

#include <algorithm>
#include <numeric>

namespace tessera {

WindowCommands::WindowCommands(CMainFrame& frame, CTesseraDoc& document, CTesseraView& view)
    : QObject(&view), m_frame(frame), m_document(document), m_view(view)
{
    m_pixelPane = new QLabel(m_frame.statusBar());
    m_pixelPane->setObjectName(QStringLiteral("pixelPane"));
    m_pixelPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Right of the message pane, before the key indicators.
    m_frame.statusBar()->insertPermanentWidget(1, m_pixelPane);
    m_pixelPane->hide();

    m_frame.bindCommand(ID_WINDOW_ADD, this, [this] { OnAddWindow(); });
    m_frame.bindCommand(ID_WINDOW_DELETE, this, [this] { OnDeleteWindows(); });
    m_frame.bindCommand(ID_WINDOW_DUPLICATE, this, [this] { OnDuplicateWindows(); });
    m_frame.bindCommand(ID_BRING_TO_FRONT, this, [this] { OnStacking(StackOp::BringToFront); });
    m_frame.bindCommand(ID_SEND_TO_BACK, this, [this] { OnStacking(StackOp::SendToBack); });
    m_frame.bindCommand(ID_BRING_FORWARD, this, [this] { OnStacking(StackOp::BringForward); });
    m_frame.bindCommand(ID_SEND_BACKWARD, this, [this] { OnStacking(StackOp::SendBackward); });
    m_frame.bindCommand(ID_EDIT_SELECT_ALL, this, [this] { OnSelectAll(); });
    m_frame.bindCommand(ID_EDIT_COPY, this, [this] { OnCopyWindows(); });
    m_frame.bindCommand(ID_EDIT_PASTE, this, [this] { OnPasteWindows(); });

    connect(&m_document, &CTesseraDoc::layoutEdited, this, &WindowCommands::onLayoutChanged);
    connect(&m_document, &CTesseraDoc::layoutReplaced, this, &WindowCommands::onLayoutChanged);
    updateCommands();
}

QString WindowCommands::tooManyWindowsText()
{
    return tr("窗口数量已达上限（%1 个），不能再添加窗口。").arg(kMaxWindows);
}

QString WindowCommands::lastWindowText() { return tr("布局中至少要保留一个窗口。"); }

void WindowCommands::onLayoutChanged()
{
    // An undo or redo that changed the count can have shrunk the selection: the arrangement commands follow too.
    m_view.UpdateArrangeCommands();
}

void WindowCommands::updateCommands()
{
    const bool any = !m_view.selection().empty();
    for (uint32_t id : {ID_WINDOW_DELETE, ID_WINDOW_DUPLICATE, ID_BRING_TO_FRONT, ID_SEND_TO_BACK, ID_BRING_FORWARD,
                        ID_SEND_BACKWARD, ID_EDIT_COPY})
        m_frame.setCommandState(id, any);
    for (uint32_t id : {ID_WINDOW_ADD, ID_EDIT_PASTE, ID_EDIT_SELECT_ALL})
        m_frame.setCommandState(id, true);
    const QString text = pixelText();
    m_pixelPane->setText(text);
    m_pixelPane->setVisible(!text.isEmpty());
}

QString WindowCommands::pixelText() const
{
    const int32_t primary = m_view.primaryWindow();
    if (primary < 0 || primary >= m_document.block().count())
        return {};
    const PixelRect r = RecordToRect(kDeviceScreen, m_document.block().record(primary));
    return QStringLiteral("X %1 Y %2 W %3 H %4").arg(r.left).arg(r.top).arg(r.width()).arg(r.height());
}

void WindowCommands::select(std::vector<int32_t> windows, int32_t primary)
{
    m_view.setSelection(std::move(windows), primary);
    m_view.UpdateArrangeCommands();
    if (m_view.selection().empty())
        m_frame.setMessageText(NoSelectionText());
    else if (m_view.selection().size() == 1)
        m_view.ShowWindowInfo();
    else
        m_view.ShowSelectedWindows();
    m_view.update();
}

void WindowCommands::OnAddWindow()
{
    int32_t added = -1;
    Edit edit;
    edit.change = [&added](LayoutBlock& block) {
        const std::optional<int32_t> index = AddWindow(block);
        added = index.value_or(-1);
        return index.has_value();
    };
    if (!m_document.apply(edit).changed) {
        m_frame.app().prompts().notice(&m_frame, tooManyWindowsText());
        return;
    }
    select({added}, added);
}

void WindowCommands::OnDeleteWindows()
{
    const std::vector<int32_t> selected = m_view.selection();
    if (selected.empty())
        return;
    Edit edit;
    edit.change = [&selected](LayoutBlock& block) { return DeleteWindows(block, selected); };
    if (!m_document.apply(edit).changed) {
        m_frame.app().prompts().notice(&m_frame, lastWindowText());
        return;
    }
    select({}, -1);
}

void WindowCommands::OnDuplicateWindows()
{
    const std::vector<int32_t> selected = m_view.selection();
    if (selected.empty())
        return;
    std::vector<int32_t> copies;
    Edit edit;
    edit.change = [&](LayoutBlock& block) {
        copies = DuplicateWindows(block, selected);
        return !copies.empty();
    };
    if (!m_document.apply(edit).changed) {
        m_frame.app().prompts().notice(&m_frame, tooManyWindowsText());
        return;
    }
    // The copy of the primary window is the new primary.
    const auto at = std::find(selected.begin(), selected.end(), m_view.primaryWindow());
    const int32_t primary = at == selected.end() ? copies.front() : copies[size_t(at - selected.begin())];
    select(copies, primary);
}

void WindowCommands::OnStacking(StackOp op)
{
    const std::vector<int32_t> selected = m_view.selection();
    if (selected.empty())
        return;
    Edit edit;
    edit.change = [&selected, op](LayoutBlock& block) { return Restack(block, op, selected); };
    m_document.apply(edit);
}

void WindowCommands::OnSelectAll()
{
    std::vector<int32_t> all(size_t(std::max(0, m_document.block().count())));
    std::iota(all.begin(), all.end(), 0);
    const int32_t primary = m_view.primaryWindow();
    select(std::move(all), primary >= 0 ? primary : 0);
}

void WindowCommands::OnCopyWindows()
{
    const QByteArray json = CopiedWindowsJson(m_document.block(), m_view.selection());
    if (json.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setData(kWindowsMimeType, json);
    data->setText(QString::fromUtf8(json));
    QGuiApplication::clipboard()->setMimeData(data);
}

void WindowCommands::OnPasteWindows()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QByteArray json;
    if (data)
        json = data->hasFormat(kWindowsMimeType) ? data->data(kWindowsMimeType) : data->text().toUtf8();
    PasteResult pasted;
    Edit edit;
    edit.change = [&](LayoutBlock& block) {
        pasted = PasteWindows(block, json);
        return !pasted.added.empty();
    };
    if (!m_document.apply(edit).changed) {
        if (pasted.refusal)
            m_frame.setMessageText(PasteRefusalText(*pasted.refusal));
        return;
    }
    select(pasted.added, pasted.added.front());
}

void WindowCommands::OnPixelStep(ArrowKey key, bool resize)
{
    if (m_view.selection().empty())
        return;
    if (m_document.apply(PixelStepEdit(m_document.editor(), key, resize)).changed)
        m_view.ShowWindowInfo();
}

QMenu* WindowCommands::contextMenu(const QPoint& pos)
{
    const HitResult hit = m_view.windowAt(pos);
    if (hit.index >= 0 &&
        std::find(m_view.selection().begin(), m_view.selection().end(), hit.index) == m_view.selection().end())
        select({hit.index}, hit.index);

    auto* menu = new QMenu(&m_view);
    QAction* properties = menu->addAction(tr("属性..."));
    properties->setEnabled(m_view.primaryWindow() >= 0);
    const int32_t primary = m_view.primaryWindow();
    connect(properties, &QAction::triggered, &m_view, [this, primary] { m_view.OnWindowInfo(primary); });
    menu->addSeparator();
    QMenu* stacking = menu->addMenu(m_frame.action(ID_STACKING_MENU)->text());
    for (uint32_t id : {ID_BRING_TO_FRONT, ID_SEND_TO_BACK, ID_BRING_FORWARD, ID_SEND_BACKWARD})
        stacking->addAction(m_frame.action(id));
    stacking->menuAction()->setEnabled(!m_view.selection().empty());
    menu->addSeparator();
    for (uint32_t id : {ID_WINDOW_ADD, ID_WINDOW_DELETE, ID_WINDOW_DUPLICATE})
        menu->addAction(m_frame.action(id));
    menu->addSeparator();
    for (uint32_t id : {ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM})
        menu->addAction(m_frame.action(id));
    menu->addSeparator();
    for (uint32_t id : {ID_DISTRIBUTE_HORIZONTAL, ID_DISTRIBUTE_VERTICAL, ID_SAME_WIDTH, ID_SAME_HEIGHT, ID_SAME_SIZE})
        menu->addAction(m_frame.action(id));
    return menu;
}

} // namespace tessera
