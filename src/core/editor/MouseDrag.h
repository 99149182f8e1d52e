#pragma once

#include "core/editor/Geometry.h"
#include "core/editor/HandleZones.h"
#include "core/editor/HitCache.h"
#include "core/editor/Selection.h"
#include "core/editor/Snap.h"
#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tessera {

// The mouse interaction on the canvas, without any widget: hover over handle zones, press, drag steps and the
// end of a drag. The shell feeds it pointer positions in canvas coordinates and acts on what it returns
// (status text, repaint, cursor); the history step of a drag is the editing model's (LayoutEditor's gesture).
//
// States: idle; hovering a zone (resize-hover); resizing (resize-hover + button down); moving (moving + button
// down); pressed on empty canvas (button down only).
class MouseDrag {
public:
    // Pointer move with no button down. Returns true when the cursor may have to change.
    bool hover(const HitCache& cache, int32_t x, int32_t y);

    // Left button down. A press while a zone is hovered starts a resize of that window and leaves the selection
    // as it is; otherwise the press goes through the selection rules and, on a window, starts a move of it (also
    // after a Shift-click has just removed it from the selection). The result says which status text to show;
    // anything but Nothing also means the selection changed.
    SelectionText press(const HitCache& cache, int32_t x, int32_t y, bool shift, bool ctrl, Selection& selection);

    // Pointer move with the button down: one drag step by the movement since the previous step. Returns true
    // when the drag target's record was rewritten (RectToRecord with the canvas area, the new rectangle and the
    // previous step's rectangle); the caller then marks the document modified, shows the window info and
    // repaints. After a press on empty canvas nothing happens and the last pointer position stays at the press.
    //
    // With snapping on, the steps still move an unsnapped rectangle by the pointer's movement, and what is
    // written is that rectangle snapped (snapMove, or snapResize of the zone's edges) to the other windows as
    // they were at the press and to the canvas; where a snapped line lies on a target placed in fractions of the
    // screen, the relative entries are then fitted so that it lies on the target on the device too
    // (fitSnapToDevice). With snapping off the written rectangle is the unsnapped one.
    bool step(int32_t x, int32_t y, const PixelRect& canvas, LayoutBlock& layout)
    {
        return step(x, y, canvas, canvas, layout);
    }
    // The same with the limits of moves and resizes apart from the canvas: a view that shows room around the
    // canvas lets windows be dragged into it (and back) within `bounds`, while records are still written against
    // `canvas` and snapping still targets it.
    bool step(int32_t x, int32_t y, const PixelRect& canvas, const PixelRect& bounds, LayoutBlock& layout);

    // Whether drags snap (off at first). Takes effect from the next step.
    void setSnapping(bool on) { m_snapping = on; }
    // With snapping, edges also snap to the lines of a grid of `spacing` canvas pixels; 0: no grid. Takes effect
    // from the next press.
    void setGrid(int32_t spacing) { m_grid = spacing; }
    bool isSnapping() const { return m_snapping; }
    // No snapping for the rest of the drag under way (the user holds the key that overrides it); the next press
    // snaps again.
    void suspendSnapping();
    // The lines the last step's rectangle snapped to; empty when no drag is under way or nothing snapped.
    const std::vector<SnapGuide>& guides() const { return m_guides; }

    // Ends whatever the mouse was doing: release, pointer leaving the canvas, an arrow key, focus lost. Returns
    // true when a move or resize ended (its steps may have changed the layout). All flags go off.
    bool finish();

    // Back to idle, with nothing recorded (a new layout replaces the document).
    void reset();

    // The rubber band of a press on empty canvas. The pointer's moves with the button down stretch it from the
    // press to the pointer; a press and release without movement never shows one.
    // Whether a press on empty canvas is under way (the band may not be shown yet).
    bool isBandPress() const { return m_buttonDown && m_bandPress; }
    // The band as it stands, once the pointer has moved since the press: the pixels from the press's to the
    // pointer's, both included (right and bottom one past them).
    std::optional<PixelRect> band() const;
    // Stretches the band to the pointer. Returns true when the band changed (the canvas must repaint).
    bool bandTo(int32_t x, int32_t y);
    // Ends a press on empty canvas: when a band was drawn, the windows wholly inside it go through the
    // selection's marquee rule with the modifiers of the press. The button is up afterwards; the result is what
    // Selection::marquee returns (Nothing without a band).
    SelectionText finishBand(const HitCache& cache, Selection& selection);

    CursorKind cursor() const;
    bool isButtonDown() const { return m_buttonDown; }
    bool isResizeHover() const { return m_resizeHover; }
    bool isMoving() const { return m_moving; }
    int zone() const { return m_zone; }
    int32_t target() const { return m_target; }

private:
    bool m_resizeHover = false;
    bool m_moving = false;
    bool m_buttonDown = false;
    int m_zone = kNoZone;
    int32_t m_target = -1;
    PixelRect m_dragRect; // as last written to the record
    PixelRect m_freeRect; // as the steps move it, before snapping
    bool m_snapping = false;
    int32_t m_grid = 0;
    bool m_snapSuspended = false;
    std::vector<PixelRect> m_others; // the other windows at the press
    std::vector<int32_t> m_otherIndices;
    std::optional<PixelRect> m_targetsCanvas;
    SnapTargets m_targets;
    DeviceLines m_deviceLines;
    std::vector<SnapGuide> m_guides;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;
    bool m_bandPress = false;
    bool m_bandShown = false;
    bool m_bandShift = false;
    bool m_bandCtrl = false;
    int32_t m_bandX = 0; // the pointer's end of the band; the press is m_lastX, m_lastY
    int32_t m_bandY = 0;
};

// The windows whose rectangles lie wholly inside `band` (edges may touch), by index ascending.
std::vector<int32_t> windowsInside(const HitCache& cache, const PixelRect& band);

} // namespace tessera
