/*
 * Checks the table that drives the calculations, where an entry ties an operation to its check
 * box, its texts and the function that writes its working. Titles and captions are reached through
 * pointers to members, so one entry serves the texts of each language. The tests loop over the
 * table itself, so an added entry is checked as well, and the table's order is also the order of
 * the workings in a block.
 */
#include "calculation/operation_list.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calculation/calculation_block.hpp"
#include "localization/calculation_texts.hpp"
#include "support/language_codes.hpp"

namespace orvanta {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view kSettingsLine = ",2N.10";

// The given values take the first fields in order; fields past them hold "0" rather than an empty
// text.
FieldTexts Fields(std::initializer_list<const char*> values) {
  FieldTexts texts;
  texts.fill("0");
  std::size_t i = 0;
  for (const char* value : values) texts[i++] = value;
  return texts;
}

TEST(OperationListTest, EveryEntryIsComplete) {
  std::set<std::string_view> boxes;
  for (const OperationEntry& entry : kOperationList) {
    SCOPED_TRACE(entry.check_box);
    EXPECT_TRUE(entry.check_box.starts_with("CheckBox_"));
    EXPECT_TRUE(boxes.insert(entry.check_box).second) << "two operations share a check box";
    EXPECT_NE(entry.append, nullptr);
    for (const std::string_view language : orvanta::test::kLanguageCodes) {
      const CalculationTexts texts = *CalculationTextsFor(language);
      EXPECT_FALSE((texts.*entry.title).empty()) << language;
      EXPECT_FALSE((texts.*entry.caption).empty()) << language;
    }
  }
}

// Each operation's lines start with its own title, under a rule as long, whatever the values.
TEST(OperationListTest, EachOperationWritesItsOwnTitle) {
  // Two, one and three numbers: successive division works only on two, and must still start with
  // its title when all it can do is explain that.
  const std::vector<std::vector<int32_t>> value_sets = {{12, 18}, {7}, {4096, 1296, 729}};
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    const CalculationTexts texts = *CalculationTextsFor(language);
    for (const OperationEntry& entry : kOperationList) {
      for (const std::vector<int32_t>& values : value_sets) {
        SCOPED_TRACE(std::string(language) + " " + std::string(entry.check_box));
        CalculationState state;
        state.Qtd_Valores = static_cast<uint8_t>(values.size());
        std::copy(values.begin(), values.end(), state.Valores.begin());
        Lines lines;
        entry.append(lines, state, CalculationContext{kSettingsLine, texts});
        // Stops here on a short result, since the indexing below needs two lines.
        ASSERT_GE(lines.size(), 2U);
        EXPECT_EQ(lines[0], texts.*entry.title);
        EXPECT_EQ(lines[1], std::string(lines[0].size(), '-'));
        EXPECT_EQ(lines.back(), "");
      }
    }
  }
}

// A block holds the working of exactly the ticked operations, in the list's order.
TEST(OperationListTest, ABlockShowsTheTickedOperationsInTheListsOrder) {
  const CalculationTexts texts = *CalculationTextsFor("EN");
  const CalculationContext context{kSettingsLine, texts};
  // Walks the block's lines in the outer loop, so titles come back in the order they were written;
  // with the table outside, they would come back in the table's order and hide a misplaced
  // operation.
  const auto titles_in = [&](const OperationFlags& flags) {
    std::vector<std::string> found;
    for (const std::string& line : Montar_Bloco("1", Fields({"12", "18"}), flags, context).lines) {
      for (const OperationEntry& entry : kOperationList) {
        if (line == texts.*entry.title) found.push_back(line);
      }
    }
    return found;
  };
  for (const OperationEntry& entry : kOperationList) {
    // The match is exact, so the title of an operation that isn't ticked makes it fail too.
    EXPECT_THAT(titles_in(FlagsOf({entry.operation})), ElementsAre(texts.*entry.title));
  }
  std::vector<std::string> every_title;
  for (const OperationEntry& entry : kOperationList) every_title.push_back(texts.*entry.title);
  EXPECT_EQ(titles_in(AllOperations()), every_title);
  EXPECT_TRUE(titles_in(NoOperation()).empty());
}

TEST(OperationListTest, FlagsAreNamedByOperation) {
  const OperationFlags two = FlagsOf({Operation::kGcd, Operation::kFactorization});
  for (const OperationEntry& entry : kOperationList) {
    SCOPED_TRACE(entry.check_box);
    EXPECT_EQ(Ticked(two, entry.operation),
              entry.operation == Operation::kGcd || entry.operation == Operation::kFactorization);
    EXPECT_TRUE(Ticked(AllOperations(), entry.operation));
    EXPECT_FALSE(Ticked(NoOperation(), entry.operation));
    const OperationFlags alone = FlagsOf({entry.operation});
    for (const OperationEntry& other : kOperationList) {
      // Both loops take references into the same table, so equal addresses mean the same entry.
      EXPECT_EQ(Ticked(alone, other.operation), &other == &entry);
    }
  }
}

}  // namespace
}  // namespace orvanta
