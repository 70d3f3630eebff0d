#include "core/arithmetic/primality.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "tests/arithmetic/reference_primes.hpp"

namespace {

using Orvanti::Operazioni::is_prime;
using u64 = std::uint64_t;

TEST(Primality, AgreesWithASieveBelow2To20) {
    constexpr u64 kLimit = u64{1} << 20;
    std::vector<bool> composite(kLimit, false);
    composite[0] = composite[1] = true;
    for (u64 p = 2; p * p < kLimit; ++p) {
        if (composite[p]) continue;
        for (u64 m = p * p; m < kLimit; m += p) composite[m] = true;
    }
    for (u64 n = 0; n < kLimit; ++n) {
        if (is_prime(n) != !composite[n]) {
            ADD_FAILURE() << n << ": is_prime says " << is_prime(n);
            return;
        }
    }
}

TEST(Primality, StrongPseudoprimesAndTheEdgesOf64Bits) {
    struct Case {
        u64 n;
        bool prime;
    };
    const Case cases[] = {
        // Strong pseudoprimes to the first bases of the classic sets, and
        // Carmichael numbers.
        {2047, false},
        {1373653, false},
        {25326001, false},
        {3215031751, false},
        {1122004669633, false},
        {2152302898747, false},
        {3474749660383, false},
        {341550071728321, false},
        {3825123056546413051, false},
        {41041, false},
        {5394826801, false},
        {232250619601, false},
        {9746347772161, false},
        // 73 * 193 divides one of the bases.
        {14089, false},
        {9007199254740881, true},  // the largest prime below 2^53
        {9007199254740991, false},
        {2305843009213693951, true},    // 2^61 - 1
        {9223372036854775783, true},    // the largest prime below 2^63
        {18446744073709551557U, true},  // the largest prime below 2^64
        {18446744073709551615U, false},
        {18446744030759878681U, false},  // the square of the largest prime below 2^32
    };
    for (const Case& c : cases) EXPECT_EQ(is_prime(c.n), c.prime) << c.n;
}

TEST(Primality, AgreesWithAnIndependentTestOnHardComposites) {
    std::mt19937_64 random(14);
    // Products of two primes with no small factor, in every size up to 64 bits:
    // the composites a trial division by small primes cannot settle.
    for (int bits = 6; bits <= 32; ++bits) {
        for (int sample = 0; sample < 40; ++sample) {
            const u64 low = u64{1} << (bits - 1);
            const u64 p = reference_primes::prime_above(low + random() % low);
            const u64 q = reference_primes::prime_above(low + random() % low);
            if (p > UINT64_MAX / q) continue;
            ASSERT_FALSE(is_prime(p * q)) << p << " * " << q;
            ASSERT_TRUE(is_prime(p)) << p;
        }
    }
    for (int sample = 0; sample < 20000; ++sample) {
        const u64 n = random() | 1;
        ASSERT_EQ(is_prime(n), reference_primes::is_prime(n)) << n;
    }
}

}  // namespace
