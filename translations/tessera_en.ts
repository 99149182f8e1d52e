<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AppTexts</name>
    <message>
        <source>无标题</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Tessera Files (*.split);;所有文件(*.*)</source>
        <translation>Tessera Files (*.split);;All Files (*.*)</translation>
    </message>
</context>
<context>
    <name>CanvasAccessible</name>
    <message>
        <source>X %1 Y %2 W %3 H %4</source>
        <translation>X %1 Y %2 W %3 H %4</translation>
    </message>
    <message>
        <source>布局画布</source>
        <translation>Layout canvas</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>新建(&amp;N)	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>创建新文档</source>
        <translation>Create a new layout</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>打开现有文档</source>
        <translation>Open an existing layout</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation>Save the active layout</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>用新名称保存活动文档</source>
        <translation>Save the active layout under a new name</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>发布(&amp;R)	Ctrl+R</source>
        <translation>Pu&amp;blish	Ctrl+R</translation>
    </message>
    <message>
        <source>发布活动文档为升级包</source>
        <translation>Publish the active layout as an upgrade package</translation>
    </message>
    <message>
        <source>发布</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>另外发布为...</source>
        <translation>Publish As...</translation>
    </message>
    <message>
        <source>用新名称发布活动文档为升级包</source>
        <translation>Publish the active layout as an upgrade package under a new name</translation>
    </message>
    <message>
        <source>发布为</source>
        <translation>Publish As</translation>
    </message>
    <message>
        <source>导出安装说明…</source>
        <translation>Export Installer Sheet…</translation>
    </message>
    <message>
        <source>导出安装说明（PDF、SVG 或 PNG）</source>
        <translation>Export the installer sheet (PDF, SVG or PNG)</translation>
    </message>
    <message>
        <source>导出安装说明</source>
        <translation>Export Installer Sheet</translation>
    </message>
    <message>
        <source>打印(&amp;P)...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>打印活动文档</source>
        <translation>Print the active layout</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>显示整页</source>
        <translation>Show full pages</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>更改打印机选项和打印选项</source>
        <translation>Change the printer and printing options</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>使用当前选项打印活动文档</source>
        <translation>Print the active layout with the current options</translation>
    </message>
    <message>
        <source>快速打印</source>
        <translation>Quick Print</translation>
    </message>
    <message>
        <source>最近的文件</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>打开此文档</source>
        <translation>Open this layout</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档</source>
        <translation>Quit the application; asks to save the layout</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>分屏重命名	Ctrl+E</source>
        <translation>Rename Layout	Ctrl+E</translation>
    </message>
    <message>
        <source>对当前分屏重命名</source>
        <translation>Rename the current layout</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>撤消(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>撤消上一操作</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>重做上次撤消的操作</source>
        <translation>Redo the previously undone action</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>添加窗口	Ins</source>
        <translation>Add Window	Ins</translation>
    </message>
    <message>
        <source>在布局末尾添加一个窗口</source>
        <translation>Add a window at the end of the layout</translation>
    </message>
    <message>
        <source>添加窗口</source>
        <translation>Add Window</translation>
    </message>
    <message>
        <source>删除窗口	Del</source>
        <translation>Delete Window	Del</translation>
    </message>
    <message>
        <source>删除选中的窗口</source>
        <translation>Delete the selected windows</translation>
    </message>
    <message>
        <source>删除窗口</source>
        <translation>Delete Window</translation>
    </message>
    <message>
        <source>复制窗口	Ctrl+D</source>
        <translation>Duplicate Window	Ctrl+D</translation>
    </message>
    <message>
        <source>复制选中的窗口，放在最上层</source>
        <translation>Duplicate the selected windows and put the copies on top</translation>
    </message>
    <message>
        <source>复制窗口</source>
        <translation>Duplicate Window</translation>
    </message>
    <message>
        <source>排列顺序</source>
        <translation>Z Order</translation>
    </message>
    <message>
        <source>改变选中窗口的上下层次</source>
        <translation>Change the Z order of the selected windows</translation>
    </message>
    <message>
        <source>置于顶层	Home</source>
        <translation>Bring to Front	Home</translation>
    </message>
    <message>
        <source>把选中的窗口放在所有窗口之上</source>
        <translation>Put the selected windows above all other windows</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>置于底层	End</source>
        <translation>Send to Back	End</translation>
    </message>
    <message>
        <source>把选中的窗口放在所有窗口之下</source>
        <translation>Put the selected windows below all other windows</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>上移一层	PgUp</source>
        <translation>Bring Forward	PgUp</translation>
    </message>
    <message>
        <source>把选中的窗口移到与它重叠的上一个窗口之上</source>
        <translation>Move the selected windows above the next window that overlaps them</translation>
    </message>
    <message>
        <source>上移一层</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>下移一层	PgDn</source>
        <translation>Send Backward	PgDn</translation>
    </message>
    <message>
        <source>把选中的窗口移到与它重叠的下一个窗口之下</source>
        <translation>Move the selected windows below the next window they overlap</translation>
    </message>
    <message>
        <source>下移一层</source>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>复制(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>把选中的窗口复制到剪贴板</source>
        <translation>Copy the selected windows to the clipboard</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>把剪贴板中的窗口添加到布局</source>
        <translation>Add the windows on the clipboard to the layout</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>全选(&amp;A)	Ctrl+A</source>
        <translation>Select &amp;All	Ctrl+A</translation>
    </message>
    <message>
        <source>选中所有窗口</source>
        <translation>Select all windows</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation>Show or hide the toolbars</translation>
    </message>
    <message>
        <source>切换工具栏</source>
        <translation>Toggle Toolbar</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>切换状态栏</source>
        <translation>Toggle Status Bar</translation>
    </message>
    <message>
        <source>检查结果(&amp;C)</source>
        <translation>&amp;Check Results</translation>
    </message>
    <message>
        <source>显示或隐藏布局检查的结果</source>
        <translation>Show or hide the results of the layout check</translation>
    </message>
    <message>
        <source>检查结果</source>
        <translation>Check Results</translation>
    </message>
    <message>
        <source>吸附	Ctrl+Shift+S</source>
        <translation>Snap	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>吸附</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>预览画面</source>
        <translation>Picture Preview</translation>
    </message>
    <message>
        <source>在窗口中显示测试画面的位置、宽高比和裁剪</source>
        <translation>Show a test picture in each window with its position, aspect ratio and crop</translation>
    </message>
    <message>
        <source>选择界面语言</source>
        <translation>Choose the language of the interface</translation>
    </message>
    <message>
        <source>使用中文界面</source>
        <translation>Use the Chinese interface</translation>
    </message>
    <message>
        <source>使用英文界面</source>
        <translation>Use the English interface</translation>
    </message>
    <message>
        <source>关于 Tessera(&amp;A)...</source>
        <translation>&amp;About Tessera...</translation>
    </message>
    <message>
        <source>显示程序信息、版本号和版权信息</source>
        <translation>Show program information, version number and copyright</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>选中窗口左对齐</source>
        <translation>Align the selected windows on their left edges</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>选中窗口右对齐</source>
        <translation>Align the selected windows on their right edges</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>选中窗口顶部对齐</source>
        <translation>Align the selected windows on their top edges</translation>
    </message>
    <message>
        <source>顶部对齐</source>
        <translation>Align Top</translation>
    </message>
    <message>
        <source>选中窗口底部对齐</source>
        <translation>Align the selected windows on their bottom edges</translation>
    </message>
    <message>
        <source>底部对齐</source>
        <translation>Align Bottom</translation>
    </message>
    <message>
        <source>选中窗口水平方向等分</source>
        <translation>Share the screen&apos;s width equally among the selected windows, in columns</translation>
    </message>
    <message>
        <source>水平方向等分</source>
        <translation>Share Width Equally</translation>
    </message>
    <message>
        <source>选中窗口垂直方向等分</source>
        <translation>Share the screen&apos;s height equally among the selected windows, in rows</translation>
    </message>
    <message>
        <source>垂直方向等分</source>
        <translation>Share Height Equally</translation>
    </message>
    <message>
        <source>选中窗口使宽度相同</source>
        <translation>Give the selected windows the same width</translation>
    </message>
    <message>
        <source>使宽度相同</source>
        <translation>Same Width</translation>
    </message>
    <message>
        <source>选中窗口使高度相同</source>
        <translation>Give the selected windows the same height</translation>
    </message>
    <message>
        <source>使高度相同</source>
        <translation>Same Height</translation>
    </message>
    <message>
        <source>选中窗口使大小相同</source>
        <translation>Give the selected windows the same size</translation>
    </message>
    <message>
        <source>使大小相同</source>
        <translation>Same Size</translation>
    </message>
    <message>
        <source>切换到下一个窗格</source>
        <translation>Switch to the next pane</translation>
    </message>
    <message>
        <source>下一窗格</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>切换回上一个窗格</source>
        <translation>Switch back to the previous pane</translation>
    </message>
    <message>
        <source>上一窗格</source>
        <translation>Previous Pane</translation>
    </message>
    <message>
        <source>%1信息</source>
        <translation>%1 Properties</translation>
    </message>
    <message>
        <source>修改%1的信息</source>
        <translation>Edit the properties of %1</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>设备视图</source>
        <translation>Device View</translation>
    </message>
    <message>
        <source>画布显示设备屏幕本身，可缩放、平移，四周留有空间</source>
        <translation>Show the device screen itself on the canvas, zoomable and scrollable, with room around it</translation>
    </message>
    <message>
        <source>放大	Ctrl+=</source>
        <translation>Zoom In	Ctrl+=</translation>
    </message>
    <message>
        <source>设备视图放大一级</source>
        <translation>Zoom the device view in one step</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小	Ctrl+-</source>
        <translation>Zoom Out	Ctrl+-</translation>
    </message>
    <message>
        <source>设备视图缩小一级</source>
        <translation>Zoom the device view out one step</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>适合窗口	Ctrl+0</source>
        <translation>Fit Screen	Ctrl+0</translation>
    </message>
    <message>
        <source>设备屏幕整个显示在画布中</source>
        <translation>Show the whole device screen in the canvas</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Fit Screen</translation>
    </message>
    <message>
        <source>实际大小	Ctrl+1</source>
        <translation>Actual Size	Ctrl+1</translation>
    </message>
    <message>
        <source>一个设备像素显示为一个屏幕像素</source>
        <translation>Show one device pixel as one screen pixel</translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>在设备视图中显示网格；吸附打开时窗口边也吸附到网格线</source>
        <translation>Show a grid in the device view; with snapping on, window edges also snap to its lines</translation>
    </message>
    <message>
        <source>拖动窗口时吸附到其他窗口和画布的边与中线（按住 Alt 或 Ctrl+Shift 暂不吸附）</source>
        <translation>Snap dragged windows to the edges and centre lines of other windows and of the canvas (hold Alt or Ctrl+Shift to drag freely)</translation>
    </message>
    <message>
        <source>退出(&amp;X)	Ctrl+Q</source>
        <translation>E&amp;xit	Ctrl+Q</translation>
    </message>
    <message>
        <source>水平居中对齐</source>
        <translation>Align Horizontal Centres</translation>
    </message>
    <message>
        <source>选中窗口的水平中心对齐</source>
        <translation>Align the horizontal centres of the selected windows</translation>
    </message>
    <message>
        <source>垂直居中对齐</source>
        <translation>Align Vertical Centres</translation>
    </message>
    <message>
        <source>选中窗口的垂直中心对齐</source>
        <translation>Align the vertical centres of the selected windows</translation>
    </message>
    <message>
        <source>相对屏幕</source>
        <translation>Relative to Screen</translation>
    </message>
    <message>
        <source>对齐命令以设备屏幕的边和中心为准</source>
        <translation>Align commands align to the device screen&apos;s edges and centres</translation>
    </message>
    <message>
        <source>水平等间距</source>
        <translation>Equal Horizontal Gaps</translation>
    </message>
    <message>
        <source>选中窗口在水平方向上间距相等，两端的窗口不动</source>
        <translation>Give the selected windows equal horizontal gaps; the outermost windows stay</translation>
    </message>
    <message>
        <source>垂直等间距</source>
        <translation>Equal Vertical Gaps</translation>
    </message>
    <message>
        <source>选中窗口在垂直方向上间距相等，两端的窗口不动</source>
        <translation>Give the selected windows equal vertical gaps; the outermost windows stay</translation>
    </message>
    <message>
        <source>拆分窗口…</source>
        <translation>Split Window…</translation>
    </message>
    <message>
        <source>把选中的窗口拆分为若干行和列的窗口</source>
        <translation>Split the selected window into rows and columns of windows</translation>
    </message>
    <message>
        <source>拆分窗口</source>
        <translation>Split Window</translation>
    </message>
    <message>
        <source>合并窗口</source>
        <translation>Merge Windows</translation>
    </message>
    <message>
        <source>把选中的窗口合并为一个窗口</source>
        <translation>Merge the selected windows into one window</translation>
    </message>
    <message>
        <source>另存为模板…</source>
        <translation>Save as Template…</translation>
    </message>
    <message>
        <source>把当前布局保存为新建布局时可选的模板</source>
        <translation>Save the current layout as a template to start new layouts from</translation>
    </message>
    <message>
        <source>另存为模板</source>
        <translation>Save as Template</translation>
    </message>
    <message>
        <source>排列(&amp;A)</source>
        <translation>&amp;Arrange</translation>
    </message>
    <message>
        <source>窗口列表</source>
        <translation>Window List</translation>
    </message>
    <message>
        <source>显示或隐藏所有窗口的列表</source>
        <translation>Show or hide the list of all windows</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>显示或隐藏选中窗口的属性</source>
        <translation>Show or hide the properties of the selected windows</translation>
    </message>
    <message>
        <source>适合布局	Ctrl+9</source>
        <translation>Fit Layout	Ctrl+9</translation>
    </message>
    <message>
        <source>设备屏幕和所有窗口整个显示在画布中</source>
        <translation>Show the device screen and every window of the layout in the canvas</translation>
    </message>
    <message>
        <source>文档(&amp;D)</source>
        <translation>&amp;Documentation</translation>
    </message>
    <message>
        <source>打开 Tessera 的使用说明文档</source>
        <translation>Open the documentation of Tessera</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>适合布局</source>
        <translation>Fit Layout</translation>
    </message>
</context>
<context>
    <name>ComparisonPainter</name>
    <message>
        <source>新</source>
        <translation>new</translation>
    </message>
</context>
<context>
    <name>DevicePath</name>
    <message>
        <source>自定义%1</source>
        <translation>User-defined %1</translation>
    </message>
</context>
<context>
    <name>EvenOut</name>
    <message>
        <source>请至少选中两个窗口。</source>
        <translation>Select at least two windows.</translation>
    </message>
    <message>
        <source>选中的窗口左右重叠，不成一行。</source>
        <translation>The selected windows overlap side by side, so they do not form a row.</translation>
    </message>
    <message>
        <source>选中的窗口上下重叠，不成一列。</source>
        <translation>The selected windows overlap one above the other, so they do not form a column.</translation>
    </message>
    <message>
        <source>选中的窗口上下错开，没有共同的像素行，不成一行。</source>
        <translation>The selected windows share no pixel row, so they do not form a row.</translation>
    </message>
    <message>
        <source>选中的窗口左右错开，没有共同的像素列，不成一列。</source>
        <translation>The selected windows share no pixel column, so they do not form a column.</translation>
    </message>
    <message>
        <source>均分后的宽度只有 %1 像素，小于 %2 像素。</source>
        <translation>Evened out, each window would be only %1 pixels wide, less than %2 pixels.</translation>
    </message>
    <message>
        <source>均分后的高度只有 %1 像素，小于 %2 像素。</source>
        <translation>Evened out, each window would be only %1 pixels high, less than %2 pixels.</translation>
    </message>
</context>
<context>
    <name>FrameNames</name>
    <message>
        <source>主工具栏</source>
        <translation>Main toolbar</translation>
    </message>
    <message>
        <source>排列工具栏</source>
        <translation>Arrangement toolbar</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>Status bar</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>这不是撤消记录文件。</source>
        <translation>This is not an undo history file.</translation>
    </message>
    <message>
        <source>撤消记录文件的版本 %1 比本程序能读的版本 %2 新，请使用更新的程序。</source>
        <translation>The undo history file is of version %1, newer than version %2 this program reads. Use a newer program.</translation>
    </message>
    <message>
        <source>撤消记录文件已损坏。</source>
        <translation>The undo history file is damaged.</translation>
    </message>
</context>
<context>
    <name>IoMessages</name>
    <message>
        <source>%1
无法找到此文件。
请确认提供了正确的路径和文件名。</source>
        <translation>%1
File not found.
Check that the path and file name are correct.</translation>
    </message>
    <message>
        <source>无法读取 %1，已有其他用户打开了它。</source>
        <translation>Cannot read %1: another user has it open.</translation>
    </message>
    <message>
        <source>无法写入 %1，它是只读文件，或者已有其他用户打开了它。</source>
        <translation>Cannot write %1: the file is read-only, or another user has it open.</translation>
    </message>
    <message>
        <source>打开文档失败。</source>
        <translation>Failed to open the layout.</translation>
    </message>
    <message>
        <source>保存文档失败。</source>
        <translation>Failed to save the layout.</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>文件是只读的。</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>文件夹 %1 不允许写入新文件。</source>
        <translation>The folder %1 does not allow new files to be written.</translation>
    </message>
    <message>
        <source>它不是普通文件。</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>无法写入 %1：它是%2，不是普通文件，不会被替换。</source>
        <translation>%1
File not found.
Check that the path and file name are correct.</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>套接字</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>块设备（磁盘或分区）</source>
        <translation>block device (a disk or a partition)</translation>
    </message>
    <message>
        <source>特殊文件</source>
        <translation>special file</translation>
    </message>
</context>
<context>
    <name>LayoutCheck</name>
    <message>
        <source>宽</source>
        <translation>width</translation>
    </message>
    <message>
        <source>高</source>
        <translation>height</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>窗口数为%1，不在1到36之间</source>
        <translation>the window count is %1, not between 1 and 36</translation>
    </message>
    <message>
        <source>保留字不为0（%1）</source>
        <translation>the reserved word is not 0 (%1)</translation>
    </message>
    <message>
        <source>%1相对值为%2</source>
        <translation>%1 relative value is %2</translation>
    </message>
    <message>
        <source>%1绝对值为%2</source>
        <translation>%1 absolute value is %2</translation>
    </message>
    <message>
        <source>坐标值无效（%1），无法确定窗口的位置和大小</source>
        <translation>invalid coordinates (%1): the window&apos;s position and size cannot be determined</translation>
    </message>
    <message>
        <source>窗口在设备屏幕上宽%1、高%2，宽或高不大于0</source>
        <translation>on the device screen the window is %1 wide and %2 high: width or height is not above 0</translation>
    </message>
    <message>
        <source>窗口完全在设备屏幕之外（位置(%1, %2)，大小%3×%4）</source>
        <translation>the window lies entirely outside the device screen (position (%1, %2), size %3×%4)</translation>
    </message>
    <message>
        <source>左边</source>
        <translation>left edge</translation>
    </message>
    <message>
        <source>上边</source>
        <translation>top edge</translation>
    </message>
    <message>
        <source>右边</source>
        <translation>right edge</translation>
    </message>
    <message>
        <source>下边</source>
        <translation>bottom edge</translation>
    </message>
    <message>
        <source>%1超出%2像素</source>
        <translation>%1 beyond by %2 pixels</translation>
    </message>
    <message>
        <source>窗口部分超出设备屏幕：%1</source>
        <translation>the window lies partly outside the device screen: %1</translation>
    </message>
    <message>
        <source>窗口在设备屏幕上宽%1、高%2，小于%3像素</source>
        <translation>on the device screen the window is %1 wide and %2 high, less than %3 pixels</translation>
    </message>
    <message>
        <source>%1的值为%2，不在0到%3之间，设备可能无法识别</source>
        <translation>%1 is %2, not between 0 and %3; the device may not recognise it</translation>
    </message>
    <message>
        <source>%1像素</source>
        <translation>%1 pixels</translation>
    </message>
    <message>
        <source>左边界偏移量</source>
        <translation>left offset</translation>
    </message>
    <message>
        <source>上边界偏移量</source>
        <translation>top offset</translation>
    </message>
    <message>
        <source>右边界偏移量</source>
        <translation>right offset</translation>
    </message>
    <message>
        <source>下边界偏移量</source>
        <translation>bottom offset</translation>
    </message>
    <message>
        <source>边缘裁剪的偏移量不是有效数值</source>
        <translation>the edge crop offsets are not valid numbers</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>left and right</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>top and bottom</translation>
    </message>
    <message>
        <source>边缘裁剪的%1偏移量合计%2，裁剪后没有剩余画面</source>
        <translation>the edge crop&apos;s %1 offsets add up to %2: no picture is left after cropping</translation>
    </message>
    <message>
        <source>边缘裁剪的%1为负数（%2）</source>
        <translation>the edge crop&apos;s %1 is negative (%2)</translation>
    </message>
    <message>
        <source>裁剪区域的值不是有效数值</source>
        <translation>the crop region&apos;s values are not valid numbers</translation>
    </message>
    <message>
        <source>裁剪区域宽%1、高%2，面积不大于0，裁剪后没有画面</source>
        <translation>the crop region is %1 wide and %2 high: its area is not above 0, no picture is left after cropping</translation>
    </message>
    <message>
        <source>裁剪区域（X %1，Y %2，宽%3，高%4）完全在视频画面的0到100%之外</source>
        <translation>the crop region (X %1, Y %2, width %3, height %4) lies entirely outside 0 to 100% of the video picture</translation>
    </message>
    <message>
        <source>左边在%1</source>
        <translation>left edge at %1</translation>
    </message>
    <message>
        <source>上边在%1</source>
        <translation>top edge at %1</translation>
    </message>
    <message>
        <source>右边到%1</source>
        <translation>right edge at %1</translation>
    </message>
    <message>
        <source>下边到%1</source>
        <translation>bottom edge at %1</translation>
    </message>
    <message>
        <source>裁剪区域部分超出视频画面（%1）</source>
        <translation>the crop region lies partly outside the video picture (%1)</translation>
    </message>
    <message>
        <source>窗口被上层的%1完全遮挡，在屏幕上看不到</source>
        <translation>the window is entirely covered by %1 above it and cannot be seen on the screen</translation>
    </message>
    <message>
        <source>%1与%2的位置和大小完全相同</source>
        <translation>%1 and %2 have exactly the same position and size</translation>
    </message>
    <message>
        <source>%1与%2的Z顺序都是%3且互相重叠，设备上的叠放次序可能与画布不同</source>
        <translation>%1 and %2 both have Z order %3 and overlap; the device may stack them differently from the canvas</translation>
    </message>
    <message>
        <source>设备屏幕有%1没有窗口覆盖</source>
        <translation>%1 of the device screen is covered by no window</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>参考角</source>
        <translation>the reference corner</translation>
    </message>
    <message>
        <source>视频裁剪类型</source>
        <translation>the video crop type</translation>
    </message>
    <message>
        <source>宽高比</source>
        <translation>the aspect ratio mode</translation>
    </message>
    <message>
        <source>X值模式</source>
        <translation>the X value mode</translation>
    </message>
    <message>
        <source>X裁剪值模式</source>
        <translation>the X crop value mode</translation>
    </message>
    <message>
        <source>Y值模式</source>
        <translation>the Y value mode</translation>
    </message>
    <message>
        <source>Y裁剪值模式</source>
        <translation>the Y crop value mode</translation>
    </message>
    <message>
        <source>宽值模式</source>
        <translation>the width value mode</translation>
    </message>
    <message>
        <source>宽裁剪值模式</source>
        <translation>the width crop value mode</translation>
    </message>
    <message>
        <source>高值模式</source>
        <translation>the height value mode</translation>
    </message>
    <message>
        <source>高裁剪值模式</source>
        <translation>the height crop value mode</translation>
    </message>
</context>
<context>
    <name>LayoutName</name>
    <message>
        <source>窗口%1</source>
        <translation>Window %1</translation>
    </message>
</context>
<context>
    <name>ProjectNumber</name>
    <message>
        <source>非法的项目号！</source>
        <translation>Invalid project number!</translation>
    </message>
    <message>
        <source>参数错误</source>
        <translation>Invalid Value</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Publisher</name>
    <message>
        <source>升级包文件 (*.img);;All Files (*.*)</source>
        <translation>Upgrade Packages (*.img);;All Files (*.*)</translation>
    </message>
    <message>
        <source>布局有 %1 个错误，设备可能无法按预期显示：
%2

是否仍然发布？</source>
        <translation>The layout has %1 error(s); the device may not show it as intended:
%2

Publish it anyway?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>RecordCodes</name>
    <message>
        <source>左上角</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>相对值</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>忽略宽高比-铺满窗口</source>
        <translation>Ignore aspect ratio - fill window</translation>
    </message>
    <message>
        <source>保持宽高比-加黑边</source>
        <translation>Keep aspect ratio - black bars</translation>
    </message>
    <message>
        <source>保持宽高比-裁剪视频</source>
        <translation>Keep aspect ratio - crop video</translation>
    </message>
    <message>
        <source>保持宽高比-加黑边+裁剪</source>
        <translation>Keep aspect ratio - black bars + crop</translation>
    </message>
    <message>
        <source>保持宽高比-水平方向铺满</source>
        <translation>Keep aspect ratio - fill width</translation>
    </message>
    <message>
        <source>保持宽高比-垂直方向铺满</source>
        <translation>Keep aspect ratio - fill height</translation>
    </message>
    <message>
        <source>不设置</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>不裁剪</source>
        <translation>No crop</translation>
    </message>
    <message>
        <source>边缘裁剪</source>
        <translation>Edge crop</translation>
    </message>
    <message>
        <source>区域裁剪</source>
        <translation>Crop region</translation>
    </message>
</context>
<context>
    <name>SetCheck</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>设备组中没有布局，无可发布的内容</source>
        <translation>the device set holds no layout; there is nothing to publish</translation>
    </message>
    <message>
        <source>项目号“%1”无效，应为四位数字且不全为零</source>
        <translation>the project number &quot;%1&quot; is not valid: four digits, not all zero</translation>
    </message>
    <message>
        <source>同一个布局放在了%1个位置中</source>
        <translation>the same layout is in %1 slots</translation>
    </message>
    <message>
        <source>不同的布局同名“%1”，在设备上难以区分</source>
        <translation>different layouts share the name &quot;%1&quot; and are hard to tell apart on the device</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1: </translation>
    </message>
</context>
<context>
    <name>SetSheetContents</name>
    <message>
        <source>设备组安装说明</source>
        <translation>Device set installer sheet</translation>
    </message>
    <message>
        <source>设备组安装说明：</source>
        <translation>Device set installer sheet: </translation>
    </message>
    <message>
        <source>设备组名称</source>
        <translation>Device set</translation>
    </message>
    <message>
        <source>分屏</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>升级包</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1，%2个窗口</source>
        <translation>%1, %2 windows</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>窗口：窗口名后为该窗口显示的信号源。</source>
        <translation>Window: the window&apos;s name is followed by the source it shows.</translation>
    </message>
</context>
<context>
    <name>SettingsLocation</name>
    <message>
        <source>没有主文件夹（未设置 HOME，账户也没有）：本次运行不保存设置，也不自动保存恢复副本</source>
        <translation>no home folder (HOME is not set and the account has none): running without settings and without recovery copies</translation>
    </message>
    <message>
        <source>无法保存设置：无法写入 %1。本次运行中更改的设置在退出后不会保留。</source>
        <translation>Settings cannot be saved: %1 cannot be written. Settings changed in this run will not be kept after exit.</translation>
    </message>
</context>
<context>
    <name>SheetContents</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>安装说明</source>
        <translation>Installer Sheet</translation>
    </message>
    <message>
        <source>安装说明：</source>
        <translation>Installer Sheet: </translation>
    </message>
    <message>
        <source>布局名称</source>
        <translation>Layout name</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>（未保存）</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>窗口数</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>升级包项目号</source>
        <translation>Project number</translation>
    </message>
    <message>
        <source>对应的分屏</source>
        <translation>Device slot</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>升级包MD5</source>
        <translation>Package MD5</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Z顺序</source>
        <translation>Z order</translation>
    </message>
    <message>
        <source>参考点</source>
        <translation>Reference corner</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>W</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>宽高比</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>裁剪类型</source>
        <translation>Crop type</translation>
    </message>
    <message>
        <source>裁剪值</source>
        <translation>Crop values</translation>
    </message>
    <message>
        <source>设备像素（%1 × %2）</source>
        <translation>Device pixels (%1 × %2)</translation>
    </message>
    <message>
        <source>存储值（像素或%）</source>
        <translation>Stored values (pixels or %)</translation>
    </message>
    <message>
        <source>设备像素：窗口在 %1 × %2 屏幕上的左边缘 X、上边缘 Y、宽和高。</source>
        <translation>Device pixels: the window&apos;s left edge X, top edge Y, width and height on the %1 × %2 screen.</translation>
    </message>
    <message>
        <source>存储值：从参考点量起，绝对值为像素，相对值为屏幕宽或高的百分比。</source>
        <translation>Stored values: measured from the reference corner; absolute values in pixels, relative values in percent of the screen&apos;s width or height.</translation>
    </message>
    <message>
        <source>裁剪值：%1为%2；%3为%4。</source>
        <translation>Crop values: for %1, %2; for %3, %4.</translation>
    </message>
    <message>
        <source>升级包</source>
        <translation>Upgrade package</translation>
    </message>
    <message>
        <source>未指定：本说明不对应任何升级包</source>
        <translation>None: this sheet describes no upgrade package</translation>
    </message>
</context>
<context>
    <name>SheetExporter</name>
    <message>
        <source>导出安装说明</source>
        <translation>Export Installer Sheet</translation>
    </message>
    <message>
        <source>安装说明只能导出为 PDF、SVG 或 PNG 文件。</source>
        <translation>The installer sheet can only be exported as a PDF, SVG or PNG file.</translation>
    </message>
    <message>
        <source>生成安装说明失败！</source>
        <translation>Failed to make the installer sheet!</translation>
    </message>
    <message>
        <source>写入安装说明文件失败！</source>
        <translation>Failed to write the installer sheet file!</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;SVG 文件 (*.svg);;PNG 图像 (*.png)</source>
        <translation>PDF Files (*.pdf);;SVG Files (*.svg);;PNG Images (*.png)</translation>
    </message>
    <message>
        <source>安装说明已写入 %1</source>
        <translation>Installer sheet written to %1</translation>
    </message>
</context>
<context>
    <name>SheetRenderer</name>
    <message>
        <source>（续）</source>
        <translation> (continued)</translation>
    </message>
    <message>
        <source>设备屏幕 %1 × %2 像素，网格每格 10%</source>
        <translation>Device screen %1 × %2 pixels, grid lines every 10%</translation>
    </message>
    <message>
        <source>检查结果</source>
        <translation>Check results</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>Split</name>
    <message>
        <source>请先选中一个要拆分的窗口。</source>
        <translation>Select the window to split first.</translation>
    </message>
    <message>
        <source>列数和行数须为 1 到 %1，间距不能小于 0。</source>
        <translation>Columns and rows must be 1 to %1, and the gap cannot be less than 0.</translation>
    </message>
    <message>
        <source>1 列 1 行不拆分窗口，请增加列数或行数。</source>
        <translation>1 column by 1 row does not split the window; add columns or rows.</translation>
    </message>
    <message>
        <source>拆分后的窗口只有 %1 × %2 像素，小于 %3 像素，请减少列数、行数或间距。</source>
        <translation>The new windows would be only %1 × %2 pixels, smaller than %3 pixels; use fewer columns or rows or a smaller gap.</translation>
    </message>
    <message>
        <source>拆分为 %1 个窗口后布局将有 %2 个窗口，超过上限 %3 个。</source>
        <translation>Splitting into %1 windows would give the layout %2 windows, more than the limit of %3.</translation>
    </message>
    <message>
        <source>间距过大：各列之间的间距共 %1 像素，窗口只有 %2 像素宽，请减小间距或减少列数。</source>
        <translation>The gap is too large: the gaps between the columns take %1 pixels, and the window is only %2 pixels wide. Use a smaller gap or fewer columns.</translation>
    </message>
    <message>
        <source>间距过大：各行之间的间距共 %1 像素，窗口只有 %2 像素高，请减小间距或减少行数。</source>
        <translation>The gap is too large: the gaps between the rows take %1 pixels, and the window is only %2 pixels high. Use a smaller gap or fewer rows.</translation>
    </message>
</context>
<context>
    <name>SplitFile</name>
    <message>
        <source>意外的文件格式。</source>
        <translation>Unexpected file format.</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>选中窗口：</source>
        <translation>Selected: </translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>参考点：</source>
        <translation>Reference corner: </translation>
    </message>
    <message>
        <source>%[相对值]</source>
        <translation>% [relative]</translation>
    </message>
    <message>
        <source>[绝对值]</source>
        <translation> [absolute]</translation>
    </message>
    <message>
        <source>选中窗口：无</source>
        <translation>Selected: none</translation>
    </message>
    <message>
        <source>Z顺序：%1</source>
        <translation>Z order: %1</translation>
    </message>
    <message>
        <source>X坐标：</source>
        <translation>X: </translation>
    </message>
    <message>
        <source>Y坐标：</source>
        <translation>Y: </translation>
    </message>
    <message>
        <source>宽：</source>
        <translation>Width: </translation>
    </message>
    <message>
        <source>高：</source>
        <translation>Height: </translation>
    </message>
</context>
<context>
    <name>TemplateStore</name>
    <message>
        <source>请输入模板名称。</source>
        <translation>Enter a name for the template.</translation>
    </message>
    <message>
        <source>模板名称最多 %1 个字符。</source>
        <translation>A template name has at most %1 characters.</translation>
    </message>
    <message>
        <source>模板名称不能包含 \ / : * ? &quot; &lt; &gt; | 等字符。</source>
        <translation>A template name cannot contain \ / : * ? &quot; &lt; &gt; | and similar characters.</translation>
    </message>
    <message>
        <source>模板名称不能以空格或句点开头或结尾，也不能是系统保留的名称。</source>
        <translation>A template name cannot begin or end with a space or a full stop, nor be a name the system reserves.</translation>
    </message>
    <message>
        <source>已有名为“%1”的模板。</source>
        <translation>A template named “%1” exists already.</translation>
    </message>
    <message>
        <source>无法重命名模板“%1”：%2</source>
        <translation>Cannot rename the template “%1”: %2</translation>
    </message>
    <message>
        <source>无法删除模板“%1”：%2</source>
        <translation>Cannot delete the template “%1”: %2</translation>
    </message>
    <message>
        <source>文件是空的。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>文件在文件头或窗口记录中间结束。</source>
        <translation>The file ends inside the header or inside a window record.</translation>
    </message>
    <message>
        <source>窗口数量不在 1 到 36 之间，或多于文件中的窗口记录。</source>
        <translation>The window count is outside 1 to 36 or larger than the records the file holds.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
    <message>
        <source>读取错误</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>不是普通文件（是文件夹、管道或设备）。</source>
        <translation>Not a regular file (a folder, a pipe or a device).</translation>
    </message>
</context>
<context>
    <name>UpgradePackage</name>
    <message>
        <source>发布升级包文件成功！MD5校验码：%1</source>
        <translation>Upgrade package published! MD5 checksum: %1</translation>
    </message>
    <message>
        <source>打开升级包文件失败！</source>
        <translation>Failed to open the upgrade package file!</translation>
    </message>
    <message>
        <source>升级包文件写入MAGIC失败！</source>
        <translation>Failed to write the MAGIC of the upgrade package file!</translation>
    </message>
    <message>
        <source>升级包文件写入分割内容失败！</source>
        <translation>Failed to write the layout content of the upgrade package file!</translation>
    </message>
    <message>
        <source>升级包文件写入MD5失败！</source>
        <translation>Failed to write the MD5 of the upgrade package file!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>WindowClipboard</name>
    <message>
        <source>没有粘贴：剪贴板上没有文字。</source>
        <translation>Nothing pasted: the clipboard holds no text.</translation>
    </message>
    <message>
        <source>没有粘贴：剪贴板上的文字不是窗口的描述（%1）。</source>
        <translation>Nothing pasted: the clipboard text does not describe windows (%1).</translation>
    </message>
    <message>
        <source>没有粘贴：布局已有 %1 个窗口，再加 %2 个就超过上限 %3 个。</source>
        <translation>Nothing pasted: the layout has %1 windows, and %2 more would pass the limit of %3.</translation>
    </message>
</context>
<context>
    <name>WindowForm</name>
    <message>
        <source>窗口宽绝对值不能小于64！</source>
        <translation>The window&apos;s absolute width cannot be less than 64!</translation>
    </message>
    <message>
        <source>窗口宽相对值不能小于5%！</source>
        <translation>The window&apos;s relative width cannot be less than 5%!</translation>
    </message>
    <message>
        <source>窗口高绝对值不能小于64！</source>
        <translation>The window&apos;s absolute height cannot be less than 64!</translation>
    </message>
    <message>
        <source>窗口高相对值不能小于5%！</source>
        <translation>The window&apos;s relative height cannot be less than 5%!</translation>
    </message>
    <message>
        <source>裁剪左边界偏移量超出范围！</source>
        <translation>The crop&apos;s left offset is out of range!</translation>
    </message>
    <message>
        <source>裁剪区域X坐标超出范围！</source>
        <translation>The crop region&apos;s X is out of range!</translation>
    </message>
    <message>
        <source>裁剪上边界偏移量超出范围！</source>
        <translation>The crop&apos;s top offset is out of range!</translation>
    </message>
    <message>
        <source>裁剪区域Y坐标超出范围！</source>
        <translation>The crop region&apos;s Y is out of range!</translation>
    </message>
    <message>
        <source>裁剪区域宽绝对值不能小于64！</source>
        <translation>The crop region&apos;s absolute width cannot be less than 64!</translation>
    </message>
    <message>
        <source>裁剪右边界偏移量超出范围！</source>
        <translation>The crop&apos;s right offset is out of range!</translation>
    </message>
    <message>
        <source>裁剪区域宽超出范围！</source>
        <translation>The crop region&apos;s width is out of range!</translation>
    </message>
    <message>
        <source>裁剪区域高绝对值不能小于64！</source>
        <translation>The crop region&apos;s absolute height cannot be less than 64!</translation>
    </message>
    <message>
        <source>裁剪下边界偏移量超出范围！</source>
        <translation>The crop&apos;s bottom offset is out of range!</translation>
    </message>
    <message>
        <source>裁剪区域高超出范围！</source>
        <translation>The crop region&apos;s height is out of range!</translation>
    </message>
    <message>
        <source>左边超过范围，是否继续？</source>
        <translation>The left edge is off the screen. Continue?</translation>
    </message>
    <message>
        <source>上边超过范围，是否继续？</source>
        <translation>The top edge is off the screen. Continue?</translation>
    </message>
    <message>
        <source>右边超过范围，是否继续？</source>
        <translation>The right edge is off the screen. Continue?</translation>
    </message>
    <message>
        <source>下边超过范围，是否继续？</source>
        <translation>The bottom edge is off the screen. Continue?</translation>
    </message>
    <message>
        <source>左边界偏移量</source>
        <translation>Left offset</translation>
    </message>
    <message>
        <source>上边界偏移量</source>
        <translation>Top offset</translation>
    </message>
    <message>
        <source>右边界偏移量</source>
        <translation>Right offset</translation>
    </message>
    <message>
        <source>下边界偏移量</source>
        <translation>Bottom offset</translation>
    </message>
    <message>
        <source>裁剪区域X坐标</source>
        <translation>Crop region X</translation>
    </message>
    <message>
        <source>裁剪区域Y坐标</source>
        <translation>Crop region Y</translation>
    </message>
    <message>
        <source>裁剪区域宽</source>
        <translation>Crop region width</translation>
    </message>
    <message>
        <source>裁剪区域高</source>
        <translation>Crop region height</translation>
    </message>
    <message>
        <source>窗口%1-分割窗口信息</source>
        <translation>Window %1 - Window Properties</translation>
    </message>
    <message>
        <source>参数错误</source>
        <translation>Invalid Value</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>超出视频的宽度（1920像素）</source>
        <translation>Beyond the width of the video (1920 pixels)</translation>
    </message>
    <message>
        <source>超出视频的高度（1080像素）</source>
        <translation>Beyond the height of the video (1080 pixels)</translation>
    </message>
</context>
<context>
    <name>tessera-cli</name>
    <message>
        <source>read error</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>%1: cannot read the file: %2</source>
        <translation>%1: cannot read the file: %2</translation>
    </message>
    <message>
        <source>%1: cannot write the file: %2</source>
        <translation>%1: cannot write the file: %2</translation>
    </message>
    <message>
        <source>not a regular file (a folder, a pipe or a device); give a file, or - for standard input</source>
        <translation>not a regular file (a folder, a pipe or a device); give a file, or - for standard input</translation>
    </message>
    <message>
        <source>the file is longer than this command reads</source>
        <translation>the file is longer than this command reads</translation>
    </message>
    <message>
        <source>the window count is outside 1 to 36; nothing was written</source>
        <translation>the window count is outside 1 to 36; nothing was written</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>absolute %1</source>
        <translation>absolute %1</translation>
    </message>
    <message>
        <source>relative %1 (%2)</source>
        <translation>relative %1 (%2)</translation>
    </message>
    <message>
        <source>relative %1</source>
        <translation>relative %1</translation>
    </message>
    <message>
        <source>relative %1%</source>
        <translation>relative %1%</translation>
    </message>
    <message>
        <source>%1: only in B</source>
        <translation>%1: only in B</translation>
    </message>
    <message>
        <source>%1: only in A</source>
        <translation>%1: only in A</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>other bytes: %1 differ (offset %2)</source>
        <translation>other bytes: %1 differ (offset %2)</translation>
    </message>
    <message>
        <source>other bytes: %1 differ (offsets %2)</source>
        <translation>other bytes: %1 differ (offsets %2)</translation>
    </message>
    <message>
        <source>count</source>
        <translation>count</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>reserved</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>window %1</source>
        <translation>window %1</translation>
    </message>
    <message>
        <source>present</source>
        <translation>present</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>corner</translation>
    </message>
    <message>
        <source>aspect</source>
        <translation>aspect</translation>
    </message>
    <message>
        <source>crop type</source>
        <translation>crop type</translation>
    </message>
    <message>
        <source>%1 crop</source>
        <translation>%1 crop</translation>
    </message>
    <message>
        <source>relative %1 (%2%)</source>
        <translation>relative %1 (%2%)</translation>
    </message>
    <message>
        <source>absolute %1 px</source>
        <translation>absolute %1 px</translation>
    </message>
    <message>
        <source>crop relative %1%</source>
        <translation>crop relative %1%</translation>
    </message>
    <message>
        <source>crop absolute %1 px</source>
        <translation>crop absolute %1 px</translation>
    </message>
    <message>
        <source>count:     %1
</source>
        <translation>count:     %1
</translation>
    </message>
    <message>
        <source>reserved:  %1
</source>
        <translation>reserved:  %1
</translation>
    </message>
    <message>
        <source>name:      %1
</source>
        <translation>name:      %1
</translation>
    </message>
    <message>
        <source>
window %1  corner %2 (%3)  z %4  aspect %5 (%6)  crop type %7 (%8)
</source>
        <translation>
window %1  corner %2 (%3)  z %4  aspect %5 (%6)  crop type %7 (%8)
</translation>
    </message>
    <message>
        <source>it is a folder, which is never replaced; name a file in it, or - for standard output</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>it is a socket, which is not written to; name a file, a pipe or a character device, or - for standard output</source>
        <translation>it is a socket, which is not written to; name a file, a pipe or a character device, or - for standard output</translation>
    </message>
    <message>
        <source>it is a block device (a disk or a partition), which is never written over; name a file, a pipe or a character device, or - for standard output</source>
        <translation>it is a block device (a disk or a partition), which is never written over; name a file, a pipe or a character device, or - for standard output</translation>
    </message>
    <message>
        <source>it is neither a file, a pipe nor a character device, and is not written to; name a file, or - for standard output</source>
        <translation>it is neither a file, a pipe nor a character device, and is not written to; name a file, or - for standard output</translation>
    </message>
</context>
<context>
    <name>tessera::AutosaveController</name>
    <message>
        <source>自动保存失败：无法写入 %1。未保存的更改没有恢复副本。</source>
        <translation>Autosave failed: cannot write to %1. Unsaved changes have no recovery copy.</translation>
    </message>
    <message>
        <source>找到自动保存的分屏，但现在无法恢复：无法写入 %1（磁盘已满或没有写入权限）。腾出空间后重新启动 Tessera 即可恢复。</source>
        <translation>An autosaved layout was found but cannot be recovered now: cannot write to %1 (the disk is full or writing is not permitted). Free some space and start Tessera again to recover it.</translation>
    </message>
    <message>
        <source>自动保存不可用：无法写入 %1。</source>
        <translation>Autosave unavailable: cannot write to %1.</translation>
    </message>
    <message>
        <source>自动保存的分屏已损坏，无法恢复，已将其移至：
%1</source>
        <translation>The autosaved layout is damaged and cannot be recovered; it was moved to:
%1</translation>
    </message>
    <message>
        <source>Tessera 上次没有正常退出。找到自动保存的分屏：

%1
保存于 %2

是否恢复？</source>
        <translation>Tessera did not exit normally last time. An autosaved layout was found:

%1
saved at %2

Recover it?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>tessera::CAboutDlg</name>
    <message>
        <source>关于 Tessera</source>
        <translation>About Tessera</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tessera 图标</source>
        <translation>Tessera icon</translation>
    </message>
    <message>
        <source>Tessera，%1 版</source>
        <translation>Tessera, version %1</translation>
    </message>
    <message>
        <source>分屏布局编辑器</source>
        <translation>Split-screen layout editor</translation>
    </message>
</context>
<context>
    <name>tessera::CDlgNewSplit</name>
    <message>
        <source>新的分屏</source>
        <translation>New Layout</translation>
    </message>
    <message>
        <source>新的分屏名称</source>
        <translation>New layout name</translation>
    </message>
    <message>
        <source>显示窗口个数</source>
        <translation>Number of windows</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Picture in picture</translation>
    </message>
    <message>
        <source>窗口是否铺满屏幕</source>
        <translation>Windows fill the screen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>分屏重命名</source>
        <translation>Rename Layout</translation>
    </message>
    <message>
        <source>布局缩略图</source>
        <translation>Layout thumbnail</translation>
    </message>
    <message>
        <source>模板不可用：%1</source>
        <translation>Template unusable: %1</translation>
    </message>
    <message>
        <source>重命名模板…</source>
        <translation>Rename Template…</translation>
    </message>
    <message>
        <source>删除模板</source>
        <translation>Delete Template</translation>
    </message>
    <message>
        <source>模板：%1</source>
        <translation>Template: %1</translation>
    </message>
    <message>
        <source>模板：%1（不可用）</source>
        <translation>Template: %1 (unusable)</translation>
    </message>
    <message>
        <source>删除模板“%1”？</source>
        <translation>Delete the template “%1”?</translation>
    </message>
</context>
<context>
    <name>tessera::CDlgProjNum</name>
    <message>
        <source>升级包信息</source>
        <translation>Upgrade Package</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>升级包项目号</source>
        <translation>Project number</translation>
    </message>
    <message>
        <source>4位整数</source>
        <translation>4 digits</translation>
    </message>
    <message>
        <source>对应的分屏</source>
        <translation>Device slot</translation>
    </message>
</context>
<context>
    <name>tessera::CDlgSplitInfo</name>
    <message>
        <source>Z顺序</source>
        <translation>Z order</translation>
    </message>
    <message>
        <source>参考点</source>
        <translation>Reference corner</translation>
    </message>
    <message>
        <source>窗口X坐标</source>
        <translation>Window X</translation>
    </message>
    <message>
        <source>窗口Y坐标</source>
        <translation>Window Y</translation>
    </message>
    <message>
        <source>窗口宽</source>
        <translation>Window width</translation>
    </message>
    <message>
        <source>窗口高</source>
        <translation>Window height</translation>
    </message>
    <message>
        <source>视频宽高比</source>
        <translation>Video aspect ratio</translation>
    </message>
    <message>
        <source>视频裁剪类型</source>
        <translation>Video crop type</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1取值方式</source>
        <comment>accessible name of a row&apos;s absolute/relative list</comment>
        <translation>%1: absolute or relative</translation>
    </message>
</context>
<context>
    <name>tessera::CMainFrame</name>
    <message>
        <source>名称：%1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>无</source>
        <comment>no layout name</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>已修改</source>
        <translation>Modified</translation>
    </message>
</context>
<context>
    <name>tessera::CTesseraApp</name>
    <message>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>找不到 Tessera 的文档。</source>
        <translation>The documentation of Tessera cannot be found.</translation>
    </message>
    <message>
        <source>无法打开文档 %1：桌面没有可以打开它的程序。</source>
        <translation>Cannot open the documentation %1: the desktop has no program to open it.</translation>
    </message>
</context>
<context>
    <name>tessera::CheckController</name>
    <message>
        <source>布局有 %1 个错误</source>
        <translation>Layout has %1 error(s)</translation>
    </message>
</context>
<context>
    <name>tessera::CheckPanel</name>
    <message>
        <source>检查结果</source>
        <translation>Check Results</translation>
    </message>
    <message>
        <source>未发现问题</source>
        <translation>No problems found</translation>
    </message>
</context>
<context>
    <name>tessera::DocumentController</name>
    <message>
        <source>是否保存对 %1 的更改?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>tessera::InspectorDock</name>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Z顺序</source>
        <translation>Z order</translation>
    </message>
    <message>
        <source>参考点</source>
        <translation>Reference corner</translation>
    </message>
    <message>
        <source>窗口X坐标</source>
        <translation>Window X</translation>
    </message>
    <message>
        <source>窗口Y坐标</source>
        <translation>Window Y</translation>
    </message>
    <message>
        <source>窗口宽</source>
        <translation>Window width</translation>
    </message>
    <message>
        <source>窗口高</source>
        <translation>Window height</translation>
    </message>
    <message>
        <source>视频宽高比</source>
        <translation>Video aspect ratio</translation>
    </message>
    <message>
        <source>视频裁剪类型</source>
        <translation>Video crop type</translation>
    </message>
    <message>
        <source>%1取值方式</source>
        <comment>accessible name of a row&apos;s absolute/relative list</comment>
        <translation>%1: absolute or relative</translation>
    </message>
</context>
<context>
    <name>tessera::LayoutToolCommands</name>
    <message>
        <source>已有名为“%1”的模板，要替换吗？</source>
        <translation>A template named “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>无法保存模板“%1”。</source>
        <translation>Cannot save the template “%1”.</translation>
    </message>
    <message>
        <source>无法保存模板“%1”：%2</source>
        <translation>Cannot save the template “%1”: %2</translation>
    </message>
</context>
<context>
    <name>tessera::PrintCommands</name>
    <message>
        <source>打印失败。</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>无法打印：没有安装打印机。</source>
        <translation>Cannot print: no printer is installed.</translation>
    </message>
</context>
<context>
    <name>tessera::SplitWindowDialog</name>
    <message>
        <source>拆分窗口</source>
        <translation>Split Window</translation>
    </message>
    <message>
        <source> 像素</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Gap</translation>
    </message>
</context>
<context>
    <name>tessera::TemplateNameDialog</name>
    <message>
        <source>另存为模板</source>
        <translation>Save as Template</translation>
    </message>
    <message>
        <source>重命名模板</source>
        <translation>Rename Template</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>模板名称</source>
        <translation>Template name</translation>
    </message>
</context>
<context>
    <name>tessera::ViewOptions</name>
    <message>
        <source>画面比例</source>
        <translation>Picture Aspect Ratio</translation>
    </message>
    <message>
        <source>预览画面的源画面宽高比</source>
        <translation>The aspect ratio of the preview&apos;s source picture</translation>
    </message>
    <message>
        <source>网格间距</source>
        <translation>Grid Spacing</translation>
    </message>
    <message>
        <source>网格间距（设备像素）：</source>
        <translation>Grid spacing (device pixels):</translation>
    </message>
    <message>
        <source>网格线之间的设备像素数</source>
        <translation>Device pixels between grid lines</translation>
    </message>
    <message>
        <source>其他…</source>
        <translation>Other…</translation>
    </message>
    <message>
        <source>设备视图的缩放比例</source>
        <translation>Zoom of the device view</translation>
    </message>
</context>
<context>
    <name>tessera::WindowCommands</name>
    <message>
        <source>窗口数量已达上限（%1 个），不能再添加窗口。</source>
        <translation>The layout already has the most windows it can hold (%1); no window can be added.</translation>
    </message>
    <message>
        <source>布局中至少要保留一个窗口。</source>
        <translation>A layout must keep at least one window.</translation>
    </message>
    <message>
        <source>属性...</source>
        <translation>Properties...</translation>
    </message>
</context>
<context>
    <name>tessera::WindowListDock</name>
    <message>
        <source>窗口列表</source>
        <translation>Window list</translation>
    </message>
</context>
<context>
    <name>tessera::WindowListModel</name>
    <message>
        <source>宽</source>
        <translation>W</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Z顺序</source>
        <translation>Z order</translation>
    </message>
    <message>
        <source>参考点</source>
        <translation>Reference corner</translation>
    </message>
    <message>
        <source>相对值</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>宽高比</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>裁剪类型</source>
        <translation>Crop type</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Checks</translation>
    </message>
</context>
</TS>
