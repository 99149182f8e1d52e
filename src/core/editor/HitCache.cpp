/*
 * Builds the list of windows in drawing order and, from it, the cache that answers which window
 * lies under a point. Records become rectangles once, in buildDrawList; RebuildHitCache then
 * stores them in reverse with their handle zones. The cache keeps its own copies, so it has to be
 * rebuilt after the layout or area changes.
 */
#include "core/editor/HitCache.h"

#include <algorithm>
#include <utility>

namespace tessera {

std::vector<DrawItem> buildDrawList(const LayoutBlock& block, const PixelRect& area)
{
    std::vector<DrawItem> items;
    const int n = block.windowCount();
    items.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        items.push_back({i, int32_t(block.record(i).zOrder()), drawableRect(RecordToRect(area, block.record(i)))});
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.zOrder != b.zOrder ? a.zOrder < b.zOrder : a.index < b.index;
    });
    return items;
}

std::vector<DrawItem> buildDrawList(const LayoutBlock& block, const PixelRect& area,
                                    const std::vector<int32_t>& selection, int32_t primary)
{
    std::vector<DrawItem> items = buildDrawList(block, area);
    for (DrawItem& item : items) {
        // A primary index that is missing from the selection gets no mark either.
        if (std::find(selection.begin(), selection.end(), item.index) == selection.end())
            continue;
        item.mark = item.index == primary ? DrawMark::Primary : DrawMark::Selected;
    }
    return items;
}

PixelRect normalizedRect(const PixelRect& r)
{
    PixelRect n = r;
    if (n.left > n.right)
        std::swap(n.left, n.right);
    if (n.top > n.bottom)
        std::swap(n.top, n.bottom);
    return n;
}

std::array<PixelRect, 9> handleZoneRects(const PixelRect& r, int32_t depth)
{
    // Computed in 64 bits and wrapped, so a rectangle near the int32 limits from a damaged file cannot overflow.
    const auto w = wrapInt32;
    const int64_t L = r.left, T = r.top, R = r.right, B = r.bottom, d = depth;
    // Zones 0 and 2 overlap in a window 10 wide with depth 6, covering 0..6 and 4..10, while zone
    // 1 would run from 6 to 4 and holds no point.
    std::array<PixelRect, 9> z{};
    z[0] = {w(L), w(T), w(L + d), w(T + d)};
    z[1] = {w(L + d), w(T), w(R - d), w(T + d)};
    z[2] = {w(R - d), w(T), w(R), w(T + d)};
    z[3] = {w(L), w(T + d), w(L + d), w(B - d)};
    z[5] = {w(R - d), w(T + d), w(R), w(B - d)};
    z[6] = {w(L), w(B - d), w(L + d), w(B)};
    z[7] = {w(L + d), w(B - d), w(R - d), w(B)};
    z[8] = {w(R - d), w(B - d), w(R), w(B)};
    return z;
}

void HitCache::RebuildHitCache(const std::vector<DrawItem>& drawList, int32_t zoneDepth)
{
    m_entries.clear();
    m_entries.reserve(drawList.size());
    for (auto it = drawList.rbegin(); it != drawList.rend(); ++it) {
        // An inverted rectangle contains no point, so without this swap a window of negative size
        // could not be hit.
        const PixelRect r = normalizedRect(it->rect);
        m_entries.push_back({it->index, r, handleZoneRects(r, zoneDepth)});
    }
}

// The pointer leads into m_entries and is invalid after the next rebuild or clear.
const HitEntry* HitCache::find(int32_t index) const
{
    for (const HitEntry& e : m_entries)
        if (e.index == index)
            return &e;
    return nullptr;
}

std::optional<PixelRect> HitCache::rectOf(int32_t index) const
{
    if (const HitEntry* e = find(index))
        return e->rect;
    return std::nullopt;
}

HitResult HitCache::HitTest(int32_t x, int32_t y) const
{
    // Entries run from the topmost down, so the first match is the window seen at that point.
    for (const HitEntry& e : m_entries)
        if (e.rect.contains(x, y))
            return {e.index, e.rect};
    return {};
}

} // namespace tessera
