/*
 * Builds the view form of a layout comparison. compareLayouts supplies the differing fields and
 * window indices. A first pass turns each index into a WindowDelta with device rectangles, and a
 * second pass turns each field into a LayoutChange that looks up its window's delta for pixel
 * values. The second pass also writes back into the deltas, so it has to run after the first.
 */
#include "core/editor/LayoutCompare.h"

#include <algorithm>

namespace tessera {

namespace {

// The axis a key's x, y, w or h value field names ("window 3 w"), or −1 (a crop, a code, a whole window).
int axisOfKey(const QString& key)
{
    // The leading space makes the letter a word of its own: "window 3 w" gives 2, while a key
    // whose last word merely ends in w gives −1.
    static const QLatin1String kAxes[4] = {QLatin1String(" x"), QLatin1String(" y"), QLatin1String(" w"),
                                           QLatin1String(" h")};
    for (int k = 0; k < 4; ++k)
        if (key.endsWith(kAxes[k]))
            return k;
    return -1;
}

int32_t rectValue(const PixelRect& r, int axis)
{
    switch (axis) {
    case 0: return r.left;
    case 1: return r.top;
    case 2: return r.width();
    default: return r.height();
    }
}

bool present(const LayoutBlock& block, int32_t index) { return index < std::min(block.windowCount(), kMaxWindows); }

} // namespace

const WindowDelta* LayoutCompareResult::window(int32_t index) const
{
    const auto it =
        std::find_if(windows.begin(), windows.end(), [&](const WindowDelta& w) { return w.index == index; });
    return it == windows.end() ? nullptr : &*it;
}

LayoutCompareResult compareForView(const LayoutBlock& a, const LayoutBlock& b)
{
    const LayoutComparison comparison = compareLayouts(a, b);
    LayoutCompareResult result;
    result.otherBytes = comparison.otherBytes;
    for (const int index : comparison.windows()) {
        WindowDelta w;
        w.index = index;
        w.inA = present(a, index);
        w.inB = present(b, index);
        if (w.inA)
            w.before = RecordToRect(kDeviceScreen, a.record(index));
        if (w.inB)
            w.after = RecordToRect(kDeviceScreen, b.record(index));
        if (w.inA && w.inB) {
            // Only the left and top edges count as a move, so dragging a left edge from 100 to 80
            // with the right edge fixed sets both moved and resized.
            w.moved = w.before.left != w.after.left || w.before.top != w.after.top;
            w.resized = w.before.width() != w.after.width() || w.before.height() != w.after.height();
        }
        result.windows.push_back(w);
    }
    // No window is added from here on, so pointers into result.windows stay valid.
    for (const LayoutDifference& d : comparison.fields) {
        LayoutChange change{windowOfKey(d.key), d, std::nullopt, std::nullopt};
        const int axis = axisOfKey(d.key);
        WindowDelta* w = nullptr;
        for (WindowDelta& candidate : result.windows)
            if (candidate.index == change.window)
                w = &candidate;
        if (w && w->inA && w->inB) {
            if (axis >= 0) {
                change.beforePixels = rectValue(w->before, axis);
                change.afterPixels = rectValue(w->after, axis);
                // The same pixels from other stored values (a fraction typed for a pixel count) is no move.
                if (change.beforePixels == change.afterPixels)
                    w->other = true;
            } else {
                w->other = true;
            }
        }
        result.changes.push_back(change);
    }
    return result;
}

} // namespace tessera
