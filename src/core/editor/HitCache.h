#pragma once

#include "core/editor/Geometry.h"
#include "core/layout/LayoutBlock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessera {

// One window as it is drawn: its index, Z order and rectangle in the drawing area.
struct DrawItem {
    int32_t index = 0;
    int32_t zOrder = 0;
    PixelRect rect;
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// The windows of the layout (records 0 .. count − 1, never past record 35) in drawing order: Z order ascending,
// equal Z orders by index ascending.
std::vector<DrawItem> BuildDrawList(const LayoutBlock& block, const PixelRect& area);

// Handle zones of a window, 6 pixels deep. Zone 4 stands for the interior and has no rectangle.
inline constexpr int kHandleDepth = 6;
inline constexpr int kInterior = 4;
inline constexpr int kNoZone = -1;

// A rectangle with left <= right and top <= bottom (the values of a pair swapped where needed).
PixelRect NormalizedRect(const PixelRect& r);

struct HitEntry {
    int32_t index = 0;
    PixelRect rect;                // normalised
    std::array<PixelRect, 9> zones; // 0..8; zones[kInterior] is unused (all zero)
};

struct HitResult {
    int32_t index = -1; // -1: no window
    PixelRect rect;     // empty when no window
};

// The windows as last drawn, topmost first. Hit-testing, hovering, dragging, the arrow keys and the align
// commands take window rectangles from here, so what the user sees and what the mouse hits are one computation.
class HitCache {
public:
    // Replaces the cache from a list in drawing order (BuildDrawList's order).
    void RebuildHitCache(const std::vector<DrawItem>& drawList);

    const std::vector<HitEntry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

    // The entry of a window index, or nullptr when the window was not drawn.
    const HitEntry* find(int32_t index) const;
    std::optional<PixelRect> rectOf(int32_t index) const;

    // The topmost window whose rectangle contains the point.
    HitResult HitTest(int32_t x, int32_t y) const;

private:
    std::vector<HitEntry> m_entries;
};

} // namespace tessera
