#pragma once

#include <array>
#include <string>
#include <string_view>

// The explanation block that the "Brief explanation" command puts at the top of the result view.
namespace orvanta {

// The catalogue texts of the explanation, in this order: the eight on numbers, then how the LCM
// and the GCD serve fractions.
enum ExplanationIndex {
  kTxt_NumerosPrimos,
  kTxt_NumerosCompostos,
  kTxt_Decomposicao,
  kTxt_ExemploDecomposicao,
  kTxt_MMC,
  kTxt_ExemploMMC,
  kTxt_MDC,
  kTxt_ExemploMDC,
  kTxt_Fracoes,
};
using ExplanationTexts = std::array<std::string, 9>;

// The block (CR LF line breaks): a framed caption, the texts (the examples as they are, the
// others wrapped to 73 characters), then the separator line and an empty line.
std::string ExplanationBlock(std::string_view caption, const ExplanationTexts& texts);

// The block followed directly by the text the result view held; nothing is removed.
std::string WithExplanation(std::string_view block, std::string_view current_text);

}  // namespace orvanta
