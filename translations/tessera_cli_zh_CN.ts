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
        <source>cannot write to standard output</source>
        <translation>无法写入标准输出</translation>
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
        <source>publish: --slot must be 1, 2, 3 or 4, not &apos;%1&apos;</source>
        <translation>publish: --slot 必须是 1、2、3 或 4，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: 文件夹不存在</translation>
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
        <source>sheet: --slot must be 1, 2, 3 or 4, not &apos;%1&apos;</source>
        <translation>sheet: --slot 必须是 1、2、3 或 4，而不是 &apos;%1&apos;</translation>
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
        <source>cannot read the file: %1</source>
        <translation>无法读取文件：%1</translation>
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
        <source>md5:       %1
</source>
        <translation>MD5       %1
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
        <source>%1: cannot write the image to standard output</source>
        <translation>%1: 无法将图像写入标准输出</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <translation>%1: 无法写入 %2：%3</translation>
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
</context>
</TS>
