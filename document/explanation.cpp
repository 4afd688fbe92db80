#include "document/explanation.hpp"

#include "calculation/layout.hpp"
#include "calculation/calculation_block.hpp"

namespace orvanta {

std::string Bloco_Explicacao(std::string_view caption, const TextosExplicacao& txts) {
  constexpr std::string_view kCRLF = "\r\n";
  const std::string moldura(29, '=');
  std::string bloco;
  bloco.append(moldura).append(kCRLF);
  bloco.append(caption).append(kCRLF);
  bloco.append(moldura).append(kCRLF).append(kCRLF);
  // A wrapped text already ends with a line break; an example does not, so it gets one more.
  const auto embrulhado = [&](IndiceExplicacao i) {
    bloco.append(QuebraLinha(txts[i], kLarguraTexto)).append(kCRLF).append(kCRLF);
  };
  const auto exemplo = [&](IndiceExplicacao i) {
    bloco.append(txts[i]).append(kCRLF).append(kCRLF).append(kCRLF);
  };
  embrulhado(kTxt_NumerosPrimos);
  embrulhado(kTxt_NumerosCompostos);
  embrulhado(kTxt_Decomposicao);
  exemplo(kTxt_ExemploDecomposicao);
  embrulhado(kTxt_MMC);
  exemplo(kTxt_ExemploMMC);
  embrulhado(kTxt_MDC);
  bloco.append(txts[kTxt_ExemploMDC]).append(kCRLF).append(kCRLF);
  bloco.append(kLinhaSeparadora).append(kCRLF).append(kCRLF);
  return bloco;
}

std::string ComExplicacao(std::string_view bloco, std::string_view texto_atual) {
  std::string texto(bloco);
  texto.append(texto_atual);
  return texto;
}

}  // namespace orvanta
