#include "app/editor/CTesseraView.h"

#include "app/CMainFrame.h"
#include "app/CTesseraApp.h"
#include "app/CommandIds.h"
#include "app/Prompts.h"
#include "app/editor/CanvasPainter.h"
#include "app/layout/CDlgNewSplit.h"
#include "app/layout/CTesseraDoc.h"
#include "core/editor/StatusText.h"
#include "core/layout/LayoutName.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace tessera {

CTesseraView::CTesseraView(CMainFrame& frame, CTesseraDoc* document, QWidget* parent)
    : QWidget(parent), m_frame(frame), m_document(document)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1, 1);
}

void CTesseraView::setSelection(std::vector<int32_t> selection, int32_t primary)
{
    m_selection = std::move(selection);
    if (m_selection.empty())
        m_primary = -1;
    else if (std::find(m_selection.begin(), m_selection.end(), primary) == m_selection.end())
        m_primary = m_selection.front();
    else
        m_primary = primary;
}

bool CTesseraView::hasEditState() const
{
    return !m_selection.empty() || m_history.canUndo() || m_history.canRedo();
}

PixelRect CTesseraView::canvasArea() const
{
    return PixelRect{0, 0, width(), height()};
}

void CTesseraView::PushUndoSnapshot(const LayoutBlock& before)
{
    m_history.PushUndoSnapshot(before);
    UpdateUndoRedoCommands();
}

void CTesseraView::ClearHistory()
{
    m_history.ClearHistory();
    UpdateUndoRedoCommands();
}

void CTesseraView::UpdateUndoRedoCommands()
{
    // One action serves the Edit menu item and the toolbar button, so this sets both at once.
    m_frame.SetCommandState(ID_EDIT_UNDO, m_history.canUndo());
    m_frame.SetCommandState(ID_EDIT_REDO, m_history.canRedo());
}

void CTesseraView::setModifiedAndRepaint()
{
    if (m_document)
        m_document->setModified(true);
    update();
}

void CTesseraView::Undo()
{
    if (!m_document || !m_history.Undo(m_document->block()))
        return;
    UpdateUndoRedoCommands();
    if (m_selection.size() == 1)
        ShowWindowInfo();
    setModifiedAndRepaint();
}

void CTesseraView::Redo()
{
    if (!m_document || !m_history.Redo(m_document->block()))
        return;
    UpdateUndoRedoCommands();
    if (m_selection.size() == 1)
        ShowWindowInfo();
    setModifiedAndRepaint();
}

void CTesseraView::ResetEditState()
{
    // Pointer state (drag and hover flags) belongs here too once the canvas is edited with the mouse.
    m_primary = -1;
    m_selection.clear();
    m_frame.SetMessageText(QString::fromUtf16(kNoSelectionText));
    UpdateArrangeCommands();
    ClearHistory();
}

void CTesseraView::ShowWindowInfo()
{
    if (!m_document) {
        m_frame.SetMessageText(QString::fromUtf16(kNoSelectionText));
        return;
    }
    m_frame.SetMessageText(WindowInfoText(m_document->block(), m_primary));
}

void CTesseraView::ShowSelectedWindows()
{
    m_frame.SetMessageText(SelectedWindowsText(m_selection));
}

void CTesseraView::UpdateArrangeCommands()
{
    const size_t n = m_selection.size();
    for (uint32_t id : {ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM, ID_SAME_WIDTH, ID_SAME_HEIGHT,
                        ID_SAME_SIZE})
        m_frame.SetCommandState(id, n >= 2);
    m_frame.SetCommandState(ID_DISTRIBUTE_HORIZONTAL, n >= 1);
    m_frame.SetCommandState(ID_DISTRIBUTE_VERTICAL, n >= 1);
}

void CTesseraView::OnRename()
{
    if (!m_document)
        return;
    CDlgNewSplit dialog(CDlgNewSplit::Mode::Rename, &m_frame);
    dialog.setName(ReadLayoutName(m_document->block()));
    if (m_frame.app().prompts().execDialog(dialog) != QDialog::Accepted)
        return;
    // A rename is not an edit of the windows: no history step, no modified flag, no repaint.
    StoreLayoutName(m_document->block(), dialog.name());
}

// The window properties dialog opens here for window `index` (0-based). Filled in by the window properties
// feature; until then the command does nothing.
void CTesseraView::OnWindowInfo(int32_t index)
{
    Q_UNUSED(index);
}

// The align and match-size commands. Filled in by the arrangement feature; until then they do nothing.
void CTesseraView::OnAlignLeft() {}
void CTesseraView::OnAlignRight() {}
void CTesseraView::OnAlignTop() {}
void CTesseraView::OnAlignBottom() {}
void CTesseraView::OnSameWidth() {}
void CTesseraView::OnSameHeight() {}
void CTesseraView::OnSameSize() {}
// The distribute commands. Filled in by the arrangement feature; until then they do nothing.
void CTesseraView::OnDistributeHorizontally() {}
void CTesseraView::OnDistributeVertically() {}

void CTesseraView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    OnDraw(painter, canvasArea());
}

void CTesseraView::OnDraw(QPainter& painter, const PixelRect& area)
{
    if (!m_document)
        return;
    const CanvasPainter canvas(CanvasPainter::LabelPixelSizeForDpi(logicalDpiY()));
    m_hitCache.RebuildHitCache(canvas.Paint(painter, m_document->block(), area, m_selection, m_primary));
}

bool CTesseraView::PrintPage(QPrinter& printer)
{
    if (!m_document)
        return true;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The label font is converted at the screen's resolution, also on paper.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const CanvasPainter canvas(CanvasPainter::LabelPixelSizeForDpi(dpi));
    canvas.Paint(painter, m_document->block(), PixelRect{0, 0, page.width(), page.height()}, m_selection,
                 m_primary);
    return painter.end();
}

void CTesseraView::OnFilePrint()
{
    QPrinter& printer = m_frame.app().printer();
    QPrintDialog dialog(&printer, &m_frame);
    dialog.setMinMax(1, 1);
    if (m_frame.app().prompts().execDialog(dialog) != QDialog::Accepted)
        return;
    if (!PrintPage(printer))
        m_frame.app().prompts().frameworkWarning(&m_frame, QStringLiteral("打印失败。"));
}

void CTesseraView::OnFilePrintPreview()
{
    QPrinter& printer = m_frame.app().printer();
    QPrintPreviewDialog dialog(&printer, &m_frame);
    dialog.setWindowTitle(QStringLiteral("打印预览"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintPage(*p); });
    m_frame.app().prompts().execDialog(dialog);
}

bool CTesseraView::OnFilePrintDirect()
{
    if (PrintPage(m_frame.app().printer()))
        return true;
    m_frame.app().prompts().frameworkWarning(&m_frame, QStringLiteral("打印失败。"));
    return false;
}

} // namespace tessera
