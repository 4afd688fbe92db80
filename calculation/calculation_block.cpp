#include "calculation/calculation_block.hpp"

#include "calculation/layout.hpp"
#include "calculation/number_format.hpp"
#include "calculation/text_lines.hpp"

namespace orvanta {
namespace {

constexpr AppendOperation kOperations[] = {AppendFactorization, AppendLcm, AppendGcd,
                                           AppendSuccessiveDivision};

}  // namespace

std::string Marcador_Calculo(std::string_view number) {
  return "N\xBA[" + std::string(number) + "]";
}

CalculationBlock Montar_Bloco(std::string_view number, const FieldTexts& texts,
                              const OperationFlags& flags, const CalculationContext& context) {
  CalculationBlock block;
  block.lines.push_back(Marcador_Calculo(number) + " " + context.texts.Msg_Calculo);
  block.lines.emplace_back();

  OrganizedValues organized = OrganizarValores(texts, context.settings_line);
  block.texts = organized.texts;

  bool any_negative = false;
  for (const auto& text : block.texts) {
    if (ReadTypedNumber(context.settings_line, text).Whole() < 0) any_negative = true;
  }
  if (any_negative || organized.state.Qtd_Valores == 0) {
    block.lines.emplace_back();
    for (auto& line : WrapIntoLines(context.texts.Msg_ErroZero, kTextWidth)) {
      block.lines.push_back(std::move(line));
    }
    block.lines.emplace_back();
  } else {
    for (std::size_t i = 0; i < flags.size(); ++i) {
      if (!flags[i]) continue;
      block.lines.emplace_back();
      kOperations[i](block.lines, organized.state, context);
    }
  }
  block.lines.emplace_back(kSeparatorLine);
  return block;
}

std::string BlockText(const std::vector<std::string>& lines) {
  return JoinLines(lines);
}

}  // namespace orvanta
