#pragma once

#include "app/shell/CommandStateTable.h"

#include <QAction>
#include <QHash>
#include <QObject>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessera {

// Where a command's behaviour is registered: each owner registers its commands with their handler and their
// enabled and checked predicates, the frame gives every row of the command table its one action (menu item, keys
// and button), and `updateStates` sets each action from its predicates. No other place names a command's handler
// or its rule.
class CommandRouter : public QObject {
    Q_OBJECT
public:
    // Called with the action's check state after the trigger (false for commands that are not checkable).
    using Handler = std::function<void(bool checked)>;
    // std::nullopt: the action keeps the state it has (a rule that does not apply yet).
    using Predicate = std::function<std::optional<bool>()>;

    explicit CommandRouter(QObject* parent = nullptr);

    // The frame's action for a row of the command table.
    void addAction(uint32_t id, QAction* action);
    QAction* action(uint32_t id) const { return m_actions.value(id, nullptr); }

    // Registers `owner`'s command `id`: triggering the action calls `handler` while `owner` lives (an empty
    // handler: the command does nothing, as a placeholder item); `enabled` and `checked`, when given, decide the
    // action's states at every `updateStates`. A command has one owner; the registrations are listed by `owners`.
    template <typename F>
    void registerCommand(uint32_t id, const QObject* owner, F handler, Predicate enabled = {}, Predicate checked = {})
    {
        Handler h;
        if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>)
            h = {};
        else if constexpr (std::is_invocable_v<F, bool>)
            h = std::move(handler);
        else
            h = [f = std::move(handler)](bool) { f(); };
        add(id, owner, std::move(h), std::move(enabled), std::move(checked));
    }

    // Of the commands `ids`, one is checked at a time (a second click on the checked one leaves it checked).
    void makeExclusive(std::initializer_list<uint32_t> ids);

    // Sets every registered command's enabled and checked state from its predicates, as they are now; with an
    // owner, only that owner's commands.
    void updateStates(const QObject* owner = nullptr);

    // Which commands have had an enabled state written since start-up, and the actions' enable states.
    const CommandStateTable& states() const { return m_states; }
    // The owners that registered command `id`, one entry per registration.
    std::vector<const QObject*> owners(uint32_t id) const;

private:
    struct Registration {
        uint32_t id = 0;
        const QObject* owner = nullptr;
        Predicate enabled;
        Predicate checked;
    };
    void add(uint32_t id, const QObject* owner, Handler handler, Predicate enabled, Predicate checked);

    QHash<uint32_t, QAction*> m_actions;
    std::vector<Registration> m_registrations;
    CommandStateTable m_states{m_actions};
};

} // namespace tessera
