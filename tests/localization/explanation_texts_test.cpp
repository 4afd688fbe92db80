/*
 * Checks the explanation texts, from their exact size and layout down to the arithmetic in their
 * worked examples. Text fetches one text of the main window by name and language code, and Lines
 * splits it, so most tests address a text by line index. Comparisons are made on code page 1252
 * bytes, with U converting the expected UTF-8 literals. The last tests tie the texts to other
 * sources: the fraction engine's own answers, and a stored file for the French example.
 */
#include <gtest/gtest.h>

#include "calculation/fraction_input.hpp"
#include "calculation/fraction_working.hpp"
#include "calculation/number_format.hpp"
#include "files/text_file.hpp"
#include "localization/catalogue.hpp"
#include "localization/languages.hpp"
#include "support/language_codes.hpp"
#include "support/text_and_data.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

// One byte per character after conversion, so sizes and hyphen rows can be compared as character
// counts.
std::string U(std::string_view utf8) {
  return cp1252::FromUtf8(utf8);
}

// The order matters: the titles table below has its columns in this same order and is read with
// the same index.
constexpr std::string_view kNames[8] = {
    "Txt_NumerosPrimos", "Txt_NumerosCompostos", "Txt_Decomposicao", "Txt_ExemploDecomposicao",
    "Txt_MMC",           "Txt_ExemploMMC",       "Txt_MDC",          "Txt_ExemploMDC"};

// A text that is not found becomes a visible marker, so the comparisons fail with a readable value
// instead of reading an empty optional.
std::string Text(std::string_view name, std::string_view code) {
  return BuscarTexto(Window::TForm1, name, code).value_or("<missing>");
}

std::vector<std::string> Lines(std::string_view name, std::string_view code) {
  return SplitLines(Text(name, code));
}

// Counts CR LF pairs plus one, so "a\r\nb" is 2 and an empty text is 1. The condition i + 1 <
// size() also keeps an empty text from wrapping around, as size() - 1 would.
std::size_t CountLines(const std::string& text) {
  std::size_t n = 1;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\r' && text[i + 1] == '\n') ++n;
  }
  return n;
}

// Every line break is CR LF: no lone CR or LF.
bool CrLfOnly(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The end of the text is tested before the next character is read, so a CR in last place is
    // reported without reading past it. The LF check does the same at the start.
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return true;
}

TEST(ExplanationTexts, EnglishTextsHaveTheirCharacterAndLineCounts) {
  struct Case {
    std::string_view name;
    std::size_t characters, lines;
  };
  // Each row is name, size in bytes and number of lines. Any edit to an English text, even one
  // space, has to be matched here.
  const Case test_cases[] = {{"Txt_NumerosPrimos", 391, 8}, {"Txt_NumerosCompostos", 203, 4},
                             {"Txt_Decomposicao", 759, 16}, {"Txt_ExemploDecomposicao", 794, 30},
                             {"Txt_MMC", 559, 14},          {"Txt_ExemploMMC", 728, 29},
                             {"Txt_MDC", 1403, 30},         {"Txt_ExemploMDC", 873, 55}};
  for (const Case& c : test_cases) {
    const std::string text = Text(c.name, "EN");
    EXPECT_EQ(text.size(), c.characters) << c.name;
    EXPECT_EQ(CountLines(text), c.lines) << c.name;
    // With no break at the end, the count above is the number of real lines and not one more for
    // an empty last line.
    EXPECT_FALSE(text.ends_with("\n")) << c.name;
    EXPECT_TRUE(CrLfOnly(text)) << c.name;
  }
}

TEST(ExplanationTexts, TitlesInEachLanguageWithTheEnDashWhereItBelongs) {
  // Rows follow the codes array below and columns follow kNames. The dash differs on purpose
  // between entries: some titles have an en dash, others a plain hyphen, and the comparison tells
  // them apart.
  const std::string_view titles[4][8] = {
      {"Prime Numbers", "Composite Numbers", "Decomposition In Prime Factors",
       "Example - Decomposition in prime factors", "Least Common Multiple – LCM",
       "Example - Least Common Multiple - LCM", "Greatest Common Divisor – GCD",
       "Example - Greatest Common Divisor - GCD"},
      {"Números Primos", "Números Compuestos", "Descomposición En Factores Primos",
       "Ejemplo - Descomposición en factores primos", "Mínimo Común Múltiplo – MCM",
       "Ejemplo - Mínimo Común Múltiplo - MCM", "Máximo Común Divisor – MCD",
       "Ejemplo - Máximo Común Divisor - MCD"},
      {"Números Primos", "Números Compostos", "Decomposição Em Fatores Primos",
       "Exemplo - Decomposição em fatores primos", "Mínimo Múltiplo Comum - MMC",
       "Exemplo - Mínimo Múltiplo Comum - MMC", "Máximo Divisor Comum - MDC",
       "Exemplo - Máximo Divisor Comum - MDC"},
      {"Nombres premiers", "Nombres composés", "Décomposition en facteurs premiers",
       "Exemple - Décomposition en facteurs premiers", "Plus petit commun multiple – PPCM",
       "Exemple - Plus petit commun multiple - PPCM", "Plus grand commun diviseur – PGCD",
       "Exemple - Plus grand commun diviseur - PGCD"}};
  const std::string_view codes[4] = {"EN", "ES", "PT", "FR"};
  for (int i = 0; i < 4; ++i) {
    for (int t = 0; t < 8; ++t) {
      EXPECT_EQ(Lines(kNames[t], codes[i]).front(), U(titles[i][t]))
          << codes[i] << " " << kNames[t];
      const std::string text = Text(kNames[t], codes[i]);
      EXPECT_TRUE(CrLfOnly(text) && !text.ends_with("\n")) << codes[i] << " " << kNames[t];
    }
  }
  // 0x96 is the en dash in code page 1252. Looking for the raw byte checks the stored text without
  // relying on U for the expected value.
  EXPECT_NE(Text("Txt_MMC", "EN").find('\x96'), std::string::npos);
  EXPECT_NE(Text("Txt_MDC", "ES").find('\x96'), std::string::npos);
  EXPECT_EQ(Text("Txt_MDC", "PT").find('\x96'), std::string::npos);
}

// The layout is title, hyphen row, then pairs of an empty line and a paragraph held on one line.
// The English prime number text, with 8 lines, is therefore a title, its hyphens and three
// paragraphs.
TEST(ExplanationTexts, ParagraphTextsAreTitleHyphensAndParagraphsAfterEmptyLines) {
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    for (std::string_view name : {"Txt_NumerosPrimos", "Txt_NumerosCompostos", "Txt_Decomposicao",
                                  "Txt_MMC", "Txt_MDC", "Txt_Fracoes"}) {
      SCOPED_TRACE(std::string(code) + " " + std::string(name));
      const auto lines = Lines(name, code);
      // Title, hyphens, one empty line and one paragraph are the least a text can have; stopping
      // here also protects the indexes 0 and 1 below.
      ASSERT_GE(lines.size(), 4u);
      EXPECT_EQ(lines.size() % 2, 0u);
      // The row may be longer than the title but not shorter: "Prime Numbers" has 13 characters
      // above 15 hyphens.
      EXPECT_GE(lines[1].size(), lines[0].size());
      EXPECT_EQ(lines[1], std::string(lines[1].size(), '-'));
      for (std::size_t i = 2; i < lines.size(); ++i) {
        // Compares two truth values, so a filled line at an even index fails just as an empty one
        // at an odd index does. The message counts lines from 1.
        EXPECT_EQ(lines[i].empty(), i % 2 == 0) << "line " << i + 1;
      }
    }
  }
  // The same hyphen rows in English as the texts' own.
  EXPECT_EQ(Lines("Txt_NumerosPrimos", "EN")[1].size(), 15u);
  EXPECT_EQ(Lines("Txt_MDC", "EN")[1].size(), 33u);
}

// Both methods are laid out for 4096 = 2^12 and 1296 = 2^4 × 3^4. The common factors 2^4 give 16,
// and the successive divisions leave 208, 48, 16 and 0, so the last divisor is again 16. Dots
// serve both as thousands separators and as padding that aligns the shorter quotients.
TEST(ExplanationTexts, EnglishGcdExampleIsLaidOutLineByLine) {
  const std::vector<std::string> expected = {
      "Example - Greatest Common Divisor - GCD",
      "---------------------------------------",
      "",
      "4.096 |2",
      "2.048 |2",
      "1.024 |2",
      "..512 |2",
      "..256 |2",
      "..128 |2",
      "...64 |2",
      "...32 |2",
      "...16 |2",
      "....8 |2",
      "....4 |2",
      "....2 |2",
      "....1 |",
      "",
      "1.296 |2",
      "..648 |2",
      "..324 |2",
      "..162 |2",
      "...81 |3",
      "...27 |3",
      "....9 |3",
      "....3 |3",
      "....1 |",
      "",
      "",
      U("d.p.f.(4.096) = 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2"),
      U("d.p.f.(1.296) = 2 × 2 × 2 × 2 × 3 × 3 × 3 × 3"),
      "",
      "Result:",
      "",
      U(":. g.c.d.(4.096, 1.296) = 2 × 2 × 2 × 2 = 16"),
      "",
      "The greatest common divisor of the numbers 4.096, 1.296 is equal  to  16.",
      "",
      "",
      "Example - GCD - By Successive Division",
      "--------------------------------------",
      "",
      "",
      U(" 4.096 ÷ 1.296 = 3 Rest = 208"),
      "",
      U(" 1.296 ÷ 208 = 6 Rest = 48"),
      "",
      U(" 208 ÷ 48 = 4 Rest = 16"),
      "",
      U(" 48 ÷ 16 = 3 Rest = 0"),
      "",
      "Result:",
      "",
      ":. g.c.d.(4.096, 1.296) = 16",
      "",
      "The greatest common divisor of the numbers 4.096, 1.296 is equal  to  16."};
  // The whole list is compared, so empty lines, leading spaces and the doubled spaces of the
  // justified sentences all count.
  EXPECT_EQ(Lines("Txt_ExemploMDC", "EN"), expected);
  // 0xF7 is the division sign in code page 1252, checked as a raw byte.
  EXPECT_NE(Text("Txt_ExemploMDC", "EN").find('\xF7'), std::string::npos);
}

TEST(ExplanationTexts, EnglishDecompositionAndLcmExamplesEndWithTheirWrappedSentences) {
  const auto decomposition = Lines("Txt_ExemploDecomposicao", "EN");
  ASSERT_EQ(decomposition.size(), 30u);
  EXPECT_EQ(decomposition[3], " 4.096, 1.296, 729 |2");
  // The numbers are 2^12, 2^4 × 3^4 and 3^6, divided side by side. Twelve rows of 2 and six of 3
  // start at index 3, so the row of ones falls at 3 + 18 = 21.
  EXPECT_EQ(decomposition[21], " ....1, ....1, ..1 |");
  EXPECT_EQ(decomposition[23], "Result:");
  EXPECT_EQ(decomposition[25], U(":. d.p.f.(4.096, 1.296, 729) = 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × "
                                 "2 × 2 × 2 × 2 × 3 × 3 × 3 × 3 × 3 × 3"));
  EXPECT_EQ(decomposition[27],
            "The decomposition in prime factors of the numbers 4.096, 1.296, 729  is");
  // The result at index 25 stays on one long line, while this sentence is wrapped over indexes 27
  // to 29; the factors are the same twelve 2s and six 3s.
  EXPECT_EQ(decomposition[28],
            U("equal to 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 3 × 3 × 3 × 3 ×"));
  EXPECT_EQ(decomposition[29], U("3  ×  3."));

  const auto lcm = Lines("Txt_ExemploMMC", "EN");
  ASSERT_EQ(lcm.size(), 29u);
  // The highest powers, 2^12 × 3^6 = 4096 × 729, give 2.985.984.
  EXPECT_EQ(lcm[25], U(":. l.c.m.(4.096, 1.296, 729) = 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 "
                       "× 2 × 2 × 3 × 3 × 3 × 3 × 3 × 3 = 2.985.984"));
  EXPECT_EQ(lcm[27], "The least common multiple of the numbers 4.096, 1.296, 729 is equal  to");
  EXPECT_EQ(lcm[28], "2.985.984.");
}

TEST(ExplanationTexts, SpanishAndPortugueseExamplesUseTheirOwnWords) {
  const auto dec_es = Lines("Txt_ExemploDecomposicao", "ES");
  ASSERT_EQ(dec_es.size(), 30u);
  // Holds for the accented title because "ó" is a single byte here; in UTF-8 the row would come
  // out one hyphen short.
  EXPECT_EQ(dec_es[1], std::string(dec_es[0].size(), '-'));
  EXPECT_EQ(dec_es[23], "Resultados:");
  EXPECT_TRUE(dec_es[25].starts_with(":. d.f.p.(4.096, 1.296, 729) = 2 "));
  EXPECT_EQ(dec_es[27],
            U("La descomposición en factores primos de los números 4.096, 1.296, 729 es"));
  EXPECT_EQ(dec_es[28],
            U("igual a 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 3 × 3 × 3 × 3 × 3"));
  EXPECT_EQ(dec_es[29], U("×  3."));

  const auto dec_pt = Lines("Txt_ExemploDecomposicao", "PT");
  // One line fewer than in Spanish: "é igual a" fits on the first line of the sentence, so it
  // wraps to two lines instead of three.
  ASSERT_EQ(dec_pt.size(), 29u);
  EXPECT_EQ(dec_pt[23], "Resultado:");
  EXPECT_EQ(dec_pt[27],
            U("A decomposição em fatores primos dos números 4.096, 1.296, 729 é igual a"));
  EXPECT_EQ(dec_pt[28],
            U("2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 3 × 3 × 3 × 3 ×  3  ×  3."));

  const auto lcm_es = Lines("Txt_ExemploMMC", "ES");
  EXPECT_TRUE(lcm_es[25].starts_with(":. m.c.m.(4.096, 1.296, 729) = "));
  EXPECT_TRUE(lcm_es[25].ends_with(" = 2.985.984"));
  EXPECT_EQ(lcm_es[27],
            U("El mínimo común múltiplo de los números 4.096, 1.296, 729  es  igual  a"));
  const auto lcm_pt = Lines("Txt_ExemploMMC", "PT");
  EXPECT_TRUE(lcm_pt[25].starts_with(":. m.m.c.(4.096, 1.296, 729) = "));
  EXPECT_EQ(lcm_pt.back(), "2.985.984.");

  const auto gcd_es = Lines("Txt_ExemploMDC", "ES");
  // The same 55 lines as in English, so the indexes below point at the same parts: factors at 28,
  // result at 33, second title at 38, divisions from 42.
  ASSERT_EQ(gcd_es.size(), 55u);
  EXPECT_EQ(gcd_es[28], U("d.f.p.(4.096) = 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2"));
  EXPECT_EQ(gcd_es[33], U(":. m.c.d.(4.096, 1.296) = 2 × 2 × 2 × 2 = 16"));
  EXPECT_EQ(gcd_es[35],
            U("El máximo común divisor de los  números  4.096,  1.296  es  igual  a  16."));
  EXPECT_EQ(gcd_es[38], "Ejemplo - MCD - Por Sucesivas Divisiones");
  EXPECT_EQ(gcd_es[39], std::string(gcd_es[38].size(), '-'));
  EXPECT_EQ(gcd_es[42], U(" 4.096 ÷ 1.296 = 3 Resto = 208"));
  EXPECT_EQ(gcd_es[50], "Resultados:");
  EXPECT_EQ(gcd_es[52], ":. m.c.d.(4.096, 1.296) = 16");

  const auto gcd_pt = Lines("Txt_ExemploMDC", "PT");
  ASSERT_EQ(gcd_pt.size(), 55u);
  EXPECT_EQ(gcd_pt[38], U("Exemplo - MDC - Por Divisão Sucessiva"));
  EXPECT_EQ(gcd_pt[48], U(" 48 ÷ 16 = 3 Resto = 0"));
  EXPECT_EQ(gcd_pt[52], ":. m.d.c.(4.096, 1.296) = 16");
  EXPECT_EQ(gcd_pt[54],
            U("O  máximo  divisor  comum  dos  números  4.096,  1.296  é  igual  a  16."));
}

// The paragraph on fractions works its two examples as the engine does, in every language.
TEST(ExplanationTexts, TheParagraphOnFractionsStatesTheEnginesResults) {
  // Works an exercise with the engine. A refused one is recorded and returns a marker that the
  // searches below will not find; ASSERT cannot be used here because the lambda returns a value.
  const auto answer = [](std::string_view exercise) {
    const FractionParse parse = ParseFractionExercise(exercise, std::nullopt, kDefaultSettingsLine);
    EXPECT_TRUE(parse.ok()) << exercise;
    return parse.ok() ? FractionAnswer(*parse.exercise) : std::string("<refused>");
  };
  // The least common multiple of 12 and 18 is 36, so the numerators become 5 × 3 = 15 and 7 × 2 =
  // 14.
  const CommonDenominator over_36 = CommonDenominatorOf(std::vector<Fraction>{{5, 12}, {7, 18}});
  for (const InterfaceLanguage& language : kLanguages) {
    const std::string_view code = language.code;
    SCOPED_TRACE(std::string(code));
    // Joined again as one paragraph, whatever the wrapping and justifying.
    std::string text;
    // Line breaks count as spaces, runs of spaces shrink to one and leading ones are dropped, so
    // "5/12  +\r\n7/18" reads "5/12 + 7/18" and can be found wherever the wrapping fell.
    for (const char c : Text("Txt_Fracoes", code)) {
      const char shown = c == '\r' || c == '\n' ? ' ' : c;
      if (shown != ' ' || (!text.empty() && text.back() != ' ')) text += shown;
    }
    EXPECT_NE(text.find("84/360 = " + answer("84/360")), std::string::npos);
    EXPECT_NE(text.find("5/12 + 7/18 = " + answer("5/12 + 7/18")), std::string::npos);
    EXPECT_NE(text.find("5/12 = " + over_36.numerators[0].get_str() + "/" + over_36.lcm.get_str()),
              std::string::npos);
    EXPECT_NE(text.find("7/18 = " + over_36.numerators[1].get_str() + "/" + over_36.lcm.get_str()),
              std::string::npos);
  }
}

// The French GCD example, byte for byte: the program's French words of the working, its
// sentences wrapped and justified as the working has them, the colon after "Résultat" kept on
// its line by a no-break space.
TEST(ExplanationTexts, FrenchGcdExampleMatchesItsGoldenFile) {
  const std::string text = Text("Txt_ExemploMDC", "FR");
  EXPECT_EQ(text, test::ReadTestData("workings/explanation_gcd_fr.txt"));
  // 0xE9 is "é" and 0xA0 the no-break space. Each escape ends where it should because the next
  // character, "s" or ":", is not a hexadecimal digit.
  EXPECT_NE(text.find("R\xE9sultat\xA0:"), std::string::npos);
}

}  // namespace
}  // namespace orvanta
