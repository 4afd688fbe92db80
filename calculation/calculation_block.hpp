#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculation/inputs.hpp"
#include "calculation/operation_list.hpp"
#include "calculation/operations.hpp"

namespace orvanta {

inline constexpr std::string_view kSeparatorLine = "=========================================";

// "Nº[" + number + "]", in code page 1252.
std::string Marcador_Calculo(std::string_view number);

struct CalculationBlock {
  std::vector<std::string> lines;  // header line to separator line
  FieldTexts texts;                // the ten texts after OrganizarValores
};

CalculationBlock Montar_Bloco(std::string_view number, const FieldTexts& texts,
                              const OperationFlags& flags, const CalculationContext& context);

// The block's lines joined by CR LF, with CR LF after the separator line.
std::string BlockText(const std::vector<std::string>& lines);

}  // namespace orvanta
