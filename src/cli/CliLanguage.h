#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tessera::cli {

// The languages of tessera-cli. Plain is what it has always printed, its own texts in English and the layout's
// texts (check findings, names of codes) in Chinese, and stays the choice when nothing names a language, so
// existing scripts read the same lines.
enum class CliLanguage { Plain, English, Chinese };

// The language for a --lang value ("en", "zh") or, without one, for the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty: "en…" English, "zh…" Chinese, anything else (C, POSIX, other languages) Plain. Nothing
// for a --lang value that is neither.
std::optional<CliLanguage> chooseCliLanguage(const std::optional<QString>& option, const QString& lcAll,
                                             const QString& lcMessages, const QString& lang);

// The value LANG stands for: LANG itself, and on Windows, where none of LC_ALL, LC_MESSAGES and LANG is set as a
// rule, the user's display language ("zh-CN", "en-US") when none of the three is.
QString systemLanguageVariable();

// Takes a leading "--lang X" or "--lang=X" off `args` (the arguments after the program name). Returns its value,
// an empty string for a "--lang" without one, or nothing when there is none.
std::optional<QString> takeLanguageOption(QStringList& args);

// Puts the catalogues of `language` in place for the rest of the run.
void installCliLanguage(CliLanguage language);
// The language installed last (Plain before any).
CliLanguage installedCliLanguage();

// While one lives, every text is its source text: JSON output is the same whatever the language.
class SourceTexts {
public:
    SourceTexts();
    ~SourceTexts();
    SourceTexts(const SourceTexts&) = delete;
    SourceTexts& operator=(const SourceTexts&) = delete;
};

} // namespace tessera::cli
