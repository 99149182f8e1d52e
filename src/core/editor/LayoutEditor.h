#pragma once

#include "core/editor/EditHistory.h"
#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/layout/LayoutBlock.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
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
    // A pointer or key step of the selected windows: afterwards the shell shows the primary window's values
    // whatever the size of the selection.
    bool step = false;
    std::function<bool(LayoutBlock& block)> change;
};

// What an edit did.
struct EditReport {
    bool changed = false;      // the layout changed: modified, redrawn; a history step unless the edit was Live
    bool countChanged = false; // the window count differs from before
    bool live = false;         // one step of a longer edit; its end is announced as an edit of its own
    bool step = false;         // a pointer or key step of the selected windows (Edit::step)
};

// The editing model of one layout: the block, its undo history, the selection with its primary window, and the
// draw list with the hit geometry for the current canvas. The geometry is a function of the block and the canvas
// (the marks, of the selection) and is never stale: it is computed again whenever one of them differs from what
// it was computed from, at the moment it is read, so hit-testing, the arrow keys and the align commands see the
// layout as it is now, whether or not anything was painted in between. Every write of the block goes through
// this class and counts a revision, so "differs" is a comparison of revisions, not of bytes.
class LayoutEditor {
public:
    const LayoutBlock& block() const { return m_block; }
    // Grows with every write of the block (edit, live step, undo, redo, rename, replace).
    uint64_t revision() const { return m_revision; }

    // A layout of another origin (new, open, recovery): the history and the selection do not carry over.
    void replace(const LayoutBlock& block);

    // Copies the block, runs the change on the copy, compares as the edit's rule says and, when it changed,
    // records the block as it was as one history step and takes the copy.
    EditReport apply(const Edit& edit);
    // Returns false, changing nothing, when there is nothing to undo or redo.
    bool undo();
    bool redo();
    const EditHistory& history() const { return m_history; }
    // After a save: the saved layout is where undo stops.
    void ClearHistory() { m_history.ClearHistory(); }
    // Back to idle: no gesture, nothing selected, no primary window, an empty history. A replaced layout starts
    // from here.
    void ResetEditState();
    // After a save that keeps the history: the current layout is the saved step.
    void markSaved() { m_history.markSaved(); }
    // Steps kept elsewhere (a recovery copy, the kept history of a reopened file) for the current block.
    void restoreHistory(std::vector<LayoutBlock> undo, std::vector<LayoutBlock> redo, std::optional<size_t> savedDepth)
    {
        m_history.restore(std::move(undo), std::move(redo), savedDepth);
    }

    // Stores the layout's name. Returns whether the stored bytes changed; no history step either way (a name is
    // no edit of the windows).
    bool renameLayout(const QString& name);

    // A longer edit (a mouse drag): its steps are applied as Live edits between the two calls. The end compares
    // the layout with the one at the beginning (SameLayout) and, when they differ, records the beginning as one
    // history step; the report says whether it did. A gesture begun again, or a layout replaced, drops the one
    // under way without a step; an end without a beginning reports nothing.
    void beginGesture();
    EditReport endGesture();
    bool inGesture() const { return m_gesture.has_value(); }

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
    uint64_t m_revision = 0;
    std::optional<LayoutBlock> m_gesture; // the layout at the gesture's beginning
    EditHistory m_history;
    std::vector<int32_t> m_selection;
    int32_t m_primary = -1;
    PixelRect m_canvas;

    // What the geometry below was computed from.
    mutable bool m_geometryValid = false;
    mutable uint64_t m_geometryRevision = 0;
    mutable PixelRect m_geometryCanvas;
    mutable std::vector<int32_t> m_geometrySelection;
    mutable int32_t m_geometryPrimary = -1;
    mutable std::vector<DrawItem> m_drawList;
    mutable HitCache m_hitCache;
};

} // namespace tessera
