#pragma once

#include "core/editor/Geometry.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutDiff.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tessera {

// How one window of layout B differs from the same window (by index) of layout A, on the device screen.
struct WindowDelta {
    int32_t index = 0;
    bool inA = false;
    bool inB = false;
    PixelRect before;     // A's rectangle on kDeviceScreen, when inA
    PixelRect after;      // B's, when inB
    bool moved = false;   // the top-left corner lies elsewhere
    bool resized = false; // the width or the height differs
    bool other = false;   // a field differs that changes neither (a code, Z order, crop, a value in another mode)
    bool added() const { return inB && !inA; }
    bool removed() const { return inA && !inB; }
};

// One row of the changes list: a LayoutDifference with its window and, for x, y, w and h, the device pixels of
// the edge or size the field measures (left, top, width, height of the window's device rectangle).
struct LayoutChange {
    int32_t window = -1; // −1: a layout-wide field (count, name, reserved word)
    LayoutDifference difference;
    std::optional<int32_t> beforePixels;
    std::optional<int32_t> afterPixels;
};

struct LayoutCompareResult {
    // The windows that differ, by index.
    std::vector<WindowDelta> windows;
    // Every differing field in compareLayouts' order.
    std::vector<LayoutChange> changes;
    // As compareLayouts names them.
    QList<int> otherBytes;
    bool same() const { return changes.empty() && otherBytes.isEmpty(); }
    const WindowDelta* window(int32_t index) const;
};

// The comparison the device view's overlay and `tessera-cli diff` show: compareLayouts' fields grouped by window,
// with each window's device rectangles in A and B. Windows are matched by index, as the device matches them.
LayoutCompareResult compareForView(const LayoutBlock& a, const LayoutBlock& b);

} // namespace tessera
