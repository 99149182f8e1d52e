/*
 * Supplies the rows that describe the commands, and the id lists that place them in menus,
 * submenus and toolbars. The lists carry ids only, so the texts, keys and icon of an entry come
 * from its row. Rows and menu titles are built anew at each call, because tr() translates at the
 * moment it runs. The submenu and toolbar lists do not depend on the language, so they are kept in
 * statics.
 */
#include "app/shell/CommandTable.h"

#include "app/shell/CommandIds.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"

#include <algorithm>

namespace tessera {

namespace {

// Makes a QString from a zero-terminated UTF-16 literal without passing it through tr(). It serves
// icon paths and the language names, which must come out the same in every language.
QString u16(const char16_t* s) { return QString::fromUtf16(s); }

} // namespace

// Each row fills CommandInfo by position: id, menu text, prompt, tooltip, keys, icon, then
// enabledAtStart, checkable and checkedAtStart. Trailing fields left out take their defaults, so
// ID_VIEW_GRID's `false, true` means disabled at start, checkable and unchecked. A new field in
// the middle of the struct would shift the values of the rows. The shortcut after the tab in the
// menu text is separate from `keys`, so both have to change together: ID_EDIT_UNDO shows Ctrl+Z,
// the second of its two keys.
std::vector<CommandInfo> CommandTable::build()
{
    using K = QKeySequence;
    // Gives a one-chord sequence with Ctrl. Several entries in a row's key braces are alternative
    // shortcuts, as with Ctrl+= and Ctrl++ for zooming in, not keys pressed one after the other.
    const auto ctrl = [](Qt::Key k) { return K(Qt::CTRL | k); };
    // One command to an entry, laid out by hand.
    // clang-format off
    std::vector<CommandInfo> c = {
        {ID_FILE_NEW, tr("新建(&N)\tCtrl+N"), tr("创建新文档"), tr("新建"), {ctrl(Qt::Key_N)},
         u16(u":/icons/file-new.svg")},
        {ID_FILE_OPEN, tr("打开(&O)...\tCtrl+O"), tr("打开现有文档"), tr("打开"), {ctrl(Qt::Key_O)},
         u16(u":/icons/file-open.svg")},
        {ID_FILE_SAVE, tr("保存(&S)\tCtrl+S"), tr("保存活动文档"), tr("保存"), {ctrl(Qt::Key_S)},
         u16(u":/icons/file-save.svg")},
        {ID_FILE_SAVE_AS, tr("另存为(&A)..."), tr("用新名称保存活动文档"), tr("另存为"), {}, {}},
        {ID_PUBLISH, tr("发布(&R)\tCtrl+R"), tr("发布活动文档为升级包"), tr("发布"), {ctrl(Qt::Key_R)},
         u16(u":/icons/publish.svg")},
        {ID_PUBLISH_AS, tr("另外发布为..."), tr("用新名称发布活动文档为升级包"), tr("发布为"), {}, {}},
        {ID_EXPORT_SHEET, tr("导出安装说明…"), tr("导出安装说明（PDF、SVG 或 PNG）"), tr("导出安装说明"), {}, {}},
        {ID_FILE_PRINT, tr("打印(&P)...\tCtrl+P"), tr("打印活动文档"), tr("打印"), {ctrl(Qt::Key_P)},
         u16(u":/icons/print.svg")},
        {ID_FILE_PRINT_PREVIEW, tr("打印预览(&V)"), tr("显示整页"), tr("打印预览"), {}, {}},
        {ID_FILE_PRINT_SETUP, tr("打印设置(&R)..."), tr("更改打印机选项和打印选项"), tr("打印设置"), {}, {}},
        {ID_FILE_PRINT_DIRECT, {}, tr("使用当前选项打印活动文档"), tr("快速打印"), {}, {}},
        {ID_FILE_MRU_FIRST, tr("最近的文件"), tr("打开此文档"), {}, {}, {}, false},
        {ID_APP_EXIT, tr("退出(&X)\tCtrl+Q"), tr("退出应用程序；提示保存文档"), tr("退出"), {ctrl(Qt::Key_Q)}, {}},
        {ID_RENAME, tr("分屏重命名\tCtrl+E"), tr("对当前分屏重命名"), tr("重命名"), {ctrl(Qt::Key_E)}, {}},
        // Redo answers the key its menu item shows (Ctrl+Y), the desktop's Ctrl+Shift+Z, Ctrl+Enter and
        // Alt+Enter (on either Enter key).
        {ID_EDIT_UNDO, tr("撤消(&U)\tCtrl+Z"), tr("撤消上一操作"), tr("撤消"),
         {K(Qt::ALT | Qt::Key_Backspace), ctrl(Qt::Key_Z)}, u16(u":/icons/undo.svg"), false},
        {ID_EDIT_REDO, tr("重做(&R)\tCtrl+Y"), tr("重做上次撤消的操作"), tr("重做"),
         {ctrl(Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ctrl(Qt::Key_Return), K(Qt::ALT | Qt::Key_Return),
          ctrl(Qt::Key_Enter), K(Qt::ALT | Qt::Key_Enter)},
         u16(u":/icons/redo.svg"), false},
        {ID_WINDOW_ADD, tr("添加窗口\tIns"), tr("在布局末尾添加一个窗口"), tr("添加窗口"), {K(Qt::Key_Insert)}, {}},
        {ID_WINDOW_DELETE, tr("删除窗口\tDel"), tr("删除选中的窗口"), tr("删除窗口"), {K(Qt::Key_Delete)}, {}, false},
        {ID_WINDOW_DUPLICATE, tr("复制窗口\tCtrl+D"), tr("复制选中的窗口，放在最上层"), tr("复制窗口"),
         {ctrl(Qt::Key_D)}, {}, false},
        {ID_STACKING_MENU, tr("排列顺序"), tr("改变选中窗口的上下层次"), tr("排列顺序"), {}, {}},
        {ID_BRING_TO_FRONT, tr("置于顶层\tHome"), tr("把选中的窗口放在所有窗口之上"), tr("置于顶层"),
         {K(Qt::Key_Home)}, {}, false},
        {ID_SEND_TO_BACK, tr("置于底层\tEnd"), tr("把选中的窗口放在所有窗口之下"), tr("置于底层"),
         {K(Qt::Key_End)}, {}, false},
        {ID_BRING_FORWARD, tr("上移一层\tPgUp"), tr("把选中的窗口移到与它重叠的上一个窗口之上"), tr("上移一层"),
         {K(Qt::Key_PageUp)}, {}, false},
        {ID_SEND_BACKWARD, tr("下移一层\tPgDn"), tr("把选中的窗口移到与它重叠的下一个窗口之下"), tr("下移一层"),
         {K(Qt::Key_PageDown)}, {}, false},
        {ID_EDIT_COPY, tr("复制(&C)\tCtrl+C"), tr("把选中的窗口复制到剪贴板"), tr("复制"), {ctrl(Qt::Key_C)}, {},
         false},
        {ID_EDIT_PASTE, tr("粘贴(&P)\tCtrl+V"), tr("把剪贴板中的窗口添加到布局"), tr("粘贴"), {ctrl(Qt::Key_V)}, {}},
        {ID_EDIT_SELECT_ALL, tr("全选(&A)\tCtrl+A"), tr("选中所有窗口"), tr("全选"), {ctrl(Qt::Key_A)}, {}},
        {ID_VIEW_TOOLBAR, tr("工具栏(&T)"), tr("显示或隐藏工具栏"), tr("切换工具栏"), {}, {}, true, true, true},
        {ID_VIEW_STATUS_BAR, tr("状态栏(&S)"), tr("显示或隐藏状态栏"), tr("切换状态栏"), {}, {}, true, true, true},
        {ID_VIEW_CHECK_PANEL, tr("检查结果(&C)"), tr("显示或隐藏布局检查的结果"), tr("检查结果"), {}, {}, true, true, true},
        {ID_VIEW_WINDOW_LIST, tr("窗口列表"), tr("显示或隐藏所有窗口的列表"), tr("窗口列表"), {}, {}, true, true, true},
        {ID_VIEW_INSPECTOR, tr("属性"), tr("显示或隐藏选中窗口的属性"), tr("属性"), {}, {}, true, true, true},
        {ID_VIEW_SNAP, tr("吸附\tCtrl+Shift+S"), tr("拖动窗口时吸附到其他窗口和画布的边与中线（按住 Alt 或 Ctrl+Shift 暂不吸附）"),
         tr("吸附"), {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, {}, true, true},
        {ID_VIEW_PREVIEW, tr("预览画面"), tr("在窗口中显示测试画面的位置、宽高比和裁剪"), tr("预览画面"), {}, {},
         true, true},
        {ID_VIEW_DEVICE_VIEW, tr("设备视图"), tr("画布显示设备屏幕本身，可缩放、平移，四周留有空间"), tr("设备视图"), {}, {},
         true, true},
        // The zoom keys act in the device view only; Ctrl++ is Ctrl+= on keyboards that need Shift for "+".
        {ID_VIEW_ZOOM_IN, tr("放大\tCtrl+="), tr("设备视图放大一级"), tr("放大"),
         {ctrl(Qt::Key_Equal), ctrl(Qt::Key_Plus)}, {}, false},
        {ID_VIEW_ZOOM_OUT, tr("缩小\tCtrl+-"), tr("设备视图缩小一级"), tr("缩小"), {ctrl(Qt::Key_Minus)}, {}, false},
        {ID_VIEW_ZOOM_FIT, tr("适合窗口\tCtrl+0"), tr("设备屏幕整个显示在画布中"), tr("适合窗口"), {ctrl(Qt::Key_0)}, {},
         false},
        {ID_VIEW_ZOOM_FIT_LAYOUT, tr("适合布局\tCtrl+9"), tr("设备屏幕和所有窗口整个显示在画布中"), tr("适合布局"),
         {ctrl(Qt::Key_9)}, {}, false},
        {ID_VIEW_ZOOM_ACTUAL, tr("实际大小\tCtrl+1"), tr("一个设备像素显示为一个屏幕像素"), tr("实际大小"),
         {ctrl(Qt::Key_1)}, {}, false},
        {ID_VIEW_GRID, tr("网格"), tr("在设备视图中显示网格；吸附打开时窗口边也吸附到网格线"), tr("网格"), {}, {}, false,
         true},
        // The language submenu and its items read the same in either language, so a user who cannot read the
        // current one still finds the other.
        {ID_LANGUAGE_MENU, u16(u"语言 / Language"), tr("选择界面语言"), u16(u"语言 / Language"), {}, {}},
        {ID_LANGUAGE_CHINESE, u16(u"中文"), tr("使用中文界面"), u16(u"中文"), {}, {}, true, true},
        {ID_LANGUAGE_ENGLISH, u16(u"English"), tr("使用英文界面"), u16(u"English"), {}, {}, true, true},
        {ID_HELP_DOCUMENTATION, tr("文档(&D)"), tr("打开 Tessera 的使用说明文档"), tr("文档"), {}, {}},
        {ID_APP_ABOUT, tr("关于 Tessera(&A)..."), tr("显示程序信息、版本号和版权信息"), tr("关于"), {},
         u16(u":/icons/about.svg")},
        {ID_ALIGN_LEFT, {}, tr("选中窗口左对齐"), tr("左对齐"), {}, u16(u":/icons/align-left.svg"), false},
        {ID_ALIGN_RIGHT, {}, tr("选中窗口右对齐"), tr("右对齐"), {}, u16(u":/icons/align-right.svg"), false},
        {ID_ALIGN_TOP, {}, tr("选中窗口顶部对齐"), tr("顶部对齐"), {}, u16(u":/icons/align-top.svg"), false},
        {ID_ALIGN_BOTTOM, {}, tr("选中窗口底部对齐"), tr("底部对齐"), {}, u16(u":/icons/align-bottom.svg"), false},
        {ID_DISTRIBUTE_HORIZONTAL, {}, tr("选中窗口水平方向等分"), tr("水平方向等分"), {},
         u16(u":/icons/distribute-horizontal.svg"), false},
        {ID_DISTRIBUTE_VERTICAL, {}, tr("选中窗口垂直方向等分"), tr("垂直方向等分"), {},
         u16(u":/icons/distribute-vertical.svg"), false},
        {ID_SAME_WIDTH, {}, tr("选中窗口使宽度相同"), tr("使宽度相同"), {}, u16(u":/icons/same-width.svg"), false},
        {ID_SAME_HEIGHT, {}, tr("选中窗口使高度相同"), tr("使高度相同"), {}, u16(u":/icons/same-height.svg"),
         false},
        {ID_SAME_SIZE, {}, tr("选中窗口使大小相同"), tr("使大小相同"), {}, u16(u":/icons/same-size.svg"), false},
        {ID_ALIGN_HCENTRE, tr("水平居中对齐"), tr("选中窗口的水平中心对齐"), tr("水平居中对齐"), {}, {}, false},
        {ID_ALIGN_VCENTRE, tr("垂直居中对齐"), tr("选中窗口的垂直中心对齐"), tr("垂直居中对齐"), {}, {}, false},
        {ID_ALIGN_TO_SCREEN, tr("相对屏幕"), tr("对齐命令以设备屏幕的边和中心为准"), tr("相对屏幕"), {}, {}, true,
         true},
        {ID_DISTRIBUTE_GAPS_H, tr("水平等间距"), tr("选中窗口在水平方向上间距相等，两端的窗口不动"), tr("水平等间距"),
         {}, {}, false},
        {ID_DISTRIBUTE_GAPS_V, tr("垂直等间距"), tr("选中窗口在垂直方向上间距相等，两端的窗口不动"), tr("垂直等间距"),
         {}, {}, false},
        {ID_SPLIT_WINDOW, tr("拆分窗口…"), tr("把选中的窗口拆分为若干行和列的窗口"), tr("拆分窗口"), {}, {}, false},
        {ID_MERGE_WINDOWS, tr("合并窗口"), tr("把选中的窗口合并为一个窗口"), tr("合并窗口"), {}, {}, false},
        {ID_FILE_SAVE_AS_TEMPLATE, tr("另存为模板…"), tr("把当前布局保存为新建布局时可选的模板"), tr("另存为模板"), {},
         {}},
        // The canvas has no split panes: the pane keys exist and are never enabled.
        {ID_NEXT_PANE, {}, tr("切换到下一个窗格"), tr("下一窗格"), {K(Qt::Key_F6)}, {}, false},
        {ID_PREV_PANE, {}, tr("切换回上一个窗格"), tr("上一窗格"), {K(Qt::SHIFT | Qt::Key_F6)}, {}, false},
    };
    // clang-format on
    for (int n = 1; n <= kMaxWindows; ++n) {
        CommandInfo item;
        // Windows count from 1 here, ids and names from 0: n = 3 gives ID_WINDOW_INFO_FIRST + 2
        // and windowName(2). `menus` walks the same ids up to ID_WINDOW_INFO_LAST, so that
        // constant has to equal ID_WINDOW_INFO_FIRST + kMaxWindows - 1 for the menu entries and
        // the rows to match.
        item.id = ID_WINDOW_INFO_FIRST + uint32_t(n - 1);
        const QString window = windowName(n - 1);
        // The name goes in through %1, so a translation can put it anywhere in the phrase; joining
        // strings would fix the Chinese word order.
        item.menuText = tr("%1信息").arg(window);
        item.prompt = tr("修改%1的信息").arg(window);
        item.tooltip = item.menuText;
        // Only the first window's item starts enabled; the others, n = 2 to kMaxWindows, start
        // grayed.
        item.enabledAtStart = n == 1;
        c.push_back(item);
    }
    return c;
}

// Builds the whole table at every call and hands the caller its own copy. Texts fetched before a
// language change stay in the old language until the caller asks again.
std::vector<CommandInfo> CommandTable::commands() { return build(); }

// Searches a newly built table from the top, so the first row with the id wins and an id without a
// row gives std::nullopt. Each lookup costs a full build; for many ids, calling `commands` once
// and searching that result is cheaper.
std::optional<CommandInfo> CommandTable::find(uint32_t id)
{
    // The table needs a name here: begin() and end() must come from the same vector, and two calls
    // to `commands` would give two.
    const std::vector<CommandInfo> c = commands();
    auto it = std::find_if(c.begin(), c.end(), [id](const CommandInfo& i) { return i.id == id; });
    // Copies the row out, since the table it stands in is gone when the function returns.
    return it == c.end() ? std::nullopt : std::optional<CommandInfo>(*it);
}

// `menus` puts this list under its arrangement title. ID_STACKING_MENU stands in it as a single
// entry; its four items come from `submenu`, and the edit menu shows the same entry.
std::vector<uint32_t> CommandTable::arrangeMenu()
{
    return {ID_ALIGN_LEFT,
            ID_ALIGN_RIGHT,
            ID_ALIGN_TOP,
            ID_ALIGN_BOTTOM,
            ID_ALIGN_HCENTRE,
            ID_ALIGN_VCENTRE,
            0,
            ID_ALIGN_TO_SCREEN,
            0,
            ID_DISTRIBUTE_HORIZONTAL,
            ID_DISTRIBUTE_VERTICAL,
            ID_DISTRIBUTE_GAPS_H,
            ID_DISTRIBUTE_GAPS_V,
            0,
            ID_SAME_WIDTH,
            ID_SAME_HEIGHT,
            ID_SAME_SIZE,
            0,
            ID_STACKING_MENU,
            0,
            ID_SPLIT_WINDOW,
            ID_MERGE_WINDOWS};
}

// Returned by value and not kept in a static, because the titles are translated here; a stored
// copy would hold the language of the first call.
std::vector<MenuLayout> CommandTable::menus()
{
    std::vector<MenuLayout> layout = [] {
        // Built apart from the other menus' lists because its length depends on the window ids:
        // the last 0 sets off the window items that the loop appends.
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
        // ID_WINDOW_INFO_LAST is included. The loop relies on the window ids being consecutive, as
        // `build` gives them out.
        for (uint32_t id = ID_WINDOW_INFO_FIRST; id <= ID_WINDOW_INFO_LAST; ++id)
            edit.push_back(id);
        return std::vector<MenuLayout>{
            {tr("文件(&F)"),
             {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_SAVE_AS_TEMPLATE, ID_PUBLISH,
              ID_PUBLISH_AS, ID_EXPORT_SHEET, 0, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0,
              ID_FILE_MRU_FIRST, 0, ID_APP_EXIT}},
            {tr("编辑(&E)"), edit},
            {tr("视图(&V)"),
             {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, 0, ID_VIEW_CHECK_PANEL, ID_VIEW_WINDOW_LIST, ID_VIEW_INSPECTOR, 0,
              ID_VIEW_SNAP, ID_VIEW_PREVIEW, 0, ID_VIEW_DEVICE_VIEW, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT,
              ID_VIEW_ZOOM_FIT, ID_VIEW_ZOOM_FIT_LAYOUT, ID_VIEW_ZOOM_ACTUAL, ID_VIEW_GRID, 0, ID_LANGUAGE_MENU}},
            {tr("排列(&A)"), arrangeMenu()},
            {tr("帮助(&H)"), {ID_HELP_DOCUMENTATION, 0, ID_APP_ABOUT}},
        };
    }();
    return layout;
}

// Returns a pointer to a static list, which stays valid for the program's run and must not be
// deleted. Another entry with a submenu needs its own list and its own test here; without them it
// gets nullptr and counts as a plain command.
const std::vector<uint32_t>* CommandTable::submenu(uint32_t id)
{
    static const std::vector<uint32_t> stacking = {ID_BRING_TO_FRONT, ID_SEND_TO_BACK, ID_BRING_FORWARD,
                                                   ID_SEND_BACKWARD};
    static const std::vector<uint32_t> languages = {ID_LANGUAGE_CHINESE, ID_LANGUAGE_ENGLISH};
    if (id == ID_STACKING_MENU)
        return &stacking;
    return id == ID_LANGUAGE_MENU ? &languages : nullptr;
}

// Each id here, apart from the 0 separators, has an icon path in its row, which a button needs; a
// command added to the bar needs one too. The same list is returned each time, so callers can keep
// the reference.
const std::vector<uint32_t>& CommandTable::mainToolbar()
{
    static const std::vector<uint32_t> bar = {
        ID_FILE_NEW, ID_FILE_OPEN,  ID_FILE_SAVE, ID_PUBLISH, 0, ID_EDIT_UNDO, ID_EDIT_REDO,
        0,           ID_FILE_PRINT, ID_APP_ABOUT};
    return bar;
}

// The nine commands whose rows carry an alignment, distribution or sizing icon; the centring,
// screen-relative and equal-gap commands have none and are listed in `arrangeMenu` only.
const std::vector<uint32_t>& CommandTable::arrangeToolbar()
{
    static const std::vector<uint32_t> bar = {ID_ALIGN_LEFT,   ID_ALIGN_RIGHT,           ID_ALIGN_TOP,
                                              ID_ALIGN_BOTTOM, ID_DISTRIBUTE_HORIZONTAL, ID_DISTRIBUTE_VERTICAL,
                                              ID_SAME_WIDTH,   ID_SAME_HEIGHT,           ID_SAME_SIZE};
    return bar;
}

} // namespace tessera
