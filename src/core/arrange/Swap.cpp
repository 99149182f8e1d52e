/*
 * Exchanges the placement bytes of two window records in place and reports whether that made a
 * difference.
 */
#include "core/arrange/Swap.h"

#include <utility>

namespace tessera {

bool swapWindows(LayoutBlock& block, int32_t a, int32_t b)
{
    const int32_t count = block.windowCount();
    if (a == b || a < 0 || b < 0 || a >= count || b >= count)
        return false;
    const WindowRecord before(std::as_const(block).record(a));
    auto ra = block.record(a).mutableBytes();
    auto rb = block.record(b).mutableBytes();
    std::swap(ra[0], rb[0]);
    for (Axis axis : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        const size_t entry = size_t(WindowRecordView::entryOffset(axis));
        std::swap(ra[entry], rb[entry]);
        // Bytes 1..7 of the entry are passed over, so they stay with their own window.
        for (size_t k = 8; k < size_t(kCoordinateEntrySize); ++k)
            std::swap(ra[entry + k], rb[entry + k]);
    }
    // Checking one window is enough: a swapped byte pair that differs changes both records.
    return WindowRecord(std::as_const(block).record(a)) != before;
}

} // namespace tessera
