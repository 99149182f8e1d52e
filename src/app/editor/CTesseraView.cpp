#include "app/editor/CTesseraView.h"

#include "app/CMainFrame.h"
#include "app/CTesseraApp.h"
#include "app/CommandIds.h"
#include "app/Prompts.h"
#include "app/editor/CanvasPainter.h"
#include "app/editor/LayoutPrintout.h"
#include "app/layout/CDlgNewSplit.h"
#include "app/layout/CTesseraDoc.h"
#include "app/properties/CDlgSplitInfo.h"
#include "core/arrange/Align.h"
#include "core/arrange/Distribute.h"
#include "core/editor/Compare.h"
#include "core/editor/KeyStep.h"
#include "core/editor/StatusText.h"
#include "core/layout/LayoutName.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <algorithm>

namespace tessera {

CTesseraView::CTesseraView(CMainFrame& frame, CTesseraDoc* document, QWidget* parent)
    : QWidget(parent), m_frame(frame), m_document(document)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1, 1);
    // Hovering over the handle zones changes the cursor with no button down.
    setMouseTracking(true);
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
    m_drag.reset();
    applyCursor();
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
    // A rename is not an edit of the windows: no history step and no repaint. A name that changes the stored
    // bytes is unsaved work, though, and closing must ask for it.
    const LayoutBlock before = m_document->block();
    StoreLayoutName(m_document->block(), dialog.name());
    if (m_document->block() != before)
        m_document->setModified(true);
}

// The window properties dialog for window `index` (0-based), from its Edit menu item or a double click. The
// index is not compared with the window count: the menu enables only the layout's windows.
void CTesseraView::OnWindowInfo(int32_t index)
{
    if (!m_document || index < 0 || index >= kMaxWindows)
        return;
    LayoutBlock& block = m_document->block();
    CDlgSplitInfo dialog(m_frame.app().prompts(), index, WindowRecord(block.record(index)), &m_frame);
    if (m_frame.app().prompts().execDialog(dialog) != QDialog::Accepted)
        return;
    // Only a real change is an edit: the copy read back from rounded texts may differ in the last places.
    if (SameWindowRecord(dialog.workingCopy().view(), block.record(index)))
        return;
    PushUndoSnapshot(block);
    std::ranges::copy(dialog.workingCopy().bytes(), block.record(index).mutableBytes().begin());
    if (m_primary == index && m_selection.size() == 1)
        ShowWindowInfo();
    setModifiedAndRepaint();
}

namespace {

// The align and match-size commands work on the rectangles as last drawn and on the canvas as it is now; one
// history step is recorded only when a window changed.
void RunAlign(CTesseraView& view, AlignOp op)
{
    CTesseraDoc* doc = view.GetDocument();
    if (!doc)
        return;
    const LayoutBlock before = doc->block();
    if (!AlignOrMatchSize(doc->block(), op, view.selection(), view.primaryWindow(), view.hitCache(),
                          view.canvasArea()))
        return;
    view.PushUndoSnapshot(before);
    doc->setModified(true);
    view.update();
}

// After a distribute that changed something, a single selected window's status text shows its new values, as
// after the properties dialog.
void RunDistribute(CTesseraView& view, DistributeDirection direction)
{
    CTesseraDoc* doc = view.GetDocument();
    if (!doc)
        return;
    const LayoutBlock before = doc->block();
    if (!Distribute(doc->block(), view.selection(), direction))
        return;
    view.PushUndoSnapshot(before);
    if (view.selection().size() == 1)
        view.ShowWindowInfo();
    doc->setModified(true);
    view.update();
}

} // namespace

void CTesseraView::OnAlignLeft() { RunAlign(*this, AlignOp::Left); }
void CTesseraView::OnAlignRight() { RunAlign(*this, AlignOp::Right); }
void CTesseraView::OnAlignTop() { RunAlign(*this, AlignOp::Top); }
void CTesseraView::OnAlignBottom() { RunAlign(*this, AlignOp::Bottom); }
void CTesseraView::OnSameWidth() { RunAlign(*this, AlignOp::SameWidth); }
void CTesseraView::OnSameHeight() { RunAlign(*this, AlignOp::SameHeight); }
void CTesseraView::OnSameSize() { RunAlign(*this, AlignOp::SameSize); }
void CTesseraView::OnDistributeHorizontally() { RunDistribute(*this, DistributeDirection::Horizontal); }
void CTesseraView::OnDistributeVertically() { RunDistribute(*this, DistributeDirection::Vertical); }

void CTesseraView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    OnDraw(painter, canvasArea());
}

namespace {

Qt::CursorShape CursorShape(CursorKind kind)
{
    switch (kind) {
    case CursorKind::Move:
        return Qt::SizeAllCursor;
    case CursorKind::SizeNwSe:
        return Qt::SizeFDiagCursor;
    case CursorKind::SizeNs:
        return Qt::SizeVerCursor;
    case CursorKind::SizeNeSw:
        return Qt::SizeBDiagCursor;
    case CursorKind::SizeWe:
        return Qt::SizeHorCursor;
    case CursorKind::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

void CTesseraView::applyCursor()
{
    setCursor(CursorShape(m_drag.cursor()));
}

void CTesseraView::applySelection(const Selection& selection, SelectionText text)
{
    if (text == SelectionText::Nothing)
        return;
    setSelection(selection.list(), selection.primary());
    UpdateArrangeCommands();
    if (text == SelectionText::SelectedWindows)
        ShowSelectedWindows();
    else
        ShowWindowInfo();
    update();
}

void CTesseraView::finishDrag()
{
    if (!m_document) {
        m_drag.reset();
        return;
    }
    if (const std::optional<LayoutBlock> before = m_drag.finish(m_document->block()))
        PushUndoSnapshot(*before);
}

void CTesseraView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_document) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press while a drag is still under way (its release went elsewhere) ends that drag first.
    if (m_drag.isButtonDown())
        finishDrag();
    const QPoint p = event->position().toPoint();
    const Qt::KeyboardModifiers mods = event->modifiers();
    Selection selection(m_selection, m_primary);
    const SelectionText text = m_drag.press(m_hitCache, p.x(), p.y(), mods.testFlag(Qt::ShiftModifier),
                                            mods.testFlag(Qt::ControlModifier), selection, m_document->block());
    applySelection(selection, text);
    applyCursor();
}

void CTesseraView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_document)
        return;
    const QPoint p = event->position().toPoint();
    if (!rect().contains(p)) {
        // Qt keeps delivering moves outside the widget while the button is held; for the canvas that is the
        // pointer leaving it, which ends a drag.
        if (m_drag.isButtonDown()) {
            finishDrag();
            applyCursor();
        }
        return;
    }
    if (!m_drag.isButtonDown()) {
        if (m_drag.hover(m_hitCache, p.x(), p.y()))
            applyCursor();
        return;
    }
    if (m_drag.step(p.x(), p.y(), canvasArea(), m_document->block())) {
        m_document->setModified(true);
        ShowWindowInfo();
        update();
    }
}

void CTesseraView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    finishDrag();
    applyCursor();
}

void CTesseraView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_document) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    const HitResult hit = m_hitCache.HitTest(p.x(), p.y());
    Selection selection(m_selection, m_primary);
    const bool droppedPrimary = selection.doubleClick(hit.index);
    setSelection(selection.list(), selection.primary());
    if (hit.index >= 0) {
        update();
        OnWindowInfo(hit.index);
    } else if (droppedPrimary) {
        update();
    }
    UpdateArrangeCommands();
    ShowWindowInfo();
}

void CTesseraView::leaveEvent(QEvent* event)
{
    if (m_drag.isButtonDown()) {
        finishDrag();
        applyCursor();
    }
    QWidget::leaveEvent(event);
}

void CTesseraView::focusOutEvent(QFocusEvent* event)
{
    if (m_drag.isButtonDown()) {
        finishDrag();
        applyCursor();
    }
    QWidget::focusOutEvent(event);
}

void CTesseraView::keyPressEvent(QKeyEvent* event)
{
    ArrowKey key;
    switch (event->key()) {
    case Qt::Key_Left:
        key = ArrowKey::Left;
        break;
    case Qt::Key_Up:
        key = ArrowKey::Up;
        break;
    case Qt::Key_Right:
        key = ArrowKey::Right;
        break;
    case Qt::Key_Down:
        key = ArrowKey::Down;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Alt+arrow is a system key, not an edit; Ctrl is not consulted. Key repeats step like single presses.
    if (event->modifiers().testFlag(Qt::AltModifier) || !m_document || m_selection.empty())
        return;

    finishDrag();
    applyCursor();

    // Shift is what the key is doing now, not what the event recorded.
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    const LayoutBlock before = m_document->block();
    if (!ApplyKeyStep(m_document->block(), m_hitCache, m_selection, key, shift, canvasArea()))
        return;
    PushUndoSnapshot(before);
    ShowWindowInfo();
    m_document->setModified(true);
    // Painted at once, so the hit cache the next step starts from (a held key repeats quickly) is this result.
    repaint();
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
    const LayoutPrintout::ScreenScale screen{width(), CanvasPainter::LabelPixelSizeForDpi(logicalDpiY())};
    return LayoutPrintout::Print(printer, m_document->block(), m_selection, m_primary, screen);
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
    QPrinter& printer = m_frame.app().printer();
    if (printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty()) {
        // Without the print dialog nothing else would tell the user why nothing came out.
        m_frame.app().prompts().frameworkWarning(&m_frame, QStringLiteral("无法打印：没有安装打印机。"));
        return false;
    }
    if (PrintPage(printer))
        return true;
    m_frame.app().prompts().frameworkWarning(&m_frame, QStringLiteral("打印失败。"));
    return false;
}

} // namespace tessera
