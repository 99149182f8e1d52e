#pragma once

#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tessera {

// The stacking commands over the selected windows. The drawing order is Z order ascending, equal Z orders by
// index (the window drawn later is on top); the commands write Z order bytes so that the order drawn is the new
// one, and the windows that are not moved keep their order among themselves.
enum class StackOp {
    BringToFront, // above every other window
    SendToBack,   // below every other window
    BringForward, // above the next window drawn above it that it overlaps
    SendBackward, // below the next window drawn below it that it overlaps
};

// The windows 0 .. count − 1 in drawing order.
std::vector<int32_t> drawingOrder(const LayoutBlock& block);

// Returns false, changing nothing, when the drawing order would stay as it is. To front and to back give the
// moved windows Z orders beyond the others' where the 0..255 range allows and leave every other Z order alone;
// otherwise, and for the one-step commands, every window gets its position in the new order as its Z order.
// Overlap is judged on the 1920 × 1080 device screen.
bool restack(LayoutBlock& block, StackOp op, std::span<const int32_t> selection);

} // namespace tessera
