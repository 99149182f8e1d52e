#include "core/io/IoMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>

namespace tessera {

namespace {

// The row holds the untranslated source text, which is also the catalogue key. Translation waits
// until a message is asked for, so the table can be constexpr.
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
    // %2: what the path names (notRegularNoun).
    IoMessageRow{FileAction::SaveLayout, IoKind::NotRegular,
                 QT_TRANSLATE_NOOP("IoMessages", "无法写入 %1：它是%2，不是普通文件，不会被替换。")},
};

// What a path a writer refuses names, in the editor's words.
QString notRegularNoun(FileKind kind)
{
    switch (kind) {
    case FileKind::Directory: return QCoreApplication::translate("IoMessages", "文件夹");
    case FileKind::Socket: return QCoreApplication::translate("IoMessages", "套接字");
    case FileKind::BlockDevice: return QCoreApplication::translate("IoMessages", "块设备（磁盘或分区）");
    default: return QCoreApplication::translate("IoMessages", "特殊文件");
    }
}

// Why the command line does not write to what the path names.
QString notWrittenReason(FileKind kind)
{
    switch (kind) {
    case FileKind::Directory:
        return QCoreApplication::translate("tessera-cli",
                                           "it is a folder, which is never replaced; name a file in it, "
                                           "or - for standard output");
    case FileKind::Socket:
        return QCoreApplication::translate("tessera-cli",
                                           "it is a socket, which is not written to; name a file, a pipe or a "
                                           "character device, or - for standard output");
    case FileKind::BlockDevice:
        return QCoreApplication::translate("tessera-cli",
                                           "it is a block device (a disk or a partition), which is never written "
                                           "over; name a file, a pipe or a character device, or - for standard "
                                           "output");
    default:
        return QCoreApplication::translate("tessera-cli",
                                           "it is neither a file, a pipe nor a character device, and is not "
                                           "written to; name a file, or - for standard output");
    }
}

// Returns source text too, so the caller must still translate it.
const char* generalText(FileAction action)
{
    return action == FileAction::OpenLayout ? QT_TRANSLATE_NOOP("IoMessages", "打开文档失败。")
                                            : QT_TRANSLATE_NOOP("IoMessages", "保存文档失败。");
}

} // namespace

QString editorIoMessage(FileAction action, const IoResult& result, const QString& path)
{
    // The editor opens and saves layouts only; any other action reads as the nearer of the two.
    if (action == FileAction::ReadFile)
        action = FileAction::OpenLayout;
    else if (action == FileAction::WriteFile)
        action = FileAction::SaveLayout;
    // Not the file's fault: its folder takes no new file, whatever the file itself allows.
    if (action == FileAction::SaveLayout && result.kind == IoKind::FolderNotWritable)
        return QCoreApplication::translate("IoMessages", "无法写入 %1：%2").arg(path, editorIoReason(result, path));
    for (const IoMessageRow& row : kEditorTexts) {
        if (row.action != action || row.kind != result.kind)
            continue;
        const QString text = QCoreApplication::translate("IoMessages", row.editorText);
        return result.kind == IoKind::NotRegular ? text.arg(path, notRegularNoun(result.found)) : text.arg(path);
    }
    // A save that failed for another reason still says it where the system gave one (a full disk, a folder that
    // is not there).
    const QString general = QCoreApplication::translate("IoMessages", generalText(action));
    const QString reason = action == FileAction::SaveLayout ? editorIoReason(result, path) : QString();
    return reason.isEmpty() ? general : general + u'\n' + reason;
}

QString editorIoReason(const IoResult& result, const QString& path)
{
    switch (result.kind) {
    case IoKind::NotWritable: return QCoreApplication::translate("IoMessages", "文件是只读的。");
    case IoKind::FolderNotWritable: {
        // The folder that refuses: the file's own, or where a folder still to be made would have gone.
        QFileInfo folder(QFileInfo(path).absolutePath());
        while (!folder.exists() && folder.absolutePath() != folder.absoluteFilePath())
            folder = QFileInfo(folder.absolutePath());
        return QCoreApplication::translate("IoMessages", "文件夹 %1 不允许写入新文件。")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    }
    case IoKind::NotRegular: return QCoreApplication::translate("IoMessages", "它不是普通文件。");
    // What was refused is the caller's to say; its detail is for the command line.
    case IoKind::Refused: return {};
    default: break;
    }
    // The system's own words, as its file layer gives them ("No space left on device").
    return result.detail;
}

QString ioKindName(IoKind kind)
{
    switch (kind) {
    case IoKind::None: return QStringLiteral("none");
    case IoKind::NotFound: return QStringLiteral("not-found");
    case IoKind::NotReadable: return QStringLiteral("not-readable");
    case IoKind::NotRegular: return QStringLiteral("not-regular");
    case IoKind::TooLarge: return QStringLiteral("too-large");
    case IoKind::ReadFailed: return QStringLiteral("read-failed");
    case IoKind::NotWritable: return QStringLiteral("not-writable");
    case IoKind::FolderNotWritable: return QStringLiteral("folder-not-writable");
    case IoKind::OpenFailed: return QStringLiteral("open-failed");
    case IoKind::WriteFailed: return QStringLiteral("write-failed");
    case IoKind::CommitFailed: return QStringLiteral("commit-failed");
    case IoKind::Refused: return QStringLiteral("refused");
    }
    return QStringLiteral("unknown");
}

QString cliIoMessage(FileAction action, const IoResult& result, const QString& path)
{
    // The command line's own English words, in its catalogue (context "tessera-cli") like its other messages.
    const bool reading = action == FileAction::OpenLayout || action == FileAction::ReadFile;
    QString reason;
    switch (result.kind) {
    case IoKind::NotRegular:
        reason = reading ? QCoreApplication::translate("tessera-cli",
                                                       "not a regular file (a folder, a pipe or a device); "
                                                       "give a file, or - for standard input")
                         : notWrittenReason(result.found);
        break;
    case IoKind::TooLarge:
        reason = QCoreApplication::translate("tessera-cli", "the file is longer than this command reads");
        break;
    case IoKind::Refused:
        reason = QCoreApplication::translate("tessera-cli", "the window count is outside 1 to 36; nothing was written");
        break;
    default:
        reason = result.detail.isEmpty()
            ? QCoreApplication::translate("tessera-cli",
                                          reading ? QT_TRANSLATE_NOOP("tessera-cli", "read error")
                                                  : QT_TRANSLATE_NOOP("tessera-cli", "write error"))
            : result.detail;
        break;
    }
    return QCoreApplication::translate("tessera-cli",
                                       reading ? QT_TRANSLATE_NOOP("tessera-cli", "%1: cannot read the file: %2")
                                               : QT_TRANSLATE_NOOP("tessera-cli", "%1: cannot write the file: %2"))
        .arg(path != u"-"  ? path
                 : reading ? QCoreApplication::translate("tessera-cli", "standard input")
                           : QCoreApplication::translate("tessera-cli", "standard output"),
             reason);
}

} // namespace tessera
