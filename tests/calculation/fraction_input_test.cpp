/*
 * Checks how typed text becomes a fraction exercise and back. ParseFractionExercise takes the
 * text, an optional task and a settings line with the number symbols, and gives either an exercise
 * or a refusal with its kind, the offending piece and the task. ExerciseText writes an exercise
 * out again, and RewriteExerciseInNewNotation moves typed text from one number format to another.
 * ValidExercise states the rules an exercise must meet, and what the parser accepts in these tests
 * is held against it.
 */
#include "calculation/fraction_input.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;

// The first character is the decimal symbol and the fourth the grouping symbol.
constexpr const char* kDefault = ",2N.10";  // decimal ",", grouping "."
// The two symbols swapped, so "1,000" is one thousand here and "1.5" has a decimal part.
constexpr const char* kPointAndComma = ".2N,10";
// A space between digits now belongs to the number, so spaces alone cannot separate fractions:
// "2/3 5/8" is refused in this format.
constexpr const char* kSpaceGrouping = ",2N 10";

// Flattens an exercise to one string for comparison. signs[i - 1] stands before fraction i, so a
// sum needs one sign fewer than fractions; without signs the fractions are joined with ";".
std::string Describe(const FractionExercise& exercise) {
  std::string text;
  for (std::size_t i = 0; i < exercise.fractions.size(); ++i) {
    if (i > 0)
      text += exercise.signs.empty() ? std::string(";") : std::string(1, exercise.signs[i - 1]);
    text += std::to_string(exercise.fractions[i].numerator) + "/" +
            std::to_string(exercise.fractions[i].denominator);
  }
  return text;
}

// Without a task asked for, the text decides: one fraction is simplified, signs mean adding and
// subtracting, a list means ordering. A common denominator has to be asked for, since its text
// looks just like an ordering. Only the final result must not fall below zero: 1/4 - 3/4 + 1/1
// passes through -1/2 but ends at 1/2.
TEST(ParseFractionExerciseTest, ReadsEveryFormAPupilTypes) {
  const struct {
    const char* text;
    const char* line;
    // Empty when the task is to be inferred from the text.
    std::optional<FractionTask> asked;
    FractionTask task;
    // The expected fractions in the form Describe writes, with plain digits: "1.000/2.000" becomes
    // "1000/2000".
    const char* fractions;
  } cases[] = {
      {"84/360", kDefault, std::nullopt, FractionTask::kSimplify, "84/360"},
      {"  84 / 360 ", kDefault, std::nullopt, FractionTask::kSimplify, "84/360"},
      {"0/5", kDefault, std::nullopt, FractionTask::kSimplify, "0/5"},
      // Leading zeros are decimal digits, never the mark of an octal number.
      {"010/08", kDefault, std::nullopt, FractionTask::kSimplify, "10/8"},
      {"2147483647/2147483647", kDefault, std::nullopt, FractionTask::kSimplify,
       "2147483647/2147483647"},
      {"5/12 + 7/18", kDefault, std::nullopt, FractionTask::kAddSubtract, "5/12+7/18"},
      {"3/4 - 1/6", kDefault, std::nullopt, FractionTask::kAddSubtract, "3/4-1/6"},
      {"3/4 \xE2\x80\x93 1/6", kDefault, std::nullopt, FractionTask::kAddSubtract, "3/4-1/6"},
      {"5/12+7/18-1/4", kDefault, std::nullopt, FractionTask::kAddSubtract, "5/12+7/18-1/4"},
      {"1/2 - 1/2", kDefault, std::nullopt, FractionTask::kAddSubtract, "1/2-1/2"},
      {"1/4 - 3/4 + 1/1", kDefault, std::nullopt, FractionTask::kAddSubtract, "1/4-3/4+1/1"},
      {"2/3, 5/8, 7/12", kDefault, std::nullopt, FractionTask::kOrder, "2/3;5/8;7/12"},
      {"2/3; 5/8; 7/12", kDefault, std::nullopt, FractionTask::kOrder, "2/3;5/8;7/12"},
      {"2/3;5/8", kDefault, std::nullopt, FractionTask::kOrder, "2/3;5/8"},
      {"2/3   5/8 7/12", kDefault, std::nullopt, FractionTask::kOrder, "2/3;5/8;7/12"},
      {"2/3, 5/8,", kDefault, std::nullopt, FractionTask::kOrder, "2/3;5/8"},
      {"1/2;1/3;1/4;1/5;1/6;1/7;1/8;1/9;1/10;1/11", kDefault, std::nullopt, FractionTask::kOrder,
       "1/2;1/3;1/4;1/5;1/6;1/7;1/8;1/9;1/10;1/11"},
      {"2/3; 5/8", kDefault, FractionTask::kCommonDenominator, FractionTask::kCommonDenominator,
       "2/3;5/8"},
      {"84/360", kDefault, FractionTask::kSimplify, FractionTask::kSimplify, "84/360"},
      // The grouping symbol between digits, as the value fields read it.
      {"1.000/2.000", kDefault, std::nullopt, FractionTask::kSimplify, "1000/2000"},
      {"1,000/2,000", kPointAndComma, std::nullopt, FractionTask::kSimplify, "1000/2000"},
      {"2/3, 5/8", kPointAndComma, std::nullopt, FractionTask::kOrder, "2/3;5/8"},
      {"1 000/3; 1/3", kSpaceGrouping, std::nullopt, FractionTask::kOrder, "1000/3;1/3"},
      // The bar and the signs are never a number's symbols, whatever the settings line says.
      {"5/12 + 1/12", "/2N+10", std::nullopt, FractionTask::kAddSubtract, "5/12+1/12"},
  };
  for (const auto& c : cases) {
    const FractionParse parse = ParseFractionExercise(Cp(c.text), c.asked, c.line);
    // ASSERT, because the lines below dereference the exercise. The refusal is read only when the
    // assertion fails.
    ASSERT_TRUE(parse.ok()) << c.text << " refused: " << static_cast<int>(parse.refusal.kind);
    EXPECT_EQ(parse.exercise->task, c.task) << c.text;
    EXPECT_EQ(Describe(*parse.exercise), c.fractions) << c.text;
    // The parser must not hand over an exercise that the engine's own check would reject.
    EXPECT_TRUE(ValidExercise(*parse.exercise)) << c.text;
  }
}

// Covers faults inside a piece, such as a zero denominator, and faults of the exercise as a whole,
// such as too many fractions or a mismatch with the task asked for. Ten fractions are still read,
// as the test above shows; eleven are refused.
TEST(ParseFractionExerciseTest, RefusesWhatIsNoExerciseAndNamesThePiece) {
  const struct {
    const char* text;
    const char* line;
    std::optional<FractionTask> asked;
    FractionRefusalKind kind;
    const char* piece;
  } cases[] = {
      {"", kDefault, std::nullopt, FractionRefusalKind::kEmpty, ""},
      {"   ", kDefault, std::nullopt, FractionRefusalKind::kEmpty, ""},
      {"; ,", kDefault, std::nullopt, FractionRefusalKind::kEmpty, ""},
      {"5/0", kDefault, std::nullopt, FractionRefusalKind::kZeroDenominator, "5/0"},
      {"1/2 + 5/000", kDefault, std::nullopt, FractionRefusalKind::kZeroDenominator, "5/000"},
      {"5/", kDefault, std::nullopt, FractionRefusalKind::kMissingPart, "5/"},
      {"/12", kDefault, std::nullopt, FractionRefusalKind::kMissingPart, "/12"},
      {"5", kDefault, std::nullopt, FractionRefusalKind::kMissingPart, "5"},
      {"1/2 + 3", kDefault, std::nullopt, FractionRefusalKind::kMissingPart, "3"},
      {"5/12 +", kDefault, std::nullopt, FractionRefusalKind::kMissingPart, "+"},
      {"+ 5/12", kDefault, std::nullopt, FractionRefusalKind::kMissingPart, "+ 5/12"},
      {"3/4/5", kDefault, std::nullopt, FractionRefusalKind::kMissingPart, "3/4/5"},
      {"-3/4", kDefault, std::nullopt, FractionRefusalKind::kNegative, "-3/4"},
      {"3/-4", kDefault, std::nullopt, FractionRefusalKind::kNegative, "3/-4"},
      {"3/4 - -1/6", kDefault, std::nullopt, FractionRefusalKind::kNegative, "-1/6"},
      {"2/3, -5/8", kDefault, std::nullopt, FractionRefusalKind::kNegative, "-5/8"},
      // "," is the default format's decimal symbol: a list needs ", " or ";".
      {"1,5/2", kDefault, std::nullopt, FractionRefusalKind::kDecimalPart, "1,5"},
      {"2/3,5/8", kDefault, std::nullopt, FractionRefusalKind::kDecimalPart, "3,5"},
      {",5/2", kDefault, std::nullopt, FractionRefusalKind::kDecimalPart, ",5"},
      {"3,/4", kDefault, std::nullopt, FractionRefusalKind::kDecimalPart, "3,"},
      {"1.5/2", kPointAndComma, std::nullopt, FractionRefusalKind::kDecimalPart, "1.5"},
      {"2147483648/3", kDefault, std::nullopt, FractionRefusalKind::kTooLarge, "2147483648"},
      {"1/99999999999999999999999", kDefault, std::nullopt, FractionRefusalKind::kTooLarge,
       "99999999999999999999999"},
      {"1/2.147.483.648", kDefault, std::nullopt, FractionRefusalKind::kTooLarge, "2.147.483.648"},
      {"1/4 - 3/4", kDefault, std::nullopt, FractionRefusalKind::kBelowZero, ""},
      {"1/3 + 1/3 - 2/3 - 1/100", kDefault, std::nullopt, FractionRefusalKind::kBelowZero, ""},
      {"3/4 x", kDefault, std::nullopt, FractionRefusalKind::kUnexpectedCharacter, "x"},
      {"3/4 * 1/2", kDefault, std::nullopt, FractionRefusalKind::kUnexpectedCharacter, "*"},
      {"(3/4)", kDefault, std::nullopt, FractionRefusalKind::kUnexpectedCharacter, "("},
      // The first fault from the left is the one named.
      {"5/0 x", kDefault, std::nullopt, FractionRefusalKind::kZeroDenominator, "5/0"},
      {"x 5/0", kDefault, std::nullopt, FractionRefusalKind::kUnexpectedCharacter, "x"},
      {"5/12 + 7/18, 1/4", kDefault, std::nullopt, FractionRefusalKind::kSignsInList, ","},
      {"5/12, 7/18 + 1/4", kDefault, std::nullopt, FractionRefusalKind::kSignsInList, "+"},
      {"5/12 + 7/18 1/4", kDefault, std::nullopt, FractionRefusalKind::kSignsInList, "1/4"},
      {"1/2;1/3;1/4;1/5;1/6;1/7;1/8;1/9;1/10;1/11;1/12", kDefault, std::nullopt,
       FractionRefusalKind::kTooManyFractions, ""},
      {"2/3; 5/8", kDefault, FractionTask::kSimplify, FractionRefusalKind::kTooManyFractions, ""},
      {"2/3", kDefault, FractionTask::kOrder, FractionRefusalKind::kTooFewFractions, ""},
      {"2/3", kDefault, FractionTask::kAddSubtract, FractionRefusalKind::kTooFewFractions, ""},
      {"2/3", kDefault, FractionTask::kCommonDenominator, FractionRefusalKind::kTooFewFractions,
       ""},
      {"2/3 + 1/3", kDefault, FractionTask::kOrder, FractionRefusalKind::kSignsInList, ""},
      {"2/3 + 1/3", kDefault, FractionTask::kCommonDenominator, FractionRefusalKind::kSignsInList,
       ""},
      {"2/3; 1/3", kDefault, FractionTask::kAddSubtract, FractionRefusalKind::kSignMissing, ""},
      // With spaces as grouping, "3 5" is one number: the text is never read as a list.
      {"2/3 5/8", kSpaceGrouping, std::nullopt, FractionRefusalKind::kMissingPart, "2/3 5/8"},
  };
  for (const auto& c : cases) {
    const FractionParse parse = ParseFractionExercise(Cp(c.text), c.asked, c.line);
    // The message dereferences the exercise, which works because it is evaluated only if the parse
    // succeeded against expectation.
    ASSERT_FALSE(parse.ok()) << c.text << " read as " << Describe(*parse.exercise);
    EXPECT_EQ(parse.refusal.kind, c.kind) << c.text;
    EXPECT_EQ(parse.refusal.piece, Cp(c.piece)) << c.text;
  }
}

// The refusal carries a task even though there is no exercise. In the first case the task asked
// for wins over the one a single fraction would suggest; in the second the minus sign gives it.
TEST(ParseFractionExerciseTest, TheRefusalNamesTheTaskAskedForOrInferred) {
  EXPECT_EQ(ParseFractionExercise("2/3", FractionTask::kOrder, kDefault).refusal.task,
            FractionTask::kOrder);
  EXPECT_EQ(ParseFractionExercise("1/4 - 3/4", std::nullopt, kDefault).refusal.task,
            FractionTask::kAddSubtract);
}

// The text says nothing about the method for the GCD, so it comes in as an argument and has to
// reach the exercise unchanged.
TEST(ParseFractionExerciseTest, TheMethodIsKeptInTheExercise) {
  const FractionParse parse =
      ParseFractionExercise("84/360", std::nullopt, kDefault, GcdMethod::kSuccessiveDivision);
  ASSERT_TRUE(parse.ok());
  EXPECT_EQ(parse.exercise->method, GcdMethod::kSuccessiveDivision);
}

// What Go to puts back in the field reads as the same exercise, whatever the number format.
TEST(ExerciseTextTest, ReadsBackAsTheSameExercise) {
  // One exercise per task, with both methods and with terms long enough to be grouped, so that
  // each format has something to change.
  const std::vector<FractionExercise> exercises = {
      {FractionTask::kSimplify, {{84, 360}}, {}, GcdMethod::kPrimeFactors},
      {FractionTask::kAddSubtract,
       {{5, 12}, {7, 18}, {1, 4}},
       {'+', '-'},
       GcdMethod::kSuccessiveDivision},
      {FractionTask::kOrder, {{2000, 3}, {5, 8}, {1234567, 12}}, {}, GcdMethod::kPrimeFactors},
      {FractionTask::kCommonDenominator, {{2, 3}, {5, 8}}, {}, GcdMethod::kPrimeFactors},
  };
  // The last format leaves grouping out altogether: 2000 is written without a symbol.
  for (const char* line : {kDefault, kPointAndComma, kSpaceGrouping, ",2N.20", ",2N.00"}) {
    for (const FractionExercise& exercise : exercises) {
      const std::string text = ExerciseText(exercise, line);
      // Task and method are passed back in because the text cannot carry them: "2/3; 5/8" alone
      // would be read as an ordering, not as a common denominator.
      const FractionParse parse = ParseFractionExercise(text, exercise.task, line, exercise.method);
      ASSERT_TRUE(parse.ok()) << text << " with " << line;
      EXPECT_EQ(*parse.exercise, exercise) << text << " with " << line;
    }
  }
  EXPECT_EQ(ExerciseText(exercises[1], kDefault), "5/12 + 7/18 - 1/4");
  // Lists are written with "; " and not with a comma, which is the decimal symbol in this format.
  EXPECT_EQ(ExerciseText(exercises[2], kDefault), "2.000/3; 5/8; 1.234.567/12");
}

// What the fraction field holds when the number format changes: the same exercise in the new
// notation, or, when it is no exercise yet, the text as typed.
TEST(RewriteExerciseInNewNotationTest, KeepsTheExerciseTheTextMeant) {
  // The grouping symbol changes from "." to ",". Left as typed, "1.000" would have a decimal part
  // in the new format.
  EXPECT_EQ(RewriteExerciseInNewNotation("1.000/3 + 1/2", std::nullopt, kDefault, kPointAndComma),
            "1,000/3 + 1/2");
  // The text is parsed and written anew, so the list separator changes from ", " to "; " as well.
  EXPECT_EQ(RewriteExerciseInNewNotation("2/3, 1.000/7", std::nullopt, kDefault, kPointAndComma),
            "2/3; 1,000/7");
  // A sign without a fraction after it is refused by the parser, so there is no exercise to
  // rewrite and the text stays as it is.
  EXPECT_EQ(RewriteExerciseInNewNotation("5/12 +", std::nullopt, kDefault, kPointAndComma),
            "5/12 +");
  // The new format has no grouping, so the symbol disappears.
  EXPECT_EQ(RewriteExerciseInNewNotation("1.000/3", std::nullopt, kDefault, ",2N.00"), "1000/3");
  EXPECT_EQ(RewriteExerciseInNewNotation("1000 / 3", std::nullopt, kDefault, ",5S.10"), "1000 / 3")
      << "only the decimal places differ: left as typed";
}

// Builds exercises directly, without the parser, so combinations that no text would produce can be
// tried too.
TEST(ValidExerciseTest, HoldsOnlyForExercisesTheEngineWorks) {
  // A zero numerator is allowed; a zero denominator, in the next check, is not.
  EXPECT_TRUE(ValidExercise({FractionTask::kSimplify, {{0, 1}}, {}, GcdMethod::kPrimeFactors}));
  EXPECT_FALSE(ValidExercise({FractionTask::kSimplify, {{1, 0}}, {}, GcdMethod::kPrimeFactors}));
  EXPECT_FALSE(
      ValidExercise({FractionTask::kSimplify, {{1, 2}, {1, 3}}, {}, GcdMethod::kPrimeFactors}));
  // One above the largest term, 2147483647. The field can hold this value, so the limit has to be
  // checked and does not follow from the type.
  EXPECT_FALSE(
      ValidExercise({FractionTask::kSimplify, {{2147483648u, 3}}, {}, GcdMethod::kPrimeFactors}));
  EXPECT_FALSE(ValidExercise({FractionTask::kOrder, {{1, 2}}, {}, GcdMethod::kPrimeFactors}));
  EXPECT_FALSE(
      ValidExercise({FractionTask::kOrder, {{1, 2}, {1, 3}}, {'+'}, GcdMethod::kPrimeFactors}));
  // Two fractions need exactly one sign between them.
  EXPECT_FALSE(
      ValidExercise({FractionTask::kAddSubtract, {{1, 2}, {1, 3}}, {}, GcdMethod::kPrimeFactors}));
  // 1/3 - 1/2 is -1/6, and results below zero are not worked.
  EXPECT_FALSE(ValidExercise(
      {FractionTask::kAddSubtract, {{1, 3}, {1, 2}}, {'-'}, GcdMethod::kPrimeFactors}));
  // Only '+' and '-' count as signs.
  EXPECT_FALSE(ValidExercise(
      {FractionTask::kAddSubtract, {{1, 3}, {1, 2}}, {'*'}, GcdMethod::kPrimeFactors}));
  // A result of exactly zero is still valid.
  EXPECT_TRUE(ValidExercise(
      {FractionTask::kAddSubtract, {{1, 2}, {1, 2}}, {'-'}, GcdMethod::kPrimeFactors}));
}

}  // namespace
}  // namespace orvanta
