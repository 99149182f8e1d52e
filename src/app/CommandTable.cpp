#include "app/CommandTable.h"

#include "app/CommandIds.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"

#include <algorithm>

namespace tessera {

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

std::vector<CommandInfo> BuildCommands()
{
    using K = QKeySequence;
    const auto ctrl = [](Qt::Key k) { return K(Qt::CTRL | k); };
    // One command to an entry, laid out by hand.
    // clang-format off
    std::vector<CommandInfo> c = {
        {ID_FILE_NEW, S(u"新建(&N)\tCtrl+N"), S(u"创建新文档"), S(u"新建"), {ctrl(Qt::Key_N)},
         S(u":/icons/file-new.svg")},
        {ID_FILE_OPEN, S(u"打开(&O)...\tCtrl+O"), S(u"打开现有文档"), S(u"打开"), {ctrl(Qt::Key_O)},
         S(u":/icons/file-open.svg")},
        {ID_FILE_SAVE, S(u"保存(&S)\tCtrl+S"), S(u"保存活动文档"), S(u"保存"), {ctrl(Qt::Key_S)},
         S(u":/icons/file-save.svg")},
        {ID_FILE_SAVE_AS, S(u"另存为(&A)..."), S(u"用新名称保存活动文档"), S(u"另存为"), {}, {}},
        {ID_PUBLISH, S(u"发布(&R)\tCtrl+R"), S(u"发布活动文档为升级包"), S(u"发布"), {ctrl(Qt::Key_R)},
         S(u":/icons/publish.svg")},
        {ID_PUBLISH_AS, S(u"另外发布为..."), S(u"用新名称发布活动文档为升级包"), S(u"发布为"), {}, {}},
        {ID_EXPORT_SHEET, S(u"导出安装说明…"), S(u"导出安装说明（PDF、SVG 或 PNG）"), S(u"导出安装说明"), {}, {}},
        {ID_FILE_PRINT, S(u"打印(&P)...\tCtrl+P"), S(u"打印活动文档"), S(u"打印"), {ctrl(Qt::Key_P)},
         S(u":/icons/print.svg")},
        {ID_FILE_PRINT_PREVIEW, S(u"打印预览(&V)"), S(u"显示整页"), S(u"打印预览"), {}, {}},
        {ID_FILE_PRINT_SETUP, S(u"打印设置(&R)..."), S(u"更改打印机选项和打印选项"), S(u"打印设置"), {}, {}},
        {ID_FILE_PRINT_DIRECT, {}, S(u"使用当前选项打印活动文档"), S(u"快速打印"), {}, {}},
        {ID_FILE_MRU_FIRST, S(u"最近的文件"), S(u"打开此文档"), {}, {}, {}, false},
        {ID_APP_EXIT, S(u"退出(&X)"), S(u"退出应用程序；提示保存文档"), S(u"退出"), {}, {}},
        {ID_RENAME, S(u"分屏重命名\tCtrl+E"), S(u"对当前分屏重命名"), S(u"重命名"), {ctrl(Qt::Key_E)}, {}},
        // Redo answers the key its menu item shows (Ctrl+Y), the desktop's Ctrl+Shift+Z, and Ctrl+Enter or
        // Alt+Enter as it always has.
        {ID_EDIT_UNDO, S(u"撤消(&U)\tCtrl+Z"), S(u"撤消上一操作"), S(u"撤消"),
         {K(Qt::ALT | Qt::Key_Backspace), ctrl(Qt::Key_Z)}, S(u":/icons/undo.svg"), false},
        {ID_EDIT_REDO, S(u"重做(&R)\tCtrl+Y"), S(u"重做上次撤消的操作"), S(u"重做"),
         {ctrl(Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ctrl(Qt::Key_Return), K(Qt::ALT | Qt::Key_Return),
          ctrl(Qt::Key_Enter), K(Qt::ALT | Qt::Key_Enter)},
         S(u":/icons/redo.svg"), false},
        {ID_WINDOW_ADD, S(u"添加窗口\tIns"), S(u"在布局末尾添加一个窗口"), S(u"添加窗口"), {K(Qt::Key_Insert)}, {}},
        {ID_WINDOW_DELETE, S(u"删除窗口\tDel"), S(u"删除选中的窗口"), S(u"删除窗口"), {K(Qt::Key_Delete)}, {}, false},
        {ID_WINDOW_DUPLICATE, S(u"复制窗口\tCtrl+D"), S(u"复制选中的窗口，放在最上层"), S(u"复制窗口"),
         {ctrl(Qt::Key_D)}, {}, false},
        {ID_STACKING_MENU, S(u"排列顺序"), S(u"改变选中窗口的上下层次"), S(u"排列顺序"), {}, {}},
        {ID_BRING_TO_FRONT, S(u"置于顶层\tHome"), S(u"把选中的窗口放在所有窗口之上"), S(u"置于顶层"),
         {K(Qt::Key_Home)}, {}, false},
        {ID_SEND_TO_BACK, S(u"置于底层\tEnd"), S(u"把选中的窗口放在所有窗口之下"), S(u"置于底层"),
         {K(Qt::Key_End)}, {}, false},
        {ID_BRING_FORWARD, S(u"上移一层\tPgUp"), S(u"把选中的窗口移到与它重叠的上一个窗口之上"), S(u"上移一层"),
         {K(Qt::Key_PageUp)}, {}, false},
        {ID_SEND_BACKWARD, S(u"下移一层\tPgDn"), S(u"把选中的窗口移到与它重叠的下一个窗口之下"), S(u"下移一层"),
         {K(Qt::Key_PageDown)}, {}, false},
        {ID_EDIT_COPY, S(u"复制(&C)\tCtrl+C"), S(u"把选中的窗口复制到剪贴板"), S(u"复制"), {ctrl(Qt::Key_C)}, {},
         false},
        {ID_EDIT_PASTE, S(u"粘贴(&P)\tCtrl+V"), S(u"把剪贴板中的窗口添加到布局"), S(u"粘贴"), {ctrl(Qt::Key_V)}, {}},
        {ID_EDIT_SELECT_ALL, S(u"全选(&A)\tCtrl+A"), S(u"选中所有窗口"), S(u"全选"), {ctrl(Qt::Key_A)}, {}},
        {ID_VIEW_TOOLBAR, S(u"工具栏(&T)"), S(u"显示或隐藏工具栏"), S(u"切换工具栏"), {}, {}, true, true},
        {ID_VIEW_STATUS_BAR, S(u"状态栏(&S)"), S(u"显示或隐藏状态栏"), S(u"切换状态栏"), {}, {}, true, true},
        {ID_VIEW_CHECK_PANEL, S(u"检查结果(&C)"), S(u"显示或隐藏布局检查的结果"), S(u"检查结果"), {}, {}, true, true},
        {ID_VIEW_SNAP, S(u"吸附\tCtrl+Shift+S"), S(u"拖动窗口时吸附到其他窗口和画布的边与中线（按住 Alt 暂不吸附）"),
         S(u"吸附"), {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, {}, true, true},
        {ID_VIEW_PREVIEW, S(u"预览画面"), S(u"在窗口中显示测试画面的位置、宽高比和裁剪"), S(u"预览画面"), {}, {},
         true, true},
        {ID_VIEW_DEVICE_PROPORTIONS, S(u"按设备比例显示"), S(u"画布按设备屏幕的 16:9 比例显示，四周留边"),
         S(u"按设备比例显示"), {}, {}, true, true},
        {ID_APP_ABOUT, S(u"关于 Tessera(&A)..."), S(u"显示程序信息、版本号和版权信息"), S(u"关于"), {},
         S(u":/icons/about.svg")},
        {ID_ALIGN_LEFT, {}, S(u"选中窗口左对齐"), S(u"左对齐"), {}, S(u":/icons/align-left.svg"), false},
        {ID_ALIGN_RIGHT, {}, S(u"选中窗口右对齐"), S(u"右对齐"), {}, S(u":/icons/align-right.svg"), false},
        {ID_ALIGN_TOP, {}, S(u"选中窗口顶部对齐"), S(u"顶部对齐"), {}, S(u":/icons/align-top.svg"), false},
        {ID_ALIGN_BOTTOM, {}, S(u"选中窗口底部对齐"), S(u"底部对齐"), {}, S(u":/icons/align-bottom.svg"), false},
        {ID_DISTRIBUTE_HORIZONTAL, {}, S(u"选中窗口水平方向等分"), S(u"水平方向等分"), {},
         S(u":/icons/distribute-horizontal.svg"), false},
        {ID_DISTRIBUTE_VERTICAL, {}, S(u"选中窗口垂直方向等分"), S(u"垂直方向等分"), {},
         S(u":/icons/distribute-vertical.svg"), false},
        {ID_SAME_WIDTH, {}, S(u"选中窗口使宽度相同"), S(u"使宽度相同"), {}, S(u":/icons/same-width.svg"), false},
        {ID_SAME_HEIGHT, {}, S(u"选中窗口使高度相同"), S(u"使高度相同"), {}, S(u":/icons/same-height.svg"),
         false},
        {ID_SAME_SIZE, {}, S(u"选中窗口使大小相同"), S(u"使大小相同"), {}, S(u":/icons/same-size.svg"), false},
        // The canvas has no split panes: the pane keys exist and are never enabled.
        {ID_NEXT_PANE, {}, S(u"切换到下一个窗格"), S(u"下一窗格"), {K(Qt::Key_F6)}, {}, false},
        {ID_PREV_PANE, {}, S(u"切换回上一个窗格"), S(u"上一窗格"), {K(Qt::SHIFT | Qt::Key_F6)}, {}, false},
    };
    // clang-format on
    for (int n = 1; n <= kMaxWindows; ++n) {
        CommandInfo item;
        item.id = ID_WINDOW_INFO_FIRST + uint32_t(n - 1);
        const QString window = windowName(n - 1);
        item.menuText = window + QStringLiteral("信息");
        item.prompt = QStringLiteral("修改") + window + QStringLiteral("的信息");
        item.tooltip = window + QStringLiteral("信息");
        item.enabledAtStart = n == 1;
        c.push_back(item);
    }
    return c;
}

} // namespace

const std::vector<CommandInfo>& CommandTable::commands()
{
    static const std::vector<CommandInfo> table = BuildCommands();
    return table;
}

const CommandInfo* CommandTable::find(uint32_t id)
{
    const auto& c = commands();
    auto it = std::find_if(c.begin(), c.end(), [id](const CommandInfo& i) { return i.id == id; });
    return it == c.end() ? nullptr : &*it;
}

const std::vector<MenuLayout>& CommandTable::menus()
{
    static const std::vector<MenuLayout> layout = [] {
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
        for (uint32_t id = ID_WINDOW_INFO_FIRST; id <= ID_WINDOW_INFO_LAST; ++id)
            edit.push_back(id);
        return std::vector<MenuLayout>{
            {S(u"文件(&F)"),
             {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_PUBLISH, ID_PUBLISH_AS, ID_EXPORT_SHEET, 0,
              ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0, ID_FILE_MRU_FIRST, 0, ID_APP_EXIT}},
            {S(u"编辑(&E)"), edit},
            {S(u"视图(&V)"),
             {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, 0, ID_VIEW_CHECK_PANEL, 0, ID_VIEW_SNAP, ID_VIEW_PREVIEW, 0,
              ID_VIEW_DEVICE_PROPORTIONS}},
            {S(u"帮助(&H)"), {ID_APP_ABOUT}},
        };
    }();
    return layout;
}

const std::vector<uint32_t>* CommandTable::submenu(uint32_t id)
{
    static const std::vector<uint32_t> stacking = {ID_BRING_TO_FRONT, ID_SEND_TO_BACK, ID_BRING_FORWARD,
                                                   ID_SEND_BACKWARD};
    return id == ID_STACKING_MENU ? &stacking : nullptr;
}

const std::vector<uint32_t>& CommandTable::mainToolbar()
{
    static const std::vector<uint32_t> bar = {
        ID_FILE_NEW, ID_FILE_OPEN,  ID_FILE_SAVE, ID_PUBLISH, 0, ID_EDIT_UNDO, ID_EDIT_REDO,
        0,           ID_FILE_PRINT, ID_APP_ABOUT};
    return bar;
}

const std::vector<uint32_t>& CommandTable::arrangeToolbar()
{
    static const std::vector<uint32_t> bar = {ID_ALIGN_LEFT,   ID_ALIGN_RIGHT,           ID_ALIGN_TOP,
                                              ID_ALIGN_BOTTOM, ID_DISTRIBUTE_HORIZONTAL, ID_DISTRIBUTE_VERTICAL,
                                              ID_SAME_WIDTH,   ID_SAME_HEIGHT,           ID_SAME_SIZE};
    return bar;
}

} // namespace tessera
