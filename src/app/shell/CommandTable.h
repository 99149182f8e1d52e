#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tessera {

// One numbered command: everything the menus, accelerators, toolbars, status prompts and tooltips show of it.
struct CommandInfo {
    uint32_t id = 0;
    QString menuText;           // with "&" access letter and "\t" before the shortcut text; empty: no menu item
    QString prompt;             // status-bar prompt while pointed at
    QString tooltip;            // tooltip beside a toolbar button
    QList<QKeySequence> keys;   // accelerators
    QString icon;               // resource path of the toolbar image; empty: no button
    bool enabledAtStart = true; // grayed in the menu at start
    bool checkable = false;
    bool checkedAtStart = false; // a checkable command's mark before its owner's checked predicate first speaks
};

// A menu of the main menu bar: its title and its items; 0 stands for a separator.
struct MenuLayout {
    QString title;
    std::vector<uint32_t> items;
};

// The one table of commands from which the frame builds menus, accelerators, toolbars and prompts. The texts
// come in the program's current language: the frame builds its menus from here again when the language changes.
class CommandTable {
    Q_DECLARE_TR_FUNCTIONS(CommandTable)
public:
    static std::vector<CommandInfo> commands();
    static std::optional<CommandInfo> find(uint32_t id);

    static std::vector<MenuLayout> menus();
    // The menu bar's arrangement menu: align, distribute, match size, stacking, split and merge.
    static std::vector<uint32_t> arrangeMenu();
    // The items of the submenu a menu entry opens, or nullptr when the entry is a plain command.
    static const std::vector<uint32_t>* submenu(uint32_t id);
    // Toolbar buttons left to right; 0 stands for a separator.
    static const std::vector<uint32_t>& mainToolbar();
    static const std::vector<uint32_t>& arrangeToolbar();

private:
    static std::vector<CommandInfo> build();
};

} // namespace tessera
