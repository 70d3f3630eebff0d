#include "core/arithmetic/power_factor.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include "tests/arithmetic/reference_primes.hpp"

namespace {

using Orvanti::Operazioni::extract_power_factor;
using Orvanti::Operazioni::extract_power_factor_by_trial_division;
using Orvanti::Operazioni::PowerFactor;
using reference_primes::is_prime;
using reference_primes::prime_above;
using reference_primes::prime_below;

using u64 = std::uint64_t;
using Factorization = std::map<u64, int>;

constexpr int kIndices[] = {2, 3, 4};

// The candidate loop that defines the extraction, on doubles: below
// 10^15 the round trip through number text is exact, so it is left out. It
// stops once i^k passes the value, which changes no outcome.
PowerFactor literal_loop(double value, int index) {
    double coefficient = 1;
    for (double i = 2; value >= i;) {
        double power = i;
        for (int k = 1; k < index; ++k) power *= i;
        if (power > value) break;
        if (std::fmod(value, power) == 0) {
            value /= power;
            coefficient *= i;
        } else {
            ++i;
        }
    }
    return {coefficient, value};
}

Factorization trial_factorize(u64 n) {
    Factorization f;
    for (u64 d = 2; d * d <= n; d += (d == 2 ? 1 : 2)) {
        for (; n % d == 0; n /= d) ++f[d];
    }
    if (n > 1) ++f[n];
    return f;
}

u64 ipow(u64 base, int exponent) {
    u64 r = 1;
    while (exponent-- > 0) r *= base;
    return r;
}

PowerFactor expected_from(const Factorization& f, int index) {
    u64 coefficient = 1, remaining = 1;
    for (auto [p, e] : f) {
        coefficient *= ipow(p, e / index);
        remaining *= ipow(p, e % index);
    }
    return {static_cast<double>(coefficient), static_cast<double>(remaining)};
}

u64 value_of(const Factorization& f) {
    u64 n = 1;
    for (auto [p, e] : f) n *= ipow(p, e);
    return n;
}

void expect_split(double value, int index, PowerFactor expected) {
    const PowerFactor got = extract_power_factor(value, index);
    EXPECT_TRUE(got.coefficient == expected.coefficient && got.remaining == expected.remaining)
        << std::fixed << "value " << value << " index " << index << ": got {" << got.coefficient
        << ", " << got.remaining << "}, expected {" << expected.coefficient << ", "
        << expected.remaining << "}";
}

void expect_factorization(const Factorization& f) {
    for (int index : kIndices) {
        expect_split(static_cast<double>(value_of(f)), index, expected_from(f, index));
    }
}

TEST(PowerFactor, MatchesTheCandidateLoopOnEveryValueUpTo200000) {
    for (int index : kIndices) {
        for (int n = 0; n <= 200'000; ++n) {
            const PowerFactor want = literal_loop(n, index);
            const PowerFactor got = extract_power_factor(n, index);
            if (got.coefficient != want.coefficient || got.remaining != want.remaining) {
                ADD_FAILURE() << "n " << n << " index " << index << ": got {" << got.coefficient
                              << ", " << got.remaining << "}, loop {" << want.coefficient << ", "
                              << want.remaining << "}";
                return;
            }
        }
    }
}

TEST(PowerFactor, LargePrimesAndTheirPowersUpTo1e15) {
    std::vector<Factorization> cases;
    // 15-digit primes at both ends of the range.
    for (u64 p = 1'000'000'000'000'000; cases.size() < 10;)
        cases.push_back({{p = prime_below(p), 1}});
    for (u64 p = 100'000'000'000'000; cases.size() < 20;)
        cases.push_back({{p = prime_above(p), 1}});
    // Squares of primes near 10^7, alone and beside a small prime or another square.
    for (u64 p : {prime_below(10'000'000), prime_above(10'000'000)}) {
        cases.push_back({{p, 2}});
        cases.push_back({{p, 2}, {7, 1}});
        cases.push_back({{p, 1}, {prime_above(p), 1}});
    }
    cases.push_back({{prime_below(31'622'776), 2}});
    cases.push_back({{3, 2}, {prime_below(10'000'000), 2}});
    // Cubes near 10^5 and fourth powers near the fourth root of 10^15.
    for (u64 p : {prime_below(100'000), prime_above(100'000 - 500)}) {
        cases.push_back({{p, 3}});
        cases.push_back({{p, 2}, {2, 1}});
    }
    cases.push_back({{prime_below(5623), 4}});
    cases.push_back({{prime_below(4700), 4}, {2, 1}});
    cases.push_back({{131, 7}});
    // A square whose prime lies just above the cube root of the whole value,
    // beside a cofactor just below it: the boundary of the trial division.
    cases.push_back({{100'003, 2}, {99'991, 1}});
    cases.push_back({{prime_above(46'415), 2}, {prime_below(46'415), 1}, {3, 1}});
    // Bounds on both sides of 8192, where the primes made at compile time end
    // (8191 and 8209 are the primes either side of it).
    cases.push_back({{8191, 1}, {8209, 2}});
    cases.push_back({{8179, 2}, {8191, 1}});
    cases.push_back({{8191, 2}, {8209, 1}});
    cases.push_back({{8209, 3}});
    for (const Factorization& f : cases) {
        for (auto [p, e] : f) ASSERT_TRUE(is_prime(p)) << p;
        ASSERT_LE(value_of(f), 1'000'000'000'000'000U);
        expect_factorization(f);
    }
}

TEST(PowerFactor, RandomProductsOfKnownPrimes) {
    std::mt19937_64 random(20240601);
    std::vector<u64> pool = {2, 3, 5, 7, 11, 13, 97, 101, 65537};
    for (u64 seed : {1'000U, 50'000U, 99'000U, 1'000'000U, 9'999'000U, 40'000'000U}) {
        pool.push_back(prime_above(seed));
    }
    for (int sample = 0; sample < 3000; ++sample) {
        Factorization f;
        u64 n = 1;
        for (int tries = 0; tries < 8; ++tries) {
            const u64 p = pool[random() % pool.size()];
            const int e = 1 + static_cast<int>(random() % 6);
            const u64 power = ipow(p, e);
            if (power / p != ipow(p, e - 1) || n > 1'000'000'000'000'000U / power) continue;
            n *= power;
            f[p] += e;
        }
        expect_factorization(f);
    }
}

TEST(PowerFactor, RandomValuesUpTo1e15AgainstTrialDivision) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<u64> draw(1, 1'000'000'000'000'000U);
    for (int sample = 0; sample < 200; ++sample) {
        const u64 n = draw(random);
        const Factorization f = trial_factorize(n);
        for (int index : kIndices)
            expect_split(static_cast<double>(n), index, expected_from(f, index));
    }
}

TEST(PowerFactor, NothingIsTakenOutOfValuesThatAreNotWholeNumbers) {
    const double values[] = {-4.0,
                             -8.0,
                             -0.0,
                             0.0,
                             1.0,
                             1.5,
                             2.25,
                             8.5,
                             0.25,
                             1e-300,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double v : values) {
        for (int index : kIndices) {
            const PowerFactor got = extract_power_factor(v, index);
            EXPECT_EQ(got.coefficient, 1.0) << v;
            EXPECT_TRUE(got.remaining == v || (std::isnan(v) && std::isnan(got.remaining))) << v;
            EXPECT_EQ(std::signbit(got.remaining), std::signbit(v)) << v;
        }
    }
}

// value = odd * 2^twos with odd odd: the exact integer a double stands for.
struct Binary {
    u64 odd;
    int twos;
};

Binary binary_of(double value) {
    int exponent = 0;
    u64 m = static_cast<u64>(std::ldexp(std::frexp(value, &exponent), 53));
    const int zeros = std::countr_zero(m);
    return {m >> zeros, exponent - 53 + zeros};
}

TEST(PowerFactor, ValuesAbove1e15AreSplitExactlyAndCompletely) {
    struct Case {
        double value;
        Factorization odd_part;  // of the double, known in advance
    };
    const u64 p = prime_below(10'000'000);
    // An odd part near 2^53 whose square factor is found only after trial
    // division by a prime close to 2 * 10^5.
    const u64 q = prime_below(200'000);
    const u64 r = prime_below(static_cast<u64>(std::sqrt(9007199254740991.0 / q)));
    const Case cases[] = {
        {static_cast<double>(q * r * r), {{q, 1}, {r, 2}}},
        {std::ldexp(static_cast<double>(p * p * 3), 101), {{p, 2}, {3, 1}}},
        {9007199254740991.0, {{6361, 1}, {69431, 1}, {20394401, 1}}},  // 2^53 - 1
        {DBL_MAX, {{6361, 1}, {69431, 1}, {20394401, 1}}},             // (2^53 - 1) 2^971
        {std::ldexp(1.0, 1023), {}},
        {std::ldexp(static_cast<double>(ipow(4999, 4)), 600), {{4999, 4}}},
    };
    for (const Case& c : cases) {
        const Binary b = binary_of(c.value);
        ASSERT_EQ(b.odd, value_of(c.odd_part)) << c.value;
        for (int index : kIndices) {
            const PowerFactor odd = expected_from(c.odd_part, index);
            expect_split(c.value, index,
                         {std::ldexp(odd.coefficient, b.twos / index),
                          std::ldexp(odd.remaining, b.twos % index)});
        }
    }
}

TEST(PowerFactor, ProductsNear1e30AndLimitRecombineExactly) {
    // Products of two 15-digit keypad values, and the largest number text.
    const double values[] = {999999999999999.0 * 999999999999999.0,
                             123456789012345.0 * 987654321098765.0,
                             1.21932631112635e17,
                             1e30,
                             1e308,
                             std::ldexp(1.0, 53) + 2.0};
    for (double v : values) {
        const Binary b = binary_of(v);
        const Factorization odd = trial_factorize(b.odd);
        for (int index : kIndices) {
            const PowerFactor want = expected_from(odd, index);
            expect_split(v, index,
                         {std::ldexp(want.coefficient, b.twos / index),
                          std::ldexp(want.remaining, b.twos % index)});
        }
    }
}

// The primality test only cuts a trial division short; it must never change
// a split. Values whose odd part is a large prime, a prime power, or a
// product of two large primes, alone or times a power of two, are where the
// shortcut decides.
TEST(PowerFactor, ThePrimalityShortcutChangesNoSplit) {
    constexpr u64 k2To53 = u64{1} << 53;
    std::mt19937_64 random(53);
    std::vector<double> values;
    const auto add = [&](u64 odd, int twos) {
        values.push_back(std::ldexp(static_cast<double>(odd), twos));
    };
    std::vector<u64> primes;
    for (u64 p = k2To53; primes.size() < 20;) primes.push_back(p = prime_below(p));
    for (u64 top : {u64{1'000'000'000'000'000}, u64{1} << 40, u64{1} << 30}) {
        for (int sample = 0; sample < 20; ++sample)
            primes.push_back(prime_below(top - random() % (top / 4)));
    }
    for (u64 p : primes) add(p, 0);
    // Prime powers up to 2^53, and a square beside a prime of its size.
    for (int e = 2; e <= 6; ++e) {
        const u64 root = static_cast<u64>(std::pow(static_cast<double>(k2To53), 1.0 / e));
        for (u64 p = root, n = 0; n < 6; ++n) {
            p = prime_below(p);
            add(ipow(p, e), 0);
            if (e == 2) add(p * p * prime_below(p / 1000 + 3), 0);
        }
    }
    // Squares and cubes of products of two primes: powers the shortcut takes
    // whole, without their factors.
    for (int sample = 0; sample < 40; ++sample) {
        const u64 p = prime_above(100 + random() % 9'000'000);
        add(ipow(p * prime_below(94'906'265 / p + 2), 2), 0);  // below 2^53
        const u64 small = prime_above(50 + random() % 400);
        add(ipow(small * prime_below(208'063 / small + 2), 3), 0);
    }
    // Semiprimes with both factors large, or one just above a cube root.
    for (int sample = 0; sample < 60; ++sample) {
        const u64 p = prime_above(1'000 + random() % 94'000'000);
        const u64 q = prime_below(k2To53 / p);
        add(p * q, 0);
    }
    // Odd parts near 2^53 / 2^k, so that the value stays near 2^53, and odd
    // parts near 2^53 times 2^k, beyond it.
    for (int k = 1; k <= 40; ++k) {
        add(prime_below(k2To53 >> k), k);
        const u64 p = prime_below(u64{1} << (26 - k % 20));
        add(p * prime_below((k2To53 >> k) / p), k);
        add(primes[static_cast<std::size_t>(k) % 20], 3 * k);
    }
    for (int sample = 0; sample < 2000; ++sample) add((random() % k2To53) | 1, 0);
    for (double v : values) {
        for (int index : kIndices) {
            expect_split(v, index, extract_power_factor_by_trial_division(v, index));
        }
    }
}

}  // namespace
