/*
 * Describes each stored setting in one table and reads and writes the store through it. Callers
 * open a store with openSettings, which falls back to a temporary file, and pass it to the other
 * functions. Keys, types and defaults come from the table, so a setting's row decides how it is
 * stored and what a reader gets when nothing usable is there.
 */
#include "app/platform/Settings.h"

#include "app/AppTexts.h"
#include "app/platform/SettingsLocation.h"

#include <QSettings>
#include <QTemporaryDir>

namespace tessera {

const std::vector<SettingInfo>& settingsTable()
{
    static const std::vector<SettingInfo> table{
        {Setting::Language, QStringLiteral("Settings/Language"), QMetaType::QString, QString(), {}},
        {Setting::Snapping, QStringLiteral("Settings/Snapping"), QMetaType::Bool, false,
         QStringLiteral("ViewOptions::snappingChanged(bool)")},
        {Setting::Preview, QStringLiteral("Settings/Preview"), QMetaType::Bool, false,
         QStringLiteral("ViewOptions::previewChanged(bool)")},
        {Setting::PreviewAspect, QStringLiteral("Settings/PreviewAspect"), QMetaType::QString, QString(),
         QStringLiteral("ViewOptions::aspectChanged(QString)")},
        {Setting::DeviceView, QStringLiteral("Settings/DeviceView"), QMetaType::Bool, false,
         QStringLiteral("ViewOptions::deviceViewChanged(bool)")},
        {Setting::Grid, QStringLiteral("Settings/Grid"), QMetaType::Bool, false,
         QStringLiteral("ViewOptions::gridChanged(bool)")},
        {Setting::GridSpacing, QStringLiteral("Settings/GridSpacing"), QMetaType::Int, 16,
         QStringLiteral("ViewOptions::gridSpacingChanged(int)")},
        {Setting::CheckPanel, QStringLiteral("Settings/CheckPanel"), QMetaType::Bool, false,
         QStringLiteral("CheckController::panelShownChanged(bool)")},
        {Setting::WindowList, QStringLiteral("Settings/WindowList"), QMetaType::Bool, false,
         QStringLiteral("DockController::windowListShownChanged(bool)")},
        {Setting::Inspector, QStringLiteral("Settings/Inspector"), QMetaType::Bool, false,
         QStringLiteral("DockController::inspectorShownChanged(bool)")},
        {Setting::DockPlaces, QStringLiteral("Settings/DockPlaces"), QMetaType::QByteArray, QByteArray(), {}},
        {Setting::AutosaveSeconds, QStringLiteral("Settings/AutosaveSeconds"), QMetaType::Int, 300, {}},
        {Setting::LastFolder, QStringLiteral("Settings/LastFolder"), QMetaType::QString, QString(), {}},
        {Setting::RecentFiles, AppTexts::recentSection(), QMetaType::QStringList, QStringList(), {}},
    };
    return table;
}

// The enum value is the row's index, unchecked: Setting::GridSpacing is 6 and finds the seventh
// row. A new Setting needs its row at the same position, or every later one reads its neighbour's
// key.
const SettingInfo& settingInfo(Setting setting) { return settingsTable()[size_t(setting)]; }

std::unique_ptr<QSettings> openSettings()
{
    if (auto settings = openAppSettings())
        return settings;
    // No home folder to keep settings in: the editor runs on scratch values that go with the run.
    static const QTemporaryDir scratch;
    // The folder is static, so every store opened in this run shares one file and sees what
    // earlier ones wrote.
    return std::make_unique<QSettings>(scratch.path() + QStringLiteral("/unkept.conf"), QSettings::IniFormat);
}

void migrateSettings(QSettings& settings)
{
    // The device-proportions option grew into the device view: a stored choice of it carries over once.
    const QString old = QStringLiteral("Settings/DeviceProportions");
    if (!settings.contains(old))
        return;
    // A device view choice already stored wins over the old key. The old key goes in either case,
    // so the next call returns at once.
    if (!settings.contains(settingInfo(Setting::DeviceView).key))
        writeSetting(settings, Setting::DeviceView, settings.value(old).toBool());
    settings.remove(old);
}

QVariant readSetting(const QSettings& settings, Setting setting)
{
    const SettingInfo& info = settingInfo(setting);
    QVariant value = settings.value(info.key, info.defaultValue);
    // An INI store hands back text, so "24" for the grid spacing becomes 24. Text that does not
    // convert, such as "abc", gives the default of 16; a failed convert has already spoiled
    // `value`.
    if (value.metaType().id() != int(info.type) && !value.convert(QMetaType(info.type)))
        return info.defaultValue;
    return value;
}

// Stores the value as it comes, without checking it against the row's type; readSetting converts
// it on the way back.
void writeSetting(QSettings& settings, Setting setting, const QVariant& value)
{
    settings.setValue(settingInfo(setting).key, value);
}

} // namespace tessera
