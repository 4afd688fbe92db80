/*
 * Checks an index of a working's sections against the text itself: where each section starts, and
 * which section a line or character falls in. The first test changes a plain list of sections and
 * the index side by side, and recounts from the list after each change. The second fills an index
 * from a real working in two calls, then compares its totals with the whole text.
 */
#include "document/working_index.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "localization/calculation_texts.hpp"
#include "text/text_lines.hpp"

namespace orvanta {
namespace {

// Every line start and character start the index gives agrees with the joined text, through
// appends, a section measured anew and one put on top.
TEST(WorkingIndexTest, LinesAndCharactersFollowEverySectionChange) {
  std::vector<WorkingIndex::Lines> sections = {{"ab", ""}, {"cde"}, {"f", "gh", "ijk"}};
  WorkingIndex index;
  for (const auto& lines : sections) index.Append(lines);
  const auto check = [&] {
    ASSERT_EQ(index.Sections(), sections.size());
    std::uint64_t line = 0;
    std::uint64_t character = 0;
    for (std::size_t section = 0; section < sections.size(); ++section) {
      SCOPED_TRACE(section);
      EXPECT_EQ(index.FirstLine(section), line);
      EXPECT_EQ(index.FirstCharacter(section), character);
      const std::string text = JoinLines(sections[section]);
      for (std::uint64_t i = 0; i < sections[section].size(); ++i) {
        EXPECT_EQ(index.SectionOfLine(line + i), section);
      }
      for (std::uint64_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(index.SectionOfCharacter(character + i), section);
      }
      line += sections[section].size();
      character += text.size();
    }
    EXPECT_EQ(index.LineCount(), line);
    EXPECT_EQ(index.CharacterCount(), character);
  };
  check();
  sections[1] = {"x", "yy", "zzz", ""};
  index.Replace(1, sections[1]);
  check();
  sections.insert(sections.begin(), WorkingIndex::Lines{"explanation", "="});
  index.Insert(0, sections[0]);
  check();
  sections[3] = {};
  index.Replace(3, sections[3]);
  check();
  index.Clear();
  EXPECT_EQ(index.Sections(), 0u);
  EXPECT_EQ(index.CharacterCount(), 0u);
}

// Measuring in pieces ends with the same index as the working's own text, at least the asked
// number of sections at a time.
TEST(WorkingIndexTest, MeasuringInPiecesCoversTheWholeWorking) {
  CalculationBuffer document;
  for (int i = 2; i <= 5; ++i) document.Acrescentar_Calculo(i);
  for (int i = 1; i <= 5; ++i) {
    FieldTexts values;
    values.fill("0");
    values[0] = std::to_string(12 * i);
    values[1] = std::to_string(18 + i);
    document.Gravar_Calculo(i, values, "SSSS");
  }
  Working working(document);
  working.SetSettings(WorkingSettings{",2N.10", *CalculationTextsFor("EN"), {}, {}});
  working.ShowAllCalculations();
  WorkingIndex index;
  const auto past = std::chrono::steady_clock::now();
  // The deadline has already passed, so only the minimum of 2 is measured; true says that sections
  // remain.
  EXPECT_TRUE(MeasureSections(working, index, 2, past));
  EXPECT_EQ(index.Sections(), 2u);
  // With no minimum, the hour ahead lets it run through the other three; false says none is left.
  EXPECT_FALSE(MeasureSections(working, index, 0, past + std::chrono::hours(1)));
  EXPECT_EQ(index.Sections(), 5u);
  const std::string text = working.Text();
  EXPECT_EQ(index.CharacterCount(), text.size());
  EXPECT_EQ(index.LineCount(), SplitLines(text).size());
  EXPECT_EQ(text.substr(index.FirstCharacter(3), 5), "N\xBA[4]");
}

}  // namespace
}  // namespace orvanta
