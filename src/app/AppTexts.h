#pragma once

#include <QCoreApplication>
#include <QString>

namespace tessera::AppTexts {

// Texts that several classes of the shell share. Texts used in one place stay next to the code that shows them.
inline QString appTitle() { return QStringLiteral("Tessera"); }
inline QString untitled() { return QCoreApplication::translate("AppTexts", "无标题"); }
inline QString idleText() { return QCoreApplication::translate("AppTexts", "就绪"); }
inline QString fileFilter()
{
    return QCoreApplication::translate("AppTexts", "Tessera Files (*.split);;所有文件(*.*)");
}
inline QString defaultSuffix() { return QStringLiteral("split"); }
// The version set in CMakeLists.txt, the one place it is written.
inline QString version() { return QStringLiteral(TESSERA_VERSION); }

// The settings store's recent-file section (the store itself: SettingsLocation.h).
inline QString recentSection() { return QStringLiteral("Recent File List"); }

} // namespace tessera::AppTexts
