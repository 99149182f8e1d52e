#include "core/io/IoMessages.h"

#include <array>

namespace tessera {

namespace {

struct IoMessageRow {
    FileAction action;
    IoKind kind;
    const char16_t* editorText; // %1: the path
};

// The editor names only these causes; every other failure gets its action's general text.
constexpr std::array kEditorTexts{
    IoMessageRow{FileAction::OpenLayout, IoKind::NotFound, u"%1\n无法找到此文件。\n请确认提供了正确的路径和文件名。"},
    // A file the user may not read is reported as held by someone else, as the open command always has.
    IoMessageRow{FileAction::OpenLayout, IoKind::NotReadable, u"无法读取 %1，已有其他用户打开了它。"},
    IoMessageRow{FileAction::SaveLayout, IoKind::NotWritable, u"无法写入 %1，它是只读文件，或者已有其他用户打开了它。"},
};

const char16_t* generalText(FileAction action)
{
    return action == FileAction::OpenLayout ? u"打开文档失败。" : u"保存文档失败。";
}

} // namespace

QString EditorIoMessage(FileAction action, const IoResult& result, const QString& path)
{
    for (const IoMessageRow& row : kEditorTexts) {
        if (row.action == action && row.kind == result.kind)
            return QString::fromUtf16(row.editorText).arg(path);
    }
    return QString::fromUtf16(generalText(action));
}

QString CliIoMessage(FileAction action, const IoResult& result, const QString& path)
{
    const QString reason = result.detail.isEmpty()
        ? (action == FileAction::OpenLayout ? QStringLiteral("read error") : QStringLiteral("write error"))
        : result.detail;
    return (action == FileAction::OpenLayout ? QStringLiteral("%1: cannot read the file: %2")
                                             : QStringLiteral("%1: cannot write the file: %2"))
        .arg(path, reason);
}

} // namespace tessera
