// The plain C view of printed documents that the program hands the PDF module, and its way back.

#include "export/pdf_module.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "support/gathered_document.hpp"

namespace orvanta {
namespace {

// Compares texts, flags and styles but not pictures, which have their own test below. The counts
// are asserted before the loops index both sides by the expected sizes; a failed assertion returns
// from this helper only, and the calling test goes on.
void ExpectSameDocument(const PrintDocument& actual, const PrintDocument& expected) {
  EXPECT_EQ(actual.title, expected.title);
  EXPECT_EQ(actual.name, expected.name);
  EXPECT_EQ(actual.page_counter, expected.page_counter);
  EXPECT_EQ(actual.font_size, expected.font_size);
  ASSERT_EQ(actual.groups.size(), expected.groups.size());
  for (std::size_t g = 0; g < expected.groups.size(); ++g) {
    SCOPED_TRACE("group " + std::to_string(g));
    EXPECT_EQ(actual.groups[g].keep_together, expected.groups[g].keep_together);
    EXPECT_EQ(actual.groups[g].starts_page, expected.groups[g].starts_page);
    ASSERT_EQ(actual.groups[g].lines.size(), expected.groups[g].lines.size());
    for (std::size_t l = 0; l < expected.groups[g].lines.size(); ++l) {
      EXPECT_EQ(actual.groups[g].lines[l].text, expected.groups[g].lines[l].text);
      EXPECT_EQ(actual.groups[g].lines[l].style, expected.groups[g].lines[l].style);
    }
  }
}

// Several documents in one request, each with its own groups and lines: a view that pointed
// into another document's arrays, or into arrays that moved while they filled, shows here.
TEST(PdfModuleDocumentsTest, EveryDocumentComesBackWhole) {
  PrintDocument result;
  result.title = "Orvanta - LCM and GCD";
  result.name = "n\xBA 1.orvanta_lcm_gcd";  // code page 1252 bytes pass as they are
  result.page_counter = "P\xE1gina %1 de %2";
  result.font_size = 8.5;
  // Forty groups of thirty lines, 1200 in all, make growing arrays move. The two flags run on
  // different cycles, so groups 0 to 3 already show both set, neither, keep_together alone and
  // starts_page alone, and a swap of the two would be noticed.
  for (int g = 0; g < 40; ++g) {
    PrintGroup group;
    group.keep_together = g % 2 == 0;
    group.starts_page = g % 3 == 0;
    for (int l = 0; l < 30; ++l) {
      group.lines.push_back({"line " + std::to_string(g) + "." + std::to_string(l),
                             l == 0 ? LineStyle::kBold : LineStyle::kNormal});
    }
    result.groups.push_back(group);
  }

  PrintDocument sheet;
  sheet.title = "Worksheet";
  sheet.page_counter = "%1/%2";
  // The explicit length 3 keeps the zero byte inside the text; a crossing that relied on a
  // terminator would bring back only "a".
  sheet.groups.push_back({{{"Practice", LineStyle::kTitle}, {std::string("a\0b", 3)}}, true});
  sheet.groups.push_back({});  // a group without lines
  sheet.groups.push_back({{{"", LineStyle::kNormal}}, false});

  const PrintDocument empty;  // no name, no groups

  // The large document stands first and last, so the same source content also has to come back
  // from two places in one request.
  const std::array<const PrintDocument*, 4> documents = {&result, &sheet, &empty, &result};
  std::vector<PrintSource> sources;
  for (const PrintDocument* document : documents) sources.push_back(SourceOf(*document));
  // Pointers are taken only once sources has all its elements, since a later push_back could move
  // them and leave these dangling.
  std::vector<const PrintSource*> given;
  for (const PrintSource& source : sources) given.push_back(&source);
  const PdfModuleDocuments request(given);
  ASSERT_EQ(request.size(), documents.size());
  for (std::size_t i = 0; i < documents.size(); ++i) {
    SCOPED_TRACE("document " + std::to_string(i));
    // Read twice, as the module does: once to count the pages, once to paint them.
    const PrintSource module_side = FromPdfModuleDocument(request.data()[i]);
    ExpectSameDocument(test::Gathered(module_side), *documents[i]);
    ExpectSameDocument(test::Gathered(module_side), *documents[i]);
  }
}

// The module stops reading a document when it has what it needs (a cancelled or failed run),
// and the program's source stops with it.
TEST(PdfModuleDocumentsTest, TheModuleCanStopReadingAndTheSourceStopsToo) {
  int given = 0;
  const PrintSource source{"t", "", "%1", 10, [&given](const EachGroup& each) {
                             for (int g = 0; g < 10; ++g) {
                               ++given;
                               // A false from the reader ends the loop at once and is passed on as
                               // the source's own result.
                               if (!each({{{"line " + std::to_string(g)}}, false})) return false;
                             }
                             return true;
                           }};
  const PdfModuleDocuments request({&source});
  const PrintSource module_side = FromPdfModuleDocument(request.data()[0]);
  int taken = 0;
  // The reader answers true for groups 1 and 2 and false for the third, so the whole reading
  // returns false. Both counters must then stand at 3: the source made none of its other seven
  // groups ahead of time.
  EXPECT_FALSE(module_side.groups([&taken](const PrintGroup&) { return ++taken < 3; }));
  EXPECT_EQ(taken, 3);
  EXPECT_EQ(given, 3);
}

// Styles cross as plain integers, so a value outside the known ones can arrive. Here 7 and -1 must
// fall back to normal, while 2 still reads as the title style, which shows that the fallback does
// not swallow valid values.
TEST(PdfModuleDocumentsTest, AnUnknownStyleReadsAsNormal) {
  // Static storage lets the lambda below use the array without capturing it; a lambda with
  // captures would not convert to a plain C function pointer.
  static const OrvantaPdfLine lines[] = {{{"a", 1}, 7}, {{"b", 1}, -1}, {{"c", 1}, 2}};
  const OrvantaPdfGroups one_group = [](void*, OrvantaPdfEachGroup each, void* each_context) {
    const OrvantaPdfGroup group = {lines, 3, 0, 0, nullptr, 0};
    return each(each_context, &group);
  };
  // The second text is a null pointer with length 0, an empty text that has to be read without
  // touching the pointer.
  const OrvantaPdfDocument document = {{"", 0}, {nullptr, 0}, {"", 0}, 10, one_group, nullptr};
  const PrintDocument copy = test::Gathered(FromPdfModuleDocument(document));
  ASSERT_EQ(copy.groups.size(), 1u);
  ASSERT_EQ(copy.groups[0].lines.size(), 3u);
  EXPECT_EQ(copy.groups[0].lines[0].style, LineStyle::kNormal);
  EXPECT_EQ(copy.groups[0].lines[1].style, LineStyle::kNormal);
  EXPECT_EQ(copy.groups[0].lines[2].style, LineStyle::kTitle);
}

// A shape written out whole, to compare shapes.
std::string Described(const SceneShape& shape) {
  // Each branch is compiled only for its own type, as the shapes have different members; the last
  // one takes the text shape. Numbers are written with six decimals, so SceneLine{1, 2, 3, 4, 0.5,
  // 0x010203} ends in "0.500000 66051", and differences below that precision do not show.
  return std::visit(
      [](const auto& s) {
        using S = std::decay_t<decltype(s)>;
        std::string text;
        const auto add = [&text](double value) { text += std::to_string(value) + " "; };
        if constexpr (std::is_same_v<S, SceneLine>) {
          text = "line ";
          for (double v : {s.x1, s.y1, s.x2, s.y2, s.line_width}) add(v);
          text += std::to_string(s.colour);
        } else if constexpr (std::is_same_v<S, SceneEllipse>) {
          text = "ellipse ";
          for (double v : {s.cx, s.cy, s.rx, s.ry, s.line_width}) add(v);
          text += std::to_string(s.colour);
        } else if constexpr (std::is_same_v<S, SceneRect>) {
          text = "rect ";
          for (double v : {s.x, s.y, s.width, s.height, s.line_width}) add(v);
          // The fill is written only when there is one, so a shape without fill differs from one
          // filled with colour 0.
          text += std::to_string(s.colour) + (s.fill ? " fill " + std::to_string(*s.fill) : "");
        } else {
          text = "text " + s.text + " ";
          for (double v : {s.x, s.y, s.size}) add(v);
          text += std::to_string(s.bold) + " " + std::to_string(static_cast<int>(s.anchor)) + " " +
                  std::to_string(s.colour);
        }
        return text;
      },
      shape);
}

// The pictures of a group cross with it, every shape with every measure, as often as the
// module reads the groups.
TEST(PdfModuleDocumentsTest, PicturesComeBackWithEveryShape) {
  auto scene = std::make_shared<Scene>();
  scene->width = 210.5;
  scene->height = 99;
  scene->alternative = "Only in 12: 2. In both: 2, 3. Only in 18: 3. GCD = 6, LCM = 36";
  // The two rectangles share their box and outline colour but differ in line width and in having a
  // fill, so a lost optional value shows.
  scene->shapes = {SceneLine{1, 2, 3, 4, 0.5, 0x010203},
                   SceneEllipse{50, 60, 40, 30, 1.5, 0xB03A2E},
                   SceneRect{5, 6, 7, 8, 0, 0x112233, 0xFFEEDD},
                   SceneRect{5, 6, 7, 8, 1, 0x112233, std::nullopt},
                   SceneText{9, 10, "2 \xD7 3", 11.5, true, TextAnchor::kMiddle, 0x445566},
                   SceneText{9, 10, std::string("a\0b", 3), 8, false, TextAnchor::kEnd}};
  // A picture without shapes must still arrive as a picture, in its place after the full one.
  auto empty = std::make_shared<Scene>();
  PrintDocument document;
  document.groups.push_back({{{"N\xBA[1] Calculation", LineStyle::kBold}}, true});
  document.groups.back().pictures = {scene, empty};
  document.groups.push_back({{{"free"}}, false});
  const PrintSource source = SourceOf(document);
  const PdfModuleDocuments request({&source});
  const PrintSource module_side = FromPdfModuleDocument(request.data()[0]);
  for (int reading = 0; reading < 2; ++reading) {
    const PrintDocument copy = test::Gathered(module_side);
    ASSERT_EQ(copy.groups.size(), 2u);
    EXPECT_TRUE(copy.groups[1].pictures.empty());
    ASSERT_EQ(copy.groups[0].pictures.size(), 2u);
    // A reference into the copy, which holds the picture for the rest of this pass; the size check
    // above makes index 0 valid.
    const Scene& back = *copy.groups[0].pictures[0];
    EXPECT_EQ(back.width, scene->width);
    EXPECT_EQ(back.height, scene->height);
    EXPECT_EQ(back.alternative, scene->alternative);
    std::vector<std::string> expected;
    std::vector<std::string> actual;
    for (const SceneShape& shape : scene->shapes) expected.push_back(Described(shape));
    for (const SceneShape& shape : back.shapes) actual.push_back(Described(shape));
    EXPECT_EQ(actual, expected);
    EXPECT_TRUE(copy.groups[0].pictures[1]->shapes.empty());
  }
}

// The module's reason for failing goes into the program's buffer, always terminated and never
// past its end.
TEST(PdfModuleErrorTest, TheReasonIsCutToTheBuffer) {
  struct Case {
    std::size_t size;
    std::string expected;
  };
  // The text has 12 characters and needs 13 bytes with its terminator. Size 13 therefore holds it
  // whole, 12 keeps the first 11 characters, and 1 leaves room for the terminator alone.
  const Case cases[] = {
      {64, "cannot paint"}, {13, "cannot paint"}, {12, "cannot pain"}, {2, "c"}, {1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size));
    // Larger than the largest size passed, 64, so the byte just past the stated end can be read;
    // it must still hold the filler.
    std::array<char, 80> buffer;
    buffer.fill('#');
    CopyPdfModuleError("cannot paint", buffer.data(), c.size);
    EXPECT_EQ(std::string(buffer.data()), c.expected);
    EXPECT_EQ(buffer[c.size], '#');
  }
  // With size 0 there is no room even for a terminator, so the first byte must stay as it was.
  std::array<char, 4> untouched = {'#', '#', '#', '#'};
  CopyPdfModuleError("cannot paint", untouched.data(), 0);
  EXPECT_EQ(untouched[0], '#');
}

}  // namespace
}  // namespace orvanta
