#include "core/editor/Snap.h"

#include "core/editor/DragStep.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace tessera {

namespace {

int32_t centreOf(int64_t a, int64_t b) { return int32_t((a + b) / 2); }

void addLines(std::vector<int32_t>& lines, int32_t a, int32_t b)
{
    lines.push_back(a);
    lines.push_back(b);
    lines.push_back(centreOf(a, b));
}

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
    std::optional<int64_t> best;
    for (int64_t line : from) {
        const auto lo = std::lower_bound(targets.begin(), targets.end(), line - reach);
        for (auto it = lo; it != targets.end() && *it <= line + reach; ++it) {
            const int64_t shift = *it - line;
            if (!allowed(shift))
                continue;
            if (!best || std::llabs(shift) < std::llabs(*best))
                best = shift;
        }
    }
    return best;
}

void addGuides(std::vector<SnapGuide>& guides, bool vertical, const std::vector<int64_t>& lines,
               const std::vector<int32_t>& targets)
{
    for (int64_t line : lines) {
        if (!std::binary_search(targets.begin(), targets.end(), line))
            continue;
        const SnapGuide g{vertical, int32_t(line)};
        if (std::find(guides.begin(), guides.end(), g) == guides.end())
            guides.push_back(g);
    }
}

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

unsigned SnapEdgesOfZone(int zone)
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

SnapResult SnapMove(const PixelRect& proposed, const SnapTargets& targets, const PixelRect& canvas, int32_t reach)
{
    const int64_t L = proposed.left, R = proposed.right, T = proposed.top, B = proposed.bottom;
    // A shift may not carry the window across a canvas edge it did not already cross.
    const auto allowedX = [&](int64_t s) {
        return (L + s >= canvas.left || L + s >= L) && (R + s <= canvas.right || R + s <= R);
    };
    const auto allowedY = [&](int64_t s) {
        return (T + s >= canvas.top || T + s >= T) && (B + s <= canvas.bottom || B + s <= B);
    };
    const auto dx = nearestShift({L, R, centreOf(L, R)}, targets.xs, reach, allowedX);
    const auto dy = nearestShift({T, B, centreOf(T, B)}, targets.ys, reach, allowedY);
    SnapResult out;
    out.rect = proposed;
    if (dx) {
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

SnapResult SnapResize(const PixelRect& proposed, unsigned edges, const SnapTargets& targets, const PixelRect& canvas,
                      int32_t reach)
{
    SnapResult out;
    out.rect = proposed;
    const int64_t m = kMinWindowSize;
    PixelRect& r = out.rect;
    if (edges & SnapLeft) {
        if (const auto s = nearestShift({r.left}, targets.xs, reach, [&](int64_t d) {
                return r.left + d >= canvas.left && r.right - (r.left + d) >= m;
            }))
            r.left = int32_t(r.left + *s);
    }
    if (edges & SnapRight) {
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
    out.guides = guidesOf(r, edges, false, targets);
    return out;
}

} // namespace tessera
