#pragma once

#include <QCoreApplication>
#include <QString>

namespace tessera {

// The project number becomes the package's first four bytes, one byte per character.
inline constexpr int kProjectNumberLength = 4;
inline const char16_t* const kDefaultProjectNumber = u"9999";

// The refusal shown by the package target dialog (and by the CLI) for a number that is not accepted.
inline QString illegalProjectNumberText() { return QCoreApplication::translate("ProjectNumber", "非法的项目号！"); }
inline QString projectNumberErrorTitle() { return QCoreApplication::translate("ProjectNumber", "参数错误"); }

// Accepted: exactly four ASCII digits, not all of them zero ("0001" yes; "0000", "123", "12345", "12ab", "" no).
// Only such a number fits the four single-byte characters of the project code.
bool isValidProjectNumber(const QString& text);

// What the project-number field lets the user type or paste: ASCII digits only (any length, empty included, so
// that a wrong length is still typed and then refused by isValidProjectNumber with its message).
bool isProjectNumberFieldText(const QString& text);

} // namespace tessera
