#include "export/page_layout.hpp"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Portrait at 10 pt up to the width the page holds (79 characters on A4, 81 on Letter between
// 20 mm margins), then landscape at 10 pt, then a smaller font, never below 6 pt.
TEST(PageLayoutTest, OrientationAndFontForTheWidestLine) {
  struct Case {
    std::size_t widest;
    Paper paper;
    PageLayout layout;
  };
  for (const Case& c : {
           Case{0, Paper::A4, {false, 20}},
           Case{73, Paper::A4, {false, 20}},  // a wrapped sentence
           Case{79, Paper::A4, {false, 20}},  // the widest that fits A4 upright
           Case{80, Paper::A4, {true, 20}},
           Case{80, Paper::Letter, {false, 20}},  // Letter is wider
           Case{81, Paper::Letter, {false, 20}},
           Case{82, Paper::Letter, {true, 20}},
           Case{119, Paper::A4, {true, 20}},  // the widest that fits A4 across at 10 pt
           Case{120, Paper::A4, {true, 19}},
           Case{111, Paper::Letter, {true, 20}},
           Case{112, Paper::Letter, {true, 19}},
           Case{164, Paper::A4, {true, 14}},  // a table row of ten 10-digit values
           Case{164, Paper::Letter, {true, 13}},
           Case{199, Paper::A4, {true, 12}},      // the widest kept whole at 6 pt
           Case{200, Paper::A4, {true, 12}},      // too wide: 6 pt, and it wraps
           Case{446, Paper::Letter, {true, 12}},  // a long result line
           Case{100000, Paper::A4, {true, 12}},
       }) {
    EXPECT_EQ(LayoutForWidestLine(c.widest, c.paper), c.layout)
        << c.widest << (c.paper == Paper::A4 ? " on A4" : " on Letter");
  }
}

TEST(PageLayoutTest, LongestLineKeptWholeIsTheLandscapePageAtTheSmallestFont) {
  EXPECT_EQ(LongestLineKeptWhole(Paper::A4), 199u);
  EXPECT_EQ(LongestLineKeptWhole(Paper::Letter), 185u);
  EXPECT_EQ(LayoutForWidestLine(185, Paper::Letter), (PageLayout{true, 12}));
}

TEST(PageLayoutTest, AnyPaperTakesWhatBothNeed) {
  EXPECT_EQ(LayoutForAnyPaper(73), (PageLayout{false, 20}));
  EXPECT_EQ(LayoutForAnyPaper(80), (PageLayout{true, 20}));   // A4 needs landscape
  EXPECT_EQ(LayoutForAnyPaper(115), (PageLayout{true, 19}));  // Letter needs the smaller font
  EXPECT_EQ(LayoutForAnyPaper(164), (PageLayout{true, 13}));
}

TEST(PaperTest, LetterOnlyForItsOwnSize) {
  EXPECT_EQ(PaperOfSize(210, 297), Paper::A4);
  EXPECT_EQ(PaperOfSize(297, 210), Paper::A4);
  EXPECT_EQ(PaperOfSize(216, 279), Paper::Letter);
  EXPECT_EQ(PaperOfSize(279, 216), Paper::Letter);
  EXPECT_EQ(PaperOfSize(215, 280), Paper::Letter);  // 215.9 x 279.4 rounded either way
  EXPECT_EQ(PaperOfSize(216, 356), Paper::A4);      // Legal is not Letter
  EXPECT_EQ(PaperOfSize(0, 0), Paper::A4);
  EXPECT_EQ(SizeOf(Paper::A4).width, 11906);
  EXPECT_EQ(SizeOf(Paper::Letter).height, 15840);
}

TEST(PaperTest, FromTheLocale) {
  EXPECT_EQ(PaperOfLocale("C"), Paper::A4);
  EXPECT_EQ(PaperOfLocale("xx_NOWHERE.UTF-8"), Paper::A4);  // not installed
}

}  // namespace
}  // namespace orvanta
