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
    <message>
        <source>Usage: tessera-cli set COMMAND [OPTIONS]

A device set (.splitset) keeps the four custom layouts of one device
(自定义1 to 自定义4) with one project number, a note per slot and a source
label per window.

Commands:
  new -o FILE.splitset [--name TEXT] [--project NNNN] [--slot N=FILE.split]...
                              make a set
  info FILE.splitset... [--json] [-o OUT|-]      show a set&apos;s slots and windows
  check FILE.splitset... [--json] [--strict] [--notes]
                              check the set and each slot&apos;s layout
  publish FILE.splitset --out-dir DIR [--force]  one package per filled slot
  sheet FILE.splitset -o OUT.pdf|.svg|.png|-      the set&apos;s installer sheet
  put FILE.splitset --slot N [LAYOUT.split] [--note TEXT] [--clear]
                              fill, annotate or clear a slot
  extract FILE.splitset --slot N -o OUT.split|-  a slot&apos;s layout as a .split file
  label FILE.splitset --slot N --window W TEXT   label a window with its source

&apos;tessera-cli set COMMAND --help&apos; describes a command&apos;s options.
</source>
        <translation>用法：tessera-cli set 命令 [选项]

设备组（.splitset）保存一台设备的四个自定义布局（自定义1 到 自定义4），
带一个项目号、每个分屏的备注和每个窗口的信号源标签。

命令：
  new -o FILE.splitset [--name TEXT] [--project NNNN] [--slot N=FILE.split]...
                              生成设备组
  info FILE.splitset... [--json] [-o OUT|-]      显示设备组的分屏和窗口
  check FILE.splitset... [--json] [--strict] [--notes]
                              检查设备组及每个分屏的布局
  publish FILE.splitset --out-dir DIR [--force]  每个已填分屏写一个升级包
  sheet FILE.splitset -o OUT.pdf|.svg|.png|-      设备组的安装说明
  put FILE.splitset --slot N [LAYOUT.split] [--note TEXT] [--clear]
                              填入、注释或清空一个分屏
  extract FILE.splitset --slot N -o OUT.split|-  把分屏的布局写成 .split 文件
  label FILE.splitset --slot N --window W TEXT   为窗口标注信号源

&apos;tessera-cli set 命令 --help&apos; 说明命令的选项。
</translation>
    </message>
    <message>
        <source>%1: %2: %3 is empty</source>
        <translation>%1：%2：%3 是空的</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>分屏%1</translation>
    </message>
    <message>
        <source>%1: not a device set this program reads (%2)</source>
        <translation>%1：不是本程序能读取的设备组（%2）</translation>
    </message>
    <message>
        <source>set: unknown command &apos;%1&apos; (see &apos;tessera-cli set --help&apos;)</source>
        <translation>set：未知命令“%1”（见 &apos;tessera-cli set --help&apos;）</translation>
    </message>
    <message>
        <source>Makes a device set from up to four .split files, one per slot, and writes it as a .splitset file. A set made from the same files and options is the same file, byte for byte.</source>
        <translation>由至多四个 .split 文件（每个分屏一个）生成设备组，写成 .splitset 文件。由相同文件和选项生成的设备组逐字节相同。</translation>
    </message>
    <message>
        <source>The set to write; an existing file is replaced. &apos;-&apos; writes it to standard output.</source>
        <translation>要写的设备组；已有文件被替换。&apos;-&apos; 写到标准输出。</translation>
    </message>
    <message>
        <source>The set&apos;s name, free text of at most %1 characters (default empty).</source>
        <translation>设备组名称，至多 %1 个字符的任意文本（默认空）。</translation>
    </message>
    <message>
        <source>Project number of the set&apos;s packages: four digits, not all zero (default %1).</source>
        <translation>设备组升级包的项目号：四位数字，不全为零（默认 %1）。</translation>
    </message>
    <message>
        <source>Puts the layout of FILE.split in slot N (1 to 4); may be given once per slot.</source>
        <translation>把 FILE.split 的布局放入分屏 N（1 到 4）；每个分屏至多给一次。</translation>
    </message>
    <message>
        <source>set new: -o FILE.splitset is required</source>
        <translation>set new：必须给出 -o FILE.splitset</translation>
    </message>
    <message>
        <source>set new: --name is longer than %1 characters</source>
        <translation>set new：--name 超过 %1 个字符</translation>
    </message>
    <message>
        <source>set new: --slot takes N=FILE.split, not &apos;%1&apos;</source>
        <translation>set new：--slot 的值应为 N=FILE.split，而不是“%1”</translation>
    </message>
    <message>
        <source>set new: slot %1 is given twice</source>
        <translation>set new：分屏 %1 给了两次</translation>
    </message>
    <message>
        <source>Changes one slot of a device set and writes the set back in place: with LAYOUT.split, puts that layout in the slot (the slot&apos;s labels go, as they named the windows of the layout it held; its note stays); with --note, sets the slot&apos;s note; with --clear, empties the slot.</source>
        <translation>修改设备组的一个分屏并原地写回：给出 LAYOUT.split 时把该布局放入分屏（分屏的标签被删除，因为它们标注的是原布局的窗口；备注保留）；给出 --note 时设置分屏的备注；给出 --clear 时清空分屏。</translation>
    </message>
    <message>
        <source>The set to change.</source>
        <translation>要修改的设备组。</translation>
    </message>
    <message>
        <source>The layout to put in the slot.</source>
        <translation>要放入分屏的布局。</translation>
    </message>
    <message>
        <source>The slot to change, 1 to 4 (自定义1 to 自定义4).</source>
        <translation>要修改的分屏，1 到 4（自定义1 到 自定义4）。</translation>
    </message>
    <message>
        <source>The slot&apos;s note; &apos;&apos; removes it.</source>
        <translation>分屏的备注；&apos;&apos; 删除备注。</translation>
    </message>
    <message>
        <source>Empty the slot.</source>
        <translation>清空分屏。</translation>
    </message>
    <message>
        <source>set put: --slot N is required</source>
        <translation>set put：必须给出 --slot N</translation>
    </message>
    <message>
        <source>set put: --clear takes neither LAYOUT.split nor --note</source>
        <translation>set put：--clear 不能与 LAYOUT.split 或 --note 同用</translation>
    </message>
    <message>
        <source>set put: give LAYOUT.split, --note TEXT or --clear</source>
        <translation>set put：请给出 LAYOUT.split、--note TEXT 或 --clear</translation>
    </message>
    <message>
        <source>set put: the set is changed in place; &apos;-&apos; names no file</source>
        <translation>set put：设备组被原地修改；&apos;-&apos; 不是文件</translation>
    </message>
    <message>
        <source>Writes the layout of one slot of a device set as a .split file, the bytes the editor saves for it (labels and note stay in the set).</source>
        <translation>把设备组中一个分屏的布局写成 .split 文件，与编辑器保存的字节相同（标签和备注留在设备组中）。</translation>
    </message>
    <message>
        <source>The set to read.</source>
        <translation>要读取的设备组。</translation>
    </message>
    <message>
        <source>The slot to write, 1 to 4 (自定义1 to 自定义4).</source>
        <translation>要写出的分屏，1 到 4（自定义1 到 自定义4）。</translation>
    </message>
    <message>
        <source>The .split file to write; an existing file is replaced. &apos;-&apos; writes it to standard output.</source>
        <translation>要写的 .split 文件；已有文件被替换。&apos;-&apos; 写到标准输出。</translation>
    </message>
    <message>
        <source>set extract: --slot N and -o OUT.split are required</source>
        <translation>set extract：必须给出 --slot N 和 -o OUT.split</translation>
    </message>
    <message>
        <source>Labels a window of one slot with the source it shows (at most %1 characters) and writes the set back in place; an empty TEXT removes the label.</source>
        <translation>为一个分屏的窗口标注它显示的信号源（至多 %1 个字符），并原地写回设备组；TEXT 为空时删除标签。</translation>
    </message>
    <message>
        <source>The label.</source>
        <translation>标签。</translation>
    </message>
    <message>
        <source>The slot, 1 to 4 (自定义1 to 自定义4).</source>
        <translation>分屏，1 到 4（自定义1 到 自定义4）。</translation>
    </message>
    <message>
        <source>The window, numbered from 1 as the editor numbers it.</source>
        <translation>窗口，与编辑器相同从 1 编号。</translation>
    </message>
    <message>
        <source>set label: --slot N and --window W are required</source>
        <translation>set label：必须给出 --slot N 和 --window W</translation>
    </message>
    <message>
        <source>set label: the set is changed in place; &apos;-&apos; names no file</source>
        <translation>set label：设备组被原地修改；&apos;-&apos; 不是文件</translation>
    </message>
    <message>
        <source>set label: the label is longer than %1 characters</source>
        <translation>set label：标签超过 %1 个字符</translation>
    </message>
    <message>
        <source>set label: --window must be 1 to %1, not &apos;%2&apos;</source>
        <translation>set label：--window 必须是 1 到 %1，而不是“%2”</translation>
    </message>
    <message>
        <source>set:       %1
</source>
        <translation>设备组：   %1
</translation>
    </message>
    <message>
        <source>slots:     %1 of %2 filled
</source>
        <translation>分屏：     已填 %1 个，共 %2 个
</translation>
    </message>
    <message>
        <source>%1 (%2)  %3
</source>
        <translation>%1（%2）  %3
</translation>
    </message>
    <message>
        <source>empty
</source>
        <translation>空
</translation>
    </message>
    <message>
        <source>package:   %1
</source>
        <translation>升级包：   %1
</translation>
    </message>
    <message>
        <source>note:      %1
</source>
        <translation>备注：     %1
</translation>
    </message>
    <message>
        <source>label:     window %1: %2
</source>
        <translation>标签：     窗口%1：%2
</translation>
    </message>
    <message>
        <source>slots %1: </source>
        <translation>分屏 %1：</translation>
    </message>
    <message>
        <source>Shows a device set: its name, project number and each slot with its device path, the package &apos;set publish&apos; writes for it and its MD5, its note, its layout&apos;s windows and their labels. A file that cannot be read is reported and the others are still shown; the exit status is then 1.</source>
        <translation>显示设备组：名称、项目号，以及每个分屏的设备路径、&apos;set publish&apos; 为它写的升级包及其 MD5、备注、布局的窗口和标签。无法读取的文件会被报告，其他文件照常显示；此时退出状态为 1。</translation>
    </message>
    <message>
        <source>The .splitset files to read.</source>
        <translation>要读取的 .splitset 文件。</translation>
    </message>
    <message>
        <source>Print the set as the file holds it: for one file the file&apos;s own text, for several one object per line, each with its &quot;file&quot;.</source>
        <translation>按文件中的样子输出设备组：一个文件时为文件本身的文本，多个文件时每行一个对象，各带 &quot;file&quot;。</translation>
    </message>
    <message>
        <source>For git&apos;s textconv: no file line, the bytes each layout&apos;s table does not show, and a file that is not a set shown as its bytes in hexadecimal instead of refused.</source>
        <translation>供 git 的 textconv 使用：不输出文件行，输出各布局表格未显示的字节，不是设备组的文件以十六进制字节显示而不拒绝。</translation>
    </message>
    <message>
        <source>Checks device sets: the set&apos;s own findings (an empty set, one layout in two slots, two slots&apos; layouts with one name, a project number that is not valid), then each slot&apos;s layout as &apos;check&apos; checks it; one line per error and warning, then a summary. Exit 0 when no set has an error (with --strict, no warning either), 1 otherwise or when a file cannot be loaded.</source>
        <translation>检查设备组：先是设备组本身的问题（空设备组、一个布局放在两个分屏、两个分屏的布局同名、项目号无效），再按 &apos;check&apos; 检查每个分屏的布局；每个错误和警告一行，最后是汇总。没有设备组有错误时（使用 --strict 时也没有警告）退出 0，否则或有文件无法加载时退出 1。</translation>
    </message>
    <message>
        <source>The .splitset files to check.</source>
        <translation>要检查的 .splitset 文件。</translation>
    </message>
    <message>
        <source>%1 set</source>
        <translation>%1 个设备组</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 个设备组</translation>
    </message>
    <message>
        <source>Publishes a device set: one upgrade package per filled slot, each with the set&apos;s project number and its slot&apos;s device path, written as DIR/&lt;set&gt;_slot&lt;N&gt;_upgrade.img, and prints one line &quot;MD5  PACKAGE&quot; per package. All or nothing: when one package cannot be written, no package in DIR is replaced. A slot whose layout &apos;check&apos; finds errors in stops the publish unless --force is given.</source>
        <translation>发布设备组：每个已填分屏写一个升级包，各带设备组的项目号和该分屏的设备路径，写为 DIR/&lt;set&gt;_slot&lt;N&gt;_upgrade.img，每个升级包输出一行“MD5  升级包”。全部或全不：有一个升级包无法写入时，DIR 中没有升级包被替换。&apos;check&apos; 发现错误的分屏布局会阻止发布，除非给出 --force。</translation>
    </message>
    <message>
        <source>The set to publish.</source>
        <translation>要发布的设备组。</translation>
    </message>
    <message>
        <source>The folder to write the packages in; a missing folder is made.</source>
        <translation>写升级包的文件夹；不存在时创建。</translation>
    </message>
    <message>
        <source>set publish: --out-dir DIR is required</source>
        <translation>set publish：必须给出 --out-dir DIR</translation>
    </message>
    <message>
        <source>set publish: %1: every slot is empty; nothing to publish</source>
        <translation>set publish：%1：所有分屏都是空的；没有可发布的内容</translation>
    </message>
    <message>
        <source>%1; no package of the set was replaced</source>
        <translation>%1；设备组的升级包都没有被替换</translation>
    </message>
    <message>
        <source>Writes the installer sheet of a device set: a cover page with the set&apos;s name and project number and every slot with its device path, package name, MD5 and a small drawing, then for each filled slot the sheet &apos;sheet&apos; writes for its layout and package, each labelled window&apos;s label after its name in the table. The format comes from the output&apos;s extension: .pdf (every page), .svg (every page, one under the other) or .png (the cover at 150 dpi).</source>
        <translation>写设备组的安装说明：封面页带设备组名称、项目号，以及每个分屏的设备路径、升级包名称、MD5 和小图；然后每个已填分屏一份 &apos;sheet&apos; 为其布局和升级包写的说明，表格中有标签的窗口在名称后带标签。格式由输出的扩展名决定：.pdf（所有页）、.svg（所有页，上下排列）或 .png（封面，150 dpi）。</translation>
    </message>
    <message>
        <source>The set to describe.</source>
        <translation>要说明的设备组。</translation>
    </message>
    <message>
        <source>set sheet: -o OUT.pdf|OUT.svg|OUT.png is required</source>
        <translation>set sheet：必须给出 -o OUT.pdf|OUT.svg|OUT.png</translation>
    </message>
    <message>
        <source>set sheet: --format must be pdf, svg or png, not &apos;%1&apos;</source>
        <translation>set sheet：--format 必须是 pdf、svg 或 png，而不是“%1”</translation>
    </message>
    <message>
        <source>set sheet: --format is for -o - only; a file&apos;s extension names its format</source>
        <translation>set sheet：--format 只用于 -o -；文件的扩展名决定其格式</translation>
    </message>
    <message>
        <source>set sheet: &apos;%1&apos; does not end in .pdf, .svg or .png</source>
        <translation>set sheet：“%1”不以 .pdf、.svg 或 .png 结尾</translation>
    </message>
    <message>
        <source>set publish: the packages are named after the set&apos;s file; &apos;-&apos; names no file</source>
        <translation>set publish：升级包以设备组文件命名；&apos;-&apos; 不是文件</translation>
    </message>
    <message>
        <source>With -o -: the format written (default pdf).</source>
        <translation>与 -o - 一起使用：写出的格式（默认 pdf）。</translation>
    </message>
    <message>
        <source>device sets (.splitset)</source>
        <translation>设备组（.splitset）</translation>
    </message>
    <message>
        <source>Also write a PNG image: B as the device shows it, with A&apos;s outline dashed and an arrow to B&apos;s where a window moved or resized, added windows marked new and removed ones drawn as ghosts.</source>
        <translation>同时写出一张 PNG 图像：按设备显示的 B，窗口移动或改变大小处以虚线画出 A 的轮廓并以箭头指向 B 的轮廓，新增的窗口标为新，删除的窗口画成虚影。</translation>
    </message>
    <message>
        <source>Size of the --render image in pixels (default 1920x1080).</source>
        <translation>--render 图像的尺寸，单位像素（默认 1920x1080）。</translation>
    </message>
    <message>
        <source>diff: --size goes with --render</source>
        <translation>diff: --size 须与 --render 一起使用</translation>
    </message>
    <message>
        <source>diff: --size must be WxH with sides from 1 to %1, got &apos;%2&apos;</source>
        <translation>diff: --size 必须是 WxH，边长1到%1，实际为 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>diff: --render needs a file name: standard output carries the differences</source>
        <translation>diff: --render 需要一个文件名：标准输出用于输出差异</translation>
    </message>
</context>
</TS>
