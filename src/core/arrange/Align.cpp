/*
 * Lines windows up with a primary window, or gives them its size, by editing their coordinate
 * records. For each selected window the wanted rectangle is worked out from the rectangles last
 * drawn, and that comparison alone decides whether the window counts as changed. The record is
 * then written by one of two routes: the primary's stored value is copied where it means the same
 * for both windows, otherwise the new rectangle goes back through RectToRecord. Copying spares the
 * value a trip through whole pixels.
 */
#include "core/arrange/Align.h"

#include <optional>
#include <utility>

namespace tessera {

namespace {

// A copied X or Y lines up an edge only if both windows measure from that edge. Two windows
// measured from the right share their right edge when their X values match, but their left edges
// then differ unless the widths are equal too.
bool cornerOnLeft(uint8_t c) { return !measuresFromRight(c); }
bool cornerOnRight(uint8_t c) { return measuresFromRight(c); }
bool cornerAtTop(uint8_t c) { return !measuresFromBottom(c); }
bool cornerAtBottom(uint8_t c) { return measuresFromBottom(c); }

// Edge arithmetic in 64 bits, wrapped to 32 like the geometry mapping, so rectangles from a damaged file near the
// int32 limits cannot overflow.
PixelRect targetRect(AlignOp op, const PixelRect& r, const PixelRect& o)
{
    // The window's own size, which the four edge commands keep: Left with r.left = 100 turns an o
    // of 300..500 into 100..300.
    const int64_t ow = int64_t(o.right) - o.left;
    const int64_t oh = int64_t(o.bottom) - o.top;
    PixelRect n = o;
    switch (op) {
    case AlignOp::Left:
        n.left = r.left;
        n.right = wrapInt32(r.left + ow);
        break;
    case AlignOp::Right:
        n.right = r.right;
        n.left = wrapInt32(r.right - ow);
        break;
    case AlignOp::Top:
        n.top = r.top;
        n.bottom = wrapInt32(r.top + oh);
        break;
    case AlignOp::Bottom:
        n.bottom = r.bottom;
        n.top = wrapInt32(r.bottom - oh);
        break;
    // The size commands hold the left and top edges here, but this rectangle only serves to detect
    // a change. What gets stored is the primary's size entry, so a window measured from the right
    // grows at its left edge instead.
    case AlignOp::SameWidth: n.right = wrapInt32(int64_t(o.left) + (int64_t(r.right) - r.left)); break;
    case AlignOp::SameHeight: n.bottom = wrapInt32(int64_t(o.top) + (int64_t(r.bottom) - r.top)); break;
    case AlignOp::SameSize:
        n.right = wrapInt32(int64_t(o.left) + (int64_t(r.right) - r.left));
        n.bottom = wrapInt32(int64_t(o.top) + (int64_t(r.bottom) - r.top));
        break;
    }
    return n;
}

// Aligning an edge copies the primary window's X or Y only when both windows measure it from that same side;
// otherwise the new edge is turned into the window's own terms.
void alignEdge(WindowRecordView w, ConstWindowRecordView p, bool sameSide, Axis axis, int32_t extent,
               const PixelRect& canvas, const PixelRect& n, const PixelRect& o)
{
    if (sameSide)
        copyCoordinateValue(w.entry(axis), p.entry(axis), extent);
    else
        RectToRecord(w, canvas, n, o);
}

} // namespace

void copyCoordinateValue(CoordinateEntryView target, ConstCoordinateEntryView primary, int32_t extent)
{
    if (target.isRelative() == primary.isRelative()) {
        if (target.isRelative())
            target.setFraction(primary.fraction());
        else
            target.setPixels(primary.pixels());
    } else if (target.isRelative()) {
        // With an extent of 1920, 480 pixels become 0.25.
        target.setFraction(double(primary.pixels()) / double(extent));
    } else {
        // A fraction of 0.3333 of 1920 is 639.936 and is stored as 639, not 640.
        target.setPixels(truncToInt(primary.fraction() * double(extent)));
    }
}

bool alignOrMatchSize(LayoutBlock& block, AlignOp op, std::span<const int32_t> selection, int32_t primary,
                      const HitCache& hitCache, const PixelRect& canvas)
{
    if (primary < 0 || primary >= kMaxWindows)
        return false;
    const std::optional<PixelRect> primaryRect = hitCache.rectOf(primary);
    if (!primaryRect || primaryRect->width() <= 0 || primaryRect->height() <= 0)
        return false;
    const int32_t cw = canvas.width();
    const int32_t ch = canvas.height();
    if (cw <= 0 || ch <= 0)
        return false;

    const PixelRect r = *primaryRect;
    // A view into the block that is being edited, read again for each window; its values hold
    // because the loop skips the primary.
    const ConstWindowRecordView p = std::as_const(block).record(primary);
    bool changed = false;
    for (int32_t index : selection) {
        if (index == primary || index < 0 || index >= kMaxWindows)
            continue;
        const PixelRect o = hitCache.rectOf(index).value_or(PixelRect{});
        const PixelRect n = targetRect(op, r, o);
        // Compared in drawn pixels, so a window whose stored value differs but which already draws
        // in the right place keeps that value.
        if (n == o)
            continue;
        // Counted on the strength of the rectangles, before anything is written; the stored values
        // are not compared afterwards.
        changed = true;
        WindowRecordView w = block.record(index);
        switch (op) {
        case AlignOp::Left:
            alignEdge(w, p, cornerOnLeft(w.corner()) && cornerOnLeft(p.corner()), Axis::X, cw, canvas, n, o);
            break;
        case AlignOp::Right:
            alignEdge(w, p, cornerOnRight(w.corner()) && cornerOnRight(p.corner()), Axis::X, cw, canvas, n, o);
            break;
        case AlignOp::Top:
            alignEdge(w, p, cornerAtTop(w.corner()) && cornerAtTop(p.corner()), Axis::Y, ch, canvas, n, o);
            break;
        case AlignOp::Bottom:
            alignEdge(w, p, cornerAtBottom(w.corner()) && cornerAtBottom(p.corner()), Axis::Y, ch, canvas, n, o);
            break;
        case AlignOp::SameWidth: copyCoordinateValue(w.entry(Axis::W), p.entry(Axis::W), cw); break;
        case AlignOp::SameHeight: copyCoordinateValue(w.entry(Axis::H), p.entry(Axis::H), ch); break;
        // Each dimension is copied with its own extent and keeps its own mode, so a window may
        // take the width as a fraction and the height in pixels.
        case AlignOp::SameSize:
            copyCoordinateValue(w.entry(Axis::W), p.entry(Axis::W), cw);
            copyCoordinateValue(w.entry(Axis::H), p.entry(Axis::H), ch);
            break;
        }
    }
    return changed;
}

} // namespace tessera
