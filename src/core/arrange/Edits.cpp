#include "core/arrange/Edits.h"

#include <algorithm>

namespace tessera {

Edit KeyStepEdit(const LayoutEditor& editor, ArrowKey key, bool shift)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.step = true;
    edit.change = [&editor, key, shift](LayoutBlock& block) {
        return ApplyKeyStep(block, editor.hitCache(), editor.selection(), key, shift, editor.canvas());
    };
    return edit;
}

Edit KeyStepEdit(const LayoutEditor& editor, ArrowKey key, bool shift, const PixelRect& bounds)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.step = true;
    edit.change = [&editor, key, shift, bounds](LayoutBlock& block) {
        return ApplyKeyStep(block, editor.hitCache(), editor.selection(), key, shift, editor.canvas(), bounds);
    };
    return edit;
}

Edit AlignEdit(const LayoutEditor& editor, AlignOp op)
{
    Edit edit;
    edit.rule = EditRule::Written;
    edit.change = [&editor, op](LayoutBlock& block) {
        return AlignOrMatchSize(block, op, editor.selection(), editor.primaryWindow(), editor.hitCache(),
                                editor.canvas());
    };
    return edit;
}

Edit DistributeEdit(const LayoutEditor& editor, DistributeDirection direction)
{
    Edit edit;
    edit.rule = EditRule::SameLayout;
    edit.keepUncounted = true;
    edit.change = [&editor, direction](LayoutBlock& block) { return Distribute(block, editor.selection(), direction); };
    return edit;
}

Edit WindowRecordEdit(int32_t index, const WindowRecord& record)
{
    Edit edit;
    edit.rule = EditRule::SameWindowRecord;
    edit.record = index;
    edit.change = [index, record](LayoutBlock& block) {
        if (index < 0 || index >= kMaxWindows)
            return false;
        std::ranges::copy(record.bytes(), block.record(index).mutableBytes().begin());
        return true;
    };
    return edit;
}

} // namespace tessera
