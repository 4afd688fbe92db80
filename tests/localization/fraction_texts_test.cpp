// The fraction workings' words and the parser's refusals in every language of the table.
#include "localization/fraction_texts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/languages.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

// Pointers to members let one loop read the same field from two languages' texts. A field added to
// FractionTexts is checked once it is listed here.
constexpr std::string FractionTexts::*kMembers[] = {
    &FractionTexts::SimplifyTitle,
    &FractionTexts::CommonDenominatorTitle,
    &FractionTexts::AddSubtractTitle,
    &FractionTexts::OrderTitle,
    &FractionTexts::DivideByGcd,
    &FractionTexts::SimplifiedSentence,
    &FractionTexts::AlreadySimplest,
    &FractionTexts::ZeroNumerator,
    &FractionTexts::LargeForFactors,
    &FractionTexts::SimplifyResult,
    &FractionTexts::Multipliers,
    &FractionTexts::EquivalentFractions,
    &FractionTexts::CommonDenominatorSentence,
    &FractionTexts::CombineNumerators,
    &FractionTexts::MixedNumber,
    &FractionTexts::SumSentence,
    &FractionTexts::SumLowestSentence,
    &FractionTexts::MixedSentence,
    &FractionTexts::CompareNumerators,
    &FractionTexts::OrderSentence,
};

// Listed by hand, as an enum cannot be iterated; a new kind of refusal needs its entry here to be
// tested.
constexpr FractionRefusalKind kRefusals[] = {
    FractionRefusalKind::kEmpty,           FractionRefusalKind::kUnexpectedCharacter,
    FractionRefusalKind::kMissingPart,     FractionRefusalKind::kZeroDenominator,
    FractionRefusalKind::kNegative,        FractionRefusalKind::kDecimalPart,
    FractionRefusalKind::kTooLarge,        FractionRefusalKind::kBelowZero,
    FractionRefusalKind::kTooFewFractions, FractionRefusalKind::kTooManyFractions,
    FractionRefusalKind::kSignsInList,     FractionRefusalKind::kSignMissing,
};

// The placeholders "%1".."%9" a text holds.
std::string Placeholders(const std::string& text) {
  // Gathers each digit once and in ascending order, so "%2 / %1 = %1" gives "12". Translations may
  // therefore reorder or repeat their values and still compare equal.
  std::string found;
  for (char k = '1'; k <= '9'; ++k) {
    if (text.find(std::string("%") + k) != std::string::npos) found += k;
  }
  return found;
}

// The parameter is a row of the language table, so each test below runs once per language.
class FractionTextsTest : public testing::TestWithParam<InterfaceLanguage> {};

// Each language has every word, with the values English puts in it, and nothing its code page
// cannot hold.
TEST_P(FractionTextsTest, EveryWordHasItsTextAndItsValues) {
  const std::optional<FractionTexts> english = FractionTextsFor(kDefaultLanguage.code);
  const std::optional<FractionTexts> texts = FractionTextsFor(GetParam().code);
  // Both are dereferenced in the loop, so the test stops if either language has no texts.
  ASSERT_TRUE(english && texts);
  for (std::string FractionTexts::*member : kMembers) {
    const std::string& text = (*texts).*member;
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(Placeholders(text), Placeholders((*english).*member)) << text;
    // A character the code page lacks shows up as '?', so these texts cannot contain a real
    // question mark either.
    EXPECT_EQ(text.find('?'), std::string::npos) << text;
  }
}

TEST_P(FractionTextsTest, EveryRefusalNamesThePieceRefused) {
  for (const FractionRefusalKind kind : kRefusals) {
    // The same piece, "5/0", is given for each kind, whether or not that kind would arise from it:
    // what is tested is the wording, not the parser.
    const FractionRefusal refusal{kind, "5/0", FractionTask::kSimplify};
    const std::string message = FractionRefusalMessage(refusal, GetParam().code);
    const std::string english = FractionRefusalMessage(refusal, kDefaultLanguage.code);
    EXPECT_FALSE(message.empty()) << static_cast<int>(kind);
    EXPECT_EQ(message.find("%1"), std::string::npos) << message;
    // Compares two truth values: a translation must quote the piece where English does and leave
    // it out where English does.
    EXPECT_EQ(message.find("5/0") != std::string::npos, english.find("5/0") != std::string::npos)
        << message;
  }
  for (const FractionTask task : {FractionTask::kSimplify, FractionTask::kCommonDenominator,
                                  FractionTask::kAddSubtract, FractionTask::kOrder}) {
    EXPECT_FALSE(FractionTaskName(task, GetParam().code).empty());
  }
  for (const GcdMethod method : {GcdMethod::kPrimeFactors, GcdMethod::kSuccessiveDivision}) {
    EXPECT_FALSE(GcdMethodName(method, GetParam().code).empty());
  }
}

// Ends each test's name with the language code. GoogleTest requires such names to be unique and
// made of letters, digits or underscores.
std::string LanguageName(const testing::TestParamInfo<InterfaceLanguage>& info) {
  return std::string(info.param.code);
}

// Takes its parameters from the table itself, so a language added there is tested without a change
// here.
INSTANTIATE_TEST_SUITE_P(LanguageTable, FractionTextsTest, testing::ValuesIn(kLanguages),
                         LanguageName);

TEST(FractionTextsLookupTest, OnlyTheTablesCodesHaveWords) {
  // The lookup is exact in case and has no fallback, unlike the messages below.
  EXPECT_FALSE(FractionTextsFor("en").has_value());
  EXPECT_FALSE(FractionTextsFor("").has_value());
  // A message is always given, in the default language for any other code.
  const FractionRefusal refusal{FractionRefusalKind::kZeroDenominator, "5/0",
                                FractionTask::kSimplify};
  EXPECT_EQ(FractionRefusalMessage(refusal, "xx"),
            FractionRefusalMessage(refusal, kDefaultLanguage.code));
}

}  // namespace
}  // namespace orvanta
