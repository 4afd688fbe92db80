// Fraction exercises in the document: the file's form, what a program that knows nothing of
// fractions makes of it, and the controller's entry points.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calculation/fraction_working.hpp"
#include "document/calculation_buffer.hpp"
#include "document/document_controller.hpp"
#include "document/document_file.hpp"
#include "document/recalculation.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/fraction_texts.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using ::testing::ElementsAre;

const FractionExercise kSum{
    FractionTask::kAddSubtract, {{5, 12}, {7, 18}, {1, 4}}, {'+', '-'}, GcdMethod::kPrimeFactors};
const FractionExercise kSimplify{
    FractionTask::kSimplify, {{84, 360}}, {}, GcdMethod::kSuccessiveDivision};

std::string Fixture(const std::string& name) {
  return test::FileBytes(std::filesystem::path(ORVANTA_TEST_DATA_DIR) / "documents" / name)
      .value_or("");
}

// What the program writes: calculation 1 of numbers, 2 a sum, 3 a simplification.
CalculationBuffer ThreeCalculations() {
  CalculationBuffer buffer;
  buffer.Gravar_Calculo(1, {"12", "18", "0", "0", "0", "0", "0", "0", "0", "0"}, "SSSS");
  buffer.Acrescentar_Calculo(2);
  buffer.StoreFractionExercise(2, kSum);
  buffer.Acrescentar_Calculo(3);
  buffer.StoreFractionExercise(3, kSimplify);
  return buffer;
}

const FractionExercise* ExerciseOf(const DocumentReading& reading, int calculation) {
  return reading.document.FractionExerciseOf(calculation);
}

TEST(FractionDocumentTest, FractionsFollowTheLastCalculationUnderTheirHeading) {
  const std::string bytes = Gravar_Documento(ThreeCalculations());
  EXPECT_EQ(bytes, Fixture("fractions.orvanta_lcm_gcd"));

  const DocumentReading reading = Ler_Documento(bytes);
  ASSERT_FALSE(reading.refusal);
  EXPECT_EQ(reading.count, 3);
  EXPECT_EQ(ExerciseOf(reading, 1), nullptr);
  ASSERT_NE(ExerciseOf(reading, 2), nullptr);
  EXPECT_EQ(*ExerciseOf(reading, 2), kSum);
  ASSERT_NE(ExerciseOf(reading, 3), nullptr);
  EXPECT_EQ(*ExerciseOf(reading, 3), kSimplify);
  EXPECT_EQ(Gravar_Documento(reading.document), bytes);
}

// Today's readers take the twelve-line form and keep whatever follows the last calculation: the
// fraction calculations' own lines say "never calculated", so no number is read into them.
TEST(FractionDocumentTest, TheTwelveLineFormHoldsNoNumberForAFractionCalculation) {
  const std::vector<std::string> lines = SplitLines(Fixture("fractions.orvanta_lcm_gcd"));
  ASSERT_EQ(lines.size(), 1u + 3u * 12u + 3u);
  EXPECT_EQ(lines[0], "3");
  for (const int calculation : {2, 3}) {
    for (int field = 2; field <= 12; ++field) {
      EXPECT_EQ(lines[static_cast<std::size_t>(BuscaIndice(field, calculation))], "")
          << calculation << " " << field;
    }
  }
  EXPECT_THAT(std::vector<std::string>(lines.end() - 3, lines.end()),
              ElementsAre("[Orvanta fractions]", "2 AP 5/12+7/18-1/4", "3 SD 84/360"));
}

// The same file after a program that knows nothing of fractions opened it (storing zeros and
// NNNN in every calculation it found never calculated), calculated 7 and 5 in calculation 3 and
// added calculation 4: calculation 2 is still the sum, 3 holds its numbers.
TEST(FractionDocumentTest, AnOlderProgramsChangesWin) {
  const DocumentReading reading =
      Ler_Documento(Fixture("fractions_after_old_program.orvanta_lcm_gcd"));
  ASSERT_FALSE(reading.refusal);
  EXPECT_EQ(reading.count, 4);
  ASSERT_NE(ExerciseOf(reading, 2), nullptr);
  EXPECT_EQ(*ExerciseOf(reading, 2), kSum);
  EXPECT_EQ(ExerciseOf(reading, 3), nullptr);
  EXPECT_EQ(reading.document.Ler_Calculo(3).values[0], "7");
  EXPECT_EQ(reading.document.Ler_Calculo(3).flags, "SSSS");
  EXPECT_EQ(ExerciseOf(reading, 4), nullptr);

  // Written again, the sum's calculation is empty again and the stale line is gone.
  const std::vector<std::string> lines = DocumentLines(reading.document);
  EXPECT_EQ(lines[static_cast<std::size_t>(BuscaIndice(2, 2))], "");
  EXPECT_EQ(lines[static_cast<std::size_t>(BuscaIndice(12, 2))], "");
  EXPECT_THAT(std::vector<std::string>(lines.end() - 2, lines.end()),
              ElementsAre("[Orvanta fractions]", "2 AP 5/12+7/18-1/4"));
}

// A line the reader cannot take ends the fraction lines and is kept, as every line it does not
// know; lines for a calculation that is not there, holds numbers or has its exercise already
// are dropped.
TEST(FractionDocumentTest, BrokenFractionLinesNeverBecomeExercises) {
  const DocumentReading reading = Ler_Documento(Fixture("fractions_broken_lines.orvanta_lcm_gcd"));
  ASSERT_FALSE(reading.refusal);
  ASSERT_NE(ExerciseOf(reading, 1), nullptr);
  EXPECT_EQ(*ExerciseOf(reading, 1),
            (FractionExercise{FractionTask::kSimplify, {{84, 360}}, {}, GcdMethod::kPrimeFactors}));
  EXPECT_EQ(ExerciseOf(reading, 2), nullptr);
  EXPECT_EQ(ExerciseOf(reading, 3), nullptr);
  const std::vector<std::string> lines = DocumentLines(reading.document);
  EXPECT_THAT(std::vector<std::string>(lines.begin() + 37, lines.end()),
              ElementsAre("a line of another program", "2 AP 1/4-3/4", "2 SP 1/2",
                          "[Orvanta fractions]", "1 SP 84/360"));
  // What it writes reads back as itself.
  EXPECT_EQ(DocumentLines(Ler_Documento(Gravar_Documento(lines)).document), lines);
}

TEST(FractionDocumentTest, EveryMalformedLineIsRefused) {
  for (const char* line : {"2 AP 5/12+7/18-1/4x",
                           "2 AP 5/12;7/18",
                           "2 OP 5/12+7/18",
                           "2 SP 5/12;7/18",
                           "2 SP 5/0",
                           "2 SP 5/",
                           "2 SP /5",
                           "2 SP 2147483648/3",
                           "2 SP -1/3",
                           "2 SX 1/3",
                           "2 ZP 1/3",
                           "2 SP  1/3",
                           "2  SP 1/3",
                           "0 SP 1/3",
                           "x SP 1/3",
                           "2SP 1/3",
                           "2 SP",
                           "2 OP 1/2",
                           "2 OP 1/2;1/2;1/2;1/2;1/2;1/2;1/2;1/2;1/2;1/2;1/2",
                           "2 AP 1/4-3/4"}) {
    std::vector<std::string> lines = {"2", "1"};
    lines.insert(lines.end(), 11, "");
    lines.push_back("2");
    lines.insert(lines.end(), 11, "");
    lines.push_back("[Orvanta fractions]");
    lines.push_back(line);
    const DocumentReading reading = Ler_Documento(Gravar_Documento(lines));
    ASSERT_FALSE(reading.refusal) << line;
    EXPECT_EQ(ExerciseOf(reading, 2), nullptr) << line;
    EXPECT_EQ(DocumentLines(reading.document).back(), line) << line;
  }
}

TEST(FractionDocumentTest, CalculatingNumbersInAFractionCalculationEndsTheExercise) {
  CalculationBuffer buffer = ThreeCalculations();
  buffer.Gravar_Calculo(2, {"4", "6", "0", "0", "0", "0", "0", "0", "0", "0"}, "NSNN");
  EXPECT_EQ(buffer.FractionExerciseOf(2), nullptr);
  const std::vector<std::string> lines = DocumentLines(buffer);
  EXPECT_THAT(std::vector<std::string>(lines.end() - 2, lines.end()),
              ElementsAre("[Orvanta fractions]", "3 SD 84/360"));
  EXPECT_TRUE(buffer.Calculated(3));
}

struct Words {
  Words() : calculation(*CalculationTextsFor("EN")), fractions(*FractionTextsFor("EN")) {}
  WorkingSettings Settings(const char* line = ",2N.10") const {
    WorkingSettings settings;
    settings.settings_line = line;
    settings.texts = calculation;
    settings.fraction_texts = fractions;
    return settings;
  }
  CalculationTexts calculation;
  FractionTexts fractions;
};

class FractionControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("orvanta-fractions-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Block(const FractionExercise& exercise, const char* number,
                    const char* line = ",2N.10") const {
    return BlockText(FractionBlock(number, exercise,
                                   FractionContext{line, words_.calculation, words_.fractions}));
  }

  Words words_;
  std::filesystem::path folder_;
};

TEST_F(FractionControllerTest, CalculatesShowsGoesToAndSavesAFractionExercise) {
  DocumentController document(words_.Settings());
  const FractionParse parse =
      document.CalculateFractions("5/12 + 7/18 - 1/4", std::nullopt, GcdMethod::kPrimeFactors);
  ASSERT_TRUE(parse.ok());
  EXPECT_TRUE(document.UnsavedChanges());
  EXPECT_EQ(document.Result().Text(), Block(kSum, "1"));

  const DocumentController::Shown shown = document.GoTo();
  ASSERT_TRUE(shown.fractions.has_value());
  EXPECT_EQ(*shown.fractions, kSum);
  EXPECT_EQ(shown.fraction_text, "5/12 + 7/18 - 1/4");
  EXPECT_EQ(shown.flags, NoOperation());

  // A second calculation of numbers, then the file and back.
  document.AddNew();
  FieldTexts typed;
  typed.fill("0");
  typed[0] = "12";
  typed[1] = "18";
  ASSERT_TRUE(document.Calculate(typed, {false, true, false, false}));
  const std::filesystem::path file = folder_ / "fractions.orvanta_lcm_gcd";
  ASSERT_FALSE(document.SaveTo(file));

  DocumentController reopened(words_.Settings());
  ASSERT_TRUE(reopened.Open(file).ok());
  EXPECT_EQ(reopened.Result().Text(), document.Result().Text());
  EXPECT_FALSE(reopened.UnsavedChanges());
  reopened.SelectCalculation(1);
  ASSERT_TRUE(reopened.GoTo().fractions.has_value());
  EXPECT_EQ(*reopened.GoTo().fractions, kSum);
  // Opening stores every calculation as Calculate would; the fraction calculation stays one.
  EXPECT_EQ(Gravar_Documento(reopened.Buffer_Calculos()), test::FileBytes(file).value_or(""));
}

TEST_F(FractionControllerTest, ARefusedTextOrNoCalculationChangesNothing) {
  DocumentController document(words_.Settings());
  const std::uint64_t revision = document.Buffer_Calculos().Revision();
  const FractionParse parse =
      document.CalculateFractions("5/0", std::nullopt, GcdMethod::kPrimeFactors);
  ASSERT_FALSE(parse.ok());
  EXPECT_EQ(parse.refusal.kind, FractionRefusalKind::kZeroDenominator);
  EXPECT_EQ(document.Buffer_Calculos().Revision(), revision);
  EXPECT_TRUE(document.Result().Empty());

  document.SelectCalculation(0);
  EXPECT_FALSE(document.CalculateFractions(kSimplify));
  FractionExercise below = kSum;
  below.signs = {'-', '-'};
  document.SelectCalculation(1);
  EXPECT_FALSE(document.CalculateFractions(below));
  EXPECT_EQ(document.Buffer_Calculos().Revision(), revision);
  EXPECT_FALSE(document.UnsavedChanges());
}

// Calculate again replaces the block in place; numbers calculated in its place replace the
// exercise.
TEST_F(FractionControllerTest, CalculatingAgainReplacesTheBlockWhereItStands) {
  DocumentController document(words_.Settings());
  ASSERT_TRUE(document.CalculateFractions(kSimplify));
  document.AddNew();
  ASSERT_TRUE(document.CalculateFractions(kSum));
  document.SelectCalculation(1);
  const FractionExercise other{
      FractionTask::kOrder, {{2, 3}, {5, 8}}, {}, GcdMethod::kPrimeFactors};
  ASSERT_TRUE(document.CalculateFractions(other));
  EXPECT_EQ(document.Result().Text(), Block(other, "1") + Block(kSum, "2"));

  FieldTexts typed;
  typed.fill("0");
  typed[0] = "4";
  ASSERT_TRUE(document.Calculate(typed, {true, false, false, false}));
  EXPECT_EQ(document.Buffer_Calculos().FractionExerciseOf(1), nullptr);
  EXPECT_FALSE(document.GoTo().fractions.has_value());
  EXPECT_EQ(document.Result().SectionOf(1), 0);
}

// A new number format rewrites the inputs of number calculations; a fraction exercise keeps its
// terms and is written, and shown by Go to, in the new format.
TEST_F(FractionControllerTest, ANewNumberFormatRewritesTheWorkingNotTheExercise) {
  DocumentController document(words_.Settings());
  const FractionExercise large{
      FractionTask::kSimplify, {{1000, 2500}}, {}, GcdMethod::kPrimeFactors};
  ASSERT_TRUE(document.CalculateFractions(large));
  document.SetSettings(words_.Settings(".2N,10"));
  EXPECT_EQ(*document.Buffer_Calculos().FractionExerciseOf(1), large);
  EXPECT_EQ(document.GoTo().fraction_text, "1,000/2,500");
  EXPECT_EQ(document.Result().Text(), Block(large, "1", ".2N,10"));
}

// What the command line and exports render for an opened document: the same blocks.
TEST(FractionRecalculationTest, AnOpenedDocumentsFractionBlocksAreWorked) {
  const Words words;
  const DocumentReading reading = Ler_Documento(Fixture("fractions.orvanta_lcm_gcd"));
  const RecalculatedDocument document = RecalculateDocument(
      reading, CalculationContext{",2N.10", words.calculation}, words.fractions);
  const std::string text = JoinLines(document.result_lines);
  const auto block = Localizar_Bloco(text, "3");
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(text.substr(block->start - 1, block->end - block->start),
            BlockText(FractionBlock(
                "3", kSimplify, FractionContext{",2N.10", words.calculation, words.fractions})));
  EXPECT_NE(document.buffer.FractionExerciseOf(3), nullptr);
  EXPECT_EQ(Gravar_Documento(document.buffer), Fixture("fractions.orvanta_lcm_gcd"));
}

}  // namespace
}  // namespace orvanta
