#pragma once

#include "core/editor/EditHistory.h"
#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/layout/LayoutBlock.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tessera {

// Which comparison decides whether an edit changed the layout (and so becomes a history step).
enum class EditRule {
    SameLayout,       // the whole layout compared with SameLayout
    SameWindowRecord, // only Edit::record compared with SameWindowRecord
    Written,          // the change's own answer: it wrote only what moved or resized
    Live,             // one step of a longer edit (a mouse drag): written at once, no history step
};

// One edit of the layout. `change` works on a copy of the block and returns whether it wrote anything.
struct Edit {
    EditRule rule = EditRule::SameLayout;
    // The record SameWindowRecord compares.
    int32_t record = -1;
    // For SameLayout: bytes that the comparison does not count as a change still stay in the layout (the copy
    // is kept), without a history step.
    bool keepUncounted = false;
    std::function<bool(LayoutBlock& block)> change;
};

// What an edit did.
struct EditReport {
    bool changed = false;      // the layout changed: modified, redrawn; a history step unless the edit was Live
    bool countChanged = false; // the window count differs from before
    bool live = false;         // one step of a longer edit; its end is announced as an edit of its own
};

// The editing model of one layout: the block, its undo history, the selection with its primary window, and the
// draw list with the hit geometry for the current canvas. The geometry is a function of the block and the canvas
// (the marks, of the selection) and is never stale: it is computed again whenever one of them differs from what
// it was computed from, at the moment it is read, so hit-testing, the arrow keys and the align commands see the
// layout as it is now, whether or not anything was painted in between.
class LayoutEditor {
public:
    const LayoutBlock& block() const { return m_block; }
    // Direct access for writes that are no edits (the layout name) and for loading; nothing is recorded.
    LayoutBlock& mutableBlock() { return m_block; }

    // A layout of another origin (new, open, recovery): the history and the selection do not carry over.
    void replace(const LayoutBlock& block);

    // Copies the block, runs the change on the copy, compares as the edit's rule says and, when it changed,
    // records the block as it was as one history step and takes the copy.
    EditReport apply(const Edit& edit);
    // Returns false, changing nothing, when there is nothing to undo or redo.
    bool undo();
    bool redo();
    const EditHistory& history() const { return m_history; }
    void PushUndoSnapshot(const LayoutBlock& before) { m_history.PushUndoSnapshot(before); }
    void ClearHistory() { m_history.ClearHistory(); }

    // Ordered selection, each index at most once; the primary window is one of them, or −1 exactly when the
    // selection is empty.
    const std::vector<int32_t>& selection() const { return m_selection; }
    int32_t primaryWindow() const { return m_primary; }
    // Replaces selection and primary window together; a primary not in a non-empty list is taken as its first.
    void setSelection(std::vector<int32_t> selection, int32_t primary);
    void clearSelection() { setSelection({}, -1); }

    // The drawing area the geometry is computed for.
    const PixelRect& canvas() const { return m_canvas; }
    void setCanvas(const PixelRect& canvas) { m_canvas = canvas; }
    // The windows in drawing order with their rectangles and selection marks.
    const std::vector<DrawItem>& drawList() const;
    // The same windows, topmost first, for hit-testing.
    const HitCache& hitCache() const;

private:
    void refreshGeometry() const;

    LayoutBlock m_block;
    EditHistory m_history;
    std::vector<int32_t> m_selection;
    int32_t m_primary = -1;
    PixelRect m_canvas;

    // What the geometry below was computed from.
    mutable bool m_geometryValid = false;
    mutable LayoutBlock m_geometryBlock;
    mutable PixelRect m_geometryCanvas;
    mutable std::vector<int32_t> m_geometrySelection;
    mutable int32_t m_geometryPrimary = -1;
    mutable std::vector<DrawItem> m_drawList;
    mutable HitCache m_hitCache;
};

} // namespace tessera
