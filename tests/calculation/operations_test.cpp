/*
 * Checks the written working of prime factorization, LCM, GCD and GCD by successive division, down
 * to the spaces. RunOperation feeds numbers to an operation and returns its text as UTF-8 lines,
 * while the division table is also tested by itself. A full working has a title, a rule of dashes,
 * the steps, a result line and a sentence justified to 73 columns. The doubled spaces in the
 * expected sentences therefore depend on the length of the numbers in them.
 */
#include "calculation/operations.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localization/calculation_texts.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;
using test::CrLfLines;
using ::testing::Contains;
using ::testing::ElementsAre;

using Operation = std::string (*)(const CalculationState&, const CalculationContext&);

std::vector<std::string> RunOperation(Operation operation, std::vector<int32_t> values,
                                      const char* settings_line = ",2N.10",
                                      const char* language = "EN") {
  CalculationState state;
  for (int32_t v : values) state.Valores[state.Qtd_Valores++] = v;
  const CalculationTexts texts = *CalculationTextsFor(language);
  const std::string text = operation(state, CalculationContext{settings_line, texts});
  // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and can't be used
  // in a function that returns lines.
  EXPECT_TRUE(text.ends_with("\r\n\r\n"));
  std::vector<std::string> lines;
  // Decoded so that expected strings can be written as plain UTF-8. From here on size() no longer
  // gives columns, as × and accented letters take two bytes.
  for (const auto& line : CrLfLines(text)) lines.push_back(cp1252::ToUtf8(line));
  return lines;
}

std::vector<std::string> Lines(int32_t a) {
  return Tabela_Divisao(std::vector{a}, ",2N.10").lines;
}

// Each row divides what it can by the prime on its right and copies the rest: 12, 18 by 2 gives 6,
// 9, and by 2 again gives 3, 9, since 9 isn't divisible. Dots pad a quotient to the width its
// column had in the first row. A list gets a leading space, a single number doesn't.
TEST(Tabela_DivisaoTest, RowsPadWithDotsAndEndWithTheDivisor) {
  EXPECT_THAT(Tabela_Divisao(std::vector{12, 18}, ",2N.10").lines,
              ElementsAre(" 12, 18 |2", " .6, .9 |2", " .3, .9 |3", " .1, .3 |3", " .1, .1 |"));
  EXPECT_THAT(Lines(12), ElementsAre("12 |2", ".6 |2", ".3 |3", ".1 |"));
  EXPECT_THAT(Lines(13), ElementsAre("13 |13", ".1 |"));
  EXPECT_THAT(Lines(1), ElementsAre("1 |"));
  EXPECT_THAT(Tabela_Divisao(std::vector{7, 1, 7}, ",2N.10").lines,
              ElementsAre(" 7, 1, 7 |7", " 1, 1, 1 |"));
  const auto with_one = Tabela_Divisao(std::vector{4096, 1}, ",2N.10").lines;
  EXPECT_EQ(with_one[0], " 4.096, 1 |2");
  EXPECT_EQ(with_one[1], " 2.048, 1 |2");
  // The fifth character of the settings line switches the thousands separator, and with it the
  // column width: 648 under 1296 needs one dot.
  const auto without_groups = Tabela_Divisao(std::vector{4096, 1296}, ",2N.00").lines;
  EXPECT_EQ(without_groups[0], " 4096, 1296 |2");
  EXPECT_EQ(without_groups[1], " 2048, .648 |2");
}

TEST(Tabela_DivisaoTest, LargePrimesAreFoundWithoutSteppingThroughEveryCandidate) {
  const auto table = Tabela_Divisao(std::vector{2147483647, 2147483629, 6}, ",2N.10");
  EXPECT_THAT(table.divisors, ElementsAre(2, 3, 2147483629, 2147483647));
  EXPECT_EQ(table.lines.back(), " ............1, ............1, 1 |");
}

// For several numbers the factors are the divisors of the shared table, 2 × 2 × 3 × 3 = 36, not
// those of the product 216.
TEST(FatoracaoTest, TwelveAndEighteen) {
  EXPECT_THAT(
      RunOperation(Fatoracao, {12, 18}),
      ElementsAre("Decomposition in prime factors", std::string(30, '-'), "", " 12, 18 |2",
                  " .6, .9 |2", " .3, .9 |3", " .1, .3 |3", " .1, .1 |", "", "Result:", "",
                  ":. d.p.f.(12, 18) = 2 × 2 × 3 × 3", "",
                  "The decomposition in prime factors of the numbers 12, 18 is equal to 2 × ",
                  "2  ×  3  ×  3.", ""));
}

// A 1 has no prime factors, so nothing follows the equals sign; two 7s are divided in the same row
// and count once.
TEST(FatoracaoTest, SingleValuesAndDuplicates) {
  const auto twelve = RunOperation(Fatoracao, {12});
  EXPECT_THAT(twelve, Contains(":. d.p.f.(12) = 2 × 2 × 3"));
  EXPECT_THAT(
      twelve,
      Contains("The decomposition in prime factors of the number 12 is equal to 2 × 2 ×  "));
  EXPECT_THAT(twelve, Contains("3."));
  const auto one = RunOperation(Fatoracao, {1});
  EXPECT_THAT(one, Contains(":. d.p.f.(1) = "));
  EXPECT_THAT(
      one, Contains("The decomposition in  prime  factors  of  the  number  1  is  equal  to  "));
  EXPECT_THAT(RunOperation(Fatoracao, {7, 1, 7}), Contains(":. d.p.f.(7, 1, 7) = 7"));
}

TEST(MMCTest, TwelveAndEighteen) {
  EXPECT_THAT(
      RunOperation(MMC, {12, 18}),
      ElementsAre("Least Common Multiple - LCM", std::string(27, '-'), "", " 12, 18 |2",
                  " .6, .9 |2", " .3, .9 |3", " .1, .3 |3", " .1, .1 |", "", "Result:", "",
                  ":. l.c.m.(12, 18) = 2 × 2 × 3 × 3 = 36", "",
                  "The least common  multiple  of  the  numbers  12,  18  is  equal  to  36.", ""));
}

// The result line gives the factors and then their product, even where both are the same 7. For 1
// the factor list is empty, which leaves two spaces between the equals signs.
TEST(MMCTest, EdgeCases) {
  const auto seven = RunOperation(MMC, {7});
  EXPECT_THAT(seven, Contains(":. l.c.m.(7) = 7 = 7"));
  EXPECT_THAT(seven, Contains("The  least  common  multiple  of  a  single  number  is  he."));
  EXPECT_THAT(RunOperation(MMC, {1}), Contains(":. l.c.m.(1) =  = 1"));
  EXPECT_THAT(RunOperation(MMC, {6, 10, 15}), Contains(":. l.c.m.(6, 10, 15) = 2 × 3 × 5 = 30"));
  EXPECT_THAT(RunOperation(MMC, {4, 4}), Contains(":. l.c.m.(4, 4) = 2 × 2 = 4"));
  const auto catalogue = RunOperation(MMC, {4096, 1296, 729});
  EXPECT_THAT(
      catalogue,
      Contains("The least common multiple of the numbers 4.096, 1.296, 729 is equal  to  "));
  EXPECT_THAT(catalogue, Contains("2.985.984."));
}

// The product of two primes near 2^31 exceeds 2^53 and of three exceeds 2^63: the result must
// still be exact.
TEST(MMCTest, ExactProductBeyondDoublePrecisionAnd64Bits) {
  EXPECT_THAT(RunOperation(MMC, {2147483647, 2147483629}),
              Contains(":. l.c.m.(2.147.483.647, 2.147.483.629) = 2.147.483.629 × 2.147.483.647 = "
                       "4.611.685.975.477.714.963"));
  const auto three = RunOperation(MMC, {2147483647, 2147483629, 2147483587}, ",2N.00");
  EXPECT_THAT(three, Contains(":. l.c.m.(2147483647, 2147483629, 2147483587) = 2147483587 × "
                              "2147483629 × 2147483647 = 9903519940736477367306812281"));
}

// The factor tables go from the largest number to the smallest, 18 before 12, while the result
// keeps the order of entry. The factors common to both lists, 2 and 3, give 6.
TEST(MDCTest, TwelveAndEighteen) {
  EXPECT_THAT(
      RunOperation(MDC, {12, 18}),
      ElementsAre("Greatest Common Divisor - GCD", std::string(29, '-'), "", "18 |2", ".9 |3",
                  ".3 |3", ".1 |", "", "12 |2", ".6 |2", ".3 |3", ".1 |", "", "",
                  "d.p.f.(18) = 2 × 3 × 3", "d.p.f.(12) = 2 × 2 × 3", "", "Result:", "",
                  ":. g.c.d.(12, 18) = 2 × 3 = 6", "",
                  "The greatest common divisor  of  the  numbers  12,  18  is  equal  to  6.", ""));
}

struct GcdCase {
  std::vector<int32_t> values;
  const char* result_line;
};

// A factor counts as often as all the numbers have it: 8 = 2 × 2 × 2, 12 = 2 × 2 × 3 and 20 = 2 ×
// 2 × 5 share two 2s, so 4. With no shared factor the line goes straight to 1, unlike the LCM of
// 1, which keeps its empty factor list.
TEST(MDCTest, SharedFactorsCountMultiplicity) {
  const GcdCase test_cases[] = {
      {{8, 12, 20}, ":. g.c.d.(8, 12, 20) = 2 × 2 = 4"},
      {{12, 1}, ":. g.c.d.(12, 1) = 1"},
      {{4, 9}, ":. g.c.d.(4, 9) = 1"},
      {{7}, ":. g.c.d.(7) = 7 = 7"},
      {{1}, ":. g.c.d.(1) = 1"},
      {{18, 12}, ":. g.c.d.(18, 12) = 2 × 3 = 6"},
      {{8, 24}, ":. g.c.d.(8, 24) = 2 × 2 × 2 = 8"},
      {{24, 36}, ":. g.c.d.(24, 36) = 2 × 2 × 3 = 12"},
      {{4096, 1296}, ":. g.c.d.(4.096, 1.296) = 2 × 2 × 2 × 2 = 16"},
      {{2147483647, 2147483647},
       ":. g.c.d.(2.147.483.647, 2.147.483.647) = 2.147.483.647 = 2.147.483.647"},
  };
  for (const auto& test_case : test_cases) {
    EXPECT_THAT(RunOperation(MDC, test_case.values), Contains(test_case.result_line))
        << test_case.result_line;
  }
  const auto eight = RunOperation(MDC, {8, 12, 20});
  EXPECT_THAT(eight, Contains("d.p.f.(20) = 2 × 2 × 5"));
  EXPECT_THAT(eight, Contains("d.p.f.(8) = 2 × 2 × 2"));
  EXPECT_THAT(RunOperation(MDC, {12, 1}), Contains("d.p.f.(1) = "));
  EXPECT_THAT(RunOperation(MDC, {7}),
              Contains("The  greatest  common  divisor  of  a  single  number  is  he."));
}

// Each row's divisor and rest become the next row's dividend and divisor: 4096 = 3 × 1296 + 208,
// then 1296 = 6 × 208 + 48. The row with rest 0 ends the chain, and its divisor, 16, is the
// answer.
TEST(DSTest, FourThousandAndNinetySixAndOneThousandTwoHundredNinetySix) {
  EXPECT_THAT(
      RunOperation(DS, {4096, 1296}),
      ElementsAre("GCD - By Successive Division", std::string(28, '-'), "", "",
                  " 4.096 ÷ 1.296 = 3 Rest = 208", "", " 1.296 ÷ 208 = 6 Rest = 48", "",
                  " 208 ÷ 48 = 4 Rest = 16", "", " 48 ÷ 16 = 3 Rest = 0", "", "Result:", "",
                  ":. g.c.d.(4.096, 1.296) = 16", "",
                  "The greatest common divisor of the numbers 4.096, 1.296 is equal  to  16.", ""));
}

TEST(DSTest, EdgeCases) {
  const auto twelve = RunOperation(DS, {12, 18});
  // The larger number is the first dividend, whatever the order of entry.
  EXPECT_THAT(twelve, Contains(" 18 ÷ 12 = 1 Rest = 6"));
  EXPECT_THAT(twelve, Contains(":. g.c.d.(12, 18) = 6"));
  EXPECT_THAT(RunOperation(DS, {5, 5}), Contains(" 5 ÷ 5 = 1 Rest = 0"));
  EXPECT_THAT(RunOperation(DS, {7, 1}), Contains(" 7 ÷ 1 = 7 Rest = 0"));
  EXPECT_THAT(RunOperation(DS, {12, 18}, ",2N.10", "ES"), Contains(" 18 ÷ 12 = 1 Resto = 6"));
  // With one number or three there are no steps and no result, only the explanation under the
  // title.
  for (const auto& values : {std::vector<int32_t>{7}, std::vector<int32_t>{2, 3, 4}}) {
    EXPECT_THAT(
        RunOperation(DS, values),
        ElementsAre("GCD - By Successive Division", std::string(28, '-'), "", "",
                    "The calculation by successive division can only be used to identify the  ",
                    "greatest  common  divisor  of  two  numbers.", ""));
  }
}

TEST(LanguagesTest, SpanishGcdTitleKeepsItsTrailingSpaceInTheUnderline) {
  const auto lines = RunOperation(MDC, {12, 18}, ",2N.10", "ES");
  EXPECT_EQ(lines[0], "Máximo Común Divisor - MCD ");
  // 27 counts the title's characters with the trailing space. It is a literal because lines[0] is
  // UTF-8 by now, where á and ú make it 29 bytes.
  EXPECT_EQ(lines[1], std::string(27, '-'));
  EXPECT_THAT(lines, Contains(":. m.c.d.(12, 18) = 2 × 3 = 6"));
  EXPECT_THAT(lines, Contains("Resultados:"));
  const auto pt = RunOperation(MMC, {12, 18}, ",2N.10", "PT");
  EXPECT_EQ(pt[0], "Mínimo Múltiplo Comum - MMC");
  EXPECT_THAT(pt, Contains(":. m.m.c.(12, 18) = 2 × 2 × 3 × 3 = 36"));
}

}  // namespace
}  // namespace orvanta
