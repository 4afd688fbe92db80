/*
 * Checks the export of calculation results to HTML pages and RTF documents, and the table of
 * formats through which these and PDF are staged. Lines come from a fixed list or from a real
 * calculation, pass through a generator, and are compared with golden files, with expected markup,
 * or with the working read back out of the markup. The tests that write files run in a fixture
 * with a folder of its own and mostly take the generators' output as the expected bytes. Staged
 * exports are collected in a StagedExport and looked for on disk after Commit. The last group
 * compares exports with and without pictures to find where the pictures were put.
 */
#include "export/result_export.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "build_config.hpp"
#include "calculation/calculation_block.hpp"
#include "export/block_pictures.hpp"
#include "export/logo.hpp"
#include "export/print_document.hpp"
#include "files/text_file.hpp"
#include "localization/calculation_texts.hpp"
#include "support/text_and_data.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

using test::Cp;
using test::FileBytes;
using test::WriteBytes;

namespace fs = std::filesystem;

const char kTitle[] = "Orvanta - LCM and GCD";
const char kSite[] = "https://www.orvanta-lcm-gcd.example";
// Ten tab stops at multiples of 959 twips, from 0 to 8631. The layout tests and the reader below
// match this string exactly, so a change to the tab stops in the generator has to be made here
// too.
const std::string kWorkingParagraph =
    "\\pard\\tx0\\tx959\\tx1918\\tx2877\\tx3836\\tx4795\\tx5754\\tx6713\\tx7672\\tx8631";

// Thirteen lines that hold a header, a division table, characters that are markup in HTML or RTF,
// an accented letter, and the header marker away from the start of a line. The golden files with a
// result are compared with exports of these lines, so a change here needs new golden files.
std::vector<std::string> ResultLines() {
  return {Cp("Nº[1] Calculation"),
          Cp("Prime factors: 12 = 2 × 2 × 3"),
          "",
          " 12, 18 |2",
          "  6,  9 |2",
          "  3,  9 |3",
          "  1,  3 |3",
          "  1,  1 |",
          "",
          Cp("a <&> b {c} \\d \"e\" é"),
          Cp(" Nº[2] is not a header"),
          Cp("Text Nº[3]"),
          "========================================="};
}

// The working of every operation for the values, in a language and number format.
std::vector<std::string> Working(std::string_view language, std::string_view settings_line,
                                 std::initializer_list<const char*> values) {
  // Fields start as "0" and the values fill them from the front, so {"48", "18"} gives 48, 18, 0
  // and so on. The list must not hold more values than FieldTexts has fields.
  FieldTexts texts;
  texts.fill("0");
  std::size_t i = 0;
  for (const char* value : values) texts[i++] = value;
  const CalculationTexts calculation_texts = *CalculationTextsFor(language);
  // The block is numbered 1 whatever the values are. A second block with another number needs its
  // own call, as TwoBlocks makes.
  return Montar_Bloco("1", texts, {true, true, true, true},
                      CalculationContext{std::string(settings_line), calculation_texts})
      .lines;
}

// Lines of the given widths.
std::vector<std::string> LinesOf(std::initializer_list<std::size_t> widths) {
  std::vector<std::string> lines;
  // This is the string constructor that takes a count and a character, so a width of 73 gives 73
  // nines. With no header marker and no table bar, width is the one thing that can affect the
  // layout.
  for (const std::size_t width : widths) lines.emplace_back(width, '9');
  return lines;
}

// EXPECT is used because the ASSERT macros of GoogleTest return without a value and so cannot
// stand in a function that returns a string. A file that cannot be read is reported by its name
// and taken as empty, and the test goes on to its comparison.
std::string Golden(const std::string& name) {
  const auto bytes = FileBytes(fs::path(ORVANTA_TEST_DATA_DIR) / "export" / name);
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes.value_or("");
}

// One golden file and how to make its match: with_result chooses between ResultLines and no lines
// at all, and html chooses the generator.
struct GoldenCase {
  const char* golden;
  bool with_result;
  bool html;
};

class ResultExportGoldenTest : public testing::TestWithParam<GoldenCase> {};

// The page and the document byte for byte, CR LF after every line.
TEST_P(ResultExportGoldenTest, MatchesGoldenFile) {
  const GoldenCase& test_case = GetParam();
  const std::vector<std::string> lines =
      test_case.with_result ? ResultLines() : std::vector<std::string>{};
  // The language code is given in lower case for the page and in upper case for the document; the
  // other tests keep to the same forms.
  const std::vector<std::string> output =
      test_case.html ? Gerar_HTML_Resultado(lines, kTitle, "en", kSite, "resultado.bmp")
                     : Gerar_RTF_Resultado(lines, kTitle, "EN", Paper::A4);
  EXPECT_EQ(JoinLines(output), Golden(test_case.golden));
}

INSTANTIATE_TEST_SUITE_P(Formats, ResultExportGoldenTest,
                         testing::Values(GoldenCase{"result.html", true, true},
                                         GoldenCase{"result_empty.html", false, true},
                                         GoldenCase{"result.rtf", true, false},
                                         GoldenCase{"result_empty.rtf", false, false}),
                         [](const testing::TestParamInfo<GoldenCase>& param_info) {
                           // GoogleTest accepts letters, digits and underscores in parameter
                           // names, so the dot has to go: "result.html" becomes "result_html". The
                           // extension stays in the name because it keeps result.html and
                           // result.rtf apart.
                           std::string name = param_info.param.golden;
                           for (char& c : name) c = c == '.' ? '_' : c;
                           return name;
                         });

TEST(ResultExportTest, OnlyLinesStartingWithTheMarkerAreHeaders) {
  // The marker is N, the byte BA and an opening bracket at the very start of the line. One leading
  // space, the byte B0 in place of BA, or no bracket after the ordinal sign is enough to make it
  // an ordinary line.
  EXPECT_TRUE(IsCalculationHeader(Cp("Nº[12] Cálculo")));
  EXPECT_FALSE(IsCalculationHeader(Cp(" Nº[1]")));
  EXPECT_FALSE(IsCalculationHeader("N\xB0[1]"));  // degree sign, not the ordinal indicator
  EXPECT_FALSE(IsCalculationHeader(Cp("Nº")));
  EXPECT_FALSE(IsCalculationHeader(""));
}

// ---- RTF ----

// The text of a working line of the document: its paragraph markup removed and its escapes
// read back.
std::string ReadRtfLine(std::string line) {
  // A row of a table can open with \keepn, or with the whole paragraph setup where the keeping
  // ends. In both cases the one space after the control word belongs to the markup, while further
  // spaces are part of the text and stay.
  for (const std::string& start : {std::string("\\keepn "), kWorkingParagraph + " "}) {
    if (line.starts_with(start)) line.erase(0, start.size());
  }
  // Header lines are bold. The opening "\b " takes 3 characters and the closing "\b0\par" takes 7,
  // so both are cut from the length; other lines lose just the 4 characters of "\par".
  if (line.starts_with("\\b ") && line.ends_with("\\b0\\par")) {
    line = line.substr(3, line.size() - 3 - 7);
  } else {
    EXPECT_TRUE(line.ends_with("\\par")) << line;
    line.resize(line.size() - 4);
  }
  std::string text;
  // The order of the cases matters: \'hh and "\tab " are tried first, because the last case takes
  // the character after a backslash literally and would read "\tab " as the letter t followed by
  // "ab ".
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\') {
      text += line[i];
    } else if (line[i + 1] == '\'') {
      // The two hex digits become one byte, so \'ba gives the byte BA. The index then moves by 3
      // to the last digit, and the loop's own step leaves the escape; "\tab " is passed over in
      // the same way with 4.
      text += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else if (line.compare(i, 5, "\\tab ") == 0) {
      text += '\t';
      i += 4;
    } else {
      // An escaped brace or backslash stands for itself, so \{ gives an opening brace.
      text += line[++i];
    }
  }
  return text;
}

// The working lines of a document: after the tab-stop line, before the closing "\pard }".
std::vector<std::string> WorkingOfRtf(const std::vector<std::string>& document) {
  // The search stops at the paragraph setup followed by \f2, the line that also sets the font size
  // of the working. If there is no such line, start reaches the end, the loop below does not run
  // and the result is empty, which then differs from the expected lines.
  std::size_t start = 0;
  while (start < document.size() && !document[start].starts_with(kWorkingParagraph + "\\f2")) {
    ++start;
  }
  std::vector<std::string> lines;
  for (std::size_t i = start + 1; i + 1 < document.size(); ++i) {
    lines.push_back(ReadRtfLine(document[i]));
  }
  return lines;
}

// Counts the groups still open at the end of the document; 0 means that the braces balance. A
// closing brace with no open group returns -1 at once, since a later opening brace would bring the
// count back to 0: "}{" gives -1 and not 0.
int FinalBraceDepth(const std::vector<std::string>& document) {
  int depth = 0;
  for (const std::string& line : document) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\') {
        // The character after a backslash is skipped, so \{ and \} count as text and not as
        // groups. In \'hh this skips the quote, and the digits that follow are no braces.
        ++i;
      } else if (line[i] == '{') {
        ++depth;
      } else if (line[i] == '}' && --depth < 0) {
        return depth;
      }
    }
  }
  return depth;
}

// A language code as the generator takes it, and the number expected after \deflang in the
// document's first line.
struct LanguageCase {
  const char* language;
  int deflang;
};

class RtfLanguageTest : public testing::TestWithParam<LanguageCase> {};

// The document is 7-bit: accents, "º", "×", "÷" and French's no-break space go out as \'hh of
// their code page 1252 bytes and read back to the same working. The default language follows
// the language.
TEST_P(RtfLanguageTest, WritesEveryLetterSevenBitCleanAndDeclaresTheLanguage) {
  // Two calculations are joined, one of three values and one of two, so that the text has both
  // kinds of working. The asserts after them stop the test if the texts no longer hold the three
  // non-ASCII bytes, as the checks on escapes would then prove little.
  const std::vector<std::string> working =
      Working(GetParam().language, ",2N.10", {"4.096", "1.296", "360"});
  const std::vector<std::string> two = Working(GetParam().language, ",2N.10", {"48", "18"});
  std::vector<std::string> lines = working;
  lines.insert(lines.end(), two.begin(), two.end());
  const std::string all = JoinLines(lines);
  ASSERT_NE(all.find('\xBA'), std::string::npos);  // the test holds what it is about
  ASSERT_NE(all.find('\xD7'), std::string::npos);
  ASSERT_NE(all.find('\xF7'), std::string::npos);

  const std::vector<std::string> document =
      Gerar_RTF_Resultado(lines, kTitle, GetParam().language, Paper::A4);
  for (const std::string& line : document) {
    for (const char c : line) {
      // The check holds whether char is signed or not: a byte such as BA is either negative, and
      // so below 0x20, or at least 0x7F. Control characters fail as well, so no document line may
      // contain a raw tab or line break.
      ASSERT_TRUE(c >= 0x20 && c < 0x7F)
          << "byte " << int(static_cast<unsigned char>(c)) << " in " << line;
    }
  }
  // Comparing the working read back with the lines that went in shows that escaping loses nothing,
  // which the check for 7-bit characters cannot show: a generator that dropped accented letters
  // would pass that one.
  EXPECT_EQ(WorkingOfRtf(document), lines);
  EXPECT_TRUE(document[0].starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang" +
                                      std::to_string(GetParam().deflang) + "{\\fonttbl"))
      << document[0];
  EXPECT_EQ(FinalBraceDepth(document), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, RtfLanguageTest,
                         testing::Values(LanguageCase{"EN", 1033}, LanguageCase{"ES", 3082},
                                         LanguageCase{"PT", 1046}, LanguageCase{"FR", 1036}),
                         [](const testing::TestParamInfo<LanguageCase>& param_info) {
                           // The bare code, such as "EN", already fits GoogleTest's rules for
                           // parameter names.
                           return std::string(param_info.param.language);
                         });

TEST(RtfEscapeTest, EscapesMarkupCharactersAndEveryByteOutsidePrintableAscii) {
  struct Case {
    const char* utf8;
    const char* rtf;
  };
  // Cp turns each UTF-8 literal into code page 1252 first, so one letter gives one escape: "á" is
  // the single byte E1 and comes out as \'e1, in lower-case hex. The space in "\tab b" ends the
  // control word and is not text, so the tab and the letter b are all that a reader sees.
  for (const Case& c :
       {Case{"Cálculo", "C\\'e1lculo"}, Case{"Nº[1]", "N\\'ba[1]"}, Case{"2 × 3", "2 \\'d7 3"},
        Case{"6 ÷ 4", "6 \\'f7 4"}, Case{"Descomposición", "Descomposici\\'f3n"},
        Case{"mínimo", "m\\'ednimo"}, Case{"divisão é ç ñ", "divis\\'e3o \\'e9 \\'e7 \\'f1"},
        Case{"€ …", "\\'80 \\'85"}, Case{"1{234}", "1\\{234\\}"}, Case{"a\\b", "a\\\\b"},
        Case{"a\tb", "a\\tab b"}, Case{"a\x01", "a\\'01"},
        Case{"plain ASCII |2 <&>", "plain ASCII |2 <&>"}}) {
    EXPECT_EQ(EscapeRtf(Cp(c.utf8)), c.rtf) << c.utf8;
  }
}

// Grouping and decimal symbols that are RTF's own characters reach the document escaped, and
// the document's groups stay balanced.
TEST(RtfEscapeTest, SymbolsOfTheSettingsKeepTheGroupsBalanced) {
  // Each settings line puts a brace or a backslash where the usual settings have a comma or a
  // point. Values of four digits make such a symbol appear in the working, and the assert below
  // confirms that it did.
  for (const char* settings_line : {"{2N}10", "}2N{10", "\\2N{10", ",2N\\10"}) {
    const std::vector<std::string> lines = Working("EN", settings_line, {"1234", "5678"});
    ASSERT_NE(JoinLines(lines).find_first_of("{}\\"), std::string::npos) << settings_line;
    const std::vector<std::string> document = Gerar_RTF_Resultado(lines, kTitle, "EN", Paper::A4);
    // Balance alone is not enough, because a line holding both an opening and a closing brace
    // would balance even unescaped. Reading the lines back shows that the symbols are still there
    // as text.
    EXPECT_EQ(FinalBraceDepth(document), 0) << settings_line;
    EXPECT_EQ(WorkingOfRtf(document), lines) << settings_line;
  }
}

TEST(RtfLayoutTest, PageAndWorkingFontFollowTheWidestLine) {
  // Sizes are in twips, 1440 to the inch. The margins of 1134 are 20 mm, so A4 leaves 11906 - 2268
  // = 9638 twips upright and 16838 - 2268 = 14570 across. Landscape swaps width and height and
  // also adds \landscape.
  const std::string a4 = "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134";
  const std::string letter =
      "\\paperw12240\\paperh15840\\margl1134\\margr1134\\margt1134\\margb1134";
  const std::string a4_across =
      "\\paperw16838\\paperh11906\\margl1134\\margr1134\\margt1134\\margb1134\\landscape";
  const std::string letter_across =
      "\\paperw15840\\paperh12240\\margl1134\\margr1134\\margt1134\\margb1134\\landscape";
  // The lines to lay out and what they should lead to: the complete page line, and the font size
  // in half points, so \fs20 is 10 pt.
  struct Case {
    std::vector<std::string> lines;
    Paper paper;
    std::string page;
    const char* font;
  };
  // The sizes agree with a character 0.6 of the font size wide. At \fs12 that is 72 twips, so 199
  // characters need 14328: they fit the 14570 of A4 across but not the 13572 of Letter across,
  // where the line is left to wrap and the page stays upright at \fs20. A line of 164 gets \fs14
  // on A4 and \fs13 on the narrower Letter.
  for (const Case& c : {
           Case{LinesOf({73}), Paper::A4, a4, "\\fs20"},
           Case{LinesOf({73}), Paper::Letter, letter, "\\fs20"},
           Case{LinesOf({164, 73}), Paper::A4, a4_across, "\\fs14"},
           Case{LinesOf({164}), Paper::Letter, letter_across, "\\fs13"},
           Case{LinesOf({446, 164}), Paper::A4, a4_across, "\\fs14"},  // the result line wraps
           Case{LinesOf({446, 73}), Paper::A4, a4, "\\fs20"},
           Case{LinesOf({199}), Paper::A4, a4_across, "\\fs12"},
           Case{LinesOf({199}), Paper::Letter, letter, "\\fs20"},  // wraps on Letter anyway
       }) {
    const std::vector<std::string> document = Gerar_RTF_Resultado(c.lines, kTitle, "EN", c.paper);
    // The page setup is the third line of the document.
    EXPECT_EQ(document[2], c.page) << c.lines[0].size();
    // Counted from the end: the last line closes the document, the working takes one line for each
    // line given, and the line before the working sets the paragraph and the font. With 2 lines
    // that is index size - 4.
    EXPECT_EQ(document[document.size() - 2 - c.lines.size()], kWorkingParagraph + "\\f2" + c.font)
        << c.lines[0].size();
  }
}

// The rows of each division table are kept together: \keepn from the first row, a plain
// paragraph again from the last. A table of one row and other lines are left alone.
TEST(RtfLayoutTest, KeepsEachDivisionTableTogether) {
  const std::vector<std::string> document = Gerar_RTF_Resultado(
      {"Title", " 12, 18 |2", "  6,  9 |2", "  1,  1 |", "", "7 |7", "1 |", "1 |", "end"}, kTitle,
      "EN", Paper::A4);
  // Nine lines went in and the document has one closing line after them, so the range runs from
  // the tenth line from the end up to the last line, which it leaves out.
  const std::vector<std::string> working(document.end() - 10, document.end() - 1);
  // \keepn binds a paragraph to the next one, so it has to end before the last row or the table
  // would also be tied to the line below it. The \pard that ends it clears the tab stops too,
  // which is why the last row carries the whole paragraph setup again.
  EXPECT_EQ(working, (std::vector<std::string>{
                         "Title\\par", "\\keepn  12, 18 |2\\par", "  6,  9 |2\\par",
                         kWorkingParagraph + "   1,  1 |\\par", "\\par", "\\keepn 7 |7\\par",
                         "1 |\\par", kWorkingParagraph + " 1 |\\par", "end\\par"}));
}

// ---- HTML ----

TEST(HtmlEscapeTest, TextAndAttributeValues) {
  EXPECT_EQ(EscapeHtmlText("a <&> b \"c\" 'd'"), "a &lt;&amp;&gt; b \"c\" 'd'");
  // The double quote is escaped in attribute values but not in text. The apostrophe is left as it
  // is in both, so a value escaped this way has to stand between double quotes.
  EXPECT_EQ(EscapeHtmlAttribute("a <&> b \"c\" 'd'"), "a &lt;&amp;&gt; b &quot;c&quot; 'd'");
  EXPECT_EQ(EscapeHtmlText(Cp("2 × 3 é")), Cp("2 × 3 é"));  // the page is ISO-8859-1
}

TEST(HtmlEscapeTest, PercentEncodesEveryByteButUnreservedOnes) {
  struct Case {
    const char* name;
    const char* address;
  };
  // The name is encoded byte by byte from UTF-8, so "á" becomes %C3%A1, unlike the page's text,
  // which is one byte a letter. The percent sign is encoded too, as %25; otherwise a name that
  // holds one could be decoded into another name.
  for (const Case& c :
       {Case{"resultado.bmp", "resultado.bmp"}, Case{"A-z_0~9.bmp", "A-z_0~9.bmp"},
        Case{"resultado página.bmp", "resultado%20p%C3%A1gina.bmp"},
        Case{"a\" onerror=\"alert(1).bmp", "a%22%20onerror%3D%22alert%281%29.bmp"},
        Case{"x<y&z>.bmp", "x%3Cy%26z%3E.bmp"}, Case{"c:d#e?f%.bmp", "c%3Ad%23e%3Ff%25.bmp"},
        Case{"日本.bmp", "%E6%97%A5%E6%9C%AC.bmp"}}) {
    EXPECT_EQ(PercentEncode(c.name), c.address) << c.name;
  }
}

// Result lines, the title, the language code and the site go in escaped; the fixed markup
// stays.
TEST(HtmlPageTest, EscapesEveryTextItHolds) {
  // The settings put < and & among the symbols of the numbers, so markup characters reach the page
  // through a real calculation. The assert makes sure that they did.
  const std::vector<std::string> lines = Working("EN", "<2N&10", {"1234", "5678"});
  ASSERT_NE(JoinLines(lines).find_first_of("<&"), std::string::npos);
  // Each argument holds a double quote, which would end its attribute if it went in as it is. The
  // picture's name is percent-encoded, while the title, the language and the site are escaped as
  // HTML.
  const auto page = Gerar_HTML_Resultado(lines, "T \"<&>\"", "e\"s", "https://x/?a=1&b=\"2\"",
                                         "p\" onerror=\"x.bmp");
  EXPECT_EQ(page[1], "<html><head><TITLE> T \"&lt;&amp;&gt;\" - Pellcrest</TITLE>");
  EXPECT_EQ(page[3], "<meta http-equiv=\"Content-Language\" content=\"e&quot;s\">");
  EXPECT_EQ(page[4], "<meta name=Generator content=\"T &quot;&lt;&amp;&gt;&quot;\">");
  EXPECT_EQ(page[9],
            "<tr><td width=\"140px\"><a href=\"https://x/?a=1&amp;b=&quot;2&quot;\"><img "
            "src=\"p%22%20onerror%3D%22x.bmp\" alt=\"T &quot;&lt;&amp;&gt;&quot;\" "
            "style=\"border-style:none;border-width:0px;margin:1px 1px 1px 1px;\"></a></td>");
  // Twelve lines come before the result and one after it, with one page line for each result line.
  // The loop below relies on this when it reads line i at 12 + i.
  ASSERT_EQ(page.size(), lines.size() + 13);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = page[12 + i];
    // A header line has 3 characters of markup in front and 4 behind, the lengths of <b> and </b>.
    // They are cut off so that the rest can be compared like any other line.
    if (IsCalculationHeader(lines[i])) line = line.substr(3, line.size() - 7);
    EXPECT_EQ(line, EscapeHtmlText(lines[i]));
    EXPECT_EQ(line.find('<'), std::string::npos) << line;
  }
}

// The widest line that can fit the page decides; a line too wide for any layout (such as a
// long result line) wraps and is left out.
TEST(HtmlPageTest, PrintStylesFitTheWidestLine) {
  struct Case {
    std::vector<std::string> lines;
    const char* page_rule;
    const char* font_size;
  };
  // With no lines the page keeps its upright form and 10 pt. The reader's paper is not an argument
  // here, and 164 characters give 6.5 pt, the \fs13 that the RTF document gets on Letter, the
  // narrower of its two papers across. In the cases with 446, the shorter line decides.
  for (const Case& c : {
           Case{{}, "@page {margin:20mm;}", "font-size:10pt !important"},
           Case{LinesOf({73, 1}), "@page {margin:20mm;}", "font-size:10pt !important"},
           Case{LinesOf({100, 1}), "@page {size:landscape; margin:20mm;}",
                "font-size:10pt !important"},
           Case{LinesOf({164, 1}), "@page {size:landscape; margin:20mm;}",
                "font-size:6.5pt !important"},
           Case{LinesOf({185}), "@page {size:landscape; margin:20mm;}", "font-size:6pt !important"},
           Case{LinesOf({446, 164}), "@page {size:landscape; margin:20mm;}",
                "font-size:6.5pt !important"},
           Case{LinesOf({446, 73}), "@page {margin:20mm;}", "font-size:10pt !important"},
       }) {
    // The style is the seventh line of the page. It is copied into a string because the vector it
    // comes from is gone at the end of this statement.
    const std::string style = Gerar_HTML_Resultado(c.lines, kTitle, "en", kSite, "x.bmp")[6];
    EXPECT_TRUE(style.starts_with("<style type=\"text/css\">pre, pre div {white-space:pre;} "))
        << style;
    EXPECT_NE(style.find(c.page_rule), std::string::npos) << style;
    EXPECT_NE(style.find(c.font_size), std::string::npos) << style;
  }
}

TEST(HtmlImagePathTest, FullPathWithBmpExtension) {
  // Just the extension of the last part changes: the dot in the folder "b.c" is left alone, and a
  // name without an extension gains one. A relative page is resolved against the current folder.
  EXPECT_EQ(HtmlImagePath("/a/b/pagina.html"), fs::path("/a/b/pagina.bmp"));
  EXPECT_EQ(HtmlImagePath("/a/b/pagina"), fs::path("/a/b/pagina.bmp"));
  EXPECT_EQ(HtmlImagePath("/a/b.c/pagina.htm"), fs::path("/a/b.c/pagina.bmp"));
  EXPECT_EQ(HtmlImagePath("pagina.html"), fs::current_path() / "pagina.bmp");
}

// Gives each test a folder of its own under the system's temporary folder, named after the test,
// so that tests run side by side do not meet. A new test on this fixture needs a name that no
// other test here has.
class ExportFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("orvanta_exportar_" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Files left by a run that was cut short are removed first, since several tests count the
    // files in the folder or expect it to be empty.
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

  // The result is an optional error, so false means success.
  EXPECT_FALSE(ExportHtml(ResultLines(), kTitle, "pt", kSite, page));

  // FileBytes gives an optional, and an empty one equals no string, so these comparisons also fail
  // when the file is not there.
  EXPECT_EQ(FileBytes(image), std::string(LogoBitmap()));
  EXPECT_EQ(FileBytes(page),
            JoinLines(Gerar_HTML_Resultado(ResultLines(), kTitle, "pt", kSite, "resultado.bmp")));
  // Only the two files: the temporary files are gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

// Undoes PercentEncode: %C3%A1 gives back the two bytes of "á". The index moves by 2 past the
// digits and the loop's own step does the rest. A percent sign must have two hex digits after it,
// which holds for addresses from PercentEncode because it encodes the sign itself.
std::string PercentDecode(const std::string& address) {
  std::string bytes;
  for (std::size_t i = 0; i < address.size(); ++i) {
    if (address[i] == '%') {
      bytes += static_cast<char>(std::stoi(address.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      bytes += address[i];
    }
  }
  return bytes;
}

// A page copied with its logo into another folder still finds the logo by its link, whatever
// its name; the name adds no attribute to the picture.
TEST_F(ExportFileTest, APageMovedWithItsLogoStillShowsIt) {
  for (const char* name : {"resultado.html", "resultado página.html", "a\" onerror=\"alert(1).html",
                           "x<y&z>.html", "c:d#e?f%.html", "日本語 страница.html"}) {
    const fs::path written = folder_ / "written";
    const fs::path moved = folder_ / "moved";
    fs::create_directories(written);
    ASSERT_FALSE(ExportHtml(ResultLines(), kTitle, "en", kSite, written / name)) << name;
    fs::create_directories(moved);
    for (const auto& entry : fs::directory_iterator(written)) {
      fs::copy_file(entry.path(), moved / entry.path().filename());
    }
    // The folder first written to is removed before the page is read, so a link that pointed there
    // would no longer find the picture.
    fs::remove_all(written);

    // The match keeps iterators into this string, so the string has to be a named variable that
    // lives as long as the match is used.
    const std::string page = FileBytes(moved / name).value_or("");
    std::smatch match;
    // The pattern allows exactly src, alt and style before the closing bracket, and in src just
    // unreserved characters and percent signs. A quote from the name that ended src early, or an
    // added onerror, would leave nothing to match.
    ASSERT_TRUE(std::regex_search(
        page, match,
        std::regex("<img src=\"([A-Za-z0-9%._~-]+)\" alt=\"[^\"<>]*\" style=\"[^\"<>]*\">")))
        << name;
    EXPECT_EQ(FileBytes(moved / PercentDecode(match[1])), std::string(LogoBitmap())) << name;
    // Clears the copy before the next name, so that a picture from this round cannot be found in
    // the next.
    fs::remove_all(moved);
  }
}

TEST_F(ExportFileTest, HtmlStopsAtTheFailedPictureAndKeepsTheOldPage) {
  const fs::path page = folder_ / "resultado.html";
  WriteBytes(page, "old page");
  fs::create_directory(folder_ / "resultado.bmp");  // the picture cannot replace a folder

  EXPECT_TRUE(ExportHtml(ResultLines(), kTitle, "en", kSite, page));
  EXPECT_EQ(FileBytes(page), "old page");
}

// The page is written beside its place before the picture takes its own: a page that cannot be
// written (here a link to a file in a folder where no file can be made) leaves no picture
// behind, and an old picture as it was.
TEST_F(ExportFileTest, AFailedPageLeavesNoNewPictureBehind) {
  const std::string stem = "resultado";
  const fs::path page = folder_ / (stem + ".html");
  // The link exists, but its target lies under /proc, where no temporary file can be made beside
  // it. The test therefore needs a system that has /proc.
  fs::create_symlink("/proc/self/environ", page);

  const std::optional<FileError> error = ExportHtml(ResultLines(), kTitle, "en", kSite, page);
  ASSERT_TRUE(error);
  // The error names the path that the caller gave and not the target of the link.
  EXPECT_EQ(error->path, page);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    names.push_back(entry.path().filename().string());
  }
  // The link itself is the one entry left, which shows that neither a picture nor a temporary file
  // stayed behind.
  EXPECT_EQ(names, std::vector<std::string>{"resultado.html"});

  WriteBytes(folder_ / (stem + ".bmp"), "old picture");
  EXPECT_TRUE(ExportHtml(ResultLines(), kTitle, "en", kSite, page));
  EXPECT_EQ(FileBytes(folder_ / (stem + ".bmp")), "old picture");
}

// A page named with the picture's extension would be written over by its own picture.
TEST_F(ExportFileTest, APageNamedAsItsPictureIsRefused) {
  // Replacing the extension of "logo.bmp" gives the same path again, so page and picture would be
  // one file. The export is refused with an error of its own before anything is written, as the
  // empty folder shows.
  const fs::path page = folder_ / "logo.bmp";
  const std::optional<FileError> error = ExportHtml(ResultLines(), kTitle, "en", kSite, page);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, make_error_code(FileProblem::kPictureName));
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(ExportFileTest, RtfWritesTheDocument) {
  const fs::path document = folder_ / "resultado.rtf";
  WriteBytes(document, "old document");
  // Lines, title, language and paper are those of the result.rtf golden case above, so the same
  // golden file serves both and a change to one of them must be made in both.
  EXPECT_FALSE(ExportRtf(ResultLines(), kTitle, "EN", Paper::A4, document));
  EXPECT_EQ(FileBytes(document), Golden("result.rtf"));
}

// Made from lines given one at a time (read twice, never held), the page and the document are
// byte for byte those made from the whole lines, division tables at either end included.
TEST_F(ExportFileTest, StagedFromALineSourceTheFilesAreThoseOfTheWholeLines) {
  // The cases include no lines at all, tables as the first and the last lines, and a lone table
  // row. Deciding on a row's markup takes knowledge of its neighbours, which a source that gives
  // one line at a time does not offer at once.
  const std::vector<std::vector<std::string>> cases = {
      ResultLines(),
      {},
      {" 12, 18 |2", "  6,  9 |3", "  2,  3 |", "", " 4 |2", "  2 |2", "  1 |"},
      {" 7 |7"},
      Working("PT", ".2N,10", {"360", "84", "1.000"})};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<std::string>& lines = cases[i];
    const fs::path page = folder_ / "resultado.html";
    const fs::path document = folder_ / "resultado.rtf";
    StagedExport staged;
    // The namespace has to be written out: in here a plain LinesOf finds the helper above that
    // takes widths, which hides the one that turns lines into a source.
    ASSERT_FALSE(StageHtml(orvanta::LinesOf(lines), kTitle, "es", kSite, page, staged));
    ASSERT_FALSE(StageRtf(orvanta::LinesOf(lines), kTitle, "ES", Paper::Letter, document, staged));
    // One Commit puts the page, its picture and the document in place together. From the second
    // case on, it replaces the files of the case before.
    ASSERT_FALSE(staged.Commit());
    EXPECT_EQ(FileBytes(page),
              JoinLines(Gerar_HTML_Resultado(lines, kTitle, "es", kSite, "resultado.bmp")));
    EXPECT_EQ(FileBytes(document),
              JoinLines(Gerar_RTF_Resultado(lines, kTitle, "ES", Paper::Letter)));
  }
}

// A source that stops (a cancelled export) stages nothing, in either reading.
TEST_F(ExportFileTest, ASourceThatStopsStagesNothing) {
  const std::vector<std::string> lines = ResultLines();
  // With 13 lines the limits are 3 and 16. The first stops at the 4th line of the first reading;
  // the second lets the first reading pass whole and stops at the 4th line of the second, when the
  // count reaches 17.
  for (const std::size_t stop_at : {std::size_t{3}, lines.size() + 3}) {
    SCOPED_TRACE(stop_at);
    std::size_t given = 0;
    // The count lives outside the function and goes on across readings, which is what lets a limit
    // fall in the second one. It must be set back to 0 before each export. The source also returns
    // false when the receiver asks it to stop.
    const LineSource stopping = [&](const EachLine& each) {
      for (const std::string& line : lines) {
        if (++given > stop_at || !each(line)) return false;
      }
      return true;
    };
    {
      // Dropped uncommitted, as a failed export is.
      StagedExport staged;
      // The inner block ends the life of the StagedExport before the folder is checked, so
      // whatever it cleans up when dropped is already gone by then.
      given = 0;
      std::optional<FileError> error =
          StageHtml(stopping, kTitle, "en", kSite, folder_ / "r.html", staged);
      ASSERT_TRUE(error);
      EXPECT_EQ(error->code, std::make_error_code(std::errc::operation_canceled));
      given = 0;
      error = StageRtf(stopping, kTitle, "EN", Paper::A4, folder_ / "r.rtf", staged);
      ASSERT_TRUE(error);
      EXPECT_EQ(error->code, std::make_error_code(std::errc::operation_canceled));
    }
    EXPECT_TRUE(fs::is_empty(folder_));
  }
}

TEST_F(ExportFileTest, WritingIntoAMissingFolderReportsAnError) {
  const fs::path missing = folder_ / "missing";
  EXPECT_TRUE(ExportRtf(ResultLines(), kTitle, "EN", Paper::A4, missing / "r.rtf"));
  EXPECT_TRUE(ExportHtml(ResultLines(), kTitle, "en", kSite, missing / "r.html"));
  // The export reports the error and does not create the folder.
  EXPECT_FALSE(fs::exists(missing));
}

// The window finds a format's menu items, its dialog's name and its command line option in the
// table: none may stand for two formats, and each enumerator must find its own entry.
TEST(ExportFormats, EachFormatHasItsOwnEntryAndNamesNoOtherFormatsThings) {
  // One set takes the menu items, extensions and options of the whole table, so a name may not be
  // repeated within an entry either. Null names are passed over, as an entry need not have each of
  // them.
  std::set<std::string> names;
  std::set<std::string> shortcuts;
  for (std::size_t i = 0; i < ExportFormats().size(); ++i) {
    const ExportFormatEntry& entry = ExportFormats()[i];
    SCOPED_TRACE(entry.option);
    // An entry's place in the table must equal the value of its enumerator. A format added in the
    // middle of the enumeration has to go to the same place in the table.
    EXPECT_EQ(static_cast<std::size_t>(entry.format), i);
    // Comparing addresses shows that the lookup returns the table's own entry and not a copy or
    // one that looks the same.
    EXPECT_EQ(&ExportFormatOf(entry.format), &entry);
    for (const char* name : {entry.menu_item, entry.popup_item, entry.extension, entry.option}) {
      if (name != nullptr) {
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
      }
    }
    // An empty shortcut means none, so several entries may have it; the others must differ.
    if (*entry.shortcut != '\0') {
      EXPECT_TRUE(shortcuts.insert(entry.shortcut).second);
    }
    EXPECT_EQ(entry.extension[0], '.');
    EXPECT_EQ(std::string_view(entry.option).substr(0, 2), "--");
    EXPECT_NE(*entry.option_help, '\0');
    // A companion file and its role come together: either both are set or both are null.
    EXPECT_EQ(entry.companion == nullptr, entry.companion_role == nullptr);
    EXPECT_GE(entry.readings, 1);
    EXPECT_NE(entry.stage, nullptr);
  }
  EXPECT_STREQ(ExportFormatOf(ExportFormat::kHtml).DialogItem(), "MenuItem_ConverterHTML");
  EXPECT_STREQ(ExportFormatOf(ExportFormat::kPdf).DialogItem(), "MI_ExportarPDF");
}

TEST(ExportFormats, TheFilesWrittenAndTheDialogsFilterFollowTheFormat) {
  const fs::path page = "/tmp/x/resultado.html";
  // A format with a companion lists the exported file first and the companion after it; the RTF
  // document has none and gives back its path alone, still relative.
  EXPECT_EQ(ExportFiles(ExportFormatOf(ExportFormat::kHtml), page),
            (std::vector<fs::path>{page, "/tmp/x/resultado.bmp"}));
  EXPECT_EQ(ExportFiles(ExportFormatOf(ExportFormat::kRtf), "r.rtf"),
            std::vector<fs::path>{"r.rtf"});
  // The label is the caller's word followed by the extension in capitals, and the pattern after
  // the bar is the extension as the table has it.
  EXPECT_EQ(ExportFilter(ExportFormatOf(ExportFormat::kHtml), "Format"), "Format HTML|*.html");
  EXPECT_EQ(ExportFilter(ExportFormatOf(ExportFormat::kRtf), "Formato"), "Formato RTF|*.rtf");
  EXPECT_EQ(ExportFilter(ExportFormatOf(ExportFormat::kPdf), "Format"), "Format PDF|*.pdf");
}

// Staged through the table, each format writes what its own export writes from the subject's
// texts; a PDF's pages are the result view's, headed by the subject.
TEST_F(ExportFileTest, EachFormatStagedThroughTheTableWritesItsOwnExport) {
  const std::vector<std::string> lines = Working("ES", ",2N.10", {"12", "18"});
  // The subject carries both forms of the language code: "ES", which the RTF export is expected to
  // use, and "es" for the page. The paper shows in the expected RTF document, and stage_pdf starts
  // empty and is set next.
  ExportSubject subject{
      kTitle, "ES", "es", "resultado.orvanta_lcm_gcd", Cp("Página %1 de %2"), Paper::Letter, {}};
  subject.stage_pdf = [](const PrintSource& pages, const fs::path& path, StagedExport& staged) {
    int groups = 0;
    pages.groups([&groups](const PrintGroup&) {
      ++groups;
      return true;
    });
    return staged.Add(path, pages.title + "|" + pages.name + "|" + pages.page_counter + "|" +
                                std::to_string(groups));
  };
  // The expected number of groups comes from the print document made of the whole lines, while the
  // table's stage function is given a line source.
  const PrintDocument printed =
      ResultDocument(lines, kTitle, "resultado.orvanta_lcm_gcd", Cp("Página %1 de %2"));
  const struct {
    ExportFormat format;
    const char* file;
    std::string expected;
  } test_cases[] = {
      {ExportFormat::kHtml, "r.html",
       JoinLines(Gerar_HTML_Resultado(lines, kTitle, "es", build_config::kSiteAddress, "r.bmp"))},
      {ExportFormat::kRtf, "r.rtf",
       JoinLines(Gerar_RTF_Resultado(lines, kTitle, "ES", Paper::Letter))},
      {ExportFormat::kPdf, "r.pdf",
       std::string(kTitle) + "|resultado.orvanta_lcm_gcd|" + Cp("Página %1 de %2") + "|" +
           std::to_string(printed.groups.size())},
  };
  for (const auto& test_case : test_cases) {
    const ExportFormatEntry& entry = ExportFormatOf(test_case.format);
    SCOPED_TRACE(entry.option);
    StagedExport staged;
    ASSERT_FALSE(entry.stage(orvanta::LinesOf(lines), subject, folder_ / test_case.file, staged));
    ASSERT_FALSE(staged.Commit());
    EXPECT_EQ(FileBytes(folder_ / test_case.file), test_case.expected);
  }
  // The page's picture takes its name from the page, so r.html leaves r.bmp beside it. It is
  // checked after the loop because it is no format of its own.
  EXPECT_EQ(FileBytes(folder_ / "r.bmp"), std::string(LogoBitmap()));
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// ---- The pictures of the factors after each block ----

// Two calculations' blocks: the first of 12 and 18 with its pictures, the second of a negative
// number, without.
std::vector<std::string> TwoBlocks() {
  std::vector<std::string> lines = Working("EN", ",2N.10", {"12", "18"});
  FieldTexts texts;
  texts.fill("0");
  texts[0] = "-4";
  const CalculationTexts calculation_texts = *CalculationTextsFor("EN");
  const std::vector<std::string> refused =
      Montar_Bloco("2", texts, {true, true, true, true},
                   CalculationContext{",2N.10", calculation_texts})
          .lines;
  lines.insert(lines.end(), refused.begin(), refused.end());
  return lines;
}

// The pictures for the blocks of TwoBlocks, made from a buffer that holds the same two
// calculations. Numbers, values, settings and language must agree with TwoBlocks. The buffer is
// held by a shared_ptr because the function returned here is called after this one has ended.
BlockPictures TwoBlocksPictures() {
  FieldTexts fields;
  fields.fill("0");
  fields[0] = "12";
  fields[1] = "18";
  auto document = std::make_shared<CalculationBuffer>();
  document->Gravar_Calculo(1, fields, "SSSS");
  // Calculation 2 is added to the buffer before its fields are written; number 1 is written
  // without that step.
  document->Acrescentar_Calculo(2);
  fields[0] = "-4";
  // The array is used again, so the 18 of the first calculation has to be cleared, or the second
  // would not be the one in TwoBlocks.
  fields[1] = "0";
  document->Gravar_Calculo(2, fields, "SSSS");
  return DocumentPictures(document, ",2N.10", "EN");
}

// Where the lines of `with` that `without` lacks were inserted: each run as the index in
// `without` it comes before, with its lines. Fails when `with` is not `without` with runs added.
std::vector<std::pair<std::size_t, std::vector<std::string>>> Insertions(
    const std::vector<std::string>& with, const std::vector<std::string>& without,
    const std::function<bool(const std::string&)>& starts_run,
    const std::function<bool(const std::string&)>& ends_run) {
  // Walks both lists at once, with k as the next line of `without` still to be met. With {a, b} in
  // `without` and {a, X, Y, b} in `with`, where X starts and Y ends a run, the result is one run
  // {X, Y} at index 1, and k ends at 2.
  std::vector<std::pair<std::size_t, std::vector<std::string>>> runs;
  std::size_t k = 0;
  for (std::size_t i = 0; i < with.size(); ++i) {
    // starts_run is asked even when the lines are equal, so an inserted line that happens to look
    // like the next plain one still opens a run.
    if (k < without.size() && with[i] == without[k] && !starts_run(with[i])) {
      ++k;
      continue;
    }
    std::vector<std::string> run;
    while (i < with.size()) {
      run.push_back(with[i]);
      // The closing line belongs to the run. If none comes, the run takes the rest of the list,
      // and plain lines swallowed that way leave k short, which the check at the end reports.
      if (ends_run(with[i])) break;
      ++i;
    }
    // A run uses up no line of `without`, so two runs one after the other get the same index.
    runs.emplace_back(k, run);
  }
  EXPECT_EQ(k, without.size()) << "a line of the export without pictures is missing";
  return runs;
}

TEST(ExportPicturesTest, TheHtmlPageCarriesEachBlocksPicturesAfterItsSeparator) {
  const std::vector<std::string> lines = TwoBlocks();
  const std::vector<std::string> plain =
      Gerar_HTML_Resultado(lines, kTitle, "en", kSite, "resultado.bmp");
  const std::vector<std::string> page =
      Gerar_HTML_Resultado(lines, kTitle, "en", kSite, "resultado.bmp", TwoBlocksPictures());
  const auto runs = Insertions(
      page, plain, [](const std::string& line) { return line == "</div></pre><div>"; },
      [](const std::string& line) { return line.starts_with("</div><pre><div "); });
  // Both pictures stand in one run, since the block is closed once before them and opened again
  // once after them. The second block adds no run, having no pictures.
  ASSERT_EQ(runs.size(), 1u);
  // Right after the first block's separator, in the head's (the page's only) monospaced style.
  const std::size_t first_separator = static_cast<std::size_t>(
      std::find(plain.begin(), plain.end(), kSeparatorLine) - plain.begin());
  EXPECT_EQ(runs[0].first, first_separator + 1);
  const std::vector<std::string>& run = runs[0].second;
  ASSERT_EQ(run.size(), 4u);  // closing the block, the trees, the diagram, opening it again
  const auto head = std::find_if(plain.begin(), plain.end(), [](const std::string& line) {
    return line.find("<pre><div ") != std::string::npos;
  });
  ASSERT_NE(head, plain.end());
  // The tags that open the block again are compared with the end of the page's own head, from
  // <pre> on, so a change of style there must reach the lines after the pictures as well.
  EXPECT_EQ(run.back(), "</div>" + head->substr(head->find("<pre>")));
  for (std::size_t i = 1; i + 1 < run.size(); ++i) {
    EXPECT_TRUE(run[i].starts_with("<svg ")) << run[i];
    EXPECT_TRUE(run[i].ends_with("</svg>")) << run[i];
  }
  // 12 = 2 × 2 × 3 and 18 = 2 × 3 × 3 share one 2 and one 3, so the GCD is 6. With the 2 left to
  // 12 and the 3 left to 18, the LCM is 2 × 6 × 3 = 36.
  EXPECT_THAT(run[2], testing::HasSubstr("aria-label=\"Only in 12: 2. In both: 2, 3. Only in 18: "
                                         "3. GCD = 6, LCM = 36\""));
}

TEST(ExportPicturesTest, TheRtfDocumentCarriesEachBlocksPicturesAsParagraphsAfterItsSeparator) {
  const std::vector<std::string> lines = TwoBlocks();
  const std::vector<std::string> plain = Gerar_RTF_Resultado(lines, kTitle, "EN", Paper::A4);
  const std::vector<std::string> document =
      Gerar_RTF_Resultado(lines, kTitle, "EN", Paper::A4, TwoBlocksPictures());
  EXPECT_EQ(FinalBraceDepth(document), 0);
  const auto runs = Insertions(
      document, plain, [](const std::string& line) { return line.starts_with("{\\pict"); },
      [](const std::string& line) { return line == "\\par"; });
  ASSERT_EQ(runs.size(), 2u);  // the trees and the diagram, each its own paragraph
  const std::size_t separator = static_cast<std::size_t>(
      std::find(plain.begin(), plain.end(), std::string(kSeparatorLine) + "\\par") - plain.begin());
  for (const auto& [before, run] : runs) {
    // Both runs are expected at the same index, right after the first block's separator, as the
    // second picture follows the first with no plain line between.
    EXPECT_EQ(before, separator + 1);
    // A picture has at least its opening line, one line of data, the brace that closes its group
    // and the \par that ends its paragraph. The brace must come before the \par.
    ASSERT_GE(run.size(), 4u);
    EXPECT_TRUE(run.front().starts_with("{\\pict\\wmetafile8\\picw")) << run.front();
    EXPECT_EQ(run[run.size() - 2], "}");
  }
}

// Staged a line at a time, the exports with pictures are those made of the whole lines; a
// pictures function that finds none leaves them as they are without pictures.
TEST_F(ExportFileTest, StagedWithPicturesTheFilesAreThoseOfTheWholeLines) {
  const std::vector<std::string> lines = TwoBlocks();
  const BlockPictures none = [](std::string_view) { return std::vector<Scene>(); };
  // The order matters: the function that finds no pictures comes last, so its files are the ones
  // on disk when the loop ends.
  for (const BlockPictures& pictures : {TwoBlocksPictures(), none}) {
    const fs::path page = folder_ / "resultado.html";
    const fs::path document = folder_ / "resultado.rtf";
    StagedExport staged;
    ASSERT_FALSE(StageHtml(orvanta::LinesOf(lines), kTitle, "en", kSite, page, staged, pictures));
    ASSERT_FALSE(
        StageRtf(orvanta::LinesOf(lines), kTitle, "EN", Paper::Letter, document, staged, pictures));
    ASSERT_FALSE(staged.Commit());
    EXPECT_EQ(FileBytes(page), JoinLines(Gerar_HTML_Resultado(lines, kTitle, "en", kSite,
                                                              "resultado.bmp", pictures)));
    EXPECT_EQ(FileBytes(document),
              JoinLines(Gerar_RTF_Resultado(lines, kTitle, "EN", Paper::Letter, pictures)));
  }
  // These are the files of the last round, compared with exports made without a pictures argument:
  // a function that finds nothing must not leave even an empty paragraph or a closed and opened
  // block.
  EXPECT_EQ(FileBytes(folder_ / "resultado.html"),
            JoinLines(Gerar_HTML_Resultado(lines, kTitle, "en", kSite, "resultado.bmp")));
  EXPECT_EQ(FileBytes(folder_ / "resultado.rtf"),
            JoinLines(Gerar_RTF_Resultado(lines, kTitle, "EN", Paper::Letter)));
}

}  // namespace
}  // namespace orvanta
