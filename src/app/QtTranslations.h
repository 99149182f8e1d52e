#pragma once

class QCoreApplication;

namespace tessera {

// The program speaks Chinese; Qt's own dialogs (file dialogs, page setup, standard buttons) follow it through
// Qt's Simplified Chinese catalogue. Returns false when the catalogue is not installed: Qt's texts then stay
// English and nothing else changes.
bool InstallQtTranslations(QCoreApplication& app);

} // namespace tessera
