#include "document/document_controller.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/recalculation.hpp"
#include "localization/calculation_texts.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

WorkingSettings Settings(const char* language, const char* settings_line = ",2N.10") {
  WorkingSettings settings;
  settings.settings_line = settings_line;
  settings.texts = *CalculationTextsFor(language);
  settings.explanation_caption = "Brief explanation";
  for (std::size_t i = 0; i < settings.explanation.size(); ++i) {
    settings.explanation[i] = "Text " + std::to_string(i);
  }
  return settings;
}

// A document of `count` calculations with two or three numbers each and changing ticks.
std::string DocumentBytes(int count) {
  std::string bytes = std::to_string(count) + "\r\n";
  for (int i = 1; i <= count; ++i) {
    bytes += std::to_string(i) + "\r\n";
    bytes += std::to_string(6 * i) + "\r\n" + std::to_string(4 + i) + "\r\n";
    bytes += i % 3 ? "0\r\n" : "1.024\r\n";
    for (int k = 3; k < 10; ++k) bytes += "0\r\n";
    bytes += i % 2 ? "SSSS\r\n" : "NSSN\r\n";
  }
  return bytes;
}

class DocumentControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("orvanta-controller-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path Write(const char* name, const std::string& bytes) {
    const std::filesystem::path path = folder_ / name;
    test::WriteBytes(path, bytes);
    return path;
  }

  // The working the command line shows for the same bytes.
  static std::string CompanionText(const std::string& bytes, const WorkingSettings& settings) {
    return JoinLines(RecalculateDocument(Ler_Documento(bytes),
                                         CalculationContext{settings.settings_line, settings.texts})
                         .result_lines);
  }

  std::filesystem::path folder_;
};

// A large document opens into a working that renders each block when it is asked for, the
// last as readily as the first, and matches the command line's text whole.
TEST_F(DocumentControllerTest, ALargeDocumentOpensIntoAWorkingRenderedOnDemand) {
  constexpr int kCount = 2000;
  const std::string bytes = DocumentBytes(kCount);
  DocumentController document(Settings("EN"));
  ASSERT_TRUE(document.Open(Write("large.orvanta_lcm_gcd", bytes)).ok());
  EXPECT_EQ(document.Calculo_Atual(), 1);
  EXPECT_FALSE(document.UnsavedChanges());
  const Working& working = document.Result();
  ASSERT_EQ(working.Sections(), static_cast<std::size_t>(kCount));

  const std::string whole = CompanionText(bytes, Settings("EN"));
  const auto last = Localizar_Bloco(whole, std::to_string(kCount));
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(BlockText(*working.SectionLines(kCount - 1)),
            whole.substr(last->start - 1, last->end - last->start));
  EXPECT_EQ(working.SectionOf(kCount), kCount - 1);
  EXPECT_EQ(working.CalculationOf(kCount - 1), kCount);
  // Every block of a pass over the whole document, more than the cache holds.
  EXPECT_EQ(working.Text(), whole);

  // A pass can stop early.
  int lines = 0;
  EXPECT_FALSE(working.ForEachLine([&](std::string_view) { return ++lines < 10; }));
  EXPECT_EQ(lines, 10);
}

// Calculate replaces a calculation's block where it stands; a calculation calculated for the
// first time gets its block after the others, in the order they were first calculated.
TEST_F(DocumentControllerTest, CalculateReplacesInPlaceOrAppendsInTheOrderCalculated) {
  const std::string bytes = DocumentBytes(5);
  DocumentController document(Settings("EN"));
  ASSERT_TRUE(document.Open(Write("five.orvanta_lcm_gcd", bytes)).ok());
  const std::string before = document.Result().Text();

  document.SelectCalculation(3);
  FieldTexts typed;
  typed.fill("0");
  typed[0] = "35";
  typed[1] = "21";
  typed[2] = "1";
  typed[3] = "1";
  const std::optional<FieldTexts> shown = document.Calculate(typed, {false, false, true, false});
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ((*shown)[3], "0") << "a second 1 is left out";
  EXPECT_TRUE(document.UnsavedChanges());
  EXPECT_EQ(document.Result().Sections(), 5u);
  EXPECT_EQ(document.Buffer_Calculos().Ler_Calculo(3).flags, "NNSN");

  const CalculationContext english{",2N.10", Settings("EN").texts};
  const std::string block =
      BlockText(Montar_Bloco("3", typed, {false, false, true, false}, english).lines);
  const auto old_block = Localizar_Bloco(before, "3");
  ASSERT_TRUE(old_block.has_value());
  EXPECT_EQ(document.Result().Text(),
            before.substr(0, old_block->start - 1) + block + before.substr(old_block->end - 1));

  // Two new calculations, the second calculated first.
  EXPECT_EQ(document.AddNew(), 6);
  EXPECT_EQ(document.AddNew(), 7);
  EXPECT_EQ(document.Result().SectionOf(7), -1) << "not calculated yet";
  ASSERT_TRUE(document.Calculate(typed, {true, false, false, false}));
  document.SelectCalculation(6);
  ASSERT_TRUE(document.Calculate(typed, {true, false, false, false}));
  EXPECT_EQ(document.Result().SectionOf(7), 5);
  EXPECT_EQ(document.Result().SectionOf(6), 6);

  // The explanation goes on top and the blocks move down one.
  document.ShowExplanation();
  EXPECT_EQ(document.Result().SectionOf(6), 7);
  EXPECT_EQ(document.Result().CalculationOf(0), 0);
  EXPECT_TRUE(
      document.Result().Text().starts_with("=============================\r\n"
                                           "Brief explanation\r\n"));
  document.New();
  EXPECT_TRUE(document.Result().Empty());
  EXPECT_FALSE(document.Explicacao_Exibida());
  EXPECT_FALSE(document.UnsavedChanges());
  EXPECT_EQ(document.Buffer_Calculos().Text(), kTexto_Inicial);
}

// A new language or notation renders the whole working anew from the stored inputs, which keep
// their values in the new notation.
TEST_F(DocumentControllerTest, ChangingTheFormatRendersTheWorkingAnew) {
  const std::string bytes = DocumentBytes(30);
  DocumentController document(Settings("EN"));
  ASSERT_TRUE(document.Open(Write("thirty.orvanta_lcm_gcd", bytes)).ok());
  document.SelectCalculation(2);
  FieldTexts typed;
  typed.fill("0");
  typed[0] = "4.096";
  typed[1] = "7,5";
  ASSERT_TRUE(document.Calculate(typed, {false, true, false, false}));
  ASSERT_EQ(document.Buffer_Calculos().Ler_Calculo(2).values[1], "7,5");
  const std::string english = document.Result().Text();
  ASSERT_NE(english.find("4.096"), std::string::npos);
  const std::string english_block = BlockText(*document.Result().SectionLines(1));

  document.SetSettings(Settings("PT", ".2N,10"));
  EXPECT_EQ(document.Buffer_Calculos().Ler_Calculo(2).values[0], "4096");
  EXPECT_EQ(document.Buffer_Calculos().Ler_Calculo(2).values[1], "7.5");
  const std::string portuguese = document.Result().Text();
  EXPECT_EQ(portuguese.find("4.096"), std::string::npos);
  EXPECT_NE(portuguese.find("4,096"), std::string::npos);
  const auto block = Localizar_Bloco(portuguese, "2");
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(BlockText(*document.Result().SectionLines(1)),
            portuguese.substr(block->start - 1, block->end - block->start))
      << "no block kept from before the change";
  EXPECT_NE(BlockText(*document.Result().SectionLines(1)), english_block);
  // Block for block what a document saved now opens to with the new settings.
  const std::filesystem::path saved = folder_ / "saved.orvanta_lcm_gcd";
  ASSERT_FALSE(document.SaveTo(saved).has_value());
  EXPECT_EQ(portuguese, CompanionText(*test::FileBytes(saved), Settings("PT", ".2N,10")));

  document.SetSettings(Settings("EN"));
  EXPECT_EQ(document.Result().Text(), english);
}

// Open reads and checks the whole file before anything changes; Save writes back every line an
// opened file held, and the document takes the name only once written.
TEST_F(DocumentControllerTest, OpenAndSaveKeepTheDocumentWhole) {
  DocumentController document(Settings("EN"));
  std::string bytes = DocumentBytes(2) + "a line after the last calculation\r\n";
  const std::filesystem::path file = Write("two.orvanta_lcm_gcd", bytes);
  ASSERT_TRUE(document.Open(file).ok());
  const std::string text = document.Result().Text();
  const std::string stored = document.Buffer_Calculos().Text();

  const DocumentController::OpenOutcome refused =
      document.Open(Write("short.orvanta_lcm_gcd", "3\r\n1\r\n"));
  EXPECT_EQ(refused.refusal, DocumentRefusal::kInsufficientLines);
  const DocumentController::OpenOutcome missing = document.Open(folder_ / "missing");
  EXPECT_TRUE(missing.error.has_value());
  EXPECT_EQ(document.Arquivo_Atual(), file);
  EXPECT_EQ(document.Result().Text(), text);
  EXPECT_EQ(document.Buffer_Calculos().Text(), stored);

  const std::filesystem::path copy = folder_ / "copy.orvanta_lcm_gcd";
  ASSERT_FALSE(document.SaveTo(copy).has_value());
  EXPECT_EQ(test::FileBytes(copy), bytes);
  EXPECT_EQ(document.Arquivo_Atual(), copy);
  EXPECT_TRUE(document.SaveTo(folder_ / "no folder" / "x.orvanta_lcm_gcd").has_value());
  EXPECT_EQ(document.Arquivo_Atual(), copy);
}

}  // namespace
}  // namespace orvanta
