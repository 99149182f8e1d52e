/*
 * Ties each command's action to its owner's handler and rules. A command's action has to be added
 * before its registration, since the handler is connected right then and not kept; the rules are
 * kept and asked anew at each `updateStates`.
 */
#include "app/shell/CommandRouter.h"

#include <QActionGroup>

namespace tessera {

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {}

void CommandRouter::addAction(uint32_t id, QAction* action) { m_actions.insert(id, action); }

void CommandRouter::add(uint32_t id, const QObject* owner, Handler handler, Predicate enabled, Predicate checked)
{
    m_registrations.push_back(Registration{id, owner, std::move(enabled), std::move(checked)});
    QAction* a = action(id);
    if (a && handler)
        connect(a, &QAction::triggered, owner, std::move(handler));
}

void CommandRouter::makeExclusive(std::initializer_list<uint32_t> ids)
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (uint32_t id : ids) {
        if (QAction* a = action(id))
            group->addAction(a);
    }
}

void CommandRouter::updateStates(const QObject* owner)
{
    for (const Registration& r : m_registrations) {
        QAction* a = action(r.id);
        if (!a || (owner && r.owner != owner))
            continue;
        // Only an answer from the enabled rule marks the command as written; std::nullopt leaves
        // the action and the mark alone.
        if (r.enabled) {
            if (const std::optional<bool> on = r.enabled()) {
                m_states.markWritten(r.id);
                a->setEnabled(*on);
            }
        }
        // setChecked() emits toggled, not triggered, so refreshing a mark does not run the
        // handler.
        if (r.checked) {
            if (const std::optional<bool> on = r.checked())
                a->setChecked(*on);
        }
    }
}

std::vector<const QObject*> CommandRouter::owners(uint32_t id) const
{
    std::vector<const QObject*> found;
    for (const Registration& r : m_registrations) {
        if (r.id == id)
            found.push_back(r.owner);
    }
    return found;
}

} // namespace tessera
