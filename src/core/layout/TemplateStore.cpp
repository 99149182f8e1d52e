#include "core/layout/TemplateStore.h"

#include "core/io/AtomicFile.h"
#include "core/io/HomeFolder.h"
#include "core/layout/LayoutName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace tessera {

namespace {

const QString kSuffix = QStringLiteral(".split");

// Device names that Windows keeps for itself whatever the extension.
bool reservedOnWindows(const QString& name)
{
    // Anchored at both ends, so only the whole name counts: "con" and "LPT1" match, "CONSOLE" and
    // "COM10" do not.
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return reserved.match(name).hasMatch();
}

} // namespace

TemplateStore::TemplateStore(QString folder) : m_folder(std::move(folder)) {}

QString TemplateStore::defaultFolder()
{
    // The editor's own data folder ("Tessera"), named here so that tessera-cli, which goes by another
    // application name, finds the same templates. Both follow the one home rule; with no home folder at all and
    // no data folder of its own (XDG_DATA_HOME) there is no template folder, rather than one under the root.
    if (!ensureHomeFolder() && !QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME")))
        return {};
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tessera/templates"));
}

QString TemplateStore::nameProblem(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("TemplateStore", "请输入模板名称。");
    // Counts UTF-16 units, so a character outside the basic plane, such as an emoji, uses two of
    // the 64.
    if (name.size() > kMaxNameLength)
        return QCoreApplication::translate("TemplateStore", "模板名称最多 %1 个字符。").arg(kMaxNameLength);
    for (QChar c : name)
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            return QCoreApplication::translate("TemplateStore", "模板名称不能包含 \\ / : * ? \" < > | 等字符。");
    if (name != name.trimmed() || name.startsWith(u'.') || name.endsWith(u'.') || reservedOnWindows(name))
        return QCoreApplication::translate("TemplateStore",
                                           "模板名称不能以空格或句点开头或结尾，也不能是系统保留的名称。");
    return {};
}

QString TemplateStore::pathFor(const QString& name) const { return QDir(m_folder).filePath(name + kSuffix); }

bool TemplateStore::contains(const QString& name) const
{
    return !m_folder.isEmpty() && QFileInfo::exists(pathFor(name));
}

TemplateEntry TemplateStore::read(const QString& path)
{
    TemplateEntry entry;
    entry.path = path;
    QString name = QFileInfo(path).fileName();
    // Only the suffix is cut, so inner dots survive: "a.b.split" is listed as "a.b". A file with
    // another extension keeps its full name.
    if (name.endsWith(kSuffix, Qt::CaseInsensitive))
        name.chop(kSuffix.size());
    entry.name = name;
    // Records that a short file lacks keep what this block holds, so it has to be a fresh one for
    // each file.
    LayoutBlock loaded;
    entry.error = loadSplitFile(path, loaded, &entry.io);
    if (entry.usable())
        entry.block = loaded;
    return entry;
}

std::vector<TemplateEntry> TemplateStore::list() const
{
    std::vector<TemplateEntry> entries;
    if (m_folder.isEmpty())
        return entries; // no folder, not the working folder
    const QDir dir(m_folder);
    // Exactly ".split": a file that pathFor() would not name could be listed but never opened, renamed or removed.
    // Folders, pipes, devices and dangling links of that name are listed too, as unusable (read() opens none of
    // them), so that nothing in the folder is silently passed over.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*") + kSuffix},
                                                  QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden |
                                                      QDir::NoDotAndDotDot | QDir::CaseSensitive);
    for (const QFileInfo& file : files)
        entries.push_back(read(file.filePath()));
    std::ranges::sort(entries, [](const TemplateEntry& a, const TemplateEntry& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return entries;
}

WriteResult TemplateStore::save(const QString& name, const LayoutBlock& block) const
{
    if (m_folder.isEmpty())
        return {IoKind::OpenFailed, QFileDevice::OpenError, QStringLiteral("there is no template folder")};
    if (!QDir().mkpath(m_folder))
        return {IoKind::FolderNotWritable, QFileDevice::OpenError, QStringLiteral("cannot make %1").arg(m_folder)};
    return writeFileAtomically(pathFor(name), splitFileBytes(block));
}

QString TemplateStore::rename(const QString& from, const QString& to) const
{
    if (QString problem = nameProblem(to); !problem.isEmpty())
        return problem;
    if (from == to)
        return {};
    // A name that differs only in case is the same file on Windows: renamed in place there, refused nowhere.
    if (contains(to) && QString::compare(from, to, Qt::CaseInsensitive) != 0)
        return QCoreApplication::translate("TemplateStore", "已有名为“%1”的模板。").arg(to);
    QFile file(pathFor(from));
    if (!file.rename(pathFor(to)))
        return QCoreApplication::translate("TemplateStore", "无法重命名模板“%1”：%2").arg(from, file.errorString());
    return {};
}

QString TemplateStore::remove(const QString& name) const
{
    QFile file(pathFor(name));
    if (!file.remove())
        return QCoreApplication::translate("TemplateStore", "无法删除模板“%1”：%2").arg(name, file.errorString());
    return {};
}

QString TemplateStore::problemText(const TemplateEntry& entry)
{
    switch (entry.error) {
    case SplitLoadError::None: return {};
    case SplitLoadError::Empty: return QCoreApplication::translate("TemplateStore", "文件是空的。");
    case SplitLoadError::Truncated:
        return QCoreApplication::translate("TemplateStore", "文件在文件头或窗口记录中间结束。");
    case SplitLoadError::BadCount:
        return QCoreApplication::translate("TemplateStore", "窗口数量不在 1 到 36 之间，或多于文件中的窗口记录。");
    case SplitLoadError::ReadFailed:
        if (entry.io.kind == IoKind::NotRegular)
            return QCoreApplication::translate("TemplateStore", "不是普通文件（是文件夹、管道或设备）。");
        return QCoreApplication::translate("TemplateStore", "无法读取文件：%1")
            .arg(entry.io.detail.isEmpty() ? QCoreApplication::translate("TemplateStore", "读取错误")
                                           : entry.io.detail);
    }
    return {};
}

LayoutBlock TemplateStore::newLayoutFrom(const LayoutBlock& templateBlock, const QString& name)
{
    LayoutBlock block = templateBlock;
    // The name is spread over the records, so all of them are cleared, not just those in use.
    // Nothing of a longer template name can then remain behind a shorter new one.
    for (int i = 0; i < kMaxWindows; ++i)
        for (int k = 0; k < kNameBytesPerRecord; ++k)
            block.record(i).setNameByte(k, 0);
    storeLayoutName(block, name);
    return block;
}

} // namespace tessera
