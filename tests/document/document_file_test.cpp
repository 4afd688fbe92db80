/*
 * Checks how a document's bytes are read and written. Ler_Documento judges the whole file first:
 * it gives either a refusal with a count of 0, or the count and a document that keeps every line.
 * A positive count N needs at least 12N + 1 lines, the first line plus twelve per calculation.
 * Fixtures on disk cover whole files and the kinds of line end, while File builds small inputs in
 * memory for the rules on the first line. Gravar_Documento is held against the blank text and
 * against reading its output back.
 */
#include "document/document_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/calculation_buffer.hpp"
#include "files/text_file.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::FileBytes;
using test::WriteBytes;

// The lines a reading took from the file: none from a refused file.
std::vector<std::string> ReadLines(const DocumentReading& reading) {
  // The 0 lines expected for a refused file come from this return, so those cases say nothing
  // about what reading.document holds.
  if (reading.refusal) return {};
  return DocumentLines(reading.document);
}

std::string Fixture(const std::string& name) {
  const auto bytes = FileBytes(std::filesystem::path(ORVANTA_TEST_DATA_DIR) / "documents" / name);
  // A missing fixture is reported by name and then read as empty, which tells it apart from a
  // fixture that really has no bytes.
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes.value_or("");
}

TEST(DocumentTest, BlankDocumentIsThe28BytesOfTheInitialText) {
  const std::string bytes = Gravar_Documento(CalculationBuffer());
  EXPECT_EQ(bytes, kTexto_Inicial);
  EXPECT_EQ(bytes.size(), 28u);
  EXPECT_EQ(bytes, Fixture("blank.orvanta_lcm_gcd"));
}

TEST(DocumentTest, RoundTripKeepsEveryLine) {
  CalculationBuffer buffer;
  buffer.Gravar_Calculo(1, {"12", "18", "0", "0", "0", "0", "0", "0", "0", "0"}, "SNSN");
  buffer.Acrescentar_Calculo(2);
  std::vector<std::string> lines = DocumentLines(buffer);
  lines.push_back("a line after the last calculation");

  const std::string bytes = Gravar_Documento(lines);
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  const DocumentReading reading = Ler_Documento(bytes);
  ASSERT_FALSE(reading.refusal.has_value());
  EXPECT_EQ(reading.count, 2);
  EXPECT_EQ(ReadLines(reading), lines);
}

struct FileCase {
  const char* file;
  std::optional<DocumentRefusal> refusal;
  int count;
  std::size_t lines;
};

class DocumentFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(DocumentFileTest, ChecksTheWholeFileFirst) {
  const FileCase& test_case = GetParam();
  const DocumentReading reading = Ler_Documento(Fixture(test_case.file));
  EXPECT_EQ(reading.refusal, test_case.refusal);
  EXPECT_EQ(reading.count, test_case.count);
  EXPECT_EQ(ReadLines(reading).size(), test_case.lines);
}

// Accepted files here hold exactly the lines their count needs: 12 * 2 + 1 = 25 and 12 * 1 + 1 =
// 13.
INSTANTIATE_TEST_SUITE_P(
    Files, DocumentFileTest,
    testing::Values(
        FileCase{"empty.orvanta_lcm_gcd", DocumentRefusal::kWithoutFirstLine, 0, 0},
        FileCase{"first_line_abc.orvanta_lcm_gcd", DocumentRefusal::kInvalidCount, 0, 0},
        FileCase{"truncated_n2.orvanta_lcm_gcd", DocumentRefusal::kInsufficientLines, 0, 0},
        FileCase{"huge_count.orvanta_lcm_gcd", DocumentRefusal::kInsufficientLines, 0, 0},
        // "1", a NUL and "2" as a value: read on, it would become the number 12.
        FileCase{"null_in_value.orvanta_lcm_gcd", DocumentRefusal::kNullCharacter, 0, 0},
        FileCase{"two_calculations.orvanta_lcm_gcd", std::nullopt, 2, 25},
        FileCase{"lf_only.orvanta_lcm_gcd", std::nullopt, 2, 25},
        FileCase{"cr_only.orvanta_lcm_gcd", std::nullopt, 2, 25},
        FileCase{"calculation2_empty.orvanta_lcm_gcd", std::nullopt, 2, 25},
        FileCase{"blank.orvanta_lcm_gcd", std::nullopt, 1, 13}));

TEST(DocumentTest, LineEndsDoNotChangeTheLines) {
  const DocumentReading crlf = Ler_Documento(Fixture("two_calculations.orvanta_lcm_gcd"));
  EXPECT_EQ(ReadLines(Ler_Documento(Fixture("lf_only.orvanta_lcm_gcd"))), ReadLines(crlf));
  EXPECT_EQ(ReadLines(Ler_Documento(Fixture("cr_only.orvanta_lcm_gcd"))), ReadLines(crlf));
  // The comparisons above would also hold if all three files were refused, so one known line is
  // checked too: index 24, the ticks of calculation 2.
  EXPECT_EQ(ReadLines(crlf)[24], "NNSS");
}

// The first line followed by `lines_after` empty lines.
std::string File(const std::string& first, std::size_t lines_after) {
  std::string bytes = first + "\r\n";
  // File("2", 24) has 25 lines, just enough for a count of 2; with 23 it is one short.
  for (std::size_t i = 0; i < lines_after; ++i) bytes += "\r\n";
  return bytes;
}

struct CountCase {
  std::string first;
  std::size_t lines_after;
  std::optional<DocumentRefusal> refusal;
  int count;
};

class CountTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountTest, FirstLine) {
  const CountCase& test_case = GetParam();
  const DocumentReading reading = Ler_Documento(File(test_case.first, test_case.lines_after));
  EXPECT_EQ(reading.refusal, test_case.refusal) << test_case.first;
  EXPECT_EQ(reading.count, test_case.count) << test_case.first;
}

// 18446744073709551617 is 2^64 + 1: wrapped to 64 bits it would become 1, and the 12 lines after
// it would then be enough. The long negative number does not fit 64 bits either, yet it is
// accepted as 0. Leading zeros do not change the count, and the only sign accepted is a minus with
// digits after it.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountTest,
    testing::Values(
        // Zero or negative: accepted, nothing to load.
        CountCase{"0", 0, std::nullopt, 0}, CountCase{"-3", 12, std::nullopt, 0},
        CountCase{"-99999999999999999999999", 0, std::nullopt, 0},
        // Exactly 12N+1 lines, and one short.
        CountCase{"2", 24, std::nullopt, 2},
        CountCase{"2", 23, DocumentRefusal::kInsufficientLines, 0},
        CountCase{"1", 0, DocumentRefusal::kInsufficientLines, 0},
        CountCase{"00000000000000000000000001", 12, std::nullopt, 1},
        CountCase{"18446744073709551617", 12, DocumentRefusal::kInsufficientLines, 0},
        // Not a whole number.
        CountCase{"", 12, DocumentRefusal::kInvalidCount, 0},
        CountCase{"-", 12, DocumentRefusal::kInvalidCount, 0},
        CountCase{"+1", 12, DocumentRefusal::kInvalidCount, 0},
        CountCase{" 1", 12, DocumentRefusal::kInvalidCount, 0},
        CountCase{"1.0", 12, DocumentRefusal::kInvalidCount, 0},
        CountCase{"1a", 12, DocumentRefusal::kInvalidCount, 0}));

}  // namespace
}  // namespace orvanta
