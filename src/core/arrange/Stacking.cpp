/*
 * Reorders windows by working out a new drawing order as a list of indices and then writing Z
 * order bytes that produce it. restack splits the current order into moved and other windows;
 * front and back join the two lists, while the one-step commands walk the list looking for an
 * overlapping neighbour. The bytes are written last, after the new order has been compared with
 * the old one, so an unchanged order leaves the block untouched.
 */
#include "core/arrange/Stacking.h"

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"

#include <algorithm>

namespace tessera {

namespace {

bool overlaps(const PixelRect& a, const PixelRect& b)
{
    const PixelRect n = normalizedRect(a);
    const PixelRect m = normalizedRect(b);
    // The comparisons are strict, so windows that only share an edge, such as 0..960 and
    // 960..1920, do not overlap.
    return n.left < m.right && m.left < n.right && n.top < m.bottom && m.top < n.bottom;
}

// Gives the windows Z orders 0, 1, 2 and so on along `order`, which also separates windows that
// had equal Z orders.
void writeRanks(LayoutBlock& block, const std::vector<int32_t>& order)
{
    for (size_t rank = 0; rank < order.size(); ++rank)
        block.record(order[rank]).setZOrder(uint8_t(rank));
}

} // namespace

std::vector<int32_t> drawingOrder(const LayoutBlock& block)
{
    std::vector<int32_t> order;
    for (const DrawItem& item : buildDrawList(block, kDeviceScreen))
        order.push_back(item.index);
    return order;
}

bool restack(LayoutBlock& block, StackOp op, std::span<const int32_t> selection)
{
    const std::vector<int32_t> before = drawingOrder(block);
    std::vector<bool> selected(static_cast<size_t>(kMaxWindows), false);
    for (int32_t i : selection) {
        // Looking the index up in the drawing order keeps out-of-range values away from the flags,
        // and a repeated index just sets its flag twice.
        if (std::find(before.begin(), before.end(), i) != before.end())
            selected[size_t(i)] = true;
    }
    const auto isSelected = [&](int32_t i) { return selected[size_t(i)]; };
    std::vector<int32_t> order = before;
    std::vector<int32_t> moved;
    std::vector<int32_t> others;
    for (int32_t i : before)
        (isSelected(i) ? moved : others).push_back(i);
    if (moved.empty())
        return false;

    switch (op) {
    case StackOp::BringToFront:
    case StackOp::SendToBack: {
        order = op == StackOp::BringToFront ? others : moved;
        const std::vector<int32_t>& tail = op == StackOp::BringToFront ? moved : others;
        order.insert(order.end(), tail.begin(), tail.end());
        // When all windows are selected there are no others, the joined list equals the old order,
        // and the command ends here.
        if (order == before)
            return false;
        int lo = 256, hi = -1;
        for (int32_t i : others) {
            lo = std::min(lo, int(block.record(i).zOrder()));
            hi = std::max(hi, int(block.record(i).zOrder()));
        }
        const int n = int(moved.size());
        // With others at Z 3 and 9 and two moved windows, to front writes 10 and 11, and to back
        // writes 1 and 2. If the highest other is 254, two more would need 256, so all windows are
        // ranked anew instead.
        if (op == StackOp::BringToFront && hi + n <= 255) {
            for (int k = 0; k < n; ++k)
                block.record(moved[size_t(k)]).setZOrder(uint8_t(hi + 1 + k));
        } else if (op == StackOp::SendToBack && lo - n >= 0 && !others.empty()) {
            for (int k = 0; k < n; ++k)
                block.record(moved[size_t(k)]).setZOrder(uint8_t(lo - n + k));
        } else {
            writeRanks(block, order);
        }
        return true;
    }
    case StackOp::BringForward:
    case StackOp::SendBackward: {
        const bool forward = op == StackOp::BringForward;
        std::vector<PixelRect> rects(static_cast<size_t>(kMaxWindows));
        for (int32_t i : before)
            rects[size_t(i)] = RecordToRect(kDeviceScreen, block.record(i));
        // The topmost moving window goes first when moving up, the lowest when moving down, so that moved
        // windows do not overtake each other.
        std::vector<int32_t> sequence = moved;
        if (forward)
            std::reverse(sequence.begin(), sequence.end());
        const ptrdiff_t step = forward ? 1 : -1;
        for (int32_t w : sequence) {
            const ptrdiff_t at = std::find(order.begin(), order.end(), w) - order.begin();
            for (ptrdiff_t q = at + step; q >= 0 && q < ptrdiff_t(order.size()); q += step) {
                const int32_t other = order[size_t(q)];
                // A selected window stops the search even where it does not overlap, which keeps
                // the moved windows in their order among themselves.
                if (isSelected(other))
                    break;
                if (overlaps(rects[size_t(w)], rects[size_t(other)])) {
                    order.erase(order.begin() + at);
                    // Going up, the erase shifts `other` down to q − 1, so inserting at q lands
                    // just above it: in 0, 1, 2, 3, moving window 0 past 2 gives 1, 2, 0, 3. Going
                    // down, `other` is not shifted, and inserting at q lands just below it.
                    order.insert(order.begin() + q, w);
                    break;
                }
            }
        }
        if (order == before)
            return false;
        writeRanks(block, order);
        return true;
    }
    }
    return false;
}

} // namespace tessera
