#include "core/arithmetic/power_factor.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "core/arithmetic/primality.hpp"

namespace Orvanti::Operazioni {

namespace {

// The odd part of any double is below 2^53, and the square case divides by
// primes up to the cube root of that: 208063.
constexpr std::uint32_t kLargestTrialPrime = 208'100;
constexpr std::size_t kTrialPrimeCount = 18'700;  // a little above the odd primes up to it
// The primes up to here are made at compile time. They serve every bound up
// to 2^13: square parts of values below 5 * 10^11, cube parts below 4 * 10^15,
// and every fourth-power part, so most roots never build the whole table.
constexpr std::uint32_t kSmallTableLimit = 8'192;

// Above this many candidate primes a primality test runs before the scan:
// a prime ends it at once, and so does a k-th power, asked before it. The
// test of a prime costs about as much as dividing by 3,000 primes, that of
// a composite by a few hundred.
constexpr std::size_t kLongScan = 4096;
// The primes tried before that test: most composites have one of them.
constexpr std::size_t kShortScan = 64;

// n is divisible by p exactly when n * p^-1 (mod 2^64) <= (2^64 - 1) / p,
// which costs one multiplication instead of a division.
struct Divisor {
    std::uint64_t inverse;
    std::uint64_t limit;
};

constexpr Divisor divisor_of(std::uint32_t odd_prime) {
    std::uint64_t inverse = odd_prime;  // right to 3 bits; each step doubles that
    for (int step = 0; step < 5; ++step) inverse *= 2 - odd_prime * inverse;
    return {inverse, std::numeric_limits<std::uint64_t>::max() / odd_prime};
}

// Calls visit(p) for each odd prime p up to limit, ascending. composite[k]
// stands for the odd number 2k + 1 and is all false on entry.
template <typename Flags, typename Visit>
constexpr void sieve_odd_primes(std::uint32_t limit, Flags& composite, Visit visit) {
    for (std::uint32_t n = 3; n <= limit; n += 2) {
        if (composite[n / 2]) continue;
        visit(n);
        for (std::uint64_t multiple = std::uint64_t{n} * n; multiple <= limit;
             multiple += std::uint64_t{2} * n) {
            composite[multiple / 2] = true;
        }
    }
}

// Odd primes ascending, and their divisors in the same order.
struct PrimeTable {
    std::span<const std::uint32_t> primes;
    std::span<const Divisor> divisors;

    // Index of the first prime above `bound`.
    std::size_t end_for(std::uint64_t bound) const {
        return static_cast<std::size_t>(std::upper_bound(primes.begin(), primes.end(), bound) -
                                        primes.begin());
    }
};

template <std::uint32_t Limit>
constexpr std::size_t odd_prime_count() {
    std::array<bool, Limit / 2 + 1> composite{};
    std::size_t count = 0;
    sieve_odd_primes(Limit, composite, [&count](std::uint32_t) { ++count; });
    return count;
}

template <std::uint32_t Limit>
struct FixedPrimeTable {
    std::array<std::uint32_t, odd_prime_count<Limit>()> primes{};
    std::array<Divisor, odd_prime_count<Limit>()> divisors{};
};

template <std::uint32_t Limit>
constexpr FixedPrimeTable<Limit> fixed_prime_table() {
    FixedPrimeTable<Limit> table;
    std::array<bool, Limit / 2 + 1> composite{};
    std::size_t next = 0;
    sieve_odd_primes(Limit, composite, [&](std::uint32_t p) {
        table.primes[next] = p;
        table.divisors[next] = divisor_of(p);
        ++next;
    });
    return table;
}

constexpr FixedPrimeTable<kSmallTableLimit> kSmallTable = fixed_prime_table<kSmallTableLimit>();

// The whole table, built on first use rather than at load time: most
// processes take no root of a large value, or none at all.
PrimeTable full_prime_table() {
    struct Storage {
        std::vector<std::uint32_t> primes;
        std::vector<Divisor> divisors;
    };
    static const Storage storage = [] {
        Storage built;
        built.primes.reserve(kTrialPrimeCount);
        built.divisors.reserve(kTrialPrimeCount);
        std::vector<std::uint8_t> composite(kLargestTrialPrime / 2 + 1, 0);
        sieve_odd_primes(kLargestTrialPrime, composite, [&built](std::uint32_t p) {
            built.primes.push_back(p);
            built.divisors.push_back(divisor_of(p));
        });
        return built;
    }();
    return {storage.primes, storage.divisors};
}

// A table that holds every odd prime up to bound.
PrimeTable prime_table_for(std::uint64_t bound) {
    if (bound <= kSmallTableLimit) return {kSmallTable.primes, kSmallTable.divisors};
    return full_prime_table();
}

bool power_exceeds(std::uint64_t base, int exponent, std::uint64_t value) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        if (base != 0 && power > value / base) return true;
        power *= base;
    }
    return power > value;
}

// Largest r with r^exponent <= value.
std::uint64_t integer_root(std::uint64_t value, int exponent) {
    // A first guess, corrected below; the square and cube roots are cheaper than a power.
    const auto v = static_cast<double>(value);
    const double guess = exponent == 2   ? std::sqrt(v)
                         : exponent == 3 ? std::cbrt(v)
                                         : std::pow(v, 1.0 / exponent);
    auto root = static_cast<std::uint64_t>(guess);
    while (root > 0 && power_exceeds(root, exponent, value)) --root;
    while (!power_exceeds(root + 1, exponent, value)) ++root;
    return root;
}

std::uint64_t integer_power(std::uint64_t base, int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= base;
    return power;
}

bool divides(const Divisor& d, std::uint64_t n) {
    return n * d.inverse <= d.limit;
}

std::size_t next_divisor(const PrimeTable& table, std::uint64_t n, std::size_t from,
                         std::size_t to) {
    const Divisor* divisors = table.divisors.data();
    const auto hit = [n](const Divisor& divisor) { return static_cast<int>(divides(divisor, n)); };
    std::size_t i = from;
    // Four at a time with one branch: a divisor is rare, and the loop runs at
    // the pace of the multiplications instead of the branches.
    for (; i + 4 <= to; i += 4) {
        const Divisor* d = divisors + i;
        if ((hit(d[0]) | hit(d[1]) | hit(d[2]) | hit(d[3])) != 0) break;
    }
    for (; i < to; ++i) {
        if (divides(divisors[i], n)) return i;
    }
    return to;
}

struct OddSplit {
    std::uint64_t coefficient;
    std::uint64_t remaining;
};

OddSplit split_odd(std::uint64_t n, int index, bool primality_shortcut) {
    const std::uint64_t bound = integer_root(n, index + 1);
    const PrimeTable table = prime_table_for(bound);
    OddSplit split{1, 1};
    std::size_t end = table.end_for(bound);
    bool known_composite = false;  // since n last changed
    for (std::size_t i = 0; i < end;) {
        std::size_t stop = end;
        if (primality_shortcut && !known_composite && end - i > kLongScan) {
            if (i < kShortScan) {
                stop = kShortScan;
            } else if (const std::uint64_t root = integer_root(n, index);
                       integer_power(root, index) == n) {
                // A k-th power needs no factors: its root is the whole
                // coefficient, as the factors would have made it. Asked
                // first, as it costs a few multiplications.
                split.coefficient *= root;
                return split;
            } else if (is_prime(n)) {
                split.remaining *= n;  // a prime holds no k-th power
                return split;
            } else {
                known_composite = true;
            }
        }
        i = next_divisor(table, n, i, stop);
        if (i == stop) continue;
        int exponent = 0;
        do {
            n *= table.divisors[i].inverse;  // exact quotient, p divides n
            ++exponent;
        } while (divides(table.divisors[i], n));
        split.coefficient *= integer_power(table.primes[i], exponent / index);
        split.remaining *= integer_power(table.primes[i], exponent % index);
        known_composite = false;
        end = table.end_for(integer_root(n, index + 1));
        ++i;
    }
    // Every prime left in n now exceeds the (index+1)-th root of n, so a k-th
    // power of one of them would leave a cofactor below it, with no prime in
    // it: n is itself a k-th power, or holds none.
    const std::uint64_t root = integer_root(n, index);
    if (integer_power(root, index) == n) {
        split.coefficient *= root;
    } else {
        split.remaining *= n;
    }
    return split;
}

PowerFactor split_value(double value, int index, bool primality_shortcut) {
    if (index < 2 || !std::isfinite(value) || value < 2.0 || value != std::floor(value)) {
        return {1.0, value};
    }
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    auto odd = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int zeros = std::countr_zero(odd);
    odd >>= zeros;
    const int twos = exponent - 53 + zeros;  // >= 0 for a whole value
    const OddSplit split = split_odd(odd, index, primality_shortcut);
    return {std::ldexp(static_cast<double>(split.coefficient), twos / index),
            std::ldexp(static_cast<double>(split.remaining), twos % index)};
}

}  // namespace

PowerFactor extract_power_factor(double value, int index) {
    return split_value(value, index, true);
}

PowerFactor extract_power_factor_by_trial_division(double value, int index) {
    return split_value(value, index, false);
}

}  // namespace Orvanti::Operazioni
