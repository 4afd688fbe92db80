/*
 * Checks the helpers that lay out text in lines: one repeats a piece of text, the other wraps and
 * justifies a sentence. A line takes the words that fit in the width, the space after its last
 * word included, and spare columns go to the gaps one each, starting from the right. Widths count
 * code page 1252 bytes, so expected strings that hold a × pass through Cp.
 */
#include "calculation/layout.hpp"

#include <gtest/gtest.h>

#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;
using test::CrLfLines;

TEST(RepetirCaractTest, RepeatsOrGivesEmpty) {
  EXPECT_EQ(RepetirCaract("-", 28), std::string(28, '-'));
  EXPECT_EQ(RepetirCaract(".", 0), "");
  EXPECT_EQ(RepetirCaract("ab", 3), "ababab");
}

TEST(QuebraLinhaTest, WrapsAndJustifiesTheWorkedExample) {
  std::string factors;
  for (int i = 0; i < 12; ++i) factors += "2 × ";
  for (int i = 0; i < 6; ++i) factors += i < 5 ? "3 × " : "3";
  const std::string sentence =
      Cp("The decomposition in prime factors of the numbers 4.096, 1.296, 729 is equal to " +
         factors + ".");
  const auto lines = CrLfLines(QuebraLinha(sentence, 73));
  ASSERT_EQ(lines.size(), 3u);
  // The words up to "is", with the space after them, take 71 of the 73 columns, so the two
  // rightmost gaps, the trailing one included, get one more space each.
  EXPECT_EQ(lines[0],
            Cp("The decomposition in prime factors of the numbers 4.096, 1.296, 729  is  "));
  // Nine columns for "equal to " and sixteen factors of four columns fill the 73 exactly, so no
  // gap widens.
  EXPECT_EQ(lines[1],
            Cp("equal to 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 2 × 3 × 3 × 3 × 3 × "));
  // The last line has far more spare columns than gaps, yet each gap grows only to two spaces.
  EXPECT_EQ(lines[2], Cp("3  ×  3."));
  EXPECT_EQ(lines[0].size(), 73u);
  EXPECT_EQ(lines[1].size(), 73u);
}

struct WrapCase {
  const char* text;
  std::vector<const char*> lines;
};

TEST(QuebraLinhaTest, Cases) {
  const WrapCase test_cases[] = {
      {"The greatest common divisor of the numbers 4.096, 1.296 is equal to 16.",
       {"The greatest common divisor of the numbers 4.096, 1.296 is equal  to  16."}},
      {"Prime Numbers", {"Prime  Numbers"}},
      {"---------------", {"---------------"}},
      {"The decomposition in prime factors can not be performed in numbers smaller or equal to "
       "zero (0).",
       {"The decomposition in prime factors can  not  be  performed  in  numbers  ",
        "smaller  or  equal  to  zero  (0)."}},
      {"The least common multiple of the numbers 4.096, 1.296, 729 is equal to 2.985.984.",
       {"The least common multiple of the numbers 4.096, 1.296, 729 is equal  to  ", "2.985.984."}},
      {"The least common multiple of a single number is he.",
       {"The  least  common  multiple  of  a  single  number  is  he."}},
      {"", {""}},
      {"Title\r\n\r\nA paragraph", {"Title", "", "A  paragraph"}},
  };
  for (const auto& test_case : test_cases) {
    const auto lines = CrLfLines(QuebraLinha(test_case.text, 73));
    ASSERT_EQ(lines.size(), test_case.lines.size()) << test_case.text;
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], test_case.lines[i]);
  }
}

// French puts a no-break space (code page 1252 0xA0) before a colon: the colon stays with its
// word when the line breaks there, and justifying never widens that space.
TEST(QuebraLinhaTest, ANoBreakSpaceKeepsTheColonWithItsWord) {
  // With its colon attached, "sont" would end in column 39, past the width of 38, so both move
  // down; the 33 columns before it reach 38 by doubling five gaps.
  const std::string text = "Les 25 premiers nombres premiers sont\xA0: 2, 3, 5, 7.";
  EXPECT_EQ(CrLfLines(QuebraLinha(text, 38)),
            (std::vector<std::string>{"Les  25  premiers  nombres  premiers  ",
                                      "sont\xA0:  2,  3,  5,  7."}));
  EXPECT_EQ(CrLfLines(QuebraLinha(text, 73)),
            (std::vector<std::string>{
                "Les  25  premiers  nombres  premiers  sont\xA0:  2,  3,  5,  7."}));
}

TEST(QuebraLinhaTest, LineOfExactlyTheWidthIsUnchangedAndEveryResultEndsWithCrLf) {
  const std::string seventy_three = std::string(36, 'a') + " " + std::string(36, 'b');
  EXPECT_EQ(QuebraLinha(seventy_three, 73), seventy_three + "\r\n");
  // A word longer than the width has no gap to break at, so it stays whole on an overlong line.
  const std::string long_text = std::string(80, 'x');
  EXPECT_EQ(QuebraLinha(long_text, 73), long_text + "\r\n");
}

}  // namespace
}  // namespace orvanta
