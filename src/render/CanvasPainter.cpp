#include "render/CanvasPainter.h"

#include "render/PreviewPicture.h"

#include "core/editor/HandleZones.h"
#include "core/layout/LayoutName.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessera {

CanvasPainter::CanvasPainter(int labelPixelSize) : m_labelPixelSize(labelPixelSize) {}

// A point is 1/72 inch, so tenths of a point are divided by 720: 90 tenths at 96 dpi give 12
// pixels.
int CanvasPainter::labelPixelSizeForDpi(double dpi) { return int(std::lround(kLabelTenthsOfPoint * dpi / 720.0)); }

int CanvasPainter::minimumLabelPixelSize(int labelPixelSize)
{
    return std::max(1, int(std::lround(double(labelPixelSize) * kMinimumLabelTenthsOfPoint / kLabelTenthsOfPoint)));
}

QFont CanvasPainter::labelFont(int pixelSize)
{
    QFont font;
    // Tried in this order; the later families serve systems without the first.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Noto Serif CJK SC")});
    // Qt does not accept a pixel size of zero or less.
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

QFont CanvasPainter::labelFont(int pixelSize, bool bold)
{
    QFont font = labelFont(pixelSize);
    font.setBold(bold);
    return font;
}

void CanvasPainter::drawFittedText(QPainter& painter, const QRectF& rect, int flags, const QString& text, int pixelSize,
                                   bool bold)
{
    QFont font = labelFont(pixelSize, bold);
    for (int px = pixelSize; px > 8; --px) {
        font = labelFont(px, bold);
        if (QFontMetricsF(font).horizontalAdvance(text) <= rect.width())
            break;
    }
    painter.setFont(font);
    painter.drawText(rect, flags | Qt::TextSingleLine, text);
}

QString CanvasPainter::labelText(int32_t index) { return windowName(index); }

namespace {

// A rectangle whose 1-pixel outline covers pixels left .. right − 1; a wider pen is centred on that outline.
QRectF outlineRect(const PixelRect& r)
{
    // Edges 10 and 20 give a line from 10.5 to 19.5, through the centres of pixels 10 to 19.
    // Subtracting as doubles keeps extreme edges from overflowing.
    return QRectF(r.left + 0.5, r.top + 0.5, double(r.right) - r.left - 1.0, double(r.bottom) - r.top - 1.0);
}

// Edges far past anything a device shows are brought within this, so that the widths of rectangles made from
// them fit in an int.
constexpr int32_t kEdgeBound = 1 << 24;

int32_t bounded(int32_t v) { return std::clamp(v, -kEdgeBound, kEdgeBound); }

PixelRect boundedRect(const PixelRect& r)
{
    return {bounded(r.left), bounded(r.top), bounded(r.right), bounded(r.bottom)};
}

PixelRect intersection(const PixelRect& a, const PixelRect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool isEmptyRect(const PixelRect& r) { return r.left >= r.right || r.top >= r.bottom; }

} // namespace

std::vector<DrawItem> CanvasPainter::paint(QPainter& painter, const LayoutBlock& block, const PixelRect& area,
                                           const std::vector<int32_t>& selection, int32_t primary) const
{
    // The list is returned so that the caller can go on working with exactly the rectangles that
    // were drawn.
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

    if (m_uncovered)
        paintUncovered(painter, area, drawList);
    else
        painter.fillRect(QRect(area.left, area.top, area.width(), area.height()), fill);
    if (m_underlay) {
        painter.save();
        m_underlay(painter);
        painter.restore();
    }

    // Labels are fitted as if they had as many digits as the last window's: measured once.
    QString twoDigits;
    int twoDigitsX = 0;
    if (m_labelMinimum > 0 &&
        std::any_of(drawList.begin(), drawList.end(), [](const DrawItem& item) { return item.index >= 9; })) {
        twoDigits = labelText(9);
        twoDigitsX = metrics.horizontalAdvance(twoDigits);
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

        paintLabel(painter, metrics, item, twoDigits, twoDigitsX);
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

void CanvasPainter::paintUncovered(QPainter& painter, const PixelRect& area,
                                   const std::vector<DrawItem>& drawList) const
{
    const QRect screen(area.left, area.top, area.width(), area.height());
    painter.fillRect(screen, kUncoveredColor);
    // Lines only where the painter can show them: a zoomed-in screen reaches far past the widget.
    QRectF shown(screen);
    if (painter.hasClipping())
        shown &= painter.clipBoundingRect();
    if (const QPaintDevice* device = painter.device()) {
        bool invertible = false;
        const QTransform toPainter = painter.combinedTransform().inverted(&invertible);
        if (invertible)
            shown &= toPainter.mapRect(QRectF(0, 0, device->width(), device->height()));
    }
    const double spacing = m_uncovered->spacing;
    if (shown.isEmpty() || !(spacing > 0))
        return;
    // The hatch goes only where no window will cover it: the windows are opaque.
    QRegion open(shown.toAlignedRect());
    for (const DrawItem& item : drawList) {
        const PixelRect r = boundedRect(normalizedRect(item.rect));
        open -= QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    if (open.isEmpty())
        return;
    shown &= QRectF(open.boundingRect());
    // Lines running down to the right, x − y constant, placed from the screen's corner so that they move with it.
    const double phase = double(area.left) - double(area.top);
    const double first = phase + std::ceil((shown.left() - shown.bottom() - phase) / spacing) * spacing;
    std::vector<QLineF> lines;
    for (double c = first; c <= shown.right() - shown.top(); c += spacing) {
        const double x0 = std::max(shown.left(), shown.top() + c);
        const double x1 = std::min(shown.right(), shown.bottom() + c);
        if (x0 < x1)
            lines.emplace_back(x0, x0 - c, x1, x1 - c);
    }
    painter.save();
    painter.setClipRegion(open, Qt::IntersectClip);
    painter.setPen(QPen(kUncoveredHatchColor, m_uncovered->width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(lines.data(), int(lines.size()));
    painter.restore();
}

void CanvasPainter::paintLabel(QPainter& painter, const QFontMetrics& metrics, const DrawItem& item,
                               const QString& twoDigits, int twoDigitsX) const
{
    const PixelRect& r = item.rect;
    PixelRect at = r;
    if (m_labelArea) {
        const PixelRect shown = intersection(normalizedRect(r), *m_labelArea);
        if (!isEmptyRect(shown))
            at = shown;
    }
    // The label is cut at its window's edges (and, in a view, at the edges of the part it may use).
    PixelRect cut = boundedRect(normalizedRect(r));
    if (m_labelArea)
        cut = intersection(cut, boundedRect(*m_labelArea));
    if (isEmptyRect(cut))
        return;

    QString label = labelText(item.index);
    std::optional<QFont> font; // set when the label is set smaller
    int cx = metrics.horizontalAdvance(label);
    int cy = metrics.height();
    int ascent = metrics.ascent();
    const int margin = kPenWidth + m_labelPixelSize / 4;
    if (m_labelMinimum > 0) {
        // The room inside the window's outline, with a margin beside the label that keeps the labels of windows
        // side by side apart. The whole window counts, not only the part shown: a label keeps its size while the
        // view pans.
        const PixelRect n = normalizedRect(r);
        const int64_t roomX = int64_t(n.right) - n.left - 2 * margin;
        const int64_t roomY = int64_t(n.bottom) - n.top - 2 * kPenWidth;
        if (roomX <= 0 || roomY <= 0)
            return;
        const auto fits = [&](const QFontMetrics& m, const QString& text) {
            return m.horizontalAdvance(text) <= roomX && m.height() <= roomY;
        };
        // Sized as if it had two digits where the last window's label has, so that windows of one size have
        // labels of one size.
        const bool padded = item.index < 9 && !twoDigits.isEmpty();
        const QString& sized = padded ? twoDigits : label;
        const int sizedX = padded ? twoDigitsX : cx;
        if (sizedX > roomX || cy > roomY) {
            // The size in proportion first, then smaller a pixel at a time: hinting does not scale evenly.
            int size = int(std::min<int64_t>({m_labelPixelSize, m_labelPixelSize * roomX / std::max(1, sizedX),
                                              m_labelPixelSize * roomY / std::max(1, cy)}));
            size = std::max(size, m_labelMinimum);
            for (; size >= m_labelMinimum; --size) {
                font = labelFont(size);
                if (fits(QFontMetrics(*font, painter.device()), sized))
                    break;
            }
            if (size < m_labelMinimum) {
                font = labelFont(m_labelMinimum);
                const QFontMetrics smallest(*font, painter.device());
                // The window's number is what tells the windows apart: shortened, the label keeps it whole.
                if (!fits(smallest, label)) {
                    const QString shortened = smallest.elidedText(label, Qt::ElideLeft, int(roomX));
                    if (shortened == label || !shortened.endsWith(QString::number(item.index + 1)) ||
                        !fits(smallest, shortened))
                        return;
                    label = shortened;
                }
            }
            const QFontMetrics fitted(*font, painter.device());
            cx = fitted.horizontalAdvance(label);
            cy = fitted.height();
            ascent = fitted.ascent();
        }
    }
    // Integer halves truncate towards zero, as the label's position is defined. The sums are taken in 64
    // bits: a damaged file can put edges anywhere in the 32-bit range.
    int64_t x = (int64_t(at.left) + at.right) / 2 - cx / 2;
    int64_t y = (int64_t(at.top) + at.bottom) / 2 - cy / 2;
    if (m_labelMinimum > 0) {
        // In the middle of the part shown, yet inside the window's room: where the part shown is smaller than
        // the label, the label goes under the edge of the view, as its window does.
        const PixelRect n = normalizedRect(r);
        x = std::clamp<int64_t>(x, int64_t(n.left) + margin,
                                std::max<int64_t>(int64_t(n.left) + margin, int64_t(n.right) - margin - cx));
        y = std::clamp<int64_t>(y, int64_t(n.top) + kPenWidth,
                                std::max<int64_t>(int64_t(n.top) + kPenWidth, int64_t(n.bottom) - kPenWidth - cy));
    }
    // Cut only where it could reach past `cut`: glyphs may stand out of their advance box by a little, never by a
    // quarter of the line.
    const int64_t slack = cy / 4;
    const bool inside =
        x - slack >= cut.left && x + cx + slack <= cut.right && y - slack >= cut.top && y + cy + slack <= cut.bottom;
    const bool restore = !inside || font;
    if (restore)
        painter.save();
    if (!inside)
        painter.setClipRect(QRect(cut.left, cut.top, cut.right - cut.left, cut.bottom - cut.top), Qt::IntersectClip);
    if (font)
        painter.setFont(*font);
    painter.setPen(kLabelColor);
    painter.drawText(QPointF(double(x), double(y) + ascent), label);
    if (restore)
        painter.restore();
}

QImage CanvasPainter::renderImage(const LayoutBlock& block, QSize size, qreal devicePixelRatio) const
{
    // The size is in logical pixels: 400 by 300 at ratio 2 makes an image of 800 by 600, and the
    // ratio set on it lets the painting keep to 400 by 300.
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(kFillColor);
    QPainter painter(&image);
    paint(painter, block, PixelRect{0, 0, size.width(), size.height()}, {}, -1);
    // The painter has to be finished with the image before it is handed out.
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
    CanvasPainter device = *this;
    device.setUncovered(Hatch{});
    device.setLabelFit(minimumLabelPixelSize(m_labelPixelSize));
    device.setLabelArea(area);
    device.paint(painter, scaledDeviceList(buildDrawList(block, kDeviceScreen), area), area, &block);
    painter.end();
    return image;
}

} // namespace tessera
