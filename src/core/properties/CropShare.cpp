/*
 * Converts a crop field's text to the other unit for display. The text must hold a digit, is then
 * read as a percentage or a whole number of pixels, and gives an empty readout if too large.
 */
#include "core/properties/CropShare.h"

#include "core/editor/Geometry.h"
#include "core/properties/NumberReading.h"
#include "core/text/FixedDecimal.h"

#include <cmath>
#include <limits>

namespace tessera {

namespace {

constexpr double kPixelLimit = 1073741824.0; // 2^30: far beyond any video

// Needed because the readers give 0 for "" or "abc", which would otherwise show as a real zero.
bool holdsDigit(QStringView text)
{
    for (QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

// "25", "12.5", "5.21": at most two decimals, without trailing zeros.
QString shortPercent(double percent)
{
    QString text = formatFixed(percent, 2);
    // The point stops this loop, so "100.00" becomes "100." and then "100", keeping its own zeros.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

QString cropShareReadout(Axis axis, bool relative, QStringView text)
{
    if (!holdsDigit(text))
        return {};
    const bool horizontal = axis == Axis::X || axis == Axis::W;
    const double extent = double(horizontal ? kDeviceScreen.width() : kDeviceScreen.height());
    if (relative) {
        // The form stores a crop percentage as a float32.
        const double percent = readCDecimal(text);
        // Negated so that NaN fails too; it must precede the narrowing to float.
        if (!(std::fabs(percent) <= double(std::numeric_limits<float>::max())))
            return {};
        const double pixels = double(float(percent)) * extent / 100.0;
        if (!(std::fabs(pixels) < kPixelLimit))
            return {};
        return QStringLiteral("= %1 px").arg(nearestInt(pixels));
    }
    const int32_t pixels = readCInteger(text);
    if (!(std::fabs(double(pixels)) < kPixelLimit))
        return {};
    // 100 pixels of X give 100 * 100 / 1920 = 5.208, shown as 5.21.
    return QStringLiteral("= %1 %").arg(shortPercent(double(pixels) * 100.0 / extent));
}

} // namespace tessera
