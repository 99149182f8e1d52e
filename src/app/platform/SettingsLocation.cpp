/*
 * Opens the editor's settings store and reports when its changes cannot reach the disk.
 * openAppSettings gives a KeptSettings, whose destructor does the final write and calls the
 * reporter; the reporter and its once-only flag are shared by all stores.
 */
#include "app/platform/SettingsLocation.h"

#include "app/AppTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tessera {

namespace {

std::function<void(const QString&)> g_notKeptReporter;
bool g_notKeptReported = false;

// The settings store: its changes go to the disk when it goes out of use, and a store that cannot take them says
// so (setSettingsNotKeptReporter).
class KeptSettings final : public QSettings {
public:
    using QSettings::QSettings;
    ~KeptSettings() override
    {
        // The base class would write only after this body has run, too late for status() to show a
        // failure.
        sync();
        if (status() != QSettings::AccessError || g_notKeptReported || !g_notKeptReporter)
            return;
        // Set before the call, so a store the reporter itself opens and closes cannot report
        // again.
        g_notKeptReported = true;
        g_notKeptReporter(fileName());
    }
};

#if !defined(Q_OS_WIN)
// Must run before anything is written to the new store, whose file marks the copy as done; the
// sync at the end creates it.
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
    settings.sync();
}
#endif

} // namespace

// Still the live name on Windows, so changing it would cut off the settings there too.
QString legacySettingsOrganisation() { return QStringLiteral("应用程序向导生成的本地应用程序"); }

void setSettingsNotKeptReporter(std::function<void(const QString& storeFile)> reporter)
{
    g_notKeptReporter = std::move(reporter);
    g_notKeptReported = false;
}

const char* settingsNotKeptText()
{
    // Only marked for translation: the caller translates it in the "SettingsLocation" context and
    // fills in %1.
    return QT_TRANSLATE_NOOP("SettingsLocation", "无法保存设置：无法写入 %1。本次运行中更改的设置在退出后不会保留。");
}

QString noHomeFolderText()
{
    return QCoreApplication::translate(
        "SettingsLocation", "没有主文件夹（未设置 HOME，账户也没有）：本次运行不保存设置，也不自动保存恢复副本");
}

std::unique_ptr<QSettings> openAppSettings()
{
#if defined(Q_OS_WIN)
    return std::make_unique<KeptSettings>(QSettings::NativeFormat, QSettings::UserScope, legacySettingsOrganisation(),
                                          AppTexts::appTitle());
#else
    if (!homeFolderIsKnown())
        return nullptr;
    auto settings = std::make_unique<KeptSettings>(QSettings::NativeFormat, QSettings::UserScope, AppTexts::appTitle(),
                                                   AppTexts::appTitle());
    migrateLegacySettings(*settings);
    return settings;
#endif
}

} // namespace tessera
