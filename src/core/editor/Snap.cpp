/*
 * Pulls the rectangle of a dragged window onto nearby lines, then makes the stored record agree
 * with the snap on the device screen. Collected targets, with grid lines added if wanted, feed the
 * move and resize snaps, which return a shifted rectangle and the guides to draw. Once the step
 * has been written to the record, the device fit looks up the same canvas lines in a second table
 * and rewrites relative entries, so that canvas rounding leaves no gap on the device. Both tables
 * must stay ascending without duplicates, because every lookup in them is a binary search.
 */
#include "core/editor/Snap.h"

#include "core/editor/DragStep.h"
#include "core/layout/RecordCodes.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace tessera {

namespace {

// The sum is taken in 64 bits, so two large edges cannot overflow. An odd sum is rounded towards
// zero: 0 and 1919 give 959, −3 and 0 give −1.
int32_t centreOf(int64_t a, int64_t b) { return int32_t((a + b) / 2); }

// Leaves the list unsorted; the caller runs sortUnique once after its last addition.
void addLines(std::vector<int32_t>& lines, int32_t a, int32_t b)
{
    lines.push_back(a);
    lines.push_back(b);
    lines.push_back(centreOf(a, b));
}

// Establishes the order that nearestShift and addGuides search by. Windows in a grid repeat many
// lines, and each is kept once.
void sortUnique(std::vector<int32_t>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// The nearest target to any of `from` within reach, as the shift that lands it there, among the shifts `allowed`
// accepts. On equal distance the earlier line of `from` wins, then the lower target.
template <typename Allowed>
std::optional<int64_t> nearestShift(const std::vector<int64_t>& from, const std::vector<int32_t>& targets,
                                    int32_t reach, Allowed allowed)
{
    // Stays empty when no target is in reach or `allowed` refuses every candidate; the caller then
    // leaves the edge where it is.
    std::optional<int64_t> best;
    for (int64_t line : from) {
        const auto lo = std::lower_bound(targets.begin(), targets.end(), line - reach);
        for (auto it = lo; it != targets.end() && *it <= line + reach; ++it) {
            const int64_t shift = *it - line;
            // The test comes before the distance comparison, so a refused near target does not
            // hide an acceptable one further away.
            if (!allowed(shift))
                continue;
            if (!best || std::llabs(shift) < std::llabs(*best))
                best = shift;
        }
    }
    return best;
}

// Needs `targets` ascending. Only an exact hit makes a guide.
void addGuides(std::vector<SnapGuide>& guides, bool vertical, const std::vector<int64_t>& lines,
               const std::vector<int32_t>& targets)
{
    for (int64_t line : lines) {
        if (!std::binary_search(targets.begin(), targets.end(), line))
            continue;
        const SnapGuide g{vertical, int32_t(line)};
        // Two lines of one rectangle can coincide, for instance both edges of one without width,
        // and one guide is enough.
        if (std::find(guides.begin(), guides.end(), g) == guides.end())
            guides.push_back(g);
    }
}

// Works from the final rectangle rather than from the shift taken, so an edge that already lay on
// a target, or that landed on one because another edge snapped, gets its guide too.
std::vector<SnapGuide> guidesOf(const PixelRect& r, unsigned edges, bool centres, const SnapTargets& targets)
{
    std::vector<int64_t> xs, ys;
    if (edges & SnapLeft)
        xs.push_back(r.left);
    if (edges & SnapRight)
        xs.push_back(r.right);
    if (centres)
        xs.push_back(centreOf(r.left, r.right));
    if (edges & SnapTop)
        ys.push_back(r.top);
    if (edges & SnapBottom)
        ys.push_back(r.bottom);
    if (centres)
        ys.push_back(centreOf(r.top, r.bottom));
    std::vector<SnapGuide> guides;
    addGuides(guides, true, xs, targets.xs);
    addGuides(guides, false, ys, targets.ys);
    return guides;
}

} // namespace

SnapTargets SnapTargets::collect(const std::vector<PixelRect>& others, const PixelRect& canvas)
{
    SnapTargets t;
    // The canvas counts as one more rectangle, so windows snap to its borders and its middle even
    // when `others` is empty.
    addLines(t.xs, canvas.left, canvas.right);
    addLines(t.ys, canvas.top, canvas.bottom);
    for (const PixelRect& r : others) {
        addLines(t.xs, r.left, r.right);
        addLines(t.ys, r.top, r.bottom);
    }
    sortUnique(t.xs);
    sortUnique(t.ys);
    return t;
}

namespace {

// Pairs each canvas line with its device line. The centre is worked out separately on both sides
// from the rounded edges, by the same rule that the snap uses.
void addDeviceLines(std::vector<DeviceLine>& lines, int32_t a, int32_t b, int32_t deviceA, int32_t deviceB)
{
    lines.push_back({a, deviceA});
    lines.push_back({b, deviceB});
    lines.push_back({centreOf(a, b), centreOf(deviceA, deviceB)});
}

// Keeps the first entry of each canvas line, in ascending order of canvas line.
void firstPerLine(std::vector<DeviceLine>& v)
{
    // The sort must be stable: std::unique keeps the first of equal entries, and only a stable
    // sort leaves that the one added first.
    std::stable_sort(v.begin(), v.end(), [](const DeviceLine& a, const DeviceLine& b) { return a.canvas < b.canvas; });
    v.erase(
        std::unique(v.begin(), v.end(), [](const DeviceLine& a, const DeviceLine& b) { return a.canvas == b.canvas; }),
        v.end());
}

// One axis of the step, described without naming x or y, so that fitSnapToDevice and fittedEdges
// handle both axes with the same code. Near means left or top, far means right or bottom.
struct AxisFit {
    Axis position;
    Axis size;
    bool fromFar;                    // the position counts from the right or bottom
    int32_t extent;                  // of the device screen on this axis
    int32_t snappedNear, snappedFar; // the snapped rectangle's edges on the canvas
    int32_t beforeNear, beforeFar;   // the window's device edges before the step
    bool nearMoves, farMoves;        // for a resize; a move moves both
    bool move;
};

// Where the window's near and far device edges have to go, or nothing when no moved line lies on a device line.
std::optional<std::pair<int64_t, int64_t>> fittedEdges(const AxisFit& a, const DeviceLines& all, bool vertical,
                                                       int64_t nearNow, int64_t farNow)
{
    const auto onLine = [&](int32_t canvasLine) { return all.find(vertical, canvasLine); };
    if (a.move) {
        // A move keeps the device size the record has now; only the position is fitted. The near
        // edge is tried first, then the far edge, then the centre, and the first one on a device
        // line decides.
        const int64_t size = farNow - nearNow;
        if (const auto d = onLine(a.snappedNear))
            return std::pair{int64_t(*d), *d + size};
        if (const auto d = onLine(a.snappedFar))
            return std::pair{*d - size, int64_t(*d)};
        if (const auto d = onLine(centreOf(a.snappedNear, a.snappedFar))) {
            // Halving rounds down, which matches centreOf for edges on the screen: size 641
            // centred on 960 gives 640 and 1281, whose centre is 960 again.
            const int64_t near = *d - size / 2;
            return std::pair{near, near + size};
        }
        return std::nullopt;
    }
    // A resize pairs the moved edge's device pixel with the opposite edge from before the step, so
    // rounding in the written record cannot make the fixed edge creep during a drag.
    if (a.nearMoves) {
        if (const auto d = onLine(a.snappedNear))
            return std::pair{int64_t(*d), int64_t(a.beforeFar)};
    } else if (a.farMoves) {
        if (const auto d = onLine(a.snappedFar))
            return std::pair{int64_t(a.beforeNear), int64_t(*d)};
    }
    return std::nullopt;
}

} // namespace

DeviceLines DeviceLines::collect(const LayoutBlock& layout, const std::vector<int32_t>& others, const PixelRect& canvas)
{
    DeviceLines out;
    // The canvas goes in before the windows because firstPerLine lets the earliest entry of a
    // canvas line win.
    addDeviceLines(out.xs, canvas.left, canvas.right, kDeviceScreen.left, kDeviceScreen.right);
    addDeviceLines(out.ys, canvas.top, canvas.bottom, kDeviceScreen.top, kDeviceScreen.bottom);
    for (int32_t i : others) {
        // Indices that name no record are skipped before the layout is read.
        if (i < 0 || i >= kMaxWindows)
            continue;
        const ConstWindowRecordView record = std::as_const(layout).record(i);
        const PixelRect c = RecordToRect(canvas, record);
        const PixelRect d = RecordToRect(kDeviceScreen, record);
        // Both entries have to be relative, since an edge or centre line can depend on position
        // and size together. Each axis is judged alone, so a window may give vertical lines and no
        // horizontal ones.
        if (record.entry(Axis::X).isRelative() && record.entry(Axis::W).isRelative())
            addDeviceLines(out.xs, c.left, c.right, d.left, d.right);
        if (record.entry(Axis::Y).isRelative() && record.entry(Axis::H).isRelative())
            addDeviceLines(out.ys, c.top, c.bottom, d.top, d.bottom);
    }
    firstPerLine(out.xs);
    firstPerLine(out.ys);
    return out;
}

// Relies on the ascending order that collect leaves. The canvas line must match exactly; a grid
// line that coincides with no collected line therefore finds nothing.
std::optional<int32_t> DeviceLines::find(bool vertical, int32_t canvasLine) const
{
    const std::vector<DeviceLine>& v = vertical ? xs : ys;
    const auto it =
        std::lower_bound(v.begin(), v.end(), canvasLine, [](const DeviceLine& l, int32_t c) { return l.canvas < c; });
    if (it == v.end() || it->canvas != canvasLine)
        return std::nullopt;
    return it->device;
}

void fitSnapToDevice(WindowRecordView record, const PixelRect& snapped, const PixelRect& before, unsigned edges,
                     const DeviceLines& lines)
{
    // No edge bits means a move, so a resize has to pass at least one.
    const bool move = edges == 0;
    const AxisFit axes[] = {
        {Axis::X, Axis::W, measuresFromRight(record.corner()), kDeviceScreen.width(), snapped.left, snapped.right,
         before.left, before.right, (edges & SnapLeft) != 0, (edges & SnapRight) != 0, move},
        {Axis::Y, Axis::H, measuresFromBottom(record.corner()), kDeviceScreen.height(), snapped.top, snapped.bottom,
         before.top, before.bottom, (edges & SnapTop) != 0, (edges & SnapBottom) != 0, move},
    };
    for (const AxisFit& a : axes) {
        CoordinateEntryView position = record.entry(a.position);
        CoordinateEntryView size = record.entry(a.size);
        // One absolute entry is enough to leave the whole axis as the step wrote it.
        if (!position.isRelative() || !size.isRelative())
            continue;
        const bool vertical = a.position == Axis::X;
        // Read back from the record, because a move needs the size that the written entries really
        // give on the device.
        const PixelRect now = RecordToRect(kDeviceScreen, record);
        const int64_t nearNow = vertical ? now.left : now.top;
        const int64_t farNow = vertical ? now.right : now.bottom;
        const auto fitted = fittedEdges(a, lines, vertical, nearNow, farNow);
        // Fitting one edge against a fixed one can leave no width or height; such a result is
        // dropped and the axis stays as written.
        if (!fitted || fitted->second <= fitted->first)
            continue;
        const auto [near, far] = *fitted;
        const double n = a.extent;
        // Only the entries the step rewrote change: a move never changes the size, and a resize changes the
        // position only when the edge it counts from moves.
        if (!a.move)
            size.setFraction(double(far - near) / n);
        // The fraction is measured from the side the corner counts from. On a width of 1920, a
        // near edge at 480 gives 0.25, and for a right-hand corner a far edge at 1440 gives (1920
        // − 1440) / 1920, also 0.25.
        if (a.move || (a.fromFar ? a.farMoves : a.nearMoves))
            position.setFraction(a.fromFar ? (n - double(far)) / n : double(near) / n);
    }
}

// Zones run row by row through a 3 × 3 grid, so 0 is the top-left corner and 8 the bottom-right.
// The middle and unknown numbers give 0, which snapResize treats as nothing to move but
// fitSnapToDevice reads as a move.
unsigned snapEdgesOfZone(int zone)
{
    switch (zone) {
    case 0: return SnapLeft | SnapTop;
    case 1: return SnapTop;
    case 2: return SnapRight | SnapTop;
    case 3: return SnapLeft;
    case 5: return SnapRight;
    case 6: return SnapLeft | SnapBottom;
    case 7: return SnapBottom;
    case 8: return SnapRight | SnapBottom;
    default: return 0;
    }
}

SnapResult snapMove(const PixelRect& proposed, const SnapTargets& targets, const PixelRect& canvas, int32_t reach)
{
    const int64_t L = proposed.left, R = proposed.right, T = proposed.top, B = proposed.bottom;
    // A shift may not carry the window across a canvas edge it did not already cross.
    const auto allowedX = [&](int64_t s) {
        // Each side passes if it ends inside the canvas or the shift leads back towards it. With
        // the canvas starting at 0 and the window at −5, a shift of −3 is refused, while +3 passes
        // the left-hand test although the window still sticks out.
        return (L + s >= canvas.left || L + s >= L) && (R + s <= canvas.right || R + s <= R);
    };
    const auto allowedY = [&](int64_t s) {
        return (T + s >= canvas.top || T + s >= T) && (B + s <= canvas.bottom || B + s <= B);
    };
    // The axes are searched independently, so a window can snap in x and stay free in y.
    const auto dx = nearestShift({L, R, centreOf(L, R)}, targets.xs, reach, allowedX);
    const auto dy = nearestShift({T, B, centreOf(T, B)}, targets.ys, reach, allowedY);
    SnapResult out;
    out.rect = proposed;
    if (dx) {
        // Both edges take the same shift, so the size is unchanged.
        out.rect.left = int32_t(L + *dx);
        out.rect.right = int32_t(R + *dx);
    }
    if (dy) {
        out.rect.top = int32_t(T + *dy);
        out.rect.bottom = int32_t(B + *dy);
    }
    out.guides = guidesOf(out.rect, SnapLeft | SnapTop | SnapRight | SnapBottom, true, targets);
    return out;
}

SnapResult snapResize(const PixelRect& proposed, unsigned edges, const SnapTargets& targets, const PixelRect& canvas,
                      int32_t reach)
{
    SnapResult out;
    out.rect = proposed;
    // Held in 64 bits like the shifts, so the size tests below cannot overflow.
    const int64_t m = kMinWindowSize;
    PixelRect& r = out.rect;
    if (edges & SnapLeft) {
        if (const auto s = nearestShift({r.left}, targets.xs, reach, [&](int64_t d) {
                return r.left + d >= canvas.left && r.right - (r.left + d) >= m;
            }))
            r.left = int32_t(r.left + *s);
    }
    if (edges & SnapRight) {
        // The limits filter the candidates instead of clamping the result. For a right edge at 200
        // with targets 194 and 205 and the canvas ending at 203, the nearer 205 is refused and 194
        // is taken, provided the window keeps its minimum size.
        if (const auto s = nearestShift({r.right}, targets.xs, reach, [&](int64_t d) {
                return r.right + d <= canvas.right && (r.right + d) - r.left >= m;
            }))
            r.right = int32_t(r.right + *s);
    }
    if (edges & SnapTop) {
        if (const auto s = nearestShift({r.top}, targets.ys, reach, [&](int64_t d) {
                return r.top + d >= canvas.top && r.bottom - (r.top + d) >= m;
            }))
            r.top = int32_t(r.top + *s);
    }
    if (edges & SnapBottom) {
        if (const auto s = nearestShift({r.bottom}, targets.ys, reach, [&](int64_t d) {
                return r.bottom + d <= canvas.bottom && (r.bottom + d) - r.top >= m;
            }))
            r.bottom = int32_t(r.bottom + *s);
    }
    // Centre lines are left out because a resize does not snap them.
    out.guides = guidesOf(r, edges, false, targets);
    return out;
}

void SnapTargets::addGrid(int32_t spacing, const PixelRect& canvas)
{
    // A spacing of 0 would never advance the loop below, and a negative one would run away from
    // its end.
    if (spacing < 1)
        return;
    const auto add = [spacing](std::vector<int32_t>& lines, int32_t from, int32_t to) {
        // Counts in 64 bits so the last addition cannot overflow. The far edge gets a grid line
        // only when the spacing divides the extent: 0 to 100 by 40 gives 0, 40 and 80.
        for (int64_t v = from; v <= to; v += spacing)
            lines.push_back(int32_t(v));
        // Grid lines are merged with what the list already holds, so the order is restored here
        // and the targets can be searched at once.
        std::sort(lines.begin(), lines.end());
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    };
    add(xs, canvas.left, canvas.right);
    add(ys, canvas.top, canvas.bottom);
}

} // namespace tessera
