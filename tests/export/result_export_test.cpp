#include "export/result_export.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calculation/cp1252.hpp"
#include "document/text_file.hpp"
#include "export/logo.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::FileBytes;
using test::WriteBytes;

namespace fs = std::filesystem;

const char kTitle[] = "Orvanta - LCM and GCD";
const char kSite[] = "https://www.orvanta-lcm-gcd.example";

std::vector<std::string> ResultLines() {
  return {cp1252::FromUtf8("Nº[1] Calculation"),
          cp1252::FromUtf8("Prime factors: 12 = 2 × 2 × 3"),
          "",
          "a <&> b",
          cp1252::FromUtf8(" Nº[2] is not a header"),
          cp1252::FromUtf8("Text Nº[3]"),
          "========================================="};
}

std::string Golden(const std::string& name) {
  const auto bytes = FileBytes(fs::path(ORVANTA_TEST_DATA_DIR) / "export" / name);
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes.value_or("");
}

struct GoldenCase {
  const char* golden;
  bool with_result;
  bool html;
};

class ResultExportGoldenTest : public testing::TestWithParam<GoldenCase> {};

// The page and the document byte for byte, CR LF after every line, code page 1252 unescaped.
TEST_P(ResultExportGoldenTest, MatchesGoldenFile) {
  const GoldenCase& test_case = GetParam();
  const std::vector<std::string> lines =
      test_case.with_result ? ResultLines() : std::vector<std::string>{};
  const std::vector<std::string> output =
      test_case.html ? Gerar_HTML_Resultado(lines, kTitle, "en", kSite, "/tmp/export/resultado.bmp")
                     : Gerar_RTF_Resultado(lines, kTitle);
  EXPECT_EQ(JoinLines(output), Golden(test_case.golden));
}

INSTANTIATE_TEST_SUITE_P(Formats, ResultExportGoldenTest,
                         testing::Values(GoldenCase{"result.html", true, true},
                                         GoldenCase{"result_empty.html", false, true},
                                         GoldenCase{"result.rtf", true, false},
                                         GoldenCase{"result_empty.rtf", false, false}),
                         [](const testing::TestParamInfo<GoldenCase>& param_info) {
                           std::string name = param_info.param.golden;
                           for (char& c : name) c = c == '.' ? '_' : c;
                           return name;
                         });

TEST(ResultExportTest, OnlyLinesStartingWithTheMarkerAreHeaders) {
  EXPECT_TRUE(IsCalculationHeader(cp1252::FromUtf8("Nº[12] Cálculo")));
  EXPECT_FALSE(IsCalculationHeader(cp1252::FromUtf8(" Nº[1]")));
  EXPECT_FALSE(IsCalculationHeader("N\xB0[1]"));  // degree sign, not the ordinal indicator
  EXPECT_FALSE(IsCalculationHeader(cp1252::FromUtf8("Nº")));
  EXPECT_FALSE(IsCalculationHeader(""));
}

TEST(ResultExportTest, LanguageCodeAndPicturePathGoBetweenQuotes) {
  const auto page = Gerar_HTML_Resultado({}, kTitle, "es", kSite, "C:\\x\\y.bmp");
  EXPECT_EQ(page[3], "<meta http-equiv=\"Content-Language\" content=\"es\">");
  EXPECT_NE(page[8].find("<a href=\"" + std::string(kSite) + "\"><img src=\"C:\\x\\y.bmp\" "),
            std::string::npos);
}

TEST(HtmlImagePathTest, FullPathWithBmpExtension) {
  EXPECT_EQ(HtmlImagePath("/a/b/pagina.html"), fs::path("/a/b/pagina.bmp"));
  EXPECT_EQ(HtmlImagePath("/a/b/pagina"), fs::path("/a/b/pagina.bmp"));
  EXPECT_EQ(HtmlImagePath("/a/b.c/pagina.htm"), fs::path("/a/b.c/pagina.bmp"));
  EXPECT_EQ(HtmlImagePath("pagina.html"), fs::current_path() / "pagina.bmp");
}

class ExportFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("orvanta_exportar_" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_F(ExportFileTest, HtmlWritesPictureBesideThePageAndReplacesBoth) {
  const fs::path page = folder_ / "resultado.html";
  const fs::path image = folder_ / "resultado.bmp";
  WriteBytes(page, "old page");
  WriteBytes(image, "old picture");

  EXPECT_FALSE(ExportHtml(ResultLines(), kTitle, "pt", kSite, page));

  EXPECT_EQ(FileBytes(image), std::string(LogoBitmap()));
  EXPECT_EQ(FileBytes(page),
            JoinLines(Gerar_HTML_Resultado(ResultLines(), kTitle, "pt", kSite, image.string())));
  // Only the two files: the temporary files are gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(ExportFileTest, HtmlStopsAtTheFailedPictureAndKeepsTheOldPage) {
  const fs::path page = folder_ / "resultado.html";
  WriteBytes(page, "old page");
  fs::create_directory(folder_ / "resultado.bmp");  // the picture cannot replace a folder

  EXPECT_TRUE(ExportHtml(ResultLines(), kTitle, "en", kSite, page));
  EXPECT_EQ(FileBytes(page), "old page");
}

TEST_F(ExportFileTest, RtfWritesTheDocument) {
  const fs::path document = folder_ / "resultado.rtf";
  WriteBytes(document, "old document");
  EXPECT_FALSE(ExportRtf(ResultLines(), kTitle, document));
  EXPECT_EQ(FileBytes(document), Golden("result.rtf"));
}

TEST_F(ExportFileTest, WritingIntoAMissingFolderReportsAnError) {
  const fs::path missing = folder_ / "missing";
  EXPECT_TRUE(ExportRtf(ResultLines(), kTitle, missing / "r.rtf"));
  EXPECT_TRUE(ExportHtml(ResultLines(), kTitle, "en", kSite, missing / "r.html"));
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace orvanta
