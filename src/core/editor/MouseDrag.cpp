/*
 * Turns pointer positions on the canvas into hover state, record rewrites and rubber bands. A
 * hover leaves the zone, target and rectangle that the following press takes up as a resize;
 * without a zone, the press itself picks a window to move or starts a band. Steps add the
 * pointer's movement to an unsnapped rectangle, snap a copy of it and write that copy to the
 * target's record. Ending a drag lowers the flags, while target and zone keep their last values.
 */
#include "core/editor/MouseDrag.h"

#include "core/editor/DragStep.h"

#include <algorithm>
#include <utility>

namespace tessera {

bool MouseDrag::hover(const HitCache& cache, int32_t x, int32_t y)
{
    const ZoneHit hit = zoneAt(cache, x, y);
    if (hit.isZone()) {
        m_zone = hit.zone;
        m_dragRect = hit.rect;
        m_freeRect = hit.rect;
        m_target = hit.index;
        m_resizeHover = true;
        return true;
    }
    const bool was = m_resizeHover;
    m_resizeHover = false;
    return was;
}

SelectionText MouseDrag::press(const HitCache& cache, int32_t x, int32_t y, bool shift, bool ctrl, Selection& selection)
{
    SelectionText text = SelectionText::Nothing;
    if (!m_resizeHover) {
        const HitResult b = cache.HitTest(x, y);
        text = selection.press(b.index, shift, ctrl);
        if (b.index >= 0) {
            m_moving = true;
            m_target = b.index;
            m_dragRect = b.rect;
            m_freeRect = b.rect;
        }
    }
    m_snapSuspended = false;
    m_guides.clear();
    // Emptying this makes the first snapping step collect its targets anew, which is also when a
    // new grid spacing is read.
    m_targetsCanvas.reset();
    m_others.clear();
    m_otherIndices.clear();
    if (m_resizeHover || m_moving) {
        // The target is left out, or the window would snap to its own old edges.
        for (const HitEntry& e : cache.entries())
            if (e.index != m_target) {
                m_others.push_back(e.rect);
                m_otherIndices.push_back(e.index);
            }
    }
    m_lastX = x;
    m_lastY = y;
    m_buttonDown = true;
    m_bandPress = !m_resizeHover && !m_moving;
    m_bandShown = false;
    m_bandShift = shift;
    m_bandCtrl = ctrl;
    // The band's moving end starts at the press, so a bandTo at the same point counts as no
    // movement.
    m_bandX = x;
    m_bandY = y;
    return text;
}

bool MouseDrag::step(int32_t x, int32_t y, const PixelRect& canvas, const PixelRect& bounds, LayoutBlock& layout)
{
    if (!m_buttonDown)
        return false;
    // Deltas in 64 bits: pointer positions are small, but a wrapped delta must not overflow.
    const auto dx = int32_t(int64_t(x) - m_lastX);
    const auto dy = int32_t(int64_t(y) - m_lastY);
    PixelRect n;
    if (m_resizeHover)
        n = resizeStep(m_freeRect, m_zone, dx, dy, bounds);
    else if (m_moving)
        n = moveStep(m_freeRect, dx, dy, bounds);
    else
        return false;
    // Kept before snapping: if it has left = 103 and is written as 100, a further movement of 3
    // gives 106, not 103, so slow movement can still leave a target.
    m_freeRect = n;
    m_guides.clear();
    const bool snapping = m_snapping && !m_snapSuspended;
    if (snapping) {
        // An empty optional differs from every canvas, so this runs on the first snapping step
        // after a press and again only when the canvas changes.
        if (m_targetsCanvas != canvas) {
            m_targets = SnapTargets::collect(m_others, canvas);
            m_targets.addGrid(m_grid, canvas);
            m_deviceLines = DeviceLines::collect(layout, m_otherIndices, canvas);
            m_targetsCanvas = canvas;
        }
        SnapResult snapped =
            m_resizeHover ? snapResize(n, snapEdgesOfZone(m_zone), m_targets, canvas) : snapMove(n, m_targets, canvas);
        n = snapped.rect;
        m_guides = std::move(snapped.guides);
    }

    bool changed = false;
    if (n != m_dragRect && m_target >= 0 && m_target < kMaxWindows) {
        // Must be read before RectToRecord overwrites the record; a resize fit needs the edge that
        // stays put as it was.
        const PixelRect before = RecordToRect(kDeviceScreen, std::as_const(layout).record(m_target));
        RectToRecord(layout.record(m_target), canvas, n, m_dragRect);
        if (snapping)
            fitSnapToDevice(layout.record(m_target), n, before, m_resizeHover ? snapEdgesOfZone(m_zone) : 0,
                            m_deviceLines);
        m_dragRect = n;
        changed = true;
    }
    // Advances even when nothing was written, since the movement is already in the free rectangle.
    m_lastX = x;
    m_lastY = y;
    return changed;
}

void MouseDrag::suspendSnapping()
{
    if (m_buttonDown)
        m_snapSuspended = true;
}

bool MouseDrag::finish()
{
    const bool ended = m_buttonDown && (m_resizeHover || m_moving);
    m_buttonDown = false;
    m_resizeHover = false;
    m_moving = false;
    m_guides.clear();
    m_bandPress = false;
    m_bandShown = false;
    return ended;
}

void MouseDrag::reset()
{
    m_buttonDown = false;
    m_resizeHover = false;
    m_moving = false;
    m_guides.clear();
    m_bandPress = false;
    m_bandShown = false;
}

std::optional<PixelRect> MouseDrag::band() const
{
    if (!isBandPress() || !m_bandShown)
        return std::nullopt;
    // The pixels under the press and under the pointer both belong to the band.
    PixelRect r = normalizedRect(PixelRect{m_lastX, m_lastY, m_bandX, m_bandY});
    // A press at (10, 10) with the pointer at (4, 20) gives 4 to 11 across and 10 to 21 down.
    r.right = wrapInt32(int64_t(r.right) + 1);
    r.bottom = wrapInt32(int64_t(r.bottom) + 1);
    return r;
}

bool MouseDrag::bandTo(int32_t x, int32_t y)
{
    if (!isBandPress() || (x == m_bandX && y == m_bandY))
        return false;
    m_bandX = x;
    m_bandY = y;
    // Stays set, so returning to the press point leaves a band of one pixel.
    m_bandShown = true;
    return true;
}

SelectionText MouseDrag::finishBand(const HitCache& cache, Selection& selection)
{
    // Must come before finish, which drops the flags that band tests; the modifiers of the press
    // outlast it.
    const std::optional<PixelRect> drawn = band();
    finish();
    if (!drawn)
        return SelectionText::Nothing;
    return selection.marquee(windowsInside(cache, *drawn), m_bandShift, m_bandCtrl);
}

std::vector<int32_t> windowsInside(const HitCache& cache, const PixelRect& band)
{
    std::vector<int32_t> inside;
    for (const HitEntry& e : cache.entries()) {
        const PixelRect& r = e.rect;
        if (r.left >= band.left && r.top >= band.top && r.right <= band.right && r.bottom <= band.bottom)
            inside.push_back(e.index);
    }
    // The cache lists the topmost window first; after sorting, the lowest index becomes primary in
    // a marquee without modifiers.
    std::sort(inside.begin(), inside.end());
    return inside;
}

CursorKind MouseDrag::cursor() const
{
    if (m_resizeHover)
        return cursorForZone(m_zone);
    if (m_moving)
        return CursorKind::Move;
    return CursorKind::Arrow;
}

} // namespace tessera
