#pragma once
// Greatest common divisor of whole numbers held in doubles, exact at every
// magnitude, 1E+308 included. A whole double is an odd integer below 2^53
// times a power of two, so the divisor is the divisor of the two odd parts,
// found in 64-bit integers, times the smaller power of two.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Orvanti::Operazioni {

inline bool is_whole(double v) {
    return std::isfinite(v) && std::trunc(v) == v;
}

namespace detail {

// A whole magnitude of at least 1 as odd * 2^twos.
struct OddPart {
    std::uint64_t odd;
    int twos;
};

inline OddPart odd_part(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    auto odd = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int zeros = std::countr_zero(odd);
    return {odd >> zeros, exponent - 53 + zeros};  // twos >= 0 for a whole value
}

// Divisor of two odd numbers by the binary method, which needs no
// division. When one has many more bits (a large value over a small
// denominator, over 1 most of all), one remainder first brings it down to the
// size of the other.
inline std::uint64_t odd_gcd(std::uint64_t a, std::uint64_t b) {
    if (a < b) std::swap(a, b);
    if (std::countl_zero(b) - std::countl_zero(a) >= 8) {
        a %= b;
        if (a == 0) return b;
        a >>= std::countr_zero(a);  // b is odd, so the twos in a are not shared
    }
    while (a != b) {
        if (a < b) std::swap(a, b);
        a -= b;
        a >>= std::countr_zero(a);
    }
    return a;
}

}  // namespace detail

// Both arguments whole; gcd(0, 0) is 0, and signs are ignored.
inline double float_gcd(double a, double b) {
    a = std::fabs(a);
    b = std::fabs(b);
    if (a == 0.0) return b;
    if (b == 0.0) return a;
    const detail::OddPart pa = detail::odd_part(a);
    const detail::OddPart pb = detail::odd_part(b);
    return std::ldexp(static_cast<double>(detail::odd_gcd(pa.odd, pb.odd)),
                      std::min(pa.twos, pb.twos));
}

}  // namespace Orvanti::Operazioni
