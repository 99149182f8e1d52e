#include "core/arrange/Distribute.h"

#include "core/editor/Compare.h"

#include <algorithm>
#include <vector>

namespace tessera {

namespace {

// Corners 1 and 3 measure X from the right, 2 and 3 measure Y from the bottom; any other corner value is measured
// from the left and top, as the geometry mapping does, so the window still lands in its own column or row.
bool fromRight(uint8_t corner) { return measuresFromRight(corner); }
bool fromBottom(uint8_t corner) { return measuresFromBottom(corner); }

void setRelative(CoordinateEntryView e, double fraction)
{
    e.setMode(uint8_t(CoordMode::Relative));
    e.setFraction(fraction);
}

} // namespace

bool distribute(LayoutBlock& block, std::span<const int32_t> selection, DistributeDirection direction)
{
    std::vector<int32_t> sorted;
    sorted.reserve(selection.size());
    for (int32_t w : selection)
        if (w >= 0 && w < kMaxWindows)
            sorted.push_back(w);
    std::ranges::sort(sorted);
    if (sorted.empty())
        return false;

    const LayoutBlock before = block;
    const double n = double(sorted.size());
    const bool horizontal = direction == DistributeDirection::Horizontal;
    for (size_t k = 0; k < sorted.size(); ++k) {
        WindowRecordView r = block.record(sorted[k]);
        const bool fromFarSide = horizontal ? fromRight(r.corner()) : fromBottom(r.corner());
        const double position = fromFarSide ? (n - 1.0 - double(k)) / n : double(k) / n;
        setRelative(r.entry(horizontal ? Axis::X : Axis::Y), position);
        setRelative(r.entry(horizontal ? Axis::W : Axis::H), 1.0 / n);
    }

    // A layout that differs from the old one only below what SameLayout tells apart keeps the new values but
    // is no edit: no history step, no modified flag.
    return !SameLayout(block, before);
}

} // namespace tessera
