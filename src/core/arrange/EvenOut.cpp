/*
 * Plans equal widths or heights for a selected row or column, then writes them back to the layout.
 * The planning step never touches the layout: it collects and sorts the windows' device-screen
 * rectangles, checks them, and computes a target for each. The refusal query and the command both
 * run that plan, so they agree on what is refused.
 */
#include "core/arrange/EvenOut.h"

#include "core/arrange/Split.h"
#include "core/editor/Geometry.h"
#include "core/layout/RecordCodes.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace tessera {

namespace {

struct Placed {
    int32_t index;
    PixelRect rect;
};

// A non-empty refusal means targets is empty. Otherwise targets[k] belongs to placed[k], so the
// two vectors must stay the same length and order.
struct Plan {
    QString refusal;
    std::vector<Placed> placed;     // in order along the row or column
    std::vector<PixelRect> targets; // the same windows afterwards
};

// Along the row (column): where a window starts and ends; across it: the same for the other axis.
struct Axes {
    bool widths;
    int32_t lead(const PixelRect& r) const { return widths ? r.left : r.top; }
    int32_t trail(const PixelRect& r) const { return widths ? r.right : r.bottom; }
    int32_t crossLead(const PixelRect& r) const { return widths ? r.top : r.left; }
    int32_t crossTrail(const PixelRect& r) const { return widths ? r.bottom : r.right; }
};

Plan plan(const LayoutBlock& block, std::span<const int32_t> selection, EvenOutDirection direction)
{
    const Axes axes{direction == EvenOutDirection::Widths};
    Plan p;
    const int32_t count = block.windowCount();
    // Repeated and out-of-range indices drop out before the size check: {2, 2, 9} in a layout of
    // five windows leaves one window and is refused.
    for (int32_t i : selection)
        if (i >= 0 && i < count && std::ranges::none_of(p.placed, [i](const Placed& q) { return q.index == i; }))
            p.placed.push_back({i, RecordToRect(kDeviceScreen, block.record(i))});
    if (p.placed.size() < 2) {
        p.refusal = QCoreApplication::translate("EvenOut", "请至少选中两个窗口。");
        return p;
    }
    std::ranges::sort(p.placed, [&](const Placed& a, const Placed& b) {
        return std::pair(axes.lead(a.rect), a.index) < std::pair(axes.lead(b.rect), b.index);
    });

    // The shared cross range is the highest lead and the lowest trail over the windows. It is
    // 64-bit, like the gaps, so differences of extreme coordinates cannot overflow.
    int64_t crossFrom = axes.crossLead(p.placed.front().rect);
    int64_t crossTo = axes.crossTrail(p.placed.front().rect);
    int64_t gaps = 0;
    for (size_t k = 0; k < p.placed.size(); ++k) {
        const PixelRect& r = p.placed[k].rect;
        crossFrom = std::max<int64_t>(crossFrom, axes.crossLead(r));
        crossTo = std::min<int64_t>(crossTo, axes.crossTrail(r));
        if (k == 0)
            continue;
        const int64_t gap = int64_t(axes.lead(r)) - axes.trail(p.placed[k - 1].rect);
        if (gap < 0) {
            p.refusal = axes.widths ? QCoreApplication::translate("EvenOut", "选中的窗口左右重叠，不成一行。")
                                    : QCoreApplication::translate("EvenOut", "选中的窗口上下重叠，不成一列。");
            return p;
        }
        gaps += gap;
    }
    // Trailing edges are exclusive, so equality also means no common pixel: rows 0..100 and
    // 100..200 only touch.
    if (crossFrom >= crossTo) {
        p.refusal = axes.widths
            ? QCoreApplication::translate("EvenOut", "选中的窗口上下错开，没有共同的像素行，不成一行。")
            : QCoreApplication::translate("EvenOut", "选中的窗口左右错开，没有共同的像素列，不成一列。");
        return p;
    }

    const int64_t n = int64_t(p.placed.size());
    const int64_t start = axes.lead(p.placed.front().rect);
    // With the gaps taken out, this is the sum of the present sizes, so evening out redistributes
    // pixels without adding any.
    const int64_t room = int64_t(axes.trail(p.placed.back().rect)) - start - gaps;
    // The pieces differ by one pixel at most, the first is among the smallest.
    const int64_t smallest = evenBoundary(room, n, 1);
    if (smallest < kMinWindowSize) {
        p.refusal = (axes.widths ? QCoreApplication::translate("EvenOut", "均分后的宽度只有 %1 像素，小于 %2 像素。")
                                 : QCoreApplication::translate("EvenOut", "均分后的高度只有 %1 像素，小于 %2 像素。"))
                        .arg(smallest)
                        .arg(kMinWindowSize);
        return p;
    }

    // Each target is shifted by the original gaps before it. Windows 0..100, 110..200 and 300..400
    // have gaps 10 and 100 and room 290, cut at 0, 96, 193 and 290; they become 0..96, 106..203
    // and 303..400.
    int64_t gapsBefore = 0;
    for (int64_t k = 0; k < n; ++k) {
        const PixelRect& r = p.placed[size_t(k)].rect;
        if (k > 0)
            gapsBefore += int64_t(axes.lead(r)) - axes.trail(p.placed[size_t(k - 1)].rect);
        const int32_t from = wrapInt32(start + gapsBefore + evenBoundary(room, n, k));
        const int32_t to = wrapInt32(start + gapsBefore + evenBoundary(room, n, k + 1));
        // Starting from the old rectangle keeps the edges across the row as they were.
        PixelRect t = r;
        (axes.widths ? t.left : t.top) = from;
        (axes.widths ? t.right : t.bottom) = to;
        p.targets.push_back(t);
    }
    return p;
}

} // namespace

QString evenOutRefusal(const LayoutBlock& block, std::span<const int32_t> selection, EvenOutDirection direction)
{
    return plan(block, selection, direction).refusal;
}

bool evenOut(LayoutBlock& block, std::span<const int32_t> selection, EvenOutDirection direction)
{
    const Plan p = plan(block, selection, direction);
    // This must come before the loop: a refused plan can hold placed windows but no targets to
    // index.
    if (!p.refusal.isEmpty())
        return false;
    bool changed = false;
    for (size_t k = 0; k < p.placed.size(); ++k) {
        // A window already in place is not rewritten, so its stored values stay as they are.
        if (p.targets[k] == p.placed[k].rect)
            continue;
        RectToRecord(block.record(p.placed[k].index), kDeviceScreen, p.targets[k], p.placed[k].rect);
        changed = true;
    }
    return changed;
}

} // namespace tessera
