#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"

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
ZoneHit ZoneAt(const HitCache& cache, int32_t x, int32_t y);

// Corners 0 and 8 north-west–south-east, 2 and 6 north-east–south-west, edges 1 and 7 north–south, 3 and 5
// west–east; any other number (the interior among them) the four-way move cursor.
CursorKind CursorForZone(int zone);

} // namespace tessera
