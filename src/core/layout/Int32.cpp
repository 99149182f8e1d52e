/*
 * Narrows doubles to 32 bits by rounding first and range-checking the rounded value, so
 * -2147483648.9 still truncates into range; the negated comparison also sends NaN to INT32_MIN.
 */
#include "core/layout/Int32.h"

#include <cmath>
#include <limits>

namespace tessera {

namespace {

constexpr double kInt32Lo = -2147483648.0;
constexpr double kInt32HiExclusive = 2147483648.0;

int32_t indefinite() { return std::numeric_limits<int32_t>::min(); }

} // namespace

int32_t truncToInt(double v)
{
    const double t = std::trunc(v);
    if (!(t >= kInt32Lo && t < kInt32HiExclusive))
        return indefinite();
    return int32_t(t);
}

int32_t nearestInt(double v)
{
    const double f = std::floor(v + 0.5);
    if (!(f >= kInt32Lo && f < kInt32HiExclusive))
        return indefinite();
    return int32_t(f);
}

} // namespace tessera
