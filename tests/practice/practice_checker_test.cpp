/*
 * Drives the practice checker through whole exercises and checks its verdicts, hints, summary and
 * finished lines. An exercise is a flat list of steps in working order; a test finds a step with
 * StepAt, fills those before it with WorkUpTo, then enters the answer that matters. This order is
 * needed because an entry whose turn has not come is refused as kNotOpenYet, except the GCD of a
 * successive division, which can be tried early. Expected lines come from the calculation engine
 * itself, so practice and engine must agree. The last tests cover typed numbers, seeded draws and
 * the texts of each language.
 */
#include "practice/practice_checker.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "calculation/calculation_block.hpp"
#include "calculation/number_format.hpp"
#include "calculation/operations.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/practice_texts.hpp"
#include "practice/practice_draw.hpp"
#include "practice/practice_feedback.hpp"
#include "practice/practice_report.hpp"
#include "support/language_codes.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;

// Shared by the checkers, the engine and the number reader, so that they agree on the grouping
// symbol: with these settings 2.048 reads as 2048.
const std::string kSettings(kDefaultSettingsLine);

// Skips PracticeNumbersFit, so the caller must pick values that suit the kind.
PracticeChecker Checker(PracticeKind kind, std::vector<int32_t> values) {
  return PracticeChecker(MakePracticeExercise(kind, values), kSettings);
}

// Index of the step of that kind, row and column.
std::size_t StepAt(const PracticeChecker& checker, StepKind kind, std::size_t row,
                   std::size_t column = 0) {
  const auto& steps = checker.Exercise().steps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].kind == kind && steps[i].row == row && steps[i].column == column) return i;
  }
  // ADD_FAILURE marks the test as failed without stopping it, so a step number must still be
  // returned; 0 keeps the caller's indexing valid as long as the exercise has a step.
  ADD_FAILURE() << "no such step";
  return 0;
}

// Fills every step before `step` rightly, as a pupil types the working's own text.
void WorkUpTo(PracticeChecker& checker, std::size_t step) {
  // Starts from step 0 on each call, also when a test has already done some steps. Check must
  // therefore go on accepting the right answer to a step that is done.
  for (std::size_t i = 0; i < step; ++i) {
    const PracticeStep& s = checker.Exercise().steps[i];
    // The end of the table is confirmed by leaving the entry empty, so it has no working text to
    // type.
    const std::string answer = s.kind == StepKind::kTableEnd ? "" : StepText(s, kSettings);
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // with the step still closed, and later failures may only be consequences.
    ASSERT_TRUE(checker.Check(i, answer).right) << i << " " << answer;
  }
}

void WorkToTheEnd(PracticeChecker& checker) {
  WorkUpTo(checker, checker.Exercise().steps.size());
  // The last step being right is not enough by itself: Completed must report that the whole
  // exercise is done.
  ASSERT_TRUE(checker.Completed());
}

// The engine's working of one operation as lines.
Lines EngineWorking(AppendOperation append, const std::vector<int32_t>& values) {
  // Fills the state by hand: the values go to the front of Valores and Qtd_Valores tells how many
  // count. The list must fit both the array and the uint8_t count.
  CalculationState state;
  for (std::size_t i = 0; i < values.size(); ++i) state.Valores[i] = values[i];
  state.Qtd_Valores = static_cast<uint8_t>(values.size());
  // English is fixed here because the tests that compare these lines with the pupil's also use the
  // EN texts.
  const CalculationTexts texts = *CalculationTextsFor("EN");
  Lines lines;
  append(lines, state, CalculationContext{kSettings, texts});
  return lines;
}

TEST(PracticeEngineSteps, TheTableRowsAndDivisionsAreTheWorkingsOwn) {
  const std::vector<int32_t> values = {12, 18};
  // The rows are 12 18 |2, 6 9 |2, 3 9 |3, 1 3 |3 and 1 1. Row 3 keeps its 1 while 3 divides the
  // other number, and the closing row of ones has divisor 0, meaning none.
  const std::vector<DivisionRow> rows = DivisionRows(values);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1].values, (std::vector<int32_t>{6, 9}));
  EXPECT_EQ(rows[3].values, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(rows[3].divisor, 3);
  EXPECT_EQ(rows[4].divisor, 0);
  // The printed table must show the same rows as DivisionRows. One-digit numbers are filled to two
  // places with a dot, and the closing row keeps its bar without a divisor.
  EXPECT_EQ(Tabela_Divisao(values, kSettings).lines,
            (std::vector<std::string>{" 12, 18 |2", " .6, .9 |2", " .3, .9 |3", " .1, .3 |3",
                                      " .1, .1 |"}));

  // 4096 = 3 × 1296 + 208, 1296 = 6 × 208 + 48, 208 = 4 × 48 + 16 and 48 = 3 × 16 + 0. Each
  // divisor and remainder become the next dividend and divisor, and the divisor that leaves 0 is
  // the GCD, 16.
  const std::vector<DivisionStep> divisions = SuccessiveDivisions(4096, 1296);
  ASSERT_EQ(divisions.size(), 4u);
  EXPECT_EQ(divisions[0].quotient, 3);
  EXPECT_EQ(divisions[0].remainder, 208);
  EXPECT_EQ(divisions[3].dividend, 48);
  EXPECT_EQ(divisions[3].divisor, 16);
  EXPECT_EQ(divisions[3].remainder, 0);

  // The j-th 2 of a later value matches the j-th 2 of the largest one's.
  EXPECT_EQ(SharedFactors(std::vector<std::vector<int32_t>>{{2, 2, 3, 3}, {2, 2, 2, 3}}),
            (std::vector<int32_t>{2, 2, 3}));
  // With no factor in common the list is empty, and does not hold a 1.
  EXPECT_TRUE(SharedFactors(std::vector<std::vector<int32_t>>{{3, 3}, {2, 2}}).empty());
}

// One entry typed into one step of an exercise, with the verdict it must get. Kind and values
// build the exercise; step, row and column pick the place.
struct Case {
  // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
  // digits and underscores.
  const char* name;
  PracticeKind kind;
  std::vector<int32_t> values;
  StepKind step;
  // Counted from 0. For kNumberFactors row 0 is the largest number, whatever the order of the
  // values: with 12, 18 it asks for the factors of 18 and row 1 for those of 12.
  std::size_t row;
  // Place of the number within its row, as in row 2, column 1 of the table of 12, 18, which is the
  // carried-down 9. Steps that stand alone in their row use 0.
  std::size_t column;
  const char* typed;  // UTF-8
  Mistake mistake;    // kNone: right
};

class PracticeCheck : public ::testing::TestWithParam<Case> {};

// Each case gets a new checker, so the entry under test is the first try at its step. An example
// is LaterRowSmaller: in the row 6 9 the typed 3 divides 9, but 2 still divides 6, so the answer
// is kSmallerPrimeFirst and not kDividesNone.
TEST_P(PracticeCheck, NamesTheMistakeOfTheEntry) {
  const Case& c = GetParam();
  PracticeChecker checker = Checker(c.kind, c.values);
  const std::size_t step = StepAt(checker, c.step, c.row, c.column);
  // Opens the step under test; without this, cases beyond the first step would get kNotOpenYet in
  // place of their own mistake.
  WorkUpTo(checker, step);
  const Verdict verdict = checker.Check(step, Cp(c.typed));
  EXPECT_EQ(verdict.right, c.mistake == Mistake::kNone);
  EXPECT_EQ(verdict.mistake, c.mistake);
  EXPECT_EQ(checker.Records()[step].done, c.mistake == Mistake::kNone);
  // A slip of form is told how to write the entry and never counted as a try.
  const bool counted = c.mistake != Mistake::kNone && !IsSlipOfForm(c.mistake);
  // Typing "two" as a divisor is a slip of form and leaves the count at 0, while 5 for the row 12
  // 18 is a real mistake and makes it 1.
  EXPECT_EQ(checker.Records()[step].wrong_tries, counted ? 1 : 0);
  // One counted mistake reaches the nudge only; the later levels have their own test below.
  EXPECT_EQ(verdict.level, counted ? HintLevel::kNudge : HintLevel::kNone);
}

using K = PracticeKind;
using S = StepKind;
using E = Mistake;

// 12, 18: rows 12 18 |2, 6 9 |2, 3 9 |3, 1 3 |3, 1 1 |. Its GCD working takes 18 = 2 3 3 and
// 12 = 2 2 3, shared 2 3; the successive division is 18 / 12 = 1 rest 6, 12 / 6 = 2 rest 0.
// 2147483659 and 4294967311 are primes just above the 32-bit ranges; 2018 = 2 × 1009.
const Case kCases[] = {
    Case{"DivisorRight", K::kTable, {12, 18}, S::kDivisor, 0, 0, "2", E::kNone},
    Case{"DivisorNotPrime", K::kTable, {12, 18}, S::kDivisor, 0, 0, "6", E::kNotPrime},
    Case{"DivisorOne", K::kTable, {12, 18}, S::kDivisor, 0, 0, "1", E::kNotPrime},
    Case{"DivisorZero", K::kTable, {12, 18}, S::kDivisor, 0, 0, "0", E::kNotPrime},
    Case{"DividesNone", K::kTable, {12, 18}, S::kDivisor, 0, 0, "5", E::kDividesNone},
    Case{"SmallerFirst", K::kTable, {12, 18}, S::kDivisor, 0, 0, "3", E::kSmallerPrimeFirst},
    Case{"DivisorText", K::kTable, {12, 18}, S::kDivisor, 0, 0, "two", E::kNotANumber},
    Case{"DivisorTwoNumbers", K::kTable, {12, 18}, S::kDivisor, 0, 0, "2 1", E::kNotANumber},
    Case{"DivisorStrayGrouping", K::kTable, {12, 18}, S::kDivisor, 0, 0, "2.0", E::kNotANumber},
    Case{"DivisorNegative", K::kTable, {12, 18}, S::kDivisor, 0, 0, "-2", E::kNotANumber},
    Case{"PrimeAbove31Bits", K::kTable, {12, 18}, S::kDivisor, 0, 0, "2147483659", E::kDividesNone},
    Case{"PrimeAbove32Bits",
         K::kTable,
         {12, 18},
         S::kDivisor,
         0,
         0,
         "4.294.967.311",
         E::kDividesNone},
    Case{"SeventeenDigitDivisor",
         K::kTable,
         {12, 18},
         S::kDivisor,
         0,
         0,
         "12345678901234567",
         E::kDividesNone},
    Case{"DivisorBeyond64Bits",
         K::kTable,
         {12, 18},
         S::kDivisor,
         0,
         0,
         "1234567890123456789012345",
         E::kDividesNone},
    Case{"CompositeAboveTheRow", K::kTable, {12, 18}, S::kDivisor, 0, 0, "25", E::kDividesNone},
    Case{"DivisorEmpty", K::kTable, {12, 18}, S::kDivisor, 2, 0, "", E::kNotFinished},
    Case{"LaterRowDivisor", K::kTable, {12, 18}, S::kDivisor, 2, 0, "3", E::kNone},
    Case{"LaterRowSmaller", K::kTable, {12, 18}, S::kDivisor, 1, 0, "3", E::kSmallerPrimeFirst},
    Case{"Quotient", K::kTable, {12, 18}, S::kRowNumber, 1, 0, "6", E::kNone},
    Case{"NotQuotient", K::kTable, {12, 18}, S::kRowNumber, 1, 0, "5", E::kNotQuotient},
    Case{"CarriedButDivisible", K::kTable, {12, 18}, S::kRowNumber, 1, 0, "12", E::kDivideThisOne},
    Case{"CarryDown", K::kTable, {12, 18}, S::kRowNumber, 2, 1, "9", E::kNone},
    Case{"DividedWhatItDoesNot", K::kTable, {12, 18}, S::kRowNumber, 2, 1, "4", E::kCarryDown},
    Case{"PastTheEnd", K::kTable, {12, 18}, S::kTableEnd, 4, 0, "3", E::kPastTheEnd},
    Case{"EndsHere", K::kTable, {12, 18}, S::kTableEnd, 4, 0, "", E::kNone},
    Case{"Grouped", K::kTable, {4096, 1296}, S::kRowNumber, 1, 0, "2.048", E::kNone},
    Case{"Ungrouped", K::kTable, {4096, 1296}, S::kRowNumber, 1, 0, "2048", E::kNone},
    Case{"GroupedAmiss", K::kTable, {4096, 1296}, S::kRowNumber, 1, 0, "20.48", E::kNotANumber},
    Case{"SeventeenDigitNumber",
         K::kTable,
         {12, 18},
         S::kRowNumber,
         1,
         0,
         "12345678901234567",
         E::kNotQuotient},
    Case{"OneCarriedDown", K::kTable, {1, 7}, S::kRowNumber, 1, 0, "1", E::kNone},
    Case{"TableFactors", K::kTable, {12, 18}, S::kFactors, 0, 0, "2 × 2 × 3 × 3", E::kNone},
    Case{"TableFactorsDotted", K::kTable, {12, 18}, S::kFactors, 0, 0, "2.2.3.3", E::kNone},
    Case{"TableFactorMissing", K::kTable, {12, 18}, S::kFactors, 0, 0, "2 × 3", E::kFactorMissing},
    Case{"TableFactorsOther", K::kTable, {12, 18}, S::kFactors, 0, 0, "2 × 5", E::kNotTheDivisors},
    Case{"FourNumbers", K::kTable, {6, 10, 15, 4}, S::kFactors, 0, 0, "2 2 3 5", E::kNone},
    Case{"LcmFactors", K::kLcm, {12, 18}, S::kFactors, 0, 0, "2 × 2 × 3 × 3", E::kNone},
    Case{"LcmFactorsAnyWay", K::kLcm, {12, 18}, S::kFactors, 0, 0, "3*2x3 2", E::kNone},
    Case{"LcmTookGcd", K::kLcm, {12, 18}, S::kFactors, 0, 0, "2 × 3", E::kTookGcdFactors},
    Case{"LcmMissing", K::kLcm, {12, 18}, S::kFactors, 0, 0, "2 × 2 × 3", E::kFactorMissing},
    Case{"LcmNotPrime", K::kLcm, {12, 18}, S::kFactors, 0, 0, "4 × 9", E::kFactorNotPrime},
    Case{"LcmOther", K::kLcm, {12, 18}, S::kFactors, 0, 0, "2 × 5", E::kNotTheDivisors},
    Case{"LcmGarbled", K::kLcm, {12, 18}, S::kFactors, 0, 0, "2 + 3", E::kNotFactors},
    Case{"LcmLetters", K::kLcm, {12, 18}, S::kFactors, 0, 0, "2 y 3", E::kNotFactors},
    Case{"LcmDotted", K::kLcm, {12, 18}, S::kFactors, 0, 0, "2.2.3.3", E::kNone},
    Case{"LcmMiddleDots", K::kLcm, {12, 18}, S::kFactors, 0, 0, "2·2·3·3", E::kNone},
    Case{"LcmSpacedDots", K::kLcm, {12, 18}, S::kFactors, 0, 0, "2 . 2 . 3 . 3", E::kNone},
    Case{"LcmDottedMissing", K::kLcm, {12, 18}, S::kFactors, 0, 0, "2.2.3", E::kFactorMissing},
    Case{"LcmFactorAbove31Bits",
         K::kLcm,
         {12, 18},
         S::kFactors,
         0,
         0,
         "2 × 2147483659",
         E::kNotTheDivisors},
    Case{"LcmValue", K::kLcm, {12, 18}, S::kValue, 0, 0, "36", E::kNone},
    Case{"LcmValueIsGcd", K::kLcm, {12, 18}, S::kValue, 0, 0, "6", E::kTookGcd},
    Case{"LcmSlip", K::kLcm, {12, 18}, S::kValue, 0, 0, "32", E::kProductSlip},
    Case{"LcmValueGrouped", K::kLcm, {96, 125}, S::kValue, 0, 0, "12.000", E::kNone},
    Case{"LcmValueDotted", K::kLcm, {12, 18}, S::kValue, 0, 0, "3.6", E::kNotANumber},
    Case{"LcmValueOfFour", K::kLcm, {6, 10, 15, 4}, S::kValue, 0, 0, "60", E::kNone},
    Case{"NumberFactors",
         K::kGcdFromFactors,
         {12, 18},
         S::kNumberFactors,
         0,
         0,
         "3 × 2 × 3",
         E::kNone},
    Case{"NumberMissing",
         K::kGcdFromFactors,
         {12, 18},
         S::kNumberFactors,
         0,
         0,
         "2 × 3",
         E::kFactorMissing},
    Case{"NumberNotPrime",
         K::kGcdFromFactors,
         {12, 18},
         S::kNumberFactors,
         0,
         0,
         "2 × 9",
         E::kFactorNotPrime},
    Case{"NumberDotted", K::kGcdFromFactors, {12, 18}, S::kNumberFactors, 0, 0, "2.3.3", E::kNone},
    Case{"NumberLargeFactor",
         K::kGcdFromFactors,
         {2018, 4},
         S::kNumberFactors,
         0,
         0,
         "2 × 1009",
         E::kNone},
    Case{"NumberGroupedFactor",
         K::kGcdFromFactors,
         {2018, 4},
         S::kNumberFactors,
         0,
         0,
         "2 × 1.009",
         E::kNotFactors},
    Case{"NumberFactorAbove32Bits",
         K::kGcdFromFactors,
         {12, 18},
         S::kNumberFactors,
         0,
         0,
         "4294967311",
         E::kProductNotNumber},
    Case{"FactorsOfOneEmpty", K::kGcdFromFactors, {12, 1}, S::kNumberFactors, 1, 0, "", E::kNone},
    Case{"FactorsOfOneAsOne", K::kGcdFromFactors, {12, 1}, S::kNumberFactors, 1, 0, "1", E::kNone},
    Case{"FactorsOfOneNotTwo",
         K::kGcdFromFactors,
         {12, 1},
         S::kNumberFactors,
         1,
         0,
         "2",
         E::kProductNotNumber},
    Case{"GcdWithOne", K::kGcdFromFactors, {12, 1}, S::kValue, 0, 0, "1", E::kNone},
    Case{"NumberWrong",
         K::kGcdFromFactors,
         {12, 18},
         S::kNumberFactors,
         1,
         0,
         "2 × 5",
         E::kProductNotNumber},
    Case{"GcdFactors", K::kGcdFromFactors, {12, 18}, S::kFactors, 0, 0, "2 × 3", E::kNone},
    Case{"GcdTookLcm",
         K::kGcdFromFactors,
         {12, 18},
         S::kFactors,
         0,
         0,
         "2 × 2 × 3 × 3",
         E::kTookLcmFactors},
    Case{"GcdMissing", K::kGcdFromFactors, {12, 18}, S::kFactors, 0, 0, "3", E::kFactorMissing},
    Case{"GcdNotShared",
         K::kGcdFromFactors,
         {12, 18},
         S::kFactors,
         0,
         0,
         "2 × 3 × 3",
         E::kFactorNotShared},
    Case{"GcdValue", K::kGcdFromFactors, {12, 18}, S::kValue, 0, 0, "6", E::kNone},
    Case{"GcdValueIsLcm", K::kGcdFromFactors, {12, 18}, S::kValue, 0, 0, "36", E::kTookLcm},
    Case{"GcdSlip", K::kGcdFromFactors, {12, 18}, S::kValue, 0, 0, "9", E::kProductSlip},
    Case{"GcdFactorAbove32Bits",
         K::kGcdFromFactors,
         {12, 18},
         S::kFactors,
         0,
         0,
         "4294967311",
         E::kFactorNotShared},
    Case{"NoSharedFactorIsOne", K::kGcdFromFactors, {4, 9}, S::kFactors, 0, 0, "1", E::kNone},
    Case{"NoSharedFactorEmpty", K::kGcdFromFactors, {4, 9}, S::kFactors, 0, 0, "", E::kNone},
    Case{"NoSharedFactorValue", K::kGcdFromFactors, {4, 9}, S::kValue, 0, 0, "1", E::kNone},
    Case{"Dividend", K::kSuccessiveDivision, {12, 18}, S::kDividend, 0, 0, "18", E::kNone},
    Case{"SmallerDivided",
         K::kSuccessiveDivision,
         {12, 18},
         S::kDividend,
         0,
         0,
         "12",
         E::kLargerFirst},
    Case{"DivisorLarger",
         K::kSuccessiveDivision,
         {12, 18},
         S::kDivisionDivisor,
         0,
         0,
         "18",
         E::kLargerFirst},
    Case{"QuotientLarge",
         K::kSuccessiveDivision,
         {12, 18},
         S::kQuotient,
         0,
         0,
         "2",
         E::kQuotientTooLarge},
    Case{"QuotientFarTooLarge",
         K::kSuccessiveDivision,
         {12, 18},
         S::kQuotient,
         0,
         0,
         "1234567890123456789",
         E::kQuotientTooLarge},
    Case{"QuotientOfOne", K::kSuccessiveDivision, {7, 1}, S::kQuotient, 0, 0, "7", E::kNone},
    Case{"QuotientSmall",
         K::kSuccessiveDivision,
         {4096, 1296},
         S::kQuotient,
         0,
         0,
         "2",
         E::kQuotientTooSmall},
    Case{"RemainderLarge",
         K::kSuccessiveDivision,
         {12, 18},
         S::kRemainder,
         0,
         0,
         "12",
         E::kRemainderTooLarge},
    Case{"RemainderWrong",
         K::kSuccessiveDivision,
         {12, 18},
         S::kRemainder,
         0,
         0,
         "5",
         E::kWrongRemainder},
    Case{
        "NewDividend", K::kSuccessiveDivision, {12, 18}, S::kDividend, 1, 0, "18", E::kNewDividend},
    Case{"NewDivisor",
         K::kSuccessiveDivision,
         {12, 18},
         S::kDivisionDivisor,
         1,
         0,
         "12",
         E::kNewDivisor},
    Case{"GcdRead", K::kSuccessiveDivision, {12, 18}, S::kValue, 0, 0, "6", E::kNone},
    Case{"GcdMisread", K::kSuccessiveDivision, {12, 18}, S::kValue, 0, 0, "2", E::kWrongGcd}};

// Runs PracticeCheck once for each entry of kCases. The lambda uses the case's own name in place
// of the default running number, so a failure points to its case and a filter can pick it.
INSTANTIATE_TEST_SUITE_P(Cases, PracticeCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           return std::string(param.param.name);
                         });

TEST(PracticeChecker, StoppingEarlyIsNamedWhereverThePupilStops) {
  // The table said to end at a divisor and at a number of a row not yet written.
  PracticeChecker table = Checker(K::kTable, {12, 18});
  // The divisor of row 1 is step 3: before it come the first divisor and the two numbers 6 and 9.
  WorkUpTo(table, StepAt(table, S::kDivisor, 1));
  EXPECT_EQ(table.ClaimEnd().mistake, E::kNotFinished);
  // Goes on to step 5, the second number of the row 3 9, so the end is claimed in the middle of a
  // row.
  WorkUpTo(table, StepAt(table, S::kRowNumber, 2, 1));
  const Verdict in_row = table.ClaimEnd();
  EXPECT_EQ(in_row.mistake, E::kNotFinished);
  // The verdict names the step that was still open, not the last one done.
  EXPECT_EQ(in_row.step, StepAt(table, S::kRowNumber, 2, 1));

  // The GCD read, or the divisions said to end, while the last remainder is 6.
  PracticeChecker divisions = Checker(K::kSuccessiveDivision, {12, 18});
  const std::size_t gcd = StepAt(divisions, S::kValue, 0);
  WorkUpTo(divisions, StepAt(divisions, S::kDividend, 1));
  // 6 is the GCD of 12 and 18, yet it is refused here: 18 / 12 has left 6, and only the next
  // division, 12 / 6 with remainder 0, proves it. The step must stay undone although the number is
  // right.
  const Verdict early = divisions.Check(gcd, "6");
  EXPECT_FALSE(early.right);
  EXPECT_EQ(early.mistake, E::kStoppedEarly);
  EXPECT_FALSE(divisions.Records()[gcd].done);
  EXPECT_EQ(divisions.ClaimEnd().mistake, E::kStoppedEarly);

  // Entries whose turn has not come are neither checked nor counted.
  PracticeChecker fresh = Checker(K::kTable, {12, 18});
  const std::size_t later = StepAt(fresh, S::kRowNumber, 1, 0);
  // Step 1 is closed until the divisor in step 0 is right, so even its correct number 6 is turned
  // away.
  EXPECT_EQ(fresh.Check(later, "6").mistake, E::kNotOpenYet);
  EXPECT_EQ(fresh.Check(0, "   ").mistake, E::kNotFinished);
  // The step before the first number of row 1 is step 0 again, so this empty entry and the blank
  // one above count two tries at the same step.
  EXPECT_EQ(fresh.Check(later - 1, "").mistake, E::kNotFinished);
  // Two tries, both for empty entries at step 0: being unfinished counts, being too early does
  // not.
  EXPECT_EQ(fresh.Summary().wrong_tries, 2);
  EXPECT_EQ(fresh.Records()[later].wrong_tries, 0);
}

TEST(PracticeChecker, HintsClimbFromNudgeToHintToTheOffer) {
  const PracticeTexts texts = *PracticeTextsFor("EN");
  PracticeChecker checker = Checker(K::kTable, {12, 18});
  // The escapes are the curly quotes of code page 1252. A hex escape runs on through any hex digit
  // that follows; here S and a space end it, but a text starting with a letter from A to F would
  // be read into the escape.
  const std::string offer = " If you like, press \x93Show the next step\x94 to see it.";
  const std::string hint = "4 is not a prime number: the divisors of the table are primes.";

  // The first counted mistake says only where to look; the reason is held back for the second.
  const Verdict first = checker.Check(0, "4");
  EXPECT_EQ(first.level, HintLevel::kNudge);
  EXPECT_FALSE(first.offer_to_show);
  EXPECT_EQ(FeedbackText(first, checker, texts), "Not yet: look at this divisor again.");

  const Verdict second = checker.Check(0, "4");
  EXPECT_EQ(second.level, HintLevel::kHint);
  EXPECT_FALSE(second.offer_to_show);
  EXPECT_EQ(FeedbackText(second, checker, texts), hint);

  // A slip of form between them is answered with how to write it and climbs nothing.
  const Verdict slip = checker.Check(0, "two");
  EXPECT_EQ(slip.level, HintLevel::kNone);
  EXPECT_EQ(FeedbackText(slip, checker, texts),
            "Write one whole number in digits, such as 36 or 4.096.");
  // Still 2 after the slip, so the next wrong entry is the third and brings the offer.
  EXPECT_EQ(checker.Records()[0].wrong_tries, 2);

  const Verdict third = checker.Check(0, "4");
  EXPECT_EQ(third.level, HintLevel::kHint);
  // The third wrong try keeps the level kHint; what changes is the flag, which adds the offer to
  // the same hint.
  EXPECT_TRUE(third.offer_to_show);
  EXPECT_EQ(FeedbackText(third, checker, texts), hint + offer);

  const Verdict right = checker.Check(0, "2");
  EXPECT_TRUE(right.right);
  // Only the start of the praise is compared, since rfind at position 0 tests for a prefix. The
  // rest of the text may change freely.
  EXPECT_EQ(FeedbackText(right, checker, texts).rfind("Right! Well done", 0), 0u);
}

// Each step done is counted once, under the words that say how it was done.
TEST(PracticeChecker, TheSummaryCountsWhatItsWordsSay) {
  const PracticeTexts texts = *PracticeTextsFor("EN");
  // 12, 18 as a table: 2 | 6 9 | 2 | 3 9 | 3 | 1 3 | 3 | 1 1 | (end) | the factors.
  PracticeChecker checker = Checker(K::kTable, {12, 18});
  ASSERT_TRUE(checker.Check(0, "2").right);  // at the first try
  ASSERT_FALSE(checker.Check(1, "12").right);
  ASSERT_TRUE(checker.Check(1, "6").right);  // after the nudge alone
  // Step 2 expects 9. The entries 3 and 18 are two counted mistakes, so the hint has been given
  // before the right answer; the x between them and the 9 adds nothing.
  ASSERT_FALSE(checker.Check(2, "3").right);
  ASSERT_FALSE(checker.Check(2, "18").right);
  ASSERT_FALSE(checker.Check(2, "x").right);  // a slip: not a try
  ASSERT_TRUE(checker.Check(2, "9").right);   // after the hint
  // The returned index is the step that was filled in, here the divisor of row 1. It counts as
  // shown and not as one of the pupil's right answers.
  ASSERT_EQ(checker.ShowNextStep(), std::optional<std::size_t>(3));
  EXPECT_TRUE(checker.Records()[3].shown);
  EXPECT_EQ(SummaryLines(checker.Summary(), texts).front(), "Not finished yet.");

  // Typed after the working was shown: copied, whatever the tries.
  checker.NoteWorkingShown();
  ASSERT_FALSE(checker.Check(4, "6").right);
  ASSERT_TRUE(checker.Check(4, "3").right);
  ASSERT_TRUE(checker.Check(5, "9").right);
  // Ending early closes the exercise without completing it: Finished becomes true, Completed stays
  // false, further entries are refused and there is no next step to show.
  checker.FinishEarly();
  EXPECT_TRUE(checker.Finished());
  EXPECT_FALSE(checker.Completed());
  EXPECT_EQ(checker.Check(6, "3").mistake, E::kNotOpenYet);
  EXPECT_EQ(checker.ShowNextStep(), std::nullopt);

  const PracticeSummary summary = checker.Summary();
  // The 14 steps are four divisors, eight numbers in the rows below the first, the end and the
  // factors. Each falls under one heading: 1 + 1 + 1 + 1 + 2 + 8 = 14.
  EXPECT_EQ(summary.steps, 14u);
  EXPECT_EQ(summary.right_first_try, 1u);
  EXPECT_EQ(summary.right_after_nudge, 1u);
  EXPECT_EQ(summary.right_after_hints, 1u);
  EXPECT_EQ(summary.shown, 1u);
  EXPECT_EQ(summary.after_working, 2u);
  EXPECT_EQ(summary.not_done, 8u);
  // One wrong entry at step 1, two at step 2 and one at step 4; the slip x is left out.
  EXPECT_EQ(summary.wrong_tries, 4);
  // Only the second mistake at step 2 brought a hint; nudges are not counted as hints.
  EXPECT_EQ(summary.hints, 1);
  EXPECT_TRUE(summary.working_shown);
  EXPECT_EQ(SummaryLines(summary, texts),
            (std::vector<std::string>{
                "Ended before the last step.", "Steps: 14", "Right at the first try: 1",
                "Right at the second try, after a nudge: 1", "Right after a hint: 1",
                "Steps shown by Orvanta: 1", "Steps typed after Orvanta's working was shown: 2",
                "Steps not done: 8", "Wrong tries: 4", "Hints given: 1",
                "Orvanta's working was shown."}));
}

// 84 and 360: 360 / 84 = 4 rest 24, 84 / 24 = 3 rest 12, 24 / 12 = 2 rest 0.
TEST(PracticeChecker, AGcdReadTooEarlyIsRightOnceTheLastDivisionIsDone) {
  PracticeChecker checker = Checker(K::kSuccessiveDivision, {84, 360});
  const std::size_t gcd = StepAt(checker, S::kValue, 0);
  // Each division takes four steps (dividend, divisor, quotient, remainder), so the third one
  // starts at step 8 and the GCD is step 12.
  const std::size_t third = StepAt(checker, S::kDividend, 2);
  WorkUpTo(checker, third);
  // 12 is the remainder of 84 / 24 and also the GCD, but 24 / 12 has not been done yet. The entry
  // is a counted mistake for now.
  const Verdict early = checker.Check(gcd, "12");
  EXPECT_EQ(early.mistake, E::kStoppedEarly);
  EXPECT_EQ(early.level, HintLevel::kNudge);

  // The GCD's verdict hangs on every division; each one done names it to be checked again.
  const std::vector<std::size_t> depends = checker.DependsOn(gcd);
  // Three divisions of four steps each. The first step of the exercise depends on nothing.
  EXPECT_EQ(depends.size(), 12u);
  EXPECT_TRUE(checker.DependsOn(0).empty());
  // A set, because several of the four steps may name the GCD; the test asks only that it is named
  // and that no other step is.
  std::set<std::size_t> to_recheck;
  for (const auto& [step, typed] : std::vector<std::pair<std::size_t, const char*>>{
           {third, "24"}, {third + 1, "12"}, {third + 2, "2"}, {third + 3, "0"}}) {
    ASSERT_TRUE(checker.Check(step, typed).right);
    const std::vector<std::size_t> named = checker.StepsToRecheck(step);
    to_recheck.insert(named.begin(), named.end());
  }
  EXPECT_EQ(to_recheck, (std::set<std::size_t>{gcd}));
  // Recheck judges the text already in the entry again, so the pupil need not retype it. The same
  // 12 that was too early is now right and completes the exercise.
  const Verdict now = checker.Recheck(gcd, "12");
  EXPECT_TRUE(now.right);
  EXPECT_TRUE(checker.Completed());
  // Once the GCD is right, no entry is waiting for a new verdict, even though it still depends on
  // this step.
  EXPECT_TRUE(checker.StepsToRecheck(third).empty());
}

TEST(PracticeChecker, ARecheckThatIsStillWrongIsNotCountedAgain) {
  PracticeChecker checker = Checker(K::kSuccessiveDivision, {84, 360});
  const std::size_t gcd = StepAt(checker, S::kValue, 0);
  WorkUpTo(checker, StepAt(checker, S::kDividend, 2));
  // 24 is wrong in any case, but while divisions are missing the verdict is kStoppedEarly, and it
  // counts as the first try.
  ASSERT_EQ(checker.Check(gcd, "24").mistake, E::kStoppedEarly);
  WorkUpTo(checker, gcd);
  const Verdict again = checker.Recheck(gcd, "24");
  // With the divisions done the reason changes to kWrongGcd. The pupil has typed nothing new, so
  // the level is kNone and the count stays at 1.
  EXPECT_EQ(again.mistake, E::kWrongGcd);
  EXPECT_EQ(again.level, HintLevel::kNone);
  EXPECT_EQ(checker.Records()[gcd].wrong_tries, 1);
  // Typing the same number again is a new try, the second, and so brings the hint.
  EXPECT_EQ(checker.Check(gcd, "24").level, HintLevel::kHint);
}

// Worked to the end with the expected entries, each kind's work reads as the engine's working.
TEST(PracticeChecker, AFinishedExerciseReadsAsTheEnginesWorking) {
  const CalculationTexts texts = *CalculationTextsFor("EN");
  // Keeps the lines that begin with a given prefix. Callers take front() of the result, so at
  // least one line must match.
  const auto engine_lines_from = [](const Lines& lines, std::string_view start) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
      if (line.rfind(start, 0) == 0) found.push_back(line);
    }
    return found;
  };
  // The lists cover two and three numbers, and 4, 9 has no common factor, so its GCD has no shared
  // factors to write.
  for (const std::vector<int32_t>& values :
       std::vector<std::vector<int32_t>>{{12, 18}, {4096, 1296, 729}, {8, 12, 20}, {4, 9}}) {
    SCOPED_TRACE(values.front());
    PracticeChecker table = Checker(K::kTable, values);
    WorkToTheEnd(table);
    // The expected work is the printed table, an empty line and the engine's result line, in that
    // order; PupilWorkLines must match them line for line.
    std::vector<std::string> table_expected = Tabela_Divisao(values, kSettings).lines;
    table_expected.emplace_back();
    table_expected.push_back(
        engine_lines_from(EngineWorking(AppendFactorization, values), ":. ").front());
    EXPECT_EQ(PupilWorkLines(table, texts), table_expected);
    // WorkUpTo types right answers only, so each step, the end of the table included, must count
    // as right at the first try.
    EXPECT_EQ(table.Summary().right_first_try, table.Exercise().steps.size());

    PracticeChecker lcm = Checker(K::kLcm, values);
    WorkToTheEnd(lcm);
    // For the LCM only the closing line is compared with the engine's, not the lines before it.
    EXPECT_EQ(PupilWorkLines(lcm, texts).back(),
              engine_lines_from(EngineWorking(AppendLcm, values), ":. ").front());

    PracticeChecker gcd = Checker(K::kGcdFromFactors, values);
    WorkToTheEnd(gcd);
    const Lines gcd_working = EngineWorking(AppendGcd, values);
    // The engine's lines with this prefix are taken in their own order, then an empty line and the
    // result, so the pupil's lines must follow the same order of numbers.
    std::vector<std::string> expected = engine_lines_from(gcd_working, "d.p.f.(");
    expected.emplace_back();
    expected.push_back(engine_lines_from(gcd_working, ":. ").front());
    EXPECT_EQ(PupilWorkLines(gcd, texts), expected);
  }
  for (const std::vector<int32_t>& values :
       std::vector<std::vector<int32_t>>{{4096, 1296}, {12, 18}, {7, 1}, {5, 5}}) {
    // A pair that does not suit the exercise is passed over without a failure, so adding one here
    // does not by itself mean that it is tested.
    if (!PracticeNumbersFit(K::kSuccessiveDivision, values)) continue;
    PracticeChecker divisions = Checker(K::kSuccessiveDivision, values);
    WorkToTheEnd(divisions);
    const Lines working = EngineWorking(AppendSuccessiveDivision, values);
    // The division lines of the engine's working are picked out by their leading space, and the
    // result by its ":. " prefix.
    std::vector<std::string> expected = engine_lines_from(working, " ");
    expected.emplace_back();
    expected.push_back(engine_lines_from(working, ":. ").front());
    EXPECT_EQ(PupilWorkLines(divisions, texts), expected);
  }
}

TEST(PracticeNumbers, TypedNumbersAreReadStrictlyAndMustFit) {
  EXPECT_EQ(ReadPracticeNumbers("12, 18", kSettings), (std::vector<int32_t>{12, 18}));
  // Comma, semicolon and runs of spaces all separate numbers, and blanks at either end are
  // ignored.
  EXPECT_EQ(ReadPracticeNumbers(" 4.096;1.296  729 ", kSettings),
            (std::vector<int32_t>{4096, 1296, 729}));
  // One bad piece empties the whole result: the valid 12 is not returned by itself. The empty list
  // thus stands for unreadable input.
  EXPECT_TRUE(ReadPracticeNumbers("12, 1a", kSettings).empty());
  EXPECT_TRUE(ReadPracticeNumbers("", kSettings).empty());
  EXPECT_TRUE(ReadPracticeNumbers("12, 100001", kSettings).empty());

  // The grouping symbol only where the number format puts it.
  EXPECT_TRUE(ReadPracticeNumbers("1.2, 18", kSettings).empty());
  EXPECT_TRUE(ReadPracticeNumbers("2.0", kSettings).empty());
  EXPECT_TRUE(ReadPracticeNumbers("40.96", kSettings).empty());
  // Grouping is optional for each number, so grouped and plain ones may stand in one entry.
  EXPECT_EQ(ReadPracticeNumbers("4096 1.296", kSettings), (std::vector<int32_t>{4096, 1296}));

  struct Fit {
    PracticeKind kind;
    std::vector<int32_t> values;
    bool fits;
  };
  // Four numbers are the most accepted here and one is too few, while successive division refuses
  // three. A single 1 beside another number is accepted, two of them with 18 are not, and 0 is
  // refused.
  for (const Fit& fit : std::vector<Fit>{{K::kTable, {12, 18, 30}, true},
                                         {K::kTable, {12, 18, 30, 42}, true},
                                         {K::kTable, {12, 18, 30, 42, 60}, false},
                                         {K::kTable, {12}, false},
                                         {K::kLcm, {1, 18}, true},
                                         {K::kGcdFromFactors, {1, 1, 18}, false},
                                         {K::kGcdFromFactors, {0, 18}, false},
                                         {K::kSuccessiveDivision, {1, 97}, true},
                                         {K::kSuccessiveDivision, {12, 18, 30}, false}}) {
    EXPECT_EQ(PracticeNumbersFit(fit.kind, fit.values), fit.fits) << fit.values.size();
  }
}

TEST(PracticeDraw, SeededDrawsRepeatAndStayWithinTheirLevel) {
  for (const PracticeKind kind : kPracticeKinds) {
    // Fractions are drawn whatever the count and level (practice_fractions_test.cpp).
    if (IsFractionKind(kind)) continue;
    for (const int32_t level : kPracticeLevels) {
      for (const int count : {2, 3, 4}) {
        std::set<std::vector<int32_t>> different;
        // Six seeds are drawn for each kind, level and count. The two calls with equal arguments
        // must agree, so a draw may not depend on state left by an earlier one.
        for (uint32_t seed = 1; seed <= 6; ++seed) {
          const std::vector<int32_t> drawn = DrawPracticeNumbers(kind, count, level, seed);
          EXPECT_EQ(drawn, DrawPracticeNumbers(kind, count, level, seed));
          const std::size_t expected_count =
              kind == K::kSuccessiveDivision ? 2u : static_cast<std::size_t>(count);
          ASSERT_EQ(drawn.size(), expected_count);
          for (const int32_t n : drawn) {
            // Drawn numbers start at 2, although a typed 1 can be accepted: PracticeNumbersFit
            // takes 1, 97.
            EXPECT_GE(n, 2);
            EXPECT_LE(n, level);
          }
          EXPECT_TRUE(PracticeNumbersFit(kind, drawn));
          different.insert(drawn);
        }
        // At least four of the six draws must differ. A change to the drawing can break this by
        // chance at a small level, without breaking the rules above.
        EXPECT_GT(different.size(), 3u);
      }
    }
  }
}

TEST(PracticeTexts, EveryTextIsThereInEachLanguageWithTheSamePlaceholders) {
  const PracticeTexts english = *PracticeTextsFor("EN");
  // Language codes are matched by exact case; an unknown one gives no texts.
  EXPECT_FALSE(PracticeTextsFor("en"));
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    if (code == "EN") continue;
    const PracticeTexts texts = *PracticeTextsFor(code);
    ASSERT_EQ(texts.Entries().size(), english.Entries().size());
    for (std::size_t i = 0; i < texts.Entries().size(); ++i) {
      // Texts are paired by position, so each language must list its entries in the same order as
      // English; the name check catches a shift.
      const auto& [name, text] = texts.Entries()[i];
      SCOPED_TRACE(name);
      EXPECT_EQ(name, english.Entries()[i].first);
      EXPECT_FALSE(text.empty());
      // A question ends with its mark; any other "?" is a character code page 1252 lacks.
      EXPECT_EQ(text.find('?'), text.ends_with('?') ? text.size() - 1 : std::string::npos);
      for (const char* placeholder : {"%1", "%2"}) {
        EXPECT_EQ(text.find(placeholder) == std::string::npos,
                  english.Entries()[i].second.find(placeholder) == std::string::npos);
      }
    }
  }
  // The way to write a product names the signs a keyboard has, not only "×".
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    for (const char* name : {"Hint.NotFactors", "Guide.NumberFactors", "Guide.TableResult"}) {
      EXPECT_NE((*PracticeTextsFor(code))[name].find(Cp("x, *, ·")), std::string::npos)
          << code << " " << name;
    }
  }
  // Every mistake has a hint of its own and every step a name, in each language.
  const PracticeExercise lcm = MakePracticeExercise(K::kLcm, std::vector<int32_t>{12, 18});
  // Used only for the step names below, while the hints are tried on the LCM exercise.
  const PracticeExercise gcd = MakePracticeExercise(K::kGcdFromFactors, std::vector<int32_t>{12});
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    const PracticeTexts texts = *PracticeTextsFor(code);
    // Walks the enumerators by number, so it relies on their order: a mistake declared before
    // kNotANumber or after kWrongGcd would not be checked.
    for (int m = static_cast<int>(E::kNotANumber); m <= static_cast<int>(E::kWrongGcd); ++m) {
      // The first step asks for factors and the last for a value, so each hint is tried with both
      // sorts of entry.
      for (const PracticeStep& step : {lcm.steps.front(), lcm.steps.back()}) {
        const std::string hint = HintText(static_cast<Mistake>(m), step, lcm, 4, texts, kSettings);
        EXPECT_FALSE(hint.empty()) << m;
        // The texts are stored under names such as Hint.NotFactors. A hint that starts that way
        // would be the name itself shown to the pupil instead of its text.
        EXPECT_NE(hint.rfind("Hint.", 0), 0u) << hint;
      }
    }
    for (const PracticeExercise* exercise : {&lcm, &gcd}) {
      for (const PracticeStep& step : exercise->steps) {
        const std::string name = StepName(step, *exercise, texts, kSettings);
        // A dot would mean that a text's name had come through in place of the text. This also
        // means that step names may not contain abbreviations or grouped numbers.
        EXPECT_EQ(name.find('.'), std::string::npos) << name;
        EXPECT_FALSE(name.empty());
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
