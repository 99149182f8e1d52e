/*
 * Aligns and spaces windows in the pixels of the fixed device screen, so the outcome does not
 * depend on the canvas. Both operations turn records into rectangles with RecordToRect, work out
 * shifts in 64 bits and leave the writing to moveTo. The reference, or for equal gaps the whole
 * row of rectangles, is read before the first write, so no window is placed against one that has
 * already moved.
 */
#include "core/arrange/DeviceAlign.h"

#include "core/editor/Geometry.h"
#include "core/layout/RecordCodes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tessera {

namespace {

// Keeps the order of the selection and drops repeats, so a window listed twice counts once towards
// the three that equal gaps need.
std::vector<int32_t> validWindows(const LayoutBlock& block, std::span<const int32_t> selection)
{
    const int32_t count = block.windowCount();
    std::vector<int32_t> windows;
    for (int32_t i : selection)
        if (i >= 0 && i < count && std::ranges::find(windows, i) == windows.end())
            windows.push_back(i);
    return windows;
}

// Rounds down for negative values as well, where plain division would round toward zero: -3 gives
// -((3 + 1) / 2) = -2, not -1. A window larger than its reference thus leans to the left or top
// just as a smaller one does.
int64_t floorHalf(int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

// Opposite edges shift by the same amount, which is what keeps the size.
PixelRect moved(const PixelRect& o, int64_t dx, int64_t dy)
{
    return {wrapInt32(o.left + dx), wrapInt32(o.top + dy), wrapInt32(o.right + dx), wrapInt32(o.bottom + dy)};
}

PixelRect alignedRect(DeviceAlignOp op, const PixelRect& ref, const PixelRect& o)
{
    const int64_t ow = int64_t(o.right) - o.left;
    const int64_t oh = int64_t(o.bottom) - o.top;
    switch (op) {
    case DeviceAlignOp::Left: return moved(o, int64_t(ref.left) - o.left, 0);
    case DeviceAlignOp::Right: return moved(o, int64_t(ref.right) - o.right, 0);
    case DeviceAlignOp::Top: return moved(o, 0, int64_t(ref.top) - o.top);
    case DeviceAlignOp::Bottom: return moved(o, 0, int64_t(ref.bottom) - o.bottom);
    case DeviceAlignOp::HorizontalCentres:
        // Half the spare width goes in front of the window: on a reference of 0..1920 a window 301
        // wide leaves 1619, so its left edge lands on 809.
        return moved(o, int64_t(ref.left) + floorHalf(int64_t(ref.right) - ref.left - ow) - o.left, 0);
    case DeviceAlignOp::VerticalCentres:
        return moved(o, 0, int64_t(ref.top) + floorHalf(int64_t(ref.bottom) - ref.top - oh) - o.top);
    }
    return o;
}

bool moveTo(LayoutBlock& block, int32_t index, const PixelRect& target, const PixelRect& now)
{
    // Leaving early also spares the stored fractions, which a trip through whole pixels might
    // alter.
    if (target == now)
        return false;
    RectToRecord(block.record(index), kDeviceScreen, target, now);
    return true;
}

} // namespace

bool alignOnDevice(LayoutBlock& block, DeviceAlignOp op, std::span<const int32_t> selection, int32_t primary,
                   bool toScreen)
{
    const std::vector<int32_t> windows = validWindows(block, selection);
    // The primary has to be a valid member of the selection; this check also keeps an index out of
    // range from reaching record() below.
    if (!toScreen && std::ranges::find(windows, primary) == windows.end())
        return false;
    const PixelRect ref = toScreen ? kDeviceScreen : RecordToRect(kDeviceScreen, std::as_const(block).record(primary));
    bool changed = false;
    for (int32_t i : windows) {
        if (!toScreen && i == primary)
            continue;
        const PixelRect now = RecordToRect(kDeviceScreen, std::as_const(block).record(i));
        // With `||` in place of `|=`, the first window that moved would stop moveTo from being
        // called for the rest.
        changed |= moveTo(block, i, alignedRect(op, ref, now), now);
    }
    return changed;
}

bool distributeEqualGaps(LayoutBlock& block, std::span<const int32_t> selection, DistributeDirection direction)
{
    const bool horizontal = direction == DistributeDirection::Horizontal;
    std::vector<std::pair<int32_t, PixelRect>> placed;
    for (int32_t i : validWindows(block, selection))
        placed.emplace_back(i, RecordToRect(kDeviceScreen, std::as_const(block).record(i)));
    // With two windows both ends stay put and nothing lies between them to move.
    if (placed.size() < 3)
        return false;
    const auto lead = [horizontal](const PixelRect& r) { return horizontal ? r.left : r.top; };
    const auto trail = [horizontal](const PixelRect& r) { return horizontal ? r.right : r.bottom; };
    std::ranges::sort(placed, [&](const auto& a, const auto& b) {
        return std::pair(lead(a.second), a.first) < std::pair(lead(b.second), b.first);
    });

    const int64_t n = int64_t(placed.size());
    int64_t sizes = 0;
    for (const auto& [index, r] : placed)
        sizes += int64_t(trail(r)) - lead(r);
    const int64_t start = lead(placed.front().second);
    // Negative when the windows need more room than the row has; they then overlap by equal
    // amounts. The row ends at the trailing edge of the window sorted last, even if an earlier one
    // reaches further.
    const int64_t free = int64_t(trail(placed.back().second)) - start - sizes;
    const int64_t gaps = n - 1;

    bool changed = false;
    int64_t before = 0; // the sizes of the windows before the current one
    for (int64_t k = 0; k < n; ++k) {
        const auto& [index, now] = placed[size_t(k)];
        // The share of the free room in front of window k, always rounded down: 10 pixels over 3
        // gaps give 0, 3, 6 and 10, hence gaps of 3, 3 and 4. Working from the total each time
        // keeps rounding errors from adding up.
        const int64_t scaled = k * free;
        const int64_t share = scaled >= 0 ? scaled / gaps : -((-scaled + gaps - 1) / gaps);
        const int64_t target = start + before + share;
        // Has to happen before the `continue`, because the first window's size counts for those
        // after it.
        before += int64_t(trail(now)) - lead(now);
        if (k == 0 || k == n - 1)
            continue;
        const int64_t delta = target - lead(now);
        changed |= moveTo(block, index, horizontal ? moved(now, delta, 0) : moved(now, 0, delta), now);
    }
    return changed;
}

} // namespace tessera
