#include "render/ComparisonPainter.h"

#include "render/CanvasPainter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tessera {

namespace {

QRectF outlineRect(const PixelRect& r)
{
    // The pen is centred on the outline: half a pen inside the window's edge, so two outlines on one edge overlap.
    const double inset = ComparisonPainter::kPenWidth / 2.0;
    return QRectF(r.left + inset, r.top + inset, std::max(0.0, r.width() - 2 * inset),
                  std::max(0.0, r.height() - 2 * inset));
}

// A dashed outline of `kPenWidth` just inside `r`, drawn as filled dashes: a stroked dash pattern costs a path
// through the stroker for every rectangle, and the overlay must cost little more than the repaint beneath it.
// Only the part within `area` is dashed (the edges outside it are left out): a window of a damaged file may span
// far more pixels than any image.
void dashedRect(QPainter& painter, const PixelRect& whole, const PixelRect& area, const QColor& colour, int dash,
                int gap)
{
    const int pen = ComparisonPainter::kPenWidth;
    const PixelRect r{std::max(whole.left, area.left - pen), std::max(whole.top, area.top - pen),
                      std::min(whole.right, area.right + pen), std::min(whole.bottom, area.bottom + pen)};
    const int w = r.width(), h = r.height();
    if (w <= 0 || h <= 0)
        return;
    const auto run = [&](int length, const auto& dashAt) {
        for (int at = 0; at < length; at += dash + gap)
            dashAt(at, std::min(dash, length - at));
    };
    run(w, [&](int at, int len) {
        painter.fillRect(r.left + at, r.top, len, std::min(pen, h), colour);
        painter.fillRect(r.left + at, r.bottom - std::min(pen, h), len, std::min(pen, h), colour);
    });
    run(h, [&](int at, int len) {
        painter.fillRect(r.left, r.top + at, std::min(pen, w), len, colour);
        painter.fillRect(r.right - std::min(pen, w), r.top + at, std::min(pen, w), len, colour);
    });
}

QPointF centreOf(const PixelRect& r) { return QPointF((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0); }

void paintArrow(QPainter& painter, QPointF from, QPointF to)
{
    const QLineF line(from, to);
    if (line.length() < 1)
        return;
    painter.setPen(QPen(ComparisonPainter::kOldOutlineColor, ComparisonPainter::kPenWidth));
    painter.drawLine(line);
    const double angle = std::atan2(from.y() - to.y(), from.x() - to.x());
    const double head = ComparisonPainter::kArrowHead, spread = 0.45;
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to + QPointF(std::cos(angle + spread) * head, std::sin(angle + spread) * head));
    tip.lineTo(to + QPointF(std::cos(angle - spread) * head, std::sin(angle - spread) * head));
    tip.closeSubpath();
    painter.fillPath(tip, ComparisonPainter::kOldOutlineColor);
}

} // namespace

PixelRect ComparisonPainter::scaled(const PixelRect& device, const PixelRect& area)
{
    return CanvasPainter::scaledDeviceList({DrawItem{0, 0, device, DrawMark::None}}, area).front().rect;
}

void ComparisonPainter::paint(QPainter& painter, const LayoutCompareResult& comparison, const PixelRect& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Ghosts first, so that what B has is drawn over what it no longer has.
    for (const WindowDelta& w : comparison.windows) {
        if (!w.removed())
            continue;
        const PixelRect r = scaled(w.before, area);
        QColor fill = kGhostColor;
        fill.setAlpha(70);
        painter.fillRect(QRect(r.left, r.top, r.width(), r.height()), fill);
        dashedRect(painter, r, area, kGhostColor, kPenWidth, kPenWidth);
    }
    for (const WindowDelta& w : comparison.windows) {
        if (!w.moved && !w.resized)
            continue;
        const PixelRect before = scaled(w.before, area), after = scaled(w.after, area);
        dashedRect(painter, before, area, kOldOutlineColor, 4 * kPenWidth, 3 * kPenWidth);
        paintArrow(painter, centreOf(before), centreOf(after));
    }
    if (std::none_of(comparison.windows.begin(), comparison.windows.end(),
                     [](const WindowDelta& w) { return w.added(); })) {
        painter.restore();
        return;
    }
    const QString tag = QCoreApplication::translate("ComparisonPainter", "新");
    QFont font = CanvasPainter::labelFont(14);
    font.setBold(true);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    for (const WindowDelta& w : comparison.windows) {
        if (!w.added())
            continue;
        const PixelRect r = scaled(w.after, area);
        painter.setPen(QPen(kAddedColor, kPenWidth));
        painter.drawRect(outlineRect(r));
        const QRect box(r.left + kPenWidth, r.top + kPenWidth, metrics.horizontalAdvance(tag) + 6, metrics.height());
        painter.fillRect(box, kAddedColor);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, tag);
    }
    painter.restore();
}

QImage ComparisonPainter::renderImage(const LayoutBlock& a, const LayoutBlock& b, QSize size)
{
    QImage image = CanvasPainter().renderDeviceImage(b, size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    paint(painter, compareForView(a, b), PixelRect{0, 0, size.width(), size.height()});
    painter.end();
    return image;
}

} // namespace tessera
