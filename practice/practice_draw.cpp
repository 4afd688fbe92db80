/*
 * Draws one exercise's numbers from a seed. The two fraction kinds use a SheetRandom and their own
 * draws; other kinds are made as a sheet of one exercise, whose first entry is returned.
 */
#include "practice/practice_draw.hpp"

#include <algorithm>
#include <numeric>

#include "export/fraction_draw.hpp"
#include "export/practice_sheet.hpp"
#include "practice/practice_kind.hpp"

namespace orvanta {

Exercise DrawPracticeNumbers(PracticeKind kind, int count, int32_t level, uint32_t seed) {
  if (kind == PracticeKind::kSimplifyFraction) {
    SheetRandom random(seed);
    // One in six is already in lowest terms: its GCD is 1, and nothing changes.
    const bool simplifies = random.Below(6) != 0;
    // Drawn after the one-in-six choice from the same generator, so swapping the two changes what
    // a seed gives.
    Exercise fraction = DrawFractionToSimplify(random);
    if (!simplifies) {
      // Taken before the loop changes the terms: 84/360 has GCD 12 and becomes 7/30.
      const int32_t gcd = std::gcd(fraction[0], fraction[1]);
      for (int32_t& term : fraction) term /= gcd;
    }
    return fraction;
  }
  if (kind == PracticeKind::kAddFractions) {
    SheetRandom random(seed);
    // Two sums in three simplify at the end.
    const bool simplifies = random.Below(3) != 0;
    std::vector<char> signs;
    return DrawFractionsToCombine(random, 2, false, simplifies, signs);
  }
  PracticeOptions options;
  options.exercises = 1;
  options.numbers = std::min(count, static_cast<int>(KindRow(kind).most_numbers));
  options.largest = level;
  options.seed = seed;
  options.operations = FlagsOf(kind);
  const PracticeExercises drawn = MakeExercises(options);
  // No exercise drawn gives an empty result, since front() needs an element.
  if (drawn.exercises.empty()) return {};
  return drawn.exercises.front();
}

}  // namespace orvanta
