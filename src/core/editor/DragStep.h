#pragma once

#include "core/editor/Geometry.h"

#include <cstdint>

namespace tessera {

// One resize step in handle zone `zone` (0..8 without 4) by the pointer's movement since the previous step.
// Each moving edge is first held inside the canvas, then, where the size would fall below kMinWindowSize, set
// kMinWindowSize from the opposite edge; the opposite edges never move. Any other zone leaves the rectangle as
// it is. Because the movement is applied per step, an edge held at a limit follows the pointer back at once.
PixelRect resizeStep(const PixelRect& r, int zone, int32_t dx, int32_t dy, const PixelRect& canvas);

// One move step: the rectangle keeps its size; on each axis it either moves by the full delta or, where that
// would cross a canvas edge, lands against that edge (left/top tested first, so a window larger than the canvas
// lands with its left or top edge on the canvas's).
PixelRect moveStep(const PixelRect& r, int32_t dx, int32_t dy, const PixelRect& canvas);

} // namespace tessera
