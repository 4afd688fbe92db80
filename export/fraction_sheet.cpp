/*
 * Turns practice options into a list of distinct fraction exercises, then turns each exercise into
 * its question, working, answer or document entry. Exercises travel as flat integer lists, which
 * one function encodes and another decodes; the text and document functions decode first and hand
 * the result to the fraction engine. The two must change together, because the task index, the
 * pair order and the negated numerators are known only to them. Drawing shares one random
 * generator across the sheet, so each exercise depends on the draws before it.
 */
#include "export/fraction_sheet.hpp"

#include <cstdlib>
#include <set>

#include "calculation/fraction_working.hpp"
#include "calculation/number_format.hpp"
#include "export/fraction_draw.hpp"
#include "localization/catalogue.hpp"
#include "localization/fraction_sheet_texts.hpp"
#include "localization/fraction_texts.hpp"

namespace orvanta {
namespace {

// Attempts at drawing one exercise that is not on the sheet yet.
constexpr int kAttemptsPerExercise = 1000;

// The conversion to double loses nothing, as a double holds every 32-bit integer exactly.
std::string FractionText(const Fraction& fraction, std::string_view settings_line) {
  return PFormatNumInt(settings_line, static_cast<double>(fraction.numerator)) + "/" +
         PFormatNumInt(settings_line, static_cast<double>(fraction.denominator));
}

// "2/3, 5/8 and 7/12".
std::string ListText(const std::vector<Fraction>& fractions, const SheetTexts& texts) {
  std::string text;
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    // No spaces are added around the localized joiner, so it must bring its own. With two
    // fractions it is the only separator.
    if (i > 0) text += i + 1 == fractions.size() ? texts.print.Msg_FolhaE : std::string(", ");
    text += FractionText(fractions[i], texts.settings_line);
  }
  return text;
}

// Returns the encoded form, so that drawn exercises can be compared and stored directly. The
// `fractions` count is ignored for the simplify task, which has one fraction.
Exercise Draw(SheetRandom& random, FractionTask task, int fractions) {
  FractionExercise exercise;
  exercise.task = task;
  Exercise drawn;
  if (task == FractionTask::kSimplify) {
    drawn = DrawFractionToSimplify(random);
  } else if (task == FractionTask::kOrder) {
    drawn = DrawFractionsToOrder(random, fractions);
  } else {
    // Two results in three simplify at the end.
    const bool simplifies = random.Below(3) != 0;
    drawn = DrawFractionsToCombine(random, fractions, true, simplifies, exercise.signs);
  }
  // The drawn list is flat: {84, 360} becomes the one fraction 84/360.
  for (std::size_t i = 0; i + 1 < drawn.size(); i += 2) {
    exercise.fractions.push_back(
        {static_cast<uint32_t>(drawn[i]), static_cast<uint32_t>(drawn[i + 1])});
  }
  return SheetExercise(exercise);
}

}  // namespace

// The task goes first as its index in kSheetFractionTasks, so reordering that array changes the
// meaning of lists already encoded. The sign before fraction i is signs[i - 1], as the first
// fraction has none; a missing sign counts as plus. A subtracted numerator must not be 0, because
// the minus would be lost.
Exercise SheetExercise(const FractionExercise& exercise) {
  Exercise encoded;
  for (std::size_t t = 0; t < std::size(kSheetFractionTasks); ++t) {
    if (kSheetFractionTasks[t] == exercise.task) encoded.push_back(static_cast<int32_t>(t));
  }
  for (std::size_t i = 0; i < exercise.fractions.size(); ++i) {
    const auto numerator = static_cast<int32_t>(exercise.fractions[i].numerator);
    const bool subtracted = i > 0 && i - 1 < exercise.signs.size() && exercise.signs[i - 1] == '-';
    encoded.push_back(subtracted ? -numerator : numerator);
    encoded.push_back(static_cast<int32_t>(exercise.fractions[i].denominator));
  }
  return encoded;
}

// Undoes SheetExercise: {1, 5, 12, 7, 18, -1, 4} gives add and subtract, the fractions 5/12, 7/18
// and 1/4, and the signs '+' and '-'. An empty list gives a default exercise, and an odd number
// left over at the end is ignored.
FractionExercise SheetFractionExercise(const Exercise& exercise) {
  FractionExercise decoded;
  if (exercise.empty()) return decoded;
  // The modulo keeps an index that is out of range, even a negative one, inside the array.
  decoded.task =
      kSheetFractionTasks[static_cast<std::size_t>(exercise[0]) % std::size(kSheetFractionTasks)];
  for (std::size_t i = 1; i + 1 < exercise.size(); i += 2) {
    // Only this task gets signs; the first pair, at i = 1, has no sign before it.
    if (i > 1 && decoded.task == FractionTask::kAddSubtract) {
      decoded.signs.push_back(exercise[i] < 0 ? '-' : '+');
    }
    decoded.fractions.push_back(
        {static_cast<uint32_t>(std::abs(exercise[i])), static_cast<uint32_t>(exercise[i + 1])});
  }
  return decoded;
}

// On refusal the list comes back empty with the reason set, so callers must look at `refusal`
// before using the exercises.
PracticeExercises MakeFractionExercises(const PracticeOptions& options) {
  PracticeExercises sheet;
  sheet.refusal = CheckPracticeOptions(options);
  if (sheet.refusal) return sheet;
  std::vector<FractionTask> tasks;
  for (std::size_t t = 0; t < std::size(kSheetFractionTasks); ++t) {
    if (options.fraction_tasks[t]) tasks.push_back(kSheetFractionTasks[t]);
  }
  SheetRandom random(options.seed);
  std::set<Exercise> seen;
  for (int i = 0; i < options.exercises; ++i) {
    // Takes the ticked tasks in rotation, so at least one must be ticked. With simplify and order
    // ticked, exercises 1, 3 and 5 simplify and 2 and 4 order.
    const FractionTask task = tasks[static_cast<std::size_t>(i) % tasks.size()];
    bool found = false;
    for (int attempt = 0; attempt < kAttemptsPerExercise && !found; ++attempt) {
      Exercise exercise = Draw(random, task, options.numbers);
      // The set compares encoded lists, so the same fractions in another order count as a
      // different exercise. A repeat uses up one attempt.
      if (!seen.insert(exercise).second) continue;
      sheet.exercises.push_back(std::move(exercise));
      found = true;
    }
    // A partly filled sheet is not handed out: the exercises already drawn are dropped.
    if (!found) {
      sheet.refusal = PracticeRefusal::kTooFewExercises;
      sheet.exercises.clear();
      return sheet;
    }
  }
  return sheet;
}

std::string FractionStatement(const Exercise& exercise, const PracticeOptions& options,
                              const SheetTexts& texts) {
  // The argument of value_or is evaluated whatever the language, so the "EN" texts must exist even
  // when they are not used.
  const FractionSheetTexts words =
      FractionSheetTextsFor(options.language).value_or(*FractionSheetTextsFor("EN"));
  const FractionExercise fractions = SheetFractionExercise(exercise);
  switch (fractions.task) {
    case FractionTask::kSimplify:
      return FillPlaceholders(words.Simplify, ExerciseText(fractions, texts.settings_line), "");
    case FractionTask::kOrder:
      return FillPlaceholders(words.Order, ListText(fractions.fractions, texts), "");
    default:
      return FillPlaceholders(words.Combine, ExerciseText(fractions, texts.settings_line), "");
  }
}

std::vector<std::string> FractionSheetWorking(int number, const Exercise& exercise,
                                              const PracticeOptions& options,
                                              const SheetTexts& texts) {
  const FractionTexts fraction_texts =
      FractionTextsFor(options.language).value_or(*FractionTextsFor("EN"));
  return FractionBlock(std::to_string(number), SheetFractionExercise(exercise),
                       FractionContext{texts.settings_line, texts.calculation, fraction_texts});
}

std::vector<std::string> FractionSheetAnswers(const Exercise& exercise, const SheetTexts& texts) {
  const FractionExercise fractions = SheetFractionExercise(exercise);
  // An ordering's answer already shows all its fractions, so the question is not written in front
  // of it.
  if (fractions.task == FractionTask::kOrder) return {FractionAnswer(fractions)};
  return {ExerciseText(fractions, texts.settings_line) + " = " + FractionAnswer(fractions)};
}

CalculationBuffer FractionSheetDocument(const std::vector<Exercise>& exercises) {
  CalculationBuffer buffer;
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // Calculation 1 is stored straight into the new buffer; from 2 on, a calculation is added
    // before its exercise is stored under that number.
    if (number > 1) buffer.Acrescentar_Calculo(number);
    buffer.StoreFractionExercise(number, SheetFractionExercise(exercises[i]));
  }
  return buffer;
}

}  // namespace orvanta
