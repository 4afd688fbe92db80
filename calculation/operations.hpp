#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation_texts.hpp"
#include "calculation/inputs.hpp"

namespace orvanta {

// What every operation needs besides the values: the settings line and the texts of the
// language in force.
struct ContextoCalculo {
  std::string_view linha_config;
  const TextosCalculo& textos;
};

struct TabelaDivisao {
  std::vector<std::string> linhas;
  std::vector<int32_t> divisores;
};

// The joint division table; each row's divisor is the least prime dividing a remaining value.
TabelaDivisao Tabela_Divisao(std::span<const int32_t> valores, std::string_view linha_config);

// Each operation returns its lines joined by CR LF, with CR LF after the last (empty) line.
std::string Fatoracao(const EstadoCalculo& estado, const ContextoCalculo& contexto);
std::string MMC(const EstadoCalculo& estado, const ContextoCalculo& contexto);
std::string MDC(const EstadoCalculo& estado, const ContextoCalculo& contexto);
std::string DS(const EstadoCalculo& estado, const ContextoCalculo& contexto);

}  // namespace orvanta
