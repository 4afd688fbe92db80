#pragma once

#include <optional>
#include <string>
#include <string_view>

// The fraction worksheets' texts in one language (code page 1252): what each exercise asks,
// and the caption of the sheet options' fraction tasks. "%1" stands for the fractions.
namespace orvanta {

struct FractionSheetTexts {
  std::string Simplify;  // "Simplify the fraction %1."
  std::string Combine;   // "Work out %1 and give the result in lowest terms."
  std::string Order;     // "Put the fractions %1 in order, from the least to the greatest."
  std::string Tasks;     // "Fractions to practise (instead of the operations):"
};

// The texts of a language of the language table; nothing for any other code.
std::optional<FractionSheetTexts> FractionSheetTextsFor(std::string_view language_code);

}  // namespace orvanta
