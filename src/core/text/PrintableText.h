#pragma once

#include <QString>

namespace tessera {

// Text output shows control characters as escapes, so that a name cannot forge lines, drive the terminal or
// turn the rest of its line around: the C0 and C1 controls and DEL as "\n", "\r", "\t" or "\x1b", and the
// bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) as "\u202e". Everything
// else is kept. JSON escapes the C0 controls itself.
QString printableText(const QString& text);

} // namespace tessera
