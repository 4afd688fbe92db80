/*
 * Checks that the picture texts are complete in each interface language and use the same
 * placeholders as the default one. Entries pairs each listed text with its name, and the test
 * walks the two lists side by side by index.
 */
#include "localization/picture_texts.hpp"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// The pointers lead into t, so the PictureTexts passed in must outlive the list. A text added to
// the struct is checked only once it is listed here.
std::vector<std::pair<std::string_view, const std::string*>> Entries(const PictureTexts& t) {
  return {{"tree_title", &t.tree_title},
          {"venn_title", &t.venn_title},
          {"table_title", &t.table_title},
          {"table_number", &t.table_number},
          {"table_gcd", &t.table_gcd},
          {"table_lcm", &t.table_lcm},
          {"gcd", &t.gcd},
          {"lcm", &t.lcm},
          {"tree_alternative", &t.tree_alternative},
          {"tree_of_one", &t.tree_of_one},
          {"only_in", &t.only_in},
          {"in_both", &t.in_both},
          {"in_two", &t.in_two},
          {"in_all_three", &t.in_all_three},
          {"none", &t.none},
          {"table_row", &t.table_row},
          {"list_and", &t.list_and},
          {"colon", &t.colon},
          {"venn_blank", &t.venn_blank},
          {"pane_name", &t.pane_name},
          {"menu_item", &t.menu_item},
          {"nothing_to_show", &t.nothing_to_show},
          {"nothing_to_factor", &t.nothing_to_factor}};
}

// Every language has every text, with the same numbers to fill in as English.
TEST(PictureTextsTest, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
  const auto english = Entries(PictureTextsFor(kDefaultLanguage));
  for (const InterfaceLanguage& language : kLanguages) {
    SCOPED_TRACE(language.code);
    const auto entries = Entries(PictureTextsFor(language));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      SCOPED_TRACE(entries[i].first);
      EXPECT_FALSE(entries[i].second->empty());
      for (std::string_view mark : {"%1", "%2"}) {
        // Only the presence of a mark is compared, not how often or in what order it occurs, so a
        // translation may put %2 before %1.
        EXPECT_EQ(entries[i].second->find(mark) == std::string::npos,
                  english[i].second->find(mark) == std::string::npos)
            << *entries[i].second;
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
