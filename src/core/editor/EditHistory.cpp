/*
 * Keeps whole-layout snapshots on two stacks and swaps the live layout with the top one; undo and
 * redo are the same swap with the stacks exchanged.
 */
#include "core/editor/EditHistory.h"

namespace tessera {

void EditHistory::PushUndoSnapshot(const LayoutBlock& before)
{
    m_undo.push_back(before);
    m_redo.clear();
}

void EditHistory::ClearHistory()
{
    m_undo.clear();
    m_redo.clear();
}

namespace {

bool swapTop(std::vector<LayoutBlock>& from, std::vector<LayoutBlock>& to, LayoutBlock& current)
{
    if (from.empty())
        return false;
    // The live layout is saved before it is overwritten, so the opposite call can restore it.
    to.push_back(current);
    current = from.back();
    from.pop_back();
    return true;
}

} // namespace

bool EditHistory::Undo(LayoutBlock& current) { return swapTop(m_undo, m_redo, current); }
bool EditHistory::Redo(LayoutBlock& current) { return swapTop(m_redo, m_undo, current); }

} // namespace tessera
