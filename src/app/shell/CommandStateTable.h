#pragma once

#include <QAction>
#include <QHash>
#include <QSet>

#include <cstdint>

namespace tessera {

// What the commands are enabled for, read from the actions themselves: an action is the one holder of its enable
// state (menu item, key and button follow it). Besides, the table knows which commands have had a state written by
// their owner's rule since start-up: the arrangement commands at once, undo and redo from the first change of the
// history on.
class CommandStateTable {
public:
    explicit CommandStateTable(const QHash<uint32_t, QAction*>& actions) : m_actions(actions) {}

    bool isEnabled(uint32_t id) const
    {
        const QAction* a = m_actions.value(id, nullptr);
        return a && a->isEnabled();
    }
    bool contains(uint32_t id) const { return m_written.contains(id); }
    void markWritten(uint32_t id) { m_written.insert(id); }

private:
    const QHash<uint32_t, QAction*>& m_actions;
    QSet<uint32_t> m_written;
};

} // namespace tessera
