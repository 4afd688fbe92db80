/*
 * Works out the values behind the LCM and GCD working and writes runs of numbers as text.
 * LcmFactors and GcdFactors take their factors from the tables of the working itself, DivisionRows
 * and SharedFactors, so they agree with the lines shown, while LcmValue and GcdValue fold the
 * values directly with GMP, whose integers cannot overflow.
 */
#include "calculation/working_values.hpp"

#include <algorithm>
#include <functional>

#include "calculation/number_format.hpp"
#include "calculation/prime_factors.hpp"
#include "calculation/working_lines.hpp"

namespace orvanta {
namespace {

std::string Joined(std::span<const int32_t> numbers, std::string_view separator,
                   std::string_view settings_line) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += separator;
    text += PFormatNumInt(settings_line, static_cast<double>(numbers[i]));
  }
  return text;
}

}  // namespace

std::string NumbersJoined(std::span<const int32_t> numbers, std::string_view settings_line) {
  return Joined(numbers, kNumberSeparator, settings_line);
}

std::string FactorsJoined(std::span<const int32_t> factors, std::string_view settings_line) {
  return Joined(factors, kFactorSeparator, settings_line);
}

std::vector<int32_t> LcmFactors(std::span<const int32_t> values) {
  std::vector<int32_t> factors;
  for (const DivisionRow& row : DivisionRows(values)) {
    // The last row, whose values are all 1, has divisor 0 and adds no factor.
    if (row.divisor != 0) factors.push_back(row.divisor);
  }
  return factors;
}

std::vector<std::vector<int32_t>> FactorLists(std::span<const int32_t> values) {
  std::vector<int32_t> sorted(values.begin(), values.end());
  // SharedFactors expects the largest value's list first, hence the descending sort of a copy.
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  std::vector<std::vector<int32_t>> lists;
  for (const int32_t value : sorted) lists.push_back(PrimeFactors(value));
  return lists;
}

std::vector<int32_t> GcdFactors(std::span<const int32_t> values) {
  return SharedFactors(FactorLists(values));
}

mpz_class FactorProduct(std::span<const int32_t> factors) {
  mpz_class product = 1;
  for (const int32_t factor : factors) product *= factor;
  return product;
}

mpz_class LcmValue(std::span<const int32_t> values) {
  // 1 leaves the first lcm unchanged: 4 and 6 go 1, 4, 12.
  mpz_class lcm = 1;
  for (const int32_t value : values) lcm = ::lcm(lcm, mpz_class(value));
  return lcm;
}

mpz_class GcdValue(std::span<const int32_t> values) {
  // gcd(0, x) is x, so 0 is the neutral start.
  mpz_class gcd = 0;
  for (const int32_t value : values) gcd = ::gcd(gcd, mpz_class(value));
  return gcd;
}

}  // namespace orvanta
