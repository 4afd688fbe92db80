#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

inline constexpr int kQtdCampos = 10;
using TextosCampos = std::array<std::string, kQtdCampos>;

// The organized inputs: slots 1..Qtd_Valores (here 0..Qtd_Valores-1) hold values from 1 to
// 2147483647 in input order, at most one of them 1; later slots hold 0.
struct EstadoCalculo {
  std::array<int32_t, kQtdCampos> Valores{};
  uint8_t Qtd_Valores = 0;
};

struct ValoresOrganizados {
  EstadoCalculo estado;
  TextosCampos textos;  // the ten texts, some replaced by the formatted zero
};

ValoresOrganizados OrganizarValores(const TextosCampos& textos, std::string_view linha_config);

// What a value field shows once the user leaves it.
std::string NormalizarCampo(std::string_view texto, std::string_view linha_config);

}  // namespace orvanta
