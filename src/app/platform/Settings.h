#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QSettings;

namespace tessera {

// Every value the editor keeps between runs.
enum class Setting {
    Language,        // "zh_CN" or "en"; unset: the system's languages decide
    Snapping,        // mouse moves and resizes snap
    Preview,         // the windows show the test picture
    PreviewAspect,   // the test picture's source proportions, one of the aspect menu's choices
    DeviceView,      // the canvas is a zoomable view of the device screen with room around it
    Grid,            // the device view shows its grid
    GridSpacing,     // the grid's spacing in device pixels
    CheckPanel,      // the check panel is shown
    WindowList,      // the window list dock is shown
    Inspector,       // the inspector dock is shown
    DockPlaces,      // where the main window's bars and docks sit (QMainWindow::saveState)
    AutosaveSeconds, // the recovery copy's interval; 0: never
    LastFolder,      // the folder of the last file chosen in a file dialog
    RecentFiles,     // the recent-file list: a section of values "File1" .. "FileN"
};

// One row of the settings table: where the value lives in the store, what it holds, what it is while unset, and
// the signal that announces a change of it while the editor runs ("Class::signal(arguments)"; empty when it is
// only read at start or written as it is used).
struct SettingInfo {
    Setting setting;
    QString key;
    QMetaType::Type type;
    QVariant defaultValue;
    QString changeSignal;
};

// The table, one row per Setting in its order.
const std::vector<SettingInfo>& settingsTable();
const SettingInfo& settingInfo(Setting setting);

// The one way to the editor's settings store.
std::unique_ptr<QSettings> openSettings();

// Carries values stored under keys of earlier versions over to the table's keys.
void migrateSettings(QSettings& settings);

// The stored value as the table's type (a stored value is converted as QVariant converts it), or the default
// when nothing is stored.
QVariant readSetting(const QSettings& settings, Setting setting);
void writeSetting(QSettings& settings, Setting setting, const QVariant& value);

} // namespace tessera
