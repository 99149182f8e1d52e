#pragma once

#include "core/layout/LayoutBlock.h"

#include <vector>

namespace tessera {

// Undo and redo on whole-layout snapshots: each step is a byte copy of the 2600-byte block, so undo puts back
// everything, names and records beyond the count included. No depth limit.
class EditHistory {
public:
    // Records the layout as it was before an edit that changed something; empties the redo stack.
    void PushUndoSnapshot(const LayoutBlock& before);
    void ClearHistory();

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    size_t undoDepth() const { return m_undo.size(); }
    size_t redoDepth() const { return m_redo.size(); }

    // Moves `current` onto the other stack and puts the top snapshot in its place. Returns false, changing
    // nothing, when there is nothing to undo or redo.
    bool Undo(LayoutBlock& current);
    bool Redo(LayoutBlock& current);

private:
    std::vector<LayoutBlock> m_undo;
    std::vector<LayoutBlock> m_redo;
};

} // namespace tessera
