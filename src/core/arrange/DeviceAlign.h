#pragma once

#include "core/arrange/Distribute.h"
#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <span>

namespace tessera {

// Lining windows up on the 1920 × 1080 device screen, whatever the canvas: edges and centres against the primary
// window or against the screen itself, and equal gaps between neighbours.
enum class DeviceAlignOp {
    Left,
    Right,
    Top,
    Bottom,
    HorizontalCentres, // moved sideways until their centres share the reference's X
    VerticalCentres,   // moved up or down until their centres share the reference's Y
};

// Moves the selected windows (indices outside 0..count − 1 skipped) to the reference's edge or centre. With
// `toScreen` the reference is the device screen and every selected window moves, one is enough; otherwise it is
// the primary window and the primary stays. A centre that falls between two pixels is taken on the left or top
// one. Only the position changes, each entry keeping its mode (RectToRecord). Returns whether a window moved;
// nothing is written for a window that is where it should be.
bool alignOnDevice(LayoutBlock& block, DeviceAlignOp op, std::span<const int32_t> selection, int32_t primary,
                   bool toScreen);

// Equal gaps between the selected windows along one direction: ordered by their left (top) edge, ties by index,
// the first and the last stay and the ones between move so that every gap between neighbours is the same to the
// device pixel; when the free room does not divide evenly, the gaps differ by one pixel, the larger ones spread
// across the row. Needs three windows or more. Returns whether a window moved.
bool distributeEqualGaps(LayoutBlock& block, std::span<const int32_t> selection, DistributeDirection direction);

} // namespace tessera
