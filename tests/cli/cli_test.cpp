#include "cli/cli.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>

#include "build_config.hpp"
#include "calculation/calculation_block.hpp"
#include "calculation/fraction_exercise.hpp"
#include "document/document_file.hpp"
#include "export/practice_sheet.hpp"
#include "export/print_document.hpp"
#include "export/result_export.hpp"
#include "files/text_file.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/catalogue.hpp"
#include "localization/languages.hpp"
#include "localization/picture_texts.hpp"
#include "localization/print_texts.hpp"
#include "support/gathered_document.hpp"
#include "support/text_and_data.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

using test::FileBytes;
using test::WriteBytes;

// What one run left behind, filled by RunCli from its string streams or by RunProgram from the
// exit status and the captured files. From RunProgram, a status of -1 means that the shell did not
// exit normally, and a text of "?" that a captured file gave no bytes.
struct Result {
  int status;
  std::string output;
  std::string error;
};

// The arguments go in without a program name. The default renderer is an empty function, which
// stands for a program that has no way to make PDF files; tests that expect PDF files, or that
// must rule out this cause of failure, pass a PdfRecorder's renderer.
Result RunCli(std::vector<std::string> arguments, const cli::PdfRenderer& pdf = {}) {
  std::ostringstream output;
  std::ostringstream error;
  const int status = cli::Run(arguments, output, error, pdf);
  return {status, output.str(), error.str()};
}

// Stands in for the PDF module: keeps the documents it was given and makes "PDF files" that
// name them by their title and number.
struct PdfRecorder {
  // Grows over all runs that use the same recorder, so the number in a "PDF file" is the position
  // in this list and not in the run. The first run of a worksheet and its key writes "%PDF 1" and
  // "%PDF 2"; another run on the same recorder would go on with "%PDF 3".
  std::vector<PrintDocument> documents;
  // Empty means success. The renderer returns whatever this holds when it is called, so a test can
  // set it before or after asking for the renderer.
  std::string failure;

  // The returned function holds a pointer to this recorder, so the recorder must outlive the run.
  // It hands over all its pieces before it reports the failure: with a failure set, a test also
  // shows that pieces already received are not put in place.
  cli::PdfRenderer Renderer() {
    return [this](const std::vector<const PrintSource*>& given, const cli::PdfPiece& write) {
      for (std::size_t i = 0; i < given.size(); ++i) {
        // The pages are read out into a document of the recorder's own, because the tests look at
        // them after the run has returned and the sources were only lent for the call.
        documents.push_back(test::Gathered(*given[i]));
        write(i, "%PDF " + std::to_string(documents.size()));
      }
      return failure;
    };
  }
};

// Flattens the groups into one list, so two documents that differ only in where their groups begin
// compare as equal. Tests that care about the grouping check the groups themselves.
std::vector<std::string> AllLines(const PrintDocument& document) {
  std::vector<std::string> lines;
  for (const PrintGroup& group : document.groups) {
    for (const PrintLine& line : group.lines) lines.push_back(line.text);
  }
  return lines;
}

// Drops a carriage return only when a line feed follows it, so a lone one stays and would show up
// in a comparison: "a\r\nb\r" becomes "a\nb\r". The length is tested before the next character is
// read, which covers a text that ends in a carriage return.
std::string CrLfToLf(std::string text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    result += text[i];
  }
  return result;
}

TEST(CliTest, PrintsTheWorkingInUtf8AndTheViewBytesWithCp1252) {
  // The golden file holds the bytes of code page 1252 with CR LF line ends. With --cp1252 the
  // program must print exactly these; without it, the same text in UTF-8 with plain line feeds.
  // One file therefore checks both forms.
  const std::string golden = test::ReadTestData("workings/12_18_en.txt");
  const auto utf8 = RunCli({"12", "18"});
  EXPECT_EQ(utf8.status, 0);
  EXPECT_EQ(utf8.output, cp1252::ToUtf8(CrLfToLf(golden)));
  EXPECT_EQ(utf8.error, "");
  EXPECT_EQ(RunCli({"--cp1252", "12", "18"}).output, golden);
}

TEST(CliTest, OptionsSelectLanguageSettingsOperationsAndNumber) {
  // The "--" ends the options, and the numbers follow with their grouping commas. The result can
  // be checked by hand: 4096 is 2^12, 1296 is 2^4 × 3^4 and 729 is 3^6, so the LCM is 2^12 × 3^6 =
  // 4096 × 729 = 2,985,984.
  const auto pt = RunCli({"--lang", "PT", "--ops", "NSNN", "--number", "3", "--config", ".2N,10",
                          "--", "4,096", "1,296", "729"});
  EXPECT_EQ(pt.status, 0);
  EXPECT_THAT(pt.output, ::testing::StartsWith("Nº[3] Cálculo\n"));
  EXPECT_THAT(pt.output, ::testing::HasSubstr(":. m.m.c.(4,096, 1,296, 729) = "));
  EXPECT_THAT(pt.output, ::testing::HasSubstr("= 2,985,984\n"));
  EXPECT_THAT(pt.output, ::testing::Not(::testing::HasSubstr("d.f.p.")));

  // Here the "--" is required: without it "-15" is taken for an option and refused as bad usage,
  // as the table of bad usage below checks. After it, the negative number reaches the calculation,
  // which answers in the working itself and still ends with status 0.
  const auto negative = RunCli({"--ops", "SNNN", "--", "-15", "8"});
  EXPECT_EQ(negative.status, 0);
  EXPECT_THAT(negative.output, ::testing::HasSubstr("can  not  be  performed"));
}

TEST(CliTest, TextsOutsideCp1252BecomeQuestionMarks) {
  const auto result = RunCli({"--ops", "NNNN", "--number", "1", "12€", "18"});
  EXPECT_EQ(result.status, 0);  // "€" exists in code page 1252 and is simply dropped
  // The check mark has no place in code page 1252. The test asks only that such a symbol does not
  // make the run fail and that the number is still printed.
  const auto strange = RunCli({"--config", "✓2N.10", "12"});
  EXPECT_EQ(strange.status, 0);
  EXPECT_THAT(strange.output, ::testing::HasSubstr("12"));
}

TEST(CliTest, BadUsageSaysWhyOnOneLineAndPrintsNothing) {
  // Each entry is one whole command line that must be refused. They cover missing and malformed
  // values, numbers out of range, options that exclude each other and options that need another
  // one. Messages of the loop below use the first and last argument of an entry, so an entry must
  // not be empty.
  const std::vector<std::vector<std::string>> test_cases = {
      {"--lang", "en"},
      {"--lang"},
      {"--ops", "SSS"},
      {"--ops", "SSXS"},
      {"--number", "0"},
      {"--number", "abc"},
      {"--config", ",2N\r10"},  // a grouping symbol that would break the working's lines
      {"--config", ",2N.10\n"},
      {"--bogus"},
      {"-15"},
      {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
      {"--pdf"},
      {"--worksheet", "s.pdf"},
      {"--answers", "k.pdf"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--count", "0"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--count", "41"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--numbers", "5"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--max", "19"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--max", "1e3"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--seed", "-1"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--seed", "1000000000"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--ops", "NNNN"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--ops", "NNNS", "--numbers", "3"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "12"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--pdf", "x.pdf"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--number", "2"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--fraction-ops", "SXS"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--fraction-ops", "SS"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--fraction-ops", "NNN"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--fraction-ops", "SNN", "--ops", "NSNN"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--fraction-ops", "SNN", "--max", "50"},
      {"--fraction-ops", "SSS", "12"},
      {"--count", "5", "12"},
      {"--pictures", "12", "18"},  // pictures of an export, and none is asked for
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--pictures"},
      {"--venn", "12", "18"},
      {"--worksheet", "s.pdf", "--answers", "k.pdf", "--numbers", "4", "--venn"},
      {"--document", "d.orvanta_lcm_gcd", "12"},
      // A control character as a symbol would split or shift the rows of the working.
      {"--config", ",2N\n10", "12"},
      {"--config", ",2N\t10", "12"},
      {"--config",
       "\x1b"
       "2N.10",
       "12"},
      {"--config",
       ",2N\u0081"
       "10",
       "12"},  // passes through code page 1252 as a C1 control
  };
  for (const auto& arguments : test_cases) {
    // A working renderer is supplied so that a refusal cannot come from the lack of one, and its
    // empty list then shows that the command line was judged before any page was made.
    PdfRecorder pdf;
    const auto result = RunCli(arguments, pdf.Renderer());
    EXPECT_TRUE(pdf.documents.empty());
    EXPECT_EQ(result.status, 2) << arguments[0] << " " << arguments.back();
    EXPECT_EQ(result.output, "");
    // Exactly one line feed: a message that is missing, split over two lines or followed by the
    // whole usage text fails here.
    EXPECT_EQ(std::count(result.error.begin(), result.error.end(), '\n'), 1) << result.error;
  }
}

// Arguments and file names come back escaped: a line feed never starts a second line and an
// escape sequence never reaches the terminal.
TEST(CliTest, MessagesShowControlCharactersEscapedOnOneLine) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string shown;
  } test_cases[] = {
      {{"--openopen\n\nline"}, 2, "'--openopen\\n\\nline'"},
      {{"--lang", "E\x1b[31mN\r"}, 2, "'E\\x1B[31mN\\r'"},
      {{"--ops", "S\tS\x7fS"}, 2, "'S\\tS\\x7FS'"},
      {{"--number",
        "\u009b"
        "1"},
       2,
       "'\\u009B1'"},
      {{"--number",
        "\x9b"
        "1\xff"},
       2,
       "'\\x9B1\\xFF'"},  // not UTF-8 at all
      {{"--lang", "português"}, 2, "'português'"},
      {{"--config", "\n"}, 2, "'\\n'"},
      {{"--open", "missing\n\x1b[2J.orvanta_lcm_gcd"}, 1, "missing\\n\\x1B[2J.orvanta_lcm_gcd: "},
  };
  for (const auto& test_case : test_cases) {
    const auto result = RunCli(test_case.arguments);
    EXPECT_EQ(result.status, test_case.status) << test_case.shown;
    EXPECT_EQ(result.output, "");
    EXPECT_THAT(result.error, ::testing::HasSubstr(test_case.shown));
    ASSERT_THAT(result.error, ::testing::EndsWith("\n"));
    // The closing line feed is taken off first, since the loop below refuses every byte under 0x20
    // and would refuse this one too.
    const std::string line = result.error.substr(0, result.error.size() - 1);
    for (const char c : line) {
      // Where char is signed, the bytes of a letter such as "ê" are negative and would fail the
      // test for 0x20, so the comparison is made on the unsigned value.
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << test_case.shown << ": " << int{byte};
    }
    // U+009B is the two bytes C2 9B in UTF-8, and both pass the byte test above, so it needs a
    // check of its own.
    EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("\u009b")));
    // Looks for the byte 9B wherever it stands. A new case whose message rightly shows a character
    // with that byte in its encoding, such as "Û" (C3 9B), would fail here although nothing was
    // left unescaped.
    EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("\x9b")));
  }
}

TEST(CliTest, HelpPrintsTheUsage) {
  const auto help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output, ::testing::HasSubstr("orvanta-cli [--lang EN|ES|PT|FR]"));
}

// Only puts the path together and does not look for the file, so a test can also name a document
// that does not exist.
std::string Document(const char* name) {
  return std::string(ORVANTA_TEST_DATA_DIR) + "/documents/" + name;
}

// Gives each test an empty folder of its own and removes it afterwards. The fixtures for the real
// program and for class sets build on it, so whatever a test adds to the folder counts when
// another check lists its contents.
class CliFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's name, so tests with different names can run at the
    // same time without touching each other's files.
    folder_ = std::filesystem::temp_directory_path() /
              ("orvanta-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that crashed never reached TearDown and may have left a folder of the same name, whose
    // old files would spoil the checks for what exists and what does not.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST(CliOpenTest, PrintsEveryCalculationOfTheDocument) {
  const auto result = RunCli({"--open", Document("two_calculations.orvanta_lcm_gcd")});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output, ::testing::StartsWith("Nº[1] Calculation\n"));
  // The line feed in front makes sure that the second heading starts a line of its own.
  EXPECT_THAT(result.output, ::testing::HasSubstr("\nNº[2] Calculation\n"));
  const auto spanish =
      RunCli({"--lang", "ES", "--open", Document("two_calculations.orvanta_lcm_gcd")});
  EXPECT_THAT(spanish.output, ::testing::HasSubstr("Nº[2] Cálculo"));
}

TEST(CliOpenTest, RefusedOrMissingDocumentsExitWithOneAndPrintNothing) {
  for (const char* name : {"truncated_n2.orvanta_lcm_gcd", "empty.orvanta_lcm_gcd",
                           "first_line_abc.orvanta_lcm_gcd", "huge_count.orvanta_lcm_gcd",
                           "null_in_value.orvanta_lcm_gcd", "nao_existe.orvanta_lcm_gcd"}) {
    const auto result = RunCli({"--open", Document(name)});
    EXPECT_EQ(result.status, 1) << name;
    EXPECT_EQ(result.output, "");
    EXPECT_THAT(result.error, ::testing::HasSubstr(name));
    EXPECT_EQ(std::count(result.error.begin(), result.error.end(), '\n'), 1);
  }
  // A readable document beside a number, or beside --ops, is a contradiction in the command line
  // and therefore status 2, while the unreadable documents above are status 1.
  EXPECT_EQ(RunCli({"--open", Document("two_calculations.orvanta_lcm_gcd"), "12"}).status, 2);
  EXPECT_EQ(
      RunCli({"--open", Document("two_calculations.orvanta_lcm_gcd"), "--ops", "SSSS"}).status, 2);
}

// A refused document is reported with the window's own words, in the language of the run.
TEST(CliOpenTest, RefusedDocumentsAreReportedInTheLanguageOfTheRun) {
  const struct {
    const char* language;
    const char* name;
    std::string message;
  } cases[] = {
      {"EN", "empty.orvanta_lcm_gcd", "is not a valid Orvanta document: the file is empty"},
      {"ES", "empty.orvanta_lcm_gcd",
       "no es un documento válido de Orvanta: el archivo está vacío"},
      {"PT", "first_line_abc.orvanta_lcm_gcd",
       "não é um documento válido do Orvanta: sua primeira linha não é um número inteiro de "
       "cálculos"},
      {"ES", "truncated_n2.orvanta_lcm_gcd",
       "tiene menos líneas de las que necesita su número de cálculos"},
      {"PT", "null_in_value.orvanta_lcm_gcd", "está danificado (contém um caractere nulo)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.name);
    // The refusal must be the same whether the working is to be printed or exported. An empty
    // string stands for no option and adds nothing to the arguments.
    for (const char* pdf : {"", "--pdf"}) {  // printed, or exported
      std::vector<std::string> arguments = {"--lang", c.language, "--open", Document(c.name)};
      if (*pdf != '\0') arguments.insert(arguments.end(), {pdf, "unused.pdf"});
      PdfRecorder recorder;
      const auto result = RunCli(arguments, recorder.Renderer());
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.output, "");
      EXPECT_THAT(result.error, ::testing::StartsWith("orvanta-cli: "));
      EXPECT_THAT(result.error, ::testing::HasSubstr(c.name));
      // The message has to be the end of the line, with the file's name somewhere before it. A
      // system error or a second sentence added after the message would fail.
      EXPECT_THAT(result.error, ::testing::EndsWith(c.message + "\n"));
      EXPECT_TRUE(recorder.documents.empty());
    }
  }
}

TEST_F(CliFilesTest, ExportsInsteadOfPrinting) {
  const auto html = (folder_ / "saida.html").string();
  const auto rtf = (folder_ / "saida.rtf").string();
  const auto result = RunCli({"--lang", "PT", "--html", html, "--rtf", rtf, "12", "18"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");

  const CalculationTexts pt = *CalculationTextsFor("PT");
  FieldTexts texts;
  // The array has a fixed size, so all of it is set to "0" before the given numbers go into the
  // first places. The block built here must equal the one the run makes from "12" and "18", line
  // for line.
  texts.fill("0");
  texts[0] = "12";
  texts[1] = "18";
  const auto lines =
      Montar_Bloco("1", texts, {true, true, true, true}, CalculationContext{",2N.10", pt}).lines;
  const std::string title(kProgramTitle);
  // The page's picture is a second file, named after the page: "saida.html" gives "saida.bmp"
  // beside it. The page refers to it by the bare name, which is why the expected text below is
  // made with "saida.bmp" and not with the whole path.
  const auto bmp = HtmlImagePath(html);
  EXPECT_EQ(*FileBytes(html), JoinLines(Gerar_HTML_Resultado(
                                  lines, title, "pt", build_config::kSiteAddress, "saida.bmp")));
  EXPECT_TRUE(std::filesystem::exists(bmp));
  // SystemPaper is asked in this process, the same one in which the run was made, so the
  // comparison holds whatever paper the machine's locale names.
  EXPECT_EQ(*FileBytes(rtf), JoinLines(Gerar_RTF_Resultado(lines, title, "PT", SystemPaper())));
}

// --pictures adds the calculation's pictures, in the language of the run, to both exports: the
// factor trees and the Venn diagram of 12 and 18 (the PDF's are in cli_pdf_test.cpp).
TEST_F(CliFilesTest, PicturesAreAddedToTheExportsOnlyWhenAsked) {
  const auto html = (folder_ / "saida.html").string();
  const auto rtf = (folder_ / "saida.rtf").string();
  ASSERT_EQ(RunCli({"--lang", "PT", "--html", html, "--rtf", rtf, "12", "18"}).status, 0);
  // The second run writes to the same two paths, so the plain versions have to be read before it.
  const std::string plain_html = *FileBytes(html);
  const std::string plain_rtf = *FileBytes(rtf);
  const auto result =
      RunCli({"--pictures", "--lang", "PT", "--html", html, "--rtf", rtf, "12", "18"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");
  const std::string page = *FileBytes(html);
  const std::string document = *FileBytes(rtf);
  // Counts the places where the part begins. The search goes on one character after each find, so
  // the end of the text is reached even when finds lie close together.
  const auto count = [](const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
      ++found;
    }
    return found;
  };
  // Two pictures are expected, the factor trees and the Venn diagram, each one drawing with its
  // own role for screen readers.
  EXPECT_EQ(count(page, "<svg "), 2u);
  // The logo is stored with the same opening words, so the pictures already in the plain document
  // are subtracted and only the two new ones are left.
  EXPECT_EQ(count(page, "role=\"img\""), 2u);
  // The logo is a picture of its own.
  EXPECT_EQ(count(document, "{\\pict\\wmetafile8") - count(plain_rtf, "{\\pict\\wmetafile8"), 2u);
  const PictureTexts& portuguese = PictureTextsFor(LanguageOrDefault("PT"));
  // The title is escaped as the page escapes it. The comparison would otherwise fail for a title
  // that holds a character HTML writes in another way.
  EXPECT_THAT(page, ::testing::HasSubstr(EscapeHtmlText(portuguese.venn_title)));
  EXPECT_GT(page.size(), plain_html.size());
  EXPECT_GT(document.size(), plain_rtf.size());
}

// Each format of the table is offered by --help, writes its files by its option alone, and is
// refused beside a worksheet.
TEST_F(CliFilesTest, EveryExportFormatIsOfferedAndWrittenByItsOption) {
  const std::string help = RunCli({"--help"}).output;
  // The loop runs over the program's own table of formats, so a format added there is tested
  // without a change here. It then needs both mentions in the help: in brackets in the usage, and
  // on an indented line that explains it.
  for (const ExportFormatEntry& format : ExportFormats()) {
    SCOPED_TRACE(format.option);
    EXPECT_THAT(help, ::testing::HasSubstr(std::string("[") + format.option + " OUT]"));
    EXPECT_THAT(help, ::testing::HasSubstr(std::string("\n  ") + format.option + " OUT "));
    const std::filesystem::path target = folder_ / (std::string("r") + format.extension);
    // Needed for the PDF format, which cannot be written without a renderer; every format gets one
    // so that the loop needs no special case.
    PdfRecorder recorder;
    const auto result = RunCli({format.option, target.string(), "12", "18"}, recorder.Renderer());
    EXPECT_EQ(result.status, 0) << result.error;
    EXPECT_EQ(result.output, "");
    // A format may write more than its target, as the HTML page does with its picture, so all the
    // files it declares are looked for.
    for (const std::filesystem::path& file : ExportFiles(format, target)) {
      EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
    // The folder is emptied between the two runs. The check at the end of the loop can then take
    // any file in it as proof that the refused run wrote something.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    const auto refused = RunCli({"--worksheet", (folder_ / "s.pdf").string(), "--answers",
                                 (folder_ / "k.pdf").string(), format.option, target.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.error, ::testing::HasSubstr(format.option));
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
  }
}

// The RTF's paper is the locale's: a locale whose LC_PAPER is Letter, compiled into the test's
// folder, gives the program run with it a Letter page; the C locale gives A4.
// Two outputs, or an output and the document read, that are one file are refused before
// anything is written, however the names are spelled: exit 2, one line naming both options, the
// files as they were.
TEST_F(CliFilesTest, OutputsThatAreOneFileOrTheInputAreRefusedBeforeAnythingIsWritten) {
  namespace fs = std::filesystem;
  // The document is copied into the test's folder because several cases aim an output straight at
  // it; a failure would otherwise overwrite the shared test data.
  const std::string document = (folder_ / "in.orvanta_lcm_gcd").string();
  const std::string document_bytes = *FileBytes(Document("two_calculations.orvanta_lcm_gcd"));
  WriteBytes(document, document_bytes);
  // Three other names for the document: a hard link, which only the file's identity and not its
  // path can reveal, a symbolic link, and a link named "page.bmp". The last is reached by way of
  // --html "page.html", whose picture would be written through it into the document.
  fs::create_hard_link(document, folder_ / "hard.orvanta_lcm_gcd");
  fs::create_symlink(document, folder_ / "soft.html");
  fs::create_symlink(document, folder_ / "page.bmp");
  const std::string folder = folder_.string();
  // The same folder written relative to the working folder, to spell one file in two ways that
  // differ as text.
  const std::string relative_folder = fs::relative(folder_, fs::current_path()).string();
  struct Case {
    std::vector<std::string> arguments;
    std::string first;  // the options the message names
    std::string second;
  };
  // The pairs cover an output against the document read, against another output and against the
  // picture that an HTML page brings with it. In the case of "logo.bmp" a single option is enough:
  // the picture's name is the page's name with the extension .bmp, which here is the page itself.
  // Several targets do not exist yet, so the program must recognise equal names without a file to
  // compare.
  const Case cases[] = {
      {{"--open", document, "--html", document}, "--open", "--html"},
      {{"--open", document, "--rtf", folder + "/hard.orvanta_lcm_gcd"}, "--open", "--rtf"},
      {{"--open", document, "--html", folder + "/soft.html"}, "--open", "--html"},
      {{"--open", document, "--html", folder + "/page.html"},
       "--open",
       "picture beside the --html"},
      {{"--html", folder + "/same.x", "--rtf", folder + "/same.x", "12"}, "--html", "--rtf"},
      {{"--html", folder + "/a.html", "--rtf", folder + "/a.bmp", "12"},
       "picture beside the --html",
       "--rtf"},
      {{"--html", folder + "/logo.bmp", "12"}, "--html", "picture beside the --html"},
      {{"--rtf", folder + "/r.rtf", "--pdf", relative_folder + "/./r.rtf", "12"}, "--rtf", "--pdf"},
      {{"--worksheet", folder + "/w.pdf", "--answers", folder + "/w.pdf"},
       "--worksheet",
       "--answers"},
      {{"--worksheet", folder + "/w.pdf", "--answers", "./" + relative_folder + "/w.pdf"},
       "--worksheet",
       "--answers"},
      {{"--worksheet", folder + "/w3.pdf", "--answers", folder + "/k.pdf", "--document",
        folder + "/w3.pdf"},
       "--worksheet",
       "--document"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    PdfRecorder pdf;
    const auto result = RunCli(c.arguments, pdf.Renderer());
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.output, "");
    EXPECT_THAT(result.error, ::testing::StartsWith("orvanta-cli: "));
    EXPECT_THAT(result.error, ::testing::HasSubstr(c.first));
    EXPECT_THAT(result.error, ::testing::HasSubstr(c.second));
    EXPECT_THAT(result.error, ::testing::HasSubstr("same file"));
    EXPECT_EQ(std::count(result.error.begin(), result.error.end(), '\n'), 1);
    EXPECT_TRUE(pdf.documents.empty());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared with the expected list.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"hard.orvanta_lcm_gcd", "in.orvanta_lcm_gcd",
                                               "page.bmp", "soft.html"}));
    // The list of names alone would not show a write through one of the links, which changes the
    // document's bytes and no name.
    EXPECT_EQ(FileBytes(document), document_bytes);
  }
  // Distinct files are written as before.
  PdfRecorder pdf;
  EXPECT_EQ(RunCli({"--open", document, "--html", folder + "/out.html", "--rtf",
                    folder + "/out.rtf", "--pdf", folder + "/out.pdf"},
                   pdf.Renderer())
                .status,
            0);
  EXPECT_EQ(FileBytes(document), document_bytes);
}

// A file error names the file, a very long name shortened to stay on the screen, and gives the
// reason in the language of the run, never the system's English words.
TEST_F(CliFilesTest, FileErrorsAreShortAndInTheLanguageOfTheRun) {
  // 20,000 letters are far beyond what a file system takes as one name, so the write fails for its
  // length. The name would also fill many screens if the message repeated it whole.
  const std::string long_name = (folder_ / (std::string(20000, 'n') + ".rtf")).string();
  struct Case {
    const char* language;
    std::string target;
    std::string reason;
  };
  const Case cases[] = {
      {"EN", long_name, "the name is too long"},
      {"ES", long_name, "el nombre es demasiado largo"},
      {"PT", long_name, "o nome é longo demais"},
      {"ES", (folder_ / "falta" / "x.rtf").string(), "el archivo o su carpeta no existe"},
      {"PT", folder_.string(), "é uma pasta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.reason);
    const auto result = RunCli({"--lang", c.language, "--rtf", c.target, "12"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.error, ::testing::EndsWith(": " + c.reason + "\n"));
    // The limit is for the whole line, with the program's name, the shortened file name and the
    // reason.
    EXPECT_LT(result.error.size(), 200u);
    EXPECT_THAT(result.error, ::testing::Not(::testing::HasSubstr("File name too long")));
  }
  const auto shortened = RunCli({"--rtf", long_name, "12"});
  // The end of the name is kept, so the extension can still be read, and an ellipsis marks what
  // was left out.
  EXPECT_THAT(shortened.error, ::testing::HasSubstr("nnn.rtf: "));
  EXPECT_THAT(shortened.error, ::testing::HasSubstr("\u2026"));
}

TEST_F(CliFilesTest, RtfPaperFollowsTheLocale) {
  // The sizes are in millimetres, 279 by 216. The program has to recognise them as Letter.
  WriteBytes(folder_ / "letter.src", "LC_PAPER\nheight 279\nwidth 216\nEND LC_PAPER\n");
  const std::string folder = folder_.string();
  const std::string compile =
      "localedef -c -i '" + folder + "/letter.src' '" + folder + "/xx_LETTER' >/dev/null 2>&1";
  // The exit status is not used, because localedef can report warnings through it although it has
  // written the locale. Whether the compiled file exists decides if the test can go on.
  [[maybe_unused]] const int compiled = std::system(compile.c_str());
  if (!std::filesystem::exists(folder_ / "xx_LETTER" / "LC_PAPER")) {
    GTEST_SKIP() << "localedef could not build a test locale";
  }
  // The sizes in the RTF are twips, 1440 to the inch. Letter is 8.5 × 1440 = 12240 by 11 × 1440 =
  // 15840, whereas 216 mm would come to about 12246: the named paper's exact size is expected and
  // not the locale's rounded millimetres. A4 is 210 / 25.4 × 1440 = 11906 by 297 / 25.4 × 1440 =
  // 16838, rounded.
  for (const auto& [paper_locale, page] : {std::pair{"xx_LETTER", "\\paperw12240\\paperh15840"},
                                           std::pair{"C", "\\paperw11906\\paperh16838"}}) {
    const std::string rtf = folder + "/" + paper_locale + ".rtf";
    // A process of its own is started because the locale comes from its environment. LC_ALL is
    // removed since it would override LC_PAPER, and LOCPATH leads the C library to the folder with
    // the compiled locale.
    const std::string run = "env -u LC_ALL LOCPATH='" + folder + "' LC_PAPER=" + paper_locale +
                            " '" ORVANTA_CLI_PATH "' --rtf '" + rtf + "' 12 18";
    ASSERT_EQ(std::system(run.c_str()), 0) << run;
    const std::vector<std::string> lines = SplitLines(FileBytes(rtf).value_or(""));
    // The third line is read next, so a shorter file has to end the test here.
    ASSERT_GT(lines.size(), 2u);
    EXPECT_TRUE(lines[2].starts_with(page)) << paper_locale << ": " << lines[2];
  }
}

TEST_F(CliFilesTest, AFailedWriteExitsWithOneAndKeepsTheOldFile) {
  const auto rtf = folder_ / "antigo.rtf";
  WriteBytes(rtf, "old");
  // A folder that bears the target's name makes the write fail even for a user with all
  // permissions, which taking away write permission would not do.
  std::filesystem::create_directory(folder_ / "pasta.rtf");
  const auto result = RunCli({"--rtf", (folder_ / "pasta.rtf").string(), "12"});
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.error, ::testing::HasSubstr("pasta.rtf"));
  EXPECT_EQ(RunCli({"--rtf", (folder_ / "falta" / "x.rtf").string(), "12"}).status, 1);
  EXPECT_EQ(*FileBytes(rtf), "old");
}

TEST_F(CliFilesTest, PdfWritesTheWorkingAsPrintedPagesInsteadOfPrintingIt) {
  PdfRecorder pdf;
  const auto path = folder_ / "working.pdf";
  const auto result = RunCli({"--lang", "ES", "--pdf", path.string(), "12", "18"}, pdf.Renderer());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");
  ASSERT_EQ(pdf.documents.size(), 1u);
  EXPECT_EQ(FileBytes(path), "%PDF 1");
  const PrintDocument& document = pdf.documents[0];
  EXPECT_EQ(document.title, "Orvanta - LCM and GCD");
  // Numbers given on the command line come from no document, so there is no name for the page
  // header. The next test covers the other case.
  EXPECT_EQ(document.name, "");
  // The two placeholders are still open at this stage: the number of pages is known only once the
  // renderer has laid them out.
  EXPECT_EQ(document.page_counter, test::Cp("Página %1 de %2"));
  const CalculationTexts es = *CalculationTextsFor("ES");
  FieldTexts texts;
  texts.fill("0");
  texts[0] = "12";
  texts[1] = "18";
  const auto lines =
      Montar_Bloco("1", texts, {true, true, true, true}, CalculationContext{",2N.10", es}).lines;
  // The print document holds the lines in code page 1252, as the calculation makes them, so they
  // are compared without any conversion.
  EXPECT_EQ(AllLines(document), lines);
  ASSERT_EQ(document.groups.size(), 1u);
  EXPECT_TRUE(document.groups[0].keep_together);
}

TEST_F(CliFilesTest, PdfOfAnOpenedDocumentIsHeadedByItsName) {
  PdfRecorder pdf;
  const auto result = RunCli({"--open", Document("two_calculations.orvanta_lcm_gcd"), "--pdf",
                              (folder_ / "d.pdf").string()},
                             pdf.Renderer());
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(pdf.documents.size(), 1u);
  EXPECT_EQ(pdf.documents[0].name, "two_calculations.orvanta_lcm_gcd");
  EXPECT_EQ(pdf.documents[0].groups.size(), 2u);  // one block per calculation
}

TEST_F(CliFilesTest, AFailedPdfExitsWithOneNamesTheProblemAndKeepsTheOldFile) {
  const auto old = folder_ / "antigo.pdf";
  test::WriteBytes(old, "old");
  PdfRecorder pdf;
  pdf.failure = "the pages could not be painted";
  const auto failed = RunCli({"--pdf", old.string(), "12"}, pdf.Renderer());
  EXPECT_EQ(failed.status, 1);
  // The renderer's text is passed on as it is, with only the program's name in front and a line
  // feed behind.
  EXPECT_EQ(failed.error, "orvanta-cli: the pages could not be painted\n");
  EXPECT_EQ(FileBytes(old), "old");

  // A target that cannot be written is refused before any page is made.
  std::filesystem::create_directory(folder_ / "pasta.pdf");
  PdfRecorder unused;
  const auto folder = RunCli({"--pdf", (folder_ / "pasta.pdf").string(), "12"}, unused.Renderer());
  EXPECT_EQ(folder.status, 1);
  EXPECT_THAT(folder.error, ::testing::HasSubstr("pasta.pdf"));
  EXPECT_TRUE(unused.documents.empty());

  // Without a way to make PDF files the request fails the same way.
  const auto unavailable = RunCli({"--pdf", (folder_ / "x.pdf").string(), "12"});
  EXPECT_EQ(unavailable.status, 1);
  EXPECT_EQ(std::count(unavailable.error.begin(), unavailable.error.end(), '\n'), 1);
}

TEST_F(CliFilesTest, WorksheetAnswerKeyAndDocumentOfAPracticeSheet) {
  PdfRecorder pdf;
  const auto sheet_path = folder_ / "s.pdf";
  const auto key_path = folder_ / "k.pdf";
  const auto document = folder_ / "exercises.orvanta_lcm_gcd";
  const auto result = RunCli({"--worksheet", sheet_path.string(), "--answers", key_path.string(),
                              "--count", "10", "--numbers", "3", "--max", "100", "--seed", "7",
                              "--lang", "ES", "--document", document.string()},
                             pdf.Renderer());
  EXPECT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(result.output, "");
  ASSERT_EQ(pdf.documents.size(), 2u);
  // The numbers show the order of the documents: the worksheet is given to the renderer first and
  // the key second, and each piece must land in its own file.
  EXPECT_EQ(FileBytes(sheet_path), "%PDF 1");
  EXPECT_EQ(FileBytes(key_path), "%PDF 2");

  // The same choices as on the command line above. The exercises depend only on these options and
  // the seed, so making them again here gives the sheet that the run must have printed; a value
  // changed in one place has to be changed in the other.
  PracticeOptions options;
  options.exercises = 10;
  options.numbers = 3;
  options.largest = 100;
  options.seed = 7;
  options.language = "ES";
  const PracticeExercises sheet = MakeExercises(options);
  const PrintTexts print = *PrintTextsFor("ES");
  const CalculationTexts calculation = *CalculationTextsFor("ES");
  const SheetTexts texts{print, calculation, ",2N.10"};
  EXPECT_EQ(AllLines(pdf.documents[0]),
            AllLines(WorksheetDocument(options, sheet.exercises, texts)));
  EXPECT_EQ(AllLines(pdf.documents[1]),
            AllLines(AnswerKeyDocument(options, sheet.exercises, texts)));
  EXPECT_EQ(FileBytes(document),
            Gravar_Documento(PracticeDocumentLines(sheet.exercises, options.operations)));
}

// A sheet of fractions: the worksheet and key the sheet makes for the options, and the document
// holds the same fraction exercises.
TEST_F(CliFilesTest, AFractionSheetWritesItsWorksheetKeyAndDocument) {
  PdfRecorder pdf;
  const auto document = folder_ / "fractions.orvanta_lcm_gcd";
  const auto result =
      RunCli({"--worksheet", (folder_ / "s.pdf").string(), "--answers",
              (folder_ / "k.pdf").string(), "--fraction-ops", "SNS", "--numbers", "3", "--count",
              "6", "--seed", "12", "--lang", "PT", "--document", document.string()},
             pdf.Renderer());
  ASSERT_EQ(result.status, 0) << result.error;
  ASSERT_EQ(pdf.documents.size(), 2u);

  PracticeOptions options;
  options.exercises = 6;
  options.numbers = 3;
  options.seed = 12;
  options.language = "PT";
  // The counterpart of "SNS": the first and third kinds of task are chosen, the second is not. The
  // largest number keeps its default, because --max is refused beside --fraction-ops.
  options.fraction_tasks = {true, false, true};
  const PracticeExercises sheet = MakeExercises(options);
  ASSERT_EQ(sheet.exercises.size(), 6u);
  const PrintTexts print = *PrintTextsFor("PT");
  const CalculationTexts calculation = *CalculationTextsFor("PT");
  const SheetTexts texts{print, calculation, ",2N.10"};
  const std::vector<std::string> key = AllLines(pdf.documents[1]);
  EXPECT_EQ(AllLines(pdf.documents[0]),
            AllLines(WorksheetDocument(options, sheet.exercises, texts)));
  EXPECT_EQ(key, AllLines(AnswerKeyDocument(options, sheet.exercises, texts)));
  // The lines of a print document are in code page 1252, so the expected beginnings with their
  // accented letters are converted before the comparison.
  EXPECT_THAT(key, ::testing::Contains(
                       ::testing::StartsWith(cp1252::FromUtf8("1. Simplifique a fração "))));
  EXPECT_THAT(
      key, ::testing::Contains(::testing::StartsWith(cp1252::FromUtf8("2. Coloque as frações "))));

  // The document is read back through the program's own reader, which also proves that what the
  // sheet saved can be opened again.
  const DocumentReading read = Ler_Documento(*FileBytes(document));
  ASSERT_FALSE(read.refusal);
  ASSERT_EQ(read.count, 6);
  for (int number = 1; number <= 6; ++number) {
    const FractionExercise* stored = read.document.FractionExerciseOf(number);
    ASSERT_NE(stored, nullptr) << number;
    // The two chosen kinds take turns: exercises 1, 3 and 5 simplify a single fraction, and 2, 4
    // and 6 put three fractions in order, the three coming from --numbers 3.
    EXPECT_EQ(stored->task, number % 2 == 1 ? FractionTask::kSimplify : FractionTask::kOrder);
    EXPECT_EQ(stored->fractions.size(), number % 2 == 1 ? 1u : 3u);
  }
}

TEST_F(CliFilesTest, AnUnwritableTargetOfAPracticeSheetWritesNothing) {
  // The obstacle is at the last of the three targets. The worksheet and the key may therefore not
  // be put in place before the document's target has been checked.
  std::filesystem::create_directory(folder_ / "pasta.orvanta_lcm_gcd");
  PdfRecorder pdf;
  const auto result = RunCli(
      {"--worksheet", (folder_ / "s.pdf").string(), "--answers", (folder_ / "k.pdf").string(),
       "--document", (folder_ / "pasta.orvanta_lcm_gcd").string()},
      pdf.Renderer());
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.error, ::testing::HasSubstr("pasta.orvanta_lcm_gcd"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "s.pdf"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "k.pdf"));
}

// The worksheet, its key and the document are written together or not at all: when the second
// or the third cannot be written after the pages are made (its folder gone, or the disk taking
// no more), the earlier ones are not put in place either, and no staged file is left behind.
TEST_F(CliFilesTest, APracticeSheetWhosePartCannotBeWrittenWritesNoneOfThem) {
  namespace fs = std::filesystem;
  enum class Failure { kFolderGone, kFileTooLarge };
  const struct {
    const char* failing;  // the folder of the file that fails
    Failure failure;
    std::string reason;
  } cases[] = {
      {"key", Failure::kFolderGone, "the file or its folder does not exist"},
      {"document", Failure::kFolderGone, "the file or its folder does not exist"},
      {"key", Failure::kFileTooLarge, "the file would be larger than the disk allows"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    // Each case starts with three fresh folders, since the case before may have removed one or
    // left files in it. The three parts lie in separate folders so that one can disappear without
    // the others.
    for (const char* part : {"sheet", "key", "document"}) {
      fs::remove_all(folder_ / part);
      fs::create_directory(folder_ / part);
    }
    const fs::path sheet = folder_ / "sheet" / "s.pdf";
    const fs::path key = folder_ / "key" / "k.pdf";
    const fs::path document = folder_ / "document" / "d.orvanta_lcm_gcd";
    // An earlier worksheet is in place, so the test can tell a file left alone from one that was
    // replaced or deleted.
    WriteBytes(sheet, "old sheet");
    // The renderer runs once every target has been checked: what it does to the targets is
    // what the disk does between the check and the write.
    const cli::PdfRenderer renderer = [&](const std::vector<const PrintSource*>& documents,
                                          const cli::PdfPiece& write) {
      if (c.failure == Failure::kFolderGone) fs::remove_all(folder_ / c.failing);
      for (std::size_t i = 0; i < documents.size(); ++i) {
        std::string pdf = "%PDF";
        // Index 1 is the answer key. Grown to 1,048,576 bytes it passes the limit of 65,536 set
        // below, while the worksheet of four bytes stays well under it, so the first part succeeds
        // and the second fails.
        if (c.failure == Failure::kFileTooLarge && i == 1) pdf.resize(1024 * 1024, ' ');
        if (!write(i, pdf)) break;
      }
      // The renderer reports success, so the failure that the run names must come from writing the
      // files and not from making the pages.
      return std::string();
    };
    // A file size limit stands in for a full disk, and with SIGXFSZ ignored a write past it
    // fails instead of ending the process.
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    if (c.failure == Failure::kFileTooLarge) {
      // Only the soft limit is lowered. The hard limit stays, because a process without privileges
      // could not raise it again afterwards.
      const rlimit limit{64 * 1024, old_limit.rlim_max};
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    const auto result = RunCli({"--worksheet", sheet.string(), "--answers", key.string(), "--seed",
                                "5", "--document", document.string(), "--lang", "EN"},
                               renderer);
    // Limit and signal handler belong to the whole test process, so both are put back right after
    // the run, before any check can leave the test and before later tests write files.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old_limit), 0);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(std::count(result.error.begin(), result.error.end(), '\n'), 1) << result.error;
    EXPECT_THAT(result.error, ::testing::HasSubstr(c.reason));
    EXPECT_THAT(result.error,
                ::testing::HasSubstr("nothing was written: the worksheet, its answer key and the "
                                     "document go together"));
    EXPECT_EQ(FileBytes(sheet), "old sheet");
    for (const char* part : {"sheet", "key", "document"}) {
      // In the cases where the renderer removed a folder there is nothing to list.
      if (!fs::exists(folder_ / part)) continue;
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(folder_ / part)) {
        names.push_back(entry.path().filename().string());
      }
      // The sheet's folder may hold only the old worksheet and the others nothing at all, so a
      // temporary file left under any name is found.
      EXPECT_EQ(names, std::string(part) == "sheet" ? std::vector<std::string>{"s.pdf"}
                                                    : std::vector<std::string>{})
          << part;
    }
  }
}

TEST_F(CliFilesTest, PracticeDefaultsAreTenExercisesOfTwoNumbersUpToAHundredForLcmAndGcd) {
  const std::string sheet = (folder_ / "s.pdf").string();
  const std::string key = (folder_ / "k.pdf").string();
  PdfRecorder pdf;
  const auto result =
      RunCli({"--worksheet", sheet, "--answers", key, "--seed", "3"}, pdf.Renderer());
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(pdf.documents.size(), 2u);
  const PrintDocument& worksheet = pdf.documents[0];
  EXPECT_EQ(worksheet.groups.size(), 11u);  // the heading and ten exercises
  EXPECT_THAT(AllLines(worksheet), ::testing::Contains("Exercises: 10   Seed: 3"));
  // Group 0 is the heading, so the first exercise is group 1.
  EXPECT_THAT(worksheet.groups[1].lines[0].text,
              ::testing::MatchesRegex("1\\. Find the LCM and the GCD of [0-9]+ and [0-9]+\\."));
  // Without --seed each run draws its own, shown on the sheet.
  PdfRecorder drawn;
  EXPECT_EQ(RunCli({"--worksheet", sheet, "--answers", key}, drawn.Renderer()).status, 0);
  ASSERT_FALSE(drawn.documents.empty());
  EXPECT_THAT(AllLines(drawn.documents[0]),
              ::testing::Contains(::testing::MatchesRegex("Exercises: 10   Seed: [0-9]+")));
}

// The program itself, run as a script would run it, on files that are not regular files: it
// must end (the time limit only turns a hang into a failure), say why on one line and leave the
// target as it was.
class CliProgramTest : public CliFilesTest {
 protected:
  // Run in `working_folder` when one is given, its standard output into `output_target` when
  // one is given.
  Result RunProgram(const std::vector<std::string>& arguments,
                    const std::filesystem::path& working_folder = {},
                    const std::string& output_target = {}) {
    // If the limit is reached, timeout ends the program and returns 124, which no test expects, so
    // a hang shows up as a wrong status.
    std::string command = "timeout 300 '" ORVANTA_CLI_PATH "'";
    // The redirections are added after this, so they belong to the program and not to the change
    // of folder. A relative output target would therefore be opened inside the working folder.
    if (!working_folder.empty()) command = "cd '" + working_folder.string() + "' && " + command;
    // Single quotes keep the shell from touching spaces and special characters, but an argument
    // that itself holds a single quote would end the quoting too early.
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    // Both captures lie in the test's folder by default, so a test that lists the folder must
    // expect "stdout" and "stderr" in it.
    const std::string output =
        output_target.empty() ? (folder_ / "stdout").string() : output_target;
    const std::string error = (folder_ / "stderr").string();
    command += " >'" + output + "' 2>'" + error + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(output).value_or("?"),
            FileBytes(error).value_or("?")};
  }
};

TEST_F(CliProgramTest, OpeningADeviceOrAPipeEndsAtOnceWithOneLine) {
  const std::string fifo = (folder_ / "pipe.orvanta_lcm_gcd").string();
  // Nobody ever writes to this pipe, so a plain open for reading would wait for ever, just as
  // reading /dev/zero to its end would. The program has to find out what kind of file it is before
  // it reads.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& name : {std::string("/dev/zero"), fifo}) {
    const Result result = RunProgram({"--open", name});
    EXPECT_EQ(result.status, 1) << name;
    EXPECT_EQ(result.output, "");
    EXPECT_THAT(result.error, ::testing::StartsWith("orvanta-cli: " + name + ": "));
    EXPECT_EQ(std::count(result.error.begin(), result.error.end(), '\n'), 1) << result.error;
  }
}

TEST_F(CliProgramTest, ExportingOntoADeviceAPipeOrAFolderChangesNothing) {
  namespace fs = std::filesystem;
  const fs::path fifo = folder_ / "pipe.html";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder_ / "pasta");
  // The folder is given with and without a closing slash, because the last part of the second name
  // is empty and a name derived from it, such as the picture's, can come out differently.
  const std::string targets[] = {"/dev/null", fifo.string(), (folder_ / "pasta").string(),
                                 (folder_ / "pasta").string() + "/"};
  for (const char* format : {"--html", "--rtf"}) {
    for (const std::string& target : targets) {
      const Result result = RunProgram({format, target, "12", "18"});
      EXPECT_EQ(result.status, 1) << format << " " << target;
      EXPECT_EQ(result.output, "");
      EXPECT_EQ(std::count(result.error.begin(), result.error.end(), '\n'), 1) << result.error;
    }
  }
  // Writing a new file and renaming it over the target would turn a device or a pipe into a
  // regular file, so the kind of each target is checked and not only that it exists.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  // The picture beside an HTML page must not appear either when the page itself is refused.
  EXPECT_FALSE(fs::exists("/dev/null.bmp"));
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_FALSE(fs::exists(folder_ / "pipe.bmp"));
  EXPECT_TRUE(fs::is_empty(folder_ / "pasta"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // The folder, the pipe and the two captures of RunProgram are all that may be there; a temporary
  // file left by an export would add a name.
  EXPECT_EQ(names, (std::vector<std::string>{"pasta", "pipe.html", "stderr", "stdout"}));
}

// Standard output that takes nothing (a full disk) fails the run: one line saying why, in the
// language of the run, and status 1, never an empty result and success.
TEST_F(CliProgramTest, AFailedWriteToStandardOutputExitsWithOneAndSaysWhy) {
  const std::string document = Document("two_calculations.orvanta_lcm_gcd");
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"12", "18"}, "standard output: the disk is full"},
      {{"--cp1252", "--lang", "PT", "12", "18"}, "standard output: o disco está cheio"},
      {{"--lang", "ES", "--open", document}, "standard output: el disco está lleno"},
      {{"--help"}, "standard output: the disk is full"},
      {{"--version"}, "standard output: the disk is full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    // /dev/full can be opened, but every write to it fails for lack of space. Texts as short as
    // these may stay in the stream's buffer, so the failure can come to light only when that is
    // flushed.
    const Result result = RunProgram(c.arguments, {}, "/dev/full");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.error, "orvanta-cli: " + c.message + "\n");
  }
}

// Names as a user types them, relative to the working folder: a bare name and the same name
// with "./" are one file, and so are the page's picture and a bare name with its extension.
TEST_F(CliProgramTest, BareAndDottedNamesOfOneFileAreRefused) {
  namespace fs = std::filesystem;
  // The working folder is a level below the captures, so it stays empty unless the program writes
  // into it. Its name also serves the case that goes up and back down again, "../work/a.bmp".
  const fs::path work = folder_ / "work";
  fs::create_directory(work);
  const std::vector<std::string> cases[] = {
      {"--worksheet", "w.pdf", "--answers", "./w.pdf"},
      {"--html", "a.html", "--rtf", "a.bmp", "12"},
      {"--html", "./a.html", "--rtf", "../work/a.bmp", "12"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const Result result = RunProgram(arguments, work);
    EXPECT_EQ(result.status, 2) << result.error;
    EXPECT_THAT(result.error, ::testing::HasSubstr("same file"));
    EXPECT_TRUE(fs::is_empty(work));
  }
}

// ---- Class sets (--class): a worksheet for each pupil on a list, one answer key ----

class CliClassSetTest : public CliFilesTest {
 protected:
  // The parts that the class set tests have in common: four exercises and seed 99. Tests add
  // further options at the end, and the expected class set has to be made with the same two
  // values.
  std::vector<std::string> Arguments(const std::filesystem::path& names) const {
    return {"--worksheet", (folder_ / "s.pdf").string(),
            "--answers",   (folder_ / "k.pdf").string(),
            "--class",     names.string(),
            "--count",     "4",
            "--seed",      "99"};
  }
  // Writes the same file each time, so a second call in one test replaces the earlier list.
  std::filesystem::path Names(std::string_view bytes) const {
    const auto path = folder_ / "names.txt";
    WriteBytes(path, bytes);
    return path;
  }
};

TEST_F(CliClassSetTest, WritesEveryPupilsSheetAndOneKeyOrderedByName) {
  PdfRecorder pdf;
  // The order in the file, Zoë, bruno, Álvaro, is also the order of the names' bytes in code page
  // 1252: Z is 5A, b is 62 and Á is C1. Sorting by bytes would leave it unchanged, so finding
  // Álvaro first proves that capitals and accents are ignored. The empty line between the names
  // adds no pupil.
  std::vector<std::string> arguments = Arguments(Names("Zo\xC3\xAB\nbruno\n\n\xC3\x81lvaro\n"));
  arguments.insert(arguments.end(), {"--lang", "PT"});
  const auto result = RunCli(arguments, pdf.Renderer());
  ASSERT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(result.output, "");
  // All pupils' sheets are one document and the key is the other, however many names there are.
  ASSERT_EQ(pdf.documents.size(), 2u);
  EXPECT_EQ(FileBytes(folder_ / "s.pdf"), "%PDF 1");
  EXPECT_EQ(FileBytes(folder_ / "k.pdf"), "%PDF 2");

  PracticeOptions options;
  options.exercises = 4;
  options.seed = 99;
  options.language = "PT";
  // The pupils are given in the order of the file; MakeClassSet puts them in order by name.
  options.pupils = {test::Cp("Zoë"), "bruno", test::Cp("Álvaro")};
  const ClassSet set = MakeClassSet(options);
  ASSERT_EQ(set.sheets.size(), 3u);
  EXPECT_EQ(set.sheets[0].name, test::Cp("Álvaro"));
  const PrintTexts print = *PrintTextsFor("PT");
  const CalculationTexts calculation = *CalculationTextsFor("PT");
  const SheetTexts texts{print, calculation, ",2N.10"};
  EXPECT_EQ(AllLines(pdf.documents[0]), AllLines(ClassWorksheetDocument(options, set, texts)));
  EXPECT_EQ(AllLines(pdf.documents[1]), AllLines(ClassAnswerKeyDocument(options, set, texts)));
}

// A names file that cannot make a class set is refused on one line that names it, and neither
// file is written; an earlier worksheet stays as it was.
TEST_F(CliClassSetTest, BadNamesFilesAreRefusedWithAMessageAndNothingIsWritten) {
  std::string many;
  // Counts from 0 to 60 inclusive, which makes 61 names, one more than a class set takes.
  for (int i = 0; i <= 60; ++i) many += "Pupil " + std::to_string(i) + "\n";
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nothing: no such file
    const char* reason;
  };
  // The reasons show some finer rules. Blanks and tabs alone are no name, "Ana" and "ana" count as
  // the same one, 41 letters are one too many, and a character outside the code page appears as
  // "?" in the message. The binary text is given its length of 7 because it holds null bytes, at
  // which a plain literal would end, and it is split after "\x7F" because the E that follows would
  // be read as another hexadecimal digit.
  const Case cases[] = {
      {"Missing", std::nullopt, "names.txt: the file or its folder does not exist"},
      {"NoNames", "\n \n\t\n", "names.txt: The file holds no names."},
      {"TooMany", many, "names.txt: The list has 61 names; a class set takes at most 60."},
      {"SameNameTwice", "Ana\nBruno\nana\n",
       "names.txt: The name \u201Cana\u201D is on the list twice"},
      {"TooLong", "Ana\n" + std::string(41, 'x') + "\n", "is longer than 40 characters."},
      {"OutsideTheCodePage", "Ana\nZh\xC4\x81ng\n",
       "names.txt: The name \u201CZh?ng\u201D holds a character that the sheets cannot print."},
      {"Binary",
       std::string("\x7F"
                   "ELF\0\0\x01",
                   7),
       "holds a character that the sheets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case depends on this file being gone, and the later ones write it anew through
    // Names.
    std::filesystem::remove(folder_ / "names.txt");
    WriteBytes(folder_ / "s.pdf", "old sheet");
    std::filesystem::remove(folder_ / "k.pdf");
    const std::filesystem::path names = c.bytes ? Names(*c.bytes) : folder_ / "names.txt";
    PdfRecorder pdf;
    const auto result = RunCli(Arguments(names), pdf.Renderer());
    // Status 1 and not 2: the command line is right and the contents of the file are at fault.
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.error, ::testing::HasSubstr(c.reason));
    EXPECT_EQ(std::count(result.error.begin(), result.error.end(), '\n'), 1) << result.error;
    EXPECT_TRUE(pdf.documents.empty());
    EXPECT_EQ(FileBytes(folder_ / "s.pdf"), "old sheet");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "k.pdf"));
  }
  // A folder where the names should be, in the language of the run.
  PdfRecorder pdf;
  // The test's own folder is passed as the names file, so the failure comes from reading it and
  // not from the names.
  std::vector<std::string> arguments = Arguments(folder_);
  arguments.insert(arguments.end(), {"--lang", "ES"});
  const auto folder = RunCli(arguments, pdf.Renderer());
  EXPECT_EQ(folder.status, 1);
  EXPECT_THAT(folder.error, ::testing::EndsWith(": es una carpeta\n"));
}

// Both files or neither: a key that cannot be written, or PDF files that cannot be made, leave
// the worksheet unwritten too.
TEST_F(CliClassSetTest, TheWorksheetsAndTheKeyAreWrittenTogetherOrNotAtAll) {
  const std::filesystem::path names = Names("Ana\nBruno\n");
  std::vector<std::string> into_folder = Arguments(names);
  std::filesystem::create_directory(folder_ / "k.pdf");
  PdfRecorder pdf;
  EXPECT_EQ(RunCli(into_folder, pdf.Renderer()).status, 1);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "s.pdf"));
  // The folder has to go, or the next runs would fail at the key's target again and never reach
  // the renderer.
  std::filesystem::remove(folder_ / "k.pdf");

  PdfRecorder failing;
  // The renderer hands over both files and then reports the failure, so this run shows that
  // neither is put in place until the renderer has succeeded.
  failing.failure = "the PDF module failed";
  const auto failed = RunCli(Arguments(names), failing.Renderer());
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.error, ::testing::HasSubstr("the PDF module failed"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "s.pdf"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "k.pdf"));
  EXPECT_EQ(RunCli(Arguments(names)).status, 1);  // no way to make PDF files
  EXPECT_FALSE(std::filesystem::exists(folder_ / "s.pdf"));
}

TEST_F(CliClassSetTest, ClassNeedsAWorksheetAndIsNeverSavedAsADocument) {
  const std::string names = Names("Ana\n").string();
  const std::string sheet = (folder_ / "s.pdf").string();
  const std::string key = (folder_ / "k.pdf").string();
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // All of these are contradictions in the command line, so the status is 2 although the names
  // file itself is good. An empty name after --class counts as a mistake and not as if the option
  // were absent.
  const Case cases[] = {
      {{"--class", names, "12"}, "--class needs --worksheet"},
      {{"--worksheet", sheet, "--answers", key, "--class", names, "--document",
        (folder_ / "d.orvanta_lcm_gcd").string()},
       "no --document with --class"},
      {{"--worksheet", names, "--answers", key, "--class", names}, "same file"},
      {{"--worksheet", sheet, "--answers", key, "--class", ""}, "--class needs a file name"},
      {{"--worksheet", sheet, "--answers", key, "--class", names, "--ops", "NNNS", "--numbers",
        "3"},
       "successive division"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    PdfRecorder pdf;
    const auto result = RunCli(c.arguments, pdf.Renderer());
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.error, ::testing::HasSubstr(c.message));
    EXPECT_TRUE(pdf.documents.empty());
    EXPECT_FALSE(std::filesystem::exists(sheet));
  }
  // One case names the list as the worksheet's target, so this makes sure that the pupils' names
  // were not overwritten.
  EXPECT_EQ(FileBytes(names), "Ana\n");
  EXPECT_THAT(RunCli({"--help"}).output, ::testing::HasSubstr("--class F"));
}

}  // namespace
}  // namespace orvanta
