/*
 * Checks the numbers behind the written working: the factors of the LCM and GCD, the factor list
 * of each number, the exact values and the text that joins them. A table of cases runs the
 * functions on the same inputs, and a sweep then ties values to factors through FactorProduct, so
 * that the value shown can't drift from the factors shown.
 */
#include "calculation/working_values.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculation/number_format.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Numbers = std::vector<int32_t>;

struct ValuesCase {
  Numbers values;
  Numbers lcm_factors;
  // One list per number, from the largest number to the smallest: for 12, 18 the factors of 18
  // come first.
  std::vector<Numbers> factor_lists;
  Numbers gcd_factors;
  // Decimal text, as the largest expected LCM has 28 digits.
  const char* lcm;
  const char* gcd;
};

TEST(WorkingValuesTest, FactorsAndValuesOfTheWorking) {
  const ValuesCase cases[] = {
      {{12, 18}, {2, 2, 3, 3}, {{2, 3, 3}, {2, 2, 3}}, {2, 3}, "36", "6"},
      {{1}, {}, {{}}, {}, "1", "1"},
      {{7, 1}, {7}, {{7}, {}}, {}, "7", "1"},
      {{8, 8}, {2, 2, 2}, {{2, 2, 2}, {2, 2, 2}}, {2, 2, 2}, "8", "8"},
      {{35, 21, 15}, {3, 5, 7}, {{5, 7}, {3, 7}, {3, 5}}, {}, "105", "1"},
      // Beyond 64 bits: the LCM of three large primes.
      {{2147483647, 2147483629, 2147483587},
       {2147483587, 2147483629, 2147483647},
       {{2147483647}, {2147483629}, {2147483587}},
       {},
       "9903519940736477367306812281",
       "1"},
  };
  for (const ValuesCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.values));
    EXPECT_EQ(LcmFactors(c.values), c.lcm_factors);
    EXPECT_EQ(FactorLists(c.values), c.factor_lists);
    EXPECT_EQ(GcdFactors(c.values), c.gcd_factors);
    EXPECT_EQ(LcmValue(c.values).get_str(), c.lcm);
    EXPECT_EQ(GcdValue(c.values).get_str(), c.gcd);
  }
}

// The values the sheets give are the products of the factors the working writes.
TEST(WorkingValuesTest, ValuesAreTheProductsOfTheirFactors) {
  for (int32_t a = 1; a <= 60; ++a) {
    for (int32_t b = 1; b <= 60; b += 7) {
      // The sum keeps the factors that a and b share, so GCDs above 1 occur in the sweep: 6, 8, 14
      // gives 2.
      const Numbers values = {a, b, a + b};
      EXPECT_EQ(LcmValue(values), FactorProduct(LcmFactors(values))) << a << " " << b;
      EXPECT_EQ(GcdValue(values), FactorProduct(GcdFactors(values))) << a << " " << b;
    }
  }
  // The empty product is 1, which matches the GCD of numbers without a common factor.
  EXPECT_EQ(FactorProduct({}), 1);
}

TEST(WorkingValuesTest, JoinsNumbersAndFactorsInTheNumberFormat) {
  const Numbers numbers = {4096, 1296, 729};
  EXPECT_EQ(NumbersJoined(numbers, ",2N.10"), "4.096, 1.296, 729");
  // The separator between numbers stays a comma and a space even when a comma also groups the
  // thousands.
  EXPECT_EQ(NumbersJoined(numbers, ".2N,10"), "4,096, 1,296, 729");
  EXPECT_EQ(FactorsJoined(Numbers{2, 2, 1009}, ",2N.10"), Cp("2 × 2 × 1.009"));
  EXPECT_EQ(FactorsJoined(Numbers{13}, ",2N.10"), "13");
  EXPECT_THAT(FactorsJoined({}, ",2N.10"), IsEmpty());
  EXPECT_THAT(NumbersJoined({}, ",2N.10"), IsEmpty());
}

}  // namespace
}  // namespace orvanta
