/*
 * Chooses the program's language from the setting or the desktop, and loads the matching
 * catalogue, which the caller owns and has to install.
 */
#include "core/text/Language.h"

#include <QTranslator>

namespace tessera {

Language languageForSetting(const QString& setting, const QStringList& desktopLanguages)
{
    if (setting == u"en")
        return Language::English;
    if (setting == u"zh_CN")
        return Language::Chinese;
    // An empty list gives an empty string and so Chinese; the prefix test accepts "en-US" as well
    // as "en".
    const QString first = desktopLanguages.value(0);
    return first.startsWith(u"en", Qt::CaseInsensitive) ? Language::English : Language::Chinese;
}

QString languageSettingValue(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh_CN");
}

std::unique_ptr<QTranslator> loadProgramCatalogue(Language language)
{
    if (language == Language::Chinese)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/tessera_en.qm")))
        return nullptr;
    return translator;
}

} // namespace tessera
