/*
 * Collapses several windows into one by rewriting the primary window's record to the union of
 * their rectangles and deleting the others through deleteWindows. The edits go to a copy of the
 * block, which replaces the caller's block once the deletion has succeeded.
 */
#include "core/arrange/Merge.h"

#include "core/arrange/WindowList.h"
#include "core/editor/Geometry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tessera {

std::optional<int32_t> mergeWindows(LayoutBlock& block, std::span<const int32_t> selection, int32_t primary)
{
    const int32_t count = block.windowCount();
    std::vector<int32_t> windows;
    // Repeated indices are dropped here, so that {2, 2} counts as one window in the size check
    // below.
    for (int32_t i : selection)
        if (i >= 0 && i < count && std::ranges::find(windows, i) == windows.end())
            windows.push_back(i);
    if (windows.size() < 2 || std::ranges::find(windows, primary) == windows.end())
        return std::nullopt;

    const PixelRect primaryRect = RecordToRect(kDeviceScreen, std::as_const(block).record(primary));
    PixelRect bounds = primaryRect;
    for (int32_t i : windows) {
        const PixelRect r = RecordToRect(kDeviceScreen, std::as_const(block).record(i));
        bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                  std::max(bounds.bottom, r.bottom)};
    }

    LayoutBlock changed = block;
    RectToRecord(changed.record(primary), kDeviceScreen, bounds, primaryRect);
    std::erase(windows, primary);
    if (!deleteWindows(changed, windows))
        return std::nullopt;
    block = changed;
    // A removed window below the primary shifts it down by one: primary 5 merged with 2 and 7 ends
    // at 5 − 1 = 4.
    return primary - int32_t(std::ranges::count_if(windows, [primary](int32_t i) { return i < primary; }));
}

} // namespace tessera
