#pragma once
// Primality of 64-bit whole numbers, exact for every value: the root
// extraction asks it before a long trial division, which a prime would run to
// its end for nothing.
#include <cstdint>

namespace Orvanti::Operazioni {

// Miller-Rabin on bases that no composite below 2^64 passes all of, with
// Montgomery multiplication modulo n: a few hundred multiplications at most.
bool is_prime(std::uint64_t n);

}  // namespace Orvanti::Operazioni
