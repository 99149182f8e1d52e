#include "render/DeviceViewPainter.h"

#include "render/CanvasPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessera {

namespace {

// How far past its tick a number's image can reach along the ruler: the gap before it, then the widest number a
// device position can need (a sign and ten digits), with a digit to spare.
int labelReach(const QFont& font)
{
    const QFontMetrics metrics(font);
    int digit = 0;
    for (char c = '0'; c <= '9'; ++c)
        digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    return 2 + metrics.horizontalAdvance(QLatin1Char('-')) + 11 * digit;
}

// Moves the pixels of `image` by `shift` (positive: right or down) along x or y; the pixels the move uncovers keep
// what they had.
void shiftPixels(QImage& image, int shift, bool alongX)
{
    const int distance = std::abs(shift);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    if (alongX) {
        const qsizetype pixel = image.depth() / 8;
        const size_t bytes = size_t(image.width() - distance) * size_t(pixel);
        for (int y = 0; y < image.height(); ++y) {
            uchar* row = bits + y * stride;
            if (shift > 0)
                std::memmove(row + distance * pixel, row, bytes);
            else
                std::memmove(row, row + distance * pixel, bytes);
        }
    } else {
        const size_t bytes = size_t(image.height() - distance) * size_t(stride);
        if (shift > 0)
            std::memmove(bits + distance * stride, bits, bytes);
        else
            std::memmove(bits, bits + distance * stride, bytes);
    }
}

} // namespace

void DeviceViewPainter::paint(QPainter& painter, const Viewport& viewport, const std::vector<DrawItem>& deviceList,
                              const LayoutBlock* block, const std::vector<SnapGuide>& guides) const
{
    const QRect widget(0, 0, viewport.widgetWidth(), viewport.widgetHeight());
    const PixelRect screenRect = viewport.toWidget(kDeviceScreen);
    const QRect screen(screenRect.left, screenRect.top, screenRect.width(), screenRect.height());
    // The room is what the widget shows beside the screen: up to four bands round it.
    const QRect shown = screen.intersected(widget);
    std::vector<QRect> room;
    if (shown.isEmpty()) {
        room.push_back(widget);
    } else {
        room = {QRect(QPoint(0, 0), QPoint(widget.right(), shown.top() - 1)),
                QRect(QPoint(0, shown.bottom() + 1), widget.bottomRight()),
                QRect(QPoint(0, shown.top()), QPoint(shown.left() - 1, shown.bottom())),
                QRect(QPoint(shown.right() + 1, shown.top()), QPoint(widget.right(), shown.bottom()))};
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
    canvas.setUncovered(CanvasPainter::Hatch{});
    canvas.setLabelFit(CanvasPainter::minimumLabelPixelSize(m_labelPixelSize));
    // Labels go where they can be read: inside the widget, off the rulers.
    canvas.setLabelArea(PixelRect{kRulerDepth, kRulerDepth, widget.width(), widget.height()});
    if (m_grid > 0)
        canvas.setUnderlay([this, &viewport, screen](QPainter& p) { paintGrid(p, viewport, screen); });
    canvas.paint(painter, items, screenRect, block);

    // What lies outside the screen is dimmed and hatched: the device does not show it.
    for (const QRect& r : room) {
        painter.fillRect(r, QColor(0, 0, 0, 80));
        painter.fillRect(r, QBrush(QColor(255, 255, 255, 60), Qt::BDiagPattern));
    }
    // The screen's edge, just outside its pixels.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(screen.adjusted(-1, -1, 0, 0));

    if (!guides.empty()) {
        painter.setPen(QPen(kSnapGuideColor, 1));
        for (const SnapGuide& g : guides) {
            // A right or bottom edge lies just past the window's last pixel: draw on that last pixel, rounded as
            // the windows' edges are.
            if (g.vertical) {
                const int x = std::max(viewport.widgetEdgeX(g.position) - 1, 0);
                painter.drawLine(x, 0, x, widget.height());
            } else {
                const int y = std::max(viewport.widgetEdgeY(g.position) - 1, 0);
                painter.drawLine(0, y, widget.width(), y);
            }
        }
    }
    painter.restore();
    paintRulers(painter, viewport);
}

void DeviceViewPainter::paintGrid(QPainter& painter, const Viewport& viewport, const QRect& screen) const
{
    // Lines closer than a few widget pixels would only grey the screen: every n-th line then.
    int64_t step = m_grid;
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
    const auto first = [step](double v) {
        return std::max<int64_t>(step, int64_t(std::floor(v / double(step))) * step);
    };
    for (int64_t x = first(from.x()); x < kDeviceScreen.right && double(x) <= to.x(); x += step) {
        const int wx = viewport.widgetEdgeX(double(x));
        painter.drawLine(wx, shown.top(), wx, shown.bottom());
    }
    for (int64_t y = first(from.y()); y < kDeviceScreen.bottom && double(y) <= to.y(); y += step) {
        const int wy = viewport.widgetEdgeY(double(y));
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
    const RulerKey top{viewport.zoom(),   viewport.widgetEdgeX(0), width, painter.font(),
                       m_rulerBack.rgb(), m_rulerInk.rgb(),        ratio};
    RulerKey left = top;
    left.origin = viewport.widgetEdgeY(0);
    left.length = height;
    updateRuler(Ruler::Top, top, viewport);
    updateRuler(Ruler::Left, left, viewport);
    painter.drawImage(QPoint(0, 0), m_topRuler.image);
    painter.drawImage(QPoint(0, 0), m_leftRuler.image);
    // The pointer's place on both rulers.
    if (QRect(0, 0, width, height).contains(m_pointer)) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(kSnapGuideColor, 1));
        painter.drawLine(m_pointer.x(), 0, m_pointer.x(), kRulerDepth - 1);
        painter.drawLine(0, m_pointer.y(), kRulerDepth - 1, m_pointer.y());
        painter.restore();
    }
}

void DeviceViewPainter::updateRuler(Ruler which, const RulerKey& key, const Viewport& viewport) const
{
    KeptRuler& kept = which == Ruler::Top ? m_topRuler : m_leftRuler;
    if (!kept.image.isNull() && kept.key == key)
        return;
    if (key.font != kept.key.font || key.back != kept.key.back || key.ink != kept.key.ink ||
        key.pixelRatio != kept.key.pixelRatio || kept.numbers.size() > 1000)
        kept.numbers.clear();
    RulerKey moved = kept.key;
    moved.origin = key.origin;
    const int64_t shift = int64_t(key.origin) - kept.key.origin;
    // At a fractional pixel ratio a widget pixel is no whole number of image pixels: there is nothing to move by.
    const bool movable = !kept.image.isNull() && moved == key && key.pixelRatio == std::floor(key.pixelRatio) &&
        std::abs(shift) < key.length;
    if (movable) {
        shiftPixels(kept.image, int(shift * int64_t(key.pixelRatio)), which == Ruler::Top);
    } else {
        const QSize size = which == Ruler::Top ? QSize(key.length, kRulerDepth) : QSize(kRulerDepth, key.length);
        kept.image = QImage(size * key.pixelRatio, QImage::Format_RGB32);
        kept.image.setDevicePixelRatio(key.pixelRatio);
    }
    kept.key = key;

    QPainter p(&kept.image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont font = key.font;
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(m_rulerInk);
    if (!movable) {
        drawRulerSpan(p, which, viewport, 0, key.length);
        return;
    }
    // Drawn again: the strip the move exposed, the corner square at the ruler's start, the place the move took
    // the old corner to, and the ruler's end, where a number moved past the end goes and one moved in from it
    // comes back.
    const int distance = int(shift);
    const int corner = std::min(kRulerDepth, key.length);
    const int end = std::max(0, key.length - labelReach(font));
    if (distance > 0) {
        drawRulerSpan(p, which, viewport, 0, std::min(distance + kRulerDepth, key.length));
    } else if (key.length + distance <= corner) {
        drawRulerSpan(p, which, viewport, 0, key.length);
        return;
    } else {
        drawRulerSpan(p, which, viewport, 0, corner);
    }
    drawRulerSpan(p, which, viewport, std::min(end, key.length + std::min(distance, 0)), key.length);
}

const QImage& DeviceViewPainter::rulerNumber(Ruler which, int64_t value, const QFont& font, qreal ratio) const
{
    QHash<int64_t, QImage>& numbers = which == Ruler::Top ? m_topRuler.numbers : m_leftRuler.numbers;
    const auto found = numbers.constFind(value);
    if (found != numbers.constEnd())
        return *found;
    const QString text = QString::number(value);
    const QFontMetrics metrics(font);
    QImage flat(QSize(metrics.horizontalAdvance(text) + 1, kRulerDepth - 9) * ratio, QImage::Format_RGB32);
    flat.setDevicePixelRatio(ratio);
    flat.fill(m_rulerBack);
    {
        QPainter p(&flat);
        p.setFont(font);
        p.setPen(m_rulerInk);
        p.drawText(0, 9, text);
    }
    if (which == Ruler::Top)
        return *numbers.emplace(value, std::move(flat));
    // Turned a quarter clockwise: it reads downwards, the tops of its digits towards the ruler's inner edge.
    QImage turned = flat.transformed(QTransform().rotate(90));
    turned.setDevicePixelRatio(ratio);
    return *numbers.emplace(value, std::move(turned));
}

void DeviceViewPainter::drawRulerSpan(QPainter& painter, Ruler which, const Viewport& viewport, int from, int to) const
{
    const bool top = which == Ruler::Top;
    const int length = top ? viewport.widgetWidth() : viewport.widgetHeight();
    const QRect span = top ? QRect(from, 0, to - from, kRulerDepth) : QRect(0, from, kRulerDepth, to - from);
    painter.setClipRect(span);
    painter.fillRect(span, m_rulerBack);

    const int32_t step = rulerStep(viewport.zoom(), 50);
    // Minor ticks at a tenth or a fifth of the labelled step where they are far enough apart.
    const int32_t minor = step % 10 == 0 ? step / 10 : step % 5 == 0 ? step / 5 : step;
    const int32_t tick = double(minor) * viewport.zoom() >= 4 ? minor : step;
    const auto device = [&viewport, top](int widget) {
        return top ? viewport.toDevice(QPointF(widget, 0)).x() : viewport.toDevice(QPointF(0, widget)).y();
    };
    // A number is drawn after its tick, so the ticks start far enough before the span for every number that
    // reaches into it; they run a pixel past its end. A number that would run past the ruler's end is left out
    // whole, never cut: a cut "1900" reads as "190".
    const double first = device(from - labelReach(painter.font()));
    const double last = device(to + 1);
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The ticks go in one batch.
    std::vector<QLine> ticks;
    for (int64_t v = int64_t(std::floor(first / tick)) * tick; double(v) <= last; v += tick) {
        const bool major = v % step == 0;
        const int inner = kRulerDepth - 1;
        const int outer = major ? 0 : kRulerDepth - 4;
        if (top) {
            const int x = viewport.widgetEdgeX(double(v));
            ticks.emplace_back(x, outer, x, inner);
            if (major) {
                const QImage& number = rulerNumber(which, v, painter.font(), ratio);
                if (x + 2 + number.deviceIndependentSize().width() <= length)
                    painter.drawImage(QPoint(x + 2, 0), number);
            }
        } else {
            const int y = viewport.widgetEdgeY(double(v));
            ticks.emplace_back(outer, y, inner, y);
            if (major) {
                const QImage& number = rulerNumber(which, v, painter.font(), ratio);
                if (y + 2 + number.deviceIndependentSize().height() <= length)
                    painter.drawImage(QPoint(0, y + 2), number);
            }
        }
    }
    painter.drawLines(ticks.data(), int(ticks.size()));
    // The corner where the rulers meet, the ruler's inner edge and the corner's edge across it.
    painter.fillRect(QRect(0, 0, kRulerDepth, kRulerDepth), m_rulerBack);
    if (top) {
        painter.drawLine(0, kRulerDepth - 1, length, kRulerDepth - 1);
        painter.drawLine(kRulerDepth - 1, 0, kRulerDepth - 1, kRulerDepth);
    } else {
        painter.drawLine(kRulerDepth - 1, 0, kRulerDepth - 1, length);
        painter.drawLine(0, kRulerDepth - 1, kRulerDepth, kRulerDepth - 1);
    }
}

} // namespace tessera
