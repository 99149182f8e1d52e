#pragma once

#include "core/io/HomeFolder.h"

#include <QString>

#include <functional>
#include <memory>

class QSettings;

namespace tessera {

// Where the editor keeps its settings, and the one way to open them.
//
// On Windows the store is the registry key the editor has always used. Elsewhere it is the organisation
// "Tessera" (~/.config/Tessera/Tessera.conf on Linux); the first time that store does not exist yet, the values of
// the store earlier versions kept under the old organisation name are copied into it. The old store is left as
// it was, so an older version still finds its own.
//
// Returns nothing when there is no home folder to keep the store in (see homeFolderIsKnown()): the editor then
// runs without settings.
std::unique_ptr<QSettings> openAppSettings();

// The home folder the settings and the recovery copies go under follows the rule of core/io/HomeFolder.h, which
// tessera-cli shares. Without one the editor keeps no settings and no recovery copies, and says so once.
QString noHomeFolderText();

// A store that cannot be written (a home folder or ~/.config the user may not write) would lose every change
// without a word. The stores openAppSettings gives write their changes when they go out of use; the first one
// that cannot calls `reporter` with the store's file, once until a reporter is set again. None at first.
void setSettingsNotKeptReporter(std::function<void(const QString& storeFile)> reporter);
// The message for that: the settings changed in this run will not be kept. %1: the store's folder.
const char* settingsNotKeptText();

// The organisation name earlier versions stored their settings under on every system.
QString legacySettingsOrganisation();

} // namespace tessera
