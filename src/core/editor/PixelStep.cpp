/*
 * Moves or resizes the selected windows by one device pixel per arrow key step, changing a single
 * coordinate entry in each record. pixelStepEdit wraps applyPixelStep as a Written edit, so the
 * returned flag decides whether the layout counts as changed.
 */
#include "core/editor/PixelStep.h"

#include "core/editor/Geometry.h"
#include "core/layout/RecordCodes.h"

namespace tessera {

namespace {

void stepEntry(CoordinateEntryView entry, int32_t delta, int32_t devicePixels)
{
    if (entry.isRelative())
        entry.setFraction(entry.fraction() + double(delta) / double(devicePixels));
    else
        entry.setPixels(wrapInt32(int64_t(entry.pixels()) + delta));
}

} // namespace

bool applyPixelStep(LayoutBlock& block, std::span<const int32_t> selection, ArrowKey key, bool resize)
{
    const bool horizontal = key == ArrowKey::Left || key == ArrowKey::Right;
    const int32_t delta = key == ArrowKey::Right || key == ArrowKey::Down ? 1 : -1;
    const int32_t devicePixels = horizontal ? kDeviceScreen.width() : kDeviceScreen.height();
    bool wrote = false;
    for (int32_t index : selection) {
        if (index < 0 || index >= block.count())
            continue;
        WindowRecordView record = block.record(index);
        if (resize) {
            const PixelRect r = RecordToRect(kDeviceScreen, record);
            // The device rectangle gives the size in pixels for absolute and relative entries
            // alike. At a width of 1, Left skips this window while wider ones still shrink.
            if (delta < 0 && (horizontal ? r.width() : r.height()) <= 1)
                continue;
            stepEntry(record.entry(horizontal ? Axis::W : Axis::H), delta, devicePixels);
        } else {
            // An entry counted from the right falls as the window goes right: with X = 40, Right
            // gives 39.
            const bool fromFarSide =
                horizontal ? measuresFromRight(record.corner()) : measuresFromBottom(record.corner());
            stepEntry(record.entry(horizontal ? Axis::X : Axis::Y), fromFarSide ? -delta : delta, devicePixels);
        }
        wrote = true;
    }
    return wrote;
}

Edit pixelStepEdit(const LayoutEditor& editor, ArrowKey key, bool resize)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.step = true;
    // The editor is held by reference and its selection read when the change runs, so it must
    // outlive the edit.
    edit.change = [&editor, key, resize](LayoutBlock& block) {
        return applyPixelStep(block, editor.selection(), key, resize);
    };
    return edit;
}

} // namespace tessera
