/*
 * Draws the numbers of one exercise by asking the practice sheet's generator for a sheet holding a
 * single exercise of the wanted kind.
 */
#include "practice/practice_draw.hpp"

#include "export/practice_sheet.hpp"

namespace orvanta {

std::vector<int32_t> DrawPracticeNumbers(PracticeKind kind, int count, int32_t level,
                                         uint32_t seed) {
  PracticeOptions options;
  options.exercises = 1;
  // Successive division works on a pair, so `count` is ignored for it.
  options.numbers = kind == PracticeKind::kSuccessiveDivision ? 2 : count;
  options.largest = level;
  options.seed = seed;
  options.operations = {kind == PracticeKind::kTable, kind == PracticeKind::kLcm,
                        kind == PracticeKind::kGcdFromFactors,
                        kind == PracticeKind::kSuccessiveDivision};
  const PracticeExercises drawn = MakeExercises(options);
  // Callers must expect an empty list when nothing was drawn.
  if (drawn.exercises.empty()) return {};
  return drawn.exercises.front();
}

}  // namespace orvanta
