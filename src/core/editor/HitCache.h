#pragma once

#include "core/editor/Geometry.h"
#include "core/layout/LayoutBlock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessera {

// The inner mark a window is drawn with: none, a selected window's, or the primary window's.
enum class DrawMark : uint8_t { None, Selected, Primary };

// One window as it is drawn: its index, Z order, rectangle in the drawing area and selection mark.
struct DrawItem {
    int32_t index = 0;
    int32_t zOrder = 0;
    PixelRect rect;
    DrawMark mark = DrawMark::None;
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// The windows of the layout (records 0 .. count − 1, never past record 35) in drawing order: Z order ascending,
// equal Z orders by index ascending. No marks. Each rectangle is RecordToRect's brought into the drawing range
// (drawableRect): this is where records become the rectangles that are drawn, hit and read out, so none of them
// holds an edge that overflows whoever computes with it.
std::vector<DrawItem> buildDrawList(const LayoutBlock& block, const PixelRect& area);
// The same list with the marks of a selection: `primary` gets the primary mark, the others in `selection` the
// selected mark.
std::vector<DrawItem> buildDrawList(const LayoutBlock& block, const PixelRect& area,
                                    const std::vector<int32_t>& selection, int32_t primary);

// Handle zones of a window, 6 pixels deep. Zone 4 stands for the interior and has no rectangle.
inline constexpr int kHandleDepth = 6;
inline constexpr int kInterior = 4;
inline constexpr int kNoZone = -1;

// A rectangle with left <= right and top <= bottom (the values of a pair swapped where needed).
PixelRect normalizedRect(const PixelRect& r);

// The eight handle zones of a normalised rectangle, `depth` pixels deep, indexed 0..8; [kInterior] is all zero. A
// zone of a window narrower or lower than two depths can be empty or inverted, and then contains no point.
std::array<PixelRect, 9> handleZoneRects(const PixelRect& r, int32_t depth = kHandleDepth);

struct HitEntry {
    int32_t index = 0;
    PixelRect rect;                 // normalised
    std::array<PixelRect, 9> zones; // 0..8; zones[kInterior] is unused (all zero)
};

struct HitResult {
    int32_t index = -1; // -1: no window
    PixelRect rect;     // empty when no window
};

// The windows as drawn, topmost first. Hit-testing, hovering, dragging, the arrow keys and the align
// commands take window rectangles from here, so what the user sees and what the mouse hits are one computation.
class HitCache {
public:
    // Replaces the cache from a list in drawing order (buildDrawList's order). `zoneDepth` is the handle zones'
    // depth in the list's pixels (a zoomed view keeps the zones' size on screen).
    void RebuildHitCache(const std::vector<DrawItem>& drawList, int32_t zoneDepth = kHandleDepth);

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
