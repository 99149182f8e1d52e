#pragma once

#include <QHash>

#include <cstdint>

namespace tessera {

// The frame's map from command id to enable flag. The canvas writes it whenever the selection or the history
// changes; the frame's update handlers read it. A command without an entry counts as disabled.
class CommandStateTable {
public:
    void set(uint32_t id, bool enabled) { m_flags.insert(id, enabled ? 1 : 0); }
    bool isEnabled(uint32_t id) const { return m_flags.value(id, 0) != 0; }
    bool contains(uint32_t id) const { return m_flags.contains(id); }

private:
    QHash<uint32_t, int32_t> m_flags;
};

} // namespace tessera
