/*
 * Finds window edges that lie on one device pixel line and moves them together, so that
 * neighbouring windows keep meeting. sharedLine collects the edges connected to a given one,
 * sharedLineTravel cuts a movement down to what all of them can follow, and moveSharedLine writes
 * that movement to the records. SharedEdgeDrag keeps the line found at the press and feeds it
 * pointer movements, while the key edit finds its line anew each time it runs. Window indices
 * double as indices into the rectangle lists throughout.
 */
#include "core/editor/SharedEdges.h"

#include "core/editor/DragStep.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

namespace tessera {

namespace {

bool isVertical(EdgeSide side) { return side == EdgeSide::Left || side == EdgeSide::Right; }
bool isLeading(EdgeSide side) { return side == EdgeSide::Left || side == EdgeSide::Top; }

// Empty or inverted rectangles take no part in lines, neither as the start nor as neighbours.
bool hasEdges(const PixelRect& r) { return r.right > r.left && r.bottom > r.top; }

int32_t edgePosition(const PixelRect& r, EdgeSide side)
{
    switch (side) {
    case EdgeSide::Left: return r.left;
    case EdgeSide::Top: return r.top;
    case EdgeSide::Right: return r.right;
    case EdgeSide::Bottom: return r.bottom;
    }
    return r.left;
}

// The handle zone whose resize moves exactly this edge.
int zoneOf(EdgeSide side)
{
    switch (side) {
    case EdgeSide::Left: return 3;
    case EdgeSide::Top: return 1;
    case EdgeSide::Right: return 5;
    case EdgeSide::Bottom: return 7;
    }
    return kNoZone;
}

// Along the line: [from, to).
struct Span {
    int32_t from = 0;
    int32_t to = 0;
};

Span spanAlong(const PixelRect& r, bool vertical) { return vertical ? Span{r.top, r.bottom} : Span{r.left, r.right}; }

// Strict, so spans that only touch do not overlap: [0, 100) and [100, 200) give 100 < 100, which
// is false.
bool overlaps(const Span& a, const Span& b) { return std::max(a.from, b.from) < std::min(a.to, b.to); }

// The spans merged where they overlap or meet, ascending.
std::vector<Span> merged(std::vector<Span> spans)
{
    // With the spans ascending by start, each one can only join the last span put out. [0, 50),
    // [50, 80), [90, 100) become [0, 80), [90, 100).
    std::ranges::sort(spans, [](const Span& a, const Span& b) { return a.from < b.from; });
    std::vector<Span> out;
    for (const Span& s : spans) {
        if (!out.empty() && s.from <= out.back().to)
            out.back().to = std::max(out.back().to, s.to);
        else
            out.push_back(s);
    }
    return out;
}

// Where two ascending lists of disjoint spans both cover the line, merged where the pieces meet.
std::vector<Span> intersection(const std::vector<Span>& a, const std::vector<Span>& b)
{
    std::vector<Span> out;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int32_t from = std::max(a[i].from, b[j].from);
        const int32_t to = std::min(a[i].to, b[j].to);
        if (from < to) {
            if (!out.empty() && out.back().to == from)
                out.back().to = to;
            else
                out.push_back({from, to});
        }
        // The span that ends first can meet nothing further in the other list, so it is the one
        // left behind. [0, 100), [150, 300) against [50, 200) gives [50, 100) and [150, 200).
        if (a[i].to < b[j].to)
            ++i;
        else
            ++j;
    }
    return out;
}

struct Candidate {
    LineEdge edge;
    Span span;
};

} // namespace

// One entry per window, in index order, because sharedLine and sharedLineNear report positions in
// this list as window indices.
std::vector<PixelRect> deviceRects(const LayoutBlock& block)
{
    std::vector<PixelRect> rects;
    const int n = block.windowCount();
    rects.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        rects.push_back(RecordToRect(kDeviceScreen, block.record(i)));
    return rects;
}

// Collects the edges on the given edge's pixel line, works out the stretches where windows lie on
// both sides of it, and follows those stretches from the given edge to every edge connected with
// it. An index out of range, such as −1 for no primary window, or a rectangle without edges gives
// a default SharedLine.
SharedLine sharedLine(std::span<const PixelRect> rects, int32_t window, EdgeSide side)
{
    SharedLine line;
    if (window < 0 || size_t(window) >= rects.size() || !hasEdges(rects[size_t(window)]))
        return line;
    line.vertical = isVertical(side);
    line.position = edgePosition(rects[size_t(window)], side);
    const EdgeSide lead = line.vertical ? EdgeSide::Left : EdgeSide::Top;
    const EdgeSide trail = line.vertical ? EdgeSide::Right : EdgeSide::Bottom;

    // Every edge on the pixel line; a window with edges has its leading and trailing edge apart.
    std::vector<Candidate> onLine;
    std::vector<Span> leading, trailing;
    for (size_t i = 0; i < rects.size(); ++i) {
        const PixelRect& r = rects[i];
        if (!hasEdges(r))
            continue;
        const Span s = spanAlong(r, line.vertical);
        for (EdgeSide e : {lead, trail}) {
            if (edgePosition(r, e) != line.position)
                continue;
            onLine.push_back({{int32_t(i), e}, s});
            (e == lead ? leading : trailing).push_back(s);
        }
    }
    // A trailing edge has its window before the line and a leading edge has it after, so the
    // intersection is where windows meet across the line. With windows on one side only there are
    // no stretches, and the given edge stays alone.
    const std::vector<Span> stretches = intersection(merged(leading), merged(trailing));

    // The closure from the given edge: edges reach stretches they overlap, stretches reach the edges over them.
    std::vector<bool> edgeIn(onLine.size(), false);
    std::vector<bool> stretchIn(stretches.size(), false);
    std::vector<size_t> pending;
    for (size_t k = 0; k < onLine.size(); ++k)
        if (onLine[k].edge == LineEdge{window, side}) {
            edgeIn[k] = true;
            pending.push_back(k);
        }
    // Say a window's right edge spans [0, 1080) and two windows beside it have left edges over [0,
    // 540) and [540, 1080). The left edges merge, so there is one stretch, [0, 1080), and starting
    // from any of the three edges reaches all three. Each edge and stretch is marked once, which
    // ends the loop.
    while (!pending.empty()) {
        const size_t k = pending.back();
        pending.pop_back();
        for (size_t s = 0; s < stretches.size(); ++s) {
            if (stretchIn[s] || !overlaps(onLine[k].span, stretches[s]))
                continue;
            stretchIn[s] = true;
            for (size_t m = 0; m < onLine.size(); ++m)
                if (!edgeIn[m] && overlaps(onLine[m].span, stretches[s])) {
                    edgeIn[m] = true;
                    pending.push_back(m);
                }
        }
    }
    // Edges come out in window order, not in the order the search reached them.
    for (size_t k = 0; k < onLine.size(); ++k)
        if (edgeIn[k])
            line.edges.push_back(onLine[k].edge);
    return line;
}

// Gathers the edges within reach of the pixel, sorts them by distance and returns the line of the
// first one that is shared. A nearer edge that is not shared does not block one farther off.
std::optional<SharedLine> sharedLineNear(std::span<const PixelRect> rects, int32_t x, int32_t y, int32_t reach)
{
    // Distances in half pixels from the pixel's centre to the edge, which lies between two pixels.
    struct Near {
        int64_t distance;
        bool horizontal;
        LineEdge edge;
    };
    std::vector<Near> near;
    for (size_t i = 0; i < rects.size(); ++i) {
        const PixelRect& r = rects[i];
        if (!hasEdges(r))
            continue;
        for (EdgeSide side : {EdgeSide::Left, EdgeSide::Top, EdgeSide::Right, EdgeSide::Bottom}) {
            const bool vertical = isVertical(side);
            const int32_t along = vertical ? y : x;
            const Span s = spanAlong(r, vertical);
            if (along < s.from || along >= s.to)
                continue;
            const int64_t across = vertical ? x : y;
            const int64_t p = edgePosition(r, side);
            // The range is even on both sides of the edge: for an edge at 100 and a reach of 4,
            // pixels 96 to 103 qualify.
            if (across < p - reach || across >= p + reach)
                continue;
            // Doubling keeps the half pixel in integers. For an edge at 100, pixel 99 gives 199 −
            // 200 = −1 and pixel 100 gives 201 − 200 = 1, so both are equally near.
            const int64_t distance = across * 2 + 1 - p * 2;
            near.push_back({distance < 0 ? -distance : distance, !vertical, {int32_t(i), side}});
        }
    }
    // At equal distance a vertical edge comes before a horizontal one, then the lower window
    // index, then the side, so the choice does not depend on how the sort treats equals.
    std::ranges::sort(near, [](const Near& a, const Near& b) {
        return std::tuple(a.distance, a.horizontal, a.edge.window, int(a.edge.side)) <
            std::tuple(b.distance, b.horizontal, b.edge.window, int(b.edge.side));
    });
    for (const Near& n : near) {
        SharedLine line = sharedLine(rects, n.edge.window, n.edge.side);
        if (line.isShared())
            return line;
    }
    return std::nullopt;
}

// Tries the full delta on each edge through resizeStep and keeps the smallest movement. With a
// delta of 10, edges that can move 10, 4 and 7 give a travel of 4. One edge that cannot move, or
// whose window is not in the list, stops the whole line.
int32_t sharedLineTravel(std::span<const PixelRect> rects, const SharedLine& line, int32_t delta,
                         const PixelRect& bounds)
{
    if (delta == 0 || line.empty())
        return 0;
    int32_t travel = delta;
    for (const LineEdge& e : line.edges) {
        if (e.window < 0 || size_t(e.window) >= rects.size())
            return 0;
        const PixelRect& r = rects[size_t(e.window)];
        const int32_t dx = line.vertical ? delta : 0;
        const int32_t dy = line.vertical ? 0 : delta;
        const PixelRect n = resizeStep(r, zoneOf(e.side), dx, dy, bounds);
        const int64_t moved = int64_t(edgePosition(n, e.side)) - edgePosition(r, e.side);
        // An edge that the rules push the other way (a window already under the minimum) holds the line.
        if (delta > 0)
            travel = int32_t(std::clamp<int64_t>(moved, 0, travel));
        else
            travel = int32_t(std::clamp<int64_t>(moved, travel, 0));
        if (travel == 0)
            return 0;
    }
    return travel;
}

// Moves every edge of the line by the same travel, leaving each window's other edges in place, and
// returns the travel, which is 0 when nothing was written. If the line names a window the block
// does not have, sharedLineTravel returns 0, so the writing loop below indexes only windows that
// exist.
int32_t moveSharedLine(LayoutBlock& block, SharedLine& line, int32_t delta, const PixelRect& bounds)
{
    if (line.empty())
        return 0;
    // Only the line's windows are laid out; the others keep their places whatever they are.
    std::vector<PixelRect> rects(size_t(block.windowCount()));
    for (const LineEdge& e : line.edges)
        if (e.window >= 0 && size_t(e.window) < rects.size())
            rects[size_t(e.window)] = RecordToRect(kDeviceScreen, std::as_const(block).record(e.window));
    const int32_t travel = sharedLineTravel(rects, line, delta, bounds);
    if (travel == 0)
        return 0;
    for (const LineEdge& e : line.edges) {
        const PixelRect& old = rects[size_t(e.window)];
        PixelRect n = old;
        switch (e.side) {
        case EdgeSide::Left: n.left = wrapInt32(int64_t(n.left) + travel); break;
        case EdgeSide::Top: n.top = wrapInt32(int64_t(n.top) + travel); break;
        case EdgeSide::Right: n.right = wrapInt32(int64_t(n.right) + travel); break;
        case EdgeSide::Bottom: n.bottom = wrapInt32(int64_t(n.bottom) + travel); break;
        }
        RectToRecord(block.record(e.window), kDeviceScreen, n, old);
    }
    // The caller's line follows its edges, as a drag passes the same line in again at its next
    // step.
    line.position = wrapInt32(int64_t(line.position) + travel);
    return travel;
}

void SharedEdgeDrag::start(SharedLine line, int32_t x, int32_t y)
{
    m_line = std::move(line);
    m_lastX = x;
    m_lastY = y;
    m_active = true;
}

bool SharedEdgeDrag::press(const LayoutBlock& block, int32_t window, EdgeSide side, int32_t x, int32_t y)
{
    // Cleared before the search, so a press that finds no shared line leaves no earlier drag
    // active.
    m_active = false;
    SharedLine line = sharedLine(deviceRects(block), window, side);
    if (!line.isShared())
        return false;
    start(std::move(line), x, y);
    return true;
}

bool SharedEdgeDrag::pressNear(const LayoutBlock& block, int32_t x, int32_t y, int32_t reach)
{
    m_active = false;
    std::optional<SharedLine> line = sharedLineNear(deviceRects(block), x, y, reach);
    if (!line)
        return false;
    start(std::move(*line), x, y);
    return true;
}

bool SharedEdgeDrag::step(int32_t x, int32_t y, const PixelRect& bounds, LayoutBlock& block)
{
    if (!m_active)
        return false;
    // As a resize drag takes it: the movement since the previous step, computed wide and wrapped.
    const int32_t delta = wrapInt32(m_line.vertical ? int64_t(x) - m_lastX : int64_t(y) - m_lastY);
    // The pointer position is taken even if the line was held back. Movement past a limit is
    // therefore not saved up, and the line follows as soon as the pointer turns round.
    m_lastX = x;
    m_lastY = y;
    // The edges are those found at the press; windows the line reaches on its way do not join it.
    return moveSharedLine(block, m_line, delta, bounds) != 0;
}

// Returns whether a drag was active, so a second call in a row returns false.
bool SharedEdgeDrag::finish() { return std::exchange(m_active, false); }

// The edit refers to the drag and changes its pointer position and line when run, so the drag must
// outlive it. As a Live edit it records no history step of its own; for one step per drag, the
// edits belong between the editor's beginGesture and endGesture.
Edit sharedEdgeDragEdit(SharedEdgeDrag& drag, int32_t x, int32_t y, const PixelRect& bounds)
{
    Edit edit;
    edit.rule = EditRule::Live;
    edit.step = true;
    edit.change = [&drag, x, y, bounds](LayoutBlock& block) { return drag.step(x, y, bounds, block); };
    return edit;
}

EdgeSide edgeFacing(ArrowKey key)
{
    switch (key) {
    case ArrowKey::Left: return EdgeSide::Left;
    case ArrowKey::Up: return EdgeSide::Top;
    case ArrowKey::Right: return EdgeSide::Right;
    case ArrowKey::Down: return EdgeSide::Bottom;
    }
    return EdgeSide::Left;
}

// The arrow picks the primary window's edge on that side and pushes it outwards, by 1 device pixel
// or by 10 with shift: Left moves the left edge by −1, Right the right edge by +1. The primary
// window is read when the edit runs, not when it is made, so the editor must still exist then.
// With no primary window the line is empty and nothing is written.
Edit sharedEdgeKeyEdit(const LayoutEditor& editor, ArrowKey key, bool shift, const PixelRect& bounds)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.step = true;
    edit.change = [&editor, key, shift, bounds](LayoutBlock& block) {
        const EdgeSide side = edgeFacing(key);
        SharedLine line = sharedLine(deviceRects(block), editor.primaryWindow(), side);
        const int32_t pixels = shift ? 10 : 1;
        return moveSharedLine(block, line, isLeading(side) ? -pixels : pixels, bounds) != 0;
    };
    return edit;
}

} // namespace tessera
