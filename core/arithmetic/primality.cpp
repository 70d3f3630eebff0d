#include "core/arithmetic/primality.hpp"

#include <array>
#include <bit>
#include <cstdint>

namespace Orvanti::Operazioni {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Arithmetic modulo an odd n on values held as a * 2^64 mod n, where a
// product needs no division: reduce() divides by 2^64 exactly instead.
class Montgomery {
  public:
    explicit Montgomery(u64 n) : n_(n), inverse_(inverse_of(n)) {
        const u64 r = (0 - n) % n;  // 2^64 mod n
        one_ = r;
        r2_ = static_cast<u64>(static_cast<u128>(r) * r % n);
    }

    u64 one() const { return one_; }
    u64 from_plain(u64 a) const { return multiply(a % n_, r2_); }

    // a * b * 2^-64 mod n, for a and b below n. The low halves of the product
    // and of m * n are equal by the choice of m, so only the high halves are
    // subtracted; that also holds for an n close to 2^64.
    u64 multiply(u64 a, u64 b) const {
        const u128 product = static_cast<u128>(a) * b;
        const u64 m = static_cast<u64>(product) * inverse_;
        const u64 high = static_cast<u64>(product >> 64);
        const u64 correction = static_cast<u64>((static_cast<u128>(m) * n_) >> 64);
        return high >= correction ? high - correction : high - correction + n_;
    }

  private:
    static u64 inverse_of(u64 odd) {
        u64 inverse = odd;  // right to 3 bits; each step doubles that
        for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
        return inverse;
    }

    u64 n_;
    u64 inverse_;
    u64 one_ = 0;
    u64 r2_ = 0;
};

// The end of a round, given x = a^d: n - 1 = d * 2^s with d odd, and a
// prime n gives a^d = 1, or -1 at one of the s - 1 squarings.
bool round_ends_well(const Montgomery& m, u64 x, u64 minus_one, int s) {
    if (x == m.one() || x == minus_one) return true;
    for (int r = 1; r < s; ++r) {
        x = m.multiply(x, x);
        if (x == minus_one) return true;
    }
    return false;
}

// 2^d: doubling in place of a multiplication by the base.
u64 power_of_two(const Montgomery& m, u64 n, u64 d) {
    u64 x = m.one();
    for (u64 bit = std::bit_floor(d); bit != 0; bit >>= 1) {
        x = m.multiply(x, x);
        if ((d & bit) != 0) {
            const u64 twice = x << 1;
            x = (x >> 63) != 0 || twice >= n ? twice - n : twice;
        }
    }
    return x;
}

// a^d for several bases at once: their chains of multiplications are
// independent, so the processor overlaps them.
template <std::size_t N>
std::array<u64, N> powers(const Montgomery& m, const std::array<u64, N>& bases, u64 d) {
    std::array<u64, N> x;
    x.fill(m.one());
    for (u64 bit = std::bit_floor(d); bit != 0; bit >>= 1) {
        for (std::size_t k = 0; k < N; ++k) x[k] = m.multiply(x[k], x[k]);
        if ((d & bit) != 0) {
            for (std::size_t k = 0; k < N; ++k) x[k] = m.multiply(x[k], bases[k]);
        }
    }
    return x;
}

}  // namespace

bool is_prime(std::uint64_t n) {
    // The small primes first: they settle most values, and after them the only
    // composite that divides one of the bases is 14089 = 73 * 193, which the
    // base 2 rejects.
    constexpr std::array<u64, 12> kSmallPrimes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    for (const u64 p : kSmallPrimes) {
        if (n % p == 0) return n == p;
    }
    if (n < u64{41} * 41) return n > 1;
    // Seven bases that no composite below 2^64 passes all of, found by search.
    // The base 2 alone first: it turns away nearly every composite.
    constexpr std::array<u64, 6> kOtherBases = {325, 9375, 28178, 450775, 9780504, 1795265022};
    const int s = std::countr_zero(n - 1);
    const u64 d = (n - 1) >> s;
    const Montgomery m(n);
    const u64 minus_one = m.from_plain(n - 1);
    if (!round_ends_well(m, power_of_two(m, n, d), minus_one, s)) return false;
    std::array<u64, 6> bases{};
    for (std::size_t k = 0; k < bases.size(); ++k) bases[k] = m.from_plain(kOtherBases[k]);
    const std::array<u64, 6> x = powers(m, bases, d);
    for (std::size_t k = 0; k < bases.size(); ++k) {
        // A base that is a multiple of n says nothing.
        if (bases[k] != 0 && !round_ends_well(m, x[k], minus_one, s)) return false;
    }
    return true;
}

}  // namespace Orvanti::Operazioni
