/*
 * Draws random fractions by rejection: a candidate is drawn, tested and drawn again until it meets
 * the rule. The public functions build on the helpers for denominators and numerators and return a
 * flat list of numerator, denominator pairs. All randomness comes from the SheetRandom passed in,
 * so adding, dropping or reordering a call to it changes what a given seed produces from there on.
 */
#include "export/fraction_draw.hpp"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace orvanta {
namespace {

// Draws before a draw's wish (a result that simplifies, say) is given up.
constexpr int kAttempts = 200;

int32_t DrawDenominator(SheetRandom& random) {
  return kDrawnDenominators[random.Below(static_cast<uint32_t>(std::size(kDrawnDenominators)))];
}

// A numerator below the denominator, in lowest terms with it.
int32_t DrawNumerator(SheetRandom& random, int32_t denominator) {
  // Needs a denominator of at least 2. The loop can end because 1 is in range and shares no factor
  // with anything.
  for (;;) {
    const int32_t numerator = random.Between(1, denominator - 1);
    if (std::gcd(numerator, denominator) == 1) return numerator;
  }
}

// `count` different denominators within the LCM's limit.
std::vector<int32_t> DrawDenominators(SheetRandom& random, int count) {
  // An LCM over the limit discards the whole set, not just the last denominator: 9 and 16 give
  // 144, above 120, so both are drawn again.
  for (;;) {
    std::vector<int32_t> denominators;
    int64_t lcm = 1;
    while (static_cast<int>(denominators.size()) < count) {
      const int32_t d = DrawDenominator(random);
      if (std::find(denominators.begin(), denominators.end(), d) != denominators.end()) continue;
      denominators.push_back(d);
      lcm = std::lcm(lcm, int64_t{d});
    }
    if (lcm <= kLargestDrawnLcm) return denominators;
  }
}

}  // namespace

Exercise DrawFractionToSimplify(SheetRandom& random) {
  const int32_t denominator = random.Between(2, 12);
  int32_t numerator = DrawNumerator(random, denominator);
  // One in five is improper: 3/2 as 18/12.
  if (random.Below(5) == 0) numerator += denominator;
  // The fraction is in lowest terms here, even after the denominator was added to its numerator,
  // so this factor is exactly the GCD of the result.
  const int32_t factor = random.Between(2, 12);
  return {numerator * factor, denominator * factor};
}

Exercise DrawFractionsToCombine(SheetRandom& random, int count, bool subtracting, bool simplifies,
                                std::vector<char>& signs) {
  Exercise best;
  std::vector<char> best_signs;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::vector<int32_t> denominators = DrawDenominators(random, count);
    int64_t lcm = 1;
    for (const int32_t d : denominators) lcm = std::lcm(lcm, int64_t{d});
    Exercise exercise;
    std::vector<char> drawn_signs;
    int64_t total = 0;  // over the LCM
    for (const int32_t d : denominators) {
      const int32_t n = DrawNumerator(random, d);
      const int64_t part = n * (lcm / d);
      char sign = '+';
      // The random bit is drawn before the total is compared, so a refused minus still uses up a
      // draw. For 1/4 then 2/3 over 12, the total 3 is below the part 8 and the sign stays '+'.
      if (!exercise.empty() && subtracting && random.Below(2) == 0 && total >= part) sign = '-';
      total += sign == '-' ? -part : part;
      if (!exercise.empty()) drawn_signs.push_back(sign);
      exercise.push_back(n);
      exercise.push_back(d);
    }
    // Kept before the test, so when all attempts fail the last draw is returned although it misses
    // the wish.
    best = exercise;
    best_signs = drawn_signs;
    // 1/2 + 1/6 is 4 over 6 with GCD 2, so it simplifies; 5/12 + 7/18 is 29 over 36 with GCD 1, so
    // it does not. A total of 0 counts as simplifying, since its GCD with the LCM is the LCM.
    if ((std::gcd(total, lcm) > 1) == simplifies) break;
  }
  signs = best_signs;
  return best;
}

Exercise DrawFractionsToOrder(SheetRandom& random, int count) {
  const std::vector<int32_t> denominators = DrawDenominators(random, count);
  Exercise exercise;
  for (const int32_t d : denominators) {
    exercise.push_back(DrawNumerator(random, d));
    exercise.push_back(d);
  }
  // One in four orderings has an equal pair: the first fraction again, with larger terms.
  if (count > 2 && random.Below(4) == 0) {
    const int32_t factor = random.Between(2, 3);
    exercise[exercise.size() - 2] = exercise[0] * factor;
    exercise[exercise.size() - 1] = exercise[1] * factor;
  }
  return exercise;
}

}  // namespace orvanta
