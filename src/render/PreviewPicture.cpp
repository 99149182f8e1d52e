#include "render/PreviewPicture.h"

#include "core/editor/Geometry.h"
#include "core/preview/PicturePlacement.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace tessera {

namespace {

// Pictures larger than this are drawn scaled from a smaller one: enough for any canvas, bounded in memory.
constexpr int kMaxPictureSide = 4096;
// Enough cached pictures for every window of a layout at two sizes.
constexpr size_t kMaxCached = 96;

} // namespace

const QStringList& PreviewPicture::aspectChoices()
{
    static const QStringList choices{QStringLiteral("16:9"), QStringLiteral("4:3"), QStringLiteral("21:9"),
                                     QStringLiteral("9:16")};
    return choices;
}

std::optional<double> PreviewPicture::aspectOf(const QString& choice)
{
    if (!aspectChoices().contains(choice))
        return std::nullopt;
    const QStringList parts = choice.split(u':');
    return parts[0].toDouble() / parts[1].toDouble();
}

const std::array<QColor, 7>& PreviewPicture::barColors()
{
    // Full-intensity bars, so that their colour can be told apart at any scale.
    static const std::array<QColor, 7> colors{QColor(255, 255, 255), QColor(255, 255, 0), QColor(0, 255, 255),
                                              QColor(0, 255, 0),     QColor(255, 0, 255), QColor(255, 0, 0),
                                              QColor(0, 0, 255)};
    return colors;
}

const QImage& PreviewPicture::picture(QSizeF minimum, int number) const
{
    // The height that gives at least the minimum in both directions, then both sides bounded together, so the
    // picture keeps its proportions at every size.
    double height = std::max({1.0, minimum.height(), minimum.width() / m_aspect});
    height = std::min(height, kMaxPictureSide / std::max(1.0, m_aspect));
    const QSize size(std::clamp(int(std::lround(height * m_aspect)), 1, kMaxPictureSide),
                     std::clamp(int(std::lround(height)), 1, kMaxPictureSide));
    const auto key = std::make_tuple(size.width(), size.height(), number);
    if (const auto it = m_cache.find(key); it != m_cache.end())
        return it->second;
    if (m_cache.size() >= kMaxCached)
        m_cache.clear();

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    const int w = size.width();
    const int h = size.height();
    // The bars over the whole height: every edge of the picture shows a bar's colour.
    const auto& colors = barColors();
    for (int i = 0; i < int(colors.size()); ++i) {
        const int x0 = w * i / int(colors.size());
        const int x1 = w * (i + 1) / int(colors.size());
        p.fillRect(QRect(x0, 0, x1 - x0, h), colors[size_t(i)]);
    }
    // A circle in the middle: a stretched picture shows it as an ellipse.
    p.setRenderHint(QPainter::Antialiasing, true);
    const double d = 0.8 * std::min(w, h);
    p.setPen(QPen(Qt::black, std::max(1.0, d / 40.0)));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), d / 2.0, d / 2.0);
    QFont font;
    font.setPixelSize(std::max(1, int(d / 3.0)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // In the circle's upper half, clear of the canvas label at the window's centre.
    p.drawText(QRectF(0, h / 2.0 - d / 2.0, w, d / 2.0), Qt::AlignCenter, QString::number(number));
    p.end();
    return m_cache.emplace(key, std::move(image)).first->second;
}

void PreviewPicture::draw(QPainter& painter, const QRectF& window, const QRect& screen, ConstWindowRecordView record,
                          int number) const
{
    // Intersected in floating point first: a damaged layout can hold windows far beyond any integer rectangle.
    const QRect shown = window.intersected(QRectF(screen)).toAlignedRect();
    if (window.isEmpty() || shown.isEmpty())
        return;
    painter.save();
    painter.setClipRect(shown, Qt::IntersectClip);
    painter.fillRect(shown, Qt::black);
    // How much wider than high the screen draws one device pixel.
    const double pixelAspect =
        (double(screen.width()) / kDeviceScreen.width()) / (double(screen.height()) / kDeviceScreen.height());
    const PicturePlacement place = PicturePlacement::place(window, m_aspect, record, pixelAspect);
    if (!place.empty) {
        // The whole picture at the scale its shown part lands at; only that part is drawn, scaled into the target,
        // so a stretch of the picture is drawn as a stretch.
        const QSizeF whole(place.target.width() / place.source.width(), place.target.height() / place.source.height());
        const QImage& image = picture(whole, number);
        const QRectF source(place.source.left() * image.width(), place.source.top() * image.height(),
                            place.source.width() * image.width(), place.source.height() * image.height());
        painter.drawImage(place.target, image, source);
    }
    painter.restore();
}

} // namespace tessera
