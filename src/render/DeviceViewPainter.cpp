/*
 * Draws the editor's view of the device screen in layers, each over the one before. paint fills
 * the room, lets a CanvasPainter draw the screen with its grid and windows, dims what sticks out
 * into the room, then adds the edge, the guides and last the rulers. Positions go through the
 * viewport: from device pixels to widget pixels for drawing, and back to find which lines are in
 * view. The rulers are kept as two images between paints, in mutable members that the const
 * methods fill, and paintRulers redraws them only when their key differs.
 */
#include "render/DeviceViewPainter.h"

#include "render/CanvasPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tessera {

void DeviceViewPainter::paint(QPainter& painter, const Viewport& viewport, const std::vector<DrawItem>& deviceList,
                              const LayoutBlock* block, const std::vector<SnapGuide>& guides) const
{
    const QRect widget(0, 0, viewport.widgetWidth(), viewport.widgetHeight());
    const PixelRect screenRect = viewport.toWidget(kDeviceScreen);
    const QRect screen(screenRect.left, screenRect.top, screenRect.width(), screenRect.height());
    // The room is what the widget shows beside the screen: up to four bands round it.
    const QRect shown = screen.intersected(widget);
    // QRect's right and bottom are the last pixels inside, hence the steps of 1. In an 800 × 600
    // widget showing the screen on columns 100 to 699 and rows 50 to 499, the bands are rows 0 to
    // 49 and 500 to 599 at full width, then columns 0 to 99 and 700 to 799 beside the screen. They
    // do not overlap, so the half-transparent dimming below darkens no pixel twice.
    std::vector<QRect> room;
    if (shown.isEmpty()) {
        room.push_back(widget);
    } else {
        room = {QRect(QPoint(0, 0), QPoint(widget.right(), shown.top() - 1)),
                QRect(QPoint(0, shown.bottom() + 1), widget.bottomRight()),
                QRect(QPoint(0, shown.top()), QPoint(shown.left() - 1, shown.bottom())),
                QRect(QPoint(shown.right() + 1, shown.top()), QPoint(widget.right(), shown.bottom()))};
        // A screen that reaches an edge of the widget leaves an empty band there.
        std::erase_if(room, [](const QRect& r) { return r.isEmpty(); });
    }
    for (const QRect& r : room)
        painter.fillRect(r, m_room);

    // The windows placed in the widget; labels, pens and handles keep their size.
    std::vector<DrawItem> items = deviceList;
    for (DrawItem& item : items)
        item.rect = viewport.toWidget(item.rect);
    CanvasPainter canvas(m_labelPixelSize);
    canvas.setPreview(m_preview);
    canvas.setHandles(true);
    // Labels go where they can be read: inside the widget, off the rulers.
    canvas.setLabelArea(PixelRect{kRulerDepth, kRulerDepth, widget.width(), widget.height()});
    if (m_grid > 0)
        canvas.setUnderlay([this, &viewport, screen](QPainter& p) { paintGrid(p, viewport, screen); });
    canvas.paint(painter, items, screenRect, block);

    // What lies outside the screen is dimmed and hatched: the device does not show it.
    for (const QRect& r : room) {
        // Windows may reach past the screen, so this second pass over the same bands comes after
        // the canvas and covers their outer parts too.
        painter.fillRect(r, QColor(0, 0, 0, 80));
        painter.fillRect(r, QBrush(QColor(255, 255, 255, 60), Qt::BDiagPattern));
    }
    // The screen's edge, just outside its pixels.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // Without antialiasing a pen of 1 also paints the column and row just past the rectangle's
    // size: a screen on columns 100 to 699 gets its side lines on columns 99 and 700.
    painter.drawRect(screen.adjusted(-1, -1, 0, 0));

    if (!guides.empty()) {
        painter.setPen(QPen(kSnapGuideColor, 1));
        for (const SnapGuide& g : guides) {
            // A right or bottom edge lies just past the window's last pixel: draw on that last pixel.
            if (g.vertical) {
                // A position that maps to 300.6 is drawn on column 299.
                const int x = std::max(int(std::floor(viewport.toWidget(QPointF(g.position, 0)).x())) - 1, 0);
                painter.drawLine(x, 0, x, widget.height());
            } else {
                const int y = std::max(int(std::floor(viewport.toWidget(QPointF(0, g.position)).y())) - 1, 0);
                painter.drawLine(0, y, widget.width(), y);
            }
        }
    }
    painter.restore();
    // The rulers go last, so windows, handles and guides pass under them.
    paintRulers(painter, viewport);
}

void DeviceViewPainter::paintGrid(QPainter& painter, const Viewport& viewport, const QRect& screen) const
{
    // Lines closer than a few widget pixels would only grey the screen: every n-th line then.
    int64_t step = m_grid;
    // A step of 0 would never leave this loop; paint asks for a grid only when m_grid is above 0.
    // With a grid of 5 at zoom 0.25 the lines would be 1.25 pixels apart, so the step doubles to
    // 10 and then 20, which gives 5 pixels: every fourth line.
    while (double(step) * viewport.zoom() < 4)
        step *= 2;
    // Only the lines the widget shows.
    const QRect shown = screen.intersected(QRect(0, 0, viewport.widgetWidth(), viewport.widgetHeight()));
    if (shown.isEmpty())
        return;
    const QPointF from = viewport.toDevice(QPointF(shown.left(), shown.top()));
    const QPointF to = viewport.toDevice(QPointF(shown.right() + 1, shown.bottom() + 1));
    painter.setClipRect(shown);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // Gives the multiple of step at or before v, but not less than step itself, as a line at 0
    // would fall on the screen's edge. With a step of 20, 137.5 gives 120 and 0 gives 20. A line
    // that starts before the view is cut by the clip.
    const auto first = [step](double v) {
        return std::max<int64_t>(step, int64_t(std::floor(v / double(step))) * step);
    };
    for (int64_t x = first(from.x()); x < kDeviceScreen.right && double(x) <= to.x(); x += step) {
        const int wx = int(std::lround(viewport.toWidget(QPointF(double(x), 0)).x()));
        painter.drawLine(wx, shown.top(), wx, shown.bottom());
    }
    for (int64_t y = first(from.y()); y < kDeviceScreen.bottom && double(y) <= to.y(); y += step) {
        const int wy = int(std::lround(viewport.toWidget(QPointF(0, double(y))).y()));
        painter.drawLine(shown.left(), wy, shown.right(), wy);
    }
}

void DeviceViewPainter::paintRulers(QPainter& painter, const Viewport& viewport) const
{
    const int width = viewport.widgetWidth();
    const int height = viewport.widgetHeight();
    if (width <= 0 || height <= 0)
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const RulerKey key{viewport.zoom(),      viewport.toWidget(QPointF(0, 0)),
                       QSize(width, height), m_rulerBack.rgb(),
                       m_rulerInk.rgb(),     ratio};
    // The old key is still needed inside, so it is replaced only after the redraw. The turned
    // numbers depend on the colours and the pixel ratio but not on zoom or pan, so panning keeps
    // them; past 1000 entries they are dropped at the next redraw.
    if (!(key == m_rulerKey) || m_topRuler.isNull()) {
        if (key.back != m_rulerKey.back || key.ink != m_rulerKey.ink || key.pixelRatio != m_rulerKey.pixelRatio ||
            m_turnedNumbers.size() > 1000)
            m_turnedNumbers.clear();
        // The strip is drawn on in widget units whatever the ratio: at ratio 2, 800 by 18 holds
        // 1600 × 36 pixels. Its pixels start undefined, and drawRulers fills them.
        const auto strip = [ratio](int w, int h) {
            QImage image(QSize(w, h) * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            return image;
        };
        m_topRuler = strip(width, kRulerDepth);
        m_leftRuler = strip(kRulerDepth, height);
        // A painter on an image does not start with the caller's font, so that is handed on. Both
        // painters end with this block, before the strips are drawn.
        QPainter top(&m_topRuler);
        QPainter left(&m_leftRuler);
        top.setFont(painter.font());
        left.setFont(painter.font());
        drawRulers(top, left, viewport);
        m_rulerKey = key;
    }
    painter.drawImage(QPoint(0, 0), m_topRuler);
    painter.drawImage(QPoint(0, 0), m_leftRuler);
    // The pointer's place on both rulers.
    if (QRect(0, 0, width, height).contains(m_pointer)) {
        // Drawn over the finished strips and not into them, so a moving pointer does not make the
        // rulers redraw.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(kSnapGuideColor, 1));
        painter.drawLine(m_pointer.x(), 0, m_pointer.x(), kRulerDepth - 1);
        painter.drawLine(0, m_pointer.y(), kRulerDepth - 1, m_pointer.y());
        painter.restore();
    }
}

// The number alone is the key, so the hash must be cleared when the colours or the pixel ratio
// change. The reference points into the hash and may not outlast the next insert or clear;
// drawRulers uses it at once.
const QImage& DeviceViewPainter::turnedNumber(int64_t value, const QFont& font, qreal ratio) const
{
    const auto found = m_turnedNumbers.constFind(value);
    if (found != m_turnedNumbers.constEnd())
        return *found;
    // Drawn flat, then turned a quarter clockwise: it reads downwards, the tops of its digits towards the
    // ruler's inner edge.
    const QString text = QString::number(value);
    const QFontMetrics metrics(font);
    QImage flat(QSize(metrics.horizontalAdvance(text) + 1, kRulerDepth - 9) * ratio, QImage::Format_RGB32);
    flat.setDevicePixelRatio(ratio);
    flat.fill(m_rulerBack);
    {
        // This painter ends with the inner block, before flat is turned.
        QPainter p(&flat);
        p.setFont(font);
        p.setPen(m_rulerInk);
        p.drawText(0, 9, text);
    }
    QImage turned = flat.transformed(QTransform().rotate(90));
    turned.setDevicePixelRatio(ratio);
    return *m_turnedNumbers.insert(value, std::move(turned));
}

void DeviceViewPainter::drawRulers(QPainter& top, QPainter& left, const Viewport& viewport) const
{
    const int width = viewport.widgetWidth();
    const int height = viewport.widgetHeight();
    for (QPainter* p : {&top, &left}) {
        p->setRenderHint(QPainter::Antialiasing, false);
        p->fillRect(QRect(0, 0, width, height), m_rulerBack);
        QFont font = p->font();
        font.setPixelSize(9);
        p->setFont(font);
        p->setPen(m_rulerInk);
    }
    const int32_t step = rulerStep(viewport.zoom(), 50);
    // Minor ticks at a tenth or a fifth of the labelled step where they are far enough apart.
    const int32_t minor = step % 10 == 0 ? step / 10 : step % 5 == 0 ? step / 5 : step;
    // A step of 100 gives a minor of 10. At zoom 0.5 those ticks are 5 pixels apart and are used;
    // at 0.3 they would be 3 pixels apart, so only the labelled ones remain.
    const int32_t tick = double(minor) * viewport.zoom() >= 4 ? minor : step;

    const QPointF from = viewport.toDevice(QPointF(kRulerDepth, kRulerDepth));
    const QPointF to = viewport.toDevice(QPointF(width, height));
    // The ticks go in one batch per ruler.
    std::vector<QLine> ticks;
    // floor also rounds down left of the screen, where positions are negative: −37 with a tick of
    // 10 starts at −40. The test for a labelled tick holds there too, since −100 % 100 is 0.
    for (int64_t x = int64_t(std::floor(from.x() / tick)) * tick; double(x) <= to.x(); x += tick) {
        const int wx = int(std::lround(viewport.toWidget(QPointF(double(x), 0)).x()));
        const bool major = x % step == 0;
        ticks.emplace_back(wx, major ? 0 : kRulerDepth - 4, wx, kRulerDepth - 1);
        if (major)
            top.drawText(wx + 2, 9, QString::number(x));
    }
    top.drawLines(ticks.data(), int(ticks.size()));
    ticks.clear();
    for (int64_t y = int64_t(std::floor(from.y() / tick)) * tick; double(y) <= to.y(); y += tick) {
        const int wy = int(std::lround(viewport.toWidget(QPointF(0, double(y))).y()));
        const bool major = y % step == 0;
        ticks.emplace_back(major ? 0 : kRulerDepth - 4, wy, kRulerDepth - 1, wy);
        if (major)
            left.drawImage(QPoint(0, wy + 2), turnedNumber(y, left.font(), left.device()->devicePixelRatioF()));
    }
    left.drawLines(ticks.data(), int(ticks.size()));
    // The corner where they meet, and their inner edges.
    for (QPainter* p : {&top, &left}) {
        // The first tick can lie before the inner edge, so the corner is wiped after the ticks and
        // numbers. Both strips contain the corner and get the same fill and lines; what falls
        // outside a strip is cut off.
        p->fillRect(QRect(0, 0, kRulerDepth, kRulerDepth), m_rulerBack);
        p->drawLine(0, kRulerDepth - 1, width, kRulerDepth - 1);
        p->drawLine(kRulerDepth - 1, 0, kRulerDepth - 1, height);
    }
}

} // namespace tessera
