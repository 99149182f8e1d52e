#pragma once

#include <QString>

namespace tessera {

// Text output shows control characters as escapes ("\n", "\x1b"), so that a name cannot forge lines or drive
// the terminal. JSON escapes them itself.
QString printableText(const QString& text);

} // namespace tessera
