<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>IoMessages</name>
    <message>
        <source>%1
无法找到此文件。
请确认提供了正确的路径和文件名。</source>
        <translation>%1
无法找到此文件。
请确认提供了正确的路径和文件名。</translation>
    </message>
    <message>
        <source>无法读取 %1，已有其他用户打开了它。</source>
        <translation>无法读取 %1，已有其他用户打开了它。</translation>
    </message>
    <message>
        <source>无法写入 %1，它是只读文件，或者已有其他用户打开了它。</source>
        <translation>无法写入 %1，它是只读文件，或者已有其他用户打开了它。</translation>
    </message>
    <message>
        <source>打开文档失败。</source>
        <translation>打开文档失败。</translation>
    </message>
    <message>
        <source>保存文档失败。</source>
        <translation>保存文档失败。</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>文件是只读的。</source>
        <translation>文件是只读的。</translation>
    </message>
    <message>
        <source>文件夹 %1 不允许写入新文件。</source>
        <translation>文件夹 %1 不允许写入新文件。</translation>
    </message>
    <message>
        <source>它不是普通文件。</source>
        <translation>它不是普通文件。</translation>
    </message>
    <message>
        <source>无法写入 %1：它是%2，不是普通文件，不会被替换。</source>
        <translation>%1
无法找到此文件。
请确认提供了正确的路径和文件名。</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>套接字</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>块设备（磁盘或分区）</source>
        <translation>块设备（磁盘或分区）</translation>
    </message>
    <message>
        <source>特殊文件</source>
        <translation>特殊文件</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
</context>
<context>
    <name>tessera-cli</name>
    <message>
        <source>%1: %2 (see &apos;tessera-cli %1 --help&apos;)</source>
        <translation>%1: %2（参见 &apos;tessera-cli %1 --help&apos;）</translation>
    </message>
    <message>
        <source>%1: expected %2 file argument(s), got %3 (see &apos;tessera-cli %1 --help&apos;)</source>
        <translation>%1: 应给出 %2 个文件参数，实际为 %3 个（参见 &apos;tessera-cli %1 --help&apos;）</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 个或更多</translation>
    </message>
    <message>
        <source>%1: cannot write the file: %2</source>
        <translation>%1: 无法写入文件：%2</translation>
    </message>
    <message>
        <source>%1: %2 (the file is empty)</source>
        <translation>%1: %2（文件为空）</translation>
    </message>
    <message>
        <source>%1: %2 (the file ends inside the header or inside a window record)</source>
        <translation>%1: %2（文件在文件头或窗口记录中间结束）</translation>
    </message>
    <message>
        <source>%1: %2 (the window count is outside 1 to 36 or larger than the records the file holds)</source>
        <translation>%1: %2（窗口数不在1到36之间，或多于文件中的窗口记录）</translation>
    </message>
    <message>
        <source>%1 checked: %2, %3, %4</source>
        <translation>已检查 %1：%2，%3，%4</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 个文件</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 个文件</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 个错误</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 个错误</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 个提示</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 个提示</translation>
    </message>
    <message>
        <source>, %1 not loaded</source>
        <translation>，%1无法载入</translation>
    </message>
    <message>
        <source> (--notes lists the notes)</source>
        <translation>（--notes 列出提示）</translation>
    </message>
    <message>
        <source>relative %1 (%2%)</source>
        <translation>相对值 %1（%2%）</translation>
    </message>
    <message>
        <source>absolute %1 px</source>
        <translation>绝对值 %1 像素</translation>
    </message>
    <message>
        <source>crop relative %1%</source>
        <translation>裁剪相对值 %1%</translation>
    </message>
    <message>
        <source>crop absolute %1 px</source>
        <translation>裁剪绝对值 %1 像素</translation>
    </message>
    <message>
        <source>file:      %1
</source>
        <translation>文件      %1
</translation>
    </message>
    <message>
        <source>count:     %1
</source>
        <translation>窗口数    %1
</translation>
    </message>
    <message>
        <source>reserved:  %1
</source>
        <translation>保留字    %1
</translation>
    </message>
    <message>
        <source>name:      %1
</source>
        <translation>名称      %1
</translation>
    </message>
    <message>
        <source>
window %1  corner %2 (%3)  z %4  aspect %5 (%6)  crop type %7 (%8)
</source>
        <translation>
窗口 %1  参考点 %2（%3）  Z顺序 %4  宽高比 %5（%6）  裁剪类型 %7（%8）
</translation>
    </message>
    <message>
        <source>new: --from-json does not go with --windows, --quarter or --name</source>
        <translation>new: --from-json 不能与 --windows、--quarter 或 --name 同用</translation>
    </message>
    <message>
        <source>new: --windows is required (1 to 36, or pip)</source>
        <translation>new: 必须给出 --windows（1到36，或 pip）</translation>
    </message>
    <message>
        <source>new: -o FILE is required</source>
        <translation>new: 必须给出 -o FILE</translation>
    </message>
    <message>
        <source>%1: the file exists already (--force replaces it)</source>
        <translation>%1: 文件已存在（--force 可替换它）</translation>
    </message>
    <message>
        <source>%1: cannot read the file: %2</source>
        <translation>%1: 无法读取文件：%2</translation>
    </message>
    <message>
        <source>new: --windows must be a number from 1 to 36 or &apos;pip&apos;, not &apos;%1&apos;</source>
        <translation>new: --windows 必须是1到36的数或 &apos;pip&apos;，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>new: the name has %1 characters; at most %2 are allowed</source>
        <translation>new: 名称有 %1 个字符，最多允许 %2 个</translation>
    </message>
    <message>
        <source>publish: give either -o OUT.img or --out-dir DIR</source>
        <translation>publish: 请给出 -o OUT.img 或 --out-dir DIR 之一</translation>
    </message>
    <message>
        <source>publish: -o takes one FILE; use --out-dir DIR for several</source>
        <translation>publish: -o 只接受一个 FILE；多个文件请用 --out-dir DIR</translation>
    </message>
    <message>
        <source>%1: its package %2 was written for an earlier file of this run; not replaced</source>
        <translation>%1: 它的升级包 %2 已由本次运行中较早的文件写出，未替换</translation>
    </message>
    <message>
        <source>render: -o OUT.png is required (see &apos;tessera-cli render --help&apos;)</source>
        <translation>render: 必须给出 -o OUT.png（参见 &apos;tessera-cli render --help&apos;）</translation>
    </message>
    <message>
        <source>render: --size must be WxH with sides from 1 to %1, got &apos;%2&apos;</source>
        <translation>render: --size 必须是 WxH，边长1到%1，实际为 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>render: --preview must be one of %1, got &apos;%2&apos;</source>
        <translation>render: --preview 必须是 %1 之一，实际为 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>sheet: -o OUT.pdf|OUT.svg|OUT.png is required</source>
        <translation>sheet: 必须给出 -o OUT.pdf|OUT.svg|OUT.png</translation>
    </message>
    <message>
        <source>sheet: --format must be pdf, svg or png, not &apos;%1&apos;</source>
        <translation>sheet: --format 必须是 pdf、svg 或 png，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>sheet: &apos;%1&apos; does not end in .pdf, .svg or .png</source>
        <translation>sheet: &apos;%1&apos; 的扩展名不是 .pdf、.svg 或 .png</translation>
    </message>
    <message>
        <source>sheet: no package can be built for project %1, slot %2</source>
        <translation>sheet: 无法为项目号 %1、分屏 %2 生成升级包</translation>
    </message>
    <message>
        <source>the file is neither 1316 nor 2756 bytes long</source>
        <translation>文件长度既不是1316也不是2756字节</translation>
    </message>
    <message>
        <source>bytes 4 to 7 are not the content magic 01 00 A5 5A</source>
        <translation>第4到7字节不是内容标志 01 00 A5 5A</translation>
    </message>
    <message>
        <source>the device path is not one of the four slots&apos; paths, zero-terminated and zero-padded</source>
        <translation>设备路径不是四个分屏的路径之一（以零结尾并以零填充）</translation>
    </message>
    <message>
        <source>the layout length does not match the file&apos;s length or the window count it carries</source>
        <translation>布局长度与文件长度或其中的窗口数不符</translation>
    </message>
    <message>
        <source>the MD5 digest does not match the bytes before it</source>
        <translation>MD5校验码与其前面的字节不符</translation>
    </message>
    <message>
        <source>the layout&apos;s window count is outside 1 to 36</source>
        <translation>布局的窗口数不在1到36之间</translation>
    </message>
    <message>
        <source>unknown fault</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>%1: not a sound upgrade package: %2</source>
        <translation>%1: 不是完好的升级包：%2</translation>
    </message>
    <message>
        <source>project:   %1
</source>
        <translation>项目号    %1
</translation>
    </message>
    <message>
        <source>device:    %1 (%2)
</source>
        <translation>设备路径  %1（%2）
</translation>
    </message>
    <message>
        <source>length:    %1
</source>
        <translation>长度      %1
</translation>
    </message>
    <message>
        <source>%1: cannot start the drawing helper %2: %3</source>
        <translation>%1: 无法启动绘图程序 %2：%3</translation>
    </message>
    <message>
        <source>%1: the drawing helper %2 stopped abnormally</source>
        <translation>%1: 绘图程序 %2 异常终止</translation>
    </message>
    <message>
        <source>%1: the drawing helper failed (exit status %2)</source>
        <translation>%1: 绘图程序失败（退出状态 %2）</translation>
    </message>
    <message>
        <source>%1: the drawing helper produced no image</source>
        <translation>%1: 绘图程序没有生成图像</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>note</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>window %1: </source>
        <translation>窗口%1: </translation>
    </message>
    <message>
        <source>windows %1: </source>
        <translation>窗口%1: </translation>
    </message>
    <message>
        <source>tessera-cli: %1: published with %2 error(s) (--force)
</source>
        <translation>tessera-cli: %1: 带 %2 个错误发布（--force）
</translation>
    </message>
    <message>
        <source>%1: the layout has %2 error(s) and was not published (see &apos;tessera-cli check&apos;; --force publishes it anyway)</source>
        <translation>%1: 布局有 %2 个错误，未发布（参见 &apos;tessera-cli check&apos;；--force 仍然发布）</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (see &apos;tessera-cli --help&apos;)</source>
        <translation>未知命令 &apos;%1&apos;（参见 &apos;tessera-cli --help&apos;）</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Checks layouts for what would go wrong on the device&apos;s screen: one line per error and warning, then a summary. Exit 0 when no file has an error (with --strict, no warning either), 1 otherwise or when a file cannot be loaded; the other files are still checked.</source>
        <translation>检查布局在设备屏幕上会出现的问题：每个错误和警告一行，最后是汇总。没有文件有错误时（使用 --strict 时也没有警告）退出状态为0，否则或有文件无法载入时为1；其余文件照常检查。</translation>
    </message>
    <message>
        <source>The .split files to check.</source>
        <translation>要检查的 .split 文件。</translation>
    </message>
    <message>
        <source>Print one JSON object per file, one per line, notes included.</source>
        <translation>每个文件输出一个 JSON 对象，每行一个，包括提示。</translation>
    </message>
    <message>
        <source>Warnings fail the check too.</source>
        <translation>有警告也算检查不通过。</translation>
    </message>
    <message>
        <source>Also print the notes (uncovered screen, reserved word).</source>
        <translation>同时输出提示（未覆盖的屏幕、保留字）。</translation>
    </message>
    <message>
        <source>Compares two layouts field by field, in the words of &apos;info&apos;, and names the bytes &apos;info&apos; does not show when they differ. Exit 0 when the layouts are the same, 1 when they differ, 2 when a file cannot be read or the arguments are wrong.</source>
        <translation>逐项比较两个布局，用 &apos;info&apos; 的说法列出不同之处，并指出 &apos;info&apos; 不显示的不同字节。布局相同时退出状态为0，不同时为1，文件无法读取或参数错误时为2。</translation>
    </message>
    <message>
        <source>The first .split file.</source>
        <translation>第一个 .split 文件。</translation>
    </message>
    <message>
        <source>The second .split file.</source>
        <translation>第二个 .split 文件。</translation>
    </message>
    <message>
        <source>Print one JSON object instead of lines.</source>
        <translation>输出一个 JSON 对象，而不是逐行文字。</translation>
    </message>
    <message>
        <source>Shows the window count, name and windows of one or more layouts. A file that cannot be read is reported and the others are still shown; the exit status is then 1.</source>
        <translation>显示一个或多个布局的窗口数、名称和各窗口。无法读取的文件会被报告，其余文件照常显示，此时退出状态为1。</translation>
    </message>
    <message>
        <source>The .split files to read.</source>
        <translation>要读取的 .split 文件。</translation>
    </message>
    <message>
        <source>Print JSON instead of a table: for one file one object, for several one object per line, each with its &quot;file&quot;.</source>
        <translation>输出 JSON 而不是表格：一个文件输出一个对象，多个文件每行一个对象，各带其 &quot;file&quot;。</translation>
    </message>
    <message>
        <source>Write to FILE instead of standard output (&apos;-&apos; is standard output).</source>
        <translation>写入 FILE 而不是标准输出（&apos;-&apos; 即标准输出）。</translation>
    </message>
    <message>
        <source>For git&apos;s textconv: no file line (git hands over a temporary copy), and a file that is not a layout is shown as its bytes in hexadecimal instead of refused.</source>
        <translation>供 git 的 textconv 使用：不输出文件行（git 交来的是临时副本），不是布局的文件以十六进制字节显示而不是拒绝。</translation>
    </message>
    <message>
        <source>Makes a new layout as the new-layout dialog does, or from a JSON description (the object &apos;info --json&apos; prints), and writes it as a .split file. An existing file is replaced only with --force.</source>
        <translation>像新建分屏对话框一样生成新布局，或按 JSON 描述（&apos;info --json&apos; 输出的对象）生成，并写成 .split 文件。已有文件只在使用 --force 时替换。</translation>
    </message>
    <message>
        <source>Number of windows, 1 to 36, or &apos;pip&apos; for picture-in-picture.</source>
        <translation>窗口个数，1到36，或 &apos;pip&apos; 表示画中画。</translation>
    </message>
    <message>
        <source>Fit the arrangement into the top-left quarter of the screen (the fill-screen box cleared). No effect on picture-in-picture.</source>
        <translation>把排列放进屏幕左上角的四分之一（即不勾选铺满屏幕）。对画中画无效。</translation>
    </message>
    <message>
        <source>Layout name, at most %1 characters (default: empty).</source>
        <translation>布局名称，最多%1个字符（默认为空）。</translation>
    </message>
    <message>
        <source>Make the layout a JSON description gives (&apos;-&apos; reads standard input); instead of --windows, --quarter and --name.</source>
        <translation>按 JSON 描述生成布局（&apos;-&apos; 读取标准输入）；代替 --windows、--quarter 和 --name。</translation>
    </message>
    <message>
        <source>Replace an existing file.</source>
        <translation>替换已有文件。</translation>
    </message>
    <message>
        <source>The .split files to publish.</source>
        <translation>要发布的 .split 文件。</translation>
    </message>
    <message>
        <source>The package to write for a single FILE; an existing file is replaced. &apos;-&apos; writes the package to standard output.</source>
        <translation>单个 FILE 要写入的升级包；已有文件会被替换。&apos;-&apos; 把升级包写到标准输出。</translation>
    </message>
    <message>
        <source>Project number: four digits, not all zero (default %1).</source>
        <translation>项目号：4位数字，不能全为0（默认%1）。</translation>
    </message>
    <message>
        <source>Device slot 1 to 4 (自定义1 to 自定义4; default 1): 1 is %1, 2 to 4 are %2 to %3.</source>
        <translation>对应的分屏1到4（自定义1到自定义4；默认1）：1为 %1，2到4为 %2 到 %3。</translation>
    </message>
    <message>
        <source>Publish a layout even when &apos;tessera-cli check&apos; finds errors in it.</source>
        <translation>即使 &apos;tessera-cli check&apos; 发现错误也发布布局。</translation>
    </message>
    <message>
        <source>The .split file to draw.</source>
        <translation>要绘制的 .split 文件。</translation>
    </message>
    <message>
        <source>The PNG file to write, or - for standard output.</source>
        <translation>要写入的 PNG 文件，- 表示标准输出。</translation>
    </message>
    <message>
        <source>Show in each window a test picture of this aspect ratio (16:9, 4:3, 21:9 or 9:16) placed as the device would place it under the window&apos;s aspect mode and crop.</source>
        <translation>在每个窗口中显示此宽高比（16:9、4:3、21:9 或 9:16）的测试画面，按窗口的宽高比模式和裁剪放在设备会放的位置。</translation>
    </message>
    <message>
        <source>Writes the installer sheet of a layout: its facts, the layout on the 1920 × 1080 device screen and one table row per window with its device pixels, stored values, aspect mode and crop. The format comes from the output&apos;s extension: .pdf (every page), .svg (every page, one under the other) or .png (page 1 at 150 dpi).</source>
        <translation>写出布局的安装说明：基本信息、布局在 1920 × 1080 设备屏幕上的图，以及每个窗口一行的表格（设备像素、存储值、宽高比模式和裁剪）。格式由输出文件的扩展名决定：.pdf（所有页）、.svg（所有页，上下排列）或 .png（第1页，150 dpi）。</translation>
    </message>
    <message>
        <source>The .split file to describe.</source>
        <translation>要说明的 .split 文件。</translation>
    </message>
    <message>
        <source>The sheet to write (.pdf, .svg or .png), or - for standard output; an existing file is replaced.</source>
        <translation>要写入的安装说明（.pdf、.svg 或 .png），- 表示标准输出；已有文件会被替换。</translation>
    </message>
    <message>
        <source>Project number of the package the sheet goes with (default %1 when --slot is given).</source>
        <translation>安装说明所配升级包的项目号（给出 --slot 时默认%1）。</translation>
    </message>
    <message>
        <source>Device slot 1 to 4 of that package (default 1 when --project is given). With either option the sheet carries the MD5 of the package &apos;publish&apos; writes for them.</source>
        <translation>该升级包对应的分屏1到4（给出 --project 时默认1）。给出任一选项时，安装说明带有 &apos;publish&apos; 为它们写出的升级包的MD5。</translation>
    </message>
    <message>
        <source>sheet: --format is for -o - only; a file&apos;s extension names its format</source>
        <translation>sheet: --format 只用于 -o -；文件的格式由其扩展名决定</translation>
    </message>
    <message>
        <source>The .img packages to check.</source>
        <translation>要检查的 .img 升级包。</translation>
    </message>
    <message>
        <source>Print JSON instead of text: for one file one object, for several one object per line.</source>
        <translation>输出 JSON 而不是文字：一个文件输出一个对象，多个文件每行一个对象。</translation>
    </message>
    <message>
        <source>Usage: tessera-cli COMMAND [OPTIONS]

Commands:
</source>
        <translation>用法：tessera-cli COMMAND [OPTIONS]

命令：
</translation>
    </message>
    <message>
        <source>
&apos;tessera-cli help COMMAND&apos; or &apos;tessera-cli COMMAND --help&apos; describes a command&apos;s options.
Exit status: 0 success, 1 failure (unreadable or unwritable file, damaged input, refused value), 2 usage error; for diff, as for diff(1): 0 same, 1 different, 2 trouble.
&apos;--lang en|zh&apos; before COMMAND chooses the language of messages and of the text output; without it LC_ALL, LC_MESSAGES or LANG does.
</source>
        <translation>
&apos;tessera-cli help COMMAND&apos; 或 &apos;tessera-cli COMMAND --help&apos; 说明命令的选项。
退出状态：0 成功，1 失败（文件无法读取或写入、输入损坏、值被拒绝），2 用法错误；diff 与 diff(1) 相同：0 相同，1 不同，2 出错。
COMMAND 之前的 &apos;--lang en|zh&apos; 选择消息和文字输出的语言；没有它时由 LC_ALL、LC_MESSAGES 或 LANG 决定。
</translation>
    </message>
    <message>
        <source>%1: not writing binary data to a terminal; redirect standard output to a file or a pipe, or give -o FILE</source>
        <translation>%1：不向终端写入二进制数据；请把标准输出重定向到文件或管道，或者使用 -o FILE</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>%1: the output is the input %2; give another output file</source>
        <translation>%1: 输出就是输入 %2；请另给一个输出文件</translation>
    </message>
    <message>
        <source>%1: --slot must be 1, 2, 3 or 4, not &apos;%2&apos;</source>
        <translation>%1: --slot 必须是 1、2、3 或 4，而不是 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>The .split file to write, or - for standard output.</source>
        <translation>要写入的 .split 文件，- 表示标准输出。</translation>
    </message>
    <message>
        <source>The folder to write the packages of all FILEs in; a missing folder is made.</source>
        <translation>写入所有 FILE 的升级包的文件夹；不存在时自动创建。</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: 无法创建该文件夹</translation>
    </message>
    <message>
        <source>not a regular file (a folder, a pipe or a device); give a file, or - for standard input</source>
        <translation>不是普通文件（而是文件夹、管道或设备）；请给出一个文件，或用 - 表示标准输入</translation>
    </message>
    <message>
        <source>the file is longer than this command reads</source>
        <translation>文件超出此命令读取的长度</translation>
    </message>
    <message>
        <source>the window count is outside 1 to 36; nothing was written</source>
        <translation>窗口数不在 1 到 36 之间；未写入任何内容</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>absolute %1</source>
        <translation>绝对 %1</translation>
    </message>
    <message>
        <source>relative %1 (%2)</source>
        <translation>相对 %1（%2）</translation>
    </message>
    <message>
        <source>relative %1</source>
        <translation>相对 %1</translation>
    </message>
    <message>
        <source>relative %1%</source>
        <translation>相对 %1%</translation>
    </message>
    <message>
        <source>%1: only in B</source>
        <translation>%1: 仅在 B 中</translation>
    </message>
    <message>
        <source>%1: only in A</source>
        <translation>%1: 仅在 A 中</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>other bytes: %1 differ (offset %2)</source>
        <translation>其他字节：%1 处不同（偏移 %2）</translation>
    </message>
    <message>
        <source>other bytes: %1 differ (offsets %2)</source>
        <translation>其他字节：%1 处不同（偏移 %2）</translation>
    </message>
    <message>
        <source>count</source>
        <translation>窗口数</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>保留字</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>window %1</source>
        <translation>窗口%1</translation>
    </message>
    <message>
        <source>present</source>
        <translation>存在</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>参考角</translation>
    </message>
    <message>
        <source>aspect</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>crop type</source>
        <translation>裁剪类型</translation>
    </message>
    <message>
        <source>%1 crop</source>
        <translation>%1 裁剪</translation>
    </message>
    <message>
        <source>Make the layout from a saved template (see &apos;templates&apos;) or from a .split file, byte for byte apart from the name; instead of --windows and --quarter.</source>
        <translation>由保存的模板（见 &apos;templates&apos;）或 .split 文件生成布局，除名称外逐字节相同；代替 --windows 和 --quarter。</translation>
    </message>
    <message>
        <source>new: --template does not go with --windows, --quarter or --from-json</source>
        <translation>new：--template 不能与 --windows、--quarter 或 --from-json 同用</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>the file ends inside the header or inside a window record</source>
        <translation>文件在文件头或窗口记录中间结束</translation>
    </message>
    <message>
        <source>the window count is outside 1 to 36 or larger than the records the file holds</source>
        <translation>窗口数量不在 1 到 36 之间，或多于文件中的窗口记录</translation>
    </message>
    <message>
        <source>Lists the layout templates saved from the editor, with their window counts; a damaged template is listed as unusable with the reason. &apos;new --template NAME&apos; makes a layout from one.</source>
        <translation>列出在编辑器中保存的布局模板及其窗口数量；损坏的模板列为不可用并给出原因。&apos;new --template NAME&apos; 由模板生成布局。</translation>
    </message>
    <message>
        <source>Print the list as JSON.</source>
        <translation>以 JSON 输出列表。</translation>
    </message>
    <message>
        <source>No templates in %1
</source>
        <translation>%1 中没有模板
</translation>
    </message>
    <message>
        <source>%1	windows: %2
</source>
        <translation>%1	窗口数：%2
</translation>
    </message>
    <message>
        <source>%1	unusable: %2
</source>
        <translation>%1	不可用：%2
</translation>
    </message>
    <message>
        <source>new: there is no template named &apos;%1&apos; (see &apos;tessera-cli templates&apos;)</source>
        <translation>new：没有名为“%1”的模板（见 &apos;tessera-cli templates&apos;）</translation>
    </message>
    <message>
        <source>Draws a layout as the device shows it, scaled to the image&apos;s size (no selection), and writes a PNG image.</source>
        <translation>按设备显示的样子绘制布局，缩放到图像尺寸（不含选择），写成 PNG 图像。</translation>
    </message>
    <message>
        <source>Image size in pixels (default 1920x1080).</source>
        <translation>图像尺寸，单位像素（默认 1920x1080）。</translation>
    </message>
    <message>
        <source>Draw the layout on a canvas of the image&apos;s size, as the editor does with its device view off: absolute values in image pixels, relative ones as fractions of the image.</source>
        <translation>把布局画在图像大小的画布上，与编辑器关闭设备视图时相同：绝对值按图像像素，相对值按图像的比例。</translation>
    </message>
    <message>
        <source>new: --grid must be COLUMNSxROWS with 1 to %1 of each, not &apos;%2&apos;</source>
        <translation>new: --grid 必须是 列数x行数，各为 1 到 %1，实际为 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>new: --gap must be a whole number of pixels, not &apos;%1&apos;</source>
        <translation>new: --gap 必须是整数像素，实际为 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>new: --margin must be a whole number of pixels, not &apos;%1&apos;</source>
        <translation>new: --margin 必须是整数像素，实际为 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>new: the grid&apos;s windows would be %1 x %2 pixels; each side must be at least %3 (fewer columns or rows, or a smaller gap or margin)</source>
        <translation>new: 网格的窗口将只有 %1 x %2 像素；每边至少须为 %3（请减少列数或行数，或减小间距或边距）</translation>
    </message>
    <message>
        <source>Make a grid of COLUMNS x ROWS equal windows (1 to %1 of each), as the editor&apos;s split makes it; instead of --windows, --quarter, --from-json and --template.</source>
        <translation>生成 列数 x 行数 个等大窗口的网格（各为 1 到 %1），与编辑器的拆分相同；代替 --windows、--quarter、--from-json 和 --template。</translation>
    </message>
    <message>
        <source>With --grid: pixels between neighbouring windows (default: 0).</source>
        <translation>与 --grid 同用：相邻窗口之间的像素（默认 0）。</translation>
    </message>
    <message>
        <source>With --grid: pixels left free along each edge of the screen (default: 0).</source>
        <translation>与 --grid 同用：屏幕每条边留空的像素（默认 0）。</translation>
    </message>
    <message>
        <source>With --grid: positions and sizes in pixels instead of fractions of the screen.</source>
        <translation>与 --grid 同用：位置和大小用像素，而不用屏幕的比例。</translation>
    </message>
    <message>
        <source>new: --grid does not go with --windows, --quarter, --from-json or --template</source>
        <translation>new: --grid 不能与 --windows、--quarter、--from-json 或 --template 同用</translation>
    </message>
    <message>
        <source>new: --gap, --margin and --absolute go only with --grid</source>
        <translation>new: --gap、--margin 和 --absolute 只能与 --grid 同用</translation>
    </message>
    <message>
        <source>not a regular file (a folder, a pipe or a device)</source>
        <translation>不是普通文件（是文件夹、管道或设备）</translation>
    </message>
    <message>
        <source>the project code (bytes 0 to 3) is not a four-digit project number, 0001 to 9999</source>
        <translation>项目代码（第0到3字节）不是四位数字的项目号（0001到9999）</translation>
    </message>
    <message>
        <source>Reads upgrade packages back and checks each one&apos;s length, content magic, device path, layout length, MD5, project code (four digits, 0001 to 9999) and window count. Exit 0 when every package is sound, 1 with the first fault of each faulty package named otherwise; every file is checked.</source>
        <translation>读回升级包，检查每个升级包的长度、内容标志、设备路径、布局长度、MD5、项目代码（四位数字，0001到9999）和窗口数。所有升级包都完好时退出状态为0，否则为1并指出每个有问题的升级包的第一个错误；所有文件都会检查。</translation>
    </message>
    <message>
        <source>make a layout from a preset</source>
        <translation>按预设生成布局</translation>
    </message>
    <message>
        <source>make a layout a JSON text describes</source>
        <translation>按 JSON 描述生成布局</translation>
    </message>
    <message>
        <source>make a layout from a saved template</source>
        <translation>由保存的模板生成布局</translation>
    </message>
    <message>
        <source>list the saved layout templates</source>
        <translation>列出保存的布局模板</translation>
    </message>
    <message>
        <source>show layouts&apos; windows</source>
        <translation>显示布局的窗口</translation>
    </message>
    <message>
        <source>compare two layouts field by field</source>
        <translation>逐项比较两个布局</translation>
    </message>
    <message>
        <source>write an upgrade package</source>
        <translation>写出升级包</translation>
    </message>
    <message>
        <source>write many packages</source>
        <translation>写出多个升级包</translation>
    </message>
    <message>
        <source>check upgrade packages</source>
        <translation>检查升级包</translation>
    </message>
    <message>
        <source>draw a layout as a PNG image</source>
        <translation>把布局绘制成 PNG 图像</translation>
    </message>
    <message>
        <source>find what would go wrong on the wall</source>
        <translation>找出在屏幕墙上会出现的问题</translation>
    </message>
    <message>
        <source>installer sheet</source>
        <translation>安装说明</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Tessera developers.
All rights reserved; the terms of use are in %1.
</source>
        <translation>版权所有 (C) 2026 Tessera 开发者。
保留所有权利；使用条款见 %1。
</translation>
    </message>
    <message>
        <source>make a grid layout</source>
        <translation>生成网格布局</translation>
    </message>
    <message>
        <source>Writes a layout as an upgrade package (.img) for the device, as the editor&apos;s Publish does, and prints the MD5 digest the package carries (of its bytes before the digest, as the editor&apos;s message shows it). With --out-dir, publishes each FILE as DIR/&lt;name&gt;_upgrade.img and prints one line &quot;MD5  PACKAGE&quot; per package with the MD5 of the whole file, as md5sum prints it, so that &apos;md5sum -c&apos; checks the packages; a file that fails is reported and the others are still published, the exit status then being 1.</source>
        <translation>%1: %2（参见 &apos;tessera-cli %1 --help&apos;）</translation>
    </message>
    <message>
        <source>With -o - or -o /dev/stdout: the format written (default pdf).</source>
        <translation>与 -o - 或 -o /dev/stdout 一起使用：写出的格式（默认 pdf）。</translation>
    </message>
    <message>
        <source>No templates: there is no home folder (HOME is not set and the account has none), so no template folder
</source>
        <translation>没有模板：没有主文件夹（未设置 HOME，账户也没有），因此没有模板文件夹
</translation>
    </message>
    <message>
        <source>md5:       %1 (carried in the package, of its bytes before it)
</source>
        <translation>MD5       %1（升级包中携带的，校验码之前全部字节的 MD5）
</translation>
    </message>
    <message>
        <source>it is a folder, which is never replaced; name a file in it, or - for standard output</source>
        <translation>它是文件夹，不会被替换；请给出其中的文件名，或用 - 表示标准输出</translation>
    </message>
    <message>
        <source>it is a socket, which is not written to; name a file, a pipe or a character device, or - for standard output</source>
        <translation>它是套接字，不会写入；请给出文件、管道或字符设备，或用 - 表示标准输出</translation>
    </message>
    <message>
        <source>it is a block device (a disk or a partition), which is never written over; name a file, a pipe or a character device, or - for standard output</source>
        <translation>它是块设备（磁盘或分区），不会被覆盖；请给出文件、管道或字符设备，或用 - 表示标准输出</translation>
    </message>
    <message>
        <source>it is neither a file, a pipe nor a character device, and is not written to; name a file, or - for standard output</source>
        <translation>它既不是文件、管道，也不是字符设备，不会写入；请给出文件，或用 - 表示标准输出</translation>
    </message>
</context>
</TS>
