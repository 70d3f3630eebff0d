#include "core/arithmetic/power_factor.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Orvanti::Operazioni {

namespace {

// The odd part of any double is below 2^53, and the square case divides by
// primes up to the cube root of that: 208063.
constexpr std::uint32_t kLargestTrialPrime = 208'100;

// n is divisible by p exactly when n * p^-1 (mod 2^64) <= (2^64 - 1) / p,
// which costs one multiplication instead of a division.
struct Divisor {
    std::uint64_t inverse;
    std::uint64_t limit;
};

struct PrimeTable {
    std::vector<std::uint32_t> primes;  // odd primes, ascending
    std::vector<Divisor> divisors;      // same order

    // Index of the first prime above `bound`.
    std::size_t end_for(std::uint64_t bound) const {
        return static_cast<std::size_t>(std::upper_bound(primes.begin(), primes.end(), bound) -
                                        primes.begin());
    }
};

std::uint64_t inverse_mod_2_64(std::uint64_t odd) {
    std::uint64_t inverse = odd;  // right to 3 bits; each step doubles that
    for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
    return inverse;
}

PrimeTable build_prime_table() {
    std::vector<bool> composite(kLargestTrialPrime + 1, false);
    PrimeTable table;
    for (std::uint32_t n = 3; n <= kLargestTrialPrime; n += 2) {
        if (composite[n]) continue;
        table.primes.push_back(n);
        table.divisors.push_back(
            {inverse_mod_2_64(n), std::numeric_limits<std::uint64_t>::max() / n});
        for (std::uint64_t multiple = std::uint64_t{n} * n; multiple <= kLargestTrialPrime;
             multiple += std::uint64_t{2} * n) {
            composite[multiple] = true;
        }
    }
    return table;
}

const PrimeTable& prime_table() {
    static const PrimeTable table = build_prime_table();
    return table;
}

// Built at load time, so that no root extraction pays for the sieve.
[[maybe_unused]] const bool prime_table_ready = (prime_table(), true);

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
    auto root = static_cast<std::uint64_t>(std::pow(static_cast<double>(value), 1.0 / exponent));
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
    for (std::size_t i = from; i < to; ++i) {
        if (divides(divisors[i], n)) return i;
    }
    return to;
}

struct OddSplit {
    std::uint64_t coefficient;
    std::uint64_t remaining;
};

OddSplit split_odd(std::uint64_t n, int index) {
    const PrimeTable& table = prime_table();
    OddSplit split{1, 1};
    std::size_t end = table.end_for(integer_root(n, index + 1));
    for (std::size_t i = next_divisor(table, n, 0, end); i < end;
         i = next_divisor(table, n, i + 1, end)) {
        int exponent = 0;
        do {
            n *= table.divisors[i].inverse;  // exact quotient, p divides n
            ++exponent;
        } while (divides(table.divisors[i], n));
        split.coefficient *= integer_power(table.primes[i], exponent / index);
        split.remaining *= integer_power(table.primes[i], exponent % index);
        end = table.end_for(integer_root(n, index + 1));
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

}  // namespace

PowerFactor extract_power_factor(double value, int index) {
    if (index < 2 || !std::isfinite(value) || value < 2.0 || value != std::floor(value)) {
        return {1.0, value};
    }
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    auto odd = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int zeros = std::countr_zero(odd);
    odd >>= zeros;
    const int twos = exponent - 53 + zeros;  // >= 0 for a whole value
    const OddSplit split = split_odd(odd, index);
    return {std::ldexp(static_cast<double>(split.coefficient), twos / index),
            std::ldexp(static_cast<double>(split.remaining), twos % index)};
}

}  // namespace Orvanti::Operazioni
