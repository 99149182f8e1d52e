#pragma once

#include "core/layout/LayoutBlock.h"

namespace tessera {

// Tolerant comparisons that decide whether an edit changed anything. Relative values compare at a resolution of
// one hundredth of a percent (truncated), absolute values exactly.

// Mode, crop mode, crop value (relative: float32 × 100 truncated) and value (relative: fraction × 10000
// truncated; absolute: the first four bytes as int32).
bool SameCoordinate(ConstCoordinateEntryView a, ConstCoordinateEntryView b);

// Record bytes 0..3 equal and SameCoordinate for X, Y, W and H. The name bytes are not compared.
bool SameWindowRecord(ConstWindowRecordView a, ConstWindowRecordView b);

// Equal counts and SameWindowRecord for every window below the count. The reserved word and the records at or
// beyond the count are not compared.
bool SameLayout(const LayoutBlock& a, const LayoutBlock& b);

} // namespace tessera
