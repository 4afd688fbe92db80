#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation_texts.hpp"
#include "calculation/fraction_exercise.hpp"
#include "practice/practice_checker.hpp"
#include "practice/practice_exercise.hpp"

// The fraction kinds' part of practice: their exercises, steps, mistakes, layout and printed
// work. A fraction exercise's values hold each fraction's numerator and denominator in turn:
// {84, 360} is 84/360, {5, 12, 7, 18} is 5/12 + 7/18.
namespace orvanta {

// A numerator from 1 and a denominator from 1, each up to this.
inline constexpr int32_t kMaxFractionTerm = 9999;

// The number of fractions of the kind's exercise: one to simplify, two to add.
std::size_t FractionCount(PracticeKind kind);

// Whether the values make an exercise of the fraction kind.
bool FractionValuesFit(PracticeKind kind, std::span<const int32_t> values);

// Reads "84/360" (simplify) or "5/12 + 7/18" (add) as the fraction engine's parser reads what
// a pupil types; nothing when the text is not such an exercise, or its numbers do not fit.
std::vector<int32_t> ReadPracticeFractions(PracticeKind kind, std::string_view text,
                                           std::string_view settings_line);

// "84/360", "5/12 + 7/18".
std::string FractionsText(PracticeKind kind, std::span<const int32_t> values,
                          std::string_view settings_line);

// The steps (practice_kind.hpp promises their order):
// - simplify: kFractionGcd, then kLowestNumerator and kLowestDenominator;
// - add: kDenominatorLcm, kMultiplier for each fraction (columns 0 and 1), kNewNumerator for
//   each, kSumNumerator and kSumDenominator, then the simplify steps on the sum.
void AddSimplifySteps(PracticeExercise& exercise);
void AddFractionSumSteps(PracticeExercise& exercise);

// The mistake a wrong number shows at a fraction step (never kNone: the number is wrong).
Mistake FractionMistake(const PracticeExercise& exercise, const PracticeStep& step, int64_t typed);

struct LayoutContext;
struct PracticeLayout;
struct WorkContext;
struct WorkLine;

PracticeLayout LayOutSimplify(const PracticeExercise& exercise, const LayoutContext& context);
PracticeLayout LayOutFractionSum(const PracticeExercise& exercise, const LayoutContext& context);
std::vector<WorkLine> WriteSimplifyWork(const WorkContext& context);
std::vector<WorkLine> WriteFractionSumWork(const WorkContext& context);

// The exercise as the fraction engine takes it: a simplification (its GCD from the prime
// factors) or an addition.
FractionExercise EngineExercise(const PracticeExercise& exercise);

// The result line's opening: ":. 84/360 = ", ":. 5/12 + 7/18 = ".
std::string FractionResultStart(const PracticeExercise& exercise, std::string_view settings_line);

}  // namespace orvanta
