/*
 * Checks how groups of lines and pictures are laid out on pages, how long lines wrap, and how
 * result text is cut into groups. Most cases are table rows: small helpers turn a compact list of
 * groups into a document, the layout runs on it, and other helpers turn the placed rows back into
 * short strings to compare with the expected pages. The page and font constants are shared by
 * these tables, so their row numbers hold only for that page size. The later tests feed groups
 * through callbacks instead, where a return of false stops the reading and the layout.
 */
#include "export/print_layout.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "export/print_document.hpp"

namespace orvanta {
namespace {

// Ten rows a page and fifty characters a line at the document's size of 10 points.
constexpr PageBody kBody{250, 100};
// Both numbers are shares of the font size. At 10 points a character is 5 points wide, so 250 / 5
// gives 50 columns, and a row is 10 points high, so 100 / 10 gives 10 rows. Changing either one
// moves nearly all the expected rows and breaks below.
constexpr FontProportions kFont{0.5, 1.0};

// Short form of a print group for the case tables. It has no place for pictures, which have their
// own cases further down.
struct Group {
  bool keep_together;
  std::vector<std::string> lines;  // "#..." is a title line
  // Has a default so that most table rows can leave it out.
  bool starts_page = false;
};

// Builds the input of the table tests. The size is fixed at 10 points because the ten rows and
// fifty columns follow from it.
PrintDocument Document(const std::vector<Group>& groups) {
  PrintDocument document;
  document.font_size = 10;
  for (const Group& group : groups) {
    PrintGroup printed{{}, group.keep_together, group.starts_page};
    for (const std::string& line : group.lines) {
      // The "#" is only a marker of the tables and is cut off, so it takes no column when the
      // title is wrapped. A normal line that begins with "#" cannot be written in this form.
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
  // Gives an empty list when last is below first, which the picture cases use when they ask for
  // zero lines.
  for (int i = first; i <= last; ++i) lines.push_back(stem + std::to_string(i));
  return lines;
}

std::vector<std::string> Lines(const std::string& stem, int count) {
  return Lines(stem, 1, count);
}

// Each page's lines, a line shown with the row it starts on: "a1@0"; a row that its line goes on
// from ends in "~".
std::vector<std::vector<std::string>> Pages(const PrintLayout& layout) {
  std::vector<std::vector<std::string>> pages;
  for (const auto& page : layout.pages) {
    // The page is added before its rows are read, so a page without rows still shows up as an
    // empty list. The case with nothing to print expects exactly one such page.
    pages.emplace_back();
    for (const PlacedLine& placed : page) {
      pages.back().push_back(placed.text + (placed.continues ? "~" : "") + "@" +
                             std::to_string(placed.row));
    }
  }
  return pages;
}

// Numbers the lines one row apart: {"b1", "b2"} from row 8 becomes "b1@8", "b2@9". It suits only
// lines that are one row high; after a title, which takes two, the tables start a new call at the
// right row.
std::vector<std::string> At(const std::vector<std::string>& lines, int first_row) {
  std::vector<std::string> placed;
  for (const std::string& line : lines) placed.push_back(line + "@" + std::to_string(first_row++));
  return placed;
}

// Takes its first list by value and extends that copy, so calls can be nested to write a page made
// of several runs.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One row of the table: the groups to lay out and the pages expected in the notation of Pages. The
// name becomes part of the test's name, so it must be unique and made of letters and digits.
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
  // The geometry is checked first, since a wrong row or column count would explain any wrong page
  // below. No line in these cases reaches 50 characters, so none wraps.
  EXPECT_EQ(layout.geometry.rows_per_page, 10);
  EXPECT_EQ(layout.geometry.columns, 50u);
  EXPECT_DOUBLE_EQ(layout.font_size, 10);
  EXPECT_EQ(Pages(layout), c.pages);
}

// The cases turn on the ten rows. After 8 lines a block of 4 would need 12 rows and moves, after 6
// it ends exactly on row 10 and stays. A block of 12 can never fit, so it begins on rows 8 and 9
// and goes on overleaf. Inside such a long block each paragraph is treated in the same way: with 7
// lines and an empty one placed, 2 rows are left and a paragraph of 4 moves. A heading counts with
// the paragraph it leads, even across an empty line between them.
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

// ---- Pictures after a group's lines ----

// Ten rows of 10 points a page, 250 points wide (kBody, kFont at 10 points).
std::shared_ptr<const Scene> Picture(double width, double height) {
  // Only the size is set, as the expected page, rows and scale follow from width and height alone.
  auto scene = std::make_shared<Scene>();
  scene->width = width;
  scene->height = height;
  return scene;
}

// One picture case: the lines around the pictures, the pictures, and where each should land. The
// group's lines count towards its height together with the pictures.
struct PictureCase {
  const char* name;
  int lines_ahead;   // in a free group before
  int lines_before;  // in the picture's group, which keeps together
  std::vector<std::shared_ptr<const Scene>> pictures;
  // Each picture's page (from 1), first row, rows and scale.
  struct Placed {
    // Pages count from 1 but rows from 0, so {2, 0, 5, 1} is the top five rows of the second page
    // at full size.
    int page, row, rows;
    double scale;
  };
  std::vector<Placed> placed;
};

class PicturePaginationTest : public testing::TestWithParam<PictureCase> {};

// Lays out up to three groups: free lines, the group with the pictures, and one closing line. It
// then walks the rows once, checking that nothing overlaps or leaves the page, and collects the
// pictures to compare with the table.
TEST_P(PicturePaginationTest, PlacesEachPictureOnWholeRows) {
  const PictureCase& c = GetParam();
  PrintDocument document;
  document.font_size = 10;
  if (c.lines_ahead > 0) document.groups.push_back({{}, false, false});
  // With no lines ahead the loop body does not run, so back() is never called on the empty list of
  // groups.
  for (const std::string& line : Lines("z", c.lines_ahead)) {
    document.groups.back().lines.push_back({line});
  }
  PrintGroup group{{}, true, false};
  for (const std::string& line : Lines("a", c.lines_before)) group.lines.push_back({line});
  group.pictures = c.pictures;
  document.groups.push_back(group);
  // A line after the pictures shows that the layout goes on below them and does not write over
  // their rows.
  document.groups.push_back({{{"after"}}, false, false});
  const PrintLayout layout = LayOutPages(document, kBody, kFont);
  std::vector<PictureCase::Placed> placed;
  int lines = 0;
  for (std::size_t p = 0; p < layout.pages.size(); ++p) {
    // The first row still free on this page. It starts again at 0 for each page, and each placed
    // item must begin at or below it.
    int used = 0;
    for (const PlacedLine& row : layout.pages[p]) {
      EXPECT_GE(row.row, used) << "rows overlap on page " << p + 1;
      // A placed item is either a picture or text; the pointer is null for text.
      if (row.picture) {
        EXPECT_TRUE(row.text.empty());
        placed.push_back({static_cast<int>(p) + 1, row.row, row.rows, row.scale});
        used = row.row + row.rows;
        EXPECT_LE(row.picture->width * row.scale, kBody.width + 1e-9);
        // The scaled height must fit the whole rows set aside, at 10 points a row. The small
        // margin allows for rounding in the scale.
        EXPECT_LE(row.picture->height * row.scale, row.rows * 10.0 + 1e-9);
      } else {
        ++lines;
        // One row is enough here because these lines are neither titles nor long enough to wrap.
        used = row.row + 1;
      }
      EXPECT_LE(used, 10);
    }
  }
  EXPECT_EQ(lines,
            c.lines_ahead + c.lines_before + 1);  // every line, the one after the pictures too
  // Stops the test when the counts differ, because the loop below uses one index for both lists.
  ASSERT_EQ(placed.size(), c.placed.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE("picture " + std::to_string(i));
    EXPECT_EQ(placed[i].page, c.placed[i].page);
    EXPECT_EQ(placed[i].row, c.placed[i].row);
    EXPECT_EQ(placed[i].rows, c.placed[i].rows);
    EXPECT_NEAR(placed[i].scale, c.placed[i].scale, 1e-9);
  }
}

// Heights are rounded up to whole rows: 25 points take 3 rows, 40 take exactly 4. With 5 lines
// ahead, a group of 2 lines and 4 picture rows would reach row 11, so all of it moves and the
// picture lands on row 2 of page 2. With 9 picture rows the group is 11 rows long and fits no
// page, so its lines stay and only the picture moves. Shrinking keeps the proportions: 500 by 40
// at scale 0.5 is 250 by 20, which takes 2 rows.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PicturePaginationTest,
    testing::Values(
        PictureCase{"FollowsTheLinesOnTheRowsItNeeds", 0, 3, {Picture(100, 25)}, {{1, 3, 3, 1}}},
        PictureCase{"AWholeRowIsNotRoundedUp", 0, 3, {Picture(100, 40)}, {{1, 3, 4, 1}}},
        PictureCase{
            "ThatDoesNotFitWhatIsLeftStartsTheNextPage", 0, 6, {Picture(100, 50)}, {{2, 0, 5, 1}}},
        PictureCase{"AGroupKeepsTogetherWithItsPictures", 5, 2, {Picture(100, 40)}, {{2, 2, 4, 1}}},
        PictureCase{
            "AGroupTooLongWithItsPicturesFlowsOn", 5, 2, {Picture(100, 90)}, {{2, 0, 9, 1}}},
        PictureCase{"PicturesOneUnderAnother",
                    0,
                    2,
                    {Picture(100, 30), Picture(100, 30), Picture(100, 30)},
                    {{1, 2, 3, 1}, {1, 5, 3, 1}, {2, 0, 3, 1}}},
        PictureCase{"WiderThanTheBodyIsShrunkToIt", 0, 1, {Picture(500, 40)}, {{1, 1, 2, 0.5}}},
        PictureCase{"TallerThanAPageIsShrunkToOneOnAPageOfItsOwn",
                    0,
                    4,
                    {Picture(100, 400)},
                    {{2, 0, 10, 0.25}}},
        PictureCase{
            "AWholePageOnAnEmptyPageStaysThere", 0, 0, {Picture(100, 100)}, {{1, 0, 10, 1}}}),
    [](const testing::TestParamInfo<PictureCase>& param_info) { return param_info.param.name; });

// The pictures of each block's group come from its header line, after the separator line.
TEST(ResultGroupsTest, EachBlocksGroupCarriesThePicturesOfItsCalculation) {
  // A line of 41 equals signs closes a block, so each of the two blocks here has three lines:
  // header, one line of content, separator.
  const std::string separator(41, '=');
  const std::vector<std::string> lines = {"N\xBA[1] Calculation", "x", separator,
                                          "N\xBA[2] Calculation", "y", separator};
  std::vector<std::string> asked;
  const BlockPictures pictures = [&asked](std::string_view header) {
    // The header comes as a view, so a copy is kept for the comparison after the call.
    asked.emplace_back(header);
    // The first block gets no pictures and the second gets two, so a picture attached to the wrong
    // group would be noticed. The width of 7 marks the scenes as the ones made here.
    std::vector<Scene> scenes(header.starts_with("N\xBA[2]") ? 2 : 0);
    for (Scene& scene : scenes) scene.width = 7;
    return scenes;
  };
  std::vector<PrintGroup> groups;
  EXPECT_TRUE(ForEachResultGroup(
      LinesOf(lines),
      [&groups](const PrintGroup& group) {
        // Groups are handed over by reference, so they are copied to be looked at later. Returning
        // true asks for the next one.
        groups.push_back(group);
        return true;
      },
      pictures));
  // The callback must be asked once for each block, in order, and with the header line only.
  EXPECT_EQ(asked, (std::vector<std::string>{lines[0], lines[3]}));
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_TRUE(groups[0].pictures.empty());
  ASSERT_EQ(groups[1].pictures.size(), 2u);
  EXPECT_EQ(groups[1].pictures[0]->width, 7);
  EXPECT_EQ(groups[1].lines.size(), 3u);
}

// One line, the width in columns, and the rows it should break into, without the mark.
struct WrapCase {
  const char* name;
  std::string line;
  std::size_t columns;
  std::vector<std::string> rows;
};

class WrapLineTest : public testing::TestWithParam<WrapCase> {};

// Rows that go on leave their last column to the mark; nothing of the line is lost or doubled.
TEST_P(WrapLineTest, BreaksAsTheResultViewDoes) {
  const WrapCase& c = GetParam();
  // The rows are views, so the line they come from must outlive them. Here it belongs to the
  // test's parameter, and the rows are turned into strings just for the comparison.
  const std::vector<std::string_view> rows = WrapLine(c.line, c.columns);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.end()), c.rows);
}

// A row that goes on has one column less for text: at width 10, twelve characters without a space
// break into 9 and 3. With spaces the break comes after the last one that fits, so "12 345 " ends
// the first row and the remaining 10 characters fill the last row, which needs no mark. Leading
// spaces do not count as a place to break, or the first row would be blank. The space stays at the
// end of its row, so the rows joined together give the line back.
INSTANTIATE_TEST_SUITE_P(
    Lines, WrapLineTest,
    testing::Values(
        WrapCase{"AnEmptyLineIsOneEmptyRow", "", 10, {""}},
        WrapCase{"ALineOfExactlyTheWidthStaysWhole", "0123456789", 10, {"0123456789"}},
        WrapCase{"ALongWordBreaksAnywhere", "0123456789ab", 10, {"012345678", "9ab"}},
        WrapCase{"ALineBreaksAfterItsLastSpaceThatFits",
                 "12 345 6789 10 11",
                 10,
                 {"12 345 ", "6789 10 11"}},
        WrapCase{"LeadingSpacesAreNotARowOfTheirOwn", "   123456789", 10, {"   123456", "789"}},
        WrapCase{"ATableRowBreaksBetweenItsNumbers",
                 "2.147.483.647  2.147.483.629  2.147.483.587 | 2.147.483.647",
                 32,
                 {"2.147.483.647  2.147.483.629  ", "2.147.483.587 | 2.147.483.647"}}),
    [](const testing::TestParamInfo<WrapCase>& param_info) { return param_info.param.name; });

// Has the same form as the pagination cases, but its expected rows may end in "~" where a line
// goes on.
struct LongLineCase {
  const char* name;
  std::vector<Group> groups;
  std::vector<std::vector<std::string>> pages;
};

class LongLineLayoutTest : public testing::TestWithParam<LongLineCase> {};

// However long its lines, a document keeps its font size and every row stays within the width.
TEST_P(LongLineLayoutTest, WrapsAtTheDocumentsSize) {
  const LongLineCase& c = GetParam();
  const PrintLayout layout = LayOutPages(Document(c.groups), kBody, kFont);
  EXPECT_DOUBLE_EQ(layout.font_size, 10);
  EXPECT_EQ(Pages(layout), c.pages);
}

// Ten characters too long for a row of 50, so as normal text it becomes 49 characters with the
// mark and then 11.
const std::string k60 = std::string(60, 'x');

// A title has room for 32 characters and the mark, and each of its rows is two high, so its second
// part starts on row 2. A wrapped line moves whole if it fits a page: after 9 lines one row is
// left and two are needed. In the block case the wrapped lines make 1 + 2 + 2 + 1 = 6 rows, one
// too many after 5. The line of 49 * 12 characters needs 12 rows, more than a page, so it fills
// rows 1 to 9 and puts three more on the next page.
INSTANTIATE_TEST_SUITE_P(
    Groups, LongLineLayoutTest,
    testing::Values(
        LongLineCase{"AWrappedLineTakesARowForEachPart",
                     {{false, {"a", k60, "b"}}},
                     {{"a@0", std::string(49, 'x') + "~@1", std::string(11, 'x') + "@2", "b@3"}}},
        LongLineCase{"ATitleWrapsAtTheWidthOfItsLargerCharacters",
                     {{false, {"#" + k60}}},
                     {{std::string(32, 'x') + "~@0", std::string(28, 'x') + "@2"}}},
        LongLineCase{
            "AWrappedLineThatDoesNotFitWhatIsLeftMovesWhole",
            {{false, Join(Lines("a", 9), {k60})}},
            {At(Lines("a", 9), 0), {std::string(49, 'x') + "~@0", std::string(11, 'x') + "@1"}}},
        LongLineCase{"WrappedRowsCountInTheHeightOfABlock",
                     {{false, Lines("a", 5)}, {true, {"b1", k60, k60, "b2"}}},
                     {At(Lines("a", 5), 0),
                      {"b1@0", std::string(49, 'x') + "~@1", std::string(11, 'x') + "@2",
                       std::string(49, 'x') + "~@3", std::string(11, 'x') + "@4", "b2@5"}}},
        LongLineCase{"ALineLongerThanAPageFlowsOnRowByRow",
                     {{false, {"a", std::string(49 * 12, 'y')}}},
                     {Join({"a@0"}, At(std::vector<std::string>(9, std::string(49, 'y') + "~"), 1)),
                      Join(At(std::vector<std::string>(2, std::string(49, 'y') + "~"), 0),
                           {std::string(49, 'y') + "@2"})}}),
    [](const testing::TestParamInfo<LongLineCase>& param_info) { return param_info.param.name; });

// The working of ten large primes, whose LCM and tables are far wider than a page: every row
// fits, the rows of each line give the line back, and every row but a line's last carries the
// mark.
TEST(LongLineLayoutTest, EveryRowOfAWideWorkingFitsTheWidth) {
  std::vector<std::string> lines = {"N\xBA[1] Calculation", ""};
  std::string table_row;
  std::string product;
  for (int i = 0; i < 10; ++i) {
    // Each number takes 15 characters with its two spaces, so the ten of them make 150, three
    // times the width of a row, before the last column is added.
    table_row += "2.147.483." + std::to_string(600 + i) + "  ";
    product += (i > 0 ? " x " : "") + std::string("2.147.483.") + std::to_string(600 + i);
  }
  for (int i = 0; i < 12; ++i) lines.push_back(table_row + "| 2.147.483.6" + std::to_string(i));
  lines.insert(lines.end(), {"", "LCM = " + product, "", std::string(41, '=')});
  // The other arguments must add no rows of their own, since the rows put together are compared
  // with these lines alone.
  const PrintDocument document = ResultDocument(lines, "Orvanta", "", "%1");
  const PrintLayout layout = LayOutPages(document, kBody, kFont);
  EXPECT_DOUBLE_EQ(layout.font_size, 10);
  std::vector<std::string> rejoined;
  std::string line;
  for (const PrintPage& page : layout.pages) {
    for (const PlacedLine& placed : page) {
      // The mark takes a column too, so a row that goes on may hold at most 49 characters of text.
      EXPECT_LE(placed.text.size() + (placed.continues ? 1 : 0), layout.geometry.columns)
          << placed.text;
      // Collected outside the page loop, so a line that is split between two pages is still put
      // together. A row without the mark ends the line, and an empty line comes back as an empty
      // string.
      line += placed.text;
      if (!placed.continues) {
        rejoined.push_back(line);
        line.clear();
      }
    }
  }
  // Also shows that no empty line was dropped at the top of a page, as happens to those that would
  // start a later page.
  EXPECT_EQ(rejoined, lines);
}

// The layout tells each page as soon as it is full, while the source is still being read: only a
// page and a group are ever held.
TEST(LongLineLayoutTest, EachPageIsToldBeforeTheNextGroupsAreRead) {
  int read = 0;
  // A source that counts each group before handing it on, so the count tells how far the reading
  // had come when a page was told. When the receiver returns false it stops and passes the false
  // on.
  const GroupSource groups = [&read](const EachGroup& each) {
    for (int g = 0; g < 50; ++g) {
      ++read;
      if (!each({{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}, true})) return false;
    }
    return true;
  };
  std::vector<int> read_when_told;
  // This form takes the rows and columns directly and tells pages through a callback, numbered
  // from 1. Fifty groups of 5 lines are 250 rows, which makes 25 full pages.
  EXPECT_TRUE(LayOutPages(groups, {10, 50}, [&](int page, const PrintPage& rows) {
    EXPECT_EQ(page, static_cast<int>(read_when_told.size()) + 1);
    EXPECT_EQ(rows.size(), 10u);
    read_when_told.push_back(read);
    return true;
  }));
  ASSERT_EQ(read_when_told.size(), 25u);
  // Two groups fill a page, but it is told only when the next group arrives: the first after 3
  // groups, the second after 5. The last page is left out of the loop because no group follows it.
  for (std::size_t i = 0; i + 1 < read_when_told.size(); ++i) {
    EXPECT_EQ(read_when_told[i], static_cast<int>(2 * i + 3));  // the page's groups and the next
  }

  // Refusing the second page must stop the reading and make the whole call return false. The read
  // count is not set back, so it goes on from the 50 of the first run.
  int told = 0;
  EXPECT_FALSE(
      LayOutPages(groups, {10, 50}, [&told](int, const PrintPage&) { return ++told < 2; }));
  EXPECT_EQ(told, 2);
  EXPECT_EQ(read, 50 + 5);  // stopped with the group that began the third page
}

TEST(ResultGroupsTest, EachCalculationBlockKeepsTogetherWithItsHeaderInBold) {
  const std::string header1 = "N\xBA[1] Calculation";
  const std::string header2 = "N\xBA[2] Calculation";
  const std::string separator(41, '=');
  // The first separator stands before any header, so it closes no block and stays among the free
  // lines. The other two each end the block opened by the header before them.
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
  // Only the header line is bold; the separator that ends the block keeps the normal style.
  EXPECT_EQ(groups[1].lines[3].style, LineStyle::kNormal);
  EXPECT_TRUE(groups[2].keep_together);
  EXPECT_EQ(groups[2].lines.size(), 3u);
}

// Read from a source, a long run of lines outside blocks comes in several groups, which lay out
// as the one run would; the blocks come whole.
TEST(ResultGroupsTest, ReadFromASourceTheFreeLinesComeInPiecesAndTheBlocksWhole) {
  // The free run is longer than one piece may be, and so is the block of 1 + 300 + 1 = 302 lines,
  // so the two can be told apart by whether they are cut.
  std::vector<std::string> lines(1000, "free");
  lines.push_back("N\xBA[1] Calculation");
  lines.insert(lines.end(), 300, "x");
  lines.push_back(std::string(41, '='));
  std::vector<PrintGroup> groups;
  EXPECT_TRUE(ForEachResultGroup(LinesOf(lines), [&groups](const PrintGroup& group) {
    groups.push_back(group);
    return true;
  }));
  // Pieces of at most 256 lines need at least four for 1000 lines, as three hold 768. The block
  // makes the fifth group.
  ASSERT_GE(groups.size(), 5u);
  std::size_t free_lines = 0;
  for (std::size_t g = 0; g + 1 < groups.size(); ++g) {
    EXPECT_FALSE(groups[g].keep_together);
    EXPECT_LE(groups[g].lines.size(), 256u);
    free_lines += groups[g].lines.size();
  }
  EXPECT_EQ(free_lines, 1000u);
  EXPECT_TRUE(groups.back().keep_together);
  EXPECT_EQ(groups.back().lines.size(), 302u);
  // Asked for as a list, the same lines give the free run as one group again, plus the block.
  EXPECT_EQ(ResultGroups(lines).size(), 2u);
}

TEST(ResultGroupsTest, PageCounterFillsNumberAndCount) {
  EXPECT_EQ(PageCounterText("Page %1 of %2", 3, 12), "Page 3 of 12");
  // The places may come in any order, and a "%" without a digit after it is left as it is.
  EXPECT_EQ(PageCounterText("%2/%1 %", 1, 2), "2/1 %");
}

}  // namespace
}  // namespace orvanta
