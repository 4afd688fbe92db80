#pragma once

#include <cstdint>
#include <vector>

namespace orvanta {

// The prime factors of 1..2147483647 in ascending order, with repetitions (empty for 1),
// by trial division with the primes up to the square root.
std::vector<int32_t> PrimeFactors(int32_t value);

}  // namespace orvanta
