#include "core/preview/PicturePlacement.h"

#include <algorithm>
#include <cmath>

namespace tessera {

namespace {

constexpr double kPictureWidth = 1920.0;
constexpr double kPictureHeight = 1080.0;

// A crop value as a fraction of the picture's width or height.
double cropFraction(ConstCoordinateEntryView e, double pictureSize)
{
    const double v = e.isCropRelative() ? double(e.cropPercent()) / 100.0 : double(e.cropPixels()) / pictureSize;
    return std::isfinite(v) ? v : 0.0;
}

QRectF cropRegion(ConstWindowRecordView record)
{
    const auto x = record.entry(Axis::X), y = record.entry(Axis::Y), w = record.entry(Axis::W),
               h = record.entry(Axis::H);
    double l = 0, t = 0, r = 1, b = 1;
    switch (record.cropType()) {
    case 1:
        l = cropFraction(x, kPictureWidth);
        t = cropFraction(y, kPictureHeight);
        r = 1.0 - cropFraction(w, kPictureWidth);
        b = 1.0 - cropFraction(h, kPictureHeight);
        break;
    case 2:
        l = cropFraction(x, kPictureWidth);
        t = cropFraction(y, kPictureHeight);
        r = l + cropFraction(w, kPictureWidth);
        b = t + cropFraction(h, kPictureHeight);
        break;
    default: break;
    }
    l = std::clamp(l, 0.0, 1.0);
    t = std::clamp(t, 0.0, 1.0);
    r = std::clamp(r, 0.0, 1.0);
    b = std::clamp(b, 0.0, 1.0);
    return QRectF(QPointF(l, t), QPointF(r, b));
}

} // namespace

PicturePlacement PicturePlacement::place(const QRectF& window, double sourceAspect, ConstWindowRecordView record,
                                         double pixelAspect)
{
    PicturePlacement p;
    p.source = cropRegion(record);
    if (window.width() <= 0 || window.height() <= 0 || p.source.width() <= 0 || p.source.height() <= 0 ||
        !(sourceAspect > 0) || !std::isfinite(sourceAspect) || !(pixelAspect > 0) || !std::isfinite(pixelAspect)) {
        p.empty = true;
        p.target = window;
        return p;
    }
    // The shown part's aspect ratio as the view draws it: the picture's, times the share of its width over the
    // share of its height, widened as the view widens a device pixel. Every mode scales uniformly about the
    // window's centre, so placing in view units gives the device's placement seen through the same distortion.
    const double partAspect = sourceAspect * pixelAspect * p.source.width() / p.source.height();
    const double fitWidthScale = window.width() / partAspect; // height of the part when its width fills
    const double fitHeightScale = window.height();            // height of the part when its height fills
    double height;
    switch (record.aspectMode()) {
    case 1: height = std::min(fitWidthScale, fitHeightScale); break;
    case 2: height = std::max(fitWidthScale, fitHeightScale); break;
    case 3: height = std::sqrt(fitWidthScale * fitHeightScale); break;
    case 4: height = fitWidthScale; break;
    case 5: height = fitHeightScale; break;
    default: p.target = window; return p;
    }
    const QSizeF size(height * partAspect, height);
    p.target = QRectF(QPointF(0, 0), size);
    p.target.moveCenter(window.center());
    return p;
}

} // namespace tessera
