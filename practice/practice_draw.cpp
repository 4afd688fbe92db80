#include "practice/practice_draw.hpp"

#include <algorithm>

#include "export/fraction_draw.hpp"
#include "export/practice_sheet.hpp"
#include "practice/practice_kind.hpp"

namespace orvanta {

Exercise DrawPracticeNumbers(PracticeKind kind, int count, int32_t level, uint32_t seed) {
  if (kind == PracticeKind::kSimplifyFraction) {
    SheetRandom random(seed);
    return DrawFractionToSimplify(random);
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
  if (drawn.exercises.empty()) return {};
  return drawn.exercises.front();
}

}  // namespace orvanta
