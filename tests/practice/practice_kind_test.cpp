/*
 * Checks the exercises that MakePracticeExercise builds, the row of texts and limits kept for each
 * kind, and the layout made from an exercise. The tests share one idea: an exercise keeps its
 * steps in a single vector, and the layout's cells point at them by index. The position of a step
 * is therefore both its working order and its identity, and a change to how steps are generated
 * shows up in the layout test as well as in the order tests.
 */
#include "practice/practice_kind.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calculation/number_format.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/practice_texts.hpp"
#include "support/language_codes.hpp"

namespace orvanta {
namespace {

using K = PracticeKind;

const std::string kSettings(kDefaultSettingsLine);

TEST(PracticeKinds, EveryKindHasItsOwnRowAndItsTextsInEachLanguage) {
  for (const PracticeKind kind : kPracticeKinds) {
    const PracticeKindRow& row = KindRow(kind);
    // A lookup that returned another kind's row could still pass the range and text checks below,
    // so the row must name the kind it was asked for.
    EXPECT_EQ(row.kind, kind);
    EXPECT_GE(row.most_numbers, kMinPracticeNumbers);
    EXPECT_LE(row.most_numbers, kMaxPracticeNumbers);
    for (const std::string_view code : orvanta::test::kLanguageCodes) {
      const PracticeTexts texts = *PracticeTextsFor(code);
      // These texts are looked up by name at run time, so the compiler cannot catch a name in the
      // row that a language lacks.
      for (const std::string_view name :
           {row.caption_name, row.factors_guide, row.value_guide, row.factor_missing_hint}) {
        EXPECT_TRUE(texts.Has(name)) << code << " " << name;
      }
      // result_words is a pointer to a member of CalculationTexts: the compiler already ensures
      // that the member exists, which leaves only an empty text to look for.
      EXPECT_FALSE(((*CalculationTextsFor(code)).*row.result_words).empty()) << code;
    }
  }
}

// The window lays out every step once, in working order (the order Tab and a screen reader go
// through them), the result's steps on the result line; a caption that shows with a step stands
// in that step's row.
TEST(PracticeKinds, TheLayoutHoldsEveryStepOnceInWorkingOrder) {
  struct Case {
    PracticeKind kind;
    std::vector<int32_t> values;
  };
  const CalculationTexts texts = *CalculationTextsFor("EN");
  // The values cover edge cases too: a 1 among the numbers, four numbers at once, 18 and 35 with
  // no common prime factor, and 7, 7, where the first division already leaves remainder 0.
  for (const Case& c : std::vector<Case>{{K::kTable, {12, 18}},
                                         {K::kTable, {1, 7}},
                                         {K::kLcm, {12, 18, 30, 42}},
                                         {K::kGcdFromFactors, {18, 35}},
                                         {K::kGcdFromFactors, {1, 18, 30}},
                                         {K::kSuccessiveDivision, {12, 18}},
                                         {K::kSuccessiveDivision, {7, 7}}}) {
    const PracticeExercise e = MakePracticeExercise(c.kind, c.values);
    SCOPED_TRACE(KindRow(c.kind).caption_name);
    SCOPED_TRACE(testing::PrintToString(c.values));
    const PracticeLayout layout = LayOutExercise(e, texts, kSettings);

    // Collects step indices in the order the layout is walked, grid first and result line second.
    // A step left out, placed twice or moved makes it differ from 0, 1, 2 and so on.
    std::vector<std::size_t> order;
    std::map<std::size_t, int> row_of_step;
    for (std::size_t item = 0; item < layout.grid.size(); ++item) {
      const LayoutItem& placed = layout.grid[item];
      // An item is flagged as a line exactly when it holds more than one cell.
      EXPECT_EQ(placed.line, placed.cells.size() > 1);
      for (const LayoutCell& cell : placed.cells) {
        if (!cell.step) continue;
        order.push_back(*cell.step);
        row_of_step[*cell.step] = placed.row;
        const StepKind kind = e.steps[*cell.step].kind;
        EXPECT_TRUE(kind != StepKind::kFactors && kind != StepKind::kValue);
      }
    }
    // Walked after the grid because the factors and the value are the last steps of these kinds;
    // the other way round, the indices would not ascend.
    for (const LayoutCell& cell : layout.result) {
      if (!cell.step) continue;
      order.push_back(*cell.step);
      const StepKind kind = e.steps[*cell.step].kind;
      EXPECT_TRUE(kind == StepKind::kFactors || kind == StepKind::kValue);
    }
    std::vector<std::size_t> every(e.steps.size());
    for (std::size_t i = 0; i < every.size(); ++i) every[i] = i;
    EXPECT_EQ(order, every);

    // Needs a second pass, since a caption can stand before the step it shows with, and
    // row_of_step is complete only once the whole grid has been read. The at() call throws if that
    // step is not in the grid.
    for (const LayoutItem& placed : layout.grid) {
      for (const LayoutCell& cell : placed.cells) {
        if (cell.step || !cell.shown_with) continue;
        ASSERT_LT(*cell.shown_with, e.steps.size()) << cell.caption;
        EXPECT_EQ(row_of_step.at(*cell.shown_with), placed.row) << cell.caption;
      }
    }
    ASSERT_FALSE(layout.result.empty());
    // The result line opens with a caption, not a step, and that caption shows together with the
    // step right behind it.
    EXPECT_FALSE(layout.result.front().step);
    ASSERT_TRUE(layout.result.front().shown_with);
    EXPECT_EQ(layout.result[1].step, layout.result.front().shown_with);
  }
}

// The order each kind promises for its steps, which its layout and printed work rely on.
TEST(PracticeKinds, StepsComeInTheOrderTheirKindPromises) {
  using S = StepKind;
  // What row counts depends on the kind: table rows, numbers to factorise, or divisions. Row 0 of
  // a table holds the given numbers, so only its divisor is asked for.
  struct Step {
    StepKind kind;
    std::size_t row;
    std::size_t column;
  };
  struct Case {
    PracticeKind kind;
    std::vector<Step> steps;
  };
  // 4 and 6: the rows 4, 6 | 2; 2, 3 | 2; 1, 3 | 3; 1, 1. 6 / 4 = 1 rest 2, 4 / 2 = 2 rest 0.
  const std::vector<Step> table = {
      {S::kDivisor, 0, 0},   {S::kRowNumber, 1, 0}, {S::kRowNumber, 1, 1}, {S::kDivisor, 1, 0},
      {S::kRowNumber, 2, 0}, {S::kRowNumber, 2, 1}, {S::kDivisor, 2, 0},   {S::kRowNumber, 3, 0},
      {S::kRowNumber, 3, 1}, {S::kTableEnd, 3, 0},  {S::kFactors, 0, 0}};
  // The LCM kind asks for the same eleven steps as the table and then for the value, 2 × 2 × 3 =
  // 12 for 4 and 6.
  std::vector<Step> lcm = table;
  lcm.push_back({S::kValue, 0, 0});
  for (const Case& c : std::vector<Case>{{K::kTable, table},
                                         {K::kLcm, lcm},
                                         {K::kGcdFromFactors,
                                          {{S::kNumberFactors, 0, 0},
                                           {S::kNumberFactors, 1, 0},
                                           {S::kFactors, 0, 0},
                                           {S::kValue, 0, 0}}},
                                         {K::kSuccessiveDivision,
                                          {{S::kDividend, 0, 0},
                                           {S::kDivisionDivisor, 0, 0},
                                           {S::kQuotient, 0, 0},
                                           {S::kRemainder, 0, 0},
                                           {S::kDividend, 1, 0},
                                           {S::kDivisionDivisor, 1, 0},
                                           {S::kQuotient, 1, 0},
                                           {S::kRemainder, 1, 0},
                                           {S::kValue, 0, 0}}}}) {
    SCOPED_TRACE(KindRow(c.kind).caption_name);
    const PracticeExercise e = MakePracticeExercise(c.kind, std::vector<int32_t>{4, 6});
    // Fatal on a mismatch, because the loop indexes both vectors by the same i.
    ASSERT_EQ(e.steps.size(), c.steps.size());
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ(e.steps[i].kind, c.steps[i].kind) << i;
      EXPECT_EQ(e.steps[i].row, c.steps[i].row) << i;
      EXPECT_EQ(e.steps[i].column, c.steps[i].column) << i;
    }
  }
}

// Steps come in the groups' order: a group opens once the ones before it are done.
TEST(PracticeKinds, StepsComeInTheOrderOfTheirGroups) {
  for (const PracticeKind kind : kPracticeKinds) {
    // Adding fractions takes four values, here 5/12 + 7/18. The pair 84, 36 suits the other kinds,
    // whether read as two numbers or as the fraction 84/36.
    const PracticeExercise e =
        MakePracticeExercise(kind, kind == K::kAddFractions ? std::vector<int32_t>{5, 12, 7, 18}
                                                            : std::vector<int32_t>{84, 36});
    for (std::size_t i = 1; i < e.steps.size(); ++i) {
      // Neighbouring steps may share a group, so equal numbers pass and only a step back to an
      // earlier group fails.
      EXPECT_LE(e.steps[i - 1].group, e.steps[i].group) << KindRow(kind).caption_name << " " << i;
    }
  }
}

}  // namespace
}  // namespace orvanta
