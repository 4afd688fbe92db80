// The fraction practice kinds: their steps, the mistakes the checker names, the hint ladder,
// the drawn exercises and the pupil's printed work.
#include "practice/practice_fractions.hpp"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "calculation/fraction_working.hpp"
#include "calculation/number_format.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/fraction_texts.hpp"
#include "localization/practice_texts.hpp"
#include "practice/practice_draw.hpp"
#include "practice/practice_feedback.hpp"
#include "practice/practice_kind.hpp"
#include "practice/practice_report.hpp"
#include "support/language_codes.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;
using K = PracticeKind;
using S = StepKind;
using E = Mistake;

// Shared by the checkers and the expected texts below, which rely on "." as its grouping symbol,
// as in "1.200".
const std::string kSettings(kDefaultSettingsLine);

// Makes a fresh checker for each call, so no tries or finished steps carry over from one case to
// the next.
PracticeChecker Checker(PracticeKind kind, const std::vector<int32_t>& values) {
  return PracticeChecker(MakePracticeExercise(kind, values), kSettings);
}

// Finds a step by kind and column, since a kind can occur once per fraction: for 5/12 + 7/18,
// kMultiplier in column 0 belongs to 12 and in column 1 to 18.
std::size_t StepAt(const PracticeChecker& checker, StepKind kind, std::size_t column = 0) {
  const auto& steps = checker.Exercise().steps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].kind == kind && steps[i].column == column) return i;
  }
  // ADD_FAILURE marks the test as failed but lets it run on. A fatal assertion would not compile
  // here, because the function returns a value.
  ADD_FAILURE() << "no such step";
  return 0;
}

// Answers the steps before the given one, which itself stays open, with the text Orvanta would
// write for them. It begins at step 0 on each call, so steps already done are answered again. A
// failed ASSERT_TRUE leaves only this helper, not the test that called it.
void WorkUpTo(PracticeChecker& checker, std::size_t step) {
  for (std::size_t i = 0; i < step; ++i) {
    const std::string answer = StepText(checker.Exercise().steps[i], kSettings);
    ASSERT_TRUE(checker.Check(i, answer).right) << i << " " << answer;
  }
}

// One entry typed at one step of an exercise, with the verdict it must get. The step is named by
// kind and column rather than by index, so a row does not depend on how many steps come before it.
struct Case {
  const char* name;
  PracticeKind kind;
  std::vector<int32_t> values;
  StepKind step;
  std::size_t column;
  const char* typed;
  Mistake mistake;  // kNone: right
};

class FractionCheck : public ::testing::TestWithParam<Case> {};

// Works the exercise up to the step in question, types one entry there, and compares both the
// verdict and the record the checker keeps of that step.
TEST_P(FractionCheck, NamesTheMistakeOfTheEntry) {
  const Case& c = GetParam();
  PracticeChecker checker = Checker(c.kind, c.values);
  const std::size_t step = StepAt(checker, c.step, c.column);
  // The entry is checked in the state a pupil reaches by working in order, with the earlier steps
  // already right.
  WorkUpTo(checker, step);
  const Verdict verdict = checker.Check(step, Cp(c.typed));
  EXPECT_EQ(verdict.right, c.mistake == E::kNone);
  // The mistake follows from how the number could have come about. For the numerator of 84/360, 14
  // is 84 / 6 and 21 is 84 / 4, so both count as division by a lesser factor, while 8 fits no
  // common factor. For the LCM of 12 and 18, 30 is their sum, 216 their product, and 24 a multiple
  // of 12 only.
  EXPECT_EQ(verdict.mistake, c.mistake);
  // A wrong entry leaves the step open for another try.
  EXPECT_EQ(checker.Records()[step].done, c.mistake == E::kNone);
  // An entry can be wrong without counting as a try: a slip of form gets its mistake named, but
  // wrong_tries stays at 0.
  const bool counted = c.mistake != E::kNone && !IsSlipOfForm(c.mistake);
  EXPECT_EQ(checker.Records()[step].wrong_tries, counted ? 1 : 0);
}

// 84/360: GCD 12, 7/30; 6 and 4 are common factors that are not the greatest.
// 5/12 + 7/18: LCM 36, multipliers 3 and 2, new numerators 15 and 14, 29/36 (GCD 1).
// 5/12 + 1/4: LCM 12, multipliers 1 and 3, 5 + 3 = 8, 8/12 with GCD 4, 2/3.
// 1/2 + 1/2: 2/2, GCD 2, 1/1.
const Case kCases[] = {
    {"SimplifyGcd", K::kSimplifyFraction, {84, 360}, S::kFractionGcd, 0, "12", E::kNone},
    {"SimplifyLesserFactor",
     K::kSimplifyFraction,
     {84, 360},
     S::kFractionGcd,
     0,
     "6",
     E::kNotGreatestCommonDivisor},
    {"SimplifyGcdOne",
     K::kSimplifyFraction,
     {84, 360},
     S::kFractionGcd,
     0,
     "1",
     E::kNotLowestTerms},
    {"SimplifyNotCommon",
     K::kSimplifyFraction,
     {84, 360},
     S::kFractionGcd,
     0,
     "5",
     E::kNotCommonDivisor},
    {"SimplifyLcmForGcd",
     K::kSimplifyFraction,
     {84, 360},
     S::kFractionGcd,
     0,
     "2520",
     E::kNotCommonDivisor},
    {"SimplifyGcdAsFraction",
     K::kSimplifyFraction,
     {84, 360},
     S::kFractionGcd,
     0,
     "7/30",
     E::kNotANumber},
    {"SimplifyGrouped", K::kSimplifyFraction, {8400, 3600}, S::kFractionGcd, 0, "1.200", E::kNone},
    {"Numerator", K::kSimplifyFraction, {84, 360}, S::kLowestNumerator, 0, "7", E::kNone},
    {"NumeratorByLesserFactor",
     K::kSimplifyFraction,
     {84, 360},
     S::kLowestNumerator,
     0,
     "14",
     E::kNotGreatestCommonDivisor},
    {"NumeratorByFour",
     K::kSimplifyFraction,
     {84, 360},
     S::kLowestNumerator,
     0,
     "21",
     E::kNotGreatestCommonDivisor},
    {"NumeratorUnchanged",
     K::kSimplifyFraction,
     {84, 360},
     S::kLowestNumerator,
     0,
     "84",
     E::kNotLowestTerms},
    {"NumeratorSlip",
     K::kSimplifyFraction,
     {84, 360},
     S::kLowestNumerator,
     0,
     "8",
     E::kNotDividedByGcd},
    {"Denominator", K::kSimplifyFraction, {84, 360}, S::kLowestDenominator, 0, "30", E::kNone},
    {"DenominatorByLesserFactor",
     K::kSimplifyFraction,
     {84, 360},
     S::kLowestDenominator,
     0,
     "60",
     E::kNotGreatestCommonDivisor},
    {"Lcm", K::kAddFractions, {5, 12, 7, 18}, S::kDenominatorLcm, 0, "36", E::kNone},
    {"LcmAddedDenominators",
     K::kAddFractions,
     {5, 12, 7, 18},
     S::kDenominatorLcm,
     0,
     "30",
     E::kAddedDenominators},
    {"LcmProduct",
     K::kAddFractions,
     {5, 12, 7, 18},
     S::kDenominatorLcm,
     0,
     "216",
     E::kNotLeastCommonMultiple},
    {"LcmNotCommon",
     K::kAddFractions,
     {5, 12, 7, 18},
     S::kDenominatorLcm,
     0,
     "24",
     E::kNotCommonMultiple},
    {"Multiplier", K::kAddFractions, {5, 12, 7, 18}, S::kMultiplier, 0, "3", E::kNone},
    {"SecondMultiplier", K::kAddFractions, {5, 12, 7, 18}, S::kMultiplier, 1, "2", E::kNone},
    {"MultiplierShort",
     K::kAddFractions,
     {5, 12, 7, 18},
     S::kMultiplier,
     0,
     "2",
     E::kMultiplierNotLcm},
    {"MultiplierOtherDenominator",
     K::kAddFractions,
     {5, 12, 7, 18},
     S::kMultiplier,
     1,
     "12",
     E::kMultiplierNotLcm},
    {"NewNumerator", K::kAddFractions, {5, 12, 7, 18}, S::kNewNumerator, 0, "15", E::kNone},
    {"NumeratorKept",
     K::kAddFractions,
     {5, 12, 7, 18},
     S::kNewNumerator,
     1,
     "7",
     E::kNumeratorNotMultiplied},
    {"Sum", K::kAddFractions, {5, 12, 7, 18}, S::kSumNumerator, 0, "29", E::kNone},
    {"SumOfOldNumerators",
     K::kAddFractions,
     {5, 12, 7, 18},
     S::kSumNumerator,
     0,
     "12",
     E::kWrongSum},
    {"SumDenominator", K::kAddFractions, {5, 12, 7, 18}, S::kSumDenominator, 0, "36", E::kNone},
    {"SumDenominatorsAdded",
     K::kAddFractions,
     {5, 12, 7, 18},
     S::kSumDenominator,
     0,
     "72",
     E::kAddedDenominators},
    {"SumOldDenominatorsAdded",
     K::kAddFractions,
     {5, 12, 7, 18},
     S::kSumDenominator,
     0,
     "30",
     E::kAddedDenominators},
    {"SumDenominatorOther",
     K::kAddFractions,
     {5, 12, 7, 18},
     S::kSumDenominator,
     0,
     "216",
     E::kSumOverLcm},
    {"SumInLowestTerms", K::kAddFractions, {5, 12, 7, 18}, S::kFractionGcd, 0, "1", E::kNone},
    {"SumLowestTermsAgain",
     K::kAddFractions,
     {5, 12, 7, 18},
     S::kLowestNumerator,
     0,
     "29",
     E::kNone},
    {"SumGcd", K::kAddFractions, {5, 12, 1, 4}, S::kFractionGcd, 0, "4", E::kNone},
    {"SumStoppedEarly",
     K::kAddFractions,
     {5, 12, 1, 4},
     S::kFractionGcd,
     0,
     "1",
     E::kNotLowestTerms},
    {"SumLesserFactor",
     K::kAddFractions,
     {5, 12, 1, 4},
     S::kFractionGcd,
     0,
     "2",
     E::kNotGreatestCommonDivisor},
    {"SumNumeratorLeft",
     K::kAddFractions,
     {5, 12, 1, 4},
     S::kLowestNumerator,
     0,
     "8",
     E::kNotLowestTerms},
    {"SumHalved",
     K::kAddFractions,
     {5, 12, 1, 4},
     S::kLowestDenominator,
     0,
     "6",
     E::kNotGreatestCommonDivisor},
    {"WholeNumber", K::kAddFractions, {1, 2, 1, 2}, S::kLowestDenominator, 0, "1", E::kNone},
};

// The name of each case becomes part of the test's name, so it must be unique in the table and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, FractionCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           return std::string(param.param.name);
                         });

// The same wrong answer climbs the ladder: a nudge, then the hint naming the mistake (with the
// number typed), then the hint with the offer to show the step. A slip of form is never counted.
TEST(FractionPractice, AWrongAnswerClimbsTheHintLadder) {
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    SCOPED_TRACE(code);
    const PracticeTexts texts = *PracticeTextsFor(code);
    PracticeChecker checker = Checker(K::kSimplifyFraction, {84, 360});
    // Before anything is entered, the guidance is that of the first step, the GCD.
    EXPECT_EQ(GuidanceText(checker, texts), texts["Guide.FractionGcd"]);
    // "12/1" has the value of the right answer but is not written as a plain number. It stays off
    // the ladder, and the count of exactly three tries further down shows that it left no trace.
    EXPECT_EQ(checker.Check(0, "12/1").level, HintLevel::kNone);
    std::vector<std::string> said;
    // Typing 6 again is a new try each time, so the level rises although the answer and the
    // mistake stay the same.
    for (int i = 0; i < 3; ++i) said.push_back(FeedbackText(checker.Check(0, "6"), checker, texts));
    const std::string hint = texts.Fill("Hint.NotGreatestCommonDivisor", "6");
    // The first reply does not yet name the mistake; the typed 6 appears only from the second one
    // on.
    EXPECT_EQ(said[0], texts["Nudge.Number"]);
    EXPECT_EQ(said[1], hint);
    EXPECT_EQ(said[2], hint + " " + texts["Offer"]);
    EXPECT_EQ(checker.Records()[0].wrong_tries, 3);
    // Right at last: praised, and told what comes next.
    EXPECT_EQ(FeedbackText(checker.Check(0, "12"), checker, texts),
              texts["RightAfterTries"] + " " + texts["Guide.LowestTerms"]);
  }
}

// Each named mistake has a hint of its own, in each language; adding the denominators and
// dividing by a lesser factor are told as what they are at each step.
TEST(FractionPractice, EachMistakeHasItsOwnHintInEachLanguage) {
  const PracticeExercise sum = MakePracticeExercise(K::kAddFractions, std::vector{5, 12, 7, 18});
  // Returns the first step of the kind, so for a multiplier or a new numerator the one of the
  // first fraction. If the kind is absent it falls back to the first step.
  const auto step = [&](StepKind kind) {
    for (const PracticeStep& s : sum.steps) {
      if (s.kind == kind) return s;
    }
    return sum.steps.front();
  };
  struct Named {
    Mistake mistake;
    StepKind step;
  };
  // kAddedDenominators and kNotGreatestCommonDivisor are listed with two steps each, because their
  // hint must depend on the step as well as on the mistake.
  const Named named[] = {{E::kAddedDenominators, S::kDenominatorLcm},
                         {E::kAddedDenominators, S::kSumDenominator},
                         {E::kNotCommonMultiple, S::kDenominatorLcm},
                         {E::kNotLeastCommonMultiple, S::kDenominatorLcm},
                         {E::kMultiplierNotLcm, S::kMultiplier},
                         {E::kNumeratorNotMultiplied, S::kNewNumerator},
                         {E::kWrongSum, S::kSumNumerator},
                         {E::kSumOverLcm, S::kSumDenominator},
                         {E::kNotCommonDivisor, S::kFractionGcd},
                         {E::kNotGreatestCommonDivisor, S::kFractionGcd},
                         {E::kNotGreatestCommonDivisor, S::kLowestNumerator},
                         {E::kNotLowestTerms, S::kFractionGcd},
                         {E::kNotDividedByGcd, S::kLowestDenominator}};
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    const PracticeTexts texts = *PracticeTextsFor(code);
    // A set drops duplicates, so its size equals the number of pairs only if no two hints in this
    // language are the same.
    std::set<std::string> hints;
    for (const Named& n : named) {
      const std::string hint = HintText(n.mistake, step(n.step), sum, 24, texts, kSettings);
      EXPECT_FALSE(hint.empty());
      // rfind with position 0 matches only at the start of the text. A hint that begins with
      // "Hint." would be a bare key standing where the sentence belongs.
      EXPECT_NE(hint.rfind("Hint.", 0), 0u) << code << " " << hint;
      hints.insert(hint);
    }
    EXPECT_EQ(hints.size(), std::size(named)) << code;
    for (const PracticeStep& s : sum.steps) {
      const std::string name = StepName(s, sum, texts, kSettings);
      EXPECT_NE(name.rfind("Name.", 0), 0u) << name;
      // The numbers of this exercise stay below 1000, so no grouping dot can get into a name, and
      // a dot found here would be a fault in the text.
      EXPECT_EQ(name.find('.'), std::string::npos) << name;
      EXPECT_NE(GuidanceText(PracticeChecker(sum, kSettings), texts).rfind("Guide.", 0), 0u);
    }
    for (const char* name : {"Kind.SimplifyFraction", "Kind.AddFractions", "Fractions.Simplify",
                             "Fractions.Add", "FractionsWrong.Simplify", "FractionsWrong.Add"}) {
      EXPECT_TRUE(texts.Has(name)) << code << " " << name;
    }
  }
  // One sentence is compared in full to pin where the typed number goes: 24 is a multiple of 12
  // but not of 18.
  EXPECT_EQ(HintText(E::kNotCommonMultiple, step(S::kDenominatorLcm), sum, 24,
                     *PracticeTextsFor("EN"), kSettings),
            "24 is not a multiple of both denominators.");
}

// What the numbers field takes for each kind, read by the fraction engine's parser.
TEST(FractionPractice, TheNumbersFieldReadsTheKindsFractions) {
  struct Read {
    PracticeKind kind;
    const char* typed;
    std::vector<int32_t> values;  // empty: refused
  };
  // The rows mark out the limits: 9999 is taken and 10000 refused, zero is refused above and below
  // the line, and so is a decimal numerator. Simplifying takes exactly one fraction, adding
  // exactly two joined by a plus sign. kLcm shows that a kind without fractions still reads a
  // plain list.
  for (const Read& r : std::vector<Read>{
           {K::kSimplifyFraction, "84/360", {84, 360}},
           {K::kSimplifyFraction, " 84 / 360 ", {84, 360}},
           {K::kSimplifyFraction, "1.200/3.600", {1200, 3600}},
           {K::kSimplifyFraction, "9999/9999", {9999, 9999}},
           {K::kSimplifyFraction, "10000/2", {}},
           {K::kSimplifyFraction, "0/5", {}},
           {K::kSimplifyFraction, "5/0", {}},
           {K::kSimplifyFraction, "1,5/2", {}},
           {K::kSimplifyFraction, "84", {}},
           {K::kSimplifyFraction, "5/12 + 7/18", {}},
           {K::kAddFractions, "5/12 + 7/18", {5, 12, 7, 18}},
           {K::kAddFractions, "5/12+7/18", {5, 12, 7, 18}},
           {K::kAddFractions, "5/12 - 1/4", {}},
           {K::kAddFractions, "5/12", {}},
           {K::kAddFractions, "1/2 + 1/3 + 1/4", {}},
           {K::kAddFractions, "1/2; 1/3", {}},
           {K::kLcm, "12, 18", {12, 18}},
       }) {
    EXPECT_EQ(ReadPracticeValues(r.kind, r.typed, kSettings), r.values) << r.typed;
    // An empty vector means the text was refused, so there are no values to check for fit or to
    // write back.
    if (!r.values.empty()) {
      EXPECT_TRUE(PracticeNumbersFit(r.kind, r.values)) << r.typed;
      // The values written out must read back unchanged, grouping included: 1200 and 3600 go
      // through the field as "1.200/3.600".
      EXPECT_EQ(
          ReadPracticeValues(r.kind, PracticeValuesText(r.kind, r.values, kSettings), kSettings),
          r.values);
    }
  }
  // The values alternate numerator and denominator, and each number is grouped by itself, so only
  // 1800 gets a dot.
  EXPECT_EQ(PracticeValuesText(K::kAddFractions, std::vector{5, 12, 7, 1800}, kSettings),
            "5/12 + 7/1.800");
}

// A pupil who works every step right ends with the fraction the engine gives, whatever the
// drawn exercise; the draws repeat with their seed, and most but not all simplify.
TEST(FractionPractice, DrawnExercisesWorkedToTheEndGiveTheEnginesAnswer) {
  for (const PracticeKind kind : {K::kSimplifyFraction, K::kAddFractions}) {
    std::set<std::vector<int32_t>> different;
    int simplified = 0;
    constexpr uint32_t kSeeds = 120;
    for (uint32_t seed = 0; seed < kSeeds; ++seed) {
      const std::vector<int32_t> drawn = DrawPracticeNumbers(kind, 3, 100, seed);
      SCOPED_TRACE(PracticeValuesText(kind, drawn, kSettings));
      // The two arguments before the seed differ from those of the first draw, and the result must
      // still be the same. For these kinds the seed alone decides the draw.
      EXPECT_EQ(drawn, DrawPracticeNumbers(kind, 2, 10000, seed));
      // Fatal, because the numbers go on to make an exercise, which is meant only for values that
      // fit the kind.
      ASSERT_TRUE(PracticeNumbersFit(kind, drawn));
      different.insert(drawn);
      // The odd positions hold the denominators, so the limit of 144 is checked on them and not on
      // the numerators.
      for (std::size_t i = 1; i < drawn.size(); i += 2) EXPECT_LE(drawn[i], 144);
      PracticeChecker checker = Checker(kind, drawn);
      // Passing the number of steps answers every one of them, the last included.
      WorkUpTo(checker, checker.Exercise().steps.size());
      ASSERT_TRUE(checker.Completed());
      const FractionWork& f = checker.Exercise().fraction;
      // Built from the checker's own fraction, so that the numbers the pupil worked with are
      // compared with the engine's separate answer.
      const std::string lowest =
          std::to_string(f.numerator / f.gcd) + "/" + std::to_string(f.denominator / f.gcd);
      const std::string answer = FractionAnswer(EngineExercise(checker.Exercise()));
      // The engine writes a whole number without a denominator. For 1/2 + 1/2 the sum 2/2 has GCD
      // 2, which gives "1/1" here, and the cut at the slash leaves "1".
      EXPECT_EQ(f.denominator / f.gcd == 1 ? lowest.substr(0, lowest.find('/')) : lowest, answer);
      if (f.gcd > 1) ++simplified;
    }
    // At least 91 of the 120 seeds must give different numbers; a few repeats are allowed.
    EXPECT_GT(different.size(), kSeeds * 3 / 4);
    // Most simplify, not all: a fraction already in lowest terms has its GCD of 1 to find too.
    EXPECT_GT(simplified, static_cast<int>(kSeeds) / 2);
    // Together the two bounds allow from 61 to 113 of the 120 draws to simplify.
    EXPECT_LT(simplified, static_cast<int>(kSeeds) * 19 / 20);
  }
}

// The window lays out every step once in working order, the fraction in lowest terms on the
// result line; a caption that shows with a step stands in that step's row.
TEST(FractionPractice, TheLayoutHoldsEveryStepOnceInWorkingOrder) {
  const CalculationTexts texts = *CalculationTextsFor("EN");
  for (const auto& [kind, values] : std::vector<std::pair<PracticeKind, std::vector<int32_t>>>{
           {K::kSimplifyFraction, {84, 360}}, {K::kAddFractions, {5, 12, 7, 18}}}) {
    const PracticeExercise e = MakePracticeExercise(kind, values);
    const PracticeLayout layout = LayOutExercise(e, texts, kSettings);
    // Collects step indices in the order the cells are laid out, first the grid and then the
    // result line.
    std::vector<std::size_t> order;
    std::map<std::size_t, int> row_of_step;
    std::vector<std::string> captions;
    for (const LayoutItem& item : layout.grid) {
      for (const LayoutCell& cell : item.cells) {
        // A cell with a step is a place for an entry; without one it is a caption.
        if (cell.step) {
          order.push_back(*cell.step);
          row_of_step[*cell.step] = item.row;
        } else {
          captions.push_back(cell.caption);
        }
      }
    }
    // This needs a second pass, because a caption can stand before the cell of its step, and the
    // rows are all known only after the first. at() throws if a caption is tied to a step that has
    // no cell in the grid, which also fails the test.
    for (const LayoutItem& item : layout.grid) {
      for (const LayoutCell& cell : item.cells) {
        if (!cell.step && cell.shown_with) {
          EXPECT_EQ(row_of_step.at(*cell.shown_with), item.row) << cell.caption;
        }
      }
    }
    for (const LayoutCell& cell : layout.result) {
      if (cell.step) order.push_back(*cell.step);
    }
    std::vector<std::size_t> every(e.steps.size());
    std::iota(every.begin(), every.end(), 0u);
    // Comparing with 0, 1, 2 and so on catches a missing step, a repeated one and a wrong order in
    // a single check.
    EXPECT_EQ(order, every);
    // Fatal, since the cells are taken by index below.
    ASSERT_EQ(layout.result.size(), 4u);
    EXPECT_EQ(e.steps[*layout.result[1].step].kind, S::kLowestNumerator);
    // The caption that opens the result line is tied to the lowest numerator, the first step
    // entered on that line.
    EXPECT_EQ(layout.result[1].step, layout.result.front().shown_with);
    if (kind == K::kAddFractions) {
      EXPECT_EQ(layout.result.front().caption, ":. 5/12 + 7/18 =");
      // The gaps between captions are where entries go: the multiplier of 12 stands between "12 ×"
      // and "= 36". Captions such as "5 × 3 =" already contain the results of earlier steps, here
      // the multiplier 3.
      EXPECT_EQ(captions,
                (std::vector<std::string>{"l.c.m.(12, 18) =", Cp("12 ×"), "= 36", Cp("18 ×"),
                                          "= 36", Cp("5 × 3 ="), Cp("7 × 2 ="),
                                          "15/36 + 14/36 =", "/", "g.c.d.(29, 36) ="}));
    } else {
      EXPECT_EQ(layout.result.front().caption, ":. 84/360 =");
      EXPECT_EQ(captions, (std::vector<std::string>{"g.c.d.(84, 360) ="}));
    }
  }
}

// The printed work writes what the pupil has done, blank where a step is still to do, marks
// the lines of shown steps, and writes a block only once the pupil has reached it.
TEST(FractionPractice, ThePrintedWorkWritesTheStepsDone) {
  const CalculationTexts texts = *CalculationTextsFor("EN");
  PracticeChecker sum = Checker(K::kAddFractions, {5, 12, 1, 4});
  ASSERT_TRUE(sum.Check(0, "12").right);
  // The first multiplier is shown instead of typed, which is what puts the star on its line below.
  ASSERT_TRUE(sum.ShowNextStep());
  // The second multiplier is the next step, so its block is written with a gap. The blocks for the
  // new numerators, the sum and the GCD are still left out, but the result line is there from the
  // start with both its places blank.
  EXPECT_EQ(PupilWorkLines(sum, texts),
            (std::vector<std::string>{"l.c.m.(12, 4) = 12", "", Cp("12 × 1 = 12    *"),
                                      Cp("4 ×     = 12"), "", ":. 5/12 + 1/4 =    /   "}));
  // Starts again at step 0, so the shown multiplier is now answered as well. Its star remains all
  // the same.
  WorkUpTo(sum, sum.Exercise().steps.size());
  // The star stands three spaces past the widest line of its block. Before, that was the line with
  // the gap, 12 characters wide; now it is "12 × 1 = 12" with 11, so the star moves one place to
  // the left.
  EXPECT_EQ(
      PupilWorkLines(sum, texts),
      (std::vector<std::string>{"l.c.m.(12, 4) = 12", "", Cp("12 × 1 = 12   *"), Cp("4 × 3 = 12"),
                                "", Cp("5 × 1 = 5"), Cp("1 × 3 = 3"), "", "5/12 + 3/12 = 8/12", "",
                                "g.c.d.(8, 12) = 4", "", ":. 5/12 + 1/4 = 2/3"}));

  PracticeChecker simplify = Checker(K::kSimplifyFraction, {8400, 3600});
  // Two of the three steps are done, the GCD and the numerator, which leaves only the denominator
  // blank.
  WorkUpTo(simplify, 2);
  EXPECT_EQ(
      PupilWorkLines(simplify, texts),
      (std::vector<std::string>{"g.c.d.(8.400, 3.600) = 1.200", "", ":. 8.400/3.600 = 7/   "}));
  const PracticeWork work{simplify, kSettings, 7, {}, {}};
  EXPECT_EQ(PracticeHeading(simplify.Exercise(), *PracticeTextsFor("PT"), kSettings),
            Cp("Simplificar uma fração: 8.400/3.600"));
  EXPECT_FALSE(PracticeDocument(work, texts, *PracticeTextsFor("EN"), PrintTexts{}).groups.empty());
}

// Orvanta's working of the exercise is the fraction engine's.
TEST(FractionPractice, OrvantasWorkingIsTheEngines) {
  const CalculationTexts texts = *CalculationTextsFor("ES");
  const FractionTexts fraction_texts = *FractionTextsFor("ES");
  const PracticeExercise e = MakePracticeExercise(K::kAddFractions, std::vector{5, 12, 7, 18});
  // Written out by hand instead of taken from EngineExercise, so that the expected side does not
  // depend on the conversion under test.
  FractionExercise engine;
  engine.task = FractionTask::kAddSubtract;
  engine.fractions = {{5, 12}, {7, 18}};
  // One sign stands between two fractions, so there is one fewer than there are fractions.
  engine.signs = {'+'};
  EXPECT_EQ(EngineExercise(e), engine);
  // Both sides get the same settings and Spanish texts, so a difference could come only from the
  // exercise or from the way the lines are made.
  EXPECT_EQ(PracticeWorking(e, texts, fraction_texts, kSettings),
            FractionWorkingLines(engine, FractionContext{kSettings, texts, fraction_texts}));
}

}  // namespace
}  // namespace orvanta
