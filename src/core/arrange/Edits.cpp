/*
 * Builds Edit values, each pairing a rule with a function that changes a block; building one
 * changes no layout. The function runs later on the block it is handed and returns whether the
 * operation did something. Edits that depend on the selection hold the editor by reference and ask
 * it at that moment, while the other arguments are copied in. The editor therefore has to stay
 * alive, but a caller's temporaries need not.
 */
#include "core/arrange/Edits.h"

#include "core/arrange/Merge.h"
#include "core/arrange/Swap.h"
#include "core/arrange/WindowList.h"

#include <algorithm>

namespace tessera {

Edit keyStepEdit(const LayoutEditor& editor, ArrowKey key, bool shift)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.step = true;
    edit.change = [&editor, key, shift](LayoutBlock& block) {
        return applyKeyStep(block, editor.hitCache(), editor.selection(), key, shift, editor.canvas());
    };
    return edit;
}

Edit keyStepEdit(const LayoutEditor& editor, ArrowKey key, bool shift, const PixelRect& bounds)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.step = true;
    // `bounds` is copied, so the caller's rectangle may go away before the edit runs. The canvas
    // is still passed beside it.
    edit.change = [&editor, key, shift, bounds](LayoutBlock& block) {
        return applyKeyStep(block, editor.hitCache(), editor.selection(), key, shift, editor.canvas(), bounds);
    };
    return edit;
}

Edit alignEdit(const LayoutEditor& editor, AlignOp op)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.change = [&editor, op](LayoutBlock& block) {
        // Works from the rectangles in the hit cache and the canvas, whereas deviceAlignEdit
        // passes neither.
        return alignOrMatchSize(block, op, editor.selection(), editor.primaryWindow(), editor.hitCache(),
                                editor.canvas());
    };
    return edit;
}

Edit distributeEdit(const LayoutEditor& editor, DistributeDirection direction)
{
    Edit edit;
    edit.rule = EditRule::SameLayout;
    // distribute can return false after it has written its fractions, which is why this edit alone
    // sets the flag.
    edit.keepUncounted = true;
    edit.change = [&editor, direction](LayoutBlock& block) { return distribute(block, editor.selection(), direction); };
    return edit;
}

Edit windowRecordEdit(int32_t index, const WindowRecord& record)
{
    Edit edit;
    edit.rule = EditRule::SameWindowRecord;
    edit.record = index;
    edit.change = [index, record](LayoutBlock& block) {
        // Tested before block.record() is called, so an index such as -1 or kMaxWindows leaves the
        // block untouched.
        if (index < 0 || index >= kMaxWindows)
            return false;
        std::ranges::copy(record.bytes(), block.record(index).mutableBytes().begin());
        // True even when the bytes were already equal: telling the records apart is left to the
        // SameWindowRecord rule.
        return true;
    };
    return edit;
}

Edit splitEdit(int32_t window, const SplitGrid& grid)
{
    Edit edit;
    edit.rule = EditRule::SameLayout;
    // An empty result from splitWindow means no split took place, so it becomes false.
    edit.change = [window, grid](LayoutBlock& block) { return !splitWindow(block, window, grid).empty(); };
    return edit;
}

Edit mergeEdit(const LayoutEditor& editor)
{
    Edit edit;
    edit.rule = EditRule::SameLayout;
    edit.change = [&editor](LayoutBlock& block) {
        return mergeWindows(block, editor.selection(), editor.primaryWindow()).has_value();
    };
    return edit;
}

Edit deviceAlignEdit(const LayoutEditor& editor, DeviceAlignOp op, bool toScreen)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.change = [&editor, op, toScreen](LayoutBlock& block) {
        return alignOnDevice(block, op, editor.selection(), editor.primaryWindow(), toScreen);
    };
    return edit;
}

Edit equalGapsEdit(const LayoutEditor& editor, DistributeDirection direction)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.change = [&editor, direction](LayoutBlock& block) {
        return distributeEqualGaps(block, editor.selection(), direction);
    };
    return edit;
}

Edit insertWindowAtEdit(QPoint devicePoint)
{
    Edit edit;
    edit.rule = EditRule::SameLayout;
    edit.change = [devicePoint](LayoutBlock& block) { return addWindowAt(block, devicePoint).has_value(); };
    return edit;
}

Edit swapEdit(const LayoutEditor& editor)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.change = [&editor](LayoutBlock& block) {
        const std::vector<int32_t>& selection = editor.selection();
        // The size test comes first and guards the two index reads. With one or three windows
        // selected, swapWindows is not called and the result is false.
        return selection.size() == 2 && swapWindows(block, selection[0], selection[1]);
    };
    return edit;
}

Edit pasteSpecialEdit(const LayoutEditor& editor, const WindowRecord& source, PasteSpecialPart part)
{
    Edit edit;
    edit.rule = EditRule::Written;
    // `source` is held by value, so it stays as it was when the edit was built, while the target
    // windows are those selected when it runs.
    edit.change = [&editor, source, part](LayoutBlock& block) {
        return pasteSpecial(block, editor.selection(), source, part);
    };
    return edit;
}

Edit evenOutEdit(const LayoutEditor& editor, EvenOutDirection direction)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.change = [&editor, direction](LayoutBlock& block) { return evenOut(block, editor.selection(), direction); };
    return edit;
}

} // namespace tessera
