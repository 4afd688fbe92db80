#include "calculation/prime_factors.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace orvanta {
namespace {

using ::testing::ElementsAre;

TEST(FatoresPrimosTest, KnownFactorizations) {
  EXPECT_THAT(FatoresPrimos(1), ElementsAre());
  EXPECT_THAT(FatoresPrimos(2), ElementsAre(2));
  EXPECT_THAT(FatoresPrimos(4096), ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2));
  EXPECT_THAT(FatoresPrimos(2147483647), ElementsAre(2147483647));
}

// Products of primes compared with plain trial division, including squares of large primes
// and strong pseudoprimes to small bases.
TEST(FatoresPrimosTest, AgreesWithPlainTrialDivision) {
  auto ingenuo = [](int32_t n) {
    std::vector<int32_t> fatores;
    for (int64_t d = 2; d * d <= n; ++d) {
      while (n % d == 0) {
        fatores.push_back(static_cast<int32_t>(d));
        n /= static_cast<int32_t>(d);
      }
    }
    if (n > 1) fatores.push_back(n);
    return fatores;
  };
  std::vector<int32_t> casos = {46337 * 46337, 2047, 25326001, 1373653,
                                 9080191, 4759123, 46339 * 46337, 2 * 1073741789, 999999937};
  std::mt19937 gerador(7);
  std::uniform_int_distribution<int32_t> distribuicao(1, 2147483647);
  for (int i = 0; i < 300; ++i) casos.push_back(distribuicao(gerador));
  for (int32_t n : casos) EXPECT_EQ(FatoresPrimos(n), ingenuo(n)) << n;
}

}  // namespace
}  // namespace orvanta
