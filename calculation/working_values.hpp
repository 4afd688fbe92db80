#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The values the working arrives at, and the two ways it writes a run of numbers; the working,
// practice, worksheets and exports all take them from here.
namespace orvanta {

inline constexpr std::string_view kNumberSeparator = ", ";
inline constexpr std::string_view kFactorSeparator = " \xD7 ";  // the multiplication sign

// The numbers in the number format of `settings_line`, joined as the working lists them:
// "4.096, 1.296, 729".
std::string NumbersJoined(std::span<const int32_t> numbers, std::string_view settings_line);
// Factors as the working multiplies them: "2 × 2 × 3"; nothing for none.
std::string FactorsJoined(std::span<const int32_t> factors, std::string_view settings_line);

// The divisors of the values' joint division table, ascending: the LCM's prime factors.
std::vector<int32_t> LcmFactors(std::span<const int32_t> values);
// Each value's prime factors, ascending, the largest value's first, as the GCD working lists
// them.
std::vector<std::vector<int32_t>> FactorLists(std::span<const int32_t> values);
// The prime factors every value shares, ascending: the GCD's factors.
std::vector<int32_t> GcdFactors(std::span<const int32_t> values);

// The product of the factors (1 for none).
mpz_class FactorProduct(std::span<const int32_t> factors);
// The LCM and the GCD of one or more values from 1 up: the products of LcmFactors and
// GcdFactors.
mpz_class LcmValue(std::span<const int32_t> values);
mpz_class GcdValue(std::span<const int32_t> values);

}  // namespace orvanta
