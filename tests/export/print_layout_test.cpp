#include "export/print_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/print_document.hpp"

namespace orvanta {
namespace {

// Ten rows a page and fifty characters a line at the document's size of 10 points.
constexpr PageBody kBody{250, 100};
constexpr FontProportions kFont{0.5, 1.0};

struct Group {
  bool keep_together;
  std::vector<std::string> lines;  // "#..." is a title line
  bool starts_page = false;
};

PrintDocument Document(const std::vector<Group>& groups) {
  PrintDocument document;
  document.font_size = 10;
  for (const Group& group : groups) {
    PrintGroup printed{{}, group.keep_together, group.starts_page};
    for (const std::string& line : group.lines) {
      if (line.starts_with('#')) {
        printed.lines.push_back({line.substr(1), LineStyle::kTitle});
      } else {
        printed.lines.push_back({line});
      }
    }
    document.groups.push_back(std::move(printed));
  }
  return document;
}

// "a<first>" to "a<last>".
std::vector<std::string> Lines(const std::string& stem, int first, int last) {
  std::vector<std::string> lines;
  for (int i = first; i <= last; ++i) lines.push_back(stem + std::to_string(i));
  return lines;
}

std::vector<std::string> Lines(const std::string& stem, int count) {
  return Lines(stem, 1, count);
}

// Each page's lines, a line shown with the row it starts on: "a1@0".
std::vector<std::vector<std::string>> Pages(const PrintLayout& layout) {
  std::vector<std::vector<std::string>> pages;
  for (const auto& page : layout.pages) {
    pages.emplace_back();
    for (const PlacedLine& placed : page) {
      pages.back().push_back(placed.line->text + "@" + std::to_string(placed.row));
    }
  }
  return pages;
}

std::vector<std::string> At(const std::vector<std::string>& lines, int first_row) {
  std::vector<std::string> placed;
  for (const std::string& line : lines) placed.push_back(line + "@" + std::to_string(first_row++));
  return placed;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct PaginationCase {
  const char* name;
  std::vector<Group> groups;
  std::vector<std::vector<std::string>> pages;
};

class PaginationTest : public testing::TestWithParam<PaginationCase> {};

TEST_P(PaginationTest, PlacesEveryLine) {
  const PaginationCase& c = GetParam();
  const PrintDocument document = Document(c.groups);
  const PrintLayout layout = LayOutPages(document, kBody, kFont);
  EXPECT_EQ(layout.rows_per_page, 10);
  EXPECT_DOUBLE_EQ(layout.font_size, 10);
  EXPECT_EQ(Pages(layout), c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, PaginationTest,
    testing::Values(
        PaginationCase{
            "FreeLinesFillPageAfterPage",
            {{false, Lines("a", 25)}},
            {At(Lines("a", 10), 0), At(Lines("a", 11, 20), 0), At(Lines("a", 21, 25), 0)}},
        PaginationCase{"ABlockThatDoesNotFitWhatIsLeftStartsANewPage",
                       {{false, Lines("a", 8)}, {true, Lines("b", 4)}},
                       {At(Lines("a", 8), 0), At(Lines("b", 4), 0)}},
        PaginationCase{"ABlockThatFillsWhatIsLeftStays",
                       {{false, Lines("a", 6)}, {true, Lines("b", 4)}},
                       {Join(At(Lines("a", 6), 0), At(Lines("b", 4), 6))}},
        PaginationCase{"ABlockLongerThanAPageFlowsOnFromWhereItIs",
                       {{false, Lines("a", 8)}, {true, Lines("b", 12)}},
                       {Join(At(Lines("a", 8), 0), At({"b1", "b2"}, 8)), At(Lines("b", 3, 12), 0)}},
        PaginationCase{"BlocksOneAfterAnother",
                       {{true, Lines("a", 6)}, {true, Lines("b", 6)}, {true, Lines("c", 3)}},
                       {At(Lines("a", 6), 0), Join(At(Lines("b", 6), 0), At(Lines("c", 3), 6))}},
        PaginationCase{"TwoBlocksOfAWholePageEach",
                       {{true, Lines("a", 10)}, {true, Lines("b", 10)}},
                       {At(Lines("a", 10), 0), At(Lines("b", 10), 0)}},
        PaginationCase{"FreeParagraphsAndHeadingsFlowOn",
                       {{false, Join(Lines("a", 7), {"", "H:", "b1", "b2", "b3"})}},
                       {Join(At(Lines("a", 7), 0), At({"", "H:", "b1"}, 7)), At({"b2", "b3"}, 0)}},
        PaginationCase{"EmptyLinesDoNotStartAPageAfterTheFirst",
                       {{false, {"", "a1"}}, {false, Lines("b", 8)}, {true, {"", "", "c1"}}},
                       {Join(At({"", "a1"}, 0), At(Lines("b", 8), 2)), At({"c1"}, 0)}},
        PaginationCase{"ATitleTakesTwoRows",
                       {{false, {"#T"}}, {false, Lines("a", 9)}},
                       {Join(At({"T"}, 0), At(Lines("a", 8), 2)), At({"a9"}, 0)}},
        PaginationCase{"InALongBlockAParagraphThatDoesNotFitWhatIsLeftStartsANewPage",
                       {{true, Join(Lines("a", 7), Join({""}, Lines("b", 4)))}},
                       {Join(At(Lines("a", 7), 0), At({""}, 7)), At(Lines("b", 4), 0)}},
        PaginationCase{"InALongBlockAParagraphLongerThanAPageFlowsOnFromWhereItIs",
                       {{true, Join(Lines("a", 5), Join({""}, Lines("b", 12)))}},
                       {Join(At(Lines("a", 5), 0), Join(At({""}, 5), At(Lines("b", 4), 6))),
                        At(Lines("b", 5, 12), 0)}},
        PaginationCase{
            "InALongBlockAnUnderlinedHeadingMovesWithTheParagraphAfterIt",
            {{true, Join(Lines("a", 6), {"", "H", "--", "", "b1", "b2"})}},
            {Join(At(Lines("a", 6), 0), At({""}, 6)), At({"H", "--", "", "b1", "b2"}, 0)}},
        PaginationCase{
            "InALongBlockAHeadingWithAColonMovesWithWhatFollows",
            {{true, Join(Lines("a", 6), Join({"", "H:", "", "b1", "b2", ""}, Lines("c", 5)))}},
            {Join(At(Lines("a", 6), 0), At({""}, 6)),
             Join(At({"H:", "", "b1", "b2", ""}, 0), At(Lines("c", 5), 5))}},
        PaginationCase{"AGroupThatStartsAPageDoesSoWithRoomLeft",
                       {{false, Lines("a", 3), true},
                        {true, Lines("b", 2), true},
                        {false, Lines("c", 2), true}},
                       {At(Lines("a", 3), 0), At(Lines("b", 2), 0), At(Lines("c", 2), 0)}},
        PaginationCase{"AGroupThatStartsAPageAfterAFullPageAddsNoEmptyOne",
                       {{false, Lines("a", 10)}, {false, Lines("b", 2), true}},
                       {At(Lines("a", 10), 0), At(Lines("b", 2), 0)}},
        PaginationCase{"NothingToPrintIsOneEmptyPage", {}, {{}}}),
    [](const testing::TestParamInfo<PaginationCase>& param_info) { return param_info.param.name; });

struct ShrinkCase {
  const char* name;
  std::vector<std::string> lines;
  double font_size;
  int rows_per_page;
};

class FontShrinkTest : public testing::TestWithParam<ShrinkCase> {};

TEST_P(FontShrinkTest, ShrinksTheWholeDocumentUntilTheWidestLineFits) {
  const ShrinkCase& c = GetParam();
  const PrintLayout layout = LayOutPages(Document({{false, c.lines}}), kBody, kFont);
  EXPECT_NEAR(layout.font_size, c.font_size, 1e-6);
  EXPECT_EQ(layout.rows_per_page, c.rows_per_page);
  // The widest line never overflows.
  for (const std::string& line : c.lines) {
    const double scale = line.starts_with('#') ? kTitleScale : 1.0;
    const auto characters = static_cast<double>(line.size() - (line.starts_with('#') ? 1 : 0));
    EXPECT_LE(characters * scale * kFont.advance * layout.font_size, kBody.width);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Widths, FontShrinkTest,
    testing::Values(
        ShrinkCase{"ShortLinesKeepTheSize", {"abc", std::string(49, 'x')}, 10, 10},
        ShrinkCase{"ALineOfExactlyTheWidthKeepsTheSize", {std::string(50, 'x')}, 10, 10},
        ShrinkCase{"ALineTwiceTooWideHalvesTheSize", {"abc", std::string(100, 'x'), "def"}, 5, 20},
        ShrinkCase{"ATitleCountsOneAndAHalfTimesItsCharacters",
                   {"#" + std::string(40, 'x')},
                   250.0 / 30,
                   12}),
    [](const testing::TestParamInfo<ShrinkCase>& param_info) { return param_info.param.name; });

TEST(ResultGroupsTest, EachCalculationBlockKeepsTogetherWithItsHeaderInBold) {
  const std::string header1 = "N\xBA[1] Calculation";
  const std::string header2 = "N\xBA[2] Calculation";
  const std::string separator(41, '=');
  const std::vector<std::string> lines = {
      "Prime Numbers", "", separator, "", header1, "", "x", separator, header2, "", separator};
  const std::vector<PrintGroup> groups = ResultGroups(lines);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_FALSE(groups[0].keep_together);  // the explanation flows
  EXPECT_EQ(groups[0].lines.size(), 4u);
  EXPECT_TRUE(groups[1].keep_together);
  ASSERT_EQ(groups[1].lines.size(), 4u);
  EXPECT_EQ(groups[1].lines[0].text, header1);
  EXPECT_EQ(groups[1].lines[0].style, LineStyle::kBold);
  EXPECT_EQ(groups[1].lines[3].text, separator);
  EXPECT_EQ(groups[1].lines[3].style, LineStyle::kNormal);
  EXPECT_TRUE(groups[2].keep_together);
  EXPECT_EQ(groups[2].lines.size(), 3u);
}

TEST(ResultGroupsTest, PageCounterFillsNumberAndCount) {
  EXPECT_EQ(PageCounterText("Page %1 of %2", 3, 12), "Page 3 of 12");
  EXPECT_EQ(PageCounterText("%2/%1 %", 1, 2), "2/1 %");
}

}  // namespace
}  // namespace orvanta
