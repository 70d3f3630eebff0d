#pragma once
// An independent primality check for the tests: Miller-Rabin on the first
// twelve primes with plain 128-bit remainders, sharing nothing with the
// library's own test but the idea.
#include <cstdint>

namespace reference_primes {

using u64 = std::uint64_t;

inline u64 mul_mod(u64 a, u64 b, u64 m) {
    return static_cast<u64>(static_cast<unsigned __int128>(a) * b % m);
}

inline u64 pow_mod(u64 base, u64 exponent, u64 m) {
    u64 result = 1;
    for (base %= m; exponent > 0; exponent >>= 1, base = mul_mod(base, base, m)) {
        if (exponent & 1) result = mul_mod(result, base, m);
    }
    return result;
}

// Deterministic for every 64-bit value.
inline bool is_prime(u64 n) {
    if (n < 2) return false;
    for (u64 p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
        if (n % p == 0) return n == p;
    }
    u64 d = n - 1;
    int s = 0;
    for (; d % 2 == 0; d /= 2) ++s;
    for (u64 a : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
        u64 x = pow_mod(a, d, n);
        if (x == 1 || x == n - 1) continue;
        bool composite = true;
        for (int r = 1; r < s && composite; ++r) {
            x = mul_mod(x, x, n);
            composite = x != n - 1;
        }
        if (composite) return false;
    }
    return true;
}

inline u64 prime_below(u64 n) {
    while (!is_prime(--n)) {
    }
    return n;
}

inline u64 prime_above(u64 n) {
    while (!is_prime(++n)) {
    }
    return n;
}

}  // namespace reference_primes
