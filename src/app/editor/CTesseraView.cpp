#include "app/editor/CTesseraView.h"

#include "app/layout/CTesseraDoc.h"
#include "core/arrange/Edits.h"
#include "render/CanvasPainter.h"
#include "render/PreviewPicture.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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

CTesseraView::CTesseraView(CTesseraDoc& document, QWidget* parent) : QWidget(parent), m_document(document)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1, 1);
    // Hovering over the handle zones changes the cursor with no button down.
    setMouseTracking(true);

    connect(&m_document, &CTesseraDoc::layoutReplaced, this, &CTesseraView::onLayoutReplaced);
    connect(&m_document, &CTesseraDoc::layoutEdited, this, [this] { update(); });
    connect(&m_document, &CTesseraDoc::selectionChanged, this, [this](SelectionText shown) {
        if (shown != SelectionText::Nothing)
            update();
    });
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
    m_document.setCanvas(canvasArea());
    return m_document.editor();
}

const HitCache& CTesseraView::hitCache() const { return editor().hitCache(); }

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

QColor CTesseraView::marginColor() const { return window()->palette().color(QPalette::Window); }

void CTesseraView::onLayoutReplaced(LayoutOrigin origin, bool hadEditState)
{
    // At start the view is fresh. Any other new layout starts with no drag: its steps were measured against a
    // layout that is gone.
    if (origin != LayoutOrigin::FirstLayout || hadEditState) {
        m_drag.reset();
        applyCursor();
    }
    update();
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
    if (const std::optional<PixelRect> band = m_drag.band()) {
        painter.setClipping(false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QColor fill = kBandColor;
        fill.setAlpha(40);
        painter.setPen(QPen(kBandColor, 1, Qt::DashLine));
        painter.setBrush(fill);
        painter.drawRect(QRect(band->left, band->top, band->width() - 1, band->height() - 1));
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

void CTesseraView::finishDrag()
{
    // The guides and a band go with the drag, also when it ends with the layout as it was (a band ended this way
    // selects nothing).
    if (!m_drag.guides().empty() || m_drag.band())
        update();
    if (m_drag.finish())
        m_document.endGesture();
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
    Selection selection(m_document.selection(), m_document.primaryWindow());
    const SelectionText text = m_drag.press(hitCacheAt(p), p.x(), p.y(), mods.testFlag(Qt::ShiftModifier),
                                            mods.testFlag(Qt::ControlModifier), selection);
    if (altOrCtrlShift(mods))
        m_drag.suspendSnapping();
    if (m_drag.isMoving() || m_drag.isResizeHover())
        m_document.beginGesture();
    if (text != SelectionText::Nothing)
        m_document.setSelection(selection.list(), selection.primary(), text);
    applyCursor();
}

void CTesseraView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (m_drag.isBandPress()) {
        // The band stays on the canvas while the pointer goes past its edge.
        const int x = std::clamp(p.x(), 0, std::max(0, width() - 1));
        const int y = std::clamp(p.y(), 0, std::max(0, height() - 1));
        if (m_drag.bandTo(x, y))
            update();
        return;
    }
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
    // Each step is written at once; the whole drag becomes one history step when the gesture ends.
    Edit step;
    step.rule = EditRule::Live;
    step.step = true;
    step.change = [this, p](LayoutBlock& block) { return m_drag.step(p.x(), p.y(), canvasArea(), block); };
    if (!m_document.apply(step).changed && hadGuides && m_drag.guides().empty())
        update();
}

void CTesseraView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_drag.isBandPress()) {
        const bool shown = m_drag.band().has_value();
        Selection selection(m_document.selection(), m_document.primaryWindow());
        const SelectionText text = m_drag.finishBand(hitCache(), selection);
        if (text != SelectionText::Nothing)
            m_document.setSelection(selection.list(), selection.primary(), text);
        else if (shown)
            update();
        applyCursor();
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
    Selection selection(m_document.selection(), m_document.primaryWindow());
    selection.doubleClick(hit.index);
    m_document.setSelection(selection.list(), selection.primary(), SelectionText::WindowInfo);
    if (hit.index >= 0)
        Q_EMIT windowInfoRequested(hit.index);
}

void CTesseraView::leaveEvent(QEvent* event)
{
    // A band follows the pointer past the canvas's edge until the button comes up.
    if (m_drag.isButtonDown() && !m_drag.isBandPress()) {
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
    Q_EMIT contextMenuRequested(event->pos(), event->globalPos());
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
    if (m_document.selection().empty())
        return;

    finishDrag();
    applyCursor();

    // Alt steps by one device pixel whatever the canvas size; Shift resizes.
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (altOrCtrlShift(mods)) {
        Q_EMIT pixelStepRequested(key, mods.testFlag(Qt::ShiftModifier));
        return;
    }

    // Shift is what the key is doing now, not what the event recorded.
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    m_document.apply(KeyStepEdit(editor(), key, shift));
}

void CTesseraView::OnDraw(QPainter& painter, const PixelRect& area)
{
    CanvasPainter canvas(CanvasPainter::LabelPixelSizeForDpi(logicalDpiY()));
    canvas.setPreview(m_preview.get());
    canvas.setHandles(true);
    if (area == canvasArea())
        canvas.Paint(painter, editor().drawList(), area, &m_document.block());
    else
        canvas.Paint(painter, m_document.block(), area, m_document.selection(), m_document.primaryWindow());
}

} // namespace tessera
