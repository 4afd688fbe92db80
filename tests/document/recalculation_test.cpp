/*
 * Reads stored documents, recalculates them and checks both outcomes: the rendered result lines
 * and the buffer that would be saved. The first two tests go through Open, which loads a data
 * file, while the last builds its document in memory. Block checks join the result lines into one
 * text and look up each calculation's block by its number.
 */
#include "document/recalculation.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localization/calculation_texts.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using ::testing::Contains;

RecalculatedDocument Open(const std::string& file, const char* line = ",2N.10") {
  static const CalculationTexts english = *CalculationTextsFor("EN");
  const DocumentReading reading = Ler_Documento(test::ReadTestData("documents/" + file));
  // EXPECT, because ASSERT cannot be used in a function that returns a value; a refused reading is
  // recorded as a failure and recalculation still runs.
  EXPECT_FALSE(reading.refusal.has_value());
  return RecalculateDocument(reading, CalculationContext{line, english});
}

TEST(RecalculateDocumentTest, BlocksFollowEachOtherInOrder) {
  const auto document = Open("two_calculations.orvanta_lcm_gcd");
  const std::string text = BlockText(document.result_lines);
  const auto one = Localizar_Bloco(text, "1");
  const auto two = Localizar_Bloco(text, "2");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->start, 1u);
  EXPECT_EQ(two->start, one->end);
  // Positions count from 1 and the end is exclusive, so a block closing a 10-character text ends
  // at 11.
  EXPECT_EQ(two->end, text.size() + 1);
  EXPECT_THAT(document.result_lines, Contains(":. l.c.m.(12, 18) = 2 \xD7 2 \xD7 3 \xD7 3 = 36"));
  EXPECT_THAT(document.result_lines, Contains(":. g.c.d.(30, 45) = 3 \xD7 5 = 15"));
  EXPECT_EQ(document.buffer.Text(),
            test::ReadTestData("documents/two_calculations.orvanta_lcm_gcd"));
}

TEST(RecalculateDocumentTest, ANeverCalculatedCalculationIsStoredBackAsZeros) {
  const auto document = Open("calculation2_empty.orvanta_lcm_gcd");
  const auto calculation = document.buffer.Ler_Calculo(2);
  for (const auto& value : calculation.values) EXPECT_EQ(value, "0");
  EXPECT_EQ(calculation.flags, "NNNN");
  const std::string text = BlockText(document.result_lines);
  const auto two = Localizar_Bloco(text, "2");
  ASSERT_TRUE(two);
  // Subtracting 1 turns the 1-based start into a string offset; starting there keeps text from
  // block 1 from satisfying the check.
  EXPECT_THAT(text.substr(two->start - 1), ::testing::HasSubstr("can  not  be  performed"));
}

// Stored inputs are read digit for digit: nothing rounds them on the way to the fields, the
// working or the buffer.
TEST(RecalculateDocumentTest, LongAndFractionalInputsKeepTheirDigits) {
  static const CalculationTexts english = *CalculationTextsFor("EN");
  // The count, the calculation's number, ten values and the flags, one per line.
  const std::string file =
      "1\r\n1\r\n123456789012345678901234567890\r\n7,999999999999999\r\n"
      "2147483647,9999999999\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nNSNN\r\n";
  const DocumentReading reading = Ler_Documento(file);
  ASSERT_FALSE(reading.refusal.has_value());
  const auto document = RecalculateDocument(reading, CalculationContext{",2N.10", english});
  const auto calculation = document.buffer.Ler_Calculo(1);
  EXPECT_EQ(calculation.values[0], "123456789012345678901234567890");
  // The fraction is cut off: rounding 7,999999999999999 would give 8.
  EXPECT_EQ(calculation.values[1], "7");
  EXPECT_EQ(calculation.values[2], "2147483647");
  // Both numbers are prime, so the result is their product, which no longer fits in 32 bits.
  EXPECT_THAT(document.result_lines,
              Contains(":. l.c.m.(7, 2.147.483.647) = 7 \xD7 2.147.483.647 = 15.032.385.529"));
}

}  // namespace
}  // namespace orvanta
