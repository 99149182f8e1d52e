#include "core/recovery/RecoveryStore.h"

#include "core/layout/SplitFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QUuid>

#include <algorithm>

namespace tessera {

namespace {

// The files in `folder` whose names end in `suffix`, exactly as the store writes it. Plain text: QDir's wildcard
// filters compile a regular expression, and this runs at every start.
QStringList namesEndingIn(const QString& folder, const char* suffix)
{
    QStringList names;
    const QLatin1String tail(suffix);
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        if (name.endsWith(tail))
            names << name;
    }
    return names;
}

constexpr int kSidecarVersion = 1;
const char* const kLock = ".lock";
const char* const kLayout = ".layout";
const char* const kSidecar = ".json";
const char* const kHistory = ".history";

std::unique_ptr<QLockFile> makeLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // Staleness by age would let a second instance take the lock of one that has simply run for a while: only a
    // holder that is no longer running makes a lock stale.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder)) {}

// Defined here because unique_ptr needs the complete QLockFile, which the header only declares.
// Destruction without shutdown() gives the locks up but leaves the copy on disk, where a later
// scan can claim it.
RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::pathFor(const QString& id, const char* suffix) const
{
    return QDir(m_folder).filePath(id + QLatin1String(suffix));
}

bool RecoveryStore::start()
{
    // A repeated call keeps the id and the lock, so a copy already saved still belongs to this
    // instance.
    if (m_ownLock)
        return true;
    if (!QDir().mkpath(m_folder))
        return false;
    // A fresh id for each attempt: after a failed lock m_id is set but m_ownLock is still null,
    // and it is the lock that counts as started.
    m_id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto lock = makeLock(pathFor(m_id, kLock));
    if (!lock->tryLock(0))
        return false;
    m_ownLock = std::move(lock);
    return true;
}

WriteResult RecoveryStore::save(const LayoutBlock& block, const RecoveryInfo& info, const KeptHistory* history)
{
    if (!m_ownLock)
        return {IoKind::OpenFailed, QFileDevice::OpenError, QStringLiteral("the recovery folder is not available")};
    const auto bytes = block.bytes();
    WriteResult r = writeFileAtomically(pathFor(m_id, kLayout),
                                        QByteArray(reinterpret_cast<const char*>(bytes.data()), kLayoutBlockSize));
    if (!r.ok())
        return r;
    if (history && history->stepCount() > 0) {
        r = writeFileAtomically(pathFor(m_id, kHistory), historyBytes(*history));
        if (!r.ok())
            return r;
    } else {
        QFile::remove(pathFor(m_id, kHistory));
    }
    return writeFileAtomically(pathFor(m_id, kSidecar), sidecarBytes(info));
}

QByteArray RecoveryStore::sidecarBytes(const RecoveryInfo& info)
{
    QJsonObject o;
    o.insert(QStringLiteral("version"), kSidecarVersion);
    o.insert(QStringLiteral("path"), info.originalPath);
    // UTC with milliseconds, so the same instant reads back in any time zone and claimOrphans()
    // can order copies saved within one second.
    o.insert(QStringLiteral("time"), info.savedAt.toUTC().toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("title"), info.title);
    return QJsonDocument(o).toJson();
}

std::optional<RecoveryInfo> RecoveryStore::readSidecar(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    // toInt() gives 0 for a missing or non-numeric version, so such a sidecar is refused along
    // with other versions.
    if (o.value(QStringLiteral("version")).toInt() != kSidecarVersion)
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(o.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    // Only the version and the time are required; a missing path or title reads as an empty
    // string.
    return RecoveryInfo{o.value(QStringLiteral("path")).toString(), time, o.value(QStringLiteral("title")).toString()};
}

bool RecoveryStore::hasCopy() const { return m_ownLock && QFile::exists(pathFor(m_id, kSidecar)); }

void RecoveryStore::discard()
{
    if (!m_ownLock)
        return;
    // The sidecar first: without it the copy no longer counts as one.
    QFile::remove(pathFor(m_id, kSidecar));
    QFile::remove(pathFor(m_id, kLayout));
    QFile::remove(pathFor(m_id, kHistory));
}

void RecoveryStore::shutdown()
{
    // Before the own lock goes, because discard() does nothing without it.
    discard();
    // Claimed copies that were not released keep their files; once unlocked, a later scan can
    // offer them again.
    for (auto& [id, lock] : m_claimed)
        lock->unlock();
    m_claimed.clear();
    if (m_ownLock) {
        m_ownLock->unlock(); // removes the lock file
        m_ownLock.reset();
    }
}

QStringList RecoveryStore::copyIds(const QString& folder)
{
    QStringList ids;
    for (const QString& name : namesEndingIn(folder, kSidecar))
        ids << name.chopped(int(qstrlen(kSidecar)));
    return ids;
}

bool RecoveryStore::readCopy(const QString& folder, const QString& id, RecoveryCopy& out)
{
    const QDir dir(folder);
    QFile sidecar(dir.filePath(id + QLatin1String(kSidecar)));
    QFile layout(dir.filePath(id + QLatin1String(kLayout)));
    if (!sidecar.open(QIODevice::ReadOnly) || !layout.open(QIODevice::ReadOnly))
        return false;
    const std::optional<RecoveryInfo> info = readSidecar(sidecar.read(64 * 1024));
    if (!info)
        return false;
    const QByteArray bytes = layout.read(kLayoutBlockSize + 1);
    if (bytes.size() != kLayoutBlockSize)
        return false;
    LayoutBlock block;
    if (loadSplitBytes(bytes, block) != SplitLoadError::None)
        return false;
    out.id = id;
    out.info = *info;
    out.block = block;
    out.history.reset();
    QFile steps(dir.filePath(id + QLatin1String(kHistory)));
    if (steps.open(QIODevice::ReadOnly)) {
        // The steps are bounded as kept histories are; a larger file is not read at all.
        constexpr qint64 kLimit = 64 * 1024 * 1024;
        if (steps.size() <= kLimit)
            out.history = readHistory(steps.read(kLimit)).history;
    }
    return true;
}

void RecoveryStore::setAside(const QString& id)
{
    const QDir dir(m_folder);
    dir.mkpath(QStringLiteral("damaged"));
    for (const char* suffix : {kSidecar, kLayout, kHistory}) {
        const QString from = pathFor(id, suffix);
        const QString to = dir.filePath(QStringLiteral("damaged/") + id + QLatin1String(suffix));
        QFile::remove(to);
        if (!QFile::rename(from, to))
            QFile::remove(from);
    }
}

OrphanScan RecoveryStore::claimOrphans()
{
    OrphanScan scan;
    const QStringList sidecars = namesEndingIn(m_folder, kSidecar);
    for (const QString& name : sidecars) {
        const QString id = name.chopped(int(qstrlen(kSidecar)));
        if (id == m_id || m_claimed.count(id))
            continue;
        auto lock = makeLock(pathFor(id, kLock));
        if (!lock->tryLock(0)) {
            // Held: its instance is still running, or another instance has claimed it. Any other failure means
            // the folder cannot be written now, and the copy would go unmentioned.
            if (lock->error() != QLockFile::LockFailedError)
                scan.unreachable << id;
            continue;
        }
        RecoveryCopy copy;
        if (!readCopy(m_folder, id, copy)) {
            setAside(id);
            scan.setAside << id;
            lock->unlock();
            continue;
        }
        m_claimed.emplace(id, std::move(lock));
        scan.copies.push_back(std::move(copy));
    }
    // Locks of instances that ended without leaving a copy (a crash with nothing unsaved) are cleared away.
    for (const QString& name : namesEndingIn(m_folder, kLock)) {
        const QString id = name.chopped(int(qstrlen(kLock)));
        if (id == m_id || m_claimed.count(id) || QFile::exists(pathFor(id, kSidecar)))
            continue;
        auto lock = makeLock(pathFor(id, kLock));
        if (lock->tryLock(0))
            lock->unlock(); // removes the file
    }
    std::sort(scan.copies.begin(), scan.copies.end(),
              [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.info.savedAt > b.info.savedAt; });
    return scan;
}

void RecoveryStore::release(const QString& id)
{
    const auto it = m_claimed.find(id);
    if (it == m_claimed.end())
        return;
    QFile::remove(pathFor(id, kSidecar));
    QFile::remove(pathFor(id, kLayout));
    QFile::remove(pathFor(id, kHistory));
    it->second->unlock();
    m_claimed.erase(it);
}

} // namespace tessera
