#pragma once

#include "core/editor/Geometry.h"

#include <cstdint>
#include <vector>

namespace tessera {

// A set of pixels kept as disjoint rectangles, for exact coverage arithmetic in core (no Qt Gui). Empty
// rectangles are never stored. Subtraction splits a rectangle into at most four pieces, so a region cut by n
// rectangles stays small for the 36 windows of a layout.
class RectRegion {
public:
    RectRegion() = default;
    explicit RectRegion(const PixelRect& r);

    void subtract(const PixelRect& cut);
    bool isEmpty() const { return m_rects.empty(); }
    // The number of pixels in the region, without 32-bit overflow.
    int64_t area() const;
    // The smallest rectangle holding the region; all zero when the region is empty.
    PixelRect boundingRect() const;
    const std::vector<PixelRect>& rects() const { return m_rects; }

    // The common part of two rectangles; empty (width or height ≤ 0) when they do not meet.
    static PixelRect intersected(const PixelRect& a, const PixelRect& b);
    static bool isEmptyRect(const PixelRect& r) { return r.right <= r.left || r.bottom <= r.top; }

private:
    std::vector<PixelRect> m_rects;
};

} // namespace tessera
