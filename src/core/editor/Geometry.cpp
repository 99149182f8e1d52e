/*
 * Turns a window's record into a pixel rectangle inside an area, writes a changed rectangle back,
 * and maps points of an area to device pixels. RecordToRect and RectToRecord are counterparts:
 * both measure from the edges the record's corner selects, so they agree only when given the same
 * area. Differences of edges are taken in 64 bits, because an edge may lie anywhere in 32 bits.
 */
#include "core/editor/Geometry.h"

#include "core/layout/RecordCodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessera {

namespace {

bool fromRight(uint8_t corner) { return measuresFromRight(corner); }
bool fromBottom(uint8_t corner) { return measuresFromBottom(corner); }

} // namespace

int32_t roundedDrawableEdge(double v)
{
    const double f = std::floor(v + 0.5);
    // The negated comparison also catches a NaN, for which the comparison is false. The cast below
    // sees only values inside the limits, since converting a double that does not fit int32 is
    // undefined.
    if (!(f > -kDrawLimit))
        return -kDrawLimit;
    return f < kDrawLimit ? int32_t(f) : kDrawLimit;
}

PixelRect drawableRect(const PixelRect& r)
{
    // A rectangle wholly beyond a limit gets both edges on it and becomes empty: left 300000000
    // and right 300000100 both become 268435456.
    return {drawableEdge(int64_t(r.left)), drawableEdge(int64_t(r.top)), drawableEdge(int64_t(r.right)),
            drawableEdge(int64_t(r.bottom))};
}

PixelRect deviceProportionArea(const PixelRect& client)
{
    const int64_t cw = std::max<int64_t>(0, int64_t(client.right) - client.left);
    const int64_t ch = std::max<int64_t>(0, int64_t(client.bottom) - client.top);
    const int64_t sw = kDeviceScreen.width();
    const int64_t sh = kDeviceScreen.height();
    // Adding half the divisor before dividing rounds to the nearest pixel. A client of 1000 × 1000
    // keeps its width and gets height 562.5, rounded to 563; of the 437 spare rows, 218 go above
    // and 219 below.
    int64_t w = cw;
    int64_t h = ch;
    // Compared as cross products: no rounding decides which side spans the client.
    if (cw * sh > ch * sw)
        w = std::min<int64_t>(cw, (ch * sw * 2 + sh) / (sh * 2));
    else
        h = std::min<int64_t>(ch, (cw * sh * 2 + sw) / (sw * 2));
    const int64_t left = int64_t(client.left) + (cw - w) / 2;
    const int64_t top = int64_t(client.top) + (ch - h) / 2;
    return {int32_t(left), int32_t(top), int32_t(left + w), int32_t(top + h)};
}

PixelRect RecordToRect(const PixelRect& area, ConstWindowRecordView record)
{
    const int64_t aw = int64_t(area.right) - area.left;
    const int64_t ah = int64_t(area.bottom) - area.top;
    const auto x = record.entry(Axis::X);
    const auto y = record.entry(Axis::Y);
    const auto w = record.entry(Axis::W);
    const auto h = record.entry(Axis::H);

    const int32_t width = w.isRelative() ? nearestInt(double(aw) * w.fraction()) : w.pixels();
    const int32_t height = h.isRelative() ? nearestInt(double(ah) * h.fraction()) : h.pixels();

    // The width is already known here because a right-hand corner needs it. On an area from 0 to
    // 1920 with x 0.25 and width 0.5, a left corner gives left 480; a right corner puts the right
    // edge at 0.75 × 1920 = 1440 and subtracts 960, again 480.
    int32_t left;
    if (!fromRight(record.corner()))
        left = x.isRelative() ? wrapInt32(int64_t(area.left) + nearestInt(double(aw) * x.fraction()))
                              : wrapInt32(int64_t(area.left) + x.pixels());
    else
        left = x.isRelative() ? wrapInt32(int64_t(area.left) + nearestInt((1.0 - x.fraction()) * double(aw)) - width)
                              : wrapInt32(int64_t(area.right) - x.pixels() - width);

    int32_t top;
    if (!fromBottom(record.corner()))
        top = y.isRelative() ? wrapInt32(int64_t(area.top) + nearestInt(double(ah) * y.fraction()))
                             : wrapInt32(int64_t(area.top) + y.pixels());
    else
        top = y.isRelative() ? wrapInt32(int64_t(area.top) + nearestInt((1.0 - y.fraction()) * double(ah)) - height)
                             : wrapInt32(int64_t(area.bottom) - y.pixels() - height);

    return {left, top, wrapInt32(int64_t(left) + width), wrapInt32(int64_t(top) + height)};
}

void RectToRecord(WindowRecordView record, const PixelRect& area, const PixelRect& newRect, const PixelRect& oldRect)
{
    const double aw = double(int64_t(area.right) - area.left);
    const double ah = double(int64_t(area.bottom) - area.top);
    CoordinateEntryView x = record.entry(Axis::X);
    CoordinateEntryView y = record.entry(Axis::Y);
    CoordinateEntryView w = record.entry(Axis::W);
    CoordinateEntryView h = record.entry(Axis::H);

    const int64_t newWidth = int64_t(newRect.right) - newRect.left;
    const int64_t newHeight = int64_t(newRect.bottom) - newRect.top;
    const int64_t oldWidth = int64_t(oldRect.right) - oldRect.left;
    const int64_t oldHeight = int64_t(oldRect.bottom) - oldRect.top;

    // Rewriting an unchanged relative size would lose digits: 0.3333 of 1000 is drawn 333 pixels
    // wide and would come back as 0.333.
    if (!w.isRelative())
        w.setPixels(wrapInt32(newWidth));
    else if (newWidth != oldWidth)
        w.setFraction(double(newWidth) / aw);

    if (!h.isRelative())
        h.setPixels(wrapInt32(newHeight));
    else if (newHeight != oldHeight)
        h.setFraction(double(newHeight) / ah);

    // x is the distance between the area's edge and the window's edge on the corner's side.
    // Dragging the left edge of a right-anchored window therefore leaves a relative x alone and
    // changes its width.
    if (!fromRight(record.corner())) {
        const int64_t d = int64_t(newRect.left) - area.left;
        if (!x.isRelative())
            x.setPixels(wrapInt32(d));
        else if (newRect.left != oldRect.left)
            x.setFraction(double(d) / aw);
    } else {
        const int64_t d = int64_t(area.right) - newRect.right;
        if (!x.isRelative())
            x.setPixels(wrapInt32(d));
        else if (newRect.right != oldRect.right)
            x.setFraction(double(d) / aw);
    }

    if (!fromBottom(record.corner())) {
        const int64_t d = int64_t(newRect.top) - area.top;
        if (!y.isRelative())
            y.setPixels(wrapInt32(d));
        else if (newRect.top != oldRect.top)
            y.setFraction(double(d) / ah);
    } else {
        const int64_t d = int64_t(area.bottom) - newRect.bottom;
        if (!y.isRelative())
            y.setPixels(wrapInt32(d));
        else if (newRect.bottom != oldRect.bottom)
            y.setFraction(double(d) / ah);
    }
}

DevicePixel areaToDevice(const PixelRect& area, int32_t x, int32_t y)
{
    const int64_t w = int64_t(area.right) - area.left;
    const int64_t h = int64_t(area.bottom) - area.top;
    if (w <= 0 || h <= 0)
        return {kDeviceScreen.right / 2, kDeviceScreen.bottom / 2};
    // Floor division: the device pixel whose span on the canvas holds the point.
    const auto scale = [](int64_t offset, int64_t extent, int32_t device) {
        const int64_t scaled = offset * device;
        // Integer division truncates toward zero, so negative products are rounded down by hand.
        // On an area 960 wide, offset 100 gives 200; offset 960, just past the area, gives 1920
        // and is held at 1919.
        const int64_t q = scaled >= 0 ? scaled / extent : -((-scaled + extent - 1) / extent);
        return int32_t(std::clamp<int64_t>(q, 0, device - 1));
    };
    return {scale(int64_t(x) - area.left, w, kDeviceScreen.right),
            scale(int64_t(y) - area.top, h, kDeviceScreen.bottom)};
}

} // namespace tessera
