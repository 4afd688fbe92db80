/*
 * Checks the scenes drawn from factor pictures: that shapes stay inside the scene and clear of
 * each other, that factors land in the right circles, that the text alternative reads as expected
 * in several languages, and that combined scenes get the expected size. Numbers enter through
 * ScenesOf, which turns them into pictures and the pictures into scenes; ShapesOf then pulls one
 * kind of shape out of a scene for measuring. The extent of a text is judged by the box from
 * EstimatedTextBox. Several tests share the number lists of Cases, which bring in the extremes.
 */
#include "export/picture_scene.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "text/cp1252.hpp"

namespace orvanta {
namespace {

using ::testing::HasSubstr;

// The code must be one that FindLanguage knows, since its result is dereferenced at once.
const PictureTexts& English() {
  return PictureTextsFor(*FindLanguage("EN"));
}

// A max_width of 0 does not limit the rows of trees. The trees come first, which is why tests take
// front() for them; for 12 and 18 the Venn diagram is the second scene.
std::vector<Scene> ScenesOf(const std::vector<int32_t>& numbers, double max_width = 0,
                            const PictureTexts& texts = English()) {
  return BuildPictureScenes(BuildFactorPictures(numbers), texts, {kDefaultSettingsLine, max_width});
}

// Copies the shapes of one alternative of the variant and keeps their order in the scene. Tests
// rely on that order when they match circles to numbers by index.
template <class T>
std::vector<T> ShapesOf(const Scene& scene) {
  std::vector<T> shapes;
  for (const SceneShape& shape : scene.shapes) {
    if (const T* s = std::get_if<T>(&shape)) shapes.push_back(*s);
  }
  return shapes;
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: one from 0 to 10
// and one from 10 to 20 fail at 10 < 10.
bool Overlap(const SceneBox& a, const SceneBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The order matters, since a test picks the ten long numbers as Cases()[5]; add new lists at the
// end. The others cover a prime beside 1, the deep tree of 1073741824 (2 multiplied 30 times), ten
// numbers at once, and 223092870, the product of the nine primes from 2 to 23.
const std::vector<std::vector<int32_t>>& Cases() {
  static const std::vector<std::vector<int32_t>> cases = {
      {12, 18},
      {12, 18, 30},
      {2147483647, 1},
      {1073741824},
      {1073741824, 2147483646, 2147483647},
      {2147483647, 2147483629, 2147483587, 2147483579, 2147483563, 2147483549, 2147483543,
       2147483497, 2147483489, 2147483477},
      {1073741824, 6, 10, 14, 22, 26, 34, 38, 46, 1},
      {223092870, 2147483646, 1073741824},
  };
  return cases;
}

TEST(PictureSceneTest, EveryShapeLiesInsideItsScene) {
  for (const std::vector<int32_t>& numbers : Cases()) {
    // Each list is drawn once without a width limit and once wrapped, because wrapping moves the
    // trees to other places.
    for (double max_width : {0.0, 480.0}) {
      SCOPED_TRACE(::testing::PrintToString(numbers) + " at " + std::to_string(max_width));
      for (const Scene& scene : ScenesOf(numbers, max_width)) {
        EXPECT_GT(scene.width, 0);
        EXPECT_GT(scene.height, 0);
        for (const SceneText& text : ShapesOf<SceneText>(scene)) {
          const SceneBox box = EstimatedTextBox(text);
          EXPECT_GE(box.left, 0) << text.text;
          EXPECT_GE(box.top, 0) << text.text;
          EXPECT_LE(box.right, scene.width) << text.text;
          EXPECT_LE(box.bottom, scene.height) << text.text;
        }
        for (const SceneEllipse& e : ShapesOf<SceneEllipse>(scene)) {
          EXPECT_GE(e.cx - e.rx, 0);
          EXPECT_GE(e.cy - e.ry, 0);
          EXPECT_LE(e.cx + e.rx, scene.width);
          EXPECT_LE(e.cy + e.ry, scene.height);
        }
        for (const SceneLine& l : ShapesOf<SceneLine>(scene)) {
          EXPECT_GE(std::min(l.x1, l.x2), 0);
          EXPECT_GE(std::min(l.y1, l.y2), 0);
          EXPECT_LE(std::max(l.x1, l.x2), scene.width);
          EXPECT_LE(std::max(l.y1, l.y2), scene.height);
        }
        for (const SceneRect& r : ShapesOf<SceneRect>(scene)) {
          EXPECT_GE(r.x, 0);
          EXPECT_GE(r.y, 0);
          EXPECT_LE(r.x + r.width, scene.width);
          EXPECT_LE(r.y + r.height, scene.height);
        }
        for (const SceneText& text : ShapesOf<SceneText>(scene)) {
          EXPECT_FALSE(cp1252::HoldsControl(text.text)) << text.text;
        }
      }
    }
  }
}

// No text of a tree covers another, and no ring another or a text it does not hold.
TEST(PictureSceneTest, TheTreesTextsAndRingsNeverOverlap) {
  for (const std::vector<int32_t>& numbers : Cases()) {
    SCOPED_TRACE(::testing::PrintToString(numbers));
    // The limit of 480 makes long lists wrap, so trees in neighbouring rows are compared as well
    // as those side by side.
    const Scene trees = ScenesOf(numbers, 480).front();
    const std::vector<SceneText> texts = ShapesOf<SceneText>(trees);
    // Texts go in before rings, so an index below texts.size() means a text. The pair loop and its
    // failure message depend on this order.
    std::vector<SceneBox> boxes;
    for (const SceneText& t : texts) boxes.push_back(EstimatedTextBox(t));
    for (const SceneEllipse& e : ShapesOf<SceneEllipse>(trees)) {
      // A ring counts as its whole bounding box, corners included, which asks for a little more
      // distance than the curve itself needs.
      boxes.push_back({e.cx - e.rx, e.cy - e.ry, e.cx + e.rx, e.cy + e.ry});
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Starting at i + 1 takes each pair once. As rings follow texts, a mixed pair has its text
      // at i and its ring at j, so the exception needs testing in that direction only.
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        // A ring holds the text it circles (the one whose centre is its centre).
        const bool ring_and_its_text = i < texts.size() && j >= texts.size() &&
                                       std::abs((boxes[i].left + boxes[i].right) / 2 -
                                                (boxes[j].left + boxes[j].right) / 2) < 0.01;
        if (ring_and_its_text) continue;
        EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
            << (i < texts.size() ? texts[i].text : "a ring") << " and "
            << (j < texts.size() ? texts[j].text : "a ring");
      }
    }
  }
}

TEST(PictureSceneTest, TheTreesWrapIntoRowsNoWiderThanAsked) {
  const std::vector<int32_t> ten = Cases()[5];
  // The unlimited width has to exceed 480, or the second expectation would hold without any
  // wrapping.
  EXPECT_GT(ScenesOf(ten, 0).front().width, 480);
  EXPECT_LE(ScenesOf(ten, 480).front().width, 480);
}

TEST(PictureSceneTest, APrimeIsRingedAndOneIsNot) {
  const Scene trees = ScenesOf({2147483647, 1}).front();
  const std::vector<SceneEllipse> rings = ShapesOf<SceneEllipse>(trees);
  // Exactly one ring for the two numbers means that 1 has none. The assertion also guards the
  // rings[0] below.
  ASSERT_EQ(rings.size(), 1u);
  for (const SceneText& text : ShapesOf<SceneText>(trees)) {
    if (text.text == "2.147.483.647") {
      const SceneBox box = EstimatedTextBox(text);
      EXPECT_LT(rings[0].cx - rings[0].rx, box.left);
      EXPECT_GT(rings[0].cx + rings[0].rx, box.right);
    }
  }
}

// Every factor written in the diagram lies wholly inside the circles of its region and outside
// the others, and each region holds exactly its factors.
TEST(PictureSceneTest, EachFactorIsDrawnInsideItsRegion) {
  for (const std::vector<int32_t>& numbers : Cases()) {
    const FactorPictures pictures = BuildFactorPictures(numbers);
    // Some lists get no Venn diagram, four numbers for example, and have nothing to check here.
    if (!pictures.venn) continue;
    SCOPED_TRACE(::testing::PrintToString(numbers));
    const Scene venn = BuildVennScene(pictures, English(), {});
    std::vector<SceneEllipse> circles = ShapesOf<SceneEllipse>(venn);
    // There is one circle for each number, and circle i is taken to belong to number i. The bit
    // masks below are built on that.
    ASSERT_EQ(circles.size(), numbers.size());
    // Returns a mask with bit i set when the point lies strictly inside circle i, the same form as
    // VennRegion::members. A point in the first and third circles gives 1 | 4 = 5.
    const auto inside = [&](double x, double y) {
      unsigned members = 0;
      for (std::size_t i = 0; i < circles.size(); ++i) {
        if (std::hypot(x - circles[i].cx, y - circles[i].cy) < circles[i].rx) members |= 1u << i;
      }
      return members;
    };
    std::map<unsigned, std::vector<std::string>> drawn;
    for (const SceneText& text : ShapesOf<SceneText>(venn)) {
      const SceneBox box = EstimatedTextBox(text);
      // The top left corner names the region and the other three corners must agree. A circle is
      // convex, so a box with all four corners inside it lies inside it entirely.
      const unsigned members = inside(box.left, box.top);
      if (members == 0) continue;  // a title, a label or a result
      for (auto [x, y] :
           {std::pair{box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}}) {
        EXPECT_EQ(inside(x, y), members) << text.text;
      }
      std::string piece;
      // One text may hold several factors parted by blanks. The blank added at the end flushes the
      // last piece, and the test for an empty piece skips repeated blanks.
      for (char c : text.text + ' ') {
        if (c != ' ')
          piece += c;
        else if (!piece.empty())
          drawn[members].push_back(std::exchange(piece, {}));
      }
    }
    for (const VennRegion& region : pictures.venn->regions) {
      std::vector<std::string> expected;
      for (int32_t f : region.factors) {
        expected.push_back(PFormatNumInt(kDefaultSettingsLine, static_cast<double>(f)));
      }
      // The factors must also come in the region's order. Indexing drawn adds an empty list for a
      // region without texts, which then matches a region without factors.
      EXPECT_EQ(drawn[region.members], expected) << region.members;
    }
  }
}

TEST(PictureSceneTest, ABlankDiagramHasItsCirclesAndNumbersButNoFactorsOrResults) {
  const FactorPictures pictures = BuildFactorPictures(std::vector<int32_t>{12, 18, 30});
  const Scene blank = BuildVennScene(pictures, English(), {}, true);
  EXPECT_EQ(ShapesOf<SceneEllipse>(blank).size(), 3u);
  std::vector<std::string> texts;
  for (const SceneText& t : ShapesOf<SceneText>(blank)) texts.push_back(t.text);
  EXPECT_THAT(texts, ::testing::IsSupersetOf({"12", "18", "30"}));
  for (const std::string& t : texts) {
    // 180 is the LCM of 12, 18 and 30, and 5 is a factor of 30 alone, so either one would give
    // away part of the solution.
    EXPECT_THAT(t, ::testing::Not(HasSubstr("180")));
    EXPECT_NE(t, "5");
  }
  EXPECT_EQ(blank.alternative, "Venn diagram of 12, 18 and 30 to fill in.");
}

struct AlternativeCase {
  std::string_view language;
  std::vector<int32_t> numbers;
  std::string expected;  // UTF-8
};

TEST(PictureSceneTest, TheTextAlternativeSaysWhatThePicturesShowInTheLanguage) {
  // Four numbers are described by a table of prime powers, two and three by regions. For 4, 6 and
  // 9 the regions hold 2, 2, 3 and 3, whose product is the LCM, 36; 6 shares both its factors, so
  // nothing is only in it.
  const AlternativeCase cases[] = {
      {"EN",
       {12, 18},
       "Factor tree of 12: 12 = 2 \u00d7 2 \u00d7 3. Factor tree of 18: 18 = 2 \u00d7 3 \u00d7 3. "
       "Only in 12: 2. In both: 2, 3. Only in 18: 3. GCD = 6, LCM = 36"},
      {"ES",
       {12, 18},
       "\u00c1rbol de factores de 12: 12 = 2 \u00d7 2 \u00d7 3. \u00c1rbol de factores de 18: "
       "18 = 2 \u00d7 3 \u00d7 3. Solo en 12: 2. En ambos: 2, 3. Solo en 18: 3. MCD = 6, MCM = "
       "36"},
      {"PT",
       {12, 18},
       "\u00c1rvore de fatores de 12: 12 = 2 \u00d7 2 \u00d7 3. \u00c1rvore de fatores de 18: "
       "18 = 2 \u00d7 3 \u00d7 3. Somente em 12: 2. Em ambos: 2, 3. Somente em 18: 3. MDC = 6, "
       "MMC = 36"},
      {"FR",
       {12, 18},
       "Arbre de d\u00e9composition de 12\u00a0: 12 = 2 \u00d7 2 \u00d7 3. Arbre de "
       "d\u00e9composition de 18\u00a0: 18 = 2 \u00d7 3 \u00d7 3. Seulement dans 12\u00a0: 2. "
       "Dans les deux\u00a0: 2, 3. Seulement dans 18\u00a0: 3. PGCD = 6, PPCM = 36"},
      {"EN",
       {2147483647, 1},
       "Factor tree of 2.147.483.647: 2.147.483.647 = 2.147.483.647. Factor tree of 1: 1 has no "
       "prime factors. Only in 2.147.483.647: 2.147.483.647. In both: none. Only in 1: none. "
       "GCD = 1, LCM = 2.147.483.647"},
      {"EN",
       {4, 6, 9},
       "Factor tree of 4: 4 = 2 \u00d7 2. Factor tree of 6: 6 = 2 \u00d7 3. Factor tree of 9: "
       "9 = 3 \u00d7 3. Only in 4: 2. Only in 6: none. Only in 9: 3. In 4 and 6 only: 2. In 4 "
       "and 9 only: none. In 6 and 9 only: 3. In all three: none. GCD = 1, LCM = 36"},
      {"ES",
       {4, 6, 9, 10},
       "\u00c1rbol de factores de 4: 4 = 2 \u00d7 2. \u00c1rbol de factores de 6: 6 = 2 \u00d7 "
       "3. \u00c1rbol de factores de 9: 9 = 3 \u00d7 3. \u00c1rbol de factores de 10: 10 = 2 "
       "\u00d7 5. Tabla de potencias de primos: 4 = 2 \u00d7 2; 6 = 2 \u00d7 3; 9 = 3 \u00d7 3; "
       "10 = 2 \u00d7 5; MCD = 1, MCM = 180"},
  };
  for (const AlternativeCase& c : cases) {
    SCOPED_TRACE(c.language);
    const std::vector<Scene> scenes =
        ScenesOf(c.numbers, 0, PictureTextsFor(*FindLanguage(c.language)));
    // StackScenes joins the alternatives of its scenes into one, so a single string covers trees,
    // diagram and results.
    EXPECT_EQ(cp1252::ToUtf8(StackScenes(scenes, 10).alternative), c.expected);
  }
}

TEST(PictureSceneTest, ScenesStackOrStandSideBySideAsTheWidthAllows) {
  const std::vector<Scene> scenes = ScenesOf({12, 18});
  ASSERT_EQ(scenes.size(), 2u);
  const Scene stacked = StackScenes(scenes, 10);
  EXPECT_DOUBLE_EQ(stacked.height, scenes[0].height + 10 + scenes[1].height);
  EXPECT_DOUBLE_EQ(stacked.width, std::max(scenes[0].width, scenes[1].width));
  EXPECT_EQ(stacked.shapes.size(), scenes[0].shapes.size() + scenes[1].shapes.size());
  // Gives -1 when the title is absent. The stacked comparison below adds a height and a gap to one
  // side, so it fails if the title is missing from both scenes.
  const auto title_y = [](const Scene& scene) {
    for (const SceneText& text : ShapesOf<SceneText>(scene)) {
      if (text.text == "Venn diagram of the prime factors") return text.y;
    }
    return -1.0;
  };
  EXPECT_DOUBLE_EQ(title_y(stacked), title_y(scenes[1]) + scenes[0].height + 10);

  // Side by side where the row has room, else as stacked.
  const Scene beside = ArrangeScenes(scenes, scenes[0].width + 10 + scenes[1].width, 10);
  EXPECT_DOUBLE_EQ(beside.width, scenes[0].width + 10 + scenes[1].width);
  EXPECT_DOUBLE_EQ(beside.height, std::max(scenes[0].height, scenes[1].height));
  // An unchanged height for the title shows that scenes side by side are aligned at their tops.
  EXPECT_DOUBLE_EQ(title_y(beside), title_y(scenes[1]));
  EXPECT_EQ(beside.alternative, stacked.alternative);
  const Scene narrow = ArrangeScenes(scenes, scenes[0].width + 10 + scenes[1].width - 1, 10);
  EXPECT_DOUBLE_EQ(narrow.height, stacked.height);
  EXPECT_TRUE(ScenesOf({}).empty());
}

}  // namespace
}  // namespace orvanta
