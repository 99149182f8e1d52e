#include "core/text/FixedDecimal.h"

#include <array>
#include <charconv>

namespace tessera {

QString formatFixed(double value, int decimals)
{
    // Room for the largest double written in full (309 digits) with its sign, point and decimals.
    std::array<char, 400> digits{};
    const auto r =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        return QString();
    return QString::fromLatin1(digits.data(), r.ptr - digits.data());
}

} // namespace tessera
