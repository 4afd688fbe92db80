// The installed offline set: each language's index, its pages and their pictures, and every
// number the pages state.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "advertising/advertising_files.hpp"
#include "advertising/advertising_lists.hpp"
#include "files/text_file.hpp"
#include "localization/languages.hpp"
#include "support/page_number_checks.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

const fs::path kInstalled = ORVANTA_INSTALLED_DATA_DIR;

// Collects the first capture group of each match, in text order, so a pattern passed here needs a
// group around the part wanted.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1]);
  }
  return found;
}

TEST(OfflinePages, EachLanguageListsUpToTenPagesThatShowLocalPicturesOnly) {
  const FolderFiles files(ProgramFolders{kInstalled, kInstalled, kInstalled});
  // The space before "src" keeps names such as "data-src" from matching, and [^>]* keeps the match
  // inside one tag. The raw string needs its own delimiter because the pattern itself contains a
  // parenthesis followed by a quote.
  const std::regex picture(R"re(<img[^>]*\ssrc="([^"]*)")re", std::regex::icase);
  const std::regex link(R"re(<a[^>]*\shref="([^"]*)")re", std::regex::icase);
  for (const InterfaceLanguage& row : kLanguages) {
    const std::string language(row.code);
    SCOPED_TRACE(language);
    const auto content = files.ReadDataFile(OfflineIndexName(language));
    // A fatal check: a missing index ends the whole test, so the languages after it are not
    // examined in that run.
    ASSERT_TRUE(content);
    const auto index = ReadOfflineIndex(*content);
    ASSERT_TRUE(index);
    EXPECT_GE(index->count, 1);
    ASSERT_LE(index->lines.size(), static_cast<std::size_t>(index->count) + 1);
    for (int i = 1; i <= index->count; ++i) {
      const std::string& path = index->lines[static_cast<std::size_t>(i)];
      SCOPED_TRACE(path);
      const auto page = files.ReadDataFile(path);
      ASSERT_TRUE(page);
      EXPECT_NE(page->find("charset=windows-1252"), std::string::npos);
      EXPECT_EQ(page->find("<script"), std::string::npos);
      const auto pictures = Matches(*page, picture);
      EXPECT_FALSE(pictures.empty());
      // The addresses are looked up as written in the page; one that Locate cannot find fails with
      // the address in the message.
      for (const std::string& source : pictures) {
        EXPECT_TRUE(files.Locate(source)) << source;
      }
      for (const std::string& target : Matches(*page, link)) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(target.rfind("https://www.orvanta-lcm-gcd.example", 0), 0u) << target;
      }
    }
  }
  // The placeholder that takes the place of a picture that could not be fetched belongs to no
  // single language, so it is checked once, after the loop.
  EXPECT_TRUE(files.Locate("Publ\\TMP\\ErroOpenImagePubl.png"));
}

TEST(OfflinePages, EveryNumberThePagesStateIsTheEnginesOwn) {
  // Summed over the pages: a single page may state no number, but the set as a whole must.
  std::size_t claims = 0;
  for (const auto& entry : fs::directory_iterator(kInstalled / "Publ")) {
    // The comparison is case-sensitive and the iteration does not descend into subfolders, so only
    // files ending in exactly ".Html" directly under Publ are read.
    if (entry.path().extension() != ".Html") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const auto page = test::FileBytes(entry.path());
    ASSERT_TRUE(page);
    const test::PageNumberReport report = test::CheckPageNumbers(*page);
    // Each error becomes a non-fatal failure, so one run reports the wrong numbers of all pages
    // that can be read.
    for (const std::string& error : report.errors) ADD_FAILURE() << error;
    claims += report.claims;
  }
  EXPECT_GT(claims, 0u);  // the checker found the claims
}

// The checker itself must catch wrong claims, or the tests above prove nothing.
TEST(PageNumberChecks, WrongClaimsAreCaughtAndRightOnesPass) {
  struct Case {
    const char* page;  // UTF-8
    std::size_t errors;
  };
  // Both grouping signs are accepted for 2520. The product row exceeds 32 bits but fits a signed
  // 64-bit integer. In the failing rows, lcm(4, 6) is 12 rather than 24, 2³ × 3 × 5 is 120 rather
  // than 360, and the shorter list of primes lacks 23. The "average" row and the <b> row state
  // correct numbers and still expect an error, so a claim in a form the checker does not accept
  // must be reported, not passed over.
  const Case test_cases[] = {
      {R"(<span data-check="lcm 1 2 3 4 5 6 7 8 9 10">2.520</span>)", 0},
      {R"(<span data-check="lcm 1 2 3 4 5 6 7 8 9 10">2,520</span>)", 0},
      {R"(<span data-check="lcm 4 6">24</span>)", 1},
      {R"(<span data-check="gcd 12 18">6</span> <span data-check="gcd 12 18">3</span>)", 1},
      {R"(<span data-check="product 2147483647 2147483629">4.611.685.975.477.714.963</span>)", 0},
      {R"(<span data-check="sum 1 2 3">7</span>)", 1},
      {R"(<span data-check="quotient 12 4">3</span>)", 0},
      {R"(<span data-check="quotient 12 5">2</span>)", 1},  // not exact
      {R"(<span data-check="remainder 12 5">2</span>)", 0},
      {R"(<span data-check="factors 360">2<sup>3</sup> × 3<sup>2</sup> × 5</span>)", 0},
      {R"(<span data-check="factors 360">2 &times; 2 &times; 2 &times; 3 &times; 3 &times; 5</span>)",
       0},
      {R"(<span data-check="factors 1234567">127 × 9.721</span>)", 0},
      {R"(<span data-check="factors 360">2<sup>3</sup> × 3 × 5</span>)", 1},
      {R"(<span data-check="factors 12">3 × 2 × 2</span>)", 1},  // not ascending
      {R"(<span data-check="prime 97">97</span>)", 0},
      {R"(<span data-check="prime 91">91</span>)", 1},  // 7 × 13
      {R"(<span data-check="prime 13">31</span>)", 1},
      {R"(<span data-check="composite 13">13</span>)", 1},
      {R"(<span data-check="primes 2 30">2, 3, 5, 7, 11, 13, 17, 19, 23, 29</span>)", 0},
      {R"(<span data-check="primes 2 30">2, 3, 5, 7, 11, 13, 17, 19, 29</span>)", 1},
      {R"(<span data-check="average 2 4">3</span>)", 1},
      {R"(<b data-check="lcm 2 3">6</b>)", 1},
      {"<!-- working: --lang EN --ops NNSN 8 12 20 -->\n<pre>wrong</pre>", 1},
      {"<pre>no working before it</pre>", 1},
      {"<!-- working: --lang XX 8 12 -->\n<pre></pre>", 1},
  };
  for (const Case& c : test_cases) {
    SCOPED_TRACE(c.page);
    const auto report = test::CheckPageNumbers(test::Cp(c.page));
    // Only the number of errors is compared, so rewording a message does not break the table.
    EXPECT_EQ(report.errors.size(), c.errors);
    // Without this, a row that expects no errors would also pass if the checker overlooked its
    // claim.
    EXPECT_GE(report.claims, 1u);
  }
}

TEST(PageNumberChecks, AWorkingMatchesTheProgramsOutputByteForByte) {
  // The three factorings share 2 × 2, hence the result 4. Line ends, blank lines and the double
  // spaces of the justified sentence are part of the comparison, so this text has to change
  // together with the program's output.
  const std::string page = test::Cp(
      "<!-- working: --lang EN --ops NNSN 8 12 20 -->\r\n"
      "<pre>Nº[1] Calculation\r\n"
      "\r\n"
      "\r\n"
      "Greatest Common Divisor - GCD\r\n"
      "-----------------------------\r\n"
      "\r\n"
      "20 |2\r\n"
      "10 |2\r\n"
      ".5 |5\r\n"
      ".1 |\r\n"
      "\r\n"
      "12 |2\r\n"
      ".6 |2\r\n"
      ".3 |3\r\n"
      ".1 |\r\n"
      "\r\n"
      "8 |2\r\n"
      "4 |2\r\n"
      "2 |2\r\n"
      "1 |\r\n"
      "\r\n"
      "\r\n"
      "d.p.f.(20) = 2 × 2 × 5\r\n"
      "d.p.f.(12) = 2 × 2 × 3\r\n"
      "d.p.f.(8) = 2 × 2 × 2\r\n"
      "\r\n"
      "Result:\r\n"
      "\r\n"
      ":. g.c.d.(8, 12, 20) = 2 × 2 = 4\r\n"
      "\r\n"
      "The greatest common divisor of the numbers 8,  12,  20  is  equal  to  4.\r\n"
      "\r\n"
      "=========================================\r\n"
      "</pre>\r\n");
  const auto report = test::CheckPageNumbers(page);
  // The whole working counts as one claim, however many numbers it contains.
  EXPECT_EQ(report.claims, 1u);
  EXPECT_TRUE(report.errors.empty()) << (report.errors.empty() ? "" : report.errors[0]);
  std::string changed = page;
  // The first "= 4" is the one in the result line, since the factorings above it begin with "= 2".
  // The replacement has the same length, so a single digit differs, and that must give exactly one
  // error.
  changed.replace(changed.find("= 4"), 3, "= 8");
  EXPECT_EQ(test::CheckPageNumbers(changed).errors.size(), 1u);
}

}  // namespace
}  // namespace orvanta
