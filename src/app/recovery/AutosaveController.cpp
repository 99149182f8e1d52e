/*
 * Keeps a recovery copy in step with the document's modified flag and brings back copies left by
 * crashed runs. The timer drives autosaveNow, which either saves through the store or discards the
 * copy. offerRecovery claims the orphaned copies, asks about them and hands an accepted one to
 * restore, which ends by going through autosaveNow as well. start has to run before either is of
 * use, since both turn back when the store is not started.
 */
#include "app/recovery/AutosaveController.h"

#include "app/AppTexts.h"
#include "app/document/CTesseraDoc.h"
#include "app/platform/Prompts.h"
#include "app/platform/Settings.h"
#include "app/shell/TransientStatus.h"

#include <QDir>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>

namespace tessera {

AutosaveController::AutosaveController(Prompts& prompts, QMainWindow* window, CTesseraDoc& document,
                                       const QString& folder, int intervalSeconds)
    : m_prompts(prompts), m_window(window), m_document(document), m_store(folder), m_intervalSeconds(intervalSeconds)
{
    // Whole-second accuracy is enough for an interval counted in seconds, and it spares the system
    // precise wake-ups.
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AutosaveController::autosaveNow);
}

AutosaveController::~AutosaveController() = default;

int AutosaveController::intervalFromSettings(QSettings& settings)
{
    const int seconds = readSetting(settings, Setting::AutosaveSeconds).toInt();
    // Zero passes the test and is kept, because start reads it as "no timer"; -5, for instance,
    // gives the default.
    return seconds >= 0 ? seconds : settingInfo(Setting::AutosaveSeconds).defaultValue.toInt();
}

QString AutosaveController::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recovery"));
}

bool AutosaveController::start()
{
    if (!m_store.start())
        return false;
    // The store is started even with an interval of 0, so copies from earlier runs can still be
    // claimed and restored.
    if (m_intervalSeconds > 0) {
        m_timer.setInterval(std::chrono::seconds(m_intervalSeconds));
        m_timer.start();
    }
    return true;
}

void AutosaveController::autosaveNow()
{
    if (!m_store.isStarted())
        return;
    // A tick on a clean document removes the copy too, which covers a document that became clean
    // without a call to onDocumentClean.
    if (!m_document.isModified()) {
        m_store.discard();
        return;
    }
    // The time is kept in UTC and turned into local time only for the question in offerRecovery,
    // so a changed time zone does not falsify it.
    const WriteResult result = m_store.save(m_document.block(),
                                            {m_document.pathName(), QDateTime::currentDateTimeUtc(),
                                             m_window ? m_window->windowTitle() : m_document.title()});
    // A failed write leaves the previous copy whole and the next tick tries again. The user is told once, without
    // a question in the middle of their work, that the unsaved changes have no fresh copy.
    if (result.ok()) {
        // A success rearms the notice: the sequence fail, fail, success, fail shows it twice.
        m_failureShown = false;
    } else if (!m_failureShown) {
        m_failureShown = true;
        showStatus(QT_TR_NOOP("自动保存失败：无法写入 %1。未保存的更改没有恢复副本。"));
    }
}

QString AutosaveController::nativeFolder() const { return QDir::toNativeSeparators(m_store.folder()); }

// m_window is a QPointer and reads as null once the window is destroyed; the notice is then
// dropped. The text is passed on untranslated with its context, so the message can be shown again
// after a language change.
void AutosaveController::showStatus(const char* text)
{
    if (m_window)
        TransientStatus::show(m_window->statusBar(), "AutosaveController", text, {nativeFolder()},
                              kStatusMessageMilliseconds);
}

void AutosaveController::onDocumentClean() { m_store.discard(); }

void AutosaveController::shutdown()
{
    // Stopped first, so that no later tick reaches a store that is shutting down.
    m_timer.stop();
    m_store.shutdown();
}

void AutosaveController::offerRecovery()
{
    QWidget* parent = m_window;
    const QString unreachable = tr("找到自动保存的分屏，但现在无法恢复：无法写入 %1（磁盘已满或没有写入权限）。"
                                   "腾出空间后重新启动 Tessera 即可恢复。");
    if (!m_store.isStarted()) {
        // Without our own lock nothing can be claimed; copies left behind must at least be mentioned.
        showStatus(QT_TR_NOOP("自动保存不可用：无法写入 %1。"));
        m_failureShown = true;
        if (!RecoveryStore::copyIds(m_store.folder()).isEmpty())
            m_prompts.error(parent, unreachable.arg(nativeFolder()));
        return;
    }
    const OrphanScan scan = m_store.claimOrphans();
    // One message covers all unreachable copies, while each damaged one gets its own, because that
    // text names the file.
    if (!scan.unreachable.isEmpty())
        m_prompts.error(parent, unreachable.arg(nativeFolder()));
    for (const QString& id : scan.setAside)
        m_prompts.error(
            parent,
            tr("自动保存的分屏已损坏，无法恢复，已将其移至：\n%1")
                .arg(QDir::toNativeSeparators(
                    QDir(m_store.folder()).filePath(QStringLiteral("damaged/") + id + QStringLiteral(".layout")))));

    bool restored = false;
    for (const RecoveryCopy& copy : scan.copies) {
        if (restored)
            break; // the rest stay for a later start
        const QString when = copy.info.savedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString text = tr("Tessera 上次没有正常退出。找到自动保存的分屏：\n\n%1\n保存于 %2\n\n是否恢复？")
                                 .arg(copy.info.title, when);
        const auto answer = m_prompts.message(parent, QMessageBox::Question, tr("提示"), text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        // A refused copy is released here, an accepted one inside restore. With three copies
        // answered No and then Yes, the third is neither asked about nor released.
        if (answer == QMessageBox::Yes)
            restored = restore(copy);
        else
            m_store.release(copy.id);
    }
}

bool AutosaveController::restore(const RecoveryCopy& copy)
{
    if (copy.info.originalPath.isEmpty()) {
        m_document.clearPathName();
        m_document.setDefaultTitle();
    } else {
        m_document.setPathName(copy.info.originalPath, false);
    }
    // Must precede autosaveNow, which discards instead of saving while the document is clean. It
    // also marks the recovered layout as unsaved even when its original path is known.
    m_document.setModified(true);
    m_document.replaceLayout(copy.block, LayoutOrigin::Recovered);
    // Our own copy first, then the crashed one goes: a second crash now still leaves the layout behind.
    autosaveNow();
    m_store.release(copy.id);
    return true;
}

} // namespace tessera
