#pragma once

#include "core/editor/KeyStep.h"
#include "core/editor/LayoutEditor.h"
#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <span>

namespace tessera {

// One device pixel of the 1920 × 1080 device screen, whatever the canvas size: an absolute entry changes by 1,
// a relative one by 1/1920 (X, W) or 1/1080 (Y, H). A move shifts the window towards the arrow (the X or Y entry
// counts from the window's reference corner, so it falls for a window measured from the right or bottom); a
// resize changes only W (Left narrower, Right wider) or H (Up shorter, Down taller), never below one device
// pixel. Indices outside 0..count − 1 are skipped. Returns true when any record was written.
bool applyPixelStep(LayoutBlock& block, std::span<const int32_t> selection, ArrowKey key, bool resize);

// applyPixelStep over the editor's selection as one edit.
Edit pixelStepEdit(const LayoutEditor& editor, ArrowKey key, bool resize);

} // namespace tessera
