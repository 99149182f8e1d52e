#include "core/properties/EntryPixels.h"

#include "core/editor/Geometry.h"
#include "core/layout/RecordCodes.h"
#include "core/properties/NumberReading.h"
#include "core/text/FixedDecimal.h"

#include <cmath>

namespace tessera {

namespace {

// Far beyond any screen, and far enough inside 32 bits that no edge sum of the mapping wraps.
constexpr double kPixelLimit = 1073741824.0; // 2^30

constexpr int kMaxDecimals = 2; // the dialog's percentages

bool isHorizontal(Axis axis) { return axis == Axis::X || axis == Axis::W; }

int32_t screenExtent(Axis axis) { return isHorizontal(axis) ? kDeviceScreen.width() : kDeviceScreen.height(); }

bool isCBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

bool isDigitAt(QStringView text, qsizetype i) { return i < text.size() && text[i] >= u'0' && text[i] <= u'9'; }

// Whether the reading of the text finds a number at all (the C reading gives 0 for "" and "-" alike, but only
// "0" is a zero the user wrote). A decimal may begin with its point (".5").
bool holdsNumber(QStringView text, bool decimal)
{
    qsizetype i = 0;
    while (i < text.size() && isCBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (isDigitAt(text, i))
        return true;
    return decimal && i < text.size() && text[i] == u'.' && isDigitAt(text, i + 1);
}

// The device pixel of a relative entry holding `fraction`, by the mapping itself: a record whose other entries
// are absolute zeros puts the measured edge or size straight into the rectangle.
std::optional<int32_t> relativePixels(Axis axis, uint8_t corner, double fraction)
{
    if (!(std::fabs(fraction * double(screenExtent(axis))) < kPixelLimit))
        return std::nullopt;
    WindowRecord scratch;
    WindowRecordView r = scratch.view();
    r.setCorner(corner);
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        r.entry(a).setMode(uint8_t(CoordMode::Absolute));
        r.entry(a).setPixels(0);
    }
    CoordinateEntryView e = r.entry(axis);
    e.setMode(uint8_t(CoordMode::Relative));
    e.setFraction(fraction);
    const PixelRect rect = RecordToRect(kDeviceScreen, r);
    switch (axis) {
    case Axis::X: return measuresFromRight(corner) ? kDeviceScreen.right - rect.right : rect.left;
    case Axis::Y: return measuresFromBottom(corner) ? kDeviceScreen.bottom - rect.bottom : rect.top;
    case Axis::W: return rect.width();
    case Axis::H: break;
    }
    return rect.height();
}

// As the dialog's OK stores a relative field.
double fractionOf(QStringView text) { return readCDecimal(text) / 100.0; }

} // namespace

std::optional<int32_t> entryDevicePixels(Axis axis, uint8_t corner, bool relative, QStringView text)
{
    if (!holdsNumber(text, relative))
        return std::nullopt;
    if (relative)
        return relativePixels(axis, corner, fractionOf(text));
    const int32_t pixels = readCInteger(text);
    if (!(std::fabs(double(pixels)) < kPixelLimit))
        return std::nullopt;
    return pixels;
}

QString entryTextForPixels(Axis axis, uint8_t corner, bool relative, int32_t pixels)
{
    if (!relative)
        return QString::number(pixels);
    const double percent = double(pixels) * 100.0 / double(screenExtent(axis));
    // Fewer decimals first: the nearest text at each precision is the likeliest to land on the same pixel,
    // and two decimals always do (a hundredth of a percent is at most 0.192 device pixels).
    for (int decimals = 0; decimals <= kMaxDecimals; ++decimals) {
        QString text = formatFixed(percent, decimals);
        if (relativePixels(axis, corner, fractionOf(text)) == pixels)
            return text;
    }
    return formatFixed(percent, kMaxDecimals);
}

std::optional<QString> convertEntryText(Axis axis, uint8_t corner, bool toRelative, QStringView text)
{
    const std::optional<int32_t> pixels = entryDevicePixels(axis, corner, !toRelative, text);
    if (!pixels)
        return std::nullopt;
    return entryTextForPixels(axis, corner, toRelative, *pixels);
}

QString entryReadout(Axis axis, uint8_t corner, bool relative, QStringView text)
{
    const std::optional<int32_t> pixels = entryDevicePixels(axis, corner, relative, text);
    if (!pixels)
        return {};
    if (relative)
        return QStringLiteral("= %1 px").arg(*pixels);
    return QStringLiteral("= %1 %").arg(entryTextForPixels(axis, corner, true, *pixels));
}

std::optional<QString> entryTextForCorner(Axis axis, uint8_t from, uint8_t to, bool relative, QStringView text,
                                          bool sizeRelative, QStringView sizeText)
{
    if (axis != Axis::X && axis != Axis::Y)
        return std::nullopt;
    const bool horizontal = axis == Axis::X;
    if ((horizontal ? measuresFromRight(from) == measuresFromRight(to)
                    : measuresFromBottom(from) == measuresFromBottom(to)))
        return std::nullopt;
    const std::optional<int32_t> distance = entryDevicePixels(axis, from, relative, text);
    const std::optional<int32_t> size = entryDevicePixels(horizontal ? Axis::W : Axis::H, from, sizeRelative, sizeText);
    if (!distance || !size)
        return std::nullopt;
    // Both are below 2^30 in magnitude, so the far edge's distance is too large for a 32-bit pixel only when the
    // window is far off the screen; the text then stays.
    const int64_t mirrored = int64_t(screenExtent(axis)) - *distance - *size;
    if (!(std::fabs(double(mirrored)) < kPixelLimit))
        return std::nullopt;
    return entryTextForPixels(axis, to, relative, int32_t(mirrored));
}

std::optional<double> cropShare(Axis axis, bool relative, QStringView text)
{
    if (!holdsNumber(text, relative))
        return std::nullopt;
    // As the dialog's OK stores it: a relative crop is a float.
    const double share = relative ? double(float(readCDecimal(text))) : readCInteger(text) * 100.0 / screenExtent(axis);
    if (!std::isfinite(share))
        return std::nullopt;
    return share;
}

QString cropReadout(Axis axis, bool relative, QStringView text)
{
    const std::optional<double> share = cropShare(axis, relative, text);
    if (!share)
        return {};
    if (relative) {
        const double pixels = *share * screenExtent(axis) / 100.0;
        if (!(std::fabs(pixels) < kPixelLimit))
            return {};
        return QStringLiteral("= %1 px").arg(nearestInt(pixels));
    }
    // At most two decimals, without trailing zeros.
    QString number = formatFixed(*share, kMaxDecimals);
    while (number.endsWith(u'0'))
        number.chop(1);
    if (number.endsWith(u'.'))
        number.chop(1);
    return QStringLiteral("= %1 %").arg(number);
}

} // namespace tessera
