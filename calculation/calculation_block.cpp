#include "calculation/calculation_block.hpp"

#include <cmath>

#include "calculation/layout.hpp"
#include "calculation/text_lines.hpp"
#include "calculation/number_format.hpp"

namespace orvanta {
namespace {

using Operacao = std::string (*)(const EstadoCalculo&, const ContextoCalculo&);
constexpr Operacao kOperacoes[] = {Fatoracao, MMC, MDC, DS};

}  // namespace

std::string Marcador_Calculo(std::string_view numero) {
  return "N\xBA[" + std::string(numero) + "]";
}

BlocoCalculo Montar_Bloco(std::string_view numero, const TextosCampos& textos,
                          const FlagsOperacoes& flags, const ContextoCalculo& contexto) {
  BlocoCalculo bloco;
  bloco.linhas.push_back(Marcador_Calculo(numero) + " " + contexto.textos.Msg_Calculo);
  bloco.linhas.emplace_back();

  ValoresOrganizados organizados = OrganizarValores(textos, contexto.linha_config);
  bloco.textos = organizados.textos;

  bool algum_negativo = false;
  for (const auto& texto : bloco.textos) {
    if (std::trunc(PCFormatNum(contexto.linha_config, texto)) < 0) algum_negativo = true;
  }
  if (algum_negativo || organizados.estado.Qtd_Valores == 0) {
    bloco.linhas.emplace_back();
    for (auto& linha : QuebrarEmLinhas(contexto.textos.Msg_ErroZero, kLarguraTexto)) {
      bloco.linhas.push_back(std::move(linha));
    }
    bloco.linhas.emplace_back();
  } else {
    for (std::size_t i = 0; i < flags.size(); ++i) {
      if (!flags[i]) continue;
      bloco.linhas.emplace_back();
      for (auto& linha : DividirLinhas(kOperacoes[i](organizados.estado, contexto))) {
        bloco.linhas.push_back(std::move(linha));
      }
    }
  }
  bloco.linhas.emplace_back(kLinhaSeparadora);
  return bloco;
}

std::string TextoDoBloco(const std::vector<std::string>& linhas) { return JuntarLinhas(linhas); }

}  // namespace orvanta
