/*
 * Checks both directions between numbers and text: writing with grouping and decimal symbols, and
 * reading what a user typed. Functions that take a settings line get their symbols and grouping
 * style from it, as Ler_Config decodes it; the others receive them as arguments. Reading has two
 * routes: CFormatNum gives a double, while ReadTypedNumber keeps the digits as text, so long
 * numbers and long fractions survive. PlainNumberText and FormatTypedNumber write such digits back
 * without rounding.
 */
#include "calculation/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace orvanta {
namespace {

struct IntegerCase {
  double value;
  int style;
  const char* expected;
};

// Style 1 groups by threes, 2 by pairs, and 3 keeps the last three digits together and pairs those
// before them. Styles 0 and 7 leave the digits ungrouped. The fraction is cut toward zero, so
// -12.9 gives -12, and -0.9 gives 0 without a sign.
TEST(FormatNumIntTest, GroupsDigitsByStyle) {
  const IntegerCase test_cases[] = {
      {0, 1, "0"},
      {999, 1, "999"},
      {1000, 1, "1.000"},
      {-1234567, 1, "-1.234.567"},
      {2147483647, 1, "2.147.483.647"},
      {100, 2, "1.00"},
      {12345678, 2, "12.34.56.78"},
      {12, 2, "12"},
      {1234, 3, "1.234"},
      {123456, 3, "1.23.456"},
      {1234567, 3, "12.34.567"},
      {12345, 3, "12.345"},
      {123456789, 3, "12.34.56.789"},
      {123, 3, "123"},
      {123456789, 0, "123456789"},
      {123456789, 7, "123456789"},
      {12.9, 1, "12"},
      {-12.9, 1, "-12"},
      {-0.9, 1, "0"},
  };
  for (const auto& test_case : test_cases) {
    EXPECT_EQ(FormatNumInt(test_case.value, ".", test_case.style), test_case.expected)
        << test_case.value << " style " << test_case.style;
  }
  EXPECT_EQ(FormatNumInt(1234567.0, " ", 1), "1 234 567");
}

TEST(FormatNumIntTest, WritesEveryDigitOfHugeValues) {
  // 1e20 is too large for a 64-bit integer, so the digits cannot come from a plain integer cast.
  EXPECT_EQ(FormatNumInt(1e20, ".", 1), "100.000.000.000.000.000.000");
  EXPECT_EQ(FormatNumInt(-5e18, ".", 0), "-5000000000000000000");
  // Beyond 2^53 a real stands for the shortest decimal that reads back as it, not for its
  // binary expansion (99999999999999991611392 and 12345678901234599936).
  EXPECT_EQ(FormatNumInt(1e23, ".", 0), "100000000000000000000000");
  EXPECT_EQ(FormatNumInt(1.23456789012346e19, ".", 1), "12.345.678.901.234.600.000");
  // The literal itself already rounds to 9007199254740992, because 2^53 + 1 has no double.
  EXPECT_EQ(FormatNumInt(9007199254740993.0, ".", 0), "9007199254740992");
  // This is 2147483647 × 2147483629, a product of two values in the 32-bit range that needs more
  // digits than a double holds. The mpz_class argument keeps them exact.
  EXPECT_EQ(FormatNumInt(mpz_class("4611685975477714963"), ".", 1), "4.611.685.975.477.714.963");
  EXPECT_EQ(FormatNumInt(INFINITY, ".", 1), "0");
}

TEST(FormatNumTest, PreviewExamples) {
  const double v = 123456789.567345;
  EXPECT_EQ(FormatNum(v, ".", ",", 1, 2, 0, false), "123.456.789,57");
  EXPECT_EQ(FormatNum(-v, ".", ",", 1, 2, 0, false), "-123.456.789,57");
  // The first digit cut off is a 5, which does not round up: 567345 at five places gives 56734. At
  // two places the cut digit is 7, so 56 becomes 57.
  EXPECT_EQ(FormatNum(v, ".", ",", 1, 5, 0, false), "123.456.789,56734");
  EXPECT_EQ(FormatNum(v, ".", ",", 1, 7, 0, false), "123.456.789,5673450");
  EXPECT_EQ(FormatNum(v, ".", ",", 3, 2, 0, false), "12.34.56.789,57");
  EXPECT_EQ(FormatNum(v, ".", ",", 0, 2, 0, false), "123456789,57");
}

TEST(FormatNumTest, ZeroStyleHideFlagAndRounding) {
  EXPECT_EQ(FormatNum(0.73, ".", ",", 1, 2, 0, false), "0,73");
  // A 1 in the sixth argument leaves out the zero before the decimal symbol.
  EXPECT_EQ(FormatNum(0.73, ".", ",", 1, 2, 1, false), ",73");
  EXPECT_EQ(FormatNum(5, ".", ",", 1, 2, 0, false), "5,00");
  // The last argument drops the decimals of a whole number.
  EXPECT_EQ(FormatNum(5, ".", ",", 1, 2, 0, true), "5");
  EXPECT_EQ(FormatNum(0.596, ".", ",", 1, 2, 0, false), "0,60");
  // Rounding carries into the whole part, so grouping has to follow it: 999.996 below becomes
  // 1.000,00 with a new group.
  EXPECT_EQ(FormatNum(9.997, ".", ",", 1, 2, 0, false), "10,00");
  EXPECT_EQ(FormatNum(999.995, ".", ",", 1, 2, 0, false), "999,99");  // a 5 never rounds up
  EXPECT_EQ(FormatNum(999.996, ".", ",", 1, 2, 0, false), "1.000,00");
}

struct ReadingCase {
  const char* text;
  double expected;
};

// Grouping symbols and stray characters are dropped, and a minus counts only in first place, so
// --5 is -5 but x-5 is 5. With several decimal symbols the last one counts: 12,5,3 reads as 125.3.
// A text without digits reads as 0.
TEST(CFormatNumTest, ReadsTypedTextsWithDefaultSymbols) {
  const ReadingCase test_cases[] = {
      {"4.096", 4096},
      {"1.234,5", 1234.5},
      {"12,5,3", 125.3},
      {"--5", -5},
      {"x-5", 5},
      {"abc", 0},
      {"-", 0},
      {",", 0},
      {"-,", 0},
      {" 42 ", 42},
      {"1-5", 15},
      {"", 0},
      {"1.234.567", 1234567},
  };
  for (const auto& test_case : test_cases) {
    EXPECT_DOUBLE_EQ(CFormatNum(test_case.text, ".", ","), test_case.expected) << test_case.text;
  }
  // With the symbols swapped, the last full stop is the decimal symbol and the one before it is
  // dropped.
  EXPECT_DOUBLE_EQ(CFormatNum("1.234.567", ",", "."), 1234.567);
}

// The largest double is about 1.8e308, so 400 nines overflow and give 0 rather than infinity,
// while 300 nines still fit.
TEST(CFormatNumTest, TextTooLargeForARealReadsZero) {
  EXPECT_EQ(CFormatNum(std::string(400, '9'), ".", ","), 0.0);
  EXPECT_EQ(CFormatNum("-" + std::string(400, '9'), ".", ","), 0.0);
  EXPECT_DOUBLE_EQ(CFormatNum(std::string(300, '9'), ".", ","), 1e300);
}

TEST(CFormatNumIntTest, NeverFails) {
  EXPECT_EQ(CFormatNumInt("12,7", ".", ","), 12);
  EXPECT_EQ(CFormatNumInt("-12,7", ".", ","), -12);
  // Values outside the 32-bit range stop at its nearest end and keep their sign. The lower end is
  // written as a subtraction because 2147483648 does not fit an int literal.
  EXPECT_EQ(CFormatNumInt("5000000000", ".", ","), 2147483647);
  EXPECT_EQ(CFormatNumInt("-5000000000", ".", ","), -2147483647 - 1);
}

// A real rounds these up before the fraction is cut; the digits never do.
TEST(CFormatNumIntTest, TheIntegerPartComesFromTheDigitsTyped) {
  const struct {
    const char* text;
    int32_t expected;
  } test_cases[] = {
      {"12,9999999999999999", 12},
      {"2147483646,9999999", 2147483646},
      {"2147483647,9999999999", 2147483647},
      {"-7,99999999999999999", -7},
      {"-2147483648,9999999999", -2147483647 - 1},
  };
  for (const auto& test_case : test_cases) {
    EXPECT_EQ(CFormatNumInt(test_case.text, ".", ","), test_case.expected) << test_case.text;
  }
}

// The whole part loses leading zeros but keeps at least one digit, and the fraction loses trailing
// zeros: 007,2500 gives 7 and 25. Zeros at the start of a fraction stay, since they carry its
// value. The sign survives in -0,5 but not in -0, where nothing is left for it to apply to.
TEST(ReadTypedNumberTest, KeepsEveryDigitWithTheCleaningRules) {
  const struct {
    const char* text;
    bool negative;
    const char* whole;
    const char* fraction;
  } test_cases[] = {
      {"123456789012345678901234567890", false, "123456789012345678901234567890", ""},
      {"1.234,5", false, "1234", "5"},
      {"12,5,3", false, "125", "3"},
      {"--5", true, "5", ""},
      {"x-5", false, "5", ""},
      {"007,2500", false, "7", "25"},
      {"-0,5", true, "0", "5"},
      {"-0", false, "0", ""},
      {"-,", false, "0", ""},
      {"abc", false, "0", ""},
      {"", false, "0", ""},
      {",0000000000000000000001", false, "0", "0000000000000000000001"},
  };
  for (const auto& test_case : test_cases) {
    const TypedNumber number = ReadTypedNumber(test_case.text, ".", ",");
    EXPECT_EQ(number.negative, test_case.negative) << test_case.text;
    EXPECT_EQ(number.whole, test_case.whole) << test_case.text;
    EXPECT_EQ(number.fraction, test_case.fraction) << test_case.text;
  }
  // Whole cuts toward zero, so -0,9 gives 0 even though the number itself is marked negative.
  EXPECT_EQ(ReadTypedNumber("-12,9", ".", ",").Whole(), -12);
  EXPECT_EQ(ReadTypedNumber("-0,9", ".", ",").Whole(), 0);
}

// The first character is the decimal symbol, the fourth the grouping symbol and the fifth the
// grouping style. A line that is too short gives the same symbols as ,2N.10.
TEST(CurrentSettingsTest, DecodesTheSettingsLine) {
  const Config_Numerica fallback = Ler_Config(",2N.10");
  EXPECT_EQ(fallback.SimboloD, ',');
  EXPECT_EQ(fallback.SimboloA, '.');
  EXPECT_EQ(fallback.Agrupamento, 1);
  const Config_Numerica other = Ler_Config(".3S,00");
  EXPECT_EQ(other.SimboloD, '.');
  EXPECT_EQ(other.SimboloA, ',');
  EXPECT_EQ(other.Agrupamento, 0);
  // An unknown style in the settings falls back to 1, whereas FormatNumInt given 7 directly does
  // not group at all.
  EXPECT_EQ(Ler_Config(",2N.70").Agrupamento, 1);
  EXPECT_EQ(Ler_Config("abc").SimboloD, ',');
  EXPECT_EQ(Ler_Config("abc").SimboloA, '.');
}

TEST(CurrentSettingsTest, EqualSymbolsGroupWithStoredSymbolButReadWithFullStop) {
  EXPECT_EQ(PFormatNumInt(",2N,10", 1234.0), "1,234");
  // The comma is taken as the decimal symbol when reading, so the text written for 1234 reads back
  // as 1.234.
  EXPECT_DOUBLE_EQ(PCFormatNum(",2N,10", "1,234"), 1.234);
  EXPECT_EQ(PFormatNumInt(",2N.00", 4096.0), "4096");
  EXPECT_EQ(PFormatNumInt("xyz", 4096.0), "4.096");
  EXPECT_EQ(PFormatNumInt(",2N.30", 123456.0), "1.23.456");
}

// The decimal symbol of the settings line is kept, while grouping and trailing zeros of the
// fraction go, so 12,70 becomes 12,7. The two places in the line do not shorten 0,0000001.
TEST(PlainNumberTextTest, KeepsTheDigitsTypedWithoutGrouping) {
  const struct {
    const char* line;
    const char* typed;
    const char* stored;
  } test_cases[] = {
      {",2N.10", "2147483648", "2147483648"},
      {",2N.10", "-15", "-15"},
      {",2N.10", "abc", "0"},
      {",2N.10", "-0", "0"},
      {",2N.10", "12,70", "12,7"},
      {".2N,10", "12.7", "12.7"},
      {",2N.10", "0,0000001", "0,0000001"},
      {",2N.10", "-0,25", "-0,25"},
      {",2N.10", "7,999999999999999", "7,999999999999999"},
      {",2N.10", "123.456.789.012.345.678.901.234.567.890", "123456789012345678901234567890"},
      {",2N.10", "1,00000000000000000001", "1,00000000000000000001"},
  };
  for (const auto& test_case : test_cases) {
    EXPECT_EQ(PlainNumberText(test_case.line, test_case.typed), test_case.stored)
        << test_case.line << " " << test_case.typed;
  }
  // What is stored reads back as the number typed, in every notation.
  for (const char* line : {",2N.10", ".2N,10", ";2N 30"}) {
    // Taken from the settings line so that the same three numbers are typed correctly in each
    // notation. The third ends in a bare decimal symbol and has an empty fraction.
    const std::string decimal(1, Ler_Config(line).SimboloD);
    for (const std::string& typed :
         {"-1234" + decimal + "0625", "99999999999999999999" + decimal + "5", "7" + decimal}) {
      // This overload takes the settings line first and the text second, while the one with
      // separate symbols starts with the text.
      const TypedNumber stored = ReadTypedNumber(line, PlainNumberText(line, typed));
      const TypedNumber expected = ReadTypedNumber(line, typed);
      EXPECT_EQ(stored.negative, expected.negative) << line << " " << typed;
      EXPECT_EQ(stored.whole, expected.whole) << line << " " << typed;
      EXPECT_EQ(stored.fraction, expected.fraction) << line << " " << typed;
    }
  }
}

// The typed text is read with a full stop for grouping and a comma for decimals, whatever the line
// says; the line governs only the writing. Its number of places is not applied, so -1234567,5
// becomes -1,234,567.5 with no zero added.
TEST(FormatTypedNumberTest, WritesTheSameNumberInAnotherNotation) {
  const struct {
    const char* line;
    const char* typed;
    const char* written;
  } test_cases[] = {
      {",2N.10", "4096", "4.096"},
      {".2N,10", "4096", "4,096"},
      {".2N,10", "-1234567,5", "-1,234,567.5"},
      {";2N 30", "1234567,25", "12 34 567;25"},
      {",2N.00", "-0,5", "-0,5"},
      {",2N.10", "123456789012345678901234567890", "123.456.789.012.345.678.901.234.567.890"},
  };
  for (const auto& test_case : test_cases) {
    EXPECT_EQ(FormatTypedNumber(test_case.line, ReadTypedNumber(test_case.typed, ".", ",")),
              test_case.written)
        << test_case.line << " " << test_case.typed;
  }
}

}  // namespace
}  // namespace orvanta
