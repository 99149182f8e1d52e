#pragma once

#include "core/editor/Geometry.h"
#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tessera {

// Snapping while a window is moved or resized with the mouse: each moving edge (and, when moving, the window's
// centre lines) is pulled to the nearest target within reach. Targets are the other windows' edges and centre
// lines and the canvas's edges and centre lines. A snap that would break a drag rule (leave the canvas, or a
// size under kMinWindowSize) is not taken.
inline constexpr int32_t kSnapReach = 8;

// A thin guide along an edge that snapped: a vertical line at x = position, or a horizontal one at y = position.
struct SnapGuide {
    bool vertical = true;
    int32_t position = 0;
    friend bool operator==(const SnapGuide&, const SnapGuide&) = default;
};

struct SnapTargets {
    std::vector<int32_t> xs; // vertical lines
    std::vector<int32_t> ys; // horizontal lines

    // The edges and centre lines of `others` and of `canvas`, each line once, in ascending order.
    static SnapTargets collect(const std::vector<PixelRect>& others, const PixelRect& canvas);
    // Adds the lines of a grid of `spacing` pixels from the canvas's top-left corner, inside the canvas; the
    // lines stay ascending, each once. A spacing below 1 adds nothing.
    void addGrid(int32_t spacing, const PixelRect& canvas);
};

struct SnapResult {
    PixelRect rect;
    std::vector<SnapGuide> guides; // every edge or centre line of `rect` that lies on a target
};

// Which edges a resize moves; a move moves them all, with the centre lines.
enum SnapEdge : unsigned { SnapLeft = 1, SnapTop = 2, SnapRight = 4, SnapBottom = 8 };

// The edges a resize in handle zone `zone` (0..8 without 4, as the handle zones are numbered) moves.
unsigned snapEdgesOfZone(int zone);

// `proposed` moved as a whole onto the nearest target per axis.
SnapResult snapMove(const PixelRect& proposed, const SnapTargets& targets, const PixelRect& canvas,
                    int32_t reach = kSnapReach);
// The moving `edges` of `proposed` each pulled onto its nearest target; the other edges stay.
SnapResult snapResize(const PixelRect& proposed, unsigned edges, const SnapTargets& targets, const PixelRect& canvas,
                      int32_t reach = kSnapReach);

// Canvas lines are rounded from the device screen, so a line that lies on a target on the canvas may still miss
// it by a device pixel. Where a target line is placed in fractions of the screen (a canvas edge or centre line, or
// a line of a window whose entries on that axis are both relative), this is its device pixel, so a window snapped
// to it can be written flush on the device as well.
struct DeviceLine {
    int32_t canvas = 0;
    int32_t device = 0;
};

struct DeviceLines {
    std::vector<DeviceLine> xs;
    std::vector<DeviceLine> ys;

    // The canvas's lines and those of the windows `others` of `layout`, laid out on `canvas`. Where two targets
    // share a canvas line, the first one (the canvas, then the windows in list order) gives its device pixel.
    static DeviceLines collect(const LayoutBlock& layout, const std::vector<int32_t>& others, const PixelRect& canvas);
    // The device pixel of the target on canvas line `canvasLine`, or nothing when no such target is placed in
    // fractions.
    std::optional<int32_t> find(bool vertical, int32_t canvasLine) const;
};

// After a snapped drag step wrote `record` (RectToRecord of `snapped`): on each axis whose position and size
// entries are both relative, where a line the step moved lies on a device line, the entries the step rewrote are
// set so that the line falls on that device pixel on the device screen. `before` is the window's device rectangle
// before the step, which gives a resize its fixed edge; `edges` the edges a resize moves (0 for a move, whose
// edges and centre lines all count). Absolute entries and lines of targets placed in pixels keep what the step
// wrote.
void fitSnapToDevice(WindowRecordView record, const PixelRect& snapped, const PixelRect& before, unsigned edges,
                     const DeviceLines& lines);

} // namespace tessera
