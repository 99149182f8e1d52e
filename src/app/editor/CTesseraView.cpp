#include "app/editor/CTesseraView.h"

#include "app/CMainFrame.h"
#include "app/CTesseraApp.h"
#include "app/CommandIds.h"
#include "app/Prompts.h"
#include "app/editor/LayoutPrintout.h"
#include "app/editor/WindowCommands.h"
#include "app/layout/CDlgNewSplit.h"
#include "app/layout/CTesseraDoc.h"
#include "app/properties/CDlgSplitInfo.h"
#include "core/arrange/Edits.h"
#include "core/editor/StatusText.h"
#include "core/layout/LayoutName.h"
#include "render/CanvasPainter.h"
#include "render/PreviewPicture.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace tessera {

namespace {

// Alt, or Ctrl+Shift in its place: many desktops take Alt-drags (moving the main window) and Shift+Alt+arrows,
// while no common one takes Ctrl+Shift during a drag or with the arrows. Held during a drag it turns snapping
// off; with an arrow it steps by a device pixel, Ctrl+Shift as Shift+Alt does (a resize).
bool altOrCtrlShift(Qt::KeyboardModifiers mods)
{
    return mods.testFlag(Qt::AltModifier) || (mods.testFlag(Qt::ControlModifier) && mods.testFlag(Qt::ShiftModifier));
}

} // namespace

CTesseraView::CTesseraView(CMainFrame& frame, CTesseraDoc* document, QWidget* parent)
    : QWidget(parent), m_frame(frame), m_document(document)
{
    Q_ASSERT(m_document);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1, 1);
    // Hovering over the handle zones changes the cursor with no button down.
    setMouseTracking(true);

    connect(m_document, &CTesseraDoc::layoutReplaced, this, &CTesseraView::onLayoutReplaced);
    connect(m_document, &CTesseraDoc::layoutEdited, this, [this] {
        UpdateUndoRedoCommands();
        update();
    });
    connect(m_document, &CTesseraDoc::saved, this, &CTesseraView::UpdateUndoRedoCommands);

    m_frame.bindCommand(ID_FILE_PRINT, this, [this] { OnFilePrint(); });
    m_frame.bindCommand(ID_FILE_PRINT_PREVIEW, this, [this] { OnFilePrintPreview(); });
    m_frame.bindCommand(ID_FILE_PRINT_DIRECT, this, [this] { OnFilePrintDirect(); });
    for (uint32_t id = ID_WINDOW_INFO_FIRST; id <= ID_WINDOW_INFO_LAST; ++id)
        m_frame.bindCommand(id, this, [this, id] { OnWindowInfo(int32_t(id - ID_WINDOW_INFO_FIRST)); });
    m_frame.bindCommand(ID_RENAME, this, [this] { OnRename(); });
    m_frame.bindCommand(ID_EDIT_UNDO, this, [this] { Undo(); });
    m_frame.bindCommand(ID_EDIT_REDO, this, [this] { Redo(); });
    m_frame.bindCommand(ID_ALIGN_LEFT, this, [this] { OnAlignLeft(); });
    m_frame.bindCommand(ID_ALIGN_RIGHT, this, [this] { OnAlignRight(); });
    m_frame.bindCommand(ID_ALIGN_TOP, this, [this] { OnAlignTop(); });
    m_frame.bindCommand(ID_ALIGN_BOTTOM, this, [this] { OnAlignBottom(); });
    m_frame.bindCommand(ID_SAME_WIDTH, this, [this] { OnSameWidth(); });
    m_frame.bindCommand(ID_SAME_HEIGHT, this, [this] { OnSameHeight(); });
    m_frame.bindCommand(ID_SAME_SIZE, this, [this] { OnSameSize(); });
    m_frame.bindCommand(ID_DISTRIBUTE_HORIZONTAL, this, [this] { OnDistributeHorizontally(); });
    m_frame.bindCommand(ID_DISTRIBUTE_VERTICAL, this, [this] { OnDistributeVertically(); });
    m_windowCommands = new WindowCommands(m_frame, *m_document, *this);
}

CTesseraView::~CTesseraView() = default;

void CTesseraView::setSnapping(bool on) { m_drag.setSnapping(on); }

void CTesseraView::setPreview(std::optional<double> sourceAspect)
{
    if (!sourceAspect)
        m_preview.reset();
    else if (!m_preview || m_preview->aspect() != *sourceAspect)
        m_preview = std::make_unique<PreviewPicture>(*sourceAspect);
    update();
}

const LayoutEditor& CTesseraView::editor() const
{
    // The widget's size can change before its resize event arrives; the geometry follows the size itself.
    m_document->editor().setCanvas(canvasArea());
    return m_document->editor();
}

const std::vector<int32_t>& CTesseraView::selection() const { return m_document->editor().selection(); }

int32_t CTesseraView::primaryWindow() const { return m_document->editor().primaryWindow(); }

void CTesseraView::setSelection(std::vector<int32_t> selection, int32_t primary)
{
    m_document->editor().setSelection(std::move(selection), primary);
}

const HitCache& CTesseraView::hitCache() const { return editor().hitCache(); }

const EditHistory& CTesseraView::history() const { return m_document->editor().history(); }

bool CTesseraView::hasEditState() const { return !selection().empty() || history().canUndo() || history().canRedo(); }

PixelRect CTesseraView::canvasArea() const
{
    const PixelRect client{0, 0, width(), height()};
    return m_deviceProportions ? DeviceProportionArea(client) : client;
}

const HitCache& CTesseraView::hitCacheAt(const QPoint& p) const
{
    static const HitCache kNoWindows;
    return canvasArea().contains(p.x(), p.y()) ? hitCache() : kNoWindows;
}

HitResult CTesseraView::windowAt(const QPoint& p) const { return hitCacheAt(p).HitTest(p.x(), p.y()); }

void CTesseraView::setDeviceProportions(bool on)
{
    if (m_deviceProportions == on)
        return;
    // A drag measured against the old area ends before the area changes under it.
    if (m_drag.isButtonDown()) {
        finishDrag();
        applyCursor();
    }
    m_deviceProportions = on;
    update();
}

QColor CTesseraView::marginColor() const { return m_frame.palette().color(QPalette::Window); }

void CTesseraView::PushUndoSnapshot(const LayoutBlock& before)
{
    m_document->editor().PushUndoSnapshot(before);
    UpdateUndoRedoCommands();
}

void CTesseraView::ClearHistory()
{
    m_document->editor().ClearHistory();
    UpdateUndoRedoCommands();
}

void CTesseraView::UpdateUndoRedoCommands()
{
    // One action serves the Edit menu item and the toolbar button, so this sets both at once.
    m_frame.setCommandState(ID_EDIT_UNDO, history().canUndo());
    m_frame.setCommandState(ID_EDIT_REDO, history().canRedo());
}

void CTesseraView::Undo()
{
    if (m_document->undo() && selection().size() == 1)
        ShowWindowInfo();
}

void CTesseraView::Redo()
{
    if (m_document->redo() && selection().size() == 1)
        ShowWindowInfo();
}

void CTesseraView::onLayoutReplaced(LayoutOrigin origin, bool hadEditState)
{
    // At start the view is fresh and keeps its idle text. Any other new layout starts with no selection, no
    // history and no drag: undo never puts back a layout of another document.
    if (origin != LayoutOrigin::FirstLayout || hadEditState)
        ResetEditState();
    update();
}

void CTesseraView::ResetEditState()
{
    m_drag.reset();
    applyCursor();
    m_document->editor().clearSelection();
    m_frame.setMessageText(NoSelectionText());
    UpdateArrangeCommands();
    ClearHistory();
}

void CTesseraView::ShowWindowInfo() { m_frame.setMessageText(WindowInfoText(m_document->block(), primaryWindow())); }

void CTesseraView::ShowSelectedWindows() { m_frame.setMessageText(SelectedWindowsText(selection())); }

void CTesseraView::UpdateArrangeCommands()
{
    const size_t n = selection().size();
    for (uint32_t id :
         {ID_ALIGN_LEFT, ID_ALIGN_RIGHT, ID_ALIGN_TOP, ID_ALIGN_BOTTOM, ID_SAME_WIDTH, ID_SAME_HEIGHT, ID_SAME_SIZE})
        m_frame.setCommandState(id, n >= 2);
    m_frame.setCommandState(ID_DISTRIBUTE_HORIZONTAL, n >= 1);
    m_frame.setCommandState(ID_DISTRIBUTE_VERTICAL, n >= 1);
    if (m_windowCommands)
        m_windowCommands->updateCommands();
}

void CTesseraView::OnRename()
{
    CDlgNewSplit dialog(CDlgNewSplit::Mode::Rename, &m_frame);
    dialog.setName(ReadLayoutName(m_document->block()));
    if (m_frame.app().prompts().execDialog(dialog) != QDialog::Accepted)
        return;
    // A rename is not an edit of the windows: no history step and no repaint.
    m_document->renameLayout(dialog.name());
}

// The window properties dialog for window `index` (0-based), from its Edit menu item or a double click. The
// index is not compared with the window count: the menu enables only the layout's windows.
void CTesseraView::OnWindowInfo(int32_t index)
{
    if (index < 0 || index >= kMaxWindows)
        return;
    CDlgSplitInfo dialog(m_frame.app().prompts(), index, WindowRecord(m_document->block().record(index)), &m_frame);
    if (m_frame.app().prompts().execDialog(dialog) != QDialog::Accepted)
        return;
    // Only a real change is an edit: the copy read back from rounded texts may differ in the last places.
    if (m_document->apply(WindowRecordEdit(index, dialog.workingCopy())).changed && primaryWindow() == index &&
        selection().size() == 1)
        ShowWindowInfo();
}

void CTesseraView::OnAlignLeft() { m_document->apply(AlignEdit(editor(), AlignOp::Left)); }
void CTesseraView::OnAlignRight() { m_document->apply(AlignEdit(editor(), AlignOp::Right)); }
void CTesseraView::OnAlignTop() { m_document->apply(AlignEdit(editor(), AlignOp::Top)); }
void CTesseraView::OnAlignBottom() { m_document->apply(AlignEdit(editor(), AlignOp::Bottom)); }
void CTesseraView::OnSameWidth() { m_document->apply(AlignEdit(editor(), AlignOp::SameWidth)); }
void CTesseraView::OnSameHeight() { m_document->apply(AlignEdit(editor(), AlignOp::SameHeight)); }
void CTesseraView::OnSameSize() { m_document->apply(AlignEdit(editor(), AlignOp::SameSize)); }

void CTesseraView::OnDistributeHorizontally()
{
    // A single selected window's status text shows its new values, as after the properties dialog.
    if (m_document->apply(DistributeEdit(editor(), DistributeDirection::Horizontal)).changed && selection().size() == 1)
        ShowWindowInfo();
}

void CTesseraView::OnDistributeVertically()
{
    if (m_document->apply(DistributeEdit(editor(), DistributeDirection::Vertical)).changed && selection().size() == 1)
        ShowWindowInfo();
}

void CTesseraView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const PixelRect area = canvasArea();
    if (m_deviceProportions) {
        // The margin first; the device screen is drawn clipped to its area, as a canvas of that size would be.
        const QRect screen(area.left, area.top, area.width(), area.height());
        painter.fillRect(rect(), marginColor());
        painter.setClipRect(screen);
    }
    OnDraw(painter, area);
    // The lines the dragged window snapped to, over the drawing while the drag lasts.
    if (m_drag.isButtonDown() && !m_drag.guides().empty() && area.width() > 0 && area.height() > 0) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(kSnapGuideColor, 1));
        for (const SnapGuide& g : m_drag.guides()) {
            // A right or bottom edge lies just past the window's last pixel: draw on that last pixel.
            if (g.vertical) {
                const int x = std::clamp(g.position, area.left, area.right - 1);
                painter.drawLine(x, area.top, x, area.bottom - 1);
            } else {
                const int y = std::clamp(g.position, area.top, area.bottom - 1);
                painter.drawLine(area.left, y, area.right - 1, y);
            }
        }
    }
}

namespace {

Qt::CursorShape CursorShape(CursorKind kind)
{
    switch (kind) {
    case CursorKind::Move: return Qt::SizeAllCursor;
    case CursorKind::SizeNwSe: return Qt::SizeFDiagCursor;
    case CursorKind::SizeNs: return Qt::SizeVerCursor;
    case CursorKind::SizeNeSw: return Qt::SizeBDiagCursor;
    case CursorKind::SizeWe: return Qt::SizeHorCursor;
    case CursorKind::Arrow: break;
    }
    return Qt::ArrowCursor;
}

} // namespace

void CTesseraView::applyCursor() { setCursor(CursorShape(m_drag.cursor())); }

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
    // The guides go with the drag, also when it ends with the layout as it was.
    if (!m_drag.guides().empty())
        update();
    if (const std::optional<LayoutBlock> before = m_drag.finish(m_document->block())) {
        PushUndoSnapshot(*before);
        m_document->endLiveEdit();
    }
}

void CTesseraView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press while a drag is still under way (its release went elsewhere) ends that drag first.
    if (m_drag.isButtonDown())
        finishDrag();
    const QPoint p = event->position().toPoint();
    const Qt::KeyboardModifiers mods = event->modifiers();
    Selection selection(this->selection(), primaryWindow());
    const SelectionText text = m_drag.press(hitCacheAt(p), p.x(), p.y(), mods.testFlag(Qt::ShiftModifier),
                                            mods.testFlag(Qt::ControlModifier), selection, m_document->block());
    if (altOrCtrlShift(mods))
        m_drag.suspendSnapping();
    applySelection(selection, text);
    applyCursor();
}

void CTesseraView::mouseMoveEvent(QMouseEvent* event)
{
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
        if (m_drag.hover(hitCacheAt(p), p.x(), p.y()))
            applyCursor();
        return;
    }
    if (altOrCtrlShift(event->modifiers()))
        m_drag.suspendSnapping();
    const bool hadGuides = !m_drag.guides().empty();
    // Each step is written at once; the whole drag becomes one history step when it ends.
    Edit step;
    step.rule = EditRule::Live;
    step.change = [this, p](LayoutBlock& block) { return m_drag.step(p.x(), p.y(), canvasArea(), block); };
    if (m_document->apply(step).changed)
        ShowWindowInfo();
    else if (hadGuides && m_drag.guides().empty())
        update();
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
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    const HitResult hit = windowAt(p);
    Selection selection(this->selection(), primaryWindow());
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

void CTesseraView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_drag.isButtonDown()) {
        finishDrag();
        applyCursor();
    }
    const std::unique_ptr<QMenu> menu(m_windowCommands->contextMenu(event->pos()));
    menu->exec(event->globalPos());
}

void CTesseraView::keyPressEvent(QKeyEvent* event)
{
    ArrowKey key;
    switch (event->key()) {
    case Qt::Key_Left: key = ArrowKey::Left; break;
    case Qt::Key_Up: key = ArrowKey::Up; break;
    case Qt::Key_Right: key = ArrowKey::Right; break;
    case Qt::Key_Down: key = ArrowKey::Down; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // Ctrl alone is not consulted. Key repeats step like single presses.
    if (selection().empty())
        return;

    finishDrag();
    applyCursor();

    // Alt steps by one device pixel whatever the canvas size; Shift resizes.
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (altOrCtrlShift(mods)) {
        m_windowCommands->OnPixelStep(key, mods.testFlag(Qt::ShiftModifier));
        return;
    }

    // Shift is what the key is doing now, not what the event recorded.
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    if (m_document->apply(KeyStepEdit(editor(), key, shift)).changed)
        ShowWindowInfo();
}

void CTesseraView::OnDraw(QPainter& painter, const PixelRect& area)
{
    CanvasPainter canvas(CanvasPainter::LabelPixelSizeForDpi(logicalDpiY()));
    canvas.setPreview(m_preview.get());
    canvas.setHandles(true);
    if (area == canvasArea())
        canvas.Paint(painter, editor().drawList(), area, &m_document->block());
    else
        canvas.Paint(painter, m_document->block(), area, selection(), primaryWindow());
}

bool CTesseraView::PrintPage(QPrinter& printer)
{
    const LayoutPrintout::ScreenScale screen{canvasArea().width(), CanvasPainter::LabelPixelSizeForDpi(logicalDpiY())};
    return LayoutPrintout::Print(printer, m_document->block(), selection(), primaryWindow(), screen, m_preview.get());
}

void CTesseraView::OnFilePrint()
{
    QPrinter& printer = m_frame.app().printer();
    QPrintDialog dialog(&printer, &m_frame);
    dialog.setMinMax(1, 1);
    if (m_frame.app().prompts().execDialog(dialog) != QDialog::Accepted)
        return;
    if (!PrintPage(printer))
        m_frame.app().prompts().frameworkWarning(&m_frame, tr("打印失败。"));
}

void CTesseraView::OnFilePrintPreview()
{
    QPrinter& printer = m_frame.app().printer();
    QPrintPreviewDialog dialog(&printer, &m_frame);
    dialog.setWindowTitle(tr("打印预览"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintPage(*p); });
    m_frame.app().prompts().execDialog(dialog);
}

bool CTesseraView::OnFilePrintDirect()
{
    QPrinter& printer = m_frame.app().printer();
    if (printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty()) {
        // Without the print dialog nothing else would tell the user why nothing came out.
        m_frame.app().prompts().frameworkWarning(&m_frame, tr("无法打印：没有安装打印机。"));
        return false;
    }
    if (PrintPage(printer))
        return true;
    m_frame.app().prompts().frameworkWarning(&m_frame, tr("打印失败。"));
    return false;
}

} // namespace tessera
