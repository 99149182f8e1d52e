#include "render/CanvasPainter.h"

#include "render/PreviewPicture.h"

#include "core/editor/HandleZones.h"
#include "core/layout/LayoutName.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessera {

CanvasPainter::CanvasPainter(int labelPixelSize) : m_labelPixelSize(labelPixelSize) {}

int CanvasPainter::labelPixelSizeForDpi(double dpi) { return int(std::lround(kLabelTenthsOfPoint * dpi / 720.0)); }

QFont CanvasPainter::labelFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

QString CanvasPainter::labelText(int32_t index) { return windowName(index); }

namespace {

// A rectangle whose 1-pixel outline covers pixels left .. right − 1; a wider pen is centred on that outline.
QRectF outlineRect(const PixelRect& r)
{
    return QRectF(r.left + 0.5, r.top + 0.5, double(r.right) - r.left - 1.0, double(r.bottom) - r.top - 1.0);
}

} // namespace

std::vector<DrawItem> CanvasPainter::paint(QPainter& painter, const LayoutBlock& block, const PixelRect& area,
                                           const std::vector<int32_t>& selection, int32_t primary) const
{
    std::vector<DrawItem> items = buildDrawList(block, area, selection, primary);
    paint(painter, items, area, &block);
    return items;
}

void CanvasPainter::paint(QPainter& painter, const std::vector<DrawItem>& drawList, const PixelRect& area,
                          const LayoutBlock* block) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const QBrush fill(kFillColor);
    const QPen outline(kOutlineColor, kPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QPen primaryPen(kPrimaryMarkColor, kPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QPen selectedPen(kSelectedMarkColor, kPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QFont font = labelFont(m_labelPixelSize);
    const QFontMetrics metrics(font, painter.device());
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);

    painter.fillRect(QRect(area.left, area.top, area.width(), area.height()), fill);
    if (m_underlay) {
        painter.save();
        m_underlay(painter);
        painter.restore();
    }

    for (const DrawItem& item : drawList) {
        const PixelRect& r = item.rect;
        painter.setPen(outline);
        if (m_preview && block) {
            const QRectF window(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
            m_preview->draw(painter, window, QRect(area.left, area.top, area.width(), area.height()),
                            block->record(item.index), item.index + 1);
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setBrush(fill);
        }
        painter.drawRect(outlineRect(r));

        if (item.mark != DrawMark::None) {
            const PixelRect inner{r.left + kMarkInset, r.top + kMarkInset, r.right - kMarkInset, r.bottom - kMarkInset};
            painter.setPen(item.mark == DrawMark::Primary ? primaryPen : selectedPen);
            painter.drawRect(outlineRect(inner));
        }

        const QString label = labelText(item.index);
        const int cx = metrics.horizontalAdvance(label);
        const int cy = metrics.height();
        PixelRect at = r;
        if (m_labelArea) {
            const PixelRect n = normalizedRect(r);
            const PixelRect shown{std::max(n.left, m_labelArea->left), std::max(n.top, m_labelArea->top),
                                  std::min(n.right, m_labelArea->right), std::min(n.bottom, m_labelArea->bottom)};
            if (shown.left < shown.right && shown.top < shown.bottom)
                at = shown;
        }
        // Integer halves truncate towards zero, as the label's position is defined. The sums are taken in 64
        // bits: a damaged file can put edges anywhere in the 32-bit range.
        const int64_t x = (int64_t(at.left) + at.right) / 2 - cx / 2;
        const int64_t y = (int64_t(at.top) + at.bottom) / 2 - cy / 2;
        painter.setPen(kLabelColor);
        painter.drawText(QPointF(double(x), double(y) + metrics.ascent()), label);
    }

    for (const DrawItem& item : drawList) {
        if (!m_handles || item.mark == DrawMark::None)
            continue;
        const QColor edge = item.mark == DrawMark::Primary ? kPrimaryMarkColor : kSelectedMarkColor;
        for (const PixelRect& s : handleSquares(handleZoneRects(normalizedRect(item.rect)))) {
            // In 64 bits: the zones of a damaged file's rectangle may have wrapped.
            const int64_t w = int64_t(s.right) - s.left;
            const int64_t h = int64_t(s.bottom) - s.top;
            if (w <= 0 || h <= 0 || w > kHandleDepth || h > kHandleDepth)
                continue;
            painter.fillRect(QRect(s.left, s.top, int(w), int(h)), edge);
            if (w > 2 && h > 2)
                painter.fillRect(QRect(s.left + 1, s.top + 1, int(w) - 2, int(h) - 2), kHandleColor);
        }
    }

    painter.restore();
}

QImage CanvasPainter::renderImage(const LayoutBlock& block, QSize size, qreal devicePixelRatio) const
{
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(kFillColor);
    QPainter painter(&image);
    paint(painter, block, PixelRect{0, 0, size.width(), size.height()}, {}, -1);
    painter.end();
    return image;
}

std::vector<DrawItem> CanvasPainter::scaledDeviceList(std::vector<DrawItem> deviceList, const PixelRect& area)
{
    const double sx = double(area.width()) / kDeviceScreen.width();
    const double sy = double(area.height()) / kDeviceScreen.height();
    // Wide and kept in the drawing range: a damaged file's edge far out must not overflow when scaled.
    const auto edge = [](int32_t v, double scale, int32_t origin) {
        return roundedDrawableEdge(std::round(origin + double(v) * scale));
    };
    for (DrawItem& item : deviceList)
        item.rect = {edge(item.rect.left, sx, area.left), edge(item.rect.top, sy, area.top),
                     edge(item.rect.right, sx, area.left), edge(item.rect.bottom, sy, area.top)};
    return deviceList;
}

QImage CanvasPainter::renderDeviceImage(const LayoutBlock& block, QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(kFillColor);
    QPainter painter(&image);
    const PixelRect area{0, 0, size.width(), size.height()};
    paint(painter, scaledDeviceList(buildDrawList(block, kDeviceScreen), area), area, &block);
    painter.end();
    return image;
}

} // namespace tessera
