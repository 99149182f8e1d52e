/*
 * Undo and redo swap the current layout with the top of one stack and push it on the other, so the
 * total of steps stays the same and the saved depth stays valid.
 */
#include "core/editor/EditHistory.h"

#include <utility>

namespace tessera {

void EditHistory::PushUndoSnapshot(const LayoutBlock& before)
{
    // Tested before the push: with a saved depth of 3 and two undo steps, pushing first would make
    // the depths equal and the new edit look saved.
    if (m_saved && *m_saved > m_undo.size())
        m_saved.reset(); // the saved layout was on the redo stack
    m_undo.push_back(before);
    m_redo.clear();
}

void EditHistory::restore(std::vector<LayoutBlock> undo, std::vector<LayoutBlock> redo,
                          std::optional<size_t> savedDepth)
{
    m_undo = std::move(undo);
    m_redo = std::move(redo);
    // A depth above the undo count is kept as long as redo can reach it.
    m_saved = savedDepth && *savedDepth <= m_undo.size() + m_redo.size() ? savedDepth : std::nullopt;
}

void EditHistory::ClearHistory()
{
    m_undo.clear();
    m_redo.clear();
    m_saved.reset();
}

namespace {

bool swapTop(std::vector<LayoutBlock>& from, std::vector<LayoutBlock>& to, LayoutBlock& current)
{
    if (from.empty())
        return false;
    to.push_back(current);
    current = from.back();
    from.pop_back();
    return true;
}

} // namespace

bool EditHistory::Undo(LayoutBlock& current) { return swapTop(m_undo, m_redo, current); }
bool EditHistory::Redo(LayoutBlock& current) { return swapTop(m_redo, m_undo, current); }

} // namespace tessera
