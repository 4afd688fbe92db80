// The command line's PDF files, written by the real program and its PDF module and read back
// with pdftotext (poppler-utils).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "calculation/calculation_block.hpp"
#include "calculation/number_format.hpp"
#include "export/pdf_module.hpp"
#include "files/text_file.hpp"
#include "localization/calculation_texts.hpp"
#include "support/pdf_text.hpp"
#include "support/text_and_data.hpp"
#include "text/cp1252.hpp"
#include "text/text_lines.hpp"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int status;
  std::string error;
};

class CliPdfTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() /
        ("orvanta-cli-pdf-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
         "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ASSERT_TRUE(test::HasPdfToText())
        << "pdftotext is missing: install poppler-utils (scripts/install-dependencies.sh)";
  }
  // A build without the windows has no PDF module.
  static bool WithModule() {
#ifdef ORVANTA_WITH_PDF_MODULE
    return true;
#else
    return false;
#endif
  }

  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  // Runs a program with its arguments (none with spaces or quotes).
  ProgramRun Program(const std::string& program, const std::string& arguments) const {
    const fs::path error = folder_ / "stderr.txt";
    const std::string command = program + " " + arguments + " > /dev/null 2> " + error.string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::FileBytes(error).value_or("")};
  }
  ProgramRun Cli(const std::string& arguments) const {
    return Program(ORVANTA_CLI_PATH, arguments);
  }

  std::vector<std::string> PdfLines(const fs::path& pdf) const {
    return test::PdfLines(pdf);
  }
  static std::vector<std::string> Normalized(std::string_view utf8) {
    return test::NormalizedLines(utf8);
  }

  fs::path folder_;
};

TEST_F(CliPdfTest, OneCalculationsPdfHoldsTheWorkingsLinesAsText) {
  if (!WithModule()) GTEST_SKIP() << "built without the PDF module";
  const fs::path pdf = folder_ / "working.pdf";
  const ProgramRun run = Cli("--lang PT --pdf " + pdf.string() + " 4096 1296 729");
  ASSERT_EQ(run.status, 0) << run.error;
  const std::vector<std::string> pdf_lines = PdfLines(pdf);

  FieldTexts texts;
  texts.fill("0");
  texts[0] = "4096";
  texts[1] = "1296";
  texts[2] = "729";
  const CalculationTexts pt = *CalculationTextsFor("PT");
  std::string working;
  for (const std::string& line :
       Montar_Bloco("1", texts, {true, true, true, true}, {kDefaultSettingsLine, pt}).lines) {
    working += cp1252::ToUtf8(line) + "\n";
  }
  // Every line of the working, in order, between the pages' headers and footers.
  const std::vector<std::string> expected = Normalized(working);
  auto at = pdf_lines.begin();
  for (const std::string& line : expected) {
    at = std::find(at, pdf_lines.end(), line);
    ASSERT_NE(at, pdf_lines.end()) << "missing or out of order: " << line;
  }
  EXPECT_EQ(pdf_lines.front(), "Orvanta - LCM and GCD");
  EXPECT_THAT(pdf_lines, testing::Contains(testing::MatchesRegex("Página 1 de [0-9]+")));
}

TEST_F(CliPdfTest, OpenedDocumentsPdfNamesTheDocumentInTheHeader) {
  if (!WithModule()) GTEST_SKIP() << "built without the PDF module";
  const fs::path pdf = folder_ / "document.pdf";
  const ProgramRun run = Cli("--open " + std::string(ORVANTA_TEST_DATA_DIR) +
                             "/documents/two_calculations.orvanta_lcm_gcd --pdf " + pdf.string());
  ASSERT_EQ(run.status, 0) << run.error;
  const std::vector<std::string> lines = PdfLines(pdf);
  EXPECT_THAT(lines, testing::Contains("Orvanta - LCM and GCD two_calculations.orvanta_lcm_gcd"));
  EXPECT_THAT(lines, testing::Contains("Nº[2] Calculation"));
}

// With --pictures, each calculation's pictures follow its block, drawn: their texts are text
// of the page, in the order of the blocks, and the page holds no picture of pixels.
TEST_F(CliPdfTest, WithPicturesEachBlockIsFollowedByItsDrawnPictures) {
  if (!WithModule()) GTEST_SKIP() << "built without the PDF module";
  const fs::path pdf = folder_ / "pictures.pdf";
  const ProgramRun run = Cli("--pictures --open " + std::string(ORVANTA_TEST_DATA_DIR) +
                             "/documents/two_calculations.orvanta_lcm_gcd --pdf " + pdf.string());
  ASSERT_EQ(run.status, 0) << run.error;
  const std::vector<std::string> lines = PdfLines(pdf);
  const std::vector<std::string> in_order = {"Nº[1] Calculation",
                                             "Factor trees",
                                             "Venn diagram of the prime factors",
                                             "GCD = 2 × 3 = 6",
                                             "LCM = 2 × 2 × 3 × 3 = 36",
                                             "Nº[2] Calculation",
                                             "Factor trees",
                                             "GCD = 3 × 5 = 15",
                                             "LCM = 2 × 3 × 3 × 5 = 90"};
  auto at = lines.begin();
  for (const std::string& line : in_order) {
    at = std::find(at, lines.end(), line);
    ASSERT_NE(at, lines.end()) << "missing or out of order: " << line;
  }
  // pdfimages lists a header of two lines, then a line for each picture of pixels.
  const fs::path images = folder_ / "images.txt";
  ASSERT_EQ(std::system(("pdfimages -list " + pdf.string() + " > " + images.string()).c_str()), 0);
  EXPECT_EQ(SplitLines(test::FileBytes(images).value_or("")).size(), 2u);

  // Without the option, none of them.
  const fs::path plain = folder_ / "plain.pdf";
  ASSERT_EQ(Cli("--open " + std::string(ORVANTA_TEST_DATA_DIR) +
                "/documents/two_calculations.orvanta_lcm_gcd --pdf " + plain.string())
                .status,
            0);
  EXPECT_THAT(PdfLines(plain), testing::Not(testing::Contains("Factor trees")));
}

// With --venn, the worksheet gives each exercise its diagram to fill in, and the key fills it.
TEST_F(CliPdfTest, WithVennTheWorksheetsDiagramsAreBlankAndTheKeysFilledIn) {
  if (!WithModule()) GTEST_SKIP() << "built without the PDF module";
  const fs::path sheet = folder_ / "sheet.pdf";
  const fs::path key = folder_ / "key.pdf";
  const ProgramRun run = Cli("--worksheet " + sheet.string() + " --answers " + key.string() +
                             " --count 3 --numbers 3 --seed 7 --venn");
  ASSERT_EQ(run.status, 0) << run.error;
  const auto diagrams = [](const std::vector<std::string>& lines) {
    return std::count(lines.begin(), lines.end(), "Venn diagram of the prime factors");
  };
  const auto results = [](const std::vector<std::string>& lines) {
    return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("GCD = ") && line.size() > 6 && std::isdigit(line[6]) != 0;
    });
  };
  const std::vector<std::string> sheet_lines = PdfLines(sheet);
  const std::vector<std::string> key_lines = PdfLines(key);
  EXPECT_EQ(diagrams(sheet_lines), 3);
  EXPECT_EQ(results(sheet_lines), 0);
  EXPECT_EQ(diagrams(key_lines), 3);
  EXPECT_EQ(results(key_lines), 3);
}

// The worksheet and its key for a fixed seed, as pdftotext reads them back.
TEST_F(CliPdfTest, WorksheetAndAnswerKeyMatchTheirGoldenTexts) {
  if (!WithModule()) GTEST_SKIP() << "built without the PDF module";
  const fs::path sheet = folder_ / "sheet.pdf";
  const fs::path key = folder_ / "key.pdf";
  const struct {
    const char* options;
    const char* sheet;
    const char* key;
  } cases[] = {{" --count 4 --numbers 3 --max 100 --seed 7 --lang FR",
                "print/worksheet_seed7_fr.txt", "print/answer_key_seed7_fr.txt"},
               {" --count 10 --numbers 3 --max 100 --seed 7 --lang ES",
                "print/worksheet_seed7_es.txt", "print/answer_key_seed7_es.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    const ProgramRun run =
        Cli("--worksheet " + sheet.string() + " --answers " + key.string() + c.options);
    ASSERT_EQ(run.status, 0) << run.error;
    EXPECT_EQ(PdfLines(sheet), Normalized(test::ReadTestData(c.sheet)));
    EXPECT_EQ(PdfLines(key), Normalized(test::ReadTestData(c.key)));
  }
  const std::string options = " --count 10 --numbers 3 --max 100 --seed 7 --lang ES";

  // The same seed again gives the same exercises.
  const fs::path again = folder_ / "again.pdf";
  ASSERT_EQ(
      Cli("--worksheet " + again.string() + " --answers " + (folder_ / "k2.pdf").string() + options)
          .status,
      0);
  EXPECT_EQ(PdfLines(again), PdfLines(sheet));
}

// A sheet of fractions in French for a fixed seed: the worksheet as its golden text, and the key
// with each exercise's answer after its working.
TEST_F(CliPdfTest, AFractionWorksheetMatchesItsGoldenTextAndItsKeyAnswers) {
  if (!WithModule()) GTEST_SKIP() << "built without the PDF module";
  const std::string options = " --fraction-ops SSS --numbers 3 --count 4 --seed 7 --lang FR";
  const fs::path sheet = folder_ / "sheet.pdf";
  const fs::path key = folder_ / "key.pdf";
  const ProgramRun run =
      Cli("--worksheet " + sheet.string() + " --answers " + key.string() + options);
  ASSERT_EQ(run.status, 0) << run.error;
  EXPECT_EQ(PdfLines(sheet),
            Normalized(test::ReadTestData("print/fraction_worksheet_seed7_fr.txt")));
  const std::vector<std::string> lines = PdfLines(key);
  std::vector<std::string> answers;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == "Réponses :") answers.push_back(lines[i + 1]);
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"11/55 = 1/5", "13/18 + 3/10 + 2/3 = 76/45",
                                               "7/15 < 13/20 < 3/4", "8/16 = 1/2"}));
  EXPECT_THAT(lines, testing::Contains("Nº[2] Calcul"));

  // The same seed again gives the same sheet.
  const fs::path again = folder_ / "again.pdf";
  ASSERT_EQ(
      Cli("--worksheet " + again.string() + " --answers " + (folder_ / "k2.pdf").string() + options)
          .status,
      0);
  EXPECT_EQ(PdfLines(again), PdfLines(sheet));
}

// Without the module beside it, the program still works but cannot write a PDF, and says why.
TEST_F(CliPdfTest, AMissingModuleIsReportedByName) {
  const fs::path alone = folder_ / "orvanta-cli";
  fs::copy_file(ORVANTA_CLI_PATH, alone);
  const ProgramRun pdf =
      Program(alone.string(), "--pdf " + (folder_ / "x.pdf").string() + " 12 18");
  EXPECT_EQ(pdf.status, 1);
  EXPECT_THAT(pdf.error, testing::HasSubstr(std::string(kPdfModuleFile)));
  EXPECT_THAT(pdf.error, testing::HasSubstr("missing"));
  EXPECT_FALSE(fs::exists(folder_ / "x.pdf"));
  EXPECT_EQ(Program(alone.string(), "12 18").status, 0);
}

// A module from an older build, whose entry point took other arguments, is refused by name and
// never called.
TEST_F(CliPdfTest, AModuleOfAnotherBuildIsRefused) {
  const fs::path alone = folder_ / "orvanta-cli";
  fs::copy_file(ORVANTA_CLI_PATH, alone);
  fs::copy_file(ORVANTA_OLD_PDF_MODULE_PATH, folder_ / kPdfModuleFile);
  const ProgramRun pdf =
      Program(alone.string(), "--pdf " + (folder_ / "x.pdf").string() + " 12 18");
  EXPECT_EQ(pdf.status, 1);
  EXPECT_THAT(pdf.error, testing::HasSubstr("is not the PDF module of this version"));
  EXPECT_FALSE(fs::exists(folder_ / "x.pdf"));
}

#ifdef ORVANTA_STATIC_RUNTIME
// The lines a command prints.
std::vector<std::string> OutputLines(const std::string& command) {
  std::vector<std::string> lines;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return lines;
  char buffer[4096];
  std::string output;
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  EXPECT_EQ(pclose(pipe), 0) << command;
  std::istringstream stream(output);
  std::string line;
  while (std::getline(stream, line)) lines.push_back(line);
  return lines;
}

// The names a binary's dynamic symbol table defines, as nm lists them.
std::vector<std::string> ExportedSymbols(const std::string& binary) {
  std::vector<std::string> names;
  for (const std::string& line : OutputLines("nm -D --defined-only " + binary)) {
    const std::size_t space = line.rfind(' ');
    const std::string name = space == std::string::npos ? line : line.substr(space + 1);
    // The linker's marks of the data's end, in every shared library.
    if (name != "__bss_start" && name != "_edata" && name != "_end") names.push_back(name);
  }
  return names;
}
#endif

// The program carries its own C++ runtime while the module uses the system's through Qt. The
// program must not load the shared one as well (through a C++ library such as the shared
// gmpxx), and neither may bind to the other's copy: the program exports nothing of its
// runtime, and the module nothing but its C entry point.
TEST_F(CliPdfTest, ProgramAndModuleShareNothingButTheEntryPoint) {
#ifndef ORVANTA_STATIC_RUNTIME
  GTEST_SKIP() << "built with the shared C++ runtime";
#else
  EXPECT_THAT(OutputLines(std::string("readelf -d ") + ORVANTA_CLI_PATH),
              testing::Each(testing::Not(testing::HasSubstr("libstdc++"))));
  const std::vector<std::string> program = ExportedSymbols(ORVANTA_CLI_PATH);
  EXPECT_THAT(program, testing::Each(testing::Not(testing::StartsWith("_Z"))));
  EXPECT_THAT(program, testing::Each(testing::Not(testing::StartsWith("_Unwind"))));
  if (!WithModule()) return;
#ifdef ORVANTA_PDF_MODULE_PATH
  EXPECT_THAT(ExportedSymbols(ORVANTA_PDF_MODULE_PATH), testing::ElementsAre(kPdfModuleEntry));
#endif
#endif
}

// ---- Class sets ----

// pdftotext ends each page with a form feed.
std::vector<std::string> SplitPages(const std::string& text) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t end = text.find('\f'); end != std::string::npos; end = text.find('\f', start)) {
    pages.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pages;
}

// With the real module's pages: each pupil's worksheet starts a page of its own and the key has
// a section for each pupil, in order of name, each starting a page.
TEST_F(CliPdfTest, EachPupilOfAClassSetStartsANewPage) {
  if (!WithModule()) GTEST_SKIP() << "built without the PDF module";
  const fs::path names = folder_ / "names.txt";
  test::WriteBytes(names, "Zo\xC3\xAB Lima\nbruno costa\n\xC3\x89mile Roux\n");
  const fs::path sheet = folder_ / "sheet.pdf";
  const fs::path key = folder_ / "key.pdf";
  const ProgramRun run = Cli("--worksheet " + sheet.string() + " --answers " + key.string() +
                             " --class " + names.string() + " --count 7 --seed 5");
  ASSERT_EQ(run.status, 0) << run.error;
  // The line after each page's header that starts a pupil's part, page by page.
  const auto first_lines = [](const fs::path& pdf, const std::string& start) {
    std::vector<std::string> found;
    std::size_t page = 0;
    for (const std::string& text : SplitPages(test::PdfText(pdf))) {
      ++page;
      const std::vector<std::string> lines = test::NormalizedLines(text);
      for (std::size_t i = 1; i < lines.size() && i < 3; ++i) {
        if (lines[i].starts_with(start)) found.push_back(std::to_string(page) + " " + lines[i]);
      }
    }
    return found;
  };
  const std::vector<std::string> sheets = first_lines(sheet, "Practice sheet");
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0], "1 Practice sheet: LCM and GCD");
  const std::vector<std::string> sections = first_lines(key, "Pupil: ");
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_THAT(sections[0], testing::MatchesRegex("2 Pupil: bruno costa Seed: [0-9]+"));
  EXPECT_THAT(sections[1], testing::MatchesRegex("[0-9]+ Pupil: Émile Roux Seed: [0-9]+"));
  EXPECT_THAT(sections[2], testing::MatchesRegex("[0-9]+ Pupil: Zoë Lima Seed: [0-9]+"));
  const std::string sheet_text = test::PdfText(sheet);
  for (const char* name : {"Name: bruno costa", "Name: Émile Roux", "Name: Zoë Lima"}) {
    EXPECT_THAT(sheet_text, testing::HasSubstr(name));
  }
}

}  // namespace
}  // namespace orvanta
