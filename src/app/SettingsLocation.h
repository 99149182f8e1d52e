#pragma once

#include "core/io/HomeFolder.h"

#include <QString>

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

// The organisation name earlier versions stored their settings under on every system.
QString legacySettingsOrganisation();

} // namespace tessera
