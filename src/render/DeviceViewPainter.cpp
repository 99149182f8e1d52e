#include "render/DeviceViewPainter.h"

#include "render/CanvasPainter.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace tessera {

void DeviceViewPainter::Paint(QPainter& painter, const Viewport& viewport, const std::vector<DrawItem>& deviceList,
                              const LayoutBlock* block, const std::vector<SnapGuide>& guides) const
{
    const QRect widget(0, 0, viewport.widgetWidth(), viewport.widgetHeight());
    const PixelRect screenRect = viewport.toWidget(kDeviceScreen);
    const QRect screen(screenRect.left, screenRect.top, screenRect.width(), screenRect.height());
    painter.fillRect(widget, m_room);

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
    canvas.Paint(painter, items, screenRect, block);

    // What lies outside the screen is dimmed and hatched: the device does not show it.
    painter.save();
    painter.setClipRegion(QRegion(widget).subtracted(QRegion(screen)));
    painter.fillRect(widget, QColor(0, 0, 0, 80));
    painter.fillRect(widget, QBrush(QColor(255, 255, 255, 60), Qt::BDiagPattern));
    painter.restore();
    // The screen's edge, just outside its pixels.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(screen.adjusted(-1, -1, 0, 0));

    if (!guides.empty()) {
        painter.setPen(QPen(kSnapGuideColor, 1));
        for (const SnapGuide& g : guides) {
            // A right or bottom edge lies just past the window's last pixel: draw on that last pixel.
            if (g.vertical) {
                const int x = std::max(int(std::floor(viewport.toWidget(QPointF(g.position, 0)).x())) - 1, 0);
                painter.drawLine(x, 0, x, widget.height());
            } else {
                const int y = std::max(int(std::floor(viewport.toWidget(QPointF(0, g.position)).y())) - 1, 0);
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
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, width, kRulerDepth), m_rulerBack);
    painter.fillRect(QRect(0, 0, kRulerDepth, height), m_rulerBack);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(m_rulerInk);
    const int32_t step = RulerStep(viewport.zoom(), 50);
    // Minor ticks at a tenth or a fifth of the labelled step where they are far enough apart.
    const int32_t minor = step % 10 == 0 ? step / 10 : step % 5 == 0 ? step / 5 : step;
    const int32_t tick = double(minor) * viewport.zoom() >= 4 ? minor : step;

    const QPointF from = viewport.toDevice(QPointF(kRulerDepth, kRulerDepth));
    const QPointF to = viewport.toDevice(QPointF(width, height));
    for (int64_t x = int64_t(std::floor(from.x() / tick)) * tick; double(x) <= to.x(); x += tick) {
        const int wx = int(std::lround(viewport.toWidget(QPointF(double(x), 0)).x()));
        const bool major = x % step == 0;
        painter.drawLine(wx, major ? 0 : kRulerDepth - 4, wx, kRulerDepth - 1);
        if (major)
            painter.drawText(wx + 2, 9, QString::number(x));
    }
    for (int64_t y = int64_t(std::floor(from.y() / tick)) * tick; double(y) <= to.y(); y += tick) {
        const int wy = int(std::lround(viewport.toWidget(QPointF(0, double(y))).y()));
        const bool major = y % step == 0;
        painter.drawLine(major ? 0 : kRulerDepth - 4, wy, kRulerDepth - 1, wy);
        if (major) {
            painter.save();
            painter.translate(9, wy + 2);
            painter.rotate(90);
            painter.drawText(0, 0, QString::number(y));
            painter.restore();
        }
    }
    painter.fillRect(QRect(0, 0, kRulerDepth, kRulerDepth), m_rulerBack);
    painter.drawLine(0, kRulerDepth - 1, width, kRulerDepth - 1);
    painter.drawLine(kRulerDepth - 1, 0, kRulerDepth - 1, height);
    // The pointer's place on both rulers.
    if (QRect(0, 0, width, height).contains(m_pointer)) {
        painter.setPen(QPen(kSnapGuideColor, 1));
        painter.drawLine(m_pointer.x(), 0, m_pointer.x(), kRulerDepth - 1);
        painter.drawLine(0, m_pointer.y(), kRulerDepth - 1, m_pointer.y());
    }
    painter.restore();
}

} // namespace tessera
