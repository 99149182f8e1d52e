#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <vector>

namespace tessera {

enum class ArrowKey { Left, Up, Right, Down };

// One arrow-key step of one window. Without Shift the window moves one pixel unless its edge on that side has
// reached the canvas's edge on that side; with Shift only the right or bottom edge moves: Left/Up shrink down to
// kMinWindowSize, Right/Down grow up to the canvas edge. Returns r unchanged at a limit.
PixelRect keyStepRect(const PixelRect& r, ArrowKey key, bool shift, const PixelRect& canvas);

// One key press over the selection, in list order: each window's rectangle comes from the hit cache (the last
// drawing), and each window whose rectangle changes is written back with RectToRecord. Limits hold window by
// window. A selected window without a hit-cache entry is skipped. Returns true when any record was written;
// the caller then records one history step for the whole press.
// `bounds` limits the steps where it differs from the canvas the records are written against (a view with room
// around the canvas).
bool applyKeyStep(LayoutBlock& block, const HitCache& cache, const std::vector<int32_t>& selection, ArrowKey key,
                  bool shift, const PixelRect& canvas);
bool applyKeyStep(LayoutBlock& block, const HitCache& cache, const std::vector<int32_t>& selection, ArrowKey key,
                  bool shift, const PixelRect& canvas, const PixelRect& bounds);

} // namespace tessera
