#pragma once

#include "core/layout/LayoutBlock.h"

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <map>
#include <optional>
#include <tuple>

class QPainter;

namespace tessera {

// The preview's synthetic test picture (colour bars, a circle that shows any stretch, the window's number) and
// its drawing inside a window as the device would place a picture of the chosen aspect ratio (PicturePlacement).
// Pictures are drawn once per size and number and then reused, so a drag step repaints from the cache.
class PreviewPicture {
public:
    // The source aspect ratios offered, as "W:H" texts.
    static const QStringList& aspectChoices();
    // "16:9" → 16/9; nullopt for any other text.
    static std::optional<double> aspectOf(const QString& choice);

    explicit PreviewPicture(double sourceAspect) : m_aspect(sourceAspect) {}
    double aspect() const { return m_aspect; }

    // Fills `window` black and draws window `number`'s picture in it, clipped to the window and to `screen`, the
    // device's 1920 × 1080 screen as drawn: a screen of other proportions distorts the picture as it distorts
    // the windows.
    void draw(QPainter& painter, const QRectF& window, const QRect& screen, ConstWindowRecordView record,
              int number) const;

    // The whole test picture, at the source's aspect ratio, at least `minimum` in both directions where the
    // size bound allows (cached). Drawn into a window of other proportions it shows as stretched.
    const QImage& picture(QSizeF minimum, int number) const;

    // The colours of the bars, left to right.
    static const std::array<QColor, 7>& barColors();

private:
    double m_aspect;
    mutable std::map<std::tuple<int, int, int>, QImage> m_cache;
};

} // namespace tessera
