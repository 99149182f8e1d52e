#include "render/ComparisonPainter.h"

#include "render/CanvasPainter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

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
        painter.setPen(QPen(kGhostColor, kPenWidth, Qt::DotLine));
        painter.drawRect(outlineRect(r));
    }
    for (const WindowDelta& w : comparison.windows) {
        if (!w.moved && !w.resized)
            continue;
        const PixelRect before = scaled(w.before, area), after = scaled(w.after, area);
        QPen dashed(kOldOutlineColor, kPenWidth, Qt::CustomDashLine);
        dashed.setDashPattern({4, 3});
        painter.setPen(dashed);
        painter.drawRect(outlineRect(before));
        paintArrow(painter, centreOf(before), centreOf(after));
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
