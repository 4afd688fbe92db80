// orvanta-cli --fractions: the working, the one-line answer, the refusals and the exports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "build_config.hpp"
#include "calculation/fraction_input.hpp"
#include "calculation/fraction_working.hpp"
#include "cli/cli.hpp"
#include "export/print_document.hpp"
#include "export/result_export.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/catalogue.hpp"
#include "localization/fraction_texts.hpp"
#include "support/gathered_document.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using ::testing::HasSubstr;

struct Result {
  int status;
  std::string output;
  std::string error;
};

// Runs the command inside the test process and captures both streams. A test that exports a PDF
// passes its own renderer.
Result RunCli(const std::vector<std::string>& arguments, const cli::PdfRenderer& pdf = {}) {
  std::ostringstream output;
  std::ostringstream error;
  const int status = cli::Run(arguments, output, error, pdf);
  return {status, output.str(), error.str()};
}

// The stored workings are code page 1252 with CR LF line ends, byte for byte what --cp1252 prints.
std::string Golden(const char* name) {
  return test::ReadTestData(std::string("workings/") + name);
}

TEST(CliFractionsTest, PrintsTheWorkingAsTheWindowWritesIt) {
  EXPECT_EQ(RunCli({"--cp1252", "--fractions", "84/360"}).output,
            Golden("fractions_simplify_en.txt"));
  EXPECT_EQ(
      RunCli({"--cp1252", "--lang", "PT", "--fractions", "84/360", "--gcd", "division"}).output,
      Golden("fractions_simplify_division_pt.txt"));
  EXPECT_EQ(
      RunCli({"--cp1252", "--lang", "FR", "--fractions", "5/6 + 3/4", "--gcd", "division"}).output,
      Golden("fractions_add_mixed_fr.txt"));
  EXPECT_EQ(RunCli({"--cp1252", "--lang", "ES", "--fractions", "2/3; 5/8; 7/12", "--task",
                    "common-denominator"})
                .output,
            Golden("fractions_common_denominator_es.txt"));
  // UTF-8 with line feeds unless --cp1252.
  const Result utf8 = RunCli({"--fractions", "5/12 + 7/18 - 1/4"});
  EXPECT_EQ(utf8.status, 0);
  std::string lf;
  // Turns the stored bytes into the default output: each line decoded to UTF-8 and ended by a
  // single line feed.
  for (const std::string& line : test::CrLfLines(Golden("fractions_add_subtract_en.txt"))) {
    lf += cp1252::ToUtf8(line) + "\n";
  }
  EXPECT_EQ(utf8.output, lf);
  EXPECT_THAT(RunCli({"--number", "7", "--fractions", "1/2"}).output,
              ::testing::StartsWith("N\xC2\xBA[7] "));
}

// The answer's form follows the task. A sum is reduced but stays an improper fraction (5/6 + 11/12
// = 21/12 = 7/4), a whole result loses its denominator, a list is put in rising order with equal
// fractions joined by an equals sign, and common denominators stay unreduced (2/3 and 5/8 over
// 24). The settings line decides whether a dot or a comma groups thousands, so 1.000/2.000 and
// 1,000/2,000 can both give 1/2.
TEST(CliFractionsTest, AnswerPrintsOnlyTheResultOnOneLine) {
  const struct {
    std::vector<std::string> arguments;
    const char* answer;
  } cases[] = {
      {{"--fractions", "5/12 + 7/18"}, "29/36\n"},
      {{"--fractions", "5/6 + 11/12"}, "7/4\n"},
      {{"--fractions", "12/4"}, "3\n"},
      {{"--fractions", "84/360", "--gcd", "division"}, "7/30\n"},
      {{"--fractions", "2/3, 5/8, 7/12, 4/6"}, "7/12 < 5/8 < 2/3 = 4/6\n"},
      {{"--fractions", "2/3; 5/8", "--task", "common-denominator"}, "16/24, 15/24\n"},
      {{"--fractions", "2/3", "--task", "simplify"}, "2/3\n"},
      {{"--fractions", "1.000/2.000"}, "1/2\n"},
      {{"--config", ".2N,10", "--fractions", "1,000/2,000"}, "1/2\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("--answer");
    const Result result = RunCli(arguments);
    EXPECT_EQ(result.status, 0) << result.error;
    EXPECT_EQ(result.output, c.answer) << c.arguments[1];
  }
}

// A refused exercise: exit 2, one line in the language of the run, nothing printed.
TEST(CliFractionsTest, ARefusedExerciseSaysWhyInTheLanguageOfTheRun) {
  // The piece is the part of the exercise at fault, empty where the exercise as a whole is
  // refused, as for a result below zero. In 2/3,5/8 no space follows the comma, so 3,5 is read as
  // a decimal number and not as the end of one fraction and the start of the next.
  const struct {
    std::vector<std::string> arguments;
    FractionRefusalKind kind;
    const char* piece;
    const char* language;
  } cases[] = {
      {{"--fractions", "5/0"}, FractionRefusalKind::kZeroDenominator, "5/0", "EN"},
      {{"--lang", "PT", "--fractions", "1,5/2"}, FractionRefusalKind::kDecimalPart, "1,5", "PT"},
      {{"--lang", "ES", "--fractions", "3/4 - 5/4", "--answer"},
       FractionRefusalKind::kBelowZero,
       "",
       "ES"},
      {{"--fractions", "-3/4"}, FractionRefusalKind::kNegative, "-3/4", "EN"},
      {{"--lang", "FR", "--fractions", "2/3,5/8"}, FractionRefusalKind::kDecimalPart, "3,5", "FR"},
      {{"--fractions", "3/4", "--task", "order"}, FractionRefusalKind::kTooFewFractions, "", "EN"},
  };
  for (const auto& c : cases) {
    const Result result = RunCli(c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.output, "");
    FractionRefusal refusal;
    refusal.kind = c.kind;
    refusal.piece = c.piece;
    // The message comes in code page 1252 but the error stream is UTF-8. Comparing the whole
    // stream also shows that nothing else was written to it.
    EXPECT_EQ(result.error,
              "orvanta-cli: " + cp1252::ToUtf8(FractionRefusalMessage(refusal, c.language)) + "\n");
  }
}

// These are errors in the command line, not in the exercise: an option or argument that doesn't
// combine with fractions or with --answer, an unknown task or method, a missing value, or a
// fraction option without --fractions.
TEST(CliFractionsTest, OptionsThatDoNotGoTogetherAreRefused) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--fractions", "1/2", "12"},
           {"--fractions", "1/2", "--ops", "SSSS"},
           {"--fractions", "1/2", "--open", "x.orvanta_lcm_gcd"},
           {"--fractions", "1/2", "--task", "sum"},
           {"--fractions", "1/2", "--gcd", "euclid"},
           {"--fractions", "1/2", "--answer", "--html", "x.html"},
           {"--fractions", "1/2", "--answer", "--cp1252"},
           {"--answer", "12", "18"},
           {"--task", "order", "12"},
           {"--gcd", "division", "12"},
           {"--fractions"},
       }) {
    const Result result = RunCli(arguments);
    EXPECT_EQ(result.status, 2) << arguments[0] << " " << arguments.back();
    EXPECT_EQ(result.output, "");
    EXPECT_THAT(result.error, HasSubstr("(see --help)"));
  }
  const std::string help = RunCli({"--help"}).output;
  for (const char* option : {"--fractions EXERCISE", "--task TASK", "--gcd METHOD", "--answer"}) {
    EXPECT_THAT(help, HasSubstr(option));
  }
}

// Gives each test an empty folder for its exported files and deletes it afterwards. The test name
// in the path keeps the tests apart when they run at the same time.
class CliFractionFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("orvanta-cli-fractions-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left; it does nothing when the folder is absent.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(CliFractionFilesTest, TheWorkingIsExportedAsText) {
  const std::string html = (folder_ / "fractions.html").string();
  const Result result = RunCli({"--lang", "ES", "--fractions", "84/360", "--html", html});
  EXPECT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(result.output, "");
  const std::vector<std::string> lines = test::CrLfLines(Golden("fractions_simplify_es.txt"));
  // The expected page is built by the exporter itself from the stored lines, so this checks what
  // the command hands over: the working, the title, the language code in lower case and an image
  // name that follows the file name, fractions.html to fractions.bmp.
  EXPECT_EQ(*test::FileBytes(html),
            JoinLines(Gerar_HTML_Resultado(lines, std::string(kProgramTitle), "es",
                                           build_config::kSiteAddress, "fractions.bmp")));
}

// The printed pages hold the working's lines, the stacked fractions among them.
TEST_F(CliFractionFilesTest, ThePdfPagesHoldTheStackedWorking) {
  std::vector<std::string> printed;
  // A fake renderer that collects the line texts of the first document and writes four bytes as
  // the PDF. The empty string it returns counts as success, as the exit status 0 below shows.
  const cli::PdfRenderer pdf = [&printed](const std::vector<const PrintSource*>& documents,
                                          const cli::PdfPiece& write) {
    for (const PrintGroup& group : test::Gathered(*documents.front()).groups) {
      for (const PrintLine& line : group.lines) printed.push_back(line.text);
    }
    write(0, "%PDF");
    return std::string();
  };
  const std::string target = (folder_ / "fractions.pdf").string();
  const Result result = RunCli({"--lang", "PT", "--fractions", "84/360", "--pdf", target}, pdf);
  EXPECT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(printed, test::CrLfLines(Golden("fractions_simplify_pt.txt")));
  // The target file holds exactly the bytes the renderer wrote.
  EXPECT_EQ(*test::FileBytes(target), "%PDF");
}

TEST(CliFractionsOpenTest, AnOpenedDocumentsFractionCalculationsAreWorkedWithTheirWords) {
  const Result result =
      RunCli({"--cp1252", "--open",
              std::string(ORVANTA_TEST_DATA_DIR) + "/documents/fractions.orvanta_lcm_gcd"});
  EXPECT_EQ(result.status, 0) << result.error;
  const FractionTexts words = *FractionTextsFor("EN");
  // Matching heading and title as one string shows that each title stands under its own number.
  // The º is the single byte BA because of --cp1252; in the default UTF-8 output it takes two.
  EXPECT_THAT(result.output,
              HasSubstr("N\xBA[2] Calculation\r\n\r\n\r\n" + words.AddSubtractTitle));
  EXPECT_THAT(result.output, HasSubstr("N\xBA[3] Calculation\r\n\r\n\r\n" + words.SimplifyTitle));
}

}  // namespace
}  // namespace orvanta
