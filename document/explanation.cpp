/*
 * Builds the explanation as one CR LF string: a caption between two rules of 29 equals signs, the
 * nine catalogue texts in enum order, then the separator line. A second function only joins such a
 * block to the front of a text already shown.
 */
#include "document/explanation.hpp"

#include "calculation/calculation_block.hpp"
#include "calculation/layout.hpp"

namespace orvanta {

std::string ExplanationBlock(std::string_view caption, const ExplanationTexts& texts) {
  constexpr std::string_view kCRLF = "\r\n";
  const std::string frame(29, '=');
  std::string block;
  block.append(frame).append(kCRLF);
  block.append(caption).append(kCRLF);
  block.append(frame).append(kCRLF).append(kCRLF);
  // A wrapped text already ends with a line break; an example does not, so it gets one more.
  const auto wrapped = [&](ExplanationIndex i) {
    block.append(QuebraLinha(texts[i], kTextWidth)).append(kCRLF).append(kCRLF);
  };
  const auto example = [&](ExplanationIndex i) {
    block.append(texts[i]).append(kCRLF).append(kCRLF).append(kCRLF);
  };
  wrapped(kTxt_NumerosPrimos);
  wrapped(kTxt_NumerosCompostos);
  wrapped(kTxt_Decomposicao);
  example(kTxt_ExemploDecomposicao);
  wrapped(kTxt_MMC);
  example(kTxt_ExemploMMC);
  wrapped(kTxt_MDC);
  example(kTxt_ExemploMDC);
  // One line break here instead of the two that the other wrapped texts get, so one empty line,
  // not two, stands before the separator.
  block.append(QuebraLinha(texts[kTxt_Fracoes], kTextWidth)).append(kCRLF);
  block.append(kSeparatorLine).append(kCRLF).append(kCRLF);
  return block;
}

std::string WithExplanation(std::string_view block, std::string_view current_text) {
  std::string text(block);
  text.append(current_text);
  return text;
}

}  // namespace orvanta
