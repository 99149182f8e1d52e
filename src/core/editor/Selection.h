#pragma once

#include <cstdint>
#include <vector>

namespace tessera {

// What the shell shows after the selection changed: the primary window's details, or the list of all selected
// windows. Nothing means the selection was left as it was (and nothing needs repainting).
enum class SelectionText { Nothing, WindowInfo, SelectedWindows };

// The selected windows, in order, and the primary window among them. Invariant: primary() is −1 exactly when
// the list is empty, else one of its entries; each index appears at most once.
class Selection {
public:
    Selection() = default;
    // Takes over a stored selection. Repeated indices after the first are dropped; a primary that is not in a
    // non-empty list is taken as the list's first entry.
    Selection(const std::vector<int32_t>& list, int32_t primary);

    const std::vector<int32_t>& list() const { return m_list; }
    int32_t primary() const { return m_primary; }
    bool isEmpty() const { return m_list.empty(); }
    int size() const { return int(m_list.size()); }
    bool contains(int32_t index) const;

    void clear();
    // The selection becomes exactly [index], index primary; a negative index clears it.
    void selectOnly(int32_t index);

    // A single press on the canvas that hit `hit` (−1: no window), with the modifiers held. Shift is tested
    // before Ctrl:
    //  - Shift toggles the window: removing the primary promotes the first remaining entry; adding to an empty
    //    selection makes it primary;
    //  - Ctrl puts an unselected window at the front and makes the window primary;
    //  - no modifier selects only that window; on empty canvas it clears the selection;
    //  - Shift or Ctrl on empty canvas changes nothing.
    SelectionText press(int32_t hit, bool shift, bool ctrl);

    // A double click: the selection becomes exactly [hit], or empty when no window was hit. Returns true when
    // the canvas must be repainted because a primary window was dropped.
    bool doubleClick(int32_t hit);

    // The end of a rubber band that enclosed `inside` (window indices, in the order to add them), with the
    // modifiers held at its press:
    //  - no modifier: the selection becomes `inside`, its first entry primary (the press has cleared it already);
    //  - Shift adds the windows not yet selected; an empty selection takes the first added as primary;
    //  - Ctrl toggles each window; removing the primary promotes the first remaining entry.
    // Shift is tested before Ctrl. Returns Nothing when the selection is as it was, else how to show it.
    SelectionText marquee(const std::vector<int32_t>& inside, bool shift, bool ctrl);

private:
    std::vector<int32_t> m_list;
    int32_t m_primary = -1;
};

} // namespace tessera
