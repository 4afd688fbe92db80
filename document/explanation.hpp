#pragma once

#include <array>
#include <string>
#include <string_view>

// The explanation block that the "Brief explanation" command puts at the top of the result view.
namespace orvanta {

// The eight catalogue texts of the explanation, in this order.
enum IndiceExplicacao {
  kTxt_NumerosPrimos,
  kTxt_NumerosCompostos,
  kTxt_Decomposicao,
  kTxt_ExemploDecomposicao,
  kTxt_MMC,
  kTxt_ExemploMMC,
  kTxt_MDC,
  kTxt_ExemploMDC,
};
using TextosExplicacao = std::array<std::string, 8>;

// The block (CR LF line breaks): a framed caption, the texts (the examples as they are, the
// others wrapped to 73 characters), then the separator line and an empty line.
std::string Bloco_Explicacao(std::string_view caption, const TextosExplicacao& txts);

// The block followed directly by the text the result view held; nothing is removed.
std::string ComExplicacao(std::string_view bloco, std::string_view texto_atual);

}  // namespace orvanta
