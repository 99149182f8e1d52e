#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/KeyStep.h"
#include "core/editor/LayoutEditor.h"
#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessera {

// Edges that windows share, moved together: the line between two columns of a grid drags as one divider, every
// window with an edge on it following, so neighbours stay flush. Everything here is in device pixels (the
// 1920 × 1080 screen, as RecordToRect lays it out on kDeviceScreen); a view maps its pointer there first.

enum class EdgeSide : uint8_t { Left, Top, Right, Bottom };

struct LineEdge {
    int32_t window = -1;
    EdgeSide side = EdgeSide::Left;
    friend bool operator==(const LineEdge&, const LineEdge&) = default;
};

// A vertical line (left and right edges at x = position) or a horizontal one (top and bottom edges at
// y = position). A left or top edge lies at its rectangle's left or top, a right or bottom edge at its exclusive
// right or bottom, so the right edge of one window and the left edge of its flush neighbour have one position.
struct SharedLine {
    bool vertical = true;
    int32_t position = 0;
    std::vector<LineEdge> edges; // ascending by window
    // Whether another window has an edge on the line; a line of one edge moves that edge alone.
    bool isShared() const { return edges.size() > 1; }
    bool empty() const { return edges.empty(); }
};

// The device rectangles of the layout's windows, index by index (windowCount of them).
std::vector<PixelRect> deviceRects(const LayoutBlock& block);

// The line through edge `side` of window `window`. On the edge's pixel line, take the stretches along it that
// have an edge on both sides (a left and a right edge for a vertical line) over them; the line holds the given
// edge and every edge on that pixel line linked to it through such stretches, an edge and a stretch linked when
// they overlap by a pixel or more. So the divider of a 3 × 3 grid holds the six edges of the two columns beside
// it, a corner where two windows only touch diagonally shares nothing, and an edge on the same pixel line that
// no stretch reaches (no overlap along it) is not on the line. An edge that shares nothing is a line of its own.
// Windows of no width or height have no edges. Empty for a window outside `rects`, or one without edges.
SharedLine sharedLine(std::span<const PixelRect> rects, int32_t window, EdgeSide side);

// The shared line whose edge lies nearest the device pixel (x, y): an edge counts when the pixel lies along it
// and at most `reach` pixels from it (reach pixels on either side of the edge's position, the pixel's centre
// measured); the nearest shared one wins, a vertical line before a horizontal one at the same distance, then the
// lower window. Nothing when no shared line is that near.
std::optional<SharedLine> sharedLineNear(std::span<const PixelRect> rects, int32_t x, int32_t y, int32_t reach);

// How far the line can move by `delta` device pixels (positive: right or down): the largest movement towards
// `delta`, no larger than it, that every edge of the line can make as a resize of its own window through that
// edge's handle zone (resizeStep, with `bounds` as the area edges are held inside and the kMinWindowSize floor).
// 0 when any window of the line cannot move that way at all.
int32_t sharedLineTravel(std::span<const PixelRect> rects, const SharedLine& line, int32_t delta,
                         const PixelRect& bounds);

// Moves the line by sharedLineTravel and writes every window of it back with RectToRecord on the device screen:
// each entry keeps its mode, an absolute one the device pixels, a relative one the fraction that lands on the
// device pixel; entries whose edge or size did not move are left as they are. The line's position follows.
// Returns the travel; 0 means nothing was written.
int32_t moveSharedLine(LayoutBlock& block, SharedLine& line, int32_t delta, const PixelRect& bounds);

// A pointer drag of a shared line. Each step moves the line by the pointer's movement since the previous step,
// as a resize drag does, so at a limit the pointer and the line part company and the line follows back at once.
// The line's edges are those found at the press.
class SharedEdgeDrag {
public:
    // Starts a drag of the line through `side` of `window`, the pointer at device pixel (x, y). Returns false,
    // starting nothing, when that edge is shared with no other window.
    bool press(const LayoutBlock& block, int32_t window, EdgeSide side, int32_t x, int32_t y);
    // Starts a drag of the shared line nearest (x, y) (sharedLineNear). Returns false when there is none.
    bool pressNear(const LayoutBlock& block, int32_t x, int32_t y, int32_t reach);
    // The pointer at device pixel (x, y). Returns true when the layout was written.
    bool step(int32_t x, int32_t y, const PixelRect& bounds, LayoutBlock& block);
    // Ends the drag; true when one was under way.
    bool finish();

    bool isActive() const { return m_active; }
    const SharedLine& line() const { return m_line; }

private:
    void start(SharedLine line, int32_t x, int32_t y);

    bool m_active = false;
    SharedLine m_line;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;
};

// One step of `drag` as a Live edit; the shell wraps the drag in the editor's gesture, which records it as one
// history step at its end.
Edit sharedEdgeDragEdit(SharedEdgeDrag& drag, int32_t x, int32_t y, const PixelRect& bounds);

// The edge of a window that an arrow key moves: the one facing the arrow (Left: the left edge, Up: the top edge,
// and so on), moved towards it.
EdgeSide edgeFacing(ArrowKey key);

// One key step of the primary window's edge facing the arrow, with every edge sharing its line: one device pixel
// towards the arrow, ten with `shift`, as far as sharedLineTravel lets it. An edge that shares nothing moves
// alone under the same limits. One history step (Written); nothing without a primary window.
Edit sharedEdgeKeyEdit(const LayoutEditor& editor, ArrowKey key, bool shift, const PixelRect& bounds);

} // namespace tessera
