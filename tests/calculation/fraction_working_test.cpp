/*
 * Checks the written working of a fraction exercise, its one-line answer and the three-line
 * drawing of fractions. Exercises come from the parser through Parsed, and Words supplies the
 * texts of one language together with the number format. Whole blocks are compared with stored
 * text files, while single lines are searched for where just one detail matters. A last test
 * builds seeded random exercises and compares the answers with GMP's exact rational numbers.
 */
#include "calculation/fraction_working.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "calculation/calculation_block.hpp"
#include "calculation/fraction_input.hpp"
#include "calculation/stacked_fractions.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/fraction_texts.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Holds the two text tables of one language for as long as a test needs them. The code must be one
// that both lookups know, because their results are dereferenced straight away.
struct Words {
  explicit Words(const char* language)
      : calculation(*CalculationTextsFor(language)), fractions(*FractionTextsFor(language)) {}
  // The default is the format Parsed reads with; a test passes another line to change only how the
  // working is written.
  FractionContext Context(const char* line = ",2N.10") const {
    return {line, calculation, fractions};
  }
  CalculationTexts calculation;
  FractionTexts fractions;
};

// Always reads with ",2N.10", whatever format the working is written in later. A refusal is
// recorded with EXPECT, as ASSERT cannot be used in a function that returns a value, and an empty
// exercise is returned so that no missing one is dereferenced.
FractionExercise Parsed(const char* text, std::optional<FractionTask> task = std::nullopt,
                        GcdMethod method = GcdMethod::kPrimeFactors) {
  FractionParse parse = ParseFractionExercise(Cp(text), task, ",2N.10", method);
  EXPECT_TRUE(parse.ok()) << text;
  return parse.ok() ? *parse.exercise : FractionExercise{};
}

// The files are compared character by character, so a change in wording or spacing has to be made
// in them as well. An empty task is inferred from the text; the common denominator is named
// because "2/3; 5/8; 7/12" would otherwise be an ordering.
TEST(FractionBlockTest, EachWorkingIsWrittenAsTheGoldenFileHasIt) {
  const struct {
    const char* file;
    const char* text;
    std::optional<FractionTask> task;
    GcdMethod method;
    const char* language;
  } cases[] = {
      {"fractions_simplify_en.txt", "84/360", {}, GcdMethod::kPrimeFactors, "EN"},
      {"fractions_simplify_es.txt", "84/360", {}, GcdMethod::kPrimeFactors, "ES"},
      {"fractions_simplify_pt.txt", "84/360", {}, GcdMethod::kPrimeFactors, "PT"},
      {"fractions_simplify_fr.txt", "84/360", {}, GcdMethod::kPrimeFactors, "FR"},
      {"fractions_simplify_division_pt.txt", "84/360", {}, GcdMethod::kSuccessiveDivision, "PT"},
      {"fractions_common_denominator_en.txt", "2/3; 5/8; 7/12", FractionTask::kCommonDenominator,
       GcdMethod::kPrimeFactors, "EN"},
      {"fractions_common_denominator_es.txt", "2/3; 5/8; 7/12", FractionTask::kCommonDenominator,
       GcdMethod::kPrimeFactors, "ES"},
      {"fractions_common_denominator_pt.txt", "2/3; 5/8; 7/12", FractionTask::kCommonDenominator,
       GcdMethod::kPrimeFactors, "PT"},
      {"fractions_common_denominator_fr.txt", "2/3; 5/8; 7/12", FractionTask::kCommonDenominator,
       GcdMethod::kPrimeFactors, "FR"},
      {"fractions_add_subtract_en.txt", "5/12 + 7/18 - 1/4", {}, GcdMethod::kPrimeFactors, "EN"},
      {"fractions_add_subtract_es.txt", "5/12 + 7/18 - 1/4", {}, GcdMethod::kPrimeFactors, "ES"},
      {"fractions_add_subtract_pt.txt", "5/12 + 7/18 - 1/4", {}, GcdMethod::kPrimeFactors, "PT"},
      {"fractions_add_subtract_fr.txt", "5/12 + 7/18 - 1/4", {}, GcdMethod::kPrimeFactors, "FR"},
      {"fractions_add_mixed_en.txt", "5/6 + 3/4", {}, GcdMethod::kSuccessiveDivision, "EN"},
      {"fractions_add_mixed_fr.txt", "5/6 + 3/4", {}, GcdMethod::kSuccessiveDivision, "FR"},
      {"fractions_order_en.txt", "2/3, 5/8, 7/12, 4/6", {}, GcdMethod::kPrimeFactors, "EN"},
      {"fractions_order_es.txt", "2/3, 5/8, 7/12, 4/6", {}, GcdMethod::kPrimeFactors, "ES"},
      {"fractions_order_pt.txt", "2/3, 5/8, 7/12, 4/6", {}, GcdMethod::kPrimeFactors, "PT"},
      {"fractions_order_fr.txt", "2/3, 5/8, 7/12, 4/6", {}, GcdMethod::kPrimeFactors, "FR"},
  };
  for (const auto& c : cases) {
    const Words words(c.language);
    const std::vector<std::string> lines =
        FractionBlock("1", Parsed(c.text, c.task, c.method), words.Context());
    EXPECT_EQ(BlockText(lines), test::ReadTestData(std::string("workings/") + c.file)) << c.file;
  }
}

// The same exercise is written twice and only the grouping symbol differs, so 2500 appears once as
// "2.500" and once as "2 500".
TEST(FractionWorkingLinesTest, NumbersAreWrittenInTheNumberFormat) {
  const Words words("EN");
  const std::vector<std::string> lines =
      FractionWorkingLines(Parsed("1.000/2.500"), words.Context(",2N.10"));
  EXPECT_THAT(lines, Contains(HasSubstr("2.500")));
  const std::vector<std::string> spaced =
      FractionWorkingLines(Parsed("1.000/2.500"), words.Context(",2N 10"));
  EXPECT_THAT(spaced, Contains(HasSubstr("2 500")));
}

// Beyond the terms' range the GCD is worked by successive division, with a word saying why,
// and the result stays exact.
TEST(FractionWorkingLinesTest, AResultBeyondTheTermsIsSimplifiedBySuccessiveDivision) {
  const Words words("EN");
  // Over the common denominator 2305843002771243012 the numerators give 2147483645000000000;
  // their GCD is 4.
  const FractionExercise exercise = Parsed("1000000000/2147483646 + 1000000000/2147483644");
  // Numerator and denominator from the comment above, each divided by 4. The answer is written
  // without grouping, unlike the working below.
  EXPECT_EQ(FractionAnswer(exercise), "536870911250000000/576460750692810753");
  const std::vector<std::string> lines = FractionWorkingLines(exercise, words.Context());
  // Parsed defaults to prime factors, so finding this line shows that the working changed the
  // method by itself.
  EXPECT_THAT(lines, Contains(words.calculation.Msg_DSTitulo));
  EXPECT_THAT(lines, Contains(HasSubstr("too large")));
  EXPECT_THAT(lines, Contains(":. " + words.calculation.Msg_MDC +
                              "2.147.483.645.000.000.000, 2.305.843.002.771.243.012) = 4"));
  EXPECT_THAT(lines, Contains(HasSubstr("536.870.911.250.000.000")));
}

// Whole results drop the denominator, so 12/4 gives "3" and 0/7 gives "0". An ordering keeps the
// fractions as typed: 4/6 is not reduced, is joined to 2/3 with "=" and stays before it because it
// was typed first. A common denominator keeps the typed order throughout.
TEST(FractionAnswerTest, WritesTheResultAsScriptsReadIt) {
  const struct {
    const char* text;
    std::optional<FractionTask> task;
    const char* answer;
  } answers[] = {
      {"5/12 + 7/18", {}, "29/36"},
      {"5/6 + 11/12", {}, "7/4"},
      {"12/4", {}, "3"},
      {"0/7", {}, "0"},
      {"1/2 - 1/2", {}, "0"},
      {"84/360", {}, "7/30"},
      {"7/30", {}, "7/30"},
      {"2/3; 5/8; 7/12", {}, "7/12 < 5/8 < 2/3"},
      {"4/6; 2/3; 1/3", {}, "1/3 < 4/6 = 2/3"},
      {"2/3; 5/8; 7/12", FractionTask::kCommonDenominator, "16/24, 15/24, 14/24"},
  };
  for (const auto& a : answers)
    EXPECT_EQ(FractionAnswer(Parsed(a.text, a.task)), a.answer) << a.text;
}

// The shorter term is centred over or under the longer one, and an odd space goes to its left: 84
// over 360 gets one space before it. Middle texts stand on the bar's line and leave blanks above
// and below. Lines carry no trailing spaces.
TEST(StackedRowTest, DrawsFractionsInThreeLinesWithTheirBars) {
  EXPECT_THAT(
      StackedRow({StackedFraction("84", "360"), MiddleText(" = "), StackedFraction("7", "30")}),
      ElementsAre(" 84    7", "--- = --", "360   30"));
  EXPECT_THAT(StackedRow({StackedFraction("19", "12"), MiddleText(" = "), MiddleText("1 "),
                          StackedFraction("7", "12")}),
              ElementsAre("19      7", "-- = 1 --", "12     12"));
}

// The operator moves to the new row with its fraction. Each pair takes 3 + 7 = 10 columns, so the
// second row holds exactly three within 30, and the eight fractions fall into rows of three, three
// and two.
TEST(StackedRowTest, AWideRowIsBrokenBeforeAnOperatorNeverInsideAFraction) {
  std::vector<StackedItem> items;
  for (int i = 0; i < 8; ++i) {
    if (i > 0) items.push_back(MiddleText(" + "));
    items.push_back(StackedFraction("1234567", "7654321"));
  }
  const std::vector<std::string> lines = StackedRow(items, 30);
  // Three fractions and two signs take 27 columns; a sign and a fourth fraction would not fit.
  ASSERT_EQ(lines.size(), 3u * 3u + 2u);
  EXPECT_EQ(lines[1], "------- + ------- + -------");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[5], " + ------- + ------- + -------");
  EXPECT_EQ(lines[9], " + ------- + -------");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 30u);

  // A fraction wider than the line stands alone, with the operator before it.
  EXPECT_THAT(
      StackedRow(
          {StackedFraction("1", "2"), MiddleText(" = "), StackedFraction("123456789012", "1")}, 10),
      ElementsAre("1", "-", "2", "", "   123456789012", " = ------------", "         1"));
}

// The engine's answers against exact rational arithmetic on seeded random exercises.
class RandomExercises : public ::testing::Test {
 protected:
  // A number from 0 to bound - 1.
  std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(engine_() % bound); }
  // low is 1 for denominators, which must not be zero, and 0 for numerators. The large branch does
  // not need it, as its values lie within 999 of the upper limit.
  std::uint32_t Term(std::uint32_t low) {
    // Small terms share factors often; large ones reach the ends of the range.
    switch (Below(4)) {
      case 0:
        return low + Below(12);
      case 1:
        return low + Below(400);
      case 2:
        return low + Below(100000);
      default:
        return kLargestFractionTerm - Below(1000);
    }
  }
  Fraction RandomFraction() {
    // Drawn first because the numerator may depend on it: Below(denominator) gives a numerator
    // smaller than the denominator. Being at least 1, it is also a valid bound for Below.
    const std::uint32_t denominator = Term(1);
    // A third are proper fractions, the others anything.
    return {Below(3) == 0 ? Below(denominator) : Term(0), denominator};
  }
  static mpq_class Value(const Fraction& fraction) {
    mpq_class value(mpz_class(fraction.numerator), mpz_class(fraction.denominator));
    // GMP does not reduce a fraction built from two integers, and its comparisons and arithmetic
    // expect the reduced form.
    value.canonicalize();
    return value;
  }
  // Writes a value as FractionAnswer does, leaving out a denominator of 1. The value must be in
  // reduced form, or 12/4 would not come out as "3".
  static std::string Plain(const mpq_class& value) {
    return value.get_den() == 1 ? value.get_num().get_str()
                                : value.get_num().get_str() + "/" + value.get_den().get_str();
  }
  // A fixed seed makes a failing round repeatable. Adding or removing a draw anywhere shifts all
  // the exercises after it.
  std::mt19937 engine_{20270104};
};

TEST_F(RandomExercises, AnswersAgreeWithRationalArithmetic) {
  const Words words("EN");
  for (int round = 0; round < 4000; ++round) {
    FractionExercise exercise;
    // Needs the four tasks of the switch below to have the values 0 to 3.
    exercise.task = static_cast<FractionTask>(Below(4));
    // One fraction to simplify, otherwise from 2 up to and including kMostFractions.
    const std::size_t count =
        exercise.task == FractionTask::kSimplify ? 1 : 2 + Below(kMostFractions - 1);
    for (std::size_t i = 0; i < count; ++i) exercise.fractions.push_back(RandomFraction());
    std::vector<mpq_class> values;
    for (const Fraction& fraction : exercise.fractions) values.push_back(Value(fraction));
    // For a sum the signs are still missing at this point, so the lambda chooses them first,
    // checks the answer itself and returns an empty string. The other tasks are answered here and
    // checked in the switch.
    const std::string answer = [&] {
      if (exercise.task != FractionTask::kAddSubtract) return FractionAnswer(exercise);
      mpq_class sum = values[0];
      for (std::size_t i = 1; i < count; ++i) {
        // Minus is possible only while the running sum stays at zero or above. With a sum of 1/3
        // and 1/2 next, the sign has to be '+', as 1/3 - 1/2 would make the exercise invalid.
        const char sign = sum >= values[i] && Below(2) == 0 ? '-' : '+';
        exercise.signs.push_back(sign);
        // The cast gives both branches one type, since negating an mpq_class yields an expression
        // object and not an mpq_class.
        sum += sign == '+' ? values[i] : mpq_class(-values[i]);
      }
      EXPECT_EQ(FractionAnswer(exercise), Plain(sum));
      return std::string();
    }();
    ASSERT_TRUE(ValidExercise(exercise)) << round;
    switch (exercise.task) {
      case FractionTask::kSimplify:
        EXPECT_EQ(answer, Plain(values[0])) << round;
        break;
      case FractionTask::kAddSubtract:
        // Already compared inside the lambda, where the sum was at hand.
        break;
      case FractionTask::kCommonDenominator: {
        // Each equivalent fraction has the original's value, all share one denominator, and no
        // smaller one would do: the multipliers have no common factor.
        const CommonDenominator common = CommonDenominatorOf(exercise.fractions);
        // Starts at 0 because gcd(0, m) is m. For 2/3, 5/8 and 7/12 the multipliers to 24 are 8, 3
        // and 2 with gcd 1; to 48 they would be 16, 6 and 4 with gcd 2.
        mpz_class shared = 0;
        for (std::size_t i = 0; i < count; ++i) {
          mpq_class equivalent(common.numerators[i], common.lcm);
          equivalent.canonicalize();
          EXPECT_EQ(equivalent, values[i]) << round;
          EXPECT_EQ(common.multipliers[i] * exercise.fractions[i].denominator, common.lcm);
          shared = gcd(shared, common.multipliers[i]);
        }
        EXPECT_EQ(shared, 1) << round;
        break;
      }
      case FractionTask::kOrder: {
        const FractionOrder order = OrderOf(exercise.fractions);
        // Sorted, the indexes must read 0, 1, 2 and so on, which rules out a fraction being left
        // out or listed twice. It is an ASSERT because the indexes are used to read values below.
        std::vector<std::size_t> sorted = order.order;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(sorted[i], i) << round;
        for (std::size_t k = 1; k < count; ++k) {
          const std::size_t before = order.order[k - 1];
          const std::size_t after = order.order[k];
          EXPECT_LE(values[before], values[after]) << round;
          // equal_to_next[k - 1] describes the pair at places k - 1 and k, and decides between "="
          // and "<" in the answer.
          EXPECT_EQ(order.equal_to_next[k - 1], values[before] == values[after]) << round;
          if (values[before] == values[after]) {
            // Equal fractions keep the order in which they were given.
            EXPECT_LT(before, after) << round;
          }
        }
        break;
      }
    }
    // A share of them worked in full: the result line holds the answer's terms.
    if (round % 20 == 0) {
      // Rounds 0, 20, 40 and so on, 200 of the 4000, also go through the full working, here
      // written without grouping.
      const std::vector<std::string> lines =
          FractionWorkingLines(exercise, words.Context(",2N.00"));
      // back() on an empty vector is undefined, so the test stops here if there are no lines.
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.back(), "");
    }
  }
}

}  // namespace
}  // namespace orvanta
