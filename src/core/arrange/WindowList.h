#pragma once

#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessera {

// Adding, removing and duplicating windows. Records hold the layout's name in their bytes 4..7 (four bytes per
// record, from record 0 on): those bytes belong to the name, not to the window, and stay where they are when
// windows are added, removed or renumbered.

// The share of the screen a duplicate is offset by, right and down.
inline constexpr double kDuplicateOffset = 0.02;

// A new last window: half the screen's width and height, centred (relative 25 %, 25 %, 50 %, 50 %), top-left
// corner, aspect "not set", no crop, Z order one above the highest (at most 255). Returns its index, or nothing
// when the layout already has the most windows (or a count outside 1..35).
std::optional<int32_t> AddWindow(LayoutBlock& block);

// Removes the windows of `selection` (indices outside 0..count − 1 are skipped) and closes the gap: later windows
// move down and renumber. The freed records at the end are cleared. Returns false, changing nothing, when
// nothing would be removed or no window would be left.
bool DeleteWindows(LayoutBlock& block, std::span<const int32_t> selection);

// Appends a copy of each window of `selection`, in selection order, offset by kDuplicateOffset of the screen
// to the right and down (relative entries by the fraction, absolute ones by its pixels on the 1920 × 1080
// device screen, each measured from its own reference corner) and drawn above every other window. Returns the
// new windows' indices; empty, changing nothing, when they would not fit in the layout.
std::vector<int32_t> DuplicateWindows(LayoutBlock& block, std::span<const int32_t> selection);

// Moves a window by `steps` duplicate offsets, right and down, each entry measured from its own reference corner
// as DuplicateWindows does.
void OffsetWindow(WindowRecordView record, int steps);

// Appends `records` as new windows drawn above every other window, in order. Empty, changing nothing, when they
// would not fit.
std::vector<int32_t> AppendWindows(LayoutBlock& block, std::span<const WindowRecord> records);

} // namespace tessera
