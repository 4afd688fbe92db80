// The pictures of the factors as the exports write them: inline SVG, Windows metafiles inside
// RTF picture groups, and the pictures found for each calculation's block.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "calculation/calculation_block.hpp"
#include "calculation/factor_pictures.hpp"
#include "export/block_pictures.hpp"
#include "export/result_export.hpp"
#include "export/scene_svg.hpp"
#include "export/scene_wmf.hpp"
#include "localization/languages.hpp"
#include "localization/picture_texts.hpp"

namespace orvanta {
namespace {

// Puts the given texts into the first fields in order and leaves the rest at "0", which a
// calculation leaves out. The index is not checked, so the list must not be longer than the array.
FieldTexts Fields(const std::vector<std::string>& numbers) {
  FieldTexts fields;
  fields.fill("0");
  for (std::size_t i = 0; i < numbers.size(); ++i) fields[i] = numbers[i];
  return fields;
}

// One shape of each kind, with a text that needs escaping.
Scene Fixture() {
  Scene scene;
  scene.width = 120;
  scene.height = 80.5;
  scene.alternative = "Only in 12: 2 & \"3\" <x>";
  scene.shapes.push_back(SceneLine{1, 2, 30.25, 40, 0.5, 0x112233});
  scene.shapes.push_back(SceneEllipse{60, 40, 20, 10, 1.5, 0xB03A2E});
  // The outline width of 0 means no outline: the SVG gives this rectangle no stroke attribute and
  // the metafile gives it a null pen.
  scene.shapes.push_back(SceneRect{5, 6, 50, 20, 0, kSceneBlack, 0xFFEEDD});
  scene.shapes.push_back(SceneText{60, 70, "2 \xD7 3 < 7 & 8", 9, true, TextAnchor::kMiddle});
  return scene;
}

// ---- SVG ----

TEST(SceneSvgTest, WritesEachShapeWithItsMeasuresAndTheAlternativeAsTheName) {
  // The whole string is compared, so the order of the attributes counts too. Quotes are escaped in
  // aria-label, where they would end the attribute, but stay as they are in the title; the byte
  // \xD7 passes through unchanged.
  EXPECT_EQ(SceneSvg(Fixture()),
            "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-label=\"Only in 12: 2 "
            "&amp; &quot;3&quot; &lt;x&gt;\" width=\"120pt\" height=\"80.5pt\" viewBox=\"0 0 120 "
            "80.5\" style=\"display:block;max-width:100%;height:auto;margin:6pt 0;\" "
            "font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\">"
            "<title>Only in 12: 2 &amp; \"3\" &lt;x&gt;</title>\r\n"
            "<line x1=\"1\" y1=\"2\" x2=\"30.25\" y2=\"40\" stroke=\"#112233\" "
            "stroke-width=\"0.5\"/>\r\n"
            "<ellipse cx=\"60\" cy=\"40\" rx=\"20\" ry=\"10\" fill=\"none\" stroke=\"#b03a2e\" "
            "stroke-width=\"1.5\"/>\r\n"
            "<rect x=\"5\" y=\"6\" width=\"50\" height=\"20\" fill=\"#ffeedd\"/>\r\n"
            "<text x=\"60\" y=\"70\" font-size=\"9\" font-weight=\"bold\" text-anchor=\"middle\" "
            "fill=\"#000000\">2 \xD7 3 &lt; 7 &amp; 8</text>\r\n"
            "</svg>");
}

struct Circle {
  double cx, cy, r;
  bool Holds(double x, double y) const { return std::hypot(x - cx, y - cy) < r; }
};

// The Venn diagram of 12 and 18 as the page shows it: each factor's text lies inside the
// circles of exactly the numbers it belongs to.
TEST(SceneSvgTest, TheVennDiagramsFactorsLieInTheirRegions) {
  // 12 is 2 x 2 x 3 and 18 is 2 x 3 x 3, so one 2 and one 3 are shared, a 2 is left to 12 and a 3
  // to 18. The Venn diagram is the scene at index 1.
  const std::vector<Scene> scenes = FieldPictures(Fields({"12", "18"}), ",2N.10", "EN");
  ASSERT_EQ(scenes.size(), 2u);
  const std::string svg = SceneSvg(scenes[1]);
  EXPECT_THAT(svg,
              testing::HasSubstr("aria-label=\"" + EscapeHtmlAttribute(scenes[1].alternative)));
  EXPECT_THAT(svg, testing::HasSubstr("GCD = 6, LCM = 36"));

  // The circles, and the label above each naming its number.
  std::vector<Circle> circles;
  // The delimiter re is needed because the pattern holds a closing bracket followed by a quote,
  // which would end a plain raw string.
  const std::regex ellipse(
      R"re(<ellipse cx="([\d.]+)" cy="([\d.]+)" rx="([\d.]+)" ry="([\d.]+)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), ellipse);
       it != std::sregex_iterator(); ++it) {
    circles.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
  }
  ASSERT_EQ(circles.size(), 2u);
  // Which circles hold each text of digits and spaces (the factors of a region).
  std::map<std::string, unsigned> inside;
  const std::regex text(R"re(<text x="([\d.]+)" y="([\d.]+)"[^>]*>([^<]*)</text>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]);
    const double y = std::stod((*it)[2]) - 3;  // the middle of a digit, above its baseline
    // A bit mask with bit c for circle c, in the order the SVG draws them: 1 is inside the first
    // circle alone, 2 inside the second alone, 3 inside both.
    unsigned members = 0;
    for (std::size_t c = 0; c < circles.size(); ++c) {
      if (circles[c].Holds(x, y)) members |= 1u << c;
    }
    // The factors of a region however they are spaced: "2 3".
    std::string factors;
    for (const char c : std::string((*it)[3])) {
      if (c != ' ' || (!factors.empty() && factors.back() != ' ')) factors += c;
    }
    // Texts outside both circles, such as the labels above them, have no bits and are left out of
    // the map.
    if (members != 0) inside[factors] = members;
  }
  const std::map<std::string, unsigned> expected = {{"2", 1u}, {"2 3", 3u}, {"3", 2u}};
  EXPECT_EQ(inside, expected);
}

// ---- Windows metafiles ----

std::uint16_t WordAt(const std::string& bytes, std::size_t at) {
  // Low byte first. The casts matter where char is signed: a byte such as 0xB0 would otherwise
  // extend to a negative int and fill the upper bits. Two bytes must be left from `at` on.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}
std::uint32_t DoubleWordAt(const std::string& bytes, std::size_t at) {
  // The high word is widened before the shift; a plain uint16_t would be promoted to int, where a
  // set top bit does not fit after shifting by 16.
  return WordAt(bytes, at) | (static_cast<std::uint32_t>(WordAt(bytes, at + 2)) << 16);
}

struct WmfRecord {
  std::uint16_t function;
  std::vector<std::int16_t> words;  // the parameters
  std::string bytes;                // the same, as bytes
};

// The records of a metafile, checked against its header as a reader walks them.
std::vector<WmfRecord> Records(const std::string& wmf) {
  // The checks are EXPECT rather than ASSERT because a fatal assertion can return only from a void
  // function. Where going on would read past the end, the records found so far are returned by
  // hand.
  std::vector<WmfRecord> records;
  EXPECT_EQ(wmf.size() % 2, 0u);
  EXPECT_GE(wmf.size(), 18u);
  if (wmf.size() < 18) return records;
  EXPECT_EQ(WordAt(wmf, 0), 1);  // in memory
  EXPECT_EQ(WordAt(wmf, 2), 9);  // header words
  EXPECT_EQ(WordAt(wmf, 4), 0x0300);
  EXPECT_EQ(DoubleWordAt(wmf, 6), wmf.size() / 2);
  const std::uint16_t table = WordAt(wmf, 10);
  const std::uint32_t largest = DoubleWordAt(wmf, 12);
  std::uint32_t seen_largest = 0;
  std::size_t at = 18;
  int live = 0;
  while (at + 6 <= wmf.size()) {
    const std::uint32_t size = DoubleWordAt(wmf, at);
    EXPECT_GE(size, 3u);
    // Stops before the size is used: below 3, size - 3 would wrap around to a huge unsigned
    // number, and a size of 0 would never move `at` forward.
    if (size < 3 || at + size * 2 > wmf.size()) {
      ADD_FAILURE() << "a record passes the end at " << at;
      return records;
    }
    seen_largest = std::max(seen_largest, size);
    WmfRecord record{WordAt(wmf, at + 4), {}, wmf.substr(at + 6, (size - 3) * 2)};
    for (std::size_t w = 0; w + 3 < size; ++w) {
      record.words.push_back(static_cast<std::int16_t>(WordAt(wmf, at + 6 + 2 * w)));
    }
    at += size * 2;
    // Creating a pen, a brush or a font takes a place in the object table, and function 0x01F0
    // frees one. The table's size is therefore compared with the objects alive at once, not with
    // those ever created.
    if (record.function == 0x02FA || record.function == 0x02FC || record.function == 0x02FB) {
      ++live;
      EXPECT_LE(live, table) << "more objects than the table holds";
    }
    if (record.function == 0x01F0) --live;
    records.push_back(std::move(record));
    if (records.back().function == 0) break;
  }
  EXPECT_EQ(at, wmf.size()) << "the end record is not last";
  EXPECT_TRUE(!records.empty() && records.back().function == 0);
  EXPECT_EQ(live, 0) << "an object was not deleted";
  EXPECT_EQ(seen_largest, largest);
  return records;
}

// Returns the match with the zero-based index nth, or null when there are fewer. nth goes down
// only on a matching function, because && stops early. The pointer leads into the caller's vector,
// which must stay alive and unchanged while it is used.
const WmfRecord* Find(const std::vector<WmfRecord>& records, std::uint16_t function, int nth = 0) {
  for (const WmfRecord& record : records) {
    if (record.function == function && nth-- == 0) return &record;
  }
  return nullptr;
}

TEST(SceneWmfTest, TheFixtureIsDrawnInTwipsWithEveryShape) {
  const std::vector<WmfRecord> records = Records(SceneWmf(Fixture()));
  const WmfRecord* extent = Find(records, 0x020C);
  ASSERT_NE(extent, nullptr);
  // At 20 twips to a point, the height of 80.5 gives 1610 and the width of 120 gives 2400. The
  // shapes below keep the same reversed order of parameters.
  EXPECT_EQ(extent->words, (std::vector<std::int16_t>{1610, 2400}));  // y, then x
  const WmfRecord* move = Find(records, 0x0214);
  const WmfRecord* line = Find(records, 0x0213);
  ASSERT_TRUE(move != nullptr && line != nullptr);
  EXPECT_EQ(move->words, (std::vector<std::int16_t>{40, 20}));
  EXPECT_EQ(line->words, (std::vector<std::int16_t>{800, 605}));
  const WmfRecord* ellipse = Find(records, 0x0418);
  ASSERT_NE(ellipse, nullptr);
  // The bounding box as bottom, right, top, left, from centre and radii: (40 + 10) x 20 = 1000,
  // (60 + 20) x 20 = 1600, (40 - 10) x 20 = 600, (60 - 20) x 20 = 800.
  EXPECT_EQ(ellipse->words, (std::vector<std::int16_t>{1000, 1600, 600, 800}));
  const WmfRecord* rectangle = Find(records, 0x041B);
  ASSERT_NE(rectangle, nullptr);
  EXPECT_EQ(rectangle->words, (std::vector<std::int16_t>{520, 1100, 120, 100}));
  // The rectangle has no outline (a null pen) and the fill's colour (a solid brush, BGR).
  const WmfRecord* rectangle_pen = Find(records, 0x02FA, 2);
  const WmfRecord* rectangle_brush = Find(records, 0x02FC, 1);
  ASSERT_TRUE(rectangle_pen != nullptr && rectangle_brush != nullptr);
  EXPECT_EQ(rectangle_pen->words[0], 5);
  EXPECT_EQ(rectangle_brush->words[0], 0);
  // The fill 0xFFEEDD becomes 0x00DDEEFF, with blue above green above red; its low word 0xEEFF is
  // stored first, then 0x00DD.
  EXPECT_EQ(static_cast<std::uint16_t>(rectangle_brush->words[1]), 0xEEFF);
  EXPECT_EQ(static_cast<std::uint16_t>(rectangle_brush->words[2]), 0x00DD);
  // The ellipse's outline in its colour, no fill.
  const WmfRecord* ellipse_pen = Find(records, 0x02FA, 1);
  const WmfRecord* ellipse_brush = Find(records, 0x02FC, 0);
  ASSERT_TRUE(ellipse_pen != nullptr && ellipse_brush != nullptr);
  EXPECT_EQ(ellipse_pen->words[1], 30);
  EXPECT_EQ(static_cast<std::uint16_t>(ellipse_pen->words[3]), 0x3AB0);
  EXPECT_EQ(ellipse_brush->words[0], 1);
  // The text: bold Arial of 9 points, centred on its baseline, its code page 1252 bytes.
  const WmfRecord* font = Find(records, 0x02FB);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->words[0], -180);
  EXPECT_EQ(font->words[4], 700);
  // The name starts at byte 18, after five words and eight single bytes. The length 6 is given so
  // that the terminating zero is compared too; without it the string would stop before the zero.
  EXPECT_EQ(font->bytes.substr(18, 6), std::string("Arial\0", 6));
  const WmfRecord* align = Find(records, 0x012E);
  ASSERT_NE(align, nullptr);
  EXPECT_EQ(align->words[0], 24 | 6);
  const WmfRecord* text = Find(records, 0x0521);
  ASSERT_NE(text, nullptr);
  const std::string expected_text = "2 \xD7 3 < 7 & 8";
  EXPECT_EQ(text->words[0], static_cast<std::int16_t>(expected_text.size()));
  EXPECT_EQ(text->bytes.substr(2, expected_text.size()), expected_text);
  // The text is padded to whole words: its 13 bytes take 14, and with the count word before them
  // the point begins at byte 2 + 14 = 16.
  const std::size_t point = 2 + (expected_text.size() + 1) / 2 * 2;
  EXPECT_EQ(WordAt(text->bytes, point), 1400);      // y
  EXPECT_EQ(WordAt(text->bytes, point + 2), 1200);  // x
}

// A scene too large for twips in a word is drawn in fewer units per point, every coordinate
// within what a word holds.
TEST(SceneWmfTest, ALargeSceneKeepsItsCoordinatesWithinAWord) {
  Scene scene;
  scene.width = 400;
  scene.height = 4000;
  scene.shapes.push_back(SceneLine{0, 0, 400, 4000, 1, kSceneBlack});
  const std::vector<WmfRecord> records = Records(SceneWmf(scene));
  const WmfRecord* extent = Find(records, 0x020C);
  const WmfRecord* line = Find(records, 0x0213);
  ASSERT_TRUE(extent != nullptr && line != nullptr);
  // At 20 units to a point the height would be 80000, beyond the 32767 of a signed word. With 8
  // units it is 4000 x 8 = 32000 and the width 400 x 8 = 3200, so both axes keep one scale.
  EXPECT_EQ(extent->words, (std::vector<std::int16_t>{32000, 3200}));
  EXPECT_EQ(line->words, extent->words);
}

// Turns hex lines back into bytes, two digits each. A failed check does not stop it, and the bound
// i + 1 leaves out a lone last digit.
std::string Unhex(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.size() % 2, 0u);
    EXPECT_EQ(line.find_first_not_of("0123456789abcdef"), std::string::npos) << line;
    for (std::size_t i = 0; i + 1 < line.size(); i += 2) {
      bytes += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
    }
  }
  return bytes;
}

TEST(RtfPictureTest, TheGroupHoldsTheMetafileInHexAtItsSizeOrShrunkToTheRoom) {
  struct Case {
    // The room is in twips. The picture's own 2400 x 1610 fits the first case; a width of 1200 or
    // a height of 805 halves both measures, so the proportions stay. picw and pich are the same in
    // the three cases.
    int room_width, room_height;
    const char* head;
  };
  // 120 x 80.5 points: 4233 x 2840 hundredths of a millimetre, 2400 x 1610 twips.
  const Case cases[] = {
      {9638, 14570, "{\\pict\\wmetafile8\\picw4233\\pich2840\\picwgoal2400\\pichgoal1610"},
      {1200, 14570, "{\\pict\\wmetafile8\\picw4233\\pich2840\\picwgoal1200\\pichgoal805"},
      {9638, 805, "{\\pict\\wmetafile8\\picw4233\\pich2840\\picwgoal1200\\pichgoal805"},
  };
  Scene scene = Fixture();
  scene.alternative = "In {both}: 2 \\ 3 \xD7";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    const std::vector<std::string> lines = RtfPictureLines(scene, c.room_width, c.room_height);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], c.head);
    // The text alternative as the picture's description, escaped.
    EXPECT_EQ(lines[1],
              "{\\*\\picprop{\\sp{\\sn wzDescription}{\\sv In \\{both\\}: 2 \\\\ 3 "
              "\\'d7}}}");
    EXPECT_EQ(lines.back(), "}");
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) EXPECT_LE(lines[i].size(), 128u);
    // The head and the description come first and the closing brace last, so the lines between
    // them are the metafile's hex digits and nothing else.
    EXPECT_EQ(Unhex({lines.begin() + 2, lines.end() - 1}), SceneWmf(scene));
  }
  // Without an alternative, no description.
  scene.alternative.clear();
  EXPECT_TRUE(RtfPictureLines(scene, 9638, 14570)[1].find_first_not_of("0123456789abcdef") ==
              std::string::npos);
}

// Every scene of real calculations makes a metafile that reads to its end.
TEST(RtfPictureTest, EveryPictureOfACalculationIsAWellFormedMetafile) {
  // The lists reach for the edges: two, three and ten numbers, the largest int32_t written with
  // grouping points, and 1, which has no prime factors.
  const std::vector<std::vector<std::string>> calculations = {
      {"12", "18"},
      {"12", "18", "30"},
      {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
      {"2.147.483.647", "1"}};
  for (const std::vector<std::string>& numbers : calculations) {
    SCOPED_TRACE(numbers.front());
    for (const Scene& scene : FieldPictures(Fields(numbers), ",2N.10", "EN")) {
      const std::vector<WmfRecord> records = Records(SceneWmf(scene));
      int texts = 0;
      // Function 0x0521 writes a text. An empty text makes no record, so the scene's empty ones
      // are left out of the count compared with it.
      for (const WmfRecord& record : records) texts += record.function == 0x0521 ? 1 : 0;
      int scene_texts = 0;
      for (const SceneShape& shape : scene.shapes) {
        scene_texts +=
            std::holds_alternative<SceneText>(shape) && !std::get<SceneText>(shape).text.empty()
                ? 1
                : 0;
      }
      EXPECT_EQ(texts, scene_texts);
    }
  }
}

// ---- The pictures of a block ----

TEST(BlockPicturesTest, AHeaderLineNamesItsCalculation) {
  // The digits must fill the brackets and follow the exact prefix, in which \xBA is the ordinal
  // sign of code page 1252. Empty brackets, a missing closing bracket or a letter after the digits
  // give no number.
  const std::pair<std::string, std::optional<int>> cases[] = {
      {"N\xBA[7] Calculation", 7},
      {"N\xBA[123456789] C\xE1lculo", 123456789},
      {"N\xBA[] Calculation", std::nullopt},
      {"N\xBA[7 Calculation", std::nullopt},
      {"N\xBA[7x] Calculation", std::nullopt},
      {"No[7] Calculation", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [header, number] : cases) {
    EXPECT_EQ(CalculationOfHeader(header), number) << header;
  }
}

// The working refuses a negative number or no number at all, and draws no pictures of them; a
// zero is left out, as the working leaves it out.
TEST(BlockPicturesTest, TheValuesAreThoseTheWorkingCalculates) {
  EXPECT_TRUE(FieldPictures(Fields({"0"}), ",2N.10", "EN").empty());
  // One negative number refuses the whole calculation, the 12 included.
  EXPECT_TRUE(FieldPictures(Fields({"12", "-18"}), ",2N.10", "EN").empty());
  const std::vector<Scene> with_zero = FieldPictures(Fields({"12", "0", "18"}), ",2N.10", "EN");
  const std::vector<Scene> without = FieldPictures(Fields({"12", "18"}), ",2N.10", "EN");
  ASSERT_EQ(with_zero.size(), 2u);
  EXPECT_EQ(with_zero[1].alternative, without[1].alternative);
  // The numbers as the settings line groups them, the texts in the language asked for.
  const std::vector<Scene> spanish = FieldPictures(Fields({"4.096", "1.296"}), ",2N.10", "ES");
  ASSERT_EQ(spanish.size(), 2u);
  // The expected text is built from plain integers and the Spanish texts, so a match shows that
  // 4.096 was read as 4096 and that the language was followed.
  EXPECT_EQ(spanish[1].alternative,
            BuildPictureScenes(BuildFactorPictures(std::vector<int32_t>{4096, 1296}),
                               PictureTextsFor(LanguageOrDefault("ES")),
                               {",2N.10", kExportPictureWidth})[1]
                .alternative);
}

TEST(BlockPicturesTest, ADocumentsBlocksFindTheirOwnCalculations) {
  auto document = std::make_shared<CalculationBuffer>();
  // Calculation 1 is written without being added first, while 3 is added and then written. 2 is
  // added but gets no numbers, and 4 and 0 are never made; those three give no pictures below.
  document->Gravar_Calculo(1, Fields({"12", "18"}), "SSSS");
  document->Acrescentar_Calculo(2);  // never calculated
  document->Acrescentar_Calculo(3);
  document->Gravar_Calculo(3, Fields({"4", "6", "8", "10"}), "SSSS");
  const BlockPictures pictures = DocumentPictures(document, ",2N.10", "EN");
  const std::vector<Scene> first = pictures("N\xBA[1] Calculation");
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].alternative,
            FieldPictures(Fields({"12", "18"}), ",2N.10", "EN")[1].alternative);
  EXPECT_TRUE(pictures("N\xBA[2] Calculation").empty());
  EXPECT_EQ(pictures("N\xBA[3] Calculation").size(), 2u);
  EXPECT_TRUE(pictures("N\xBA[4] Calculation").empty());
  EXPECT_TRUE(pictures("N\xBA[0] Calculation").empty());
}

TEST(BlockPicturesTest, ABlockEndsAtItsSeparatorLine) {
  const std::string separator(kSeparatorLine);
  // Remembers the header last seen and gives it back at the separator that closes its block, then
  // forgets it. One object must therefore see the lines in their order.
  BlockEnds ends;
  EXPECT_EQ(ends.After(separator), std::nullopt);  // the explanation's, before any block
  EXPECT_EQ(ends.After("N\xBA[4] Calculation"), std::nullopt);
  EXPECT_EQ(ends.After("12, 18 |2"), std::nullopt);
  EXPECT_EQ(ends.After(separator), "N\xBA[4] Calculation");
  EXPECT_EQ(ends.After(separator), std::nullopt);
}

}  // namespace
}  // namespace orvanta
