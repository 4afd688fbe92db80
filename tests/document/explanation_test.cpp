/*
 * Pins the exact bytes of the explanation that can stand above the results, and how it is joined
 * to them. Nine texts go into one block: a framed caption, paragraphs wrapped to 73 columns,
 * examples copied as they are, and a closing separator. One test rebuilds the whole block with the
 * same wrapping function, so another spells out the last paragraph by hand to catch a change in
 * the wrapping itself. The remaining two put the block above an empty and a filled view.
 */
#include "document/explanation.hpp"

#include <gtest/gtest.h>

#include <string>

#include "calculation/layout.hpp"

namespace orvanta {
namespace {

ExplanationTexts Texts() {
  // The order matters, since the layout goes by position: 3, 5 and 7 are examples with their own
  // line breaks, the others are paragraphs to wrap. \x96 is a single byte, the en dash of
  // Windows-1252.
  return {
      "Prime Numbers: a natural number greater than one whose only divisors are one and itself "
      "is a prime number.",
      "Composite Numbers: a natural number greater than one that is not prime.",
      "Decomposition In Prime Factors: divide by the smallest prime that divides the number.",
      "Example - Decomposition in prime factors\r\n12 | 2\r\n 6 | 2\r\n 3 | 3\r\n 1 |",
      "Least Common Multiple \x96 LCM: the smallest number that is a multiple of all of them.",
      "Example - Least Common Multiple - LCM\r\n4, 6 | 2",
      "Greatest Common Divisor \x96 GCD: the largest number that divides all of them.",
      "Example - Greatest Common Divisor - GCD\r\nGCD(12, 18) = 6",
      "Fractions\r\n---------\r\n\r\nThe GCD simplifies a fraction and the LCM of the "
      "denominators is the least common denominator of the fractions, which is what they are "
      "written over to be added, subtracted or compared.",
  };
}

TEST(ExplanationTest, BlockLayout) {
  const ExplanationTexts t = Texts();
  const std::string frame(29, '=');
  // The wrapped last paragraph already ends in a line break, so the one "\r\n" added after it
  // makes the empty line before the separator. An example brings no final break and therefore
  // needs three to leave two empty lines.
  const std::string expected = frame + "\r\nBrief explanation\r\n" + frame + "\r\n\r\n" +  //
                               QuebraLinha(t[0], 73) + "\r\n\r\n" +                        //
                               QuebraLinha(t[1], 73) + "\r\n\r\n" +                        //
                               QuebraLinha(t[2], 73) + "\r\n\r\n" +                        //
                               t[3] + "\r\n\r\n\r\n" +                                     //
                               QuebraLinha(t[4], 73) + "\r\n\r\n" +                        //
                               t[5] + "\r\n\r\n\r\n" +                                     //
                               QuebraLinha(t[6], 73) + "\r\n\r\n" +                        //
                               t[7] + "\r\n\r\n\r\n" +                                     //
                               QuebraLinha(t[8], 73) + "\r\n" + std::string(41, '=') + "\r\n\r\n";
  EXPECT_EQ(ExplanationBlock("Brief explanation", t), expected);
}

// The paragraph on fractions closes the explanation: its lines wrapped and justified to the
// working's width like the other paragraphs, one empty line before the separator.
TEST(ExplanationTest, TheParagraphOnFractionsIsWrappedAndEndsTheBlock) {
  const std::string block = ExplanationBlock("Brief explanation", Texts());
  // The first line breaks before "least" because its words take 68 columns and that one would make
  // 74. Spare columns become extra spaces, while the second line's words fill all 73 and get none.
  // The heading's own line breaks survive the wrapping.
  const std::string tail =
      "Fractions\r\n---------\r\n\r\n"
      "The GCD simplifies a fraction and the LCM of the  denominators  is  the  \r\n"
      "least common denominator of the fractions, which is what they are written \r\n"
      "over  to  be  added,  subtracted  or  compared.\r\n\r\n" +
      std::string(41, '=') + "\r\n\r\n";
  EXPECT_TRUE(block.ends_with(tail)) << block.substr(block.size() - tail.size());
}

TEST(ExplanationTest, OnAnEmptyViewEndsWithTheSeparatorAndAnEmptyLine) {
  const std::string block = ExplanationBlock("Brief explanation", Texts());
  const std::string text = WithExplanation(block, "");
  EXPECT_EQ(text, block);
  EXPECT_TRUE(text.ends_with("\r\n" + std::string(41, '=') + "\r\n\r\n"));
}

TEST(ExplanationTest, StandsAboveTheExistingTextUnchanged) {
  const std::string block = ExplanationBlock("Brief explanation", Texts());
  // The results close with the same 41-character separator as the explanation, and must follow it
  // byte for byte with nothing put between.
  const std::string results = "N\xBA[1] Calculation\r\n12\r\n" + std::string(41, '=') + "\r\n";
  EXPECT_EQ(WithExplanation(block, results), block + results);
}

}  // namespace
}  // namespace orvanta
