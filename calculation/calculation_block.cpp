/*
 * Builds the printed block of one calculation: a header, then either the error message or the
 * working of the ticked operations, and a closing separator. Montar_Bloco first runs the typed
 * texts through OrganizarValores, and both the checks and the operations work on what that
 * returns. BlockText joins the finished lines into one string.
 */
#include "calculation/calculation_block.hpp"

#include <optional>
#include <span>

#include "calculation/layout.hpp"
#include "calculation/number_format.hpp"
#include "text/text_lines.hpp"

namespace orvanta {

std::string Marcador_Calculo(std::string_view number) {
  // The hex escape ends at "[" because that is no hex digit; a digit or a letter A to F there
  // would be read as part of it.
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
  // One negative text is enough to replace the whole working with the message, even when other
  // values are usable.
  if (any_negative || organized.state.Qtd_Valores == 0) {
    block.lines.emplace_back();
    for (auto& line : WrapIntoLines(context.texts.Msg_ErroZero, kTextWidth)) {
      block.lines.push_back(std::move(line));
    }
    block.lines.emplace_back();
  } else {
    const CalculationState& state = organized.state;
    // The factorization and the LCM show the same division table: asked for both, it is made
    // once.
    std::optional<DivisionTable> joint;
    if (Ticked(flags, Operation::kFactorization) && Ticked(flags, Operation::kLcm)) {
      // Only the first Qtd_Valores entries of Valores are passed on.
      joint = Tabela_Divisao(std::span<const int32_t>(state.Valores.data(), state.Qtd_Valores),
                             context.settings_line);
    }
    // The order of kOperationList, not of the flags, sets the order of the workings.
    for (const OperationEntry& entry : kOperationList) {
      if (!Ticked(flags, entry.operation)) continue;
      block.lines.emplace_back();
      if (joint && entry.operation == Operation::kFactorization) {
        AppendFactorization(block.lines, state, context, *joint);
      } else if (joint && entry.operation == Operation::kLcm) {
        AppendLcm(block.lines, state, context, *joint);
      } else {
        entry.append(block.lines, state, context);
      }
    }
  }
  block.lines.emplace_back(kSeparatorLine);
  return block;
}

std::string BlockText(const std::vector<std::string>& lines) {
  return JoinLines(lines);
}

}  // namespace orvanta
