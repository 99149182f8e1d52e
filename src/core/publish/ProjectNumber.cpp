/*
 * Checks project numbers, once loosely while typing and once strictly for use.
 */
#include "core/publish/ProjectNumber.h"

#include <algorithm>

namespace tessera {

namespace {

// Compares with the ASCII range because QChar::isDigit() also accepts digits of other scripts.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

bool isProjectNumberFieldText(const QString& text) { return std::all_of(text.begin(), text.end(), isAsciiDigit); }

bool isValidProjectNumber(const QString& text)
{
    if (text.size() != kProjectNumberLength || !isProjectNumberFieldText(text))
        return false;
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c != u'0'; });
}

} // namespace tessera
