#include "app/editor/CTesseraView.h"

#include "app/document/CTesseraDoc.h"
#include "core/arrange/Edits.h"
#include "render/CanvasPainter.h"
#include "render/PreviewPicture.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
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

constexpr int kRulerDepth = DeviceViewPainter::kRulerDepth;
// Widget pixels one wheel notch pans by.
constexpr int kWheelPan = 60;

} // namespace

CTesseraView::CTesseraView(CTesseraDoc& document, QWidget* parent) : QWidget(parent), m_document(document)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1, 1);
    // Hovering over the handle zones changes the cursor with no button down.
    setMouseTracking(true);

    m_hbar = new QScrollBar(Qt::Horizontal, this);
    m_vbar = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {m_hbar, m_vbar}) {
        bar->hide();
        bar->setCursor(Qt::ArrowCursor);
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!m_deviceView)
                return;
            m_viewport.setScroll(m_hbar->value(), m_vbar->value());
            update();
        });
    }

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

PixelRect CTesseraView::canvasArea() const { return m_deviceView ? kDeviceScreen : PixelRect{0, 0, width(), height()}; }

QPoint CTesseraView::modelPoint(const QPoint& widget) const
{
    if (!m_deviceView)
        return widget;
    syncViewport();
    return {m_viewport.devicePixelX(widget.x()), m_viewport.devicePixelY(widget.y())};
}

const Viewport& CTesseraView::viewport() const
{
    syncViewport();
    return m_viewport;
}

void CTesseraView::syncViewport() const
{
    if (!m_deviceView)
        return;
    const double before = m_viewport.zoom();
    m_viewport.setInsets(kRulerDepth, kRulerDepth);
    // The scroll bars take the bottom and right edges.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m_viewport.setWidgetSize(std::max(width() - bar, 1), std::max(height() - bar, 1));
    m_viewport.setContent(windowsBounds(editor().drawList()));
    syncScrollBars();
    if (m_viewport.zoom() != before)
        Q_EMIT const_cast<CTesseraView*>(this)->zoomChanged(m_viewport.zoom());
}

const HitCache& CTesseraView::hitCacheAt(const QPoint& p) const
{
    static const HitCache kNoWindows;
    if (!m_deviceView)
        return canvasArea().contains(p.x(), p.y()) ? hitCache() : kNoWindows;
    // The rulers lie over the picture: a press on them is a press beside every window.
    if (p.x() < kRulerDepth || p.y() < kRulerDepth)
        return kNoWindows;
    syncViewport();
    // Handle zones as deep in device pixels as the handles are on screen.
    const int32_t depth = m_viewport.deviceLength(kHandleDepth);
    const LayoutEditor& model = editor();
    if (m_deviceHitsRevision != model.revision() || m_deviceHitsDepth != depth || m_deviceHits.isEmpty()) {
        m_deviceHits.RebuildHitCache(model.drawList(), depth);
        m_deviceHitsRevision = model.revision();
        m_deviceHitsDepth = depth;
    }
    return m_deviceHits;
}

HitResult CTesseraView::windowAt(const QPoint& p) const
{
    const QPoint m = modelPoint(p);
    return hitCacheAt(p).HitTest(m.x(), m.y());
}

std::optional<PixelRect> CTesseraView::widgetRectOf(int32_t index) const
{
    const std::optional<PixelRect> r = hitCache().rectOf(index);
    if (!r || !m_deviceView)
        return r;
    syncViewport();
    return m_viewport.toWidget(*r);
}

void CTesseraView::setDeviceView(bool on)
{
    if (m_deviceView == on)
        return;
    // A drag measured against the old area ends before the area changes under it.
    if (m_drag.isButtonDown()) {
        finishDrag();
        applyCursor();
    }
    m_deviceView = on;
    m_drag.setGrid(on ? m_grid : 0);
    m_deviceHits.clear();
    placeScrollBars();
    m_hbar->setVisible(on);
    m_vbar->setVisible(on);
    if (on) {
        // It opens on the screen and every window, so a window off the screen is in view from the start.
        syncViewport();
        m_viewport.fit(layoutFitBox(editor().drawList()));
        Q_EMIT zoomChanged(m_viewport.zoom());
    }
    update();
}

void CTesseraView::setGrid(int32_t spacing)
{
    spacing = std::max(spacing, 0);
    if (spacing == m_grid)
        return;
    m_grid = spacing;
    m_drag.setGrid(m_deviceView ? spacing : 0);
    update();
}

void CTesseraView::zoomed(double before)
{
    m_deviceHits.clear();
    if (m_viewport.zoom() != before)
        Q_EMIT zoomChanged(m_viewport.zoom());
    update();
}

void CTesseraView::zoomIn()
{
    if (!m_deviceView)
        return;
    syncViewport();
    const double before = m_viewport.zoom();
    m_viewport.zoomIn(QPointF(width() / 2.0, height() / 2.0));
    zoomed(before);
}

void CTesseraView::zoomOut()
{
    if (!m_deviceView)
        return;
    syncViewport();
    const double before = m_viewport.zoom();
    m_viewport.zoomOut(QPointF(width() / 2.0, height() / 2.0));
    zoomed(before);
}

void CTesseraView::zoomFit()
{
    if (!m_deviceView)
        return;
    syncViewport();
    const double before = m_viewport.zoom();
    m_viewport.fit();
    zoomed(before);
}

void CTesseraView::zoomFitLayout()
{
    if (!m_deviceView)
        return;
    syncViewport();
    const double before = m_viewport.zoom();
    m_viewport.fit(layoutFitBox(editor().drawList()));
    zoomed(before);
}

void CTesseraView::zoomActual() { setZoom(1.0); }

void CTesseraView::setZoom(double zoom)
{
    if (!m_deviceView)
        return;
    syncViewport();
    const double before = m_viewport.zoom();
    m_viewport.setZoom(zoom, QPointF(width() / 2.0, height() / 2.0));
    zoomed(before);
}

void CTesseraView::pan(const QPoint& to)
{
    const QPoint d = to - m_panLast;
    m_panLast = to;
    m_viewport.pan(d.x(), d.y());
    update();
}

void CTesseraView::syncScrollBars() const
{
    const QSignalBlocker hold(m_hbar);
    const QSignalBlocker holdToo(m_vbar);
    m_hbar->setRange(0, m_viewport.scrollRangeX());
    m_hbar->setPageStep(m_viewport.widgetWidth());
    m_hbar->setSingleStep(kWheelPan);
    m_hbar->setValue(m_viewport.scrollX());
    m_vbar->setRange(0, m_viewport.scrollRangeY());
    m_vbar->setPageStep(m_viewport.widgetHeight());
    m_vbar->setSingleStep(kWheelPan);
    m_vbar->setValue(m_viewport.scrollY());
}

void CTesseraView::placeScrollBars()
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m_hbar->setGeometry(0, height() - bar, std::max(width() - bar, 0), bar);
    m_vbar->setGeometry(width() - bar, 0, bar, std::max(height() - bar, 0));
}

void CTesseraView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeScrollBars();
    if (m_deviceView) {
        m_deviceHits.clear();
        syncViewport();
    }
}

void CTesseraView::wheelEvent(QWheelEvent* event)
{
    if (!m_deviceView) {
        QWidget::wheelEvent(event);
        return;
    }
    syncViewport();
    const QPoint angle = event->angleDelta();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        const double before = m_viewport.zoom();
        const int notches = angle.y() / 120;
        for (int i = 0; i < std::abs(notches); ++i) {
            if (notches > 0)
                m_viewport.zoomIn(event->position());
            else
                m_viewport.zoomOut(event->position());
        }
        zoomed(before);
        event->accept();
        return;
    }
    // Shift turns the wheel's turn into a horizontal one; a tilting wheel or a touchpad gives both.
    int dx = angle.x() * kWheelPan / 120;
    int dy = angle.y() * kWheelPan / 120;
    if (event->modifiers().testFlag(Qt::ShiftModifier) && dx == 0)
        std::swap(dx, dy);
    m_viewport.pan(dx, dy);
    update();
    event->accept();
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
    // A new layout opens in the device view as the view itself opens: fitted to the screen and every window.
    if (m_deviceView) {
        zoomFitLayout();
        return;
    }
    update();
}

void CTesseraView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    if (m_deviceView) {
        paintDeviceView(painter);
        paintBand(painter);
        return;
    }
    const PixelRect area = canvasArea();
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
    paintBand(painter);
}

void CTesseraView::paintBand(QPainter& painter) const
{
    const std::optional<PixelRect> band = m_drag.band();
    if (!band)
        return;
    // The band is kept in the model's pixels; the device view shows it where those pixels are on the widget.
    const PixelRect r = m_deviceView ? m_viewport.toWidget(*band) : *band;
    painter.save();
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QColor fill = kBandColor;
    fill.setAlpha(40);
    painter.setPen(QPen(kBandColor, 1, Qt::DashLine));
    painter.setBrush(fill);
    painter.drawRect(QRect(r.left, r.top, std::max(0, r.width() - 1), std::max(0, r.height() - 1)));
    painter.restore();
}

namespace {

Qt::CursorShape cursorShape(CursorKind kind)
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

void CTesseraView::applyCursor() { setCursor(cursorShape(m_drag.cursor())); }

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
    const QPoint w = event->position().toPoint();
    // Space+drag and the middle button pan the device view.
    if (m_deviceView && !m_drag.isButtonDown() &&
        (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && m_spaceDown))) {
        m_panning = true;
        m_panLast = w;
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press while a drag is still under way (its release went elsewhere) ends that drag first.
    if (m_drag.isButtonDown())
        finishDrag();
    const QPoint p = modelPoint(w);
    const Qt::KeyboardModifiers mods = event->modifiers();
    Selection selection(m_document.selection(), m_document.primaryWindow());
    const SelectionText text = m_drag.press(hitCacheAt(w), p.x(), p.y(), mods.testFlag(Qt::ShiftModifier),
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
    const QPoint w = event->position().toPoint();
    if (m_panning) {
        pan(w);
        return;
    }
    if (m_deviceView && w != m_pointer) {
        // The rulers mark the pointer.
        m_pointer = w;
        update(QRect(0, 0, width(), kRulerDepth));
        update(QRect(0, 0, kRulerDepth, height()));
    }
    if (m_drag.isBandPress()) {
        // The band stays on the canvas while the pointer goes past its edge.
        const QPoint inside(std::clamp(w.x(), 0, std::max(0, width() - 1)),
                            std::clamp(w.y(), 0, std::max(0, height() - 1)));
        const QPoint m = modelPoint(inside);
        if (m_drag.bandTo(m.x(), m.y()))
            update();
        return;
    }
    if (!rect().contains(w)) {
        // Qt keeps delivering moves outside the widget while the button is held; for the canvas that is the
        // pointer leaving it, which ends a drag.
        if (m_drag.isButtonDown()) {
            finishDrag();
            applyCursor();
        }
        return;
    }
    const QPoint p = modelPoint(w);
    if (!m_drag.isButtonDown()) {
        if (m_drag.hover(hitCacheAt(w), p.x(), p.y()))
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
    // In the device view a window may go into the room around the screen, never past it.
    const PixelRect bounds = m_deviceView ? m_viewport.scene() : canvasArea();
    step.change = [this, p, bounds](LayoutBlock& block) {
        return m_drag.step(p.x(), p.y(), canvasArea(), bounds, block);
    };
    if (!m_document.apply(step).changed && hadGuides && m_drag.guides().empty())
        update();
}

void CTesseraView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_panning) {
        if (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton) {
            m_panning = false;
            applyCursor();
        }
        return;
    }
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
    if (m_deviceView) {
        m_pointer = {-1, -1};
        update();
    }
    // A band follows the pointer past the canvas's edge until the button comes up.
    if (m_drag.isButtonDown() && !m_drag.isBandPress()) {
        finishDrag();
        applyCursor();
    }
    QWidget::leaveEvent(event);
}

void CTesseraView::focusOutEvent(QFocusEvent* event)
{
    m_spaceDown = false;
    m_panning = false;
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
    Q_EMIT contextMenuRequested(modelPoint(event->pos()), event->globalPos());
}

void CTesseraView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && m_deviceView) {
        if (!event->isAutoRepeat()) {
            m_spaceDown = true;
            if (!m_drag.isButtonDown())
                setCursor(Qt::OpenHandCursor);
        }
        return;
    }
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
    if (m_deviceView)
        m_document.apply(keyStepEdit(editor(), key, shift, viewport().scene()));
    else
        m_document.apply(keyStepEdit(editor(), key, shift));
}

void CTesseraView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && m_spaceDown) {
        m_spaceDown = false;
        if (!m_panning)
            applyCursor();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void CTesseraView::OnDraw(QPainter& painter, const PixelRect& area)
{
    CanvasPainter canvas(CanvasPainter::labelPixelSizeForDpi(logicalDpiY()));
    canvas.setPreview(m_preview.get());
    canvas.setHandles(true);
    if (area == canvasArea())
        canvas.paint(painter, editor().drawList(), area, &m_document.block());
    else
        canvas.paint(painter, m_document.block(), area, m_document.selection(), m_document.primaryWindow());
}

void CTesseraView::paintDeviceView(QPainter& painter)
{
    syncViewport();
    DeviceViewPainter& device = m_devicePainter;
    device.setLabelPixelSize(CanvasPainter::labelPixelSizeForDpi(logicalDpiY()));
    device.setPreview(m_preview.get());
    device.setGrid(m_grid);
    device.setColors(marginColor(), palette().color(QPalette::Base), palette().color(QPalette::Text));
    device.setPointer(m_pointer);
    static const std::vector<SnapGuide> kNoGuides;
    device.paint(painter, m_viewport, editor().drawList(), &m_document.block(),
                 m_drag.isButtonDown() ? m_drag.guides() : kNoGuides);
    // The corner between the scroll bars.
    painter.fillRect(QRect(m_viewport.widgetWidth(), m_viewport.widgetHeight(), width(), height()), marginColor());
}

} // namespace tessera
