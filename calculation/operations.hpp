#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calculation/inputs.hpp"
#include "calculation/working_lines.hpp"

namespace orvanta {

// The joint division table; each row's divisor is the least prime dividing a remaining value.
DivisionTable Tabela_Divisao(std::span<const int32_t> values, std::string_view settings_line);

// Each operation's lines (see working_lines.hpp) as one text, joined by CR LF, with CR LF after
// the last (empty) line.
std::string Fatoracao(const CalculationState& state, const CalculationContext& context);
std::string MMC(const CalculationState& state, const CalculationContext& context);
std::string MDC(const CalculationState& state, const CalculationContext& context);
std::string DS(const CalculationState& state, const CalculationContext& context);

}  // namespace orvanta
