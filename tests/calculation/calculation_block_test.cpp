/*
 * Fixes the text the calculation writes and the way typed numbers are read. Montar_Bloco turns the
 * field texts into a block of lines and returns the fields as rewritten, OrganizarValores picks
 * the values to calculate with, and two further functions reshape a single field when it is left
 * or when the settings change. Texts are in code page 1252 while the literals here are UTF-8, so
 * they are converted on the way in or out. A settings line such as ",2N.10" runs through all of
 * it: its first character is the decimal symbol, its fourth the grouping symbol and its fifth the
 * grouping style.
 */
#include "calculation/calculation_block.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localization/calculation_texts.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Fields not listed hold "0", which counts as unused. The array has ten places, so at most ten
// values may be passed.
FieldTexts Fields(const std::vector<std::string>& values) {
  FieldTexts texts;
  texts.fill("0");
  std::size_t i = 0;
  for (const auto& value : values) texts[i++] = Cp(value);
  return texts;
}

// The order of the flags matters: the first asks for the prime factors (d.p.f.) and the second for
// the l.c.m.
CalculationBlock Build(const FieldTexts& texts, OperationFlags flags = {true, true, true, true},
                       const char* language = "EN", const char* line = ",2N.10",
                       const char* number = "1") {
  // The result is dereferenced at once, so the language must be one that has texts; the tests use
  // EN, ES, PT and FR.
  const CalculationTexts calculation_texts = *CalculationTextsFor(language);
  return Montar_Bloco(number, texts, flags, CalculationContext{line, calculation_texts});
}

// Turns result lines into UTF-8, so that signs such as "×" and "º" compare equal to the literals.
std::vector<std::string> Utf8(const std::vector<std::string>& lines) {
  std::vector<std::string> result;
  for (const auto& line : lines) result.push_back(cp1252::ToUtf8(line));
  return result;
}

// The repeated spaces belong to the message and are compared exactly.
const std::vector<std::string> kZeroErrorLines = {
    "Nº[1] Calculation",
    "",
    "",
    "The decomposition in prime factors can  not  be  performed  in  numbers  ",
    "smaller  or  equal  to  zero  (0).",
    "",
    "========================================="};

// Whole blocks compared with golden files of the exact bytes the result view holds.
struct GoldenCase {
  const char* file;
  std::vector<std::string> values;
  const char* language;
  const char* line;
};

TEST(Montar_BlocoTest, MatchesGoldenWorkings) {
  // A file's name gives its values and language. Besides groups of numbers, the cases include
  // single ones: 1, which has no prime factor, the prime 7 and the composite 12.
  const GoldenCase test_cases[] = {
      {"12_18_en.txt", {"12", "18"}, "EN", ",2N.10"},
      {"4096_1296_729_en.txt", {"4.096", "1.296", "729"}, "EN", ",2N.10"},
      {"12_18_es.txt", {"12", "18"}, "ES", ",2N.10"},
      {"4096_1296_pt.txt", {"4.096", "1.296"}, "PT", ",2N.10"},
      {"12_18_fr.txt", {"12", "18"}, "FR", ",2N.10"},
      {"4096_1296_729_fr.txt", {"4.096", "1.296", "729"}, "FR", ",2N.10"},
      {"1_fr.txt", {"1"}, "FR", ",2N.10"},
      {"1_en.txt", {"1"}, "EN", ",2N.10"},
      {"7_en.txt", {"7"}, "EN", ",2N.10"},
      {"12_en.txt", {"12"}, "EN", ",2N.10"},
  };
  for (const auto& test_case : test_cases) {
    const CalculationBlock block = Build(Fields(test_case.values), {true, true, true, true},
                                         test_case.language, test_case.line);
    // Compared as bytes without conversion, so a golden file must keep its encoding, spaces and
    // line endings.
    EXPECT_EQ(BlockText(block.lines), test::ReadTestData(std::string("workings/") + test_case.file))
        << test_case.file;
  }
}

TEST(Montar_BlocoTest, GroupingStylesShapeEveryNumber) {
  const struct {
    // Style 0 groups nothing, 1 groups by threes, 2 by pairs, and 3 takes a last group of three
    // and pairs before it. The last case keeps style 1 but groups with a space.
    const char* line;
    const char* lcm_result;
  } test_cases[] = {
      {",2N.00",
       ":. l.c.m.(123456789, 1000) = 2 × 2 × 2 × 3 × 3 × 5 × 5 × 5 × 3607 × 3803 = 123456789000"},
      {",2N.10",
       ":. l.c.m.(123.456.789, 1.000) = 2 × 2 × 2 × 3 × 3 × 5 × 5 × 5 × 3.607 × 3.803 = "
       "123.456.789.000"},
      {",2N.20",
       ":. l.c.m.(1.23.45.67.89, 10.00) = 2 × 2 × 2 × 3 × 3 × 5 × 5 × 5 × 36.07 × 38.03 = "
       "12.34.56.78.90.00"},
      {",2N.30",
       ":. l.c.m.(12.34.56.789, 1.000) = 2 × 2 × 2 × 3 × 3 × 5 × 5 × 5 × 3.607 × 3.803 = "
       "1.23.45.67.89.000"},
      {".2N 10",
       ":. l.c.m.(123 456 789, 1 000) = 2 × 2 × 2 × 3 × 3 × 5 × 5 × 5 × 3 607 × 3 803 = 123 456 "
       "789 000"},
  };
  for (const auto& test_case : test_cases) {
    FieldTexts texts;
    texts.fill("0");
    texts[0] = "123456789";
    texts[1] = "1000";
    const auto lines = Utf8(Build(texts, {false, true, false, false}, "EN", test_case.line).lines);
    EXPECT_THAT(lines, Contains(test_case.lcm_result)) << test_case.line;
  }
}

TEST(Montar_BlocoTest, NothingTickedGivesHeaderEmptyLineAndSeparator) {
  // The three numbers are valid, yet none appears: without an operation there are no lines about
  // them.
  EXPECT_THAT(Utf8(Build(Fields({"4.096", "1.296", "729"}), {false, false, false, false}).lines),
              ElementsAre("Nº[1] Calculation", "", "========================================="));
  EXPECT_EQ(Build(Fields({"5"}), {false, false, false, false}, "PT", ",2N.10", "10").lines[0],
            Cp("Nº[10] Cálculo"));
}

TEST(Montar_BlocoTest, InvalidInputsGiveTheZeroMessage) {
  // One negative value is enough to refuse the whole calculation, even beside a valid 8. A zero is
  // merely left out.
  const std::vector<std::vector<std::string>> test_cases = {
      {},                    // all ten zero
      {"-3", "8"},           // a negative value
      {"5000000000"},        // reset to zero by the range pass, nothing left
      {"-5000000000", "8"},  // below the 32-bit range still counts as negative
      {"abc", "-"},
  };
  for (const auto& values : test_cases) {
    EXPECT_EQ(Utf8(Build(Fields(values)).lines), kZeroErrorLines);
  }
}

TEST(Montar_BlocoTest, DecimalAndOutOfRangeTextsNeverStopTheCalculation) {
  const auto block = Build(Fields({"12,7", "18"}), {false, true, false, false});
  EXPECT_THAT(Utf8(block.lines), Contains(":. l.c.m.(12, 18) = 2 × 2 × 3 × 3 = 36"));
  EXPECT_EQ(block.texts[0], "12,7");  // a text is only rewritten when it is reset

  // 2147483648 is one above the largest value accepted, so its field is reset to "0" and the
  // calculation goes on with 10 alone.
  const auto large =
      Build(Fields({"10", "0", "0", "0", "2147483648"}), {false, true, false, false});
  EXPECT_EQ(large.texts[4], "0");
  EXPECT_THAT(Utf8(large.lines), Contains(":. l.c.m.(10) = 2 × 5 = 10"));

  // 400 digits are more than a double can hold; the text is treated like any other that is out of
  // range.
  const auto huge = Build(Fields({std::string(400, '9'), "6"}), {false, true, false, false});
  EXPECT_THAT(Utf8(huge.lines), Contains(":. l.c.m.(6) = 2 × 3 = 6"));
  EXPECT_EQ(huge.texts[0], "0");

  // Just below the limit, however many nines follow the decimal symbol.
  const auto below = Build(Fields({"2147483647,9999999999"}), {false, true, false, false});
  // 2147483647 is prime, so its factors and its result are the same number and it appears three
  // times.
  EXPECT_THAT(Utf8(below.lines),
              Contains(":. l.c.m.(2.147.483.647) = 2.147.483.647 = 2.147.483.647"));
}

TEST(Montar_BlocoTest, OrganizesInputsLikeThePupilTypedThem) {
  // The zero between the numbers is skipped and 18 becomes the second value.
  const auto zero_in_middle = Build(Fields({"12", "0", "18"}), {true, false, false, false});
  EXPECT_THAT(Utf8(zero_in_middle.lines), Contains(":. d.p.f.(12, 18) = 2 × 2 × 3 × 3"));

  // Only the first 1 counts. The later ones are reset, "1,5" among them since its whole part is 1,
  // which leaves 1 and 7.
  const auto some = Build(Fields({"1", "7", "1", "1,5"}), {true, false, false, false});
  EXPECT_THAT(Utf8(some.lines), Contains(":. d.p.f.(1, 7) = 7"));
  EXPECT_EQ(some.texts[2], "0");
  EXPECT_EQ(some.texts[3], "0");
}

TEST(OrganizarValoresTest, FillsSlotsInFieldOrder) {
  FieldTexts texts;
  texts.fill("0");
  texts[1] = "30";
  texts[4] = "20";
  texts[8] = "10";
  const auto organized = OrganizarValores(texts, ",2N.10");
  EXPECT_EQ(organized.state.Qtd_Valores, 3);
  // Fields 1, 4 and 8 move up to slots 0, 1 and 2 without being sorted by size, and the unused
  // slots are zero.
  EXPECT_THAT(organized.state.Valores, ElementsAre(30, 20, 10, 0, 0, 0, 0, 0, 0, 0));
  // Both fields give the largest value accepted and both are kept: a repeated number is not
  // dropped, unlike a repeated 1.
  const auto limit = OrganizarValores(Fields({"2147483647", "2147483647,9"}), ",2N.10");
  EXPECT_EQ(limit.state.Qtd_Valores, 2);
  EXPECT_EQ(limit.state.Valores[1], 2147483647);
}

// Fractions that a real rounds up to the next whole number: the passes count the whole part of
// the digits typed.
TEST(OrganizarValoresTest, CountsTheWholePartOfTheDigitsTyped) {
  // As a double, 12,9999999999999999 would become 13, and 2147483647,9999999999 would become
  // 2147483648 and be reset as out of range.
  const auto organized = OrganizarValores(
      Fields({"12,9999999999999999", "2147483646,9999999", "2147483647,9999999999",
              "1,99999999999999999", "0,99999999999999999", "2147483648,0000000001"}),
      ",2N.10");
  // Four values are left: 0,99999999999999999 has whole part 0 and counts as unused, and the last
  // one exceeds the limit.
  EXPECT_THAT(organized.state.Valores,
              ElementsAre(12, 2147483646, 2147483647, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(organized.state.Qtd_Valores, 4);
  EXPECT_EQ(organized.texts[2], Cp("2147483647,9999999999")) << "in range: kept";
  EXPECT_EQ(organized.texts[5], "0") << "out of range: reset";
}

struct FieldCase {
  const char* typed;
  const char* shown;
};

TEST(NormalizeFieldTest, LeavingAFieldShowsTheGroupedIntegerPart) {
  // A minus counts only in front, so "1-5" gives 15, and "-0,9" gives 0 without a sign. The range
  // limit of the calculation does not apply here: 5000000000 is grouped and kept.
  const FieldCase test_cases[] = {
      {"4096", "4.096"},
      {"12,7", "12"},
      {"abc", "0"},
      {"", "0"},
      {"-15", "-15"},
      {"1-5", "15"},
      {"5000000000", "5.000.000.000"},
      {"1.234,9", "1.234"},
      {"-0,9", "0"},
      // The digits typed, however many, never rounded through a real.
      {"99999999999999999999999", "99.999.999.999.999.999.999.999"},
      {"123456789012345678901234567890", "123.456.789.012.345.678.901.234.567.890"},
      {"12,9999999999999999", "12"},
      {"2147483646,9999999", "2.147.483.646"},
      {"-9007199254740993,5", "-9.007.199.254.740.993"},
  };
  for (const auto& test_case : test_cases) {
    EXPECT_EQ(NormalizeField(test_case.typed, ",2N.10"), test_case.shown) << test_case.typed;
  }
  const std::string nines(400, '9');
  EXPECT_EQ(NormalizeField(nines, ",2N.00"), nines);
  // 9007199254740993 is 2 to the power 53 plus 1, the first whole number a double cannot hold. The
  // final 3 shows that the digits were never converted.
  EXPECT_EQ(NormalizeField("9007199254740993", ",2N.20"), "90.07.19.92.54.74.09.93");
  EXPECT_EQ(NormalizeField("9007199254740993", ",2N.30"), "9.00.71.99.25.47.40.993");
  EXPECT_EQ(NormalizeField("9007199254740993", ".2N 10"), "9 007 199 254 740 993");
}

TEST(RewriteInNewNotationTest, KeepsTheNumberWhenTheSettingsChange) {
  // The text is read by the old line and written by the new one: in "4,096" the comma groups under
  // ".2N,10", whereas the new line would read it as 4. A fraction survives, unlike on leaving a
  // field, so "12,5" becomes "12.5". If neither symbol nor the grouping style changes, the text is
  // returned as it is, even "abc" or "12,5,3".
  const struct {
    const char* text;
    const char* old_line;
    const char* new_line;
    const char* rewritten;
  } test_cases[] = {
      {"4.096", ",2N.10", ".2N,10", "4,096"},
      {"1.296", ",2N.10", ".2N,10", "1,296"},
      {"4,096", ".2N,10", ",2N.10", "4.096"},
      {"12,5", ",2N.10", ".2N,10", "12.5"},  // typed and not yet left
      {"2.147.483.647", ",2N.10", ",2N.30", "2.14.74.83.647"},
      {"123.456.789.012.345.678.901", ",2N.10", ".2N 00", "123456789012345678901"},
      {"-15", ",2N.10", ".2N,10", "-15"},
      {"abc", ",2N.10", ".2N,10", "0"},
      // Only the places, the hidden decimals or the leading zero changed: the text stays.
      {"4096", ",2N.10", ",5S.11", "4096"},
      {"12,5,3", ",2N.10", ",7N.11", "12,5,3"},
      {"abc", ",2N.10", "xyz", "abc"},  // a short line falls back to the default notation
  };
  for (const auto& test_case : test_cases) {
    EXPECT_EQ(RewriteInNewNotation(test_case.text, test_case.old_line, test_case.new_line),
              test_case.rewritten)
        << test_case.text << " " << test_case.new_line;
  }
}

}  // namespace
}  // namespace orvanta
