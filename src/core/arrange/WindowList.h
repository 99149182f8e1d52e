#pragma once

#include "core/layout/LayoutBlock.h"

#include <QPoint>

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
std::optional<int32_t> addWindow(LayoutBlock& block);

// The same new window with its centre at `devicePoint` on the 1920 × 1080 device screen, moved only as far as it
// must to lie wholly on the screen. Its position is written as relative fractions that land on the device pixel;
// at the screen's centre the record is byte for byte addWindow's.
std::optional<int32_t> addWindowAt(LayoutBlock& block, QPoint devicePoint);

// Puts `records` in at index `at` (0..count), moving the windows from `at` on up by their number, each keeping
// its Z order byte. Empty, changing nothing, when they would not fit or `at` is out of range; else their indices.
std::vector<int32_t> insertWindows(LayoutBlock& block, int32_t at, std::span<const WindowRecord> records);

// Window `index` takes `record`'s bytes except the name bytes, which stay the layout's.
void putWindow(LayoutBlock& block, int32_t index, const WindowRecord& record);

// Removes the windows of `selection` (indices outside 0..count − 1 are skipped) and closes the gap: later windows
// move down and renumber. The freed records at the end are cleared. Returns false, changing nothing, when
// nothing would be removed or no window would be left.
bool deleteWindows(LayoutBlock& block, std::span<const int32_t> selection);

// Appends a copy of each window of `selection`, in selection order, offset by kDuplicateOffset of the screen
// to the right and down (relative entries by the fraction, absolute ones by its pixels on the 1920 × 1080
// device screen, each measured from its own reference corner) and drawn above every other window. Returns the
// new windows' indices; empty, changing nothing, when they would not fit in the layout.
std::vector<int32_t> duplicateWindows(LayoutBlock& block, std::span<const int32_t> selection);

// Moves a window by `steps` duplicate offsets, right and down, each entry measured from its own reference corner
// as duplicateWindows does.
void offsetWindow(WindowRecordView record, int steps);

// Appends `records` as new windows drawn above every other window, in order. Empty, changing nothing, when they
// would not fit.
std::vector<int32_t> appendWindows(LayoutBlock& block, std::span<const WindowRecord> records);

} // namespace tessera
