#pragma once

#include <QString>

namespace tessera {

// A number with a fixed count of decimals, as the C library's "%.Nf" writes it in the C locale: an exact binary
// tie such as 0.125 rounds to even ("0.12"), negative zero keeps its sign, and the point is always ".".
// (QString::asprintf rounds such ties away from zero, and the C library itself follows the user's locale.)
QString formatFixed(double value, int decimals);

} // namespace tessera
