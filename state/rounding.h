// Reals taken to integers: rounding goes to the nearest integer with halves to the even one;
// the whole part truncates toward zero. Arithmetic that must match 80-bit reals uses long double.
#pragma once
#include <cmath>
#include <cstdint>

inline std::int64_t RoundHalfEven(long double x) {
    const long double low = std::floor(x);
    const long double rest = x - low;
    if (rest < 0.5L) return static_cast<std::int64_t>(low);
    if (rest > 0.5L) return static_cast<std::int64_t>(low) + 1;
    const std::int64_t n = static_cast<std::int64_t>(low);
    return n % 2 == 0 ? n : n + 1;
}

inline std::int64_t TruncToZero(long double x) { return static_cast<std::int64_t>(std::trunc(x)); }
