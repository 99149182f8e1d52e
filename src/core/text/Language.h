#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace tessera {

// The two languages the program speaks. Chinese is the language its texts are written in; English comes from
// the catalogue built into the program.
enum class Language { Chinese, English };

// The editor's choice from its stored setting: "zh_CN" or "en" choose; anything else (normally empty) follows
// the desktop, whose first UI language decides: English when it is English, Chinese otherwise (so a C or POSIX
// locale, which names no language, keeps Chinese).
Language languageForSetting(const QString& setting, const QStringList& desktopLanguages);

// The stored setting's value for a language.
QString languageSettingValue(Language language);

// The catalogue of the program's own texts in `language`, or nullptr for Chinese (the source texts need none).
// Null too when the built-in catalogue cannot be loaded, which only a broken build causes.
std::unique_ptr<QTranslator> loadProgramCatalogue(Language language);

} // namespace tessera
