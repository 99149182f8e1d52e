#pragma once

#include <QStringView>

#include <cstdint>

namespace tessera {

// The dialog reads its fields the way the C library reads numbers from text, so that what a user types means
// the same as it always has: the longest leading part that forms a number counts and the rest is ignored.

// Leading blanks, an optional sign, then decimal digits; reading stops at the first other character
// ("12.7" reads 12, "" and "abc" read 0). Values beyond the 32-bit range saturate at its limits.
int32_t readCInteger(QStringView text);

// Leading blanks, an optional sign, then a decimal number with an optional point and exponent, or "inf",
// "infinity" or "nan" in any case ("12.7kg" reads 12.7, "." and "" read 0). Overflow gives an infinity of the
// number's sign, underflow a zero. Hexadecimal forms are not read (they give 0).
double readCDecimal(QStringView text);

} // namespace tessera
