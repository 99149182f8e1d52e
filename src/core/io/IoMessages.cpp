#include "core/io/IoMessages.h"

#include <QCoreApplication>

#include <array>

namespace tessera {

namespace {

struct IoMessageRow {
    FileAction action;
    IoKind kind;
    const char* editorText; // %1: the path
};

// The editor names only these causes; every other failure gets its action's general text.
constexpr std::array kEditorTexts{
    IoMessageRow{FileAction::OpenLayout, IoKind::NotFound,
                 QT_TRANSLATE_NOOP("IoMessages", "%1\n无法找到此文件。\n请确认提供了正确的路径和文件名。")},
    // A file the user may not read is reported as held by someone else, as the open command always has.
    IoMessageRow{FileAction::OpenLayout, IoKind::NotReadable,
                 QT_TRANSLATE_NOOP("IoMessages", "无法读取 %1，已有其他用户打开了它。")},
    IoMessageRow{FileAction::SaveLayout, IoKind::NotWritable,
                 QT_TRANSLATE_NOOP("IoMessages", "无法写入 %1，它是只读文件，或者已有其他用户打开了它。")},
};

const char* generalText(FileAction action)
{
    return action == FileAction::OpenLayout ? QT_TRANSLATE_NOOP("IoMessages", "打开文档失败。")
                                            : QT_TRANSLATE_NOOP("IoMessages", "保存文档失败。");
}

} // namespace

QString EditorIoMessage(FileAction action, const IoResult& result, const QString& path)
{
    for (const IoMessageRow& row : kEditorTexts) {
        if (row.action == action && row.kind == result.kind)
            return QCoreApplication::translate("IoMessages", row.editorText).arg(path);
    }
    return QCoreApplication::translate("IoMessages", generalText(action));
}

QString CliIoMessage(FileAction action, const IoResult& result, const QString& path)
{
    // The command line's own English words, in its catalogue (context "tessera-cli") like its other messages.
    const bool reading = action == FileAction::OpenLayout;
    const QString reason = result.detail.isEmpty()
        ? QCoreApplication::translate("tessera-cli",
                                      reading ? QT_TRANSLATE_NOOP("tessera-cli", "read error")
                                              : QT_TRANSLATE_NOOP("tessera-cli", "write error"))
        : result.detail;
    return QCoreApplication::translate("tessera-cli",
                                       reading ? QT_TRANSLATE_NOOP("tessera-cli", "%1: cannot read the file: %2")
                                               : QT_TRANSLATE_NOOP("tessera-cli", "%1: cannot write the file: %2"))
        .arg(path, reason);
}

} // namespace tessera
