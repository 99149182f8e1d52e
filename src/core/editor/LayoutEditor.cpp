/*
 * Holds one layout and routes its writes through a copy, a comparison and a revision count. An
 * edit runs on a copy, which replaces the block only if the edit's rule keeps it, with the old
 * block pushed to the history first when a step is due. Live edits skip that push, and endGesture
 * makes up for it with one step for the whole drag. Geometry is rebuilt lazily on reading, by
 * comparing the revision, canvas and selection with those it was last computed from.
 */
#include "core/editor/LayoutEditor.h"

#include "core/editor/Compare.h"
#include "core/layout/LayoutName.h"

#include <algorithm>
#include <utility>

namespace tessera {

// The revision goes on counting instead of restarting, since a repeated number could make
// refreshGeometry take the old layout's draw list for current.
void LayoutEditor::replace(const LayoutBlock& block)
{
    m_block = block;
    ++m_revision;
    ResetEditState();
}

void LayoutEditor::ResetEditState()
{
    m_history.ClearHistory();
    m_gesture.reset();
    clearSelection();
}

EditReport LayoutEditor::apply(const Edit& edit)
{
    if (!edit.change)
        return {};
    LayoutBlock changed = m_block;
    const bool wrote = edit.change(changed);

    // counts means a reported change, keep means the copy is taken over. They part only under
    // SameLayout with keepUncounted, where bytes are stored without a history step.
    bool counts = false;
    bool keep = false;
    switch (edit.rule) {
    case EditRule::SameLayout:
        counts = !SameLayout(changed, m_block);
        keep = counts || edit.keepUncounted;
        break;
    case EditRule::SameWindowRecord:
        // The range test comes first so that record() is not called with the default −1.
        counts = edit.record >= 0 && edit.record < kMaxWindows &&
            !SameWindowRecord(changed.record(edit.record), m_block.record(edit.record));
        keep = counts;
        break;
    case EditRule::Written:
    case EditRule::Live:
        counts = wrote;
        keep = wrote;
        break;
    }

    EditReport report;
    report.changed = counts;
    report.countChanged = changed.count() != m_block.count();
    report.live = edit.rule == EditRule::Live;
    report.step = edit.step;
    // This must precede the assignment below, as the snapshot is the block before the edit.
    if (counts && edit.rule != EditRule::Live)
        m_history.PushUndoSnapshot(m_block);
    if (keep) {
        m_block = changed;
        ++m_revision;
    } else {
        report.countChanged = false;
    }
    return report;
}

bool LayoutEditor::undo()
{
    if (!m_history.Undo(m_block))
        return false;
    ++m_revision;
    return true;
}

bool LayoutEditor::redo()
{
    if (!m_history.Redo(m_block))
        return false;
    ++m_revision;
    return true;
}

bool LayoutEditor::renameLayout(const QString& name)
{
    LayoutBlock renamed = m_block;
    storeLayoutName(renamed, name);
    if (renamed == m_block)
        return false;
    m_block = renamed;
    ++m_revision;
    return true;
}

void LayoutEditor::beginGesture() { m_gesture = m_block; }

EditReport LayoutEditor::endGesture()
{
    EditReport report;
    if (!m_gesture)
        return report;
    if (!SameLayout(m_block, *m_gesture)) {
        m_history.PushUndoSnapshot(*m_gesture);
        report.changed = true;
        report.countChanged = m_block.count() != m_gesture->count();
    }
    m_gesture.reset();
    return report;
}

void LayoutEditor::setSelection(std::vector<int32_t> selection, int32_t primary)
{
    m_selection = std::move(selection);
    // A primary outside the list falls back to the first entry: {4, 2} with primary 7 gives 4.
    if (m_selection.empty())
        m_primary = -1;
    else if (std::find(m_selection.begin(), m_selection.end(), primary) == m_selection.end())
        m_primary = m_selection.front();
    else
        m_primary = primary;
}

const std::vector<DrawItem>& LayoutEditor::drawList() const
{
    refreshGeometry();
    return m_drawList;
}

const HitCache& LayoutEditor::hitCache() const
{
    refreshGeometry();
    return m_hitCache;
}

void LayoutEditor::refreshGeometry() const
{
    const bool sameBlock = m_geometryValid && m_geometryRevision == m_revision;
    const bool sameCanvas = m_geometryValid && m_geometryCanvas == m_canvas;
    if (!sameBlock || !sameCanvas) {
        m_drawList = buildDrawList(m_block, m_canvas);
        m_hitCache.RebuildHitCache(m_drawList);
        m_geometryRevision = m_revision;
        m_geometryCanvas = m_canvas;
    } else if (m_geometrySelection == m_selection && m_geometryPrimary == m_primary) {
        return;
    }
    // Reached after a rebuild even if the selection is unchanged, because a new list needs its
    // marks set again. A change of selection alone gets here without rebuilding rectangles or hit
    // cache.
    for (DrawItem& item : m_drawList) {
        if (std::find(m_selection.begin(), m_selection.end(), item.index) == m_selection.end())
            item.mark = DrawMark::None;
        else
            item.mark = item.index == m_primary ? DrawMark::Primary : DrawMark::Selected;
    }
    m_geometrySelection = m_selection;
    m_geometryPrimary = m_primary;
    m_geometryValid = true;
}

} // namespace tessera
