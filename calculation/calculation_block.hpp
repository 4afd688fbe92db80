#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/operations.hpp"
#include "calculation/inputs.hpp"

namespace orvanta {

// Ticks of the four operations, in the fixed order decomposition, LCM, GCD, successive division.
using FlagsOperacoes = std::array<bool, 4>;

inline constexpr std::string_view kLinhaSeparadora = "=========================================";

// "Nº[" + number + "]", in code page 1252.
std::string Marcador_Calculo(std::string_view numero);

struct BlocoCalculo {
  std::vector<std::string> linhas;  // header line to separator line
  TextosCampos textos;              // the ten texts after OrganizarValores
};

BlocoCalculo Montar_Bloco(std::string_view numero, const TextosCampos& textos,
                          const FlagsOperacoes& flags, const ContextoCalculo& contexto);

// The block's lines joined by CR LF, with CR LF after the separator line.
std::string TextoDoBloco(const std::vector<std::string>& linhas);

}  // namespace orvanta
