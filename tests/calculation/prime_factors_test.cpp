#include "calculation/prime_factors.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace orvanta {
namespace {

using ::testing::ElementsAre;

TEST(PrimeFactorsTest, KnownFactorizations) {
  EXPECT_THAT(PrimeFactors(1), ElementsAre());
  EXPECT_THAT(PrimeFactors(2), ElementsAre(2));
  EXPECT_THAT(PrimeFactors(4096), ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2));
  EXPECT_THAT(PrimeFactors(2147483647), ElementsAre(2147483647));
}

// Products of primes compared with plain trial division, including squares of large primes,
// strong pseudoprimes to small bases and every value of the top of the range, where the
// primality test's modular products come nearest to overflowing.
TEST(PrimeFactorsTest, AgreesWithPlainTrialDivision) {
  auto naive = [](int32_t n) {
    std::vector<int32_t> factors;
    for (int64_t d = 2; d * d <= n; ++d) {
      while (n % d == 0) {
        factors.push_back(static_cast<int32_t>(d));
        n /= static_cast<int32_t>(d);
      }
    }
    if (n > 1) factors.push_back(n);
    return factors;
  };
  std::vector<int32_t> test_cases = {46337 * 46337, 2047,           25326001,
                                     1373653,       9080191,        4759123,
                                     46339 * 46337, 2 * 1073741789, 999999937};
  std::mt19937 generator(7);
  std::uniform_int_distribution<int32_t> distribution(1, 2147483647);
  for (int i = 0; i < 300; ++i) test_cases.push_back(distribution(generator));
  for (int32_t n = 2147483647; n > 2147483647 - 600; --n) test_cases.push_back(n);
  for (int32_t n : test_cases) EXPECT_EQ(PrimeFactors(n), naive(n)) << n;
}

}  // namespace
}  // namespace orvanta
