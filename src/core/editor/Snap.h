#pragma once

#include "core/editor/Geometry.h"

#include <cstdint>
#include <vector>

namespace tessera {

// Snapping while a window is moved or resized with the mouse: each moving edge (and, when moving, the window's
// centre lines) is pulled to the nearest target within reach. Targets are the other windows' edges and centre
// lines and the canvas's edges and centre lines. A snap that would break a drag rule (leave the canvas, or a
// size under kMinWindowSize) is not taken.
inline constexpr int32_t kSnapReach = 8;

// A thin guide along an edge that snapped: a vertical line at x = position, or a horizontal one at y = position.
struct SnapGuide {
    bool vertical = true;
    int32_t position = 0;
    friend bool operator==(const SnapGuide&, const SnapGuide&) = default;
};

struct SnapTargets {
    std::vector<int32_t> xs; // vertical lines
    std::vector<int32_t> ys; // horizontal lines

    // The edges and centre lines of `others` and of `canvas`, each line once, in ascending order.
    static SnapTargets collect(const std::vector<PixelRect>& others, const PixelRect& canvas);
};

struct SnapResult {
    PixelRect rect;
    std::vector<SnapGuide> guides; // every edge or centre line of `rect` that lies on a target
};

// Which edges a resize moves; a move moves them all, with the centre lines.
enum SnapEdge : unsigned { SnapLeft = 1, SnapTop = 2, SnapRight = 4, SnapBottom = 8 };

// The edges a resize in handle zone `zone` (0..8 without 4, as the handle zones are numbered) moves.
unsigned SnapEdgesOfZone(int zone);

// `proposed` moved as a whole onto the nearest target per axis.
SnapResult SnapMove(const PixelRect& proposed, const SnapTargets& targets, const PixelRect& canvas,
                    int32_t reach = kSnapReach);
// The moving `edges` of `proposed` each pulled onto its nearest target; the other edges stay.
SnapResult SnapResize(const PixelRect& proposed, unsigned edges, const SnapTargets& targets, const PixelRect& canvas,
                      int32_t reach = kSnapReach);

} // namespace tessera
