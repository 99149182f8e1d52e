#include "core/properties/NumberReading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tessera {

namespace {

// The blanks of the C library's isspace in the "C" locale.
bool isCBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Skips blanks and an optional sign; returns the position of the first character after them.
qsizetype skipBlanksAndSign(QStringView text, bool& negative)
{
    qsizetype i = 0;
    while (i < text.size() && isCBlank(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    return i;
}

// The power of ten of the leading significant digit of an unsigned decimal text as from_chars consumed it:
// positive for numbers of magnitude at least 10, negative for magnitudes below 1. Only its sign is used, to tell
// an overflow from an underflow.
long long decimalMagnitude(const std::string& s)
{
    long long intDigits = 0;
    long long leadingFractionZeros = 0;
    bool seenNonZero = false;
    size_t i = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (s[i] != '0' || seenNonZero) {
            seenNonZero = true;
            ++intDigits;
        }
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            if (s[i] != '0')
                seenNonZero = true;
            else if (!seenNonZero)
                ++leadingFractionZeros;
        }
    }
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negExp = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negExp = s[i++] == '-';
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            exponent = std::min<long long>(exponent * 10 + (s[i] - '0'), 1'000'000'000LL);
        if (negExp)
            exponent = -exponent;
    }
    const long long lead = intDigits > 0 ? intDigits - 1 : -(leadingFractionZeros + 1);
    return lead + exponent;
}

} // namespace

int32_t readCInteger(QStringView text)
{
    bool negative = false;
    qsizetype i = skipBlanksAndSign(text, negative);
    int64_t magnitude = 0;
    constexpr int64_t kCap = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i)
        magnitude = std::min<int64_t>(magnitude * 10 + (text[i].unicode() - u'0'), kCap);
    const int64_t v = negative ? -magnitude : magnitude;
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return int32_t(v);
}

double readCDecimal(QStringView text)
{
    bool negative = false;
    const qsizetype start = skipBlanksAndSign(text, negative);
    // Only ASCII can belong to a number; the first other character ends it.
    std::string ascii;
    for (qsizetype i = start; i < text.size() && text[i].unicode() < 0x80; ++i)
        ascii.push_back(char(text[i].unicode()));
    // A second sign right after the first is not a number in C; from_chars would accept "-" itself.
    if (!ascii.empty() && (ascii[0] == '+' || ascii[0] == '-'))
        return 0.0;
    double value = 0.0;
    const char* first = ascii.data();
    const auto [end, ec] = std::from_chars(first, first + ascii.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        const std::string consumed(first, end);
        value = decimalMagnitude(consumed) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        return 0.0; // no number at all: nothing was converted, so the sign does not count either
    }
    return negative ? -value : value;
}

} // namespace tessera
