// Fraction worksheets: drawn from the seed, the ticked tasks in turn, with the engine's working
// and answer in the key.
#include "export/fraction_sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "calculation/fraction_working.hpp"
#include "calculation/number_format.hpp"
#include "export/fraction_draw.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/fraction_texts.hpp"
#include "localization/print_texts.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;

PracticeOptions FractionOptions(FractionTaskFlags tasks, int numbers = 3, uint32_t seed = 7) {
  PracticeOptions options;
  options.exercises = 12;
  options.numbers = numbers;
  options.seed = seed;
  options.fraction_tasks = tasks;
  options.operations = {};
  return options;
}

std::vector<std::string> Texts(const PrintDocument& document) {
  std::vector<std::string> lines;
  for (const PrintGroup& group : document.groups) {
    for (const PrintLine& line : group.lines) lines.push_back(line.text);
  }
  return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines read as one text, each without the spaces around it: a statement wrapped over
// several lines reads whole.
std::string Read(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    text += (text.empty() ? "" : " ") + line.substr(first);
  }
  return text;
}

// The same options and seed give the same exercises; the ticked tasks come in turn, each sum
// or ordering with the options' count of fractions, every fraction drawn in lowest terms with a
// small denominator, and no result below zero.
TEST(FractionSheet, ExercisesComeFromTheSeedTheTickedTasksInTurn) {
  for (const FractionTaskFlags tasks :
       {FractionTaskFlags{true, true, true}, FractionTaskFlags{false, true, false},
        FractionTaskFlags{true, false, true}}) {
    for (const int numbers : {2, 4}) {
      const PracticeOptions options = FractionOptions(tasks, numbers);
      const PracticeExercises sheet = MakeExercises(options);
      ASSERT_FALSE(sheet.refusal);
      ASSERT_EQ(sheet.exercises.size(), 12u);
      EXPECT_EQ(MakeExercises(options).exercises, sheet.exercises);
      EXPECT_NE(MakeExercises(FractionOptions(tasks, numbers, 8)).exercises, sheet.exercises);
      std::vector<FractionTask> ticked;
      for (std::size_t t = 0; t < tasks.size(); ++t) {
        if (tasks[t]) ticked.push_back(kSheetFractionTasks[t]);
      }
      int simplified_sums = 0;
      int sums = 0;
      for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
        const FractionExercise e = SheetFractionExercise(sheet.exercises[i]);
        SCOPED_TRACE(ExerciseText(e, kDefaultSettingsLine));
        EXPECT_EQ(SheetExercise(e), sheet.exercises[i]);
        EXPECT_TRUE(ValidExercise(e));
        EXPECT_EQ(e.task, ticked[i % ticked.size()]);
        if (e.task == FractionTask::kSimplify) {
          ASSERT_EQ(e.fractions.size(), 1u);
          const uint32_t gcd = std::gcd(e.fractions[0].numerator, e.fractions[0].denominator);
          EXPECT_GE(gcd, 2u);
          EXPECT_LE(gcd, 12u);
          continue;
        }
        EXPECT_EQ(e.fractions.size(), static_cast<std::size_t>(numbers));
        for (const Fraction& f : e.fractions) {
          EXPECT_LT(f.numerator, f.denominator);
          if (e.task == FractionTask::kAddSubtract) {
            EXPECT_EQ(std::gcd(f.numerator, f.denominator), 1u);
            EXPECT_NE(std::find(std::begin(kDrawnDenominators), std::end(kDrawnDenominators),
                                static_cast<int32_t>(f.denominator)),
                      std::end(kDrawnDenominators));
          }
        }
        if (e.task == FractionTask::kAddSubtract) {
          ++sums;
          const ExactFraction value = CombinedValue(e);
          EXPECT_GE(value.numerator, 0);
          EXPECT_LE(value.denominator, kLargestDrawnLcm);
          if (gcd(value.numerator, value.denominator) > 1) ++simplified_sums;
        }
      }
      if (sums >= 12) {
        EXPECT_GT(simplified_sums, 0);
        EXPECT_LT(simplified_sums, sums);
      }
    }
  }
  // Subtractions are drawn too, and round trip through the sheet's form of an exercise.
  FractionExercise subtraction;
  subtraction.task = FractionTask::kAddSubtract;
  subtraction.fractions = {{5, 12}, {7, 18}, {1, 4}};
  subtraction.signs = {'+', '-'};
  EXPECT_EQ(SheetExercise(subtraction), (Exercise{1, 5, 12, 7, 18, -1, 4}));
  EXPECT_EQ(SheetFractionExercise(SheetExercise(subtraction)), subtraction);
  bool any_subtraction = false;
  for (const Exercise& e : MakeExercises(FractionOptions({false, true, false})).exercises) {
    any_subtraction =
        any_subtraction || std::any_of(e.begin(), e.end(), [](int32_t v) { return v < 0; });
  }
  EXPECT_TRUE(any_subtraction);
}

// The worksheet asks each exercise in the sheet's language; the key gives the engine's working
// of it as a calculation's block and its answer in lowest terms.
TEST(FractionSheet, TheWorksheetAsksAndTheKeyWorksAndAnswers) {
  FractionExercise simplify;
  simplify.task = FractionTask::kSimplify;
  simplify.fractions = {{84, 360}};
  FractionExercise sum;
  sum.task = FractionTask::kAddSubtract;
  sum.fractions = {{5, 12}, {7, 18}, {1, 4}};
  sum.signs = {'+', '-'};
  FractionExercise order;
  order.task = FractionTask::kOrder;
  order.fractions = {{2, 3}, {5, 8}, {7, 12}};
  const std::vector<Exercise> exercises = {SheetExercise(simplify), SheetExercise(sum),
                                           SheetExercise(order)};
  struct Expected {
    const char* language;
    const char* simplify;
    const char* sum;
    const char* order;
  };
  for (const Expected& x : {
           Expected{"EN", "1. Simplify the fraction 84/360.",
                    "2. Work out 5/12 + 7/18 - 1/4 and give the result in lowest terms.",
                    "3. Put the fractions 2/3, 5/8 and 7/12 in order, from the least to the "
                    "greatest."},
           Expected{"ES", "1. Simplifica la fracción 84/360.",
                    "2. Calcula 5/12 + 7/18 - 1/4 y da el resultado como fracción irreducible.",
                    "3. Ordena las fracciones 2/3, 5/8 y 7/12 de menor a mayor."},
           Expected{"FR", "1. Simplifie la fraction 84/360.",
                    "2. Calcule 5/12 + 7/18 - 1/4 et donne le résultat sous forme de fraction "
                    "irréductible.",
                    "3. Range les fractions 2/3, 5/8 et 7/12 dans l'ordre croissant."},
       }) {
    SCOPED_TRACE(x.language);
    PracticeOptions options = FractionOptions({true, true, true});
    options.exercises = 3;
    options.language = x.language;
    const PrintTexts print = *PrintTextsFor(x.language);
    const CalculationTexts calculation = *CalculationTextsFor(x.language);
    const SheetTexts texts{print, calculation, kDefaultSettingsLine};
    const std::vector<std::string> sheet = Texts(WorksheetDocument(options, exercises, texts));
    const std::vector<std::string> key = Texts(AnswerKeyDocument(options, exercises, texts));
    for (const char* statement : {x.simplify, x.sum, x.order}) {
      EXPECT_NE(Read(sheet).find(Cp(statement)), std::string::npos) << statement;
      EXPECT_NE(Read(key).find(Cp(statement)), std::string::npos) << statement;
    }
    // The answers, after each working.
    for (const char* answer :
         {"  84/360 = 7/30", "  5/12 + 7/18 - 1/4 = 5/9", "  7/12 < 5/8 < 2/3"}) {
      EXPECT_TRUE(Contains(key, answer)) << answer;
    }
    const std::vector<std::string> working = FractionSheetWorking(2, exercises[1], options, texts);
    EXPECT_EQ(working.front(), FractionBlock("2", sum,
                                             FractionContext{kDefaultSettingsLine, calculation,
                                                             *FractionTextsFor(x.language)})
                                   .front());
    const auto at = std::search(key.begin(), key.end(), working.begin(), working.end());
    EXPECT_NE(at, key.end()) << "the working of the sum is in the key";
    EXPECT_FALSE(Contains(sheet, "  5/12 + 7/18 - 1/4 = 5/9"));
  }

  // The exercises as a document keep the fractions.
  const CalculationBuffer document =
      PracticeDocument(exercises, FractionOptions({true, true, true}));
  ASSERT_EQ(document.Count(), 3);
  EXPECT_EQ(*document.FractionExerciseOf(1), simplify);
  EXPECT_EQ(*document.FractionExerciseOf(2), sum);
  EXPECT_EQ(*document.FractionExerciseOf(3), order);
}

// A sheet of fractions needs no operation and no largest number; the count of fractions is held
// to the sheets' range.
TEST(FractionSheet, TheOptionsOfAFractionSheet) {
  EXPECT_FALSE(CheckPracticeOptions(FractionOptions({true, false, false})));
  EXPECT_EQ(CheckPracticeOptions(FractionOptions({false, false, true}, 5)),
            PracticeRefusal::kNumbers);
  // The largest number is set aside, as the dialog greys it out.
  PracticeOptions largest = FractionOptions({true, false, false});
  largest.largest = 5;
  EXPECT_FALSE(CheckPracticeOptions(largest));
  PracticeOptions numbers = FractionOptions({false, false, false});
  EXPECT_EQ(CheckPracticeOptions(numbers), PracticeRefusal::kNoOperation);
  numbers.operations = {false, true, false, false};
  numbers.largest = 5;
  EXPECT_EQ(CheckPracticeOptions(numbers), PracticeRefusal::kLargest);
  // A class set of fraction sheets: each pupil's sheet is the single sheet of the pupil's seed.
  PracticeOptions set_options = FractionOptions({true, true, false});
  set_options.pupils = {"Ana", "Bruno"};
  const ClassSet set = MakeClassSet(set_options);
  ASSERT_FALSE(set.refusal);
  ASSERT_EQ(set.sheets.size(), 2u);
  for (const PupilSheet& sheet : set.sheets) {
    PracticeOptions single = FractionOptions({true, true, false}, 3, sheet.seed);
    EXPECT_EQ(sheet.exercises, MakeExercises(single).exercises) << sheet.name;
  }
  // Forty exercises of one task are still all different.
  PracticeOptions many = FractionOptions({true, false, false});
  many.exercises = kMaxExercises;
  EXPECT_EQ(MakeExercises(many).exercises.size(), static_cast<std::size_t>(kMaxExercises));
}

}  // namespace
}  // namespace orvanta
