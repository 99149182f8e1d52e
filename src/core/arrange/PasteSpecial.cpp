/*
 * Reads one window from clipboard text and applies its placement or crop to the selected windows.
 * Placement goes through device-screen rectangles: the target's new rectangle is computed and
 * written in the target's own modes, then stored values are copied over it where both records
 * express them the same way. Crop skips the geometry and copies fields directly.
 */
#include "core/arrange/PasteSpecial.h"

#include "core/editor/Geometry.h"
#include "core/layout/RecordCodes.h"

#include <utility>

namespace tessera {

PasteSource pasteSource(const QByteArray& text)
{
    PasteSource source;
    if (text.trimmed().isEmpty()) {
        // Blank text counts as no text, which is the default kind of a refusal.
        source.refusal = PasteRefusal{};
        return source;
    }
    PastedWindowsResult pasted = pastedWindows(text);
    if (pasted.error)
        source.refusal = PasteRefusal{PasteRefusal::Kind::NotWindows, *pasted.error, 0, 0};
    else
        source.window = pasted.records.front();
    return source;
}

namespace {

// Where the target lies after the paste, on the device screen.
PixelRect pastedRect(PasteSpecialPart part, const PixelRect& s, const PixelRect& o, uint8_t targetCorner)
{
    // Sizes and shifted edges are computed in 64 bits and narrowed only when stored.
    const int64_t ow = int64_t(o.right) - o.left;
    const int64_t oh = int64_t(o.bottom) - o.top;
    const int64_t sw = int64_t(s.right) - s.left;
    const int64_t sh = int64_t(s.bottom) - s.top;
    const bool fromRight = measuresFromRight(targetCorner);
    const bool fromBottom = measuresFromBottom(targetCorner);
    PixelRect n = o;
    switch (part) {
    // The edge the target is measured from meets the source's, and the other follows from the
    // target's size. With source 100..500 and target 800..1000, a target measured from the left
    // goes to 100..300, one measured from the right to 300..500.
    case PasteSpecialPart::Position:
        n.left = fromRight ? wrapInt32(s.right - ow) : s.left;
        n.right = fromRight ? s.right : wrapInt32(s.left + ow);
        n.top = fromBottom ? wrapInt32(s.bottom - oh) : s.top;
        n.bottom = fromBottom ? s.bottom : wrapInt32(s.top + oh);
        break;
    // The measured edge stays and the opposite one moves: target 800..1000 taking a width of 400
    // becomes 800..1200 from the left, or 600..1000 from the right.
    case PasteSpecialPart::Size:
        if (fromRight)
            n.left = wrapInt32(o.right - sw);
        else
            n.right = wrapInt32(o.left + sw);
        if (fromBottom)
            n.top = wrapInt32(o.bottom - sh);
        else
            n.bottom = wrapInt32(o.top + sh);
        break;
    case PasteSpecialPart::PositionAndSize: n = s; break;
    case PasteSpecialPart::Crop: break;
    }
    return n;
}

// Both entries must have the same mode; otherwise a fraction would be read as pixels or the
// reverse.
void takeValue(CoordinateEntryView target, ConstCoordinateEntryView source)
{
    if (target.isRelative())
        target.setFraction(source.fraction());
    else
        target.setPixels(source.pixels());
}

void pastePlace(WindowRecordView target, ConstWindowRecordView source, PasteSpecialPart part)
{
    const PixelRect s = RecordToRect(kDeviceScreen, source);
    const PixelRect o = RecordToRect(kDeviceScreen, target);
    // The rectangle goes in first and exact values second. In the other order, the whole-pixel
    // result would overwrite a copied fraction.
    RectToRecord(target, kDeviceScreen, pastedRect(part, s, o, target.corner()), o);

    const bool position = part != PasteSpecialPart::Size;
    const bool size = part != PasteSpecialPart::Position;
    const auto same = [&](Axis a) { return target.entry(a).isRelative() == source.entry(a).isRelative(); };
    if (size) {
        for (Axis a : {Axis::W, Axis::H})
            if (same(a))
                takeValue(target.entry(a), source.entry(a));
    }
    if (position) {
        // An equal number measured from opposite sides means a different place, so X and Y need
        // the same side as well as the same mode. Width and height above need only the mode.
        if (same(Axis::X) && measuresFromRight(target.corner()) == measuresFromRight(source.corner()))
            takeValue(target.entry(Axis::X), source.entry(Axis::X));
        if (same(Axis::Y) && measuresFromBottom(target.corner()) == measuresFromBottom(source.corner()))
            takeValue(target.entry(Axis::Y), source.entry(Axis::Y));
    }
}

void pasteCrop(WindowRecordView target, ConstWindowRecordView source)
{
    target.setCropType(source.cropType());
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        CoordinateEntryView t = target.entry(a);
        const ConstCoordinateEntryView from = source.entry(a);
        // The mode travels with the value because it decides how those bytes are read.
        t.setCropMode(from.cropMode());
        t.setCropPixels(from.cropPixels()); // the four bytes as they stand, pixels or a percentage
    }
}

} // namespace

bool pasteSpecial(LayoutBlock& block, std::span<const int32_t> selection, const WindowRecord& source,
                  PasteSpecialPart part)
{
    const int32_t count = block.windowCount();
    bool changed = false;
    for (int32_t index : selection) {
        if (index < 0 || index >= count)
            continue;
        // The view writes into the block in place, so a copy is needed to tell afterwards whether
        // anything changed.
        const WindowRecord before(std::as_const(block).record(index));
        WindowRecordView target = block.record(index);
        if (part == PasteSpecialPart::Crop)
            pasteCrop(target, source);
        else
            pastePlace(target, source, part);
        changed |= WindowRecord(std::as_const(block).record(index)) != before;
    }
    return changed;
}

} // namespace tessera
