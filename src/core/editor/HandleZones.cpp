/*
 * Answers what the pointer and the drawing code need to know about resize handles: where the
 * squares go, which zone a point hits and which cursor a zone shows. All of it works on zone
 * rectangles computed beforehand, with the zone numbers that resizeStep also takes. zoneAt relies
 * on the cache listing the topmost window first, so its first match is the answer.
 */
#include "core/editor/HandleZones.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tessera {

namespace {

// A run of `depth` centred in [begin, end), cut to it; empty when the run is empty.
std::pair<int32_t, int32_t> centredRun(int32_t begin, int32_t end, int32_t depth)
{
    if (end <= begin)
        return {begin, begin};
    // A run 10..50 with depth 6 gives 27..33. A run 10..14 is too short: start becomes 9 and the
    // end 15, and the clamps cut them back to 10..14.
    const int64_t start = int64_t(begin) + (int64_t(end) - begin - depth) / 2;
    return {int32_t(std::max<int64_t>(start, begin)), int32_t(std::min<int64_t>(start + depth, end))};
}

} // namespace

std::array<PixelRect, 8> handleSquares(const std::array<PixelRect, 9>& zones)
{
    std::array<PixelRect, 8> squares{};
    size_t n = 0;
    for (int zone : {0, 1, 2, 3, 5, 6, 7, 8}) {
        // Corner zones pass through unchanged; only edge zones are shortened, along their long
        // side.
        PixelRect s = zones[size_t(zone)];
        if (zone == 1 || zone == 7)
            std::tie(s.left, s.right) = centredRun(s.left, s.right, kHandleDepth);
        else if (zone == 3 || zone == 5)
            std::tie(s.top, s.bottom) = centredRun(s.top, s.bottom, kHandleDepth);
        squares[n++] = s;
    }
    return squares;
}

ZoneHit zoneAt(const HitCache& cache, int32_t x, int32_t y)
{
    static constexpr int kOrder[] = {0, 1, 2, 3, 5, 6, 7, 8};
    for (const HitEntry& e : cache.entries())
        for (int zone : kOrder)
            if (e.zones[size_t(zone)].contains(x, y))
                return {zone, e.index, e.rect};
    return {};
}

CursorKind cursorForZone(int zone)
{
    switch (zone) {
    case 0:
    case 8: return CursorKind::SizeNwSe;
    case 1:
    case 7: return CursorKind::SizeNs;
    case 2:
    case 6: return CursorKind::SizeNeSw;
    case 3:
    case 5: return CursorKind::SizeWe;
    default: return CursorKind::Move;
    }
}

} // namespace tessera
