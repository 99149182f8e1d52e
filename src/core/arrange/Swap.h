#pragma once

#include "core/layout/LayoutBlock.h"

#include <cstdint>

namespace tessera {

// Two windows exchange places: the reference corner and, in each of the four coordinate entries, the value mode
// and the value (bytes 0 and 8..15), so each window lies exactly where the other lay, on every canvas. Each keeps
// its number, Z order, aspect mode and crop (the crop type, and the crop mode and crop value its entries hold),
// its name bytes and the entries' reserved bytes. Returns whether a byte changed; false for the same window twice
// or an index outside 0..count − 1.
bool swapWindows(LayoutBlock& block, int32_t a, int32_t b);

} // namespace tessera
