#include "render/ComparisonPainter.h"

#include "render/CanvasPainter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessera {

namespace {

QRectF outlineRect(const PixelRect& r)
{
    // The pen is centred on the outline: half a pen inside the window's edge, so two outlines on one edge overlap.
    const double inset = ComparisonPainter::kPenWidth / 2.0;
    return QRectF(r.left + inset, r.top + inset, std::max(0.0, r.width() - 2 * inset),
                  std::max(0.0, r.height() - 2 * inset));
}

// The dashes of an outline of `kPenWidth` just inside `whole`, added to `dashes`: drawn together as filled
// rectangles, since a stroked dash pattern costs a path through the stroker for every outline, and the overlay
// must cost little more than the repaint beneath it. Only the part within `area` is dashed (the edges outside it
// are left out): a window of a damaged file may span far more pixels than any image.
void addDashes(std::vector<QRect>& dashes, const PixelRect& whole, const PixelRect& area, int dash, int gap)
{
    const int pen = ComparisonPainter::kPenWidth;
    const PixelRect r{std::max(whole.left, area.left - pen), std::max(whole.top, area.top - pen),
                      std::min(whole.right, area.right + pen), std::min(whole.bottom, area.bottom + pen)};
    const int w = r.width(), h = r.height();
    if (w <= 0 || h <= 0)
        return;
    const int across = std::min(pen, std::min(w, h));
    for (int at = 0; at < w; at += dash + gap) {
        const int len = std::min(dash, w - at);
        dashes.emplace_back(r.left + at, r.top, len, across);
        dashes.emplace_back(r.left + at, r.bottom - across, len, across);
    }
    for (int at = 0; at < h; at += dash + gap) {
        const int len = std::min(dash, h - at);
        dashes.emplace_back(r.left, r.top + at, across, len);
        dashes.emplace_back(r.right - across, r.top + at, across, len);
    }
}

void fillAll(QPainter& painter, const std::vector<QRect>& rects, const QColor& colour)
{
    if (rects.empty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(rects.data(), int(rects.size()));
    painter.setBrush(Qt::NoBrush);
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
    std::vector<QRect> dashes;
    // Ghosts first, so that what B has is drawn over what it no longer has.
    for (const WindowDelta& w : comparison.windows) {
        if (!w.removed())
            continue;
        const PixelRect r = scaled(w.before, area);
        QColor fill = kGhostColor;
        fill.setAlpha(70);
        painter.fillRect(QRect(r.left, r.top, r.width(), r.height()), fill);
        addDashes(dashes, r, area, kPenWidth, kPenWidth);
    }
    fillAll(painter, dashes, kGhostColor);
    dashes.clear();
    for (const WindowDelta& w : comparison.windows) {
        if (!w.moved && !w.resized)
            continue;
        const PixelRect before = scaled(w.before, area);
        addDashes(dashes, before, area, 4 * kPenWidth, 3 * kPenWidth);
    }
    fillAll(painter, dashes, kOldOutlineColor);
    // The arrows over every outline, so that none is cut by another window's dashes.
    for (const WindowDelta& w : comparison.windows)
        if (w.moved || w.resized)
            paintArrow(painter, centreOf(scaled(w.before, area)), centreOf(scaled(w.after, area)));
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
