/*
 * Finds a home folder for the settings and opens the store there. ensureHomeFolder() records its
 * result in g_homeKnown, which openAppSettings() reads, so it has to run first; until then a home
 * folder is assumed.
 */
#include "app/SettingsLocation.h"

#include "app/AppTexts.h"
#include "core/io/PlatformFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tessera {

namespace {

bool g_homeKnown = true;

#if !defined(Q_OS_WIN)
// A home folder settings may go under: an existing folder other than the root.
bool usableHome(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isDir() && !QDir(info.absoluteFilePath()).isRoot();
}

// Copies the old store only while the new one has no file, so later changes are never overwritten
// by old values.
void migrateLegacySettings(QSettings& settings)
{
    if (QFileInfo::exists(settings.fileName()))
        return;
    const QSettings legacy(QSettings::NativeFormat, QSettings::UserScope, legacySettingsOrganisation(),
                           AppTexts::appTitle());
    if (!QFileInfo::exists(legacy.fileName()))
        return;
    const QStringList keys = legacy.allKeys();
    for (const QString& key : keys)
        settings.setValue(key, legacy.value(key));
    // Writes the file now, so that the next opening finds it and skips the copy.
    settings.sync();
}
#endif

} // namespace

// Windows still opens its current store under this name, so a changed text would lose the users'
// settings there.
QString legacySettingsOrganisation() { return QStringLiteral("应用程序向导生成的本地应用程序"); }

bool ensureHomeFolder()
{
#if defined(Q_OS_WIN)
    g_homeKnown = true;
#else
    if (usableHome(qEnvironmentVariable("HOME"))) {
        g_homeKnown = true;
        return true;
    }
    const QString account = accountHomeFolder();
    if (usableHome(account)) {
        // Qt derives its home and settings paths from HOME, so the account's folder is put there
        // for the whole process.
        qputenv("HOME", QFile::encodeName(account));
        g_homeKnown = true;
        return true;
    }
    g_homeKnown = false;
#endif
    return g_homeKnown;
}

bool homeFolderIsKnown() { return g_homeKnown; }

QString noHomeFolderText()
{
    return QCoreApplication::translate(
        "SettingsLocation", "没有主文件夹（未设置 HOME，账户也没有）：本次运行不保存设置，也不自动保存恢复副本");
}

std::unique_ptr<QSettings> openAppSettings()
{
#if defined(Q_OS_WIN)
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, legacySettingsOrganisation(),
                                       AppTexts::appTitle());
#else
    if (!g_homeKnown)
        return nullptr;
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, AppTexts::appTitle(),
                                                AppTexts::appTitle());
    migrateLegacySettings(*settings);
    return settings;
#endif
}

} // namespace tessera
