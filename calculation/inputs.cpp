#include "calculation/inputs.hpp"

#include <cmath>

#include "calculation/number_format.hpp"

namespace orvanta {
namespace {

// Every pass counts a text as the integer part of the value its field would show once left.
double ParteInteira(std::string_view linha_config, std::string_view texto) {
  return std::trunc(PCFormatNum(linha_config, texto));
}

constexpr double kMaiorValor = 2147483647.0;

}  // namespace

std::string NormalizarCampo(std::string_view texto, std::string_view linha_config) {
  return PFormatNumInt(linha_config, PCFormatNum(linha_config, texto));
}

ValoresOrganizados OrganizarValores(const TextosCampos& textos, std::string_view linha_config) {
  ValoresOrganizados resultado;
  resultado.textos = textos;
  const std::string zero = PFormatNumInt(linha_config, 0.0);

  for (auto& texto : resultado.textos) {
    if (ParteInteira(linha_config, texto) > kMaiorValor) texto = zero;
  }

  bool um_visto = false;
  for (auto& texto : resultado.textos) {
    if (ParteInteira(linha_config, texto) != 1.0) continue;
    if (um_visto) texto = zero;
    um_visto = true;
  }

  EstadoCalculo& estado = resultado.estado;
  for (const auto& texto : resultado.textos) {
    const double valor = ParteInteira(linha_config, texto);
    if (valor > 0) estado.Valores[estado.Qtd_Valores++] = static_cast<int32_t>(valor);
  }
  return resultado;
}

}  // namespace orvanta
