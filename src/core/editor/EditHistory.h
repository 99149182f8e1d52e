#pragma once

#include "core/layout/LayoutBlock.h"

#include <optional>
#include <vector>

namespace tessera {

// Undo and redo on whole-layout snapshots: each step is a byte copy of the 2600-byte block, so undo puts back
// everything, names and records beyond the count included. No depth limit.
class EditHistory {
public:
    // Records the layout as it was before an edit that changed something; empties the redo stack (and with it a
    // saved step on it).
    void PushUndoSnapshot(const LayoutBlock& before);
    // Empties both stacks and forgets the saved step.
    void ClearHistory();

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    size_t undoDepth() const { return m_undo.size(); }
    size_t redoDepth() const { return m_redo.size(); }

    // Moves `current` onto the other stack and puts the top snapshot in its place. Returns false, changing
    // nothing, when there is nothing to undo or redo.
    bool Undo(LayoutBlock& current);
    bool Redo(LayoutBlock& current);

    // The steps, oldest first: undoSteps().back() is what Undo puts back, redoSteps().back() what Redo does.
    const std::vector<LayoutBlock>& undoSteps() const { return m_undo; }
    const std::vector<LayoutBlock>& redoSteps() const { return m_redo; }
    // Puts back steps kept elsewhere (a file, a recovery copy), replacing the history, with the saved step.
    void restore(std::vector<LayoutBlock> undo, std::vector<LayoutBlock> redo, std::optional<size_t> savedDepth);

    // The saved step: the undo depth at which the layout is the one last saved, or nothing when no step is (never
    // saved, or the saved one went with the redo stack). The current layout is the saved one exactly when
    // atSaved(); undo back to it is unmodified, redo past it modified.
    void markSaved() { m_saved = m_undo.size(); }
    std::optional<size_t> savedDepth() const { return m_saved; }
    bool atSaved() const { return m_saved == m_undo.size(); }

private:
    std::optional<size_t> m_saved;
    std::vector<LayoutBlock> m_undo;
    std::vector<LayoutBlock> m_redo;
};

} // namespace tessera
