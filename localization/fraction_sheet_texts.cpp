/*
 * Hands out the wording of the fraction worksheets in one language, converted from UTF-8 to code
 * page 1252. A table pairs each member of the result with its four translations, and one loop
 * fills the struct from it. "%1" is left in the texts for the caller to replace.
 */
#include "localization/fraction_sheet_texts.hpp"

#include <array>

#include "localization/languages.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

// UTF-8, converted to code page 1252 when handed out. The pupil is addressed as the other
// sheets' statements address them.
struct SheetText {
  // The pointer to member lets a row name the field it fills, so a new text needs a field and a
  // row but no new code.
  std::string FractionSheetTexts::*member;
  LanguageTexts texts;
};

const auto kSheetTexts = std::to_array<SheetText>({
    {&FractionSheetTexts::Simplify,
     {"Simplify the fraction %1.", "Simplifica la fracción %1.", "Simplifique a fração %1.",
      "Simplifie la fraction %1."}},
    {&FractionSheetTexts::Combine,
     {"Work out %1 and give the result in lowest terms.",
      "Calcula %1 y da el resultado como fracción irreducible.",
      "Calcule %1 e dê o resultado como fração irredutível.",
      "Calcule %1 et donne le résultat sous forme de fraction irréductible."}},
    {&FractionSheetTexts::Order,
     {"Put the fractions %1 in order, from the least to the greatest.",
      "Ordena las fracciones %1 de menor a mayor.",
      "Coloque as frações %1 em ordem, da menor para a maior.",
      "Range les fractions %1 dans l'ordre croissant."}},
    {&FractionSheetTexts::Tasks,
     {"Fractions to practise (instead of the operations):",
      "Fracciones a practicar (en lugar de las operaciones):",
      "Frações a praticar (em vez das operações):",
      "Fractions à travailler (à la place des opérations)\u00a0:"}},
});

}  // namespace

std::optional<FractionSheetTexts> FractionSheetTextsFor(std::string_view language_code) {
  const InterfaceLanguage* language = FindLanguage(language_code);
  // An unknown code gives no texts at all, not the English ones.
  if (language == nullptr) return std::nullopt;
  FractionSheetTexts texts;
  for (const SheetText& text : kSheetTexts) {
    // A member without a row would stay an empty string.
    texts.*text.member = cp1252::FromUtf8(text.texts[language->index]);
  }
  return texts;
}

}  // namespace orvanta
