#include "localization/picture_sheet_texts.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Each language of the table names the diagrams and the counts of numbers they are for.
TEST(PictureSheetTextsTest, EveryLanguageOffersTheVennDiagramsForTwoOrThreeNumbers) {
  for (const InterfaceLanguage& language : kLanguages) {
    SCOPED_TRACE(std::string(language.code));
    const std::string& option = PictureSheetTextsFor(language).venn_option;
    EXPECT_THAT(option, testing::HasSubstr("Venn"));
    EXPECT_THAT(option, testing::HasSubstr("(2 "));
    EXPECT_THAT(option, testing::HasSubstr(" 3 "));
  }
  EXPECT_EQ(PictureSheetTextsFor(*FindLanguage("FR")).venn_option,
            "Diagrammes de Venn vierges \xE0 compl\xE9ter (2 ou 3 nombres)");
}

}  // namespace
}  // namespace orvanta
