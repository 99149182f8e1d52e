#pragma once

#include "core/text/Language.h"

class QCoreApplication;

namespace tessera {

// The program speaks Chinese; Qt's own dialogs (file dialogs, page setup, standard buttons) follow it through
// Qt's Simplified Chinese catalogue. Returns false when the catalogue is not installed: Qt's texts then stay
// English and nothing else changes.
bool installQtTranslations(QCoreApplication& app);

// Makes `language` the language of the whole program at once: the program's catalogue and Qt's own (Qt's
// Chinese catalogue for Chinese, none for English), replacing those an earlier call installed. Every widget
// then receives QEvent::LanguageChange.
void installLanguage(Language language);
// The language the last installLanguage made current; Chinese before any.
Language installedLanguage();

} // namespace tessera
