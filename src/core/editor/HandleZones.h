#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"

#include <array>
#include <cstdint>

namespace tessera {

// The six pointer shapes of the canvas. The shell maps them to its platform's cursors.
enum class CursorKind { Arrow, Move, SizeNwSe, SizeNs, SizeNeSw, SizeWe };

// A handle zone under the pointer: which zone of which window, and that window's rectangle as last drawn.
struct ZoneHit {
    int zone = kNoZone; // 0..8 without 4, or kNoZone
    int32_t index = -1;
    PixelRect rect;
    bool isZone() const { return zone != kNoZone; }
};

// The handle zone under the point. Every zone of every window is tested (topmost window first, zones in the
// order 0, 1, 2, 3, 5, 6, 7, 8) before any interior counts, so the edge of a lower window wins where an upper
// window's interior covers it.
ZoneHit zoneAt(const HitCache& cache, int32_t x, int32_t y);

// The handles a selected window shows, one square per zone in the order 0, 1, 2, 3, 5, 6, 7, 8, given the zones
// of handleZoneRects. A corner zone is its own square; an edge zone shows a square as deep as the zone, centred
// along it. Every square lies inside its zone, so a press anywhere on it resizes through that zone (unless the
// zone of a window drawn above covers it, as the hit order says). An edge zone shorter than its depth shows only
// that much; an empty zone shows an empty rectangle.
std::array<PixelRect, 8> handleSquares(const std::array<PixelRect, 9>& zones);

// Corners 0 and 8 north-west–south-east, 2 and 6 north-east–south-west, edges 1 and 7 north–south, 3 and 5
// west–east; any other number (the interior among them) the four-way move cursor.
CursorKind cursorForZone(int zone);

} // namespace tessera
