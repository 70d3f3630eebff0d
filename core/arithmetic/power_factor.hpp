#pragma once
// Pulls the k-th power part out of a whole number (n = coefficient^k * remaining,
// remaining free of k-th powers): the factor step of the exact root extractions.
namespace Orvanti::Operazioni {

struct PowerFactor {
    double coefficient;
    double remaining;
};

// index is 2, 3 or 4. Every finite whole value >= 0 is split completely and
// exactly (a double above 2^53 is an odd integer below 2^53 times a power of
// two, so its odd part is always within reach). Anything else - negative,
// fractional, infinite, NaN - comes back as {1, value}: nothing is taken out.
PowerFactor extract_power_factor(double value, int index);

// The same split by trial division alone, without the primality test that
// cuts a long division short: the reference that test is checked against.
PowerFactor extract_power_factor_by_trial_division(double value, int index);

}  // namespace Orvanti::Operazioni
