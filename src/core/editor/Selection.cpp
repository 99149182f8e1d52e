/*
 * Keeps an ordered list of window indices without repeats, and one primary among them, through
 * clicks, double clicks and rubber bands. Operations that alter the list settle the primary before
 * they return, and the returned text tells the caller what to show.
 */
#include "core/editor/Selection.h"

#include <algorithm>

namespace tessera {

Selection::Selection(const std::vector<int32_t>& list, int32_t primary)
{
    // The list [3, 5, 3] with primary 7 becomes [3, 5] with primary 3.
    for (int32_t index : list)
        if (!contains(index))
            m_list.push_back(index);
    m_primary = m_list.empty() ? -1 : contains(primary) ? primary : m_list.front();
}

bool Selection::contains(int32_t index) const { return std::find(m_list.begin(), m_list.end(), index) != m_list.end(); }

void Selection::clear()
{
    m_list.clear();
    m_primary = -1;
}

void Selection::selectOnly(int32_t index)
{
    if (index < 0) {
        clear();
        return;
    }
    m_list.assign(1, index);
    m_primary = index;
}

SelectionText Selection::press(int32_t hit, bool shift, bool ctrl)
{
    if (hit < 0) {
        if (shift || ctrl)
            return SelectionText::Nothing;
        clear();
        return SelectionText::WindowInfo;
    }
    if (shift) {
        const auto it = std::find(m_list.begin(), m_list.end(), hit);
        if (it != m_list.end()) {
            m_list.erase(it);
            if (m_list.empty())
                m_primary = -1;
            else if (m_primary == hit)
                m_primary = m_list.front();
        } else {
            // A window added with Shift goes to the end and becomes primary only when it is the
            // sole entry.
            m_list.push_back(hit);
            if (m_list.size() == 1)
                m_primary = hit;
        }
        return SelectionText::SelectedWindows;
    }
    if (ctrl) {
        // A window already selected keeps its place, so the primary need not be the first entry.
        if (!contains(hit))
            m_list.insert(m_list.begin(), hit);
        m_primary = hit;
        return SelectionText::SelectedWindows;
    }
    selectOnly(hit);
    return SelectionText::WindowInfo;
}

bool Selection::doubleClick(int32_t hit)
{
    // Taken first, because selectOnly overwrites the primary.
    const bool hadPrimary = m_primary != -1;
    selectOnly(hit);
    return hit < 0 && hadPrimary;
}

SelectionText Selection::marquee(const std::vector<int32_t>& inside, bool shift, bool ctrl)
{
    const std::vector<int32_t> before = m_list;
    const int32_t primaryBefore = m_primary;
    if (!shift && !ctrl) {
        m_list.clear();
        m_primary = -1;
    }
    // With [2, 4] and primary 4, a Ctrl band around 4 and 6 removes 4 and appends 6, giving [2, 6]
    // with primary 2.
    for (int32_t index : inside) {
        const auto it = std::find(m_list.begin(), m_list.end(), index);
        if (it == m_list.end())
            m_list.push_back(index);
        else if (ctrl && !shift)
            m_list.erase(it);
    }
    if (m_list.empty())
        m_primary = -1;
    else if (!contains(m_primary))
        m_primary = m_list.front();
    // Order and primary count as well as membership. A selection that a band emptied is reported
    // as WindowInfo.
    if (m_list == before && m_primary == primaryBefore)
        return SelectionText::Nothing;
    return m_list.size() > 1 ? SelectionText::SelectedWindows : SelectionText::WindowInfo;
}

} // namespace tessera
