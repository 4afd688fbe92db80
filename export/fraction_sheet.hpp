#pragma once

#include <string>
#include <vector>

#include "calculation/fraction_exercise.hpp"
#include "document/calculation_buffer.hpp"
#include "export/exercise.hpp"
#include "export/practice_sheet.hpp"

// Fraction worksheets: the practice sheets' fraction exercises (simplify, add and subtract,
// compare and order), drawn from the seed like the others, with the fraction engine's working
// and answer in the key.
//
// A sheet's exercise is kept as an Exercise, so that the sheets, class sets and their callers
// handle both kinds alike: the task's place in kSheetFractionTasks, then each fraction's
// numerator and denominator in turn, a subtracted fraction with its numerator negated:
// {1, 5, 12, 7, 18, -1, 4} is 5/12 + 7/18 - 1/4.
namespace orvanta {

inline constexpr FractionTask kSheetFractionTasks[] = {
    FractionTask::kSimplify, FractionTask::kAddSubtract, FractionTask::kOrder};
static_assert(std::size(kSheetFractionTasks) == std::tuple_size_v<FractionTaskFlags>);

Exercise SheetExercise(const FractionExercise& exercise);
FractionExercise SheetFractionExercise(const Exercise& exercise);

// The sheet's exercises: the ticked tasks in turn, with options.numbers fractions to add and
// subtract or to order; no two the same.
PracticeExercises MakeFractionExercises(const PracticeOptions& options);

// "Simplify the fraction 84/360."
std::string FractionStatement(const Exercise& exercise, const PracticeOptions& options,
                              const SheetTexts& texts);

// The exercise's working as the Calculate command writes it, as calculation `number`.
std::vector<std::string> FractionSheetWorking(int number, const Exercise& exercise,
                                              const PracticeOptions& options,
                                              const SheetTexts& texts);

// The result: "84/360 = 7/30", "5/12 + 7/18 = 29/36", "7/12 < 5/8 < 2/3".
std::vector<std::string> FractionSheetAnswers(const Exercise& exercise, const SheetTexts& texts);

// The exercises as fraction calculations of a document.
CalculationBuffer FractionSheetDocument(const std::vector<Exercise>& exercises);

}  // namespace orvanta
