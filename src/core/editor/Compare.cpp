/*
 * Decides whether layouts are equal at a fixed precision, not bit for bit. SameLayout compares
 * counts and then records, SameWindowRecord the four leading bytes and then the four entries, and
 * SameCoordinate the modes before the values they select. The first difference ends the
 * comparison.
 */
#include "core/editor/Compare.h"

#include "core/editor/Geometry.h"

#include <cmath>
#include <limits>

namespace tessera {

namespace {

// float32 percentage × 100 in float32 arithmetic, truncated; out of range behaves as truncToInt.
int32_t cropKey(float percent)
{
    const float scaled = percent * 100.0f;
    return truncToInt(double(scaled));
}

} // namespace

bool SameCoordinate(ConstCoordinateEntryView a, ConstCoordinateEntryView b)
{
    // A relative and an absolute value are never equal, even if both would give the same pixel.
    if (a.mode() != b.mode())
        return false;
    if (a.cropMode() != b.cropMode())
        return false;
    if (a.isCropRelative()) {
        if (cropKey(a.cropPercent()) != cropKey(b.cropPercent()))
            return false;
    } else if (a.cropPixels() != b.cropPixels()) {
        return false;
    }
    // Truncates to hundredths of a percent: 0.12342 and 0.12348 both give 1234 and count as equal.
    if (a.isRelative())
        return truncToInt(a.fraction() * 10000.0) == truncToInt(b.fraction() * 10000.0);
    return a.pixels() == b.pixels();
}

bool SameWindowRecord(ConstWindowRecordView a, ConstWindowRecordView b)
{
    for (int i = 0; i < 4; ++i)
        if (a.bytes()[size_t(i)] != b.bytes()[size_t(i)])
            return false;
    for (Axis axis : {Axis::X, Axis::Y, Axis::W, Axis::H})
        if (!SameCoordinate(a.entry(axis), b.entry(axis)))
            return false;
    return true;
}

bool SameLayout(const LayoutBlock& a, const LayoutBlock& b)
{
    if (a.count() != b.count())
        return false;
    const int n = a.windowCount();
    for (int i = 0; i < n; ++i)
        if (!SameWindowRecord(a.record(i), b.record(i)))
            return false;
    return true;
}

} // namespace tessera
