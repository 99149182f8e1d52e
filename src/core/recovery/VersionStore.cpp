/*
 * Stores earlier contents of layout files in one folder per path: an index names the versions
 * newest first, and each distinct content has a .split file named by its SHA-256. keep takes the
 * bytes about to be replaced, writes the content, then the index, then deletes what the index no
 * longer names, and last trims the whole store. That order lets an interrupted keep leave extra
 * files but no index entry without its content. list starts from the index, while read goes
 * straight to a digest and checks the bytes against it.
 */
#include "core/recovery/VersionStore.h"

#include "core/io/AtomicFile.h"
#include "core/layout/LayoutDiff.h"
#include "core/layout/SplitFile.h"
#include "core/recovery/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace tessera {

namespace {

const char* const kIndex = "index.json";
constexpr qint64 kMaxIndexBytes = 1024 * 1024;

QString hexName(const QByteArray& digest) { return QString::fromLatin1(digest.toHex()); }

std::optional<QByteArray> readAt(const QString& file, qint64 limit)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() > limit)
        return std::nullopt;
    // One byte more than allowed is asked for, so a file that grew after the size check is
    // noticed: with a limit of 10 and 12 bytes now there, 11 come back and the file is refused.
    QByteArray bytes = f.read(limit + 1);
    if (f.error() != QFileDevice::NoError || bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

} // namespace

// differingWindows is not written: it depends on the layout compared with, and list works it out
// each time.
QByteArray versionIndexBytes(const VersionIndex& index)
{
    QJsonArray versions;
    for (const VersionEntry& v : index.versions)
        versions.append(QJsonObject{{QStringLiteral("time"), v.time.toUTC().toString(Qt::ISODateWithMs)},
                                    {QStringLiteral("sha256"), hexName(v.sha256)},
                                    {QStringLiteral("size"), v.size}});
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), kVersionIndexFormat},
                                     {QStringLiteral("path"), index.path},
                                     {QStringLiteral("versions"), versions}})
        .toJson();
}

// Takes an index whole or not at all: one bad entry refuses the good ones too, so callers never
// work from a partial list.
std::optional<VersionIndex> readVersionIndex(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue version = o.value(QStringLiteral("version"));
    // Compared as a double, so a fractional version is refused instead of being cut down to a
    // match.
    if (!version.isDouble() || version.toDouble() != kVersionIndexFormat ||
        !o.value(QStringLiteral("path")).isString() || !o.value(QStringLiteral("versions")).isArray())
        return std::nullopt;
    // Checked before the decoding below because fromHex skips characters that are not hex digits
    // instead of failing.
    static const QRegularExpression digestPattern(QStringLiteral("^[0-9a-f]{64}$"));
    VersionIndex index;
    index.path = o.value(QStringLiteral("path")).toString();
    for (const QJsonValue value : o.value(QStringLiteral("versions")).toArray()) {
        const QJsonObject v = value.toObject();
        const QJsonValue time = v.value(QStringLiteral("time")), digest = v.value(QStringLiteral("sha256")),
                         size = v.value(QStringLiteral("size"));
        if (!value.isObject() || !time.isString() || !digest.isString() || !size.isDouble())
            return std::nullopt;
        VersionEntry entry;
        entry.time = QDateTime::fromString(time.toString(), Qt::ISODateWithMs);
        const double sizeValue = size.toDouble();
        // The range comes before the cast, since converting a double that does not fit qint64 is
        // undefined. Up to 1e15 a double holds whole numbers exactly; 12.5 casts to 12, compares
        // unequal and is refused.
        if (!entry.time.isValid() || !digestPattern.match(digest.toString()).hasMatch() || !(sizeValue >= 0) ||
            sizeValue > 1e15 || sizeValue != double(qint64(sizeValue)))
            return std::nullopt;
        entry.time = entry.time.toUTC();
        entry.sha256 = QByteArray::fromHex(digest.toString().toLatin1());
        entry.size = qint64(sizeValue);
        // A digest may appear once only. keep erases the old entry before inserting the new one,
        // so the indexes it writes pass.
        if (std::any_of(index.versions.begin(), index.versions.end(),
                        [&](const VersionEntry& e) { return e.sha256 == entry.sha256; }))
            return std::nullopt;
        index.versions.push_back(entry);
    }
    return index;
}

VersionStore::VersionStore(QString folder, VersionLimits limits) : m_folder(std::move(folder)), m_limits(limits) {}

QString VersionStore::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("versions"));
}

QString VersionStore::folderFor(const QString& path) const
{
    return QDir(m_folder).filePath(hexName(sha256Of(path.toUtf8())));
}

std::optional<VersionIndex> VersionStore::index(const QString& path) const
{
    const std::optional<QByteArray> bytes =
        readAt(QDir(folderFor(path)).filePath(QLatin1String(kIndex)), kMaxIndexBytes);
    if (!bytes)
        return std::nullopt;
    std::optional<VersionIndex> read = readVersionIndex(*bytes);
    if (!read || read->path != path)
        return std::nullopt;
    return read;
}

WriteResult VersionStore::keep(const QString& path, const QByteArray& replaced, const QDateTime& at)
{
    // Refusing oversized content here means the newest entry cannot exceed maxBytesPerFile by
    // itself in the loop below.
    if (replaced.isEmpty() || replaced.size() > m_limits.maxBytesPerFile || path.isEmpty())
        return {};
    const QString folder = folderFor(path);
    if (!QDir().mkpath(folder))
        return {IoKind::OpenFailed, QFileDevice::OpenError, QStringLiteral("the versions folder cannot be made")};
    // Without a usable index the list starts empty, and the sweep further down then removes
    // version files that only the old index named.
    VersionIndex idx = index(path).value_or(VersionIndex{path, {}});
    const QByteArray digest = sha256Of(replaced);
    const QDir dir(folder);
    const auto fileOf = [&](const QByteArray& d) { return dir.filePath(hexName(d) + QStringLiteral(".split")); };

    // Content kept again moves to the front with its new time: with A, B, C stored, keeping B
    // gives B, A, C.
    std::erase_if(idx.versions, [&](const VersionEntry& e) { return e.sha256 == digest; });
    // read verifies the digest, so a damaged file under this name gives nothing, compares unequal
    // and is written anew.
    if (!QFile::exists(fileOf(digest)) || read(path, digest) != replaced) {
        WriteResult r = writeFileAtomically(fileOf(digest), replaced);
        if (!r.ok())
            return r;
    }
    idx.versions.insert(idx.versions.begin(), VersionEntry{at.toUTC(), replaced.size(), digest, -1});

    // The newest first, within the count and the bytes.
    qint64 total = 0;
    size_t kept = 0;
    // The total includes the entry being tested, and the first that does not fit ends the list:
    // with a byte limit of 10 and sizes 4, 5, 3, 1 the totals run 4, 9, 12, so two are kept and
    // the last is not tried.
    while (kept < idx.versions.size()) {
        total += idx.versions[kept].size;
        if (int(kept) >= m_limits.maxPerFile || total > m_limits.maxBytesPerFile)
            break;
        ++kept;
    }
    std::vector<VersionEntry> dropped(idx.versions.begin() + qsizetype(kept), idx.versions.end());
    idx.versions.resize(kept);
    // Written before any version file is deleted: if this fails, the previous index still finds
    // the files it names.
    WriteResult r = writeFileAtomically(dir.filePath(QLatin1String(kIndex)), versionIndexBytes(idx));
    if (!r.ok())
        return r;
    // Files the index no longer names (dropped ones, and any left by an interrupted keep).
    for (const QString& name : dir.entryList({QStringLiteral("*.split")}, QDir::Files)) {
        // Taking off the 6 characters of ".split" leaves the hex digest to look up in the index.
        const QByteArray d = QByteArray::fromHex(name.chopped(6).toLatin1());
        if (std::none_of(idx.versions.begin(), idx.versions.end(),
                         [&](const VersionEntry& e) { return e.sha256 == d; }))
            QFile::remove(dir.filePath(name));
    }
    pruneStore(folder);
    return {};
}

std::vector<VersionEntry> VersionStore::list(const QString& path, const LayoutBlock* current) const
{
    std::optional<VersionIndex> idx = index(path);
    if (!idx)
        return {};
    if (current) {
        for (VersionEntry& v : idx->versions) {
            const std::optional<QByteArray> bytes = read(path, v.sha256);
            LayoutBlock block;
            // A version that cannot be read or loaded stays in the list with its differingWindows
            // untouched.
            if (bytes && loadSplitBytes(*bytes, block) == SplitLoadError::None)
                v.differingWindows = int(compareLayouts(block, *current).windows().size());
        }
    }
    return std::move(idx->versions);
}

std::optional<QByteArray> VersionStore::read(const QString& path, const QByteArray& sha256) const
{
    std::optional<QByteArray> bytes =
        readAt(QDir(folderFor(path)).filePath(hexName(sha256) + QStringLiteral(".split")), m_limits.maxBytesPerFile);
    // The file name is only a claim about the content; bytes that do not hash to the requested
    // digest are not handed out.
    if (!bytes || sha256Of(*bytes) != sha256)
        return std::nullopt;
    return bytes;
}

void VersionStore::pruneStore(const QString& keepFolder)
{
    struct FileVersions {
        QString folder;
        QDateTime newest;
        qint64 bytes = 0;
    };
    std::vector<FileVersions> files;
    for (const QString& name : QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        FileVersions f{QDir(m_folder).filePath(name), {}, 0};
        const std::optional<QByteArray> bytes = readAt(QDir(f.folder).filePath(QLatin1String(kIndex)), kMaxIndexBytes);
        const std::optional<VersionIndex> idx = bytes ? readVersionIndex(*bytes) : std::nullopt;
        if (idx) {
            for (const VersionEntry& v : idx->versions) {
                // Sizes come from the index, not from the disk. A folder without a readable index
                // counts as 0 bytes and keeps an invalid time, which sorts after the valid ones.
                f.bytes += v.size;
                f.newest = std::max(f.newest, v.time);
            }
        }
        files.push_back(f);
    }
    std::sort(files.begin(), files.end(), [&](const FileVersions& a, const FileVersions& b) {
        // Both folder strings are built by QDir(m_folder).filePath, so plain comparison finds the
        // one just written. It goes first, so its bytes are counted before the others compete for
        // the rest.
        if ((a.folder == keepFolder) != (b.folder == keepFolder))
            return a.folder == keepFolder;
        return a.newest > b.newest;
    });
    qint64 total = 0;
    for (const FileVersions& f : files) {
        total += f.bytes;
        // With maxBytes 10 and folders of 6, 3, 4 and 1 the totals are 6, 9, 13, 14, so the last
        // two are removed. keepFolder stays even when it is over the limit alone.
        if (total > m_limits.maxBytes && f.folder != keepFolder)
            QDir(f.folder).removeRecursively();
    }
}

} // namespace tessera
