#pragma once

#include "core/layout/Int32.h"
#include "core/layout/LayoutBlock.h"

#include <cstdint>

namespace tessera {

// A pixel rectangle or an area: right and bottom are exclusive.
struct PixelRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    // Wrapping like every edge: a rectangle from a damaged file may span more than 32 bits.
    int32_t width() const { return wrapInt32(int64_t(right) - left); }
    int32_t height() const { return wrapInt32(int64_t(bottom) - top); }
    bool contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The range of the edges of every rectangle handed to drawing, hit testing and assistive technology: far beyond
// any canvas and any zoomed view, and far enough inside 32 bits that a width, an inset, a handle zone or a
// widget's place on the desktop added to an edge cannot overflow, here or in Qt's integer rectangles. A record
// from a damaged file or a paste can put an edge anywhere in 32 bits (or, with a NaN or infinite fraction, at
// the indefinite integer); within the range it is drawn and hit exactly where it lies.
inline constexpr int32_t kDrawLimit = 1 << 28;

// An edge brought into ±kDrawLimit. roundedDrawableEdge rounds half up first and takes a NaN as the lower limit.
constexpr int32_t drawableEdge(int64_t v)
{
    return int32_t(v < -kDrawLimit ? -kDrawLimit : v > kDrawLimit ? kDrawLimit : v);
}
int32_t roundedDrawableEdge(double v);
// Each edge brought into ±kDrawLimit: the part of the rectangle inside that range is unchanged.
PixelRect drawableRect(const PixelRect& r);

// The device's screen, against which the properties dialog checks a window.
inline constexpr PixelRect kDeviceScreen{0, 0, 1920, 1080};

// The largest area of the device screen's proportions centred in `client`: one side spans the client, the other
// is rounded to the nearest pixel (never past the client); an odd pixel of margin goes to the right or bottom.
// An empty client gives an empty area at its top-left corner.
PixelRect deviceProportionArea(const PixelRect& client);

// Where a window lies as a pixel rectangle inside an area. Integer arithmetic wraps in 32 bits.
PixelRect RecordToRect(const PixelRect& area, ConstWindowRecordView record);

// Writes a moved or resized rectangle back into the record, each coordinate keeping its mode. Absolute entries
// are always rewritten; a relative entry only when the edge or size it measures differs between `newRect` and
// `oldRect`, so a typed fraction survives every change that does not move its own edge. Nothing is clamped.
// Precondition: the area's width and height are positive.
void RectToRecord(WindowRecordView record, const PixelRect& area, const PixelRect& newRect, const PixelRect& oldRect);

// The device-screen pixel (on kDeviceScreen) under point (x, y) of an area showing the whole screen, kept on the
// screen when the point lies outside the area. An empty area gives the screen's centre.
struct DevicePixel {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const DevicePixel&, const DevicePixel&) = default;
};
DevicePixel areaToDevice(const PixelRect& area, int32_t x, int32_t y);

} // namespace tessera
