/*
 * Holds the editor's commands as data, with their texts, shortcut keys, icons and starting state,
 * along with the menus and toolbars that arrange them. The menu and toolbar lists carry command
 * ids alone, so a caller takes an id from a list and asks find() for its texts, or submenu() for
 * the items below it. A 0 in a list parts two groups and is no command. Whatever holds translated
 * text is built again on each call and follows the current language, while the lists of bare ids
 * are built once and kept.
 */
#include "app/CommandTable.h"

#include "app/CommandIds.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessera {

namespace {

// Makes a QString from a zero-terminated UTF-16 literal without passing it to the translator. It
// serves the icon paths and the language names, which must stay the same whatever the current
// language is.
QString S(const char16_t* s) { return QString::fromUtf16(s); }
// A text of the table in the current language.
QString T(const char* source) { return QCoreApplication::translate("CommandTable", source); }

// Builds the whole table: the fixed entries first, then one information command per window.
// QT_TRANSLATE_NOOP only marks a literal for the translation tools; T() looks it up when this
// runs, so a list built before a language change keeps the old texts. A key appears twice in an
// entry, as the text after the tab in the menu text and in the key list, and a changed key needs
// both. Entries are filled by position, so an empty {} must stay wherever a later field follows.
std::vector<CommandInfo> BuildCommands()
{
    using K = QKeySequence;
    // Wraps one key with Ctrl as a one-step key sequence; keys with other modifiers are spelled
    // out with K(...) in their entries.
    const auto ctrl = [](Qt::Key k) { return K(Qt::CTRL | k); };
    // One command to an entry, laid out by hand.
    // clang-format off
    std::vector<CommandInfo> c = {
        {ID_FILE_NEW, T(QT_TRANSLATE_NOOP("CommandTable", "新建(&N)\tCtrl+N")), T(QT_TRANSLATE_NOOP("CommandTable", "创建新文档")), T(QT_TRANSLATE_NOOP("CommandTable", "新建")), {ctrl(Qt::Key_N)},
         S(u":/icons/file-new.svg")},
        {ID_FILE_OPEN, T(QT_TRANSLATE_NOOP("CommandTable", "打开(&O)...\tCtrl+O")), T(QT_TRANSLATE_NOOP("CommandTable", "打开现有文档")), T(QT_TRANSLATE_NOOP("CommandTable", "打开")), {ctrl(Qt::Key_O)},
         S(u":/icons/file-open.svg")},
        {ID_FILE_SAVE, T(QT_TRANSLATE_NOOP("CommandTable", "保存(&S)\tCtrl+S")), T(QT_TRANSLATE_NOOP("CommandTable", "保存活动文档")), T(QT_TRANSLATE_NOOP("CommandTable", "保存")), {ctrl(Qt::Key_S)},
         S(u":/icons/file-save.svg")},
        {ID_FILE_SAVE_AS, T(QT_TRANSLATE_NOOP("CommandTable", "另存为(&A)...")), T(QT_TRANSLATE_NOOP("CommandTable", "用新名称保存活动文档")), T(QT_TRANSLATE_NOOP("CommandTable", "另存为")), {}, {}},
        {ID_PUBLISH, T(QT_TRANSLATE_NOOP("CommandTable", "发布(&R)\tCtrl+R")), T(QT_TRANSLATE_NOOP("CommandTable", "发布活动文档为升级包")), T(QT_TRANSLATE_NOOP("CommandTable", "发布")), {ctrl(Qt::Key_R)},
         S(u":/icons/publish.svg")},
        {ID_PUBLISH_AS, T(QT_TRANSLATE_NOOP("CommandTable", "另外发布为...")), T(QT_TRANSLATE_NOOP("CommandTable", "用新名称发布活动文档为升级包")), T(QT_TRANSLATE_NOOP("CommandTable", "发布为")), {}, {}},
        {ID_EXPORT_SHEET, T(QT_TRANSLATE_NOOP("CommandTable", "导出安装说明…")), T(QT_TRANSLATE_NOOP("CommandTable", "导出安装说明（PDF、SVG 或 PNG）")), T(QT_TRANSLATE_NOOP("CommandTable", "导出安装说明")), {}, {}},
        {ID_FILE_PRINT, T(QT_TRANSLATE_NOOP("CommandTable", "打印(&P)...\tCtrl+P")), T(QT_TRANSLATE_NOOP("CommandTable", "打印活动文档")), T(QT_TRANSLATE_NOOP("CommandTable", "打印")), {ctrl(Qt::Key_P)},
         S(u":/icons/print.svg")},
        {ID_FILE_PRINT_PREVIEW, T(QT_TRANSLATE_NOOP("CommandTable", "打印预览(&V)")), T(QT_TRANSLATE_NOOP("CommandTable", "显示整页")), T(QT_TRANSLATE_NOOP("CommandTable", "打印预览")), {}, {}},
        {ID_FILE_PRINT_SETUP, T(QT_TRANSLATE_NOOP("CommandTable", "打印设置(&R)...")), T(QT_TRANSLATE_NOOP("CommandTable", "更改打印机选项和打印选项")), T(QT_TRANSLATE_NOOP("CommandTable", "打印设置")), {}, {}},
        {ID_FILE_PRINT_DIRECT, {}, T(QT_TRANSLATE_NOOP("CommandTable", "使用当前选项打印活动文档")), T(QT_TRANSLATE_NOOP("CommandTable", "快速打印")), {}, {}},
        {ID_FILE_MRU_FIRST, T(QT_TRANSLATE_NOOP("CommandTable", "最近的文件")), T(QT_TRANSLATE_NOOP("CommandTable", "打开此文档")), {}, {}, {}, false},
        {ID_APP_EXIT, T(QT_TRANSLATE_NOOP("CommandTable", "退出(&X)")), T(QT_TRANSLATE_NOOP("CommandTable", "退出应用程序；提示保存文档")), T(QT_TRANSLATE_NOOP("CommandTable", "退出")), {}, {}},
        {ID_RENAME, T(QT_TRANSLATE_NOOP("CommandTable", "分屏重命名\tCtrl+E")), T(QT_TRANSLATE_NOOP("CommandTable", "对当前分屏重命名")), T(QT_TRANSLATE_NOOP("CommandTable", "重命名")), {ctrl(Qt::Key_E)}, {}},
        // Redo answers the key its menu item shows (Ctrl+Y), the desktop's Ctrl+Shift+Z, and Ctrl+Enter or
        // Alt+Enter as it always has.
        {ID_EDIT_UNDO, T(QT_TRANSLATE_NOOP("CommandTable", "撤消(&U)\tCtrl+Z")), T(QT_TRANSLATE_NOOP("CommandTable", "撤消上一操作")), T(QT_TRANSLATE_NOOP("CommandTable", "撤消")),
         {K(Qt::ALT | Qt::Key_Backspace), ctrl(Qt::Key_Z)}, S(u":/icons/undo.svg"), false},
        {ID_EDIT_REDO, T(QT_TRANSLATE_NOOP("CommandTable", "重做(&R)\tCtrl+Y")), T(QT_TRANSLATE_NOOP("CommandTable", "重做上次撤消的操作")), T(QT_TRANSLATE_NOOP("CommandTable", "重做")),
         {ctrl(Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ctrl(Qt::Key_Return), K(Qt::ALT | Qt::Key_Return),
          ctrl(Qt::Key_Enter), K(Qt::ALT | Qt::Key_Enter)},
         S(u":/icons/redo.svg"), false},
        {ID_WINDOW_ADD, T(QT_TRANSLATE_NOOP("CommandTable", "添加窗口\tIns")), T(QT_TRANSLATE_NOOP("CommandTable", "在布局末尾添加一个窗口")), T(QT_TRANSLATE_NOOP("CommandTable", "添加窗口")), {K(Qt::Key_Insert)}, {}},
        {ID_WINDOW_DELETE, T(QT_TRANSLATE_NOOP("CommandTable", "删除窗口\tDel")), T(QT_TRANSLATE_NOOP("CommandTable", "删除选中的窗口")), T(QT_TRANSLATE_NOOP("CommandTable", "删除窗口")), {K(Qt::Key_Delete)}, {}, false},
        {ID_WINDOW_DUPLICATE, T(QT_TRANSLATE_NOOP("CommandTable", "复制窗口\tCtrl+D")), T(QT_TRANSLATE_NOOP("CommandTable", "复制选中的窗口，放在最上层")), T(QT_TRANSLATE_NOOP("CommandTable", "复制窗口")),
         {ctrl(Qt::Key_D)}, {}, false},
        {ID_STACKING_MENU, T(QT_TRANSLATE_NOOP("CommandTable", "排列顺序")), T(QT_TRANSLATE_NOOP("CommandTable", "改变选中窗口的上下层次")), T(QT_TRANSLATE_NOOP("CommandTable", "排列顺序")), {}, {}},
        {ID_BRING_TO_FRONT, T(QT_TRANSLATE_NOOP("CommandTable", "置于顶层\tHome")), T(QT_TRANSLATE_NOOP("CommandTable", "把选中的窗口放在所有窗口之上")), T(QT_TRANSLATE_NOOP("CommandTable", "置于顶层")),
         {K(Qt::Key_Home)}, {}, false},
        {ID_SEND_TO_BACK, T(QT_TRANSLATE_NOOP("CommandTable", "置于底层\tEnd")), T(QT_TRANSLATE_NOOP("CommandTable", "把选中的窗口放在所有窗口之下")), T(QT_TRANSLATE_NOOP("CommandTable", "置于底层")),
         {K(Qt::Key_End)}, {}, false},
        {ID_BRING_FORWARD, T(QT_TRANSLATE_NOOP("CommandTable", "上移一层\tPgUp")), T(QT_TRANSLATE_NOOP("CommandTable", "把选中的窗口移到与它重叠的上一个窗口之上")), T(QT_TRANSLATE_NOOP("CommandTable", "上移一层")),
         {K(Qt::Key_PageUp)}, {}, false},
        {ID_SEND_BACKWARD, T(QT_TRANSLATE_NOOP("CommandTable", "下移一层\tPgDn")), T(QT_TRANSLATE_NOOP("CommandTable", "把选中的窗口移到与它重叠的下一个窗口之下")), T(QT_TRANSLATE_NOOP("CommandTable", "下移一层")),
         {K(Qt::Key_PageDown)}, {}, false},
        {ID_EDIT_COPY, T(QT_TRANSLATE_NOOP("CommandTable", "复制(&C)\tCtrl+C")), T(QT_TRANSLATE_NOOP("CommandTable", "把选中的窗口复制到剪贴板")), T(QT_TRANSLATE_NOOP("CommandTable", "复制")), {ctrl(Qt::Key_C)}, {},
         false},
        {ID_EDIT_PASTE, T(QT_TRANSLATE_NOOP("CommandTable", "粘贴(&P)\tCtrl+V")), T(QT_TRANSLATE_NOOP("CommandTable", "把剪贴板中的窗口添加到布局")), T(QT_TRANSLATE_NOOP("CommandTable", "粘贴")), {ctrl(Qt::Key_V)}, {}},
        {ID_EDIT_SELECT_ALL, T(QT_TRANSLATE_NOOP("CommandTable", "全选(&A)\tCtrl+A")), T(QT_TRANSLATE_NOOP("CommandTable", "选中所有窗口")), T(QT_TRANSLATE_NOOP("CommandTable", "全选")), {ctrl(Qt::Key_A)}, {}},
        {ID_VIEW_TOOLBAR, T(QT_TRANSLATE_NOOP("CommandTable", "工具栏(&T)")), T(QT_TRANSLATE_NOOP("CommandTable", "显示或隐藏工具栏")), T(QT_TRANSLATE_NOOP("CommandTable", "切换工具栏")), {}, {}, true, true},
        {ID_VIEW_STATUS_BAR, T(QT_TRANSLATE_NOOP("CommandTable", "状态栏(&S)")), T(QT_TRANSLATE_NOOP("CommandTable", "显示或隐藏状态栏")), T(QT_TRANSLATE_NOOP("CommandTable", "切换状态栏")), {}, {}, true, true},
        {ID_VIEW_CHECK_PANEL, T(QT_TRANSLATE_NOOP("CommandTable", "检查结果(&C)")), T(QT_TRANSLATE_NOOP("CommandTable", "显示或隐藏布局检查的结果")), T(QT_TRANSLATE_NOOP("CommandTable", "检查结果")), {}, {}, true, true},
        {ID_VIEW_SNAP, T(QT_TRANSLATE_NOOP("CommandTable", "吸附\tCtrl+Shift+S")), T(QT_TRANSLATE_NOOP("CommandTable", "拖动窗口时吸附到其他窗口和画布的边与中线（按住 Alt 暂不吸附）")),
         T(QT_TRANSLATE_NOOP("CommandTable", "吸附")), {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, {}, true, true},
        {ID_VIEW_PREVIEW, T(QT_TRANSLATE_NOOP("CommandTable", "预览画面")), T(QT_TRANSLATE_NOOP("CommandTable", "在窗口中显示测试画面的位置、宽高比和裁剪")), T(QT_TRANSLATE_NOOP("CommandTable", "预览画面")), {}, {},
         true, true},
        // The language submenu and its items read the same in either language, so a user who cannot read the
        // current one still finds the other.
        {ID_LANGUAGE_MENU, S(u"语言 / Language"), T(QT_TRANSLATE_NOOP("CommandTable", "选择界面语言")),
         S(u"语言 / Language"), {}, {}},
        {ID_LANGUAGE_CHINESE, S(u"中文"), T(QT_TRANSLATE_NOOP("CommandTable", "使用中文界面")), S(u"中文"), {}, {},
         true, true},
        {ID_LANGUAGE_ENGLISH, S(u"English"), T(QT_TRANSLATE_NOOP("CommandTable", "使用英文界面")), S(u"English"), {},
         {}, true, true},
        {ID_APP_ABOUT, T(QT_TRANSLATE_NOOP("CommandTable", "关于 Tessera(&A)...")), T(QT_TRANSLATE_NOOP("CommandTable", "显示程序信息、版本号和版权信息")), T(QT_TRANSLATE_NOOP("CommandTable", "关于")), {},
         S(u":/icons/about.svg")},
        {ID_ALIGN_LEFT, {}, T(QT_TRANSLATE_NOOP("CommandTable", "选中窗口左对齐")), T(QT_TRANSLATE_NOOP("CommandTable", "左对齐")), {}, S(u":/icons/align-left.svg"), false},
        {ID_ALIGN_RIGHT, {}, T(QT_TRANSLATE_NOOP("CommandTable", "选中窗口右对齐")), T(QT_TRANSLATE_NOOP("CommandTable", "右对齐")), {}, S(u":/icons/align-right.svg"), false},
        {ID_ALIGN_TOP, {}, T(QT_TRANSLATE_NOOP("CommandTable", "选中窗口顶部对齐")), T(QT_TRANSLATE_NOOP("CommandTable", "顶部对齐")), {}, S(u":/icons/align-top.svg"), false},
        {ID_ALIGN_BOTTOM, {}, T(QT_TRANSLATE_NOOP("CommandTable", "选中窗口底部对齐")), T(QT_TRANSLATE_NOOP("CommandTable", "底部对齐")), {}, S(u":/icons/align-bottom.svg"), false},
        {ID_DISTRIBUTE_HORIZONTAL, {}, T(QT_TRANSLATE_NOOP("CommandTable", "选中窗口水平方向等分")), T(QT_TRANSLATE_NOOP("CommandTable", "水平方向等分")), {},
         S(u":/icons/distribute-horizontal.svg"), false},
        {ID_DISTRIBUTE_VERTICAL, {}, T(QT_TRANSLATE_NOOP("CommandTable", "选中窗口垂直方向等分")), T(QT_TRANSLATE_NOOP("CommandTable", "垂直方向等分")), {},
         S(u":/icons/distribute-vertical.svg"), false},
        {ID_SAME_WIDTH, {}, T(QT_TRANSLATE_NOOP("CommandTable", "选中窗口使宽度相同")), T(QT_TRANSLATE_NOOP("CommandTable", "使宽度相同")), {}, S(u":/icons/same-width.svg"), false},
        {ID_SAME_HEIGHT, {}, T(QT_TRANSLATE_NOOP("CommandTable", "选中窗口使高度相同")), T(QT_TRANSLATE_NOOP("CommandTable", "使高度相同")), {}, S(u":/icons/same-height.svg"),
         false},
        {ID_SAME_SIZE, {}, T(QT_TRANSLATE_NOOP("CommandTable", "选中窗口使大小相同")), T(QT_TRANSLATE_NOOP("CommandTable", "使大小相同")), {}, S(u":/icons/same-size.svg"), false},
        // The canvas has no split panes: the pane keys exist and are never enabled.
        {ID_NEXT_PANE, {}, T(QT_TRANSLATE_NOOP("CommandTable", "切换到下一个窗格")), T(QT_TRANSLATE_NOOP("CommandTable", "下一窗格")), {K(Qt::Key_F6)}, {}, false},
        {ID_PREV_PANE, {}, T(QT_TRANSLATE_NOOP("CommandTable", "切换回上一个窗格")), T(QT_TRANSLATE_NOOP("CommandTable", "上一窗格")), {K(Qt::SHIFT | Qt::Key_F6)}, {}, false},
    };
    // clang-format on
    for (int n = 1; n <= kMaxWindows; ++n) {
        // These entries differ only in the window's number, so they are generated; kMaxWindows
        // decides how many there are.
        CommandInfo item;
        // Ids run without gaps from ID_WINDOW_INFO_FIRST: n = 1 gets the first id, n = 4 the first
        // plus 3. The menu loop in menus() walks the same range up to ID_WINDOW_INFO_LAST, so that
        // constant has to equal the first id plus kMaxWindows - 1, or the menu and this table
        // would disagree.
        item.id = ID_WINDOW_INFO_FIRST + uint32_t(n - 1);
        // windowName() is given the same zero-based index that is added to the id, so an entry's
        // name and id belong to the same window.
        const QString window = windowName(n - 1);
        // The text is translated first and the name put in afterwards, so one catalogue entry
        // serves all the windows. A translation has to keep the %1, otherwise the window's name
        // has no place to go.
        item.menuText = T(QT_TRANSLATE_NOOP("CommandTable", "%1信息")).arg(window);
        item.prompt = T(QT_TRANSLATE_NOOP("CommandTable", "修改%1的信息")).arg(window);
        // The fixed entries need a separate tooltip where their menu text carries an access key or
        // a shortcut after a tab. This text has neither and can be used as it is.
        item.tooltip = item.menuText;
        // Only the first window's command starts enabled; those for n = 2 and up start disabled.
        item.enabledAtStart = n == 1;
        c.push_back(item);
    }
    return c;
}

} // namespace

// Returns a fresh list on each call, with the texts in the language of that moment. A caller that
// keeps the list has to fetch it again after the language changes.
std::vector<CommandInfo> CommandTable::commands() { return BuildCommands(); }

// Looks an id up by building the full table and searching it from the front, so the result is in
// the current language, but each call costs a whole table. Code that needs many commands does
// better to call commands() once. Should two entries share an id, the first one wins.
std::optional<CommandInfo> CommandTable::find(uint32_t id)
{
    const std::vector<CommandInfo> c = commands();
    auto it = std::find_if(c.begin(), c.end(), [id](const CommandInfo& i) { return i.id == id; });
    // The entry is returned as a copy because the table it was found in ends with this call. The
    // explicit optional gives both branches a common type, which std::nullopt and a plain
    // CommandInfo do not have.
    return it == c.end() ? std::nullopt : std::optional<CommandInfo>(*it);
}

// Gives the menu bar from left to right, each menu with its title and its ids in display order.
// ID_STACKING_MENU and ID_LANGUAGE_MENU stand in these lists like ordinary commands; submenu()
// tells them apart and supplies their items.
std::vector<MenuLayout> CommandTable::menus()
{
    // Not static, unlike the toolbar lists below: the titles are translated text, and a kept copy
    // would stay in the language of the first call.
    const std::vector<MenuLayout> layout = [] {
        // The Edit list is made apart from the others because its tail is generated. Its closing 0
        // sets the window commands off from the editing commands above them.
        std::vector<uint32_t> edit = {ID_RENAME,
                                      ID_EDIT_UNDO,
                                      ID_EDIT_REDO,
                                      0,
                                      ID_WINDOW_ADD,
                                      ID_WINDOW_DELETE,
                                      ID_WINDOW_DUPLICATE,
                                      ID_STACKING_MENU,
                                      0,
                                      ID_EDIT_COPY,
                                      ID_EDIT_PASTE,
                                      ID_EDIT_SELECT_ALL,
                                      0};
        // The upper bound is included, so the last window's command is listed too. Each id added
        // here needs an entry from BuildCommands(), or find() returns nothing for it.
        for (uint32_t id = ID_WINDOW_INFO_FIRST; id <= ID_WINDOW_INFO_LAST; ++id)
            edit.push_back(id);
        // Of the recent files only ID_FILE_MRU_FIRST is listed, with a 0 on either side, which
        // makes it a group of its own between printing and Exit.
        return std::vector<MenuLayout>{
            {T(QT_TRANSLATE_NOOP("CommandTable", "文件(&F)")),
             {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_PUBLISH, ID_PUBLISH_AS, ID_EXPORT_SHEET, 0,
              ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0, ID_FILE_MRU_FIRST, 0, ID_APP_EXIT}},
            {T(QT_TRANSLATE_NOOP("CommandTable", "编辑(&E)")), edit},
            {T(QT_TRANSLATE_NOOP("CommandTable", "视图(&V)")),
             {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, 0, ID_VIEW_CHECK_PANEL, 0, ID_VIEW_SNAP, ID_VIEW_PREVIEW, 0,
              ID_LANGUAGE_MENU}},
            {T(QT_TRANSLATE_NOOP("CommandTable", "帮助(&H)")), {ID_APP_ABOUT}},
        };
    }();
    return layout;
}

// Returns the items below a command that opens a submenu, and null for any other id, so a null
// result is how a caller knows an ordinary command. The caller does not own the list.
const std::vector<uint32_t>* CommandTable::submenu(uint32_t id)
{
    // Static because the function hands out the list's address, which has to stay valid after the
    // return. Ids alone do not depend on the language, so one copy is enough.
    static const std::vector<uint32_t> stacking = {ID_BRING_TO_FRONT, ID_SEND_TO_BACK, ID_BRING_FORWARD,
                                                   ID_SEND_BACKWARD};
    static const std::vector<uint32_t> languages = {ID_LANGUAGE_CHINESE, ID_LANGUAGE_ENGLISH};
    if (id == ID_STACKING_MENU)
        return &stacking;
    return id == ID_LANGUAGE_MENU ? &languages : nullptr;
}

// The main toolbar in display order, in three groups: file commands with Publish, then Undo and
// Redo, then Print and About. Each command here has an icon in the table, which a newly added one
// needs as well. The reference stays valid for the rest of the program.
const std::vector<uint32_t>& CommandTable::mainToolbar()
{
    static const std::vector<uint32_t> bar = {
        ID_FILE_NEW, ID_FILE_OPEN,  ID_FILE_SAVE, ID_PUBLISH, 0, ID_EDIT_UNDO, ID_EDIT_REDO,
        0,           ID_FILE_PRINT, ID_APP_ABOUT};
    return bar;
}

// The toolbar for aligning, distributing and resizing the selected windows. Its commands have an
// empty menu text and stand in no menu, so this list is the only one that offers them.
const std::vector<uint32_t>& CommandTable::arrangeToolbar()
{
    static const std::vector<uint32_t> bar = {ID_ALIGN_LEFT,   ID_ALIGN_RIGHT,           ID_ALIGN_TOP,
                                              ID_ALIGN_BOTTOM, ID_DISTRIBUTE_HORIZONTAL, ID_DISTRIBUTE_VERTICAL,
                                              ID_SAME_WIDTH,   ID_SAME_HEIGHT,           ID_SAME_SIZE};
    return bar;
}

} // namespace tessera
