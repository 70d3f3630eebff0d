#pragma once
// Greatest common divisor of whole numbers held in doubles. std::fmod is exact,
// so Euclid's algorithm on doubles is exact at every magnitude, 1E+308 included,
// and takes at most about 1,500 steps.
#include <cmath>

namespace Orvanti::Operazioni {

inline bool is_whole(double v) {
    return std::isfinite(v) && std::trunc(v) == v;
}

// Both arguments whole; gcd(0, 0) is 0, and signs are ignored.
inline double float_gcd(double a, double b) {
    a = std::fabs(a);
    b = std::fabs(b);
    while (b != 0.0) {
        const double r = std::fmod(a, b);
        a = b;
        b = r;
    }
    return a;
}

}  // namespace Orvanti::Operazioni
