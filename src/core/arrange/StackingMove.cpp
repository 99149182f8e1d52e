/*
 * Places a group of windows at a chosen depth of the drawing order. The windows are split into
 * moved and others; the two ends are handed to restack, and a position in between is built here
 * and written as ranks.
 */
#include "core/arrange/StackingMove.h"

#include "core/arrange/Stacking.h"

#include <algorithm>
#include <vector>

namespace tessera {

bool moveInDrawingOrder(LayoutBlock& block, std::span<const int32_t> windows, int position)
{
    const std::vector<int32_t> before = drawingOrder(block);
    const auto isMoved = [&](int32_t i) { return std::find(windows.begin(), windows.end(), i) != windows.end(); };
    std::vector<int32_t> moved;
    std::vector<int32_t> others;
    for (int32_t i : before)
        (isMoved(i) ? moved : others).push_back(i);
    if (moved.empty())
        return false;
    const int below = std::clamp(position, 0, int(others.size()));
    if (below == int(others.size()))
        return restack(block, StackOp::BringToFront, moved);
    if (below == 0)
        return restack(block, StackOp::SendToBack, moved);

    // From 0, 1, 2, 3, moving window 0 to position 2 gives 1, 2, 0, 3, so window 0 gets Z order 2
    // and window 1 gets 0.
    std::vector<int32_t> order(others.begin(), others.begin() + below);
    order.insert(order.end(), moved.begin(), moved.end());
    order.insert(order.end(), others.begin() + below, others.end());
    if (order == before)
        return false;
    for (size_t rank = 0; rank < order.size(); ++rank)
        block.record(order[rank]).setZOrder(uint8_t(rank));
    return true;
}

} // namespace tessera
