#include "settings/settings_controls.hpp"

#include "document/text_file.hpp"

namespace orvanta {
namespace {

bool TrocaNaSaida(std::string_view texto) {
  return texto == "-" || (texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9');
}

}  // namespace

std::string SimboloDAoSair(std::string_view texto) {
  return TrocaNaSaida(texto) ? "," : std::string(texto);
}

std::string SimboloAAoSair(std::string_view texto) {
  return TrocaNaSaida(texto) ? "." : std::string(texto);
}

std::array<std::string, 2> ItensZero(std::string_view simbolo_decimal) {
  const std::string d(simbolo_decimal);
  return {"0" + d + "73", d + "73"};
}

std::array<std::string, 4> ItensAgrupamento(std::string_view simbolo_agrupamento) {
  const std::string a(simbolo_agrupamento);
  return {"123456789", "123" + a + "456" + a + "789", "12" + a + "34" + a + "56" + a + "78",
          "12" + a + "34" + a + "56" + a + "789"};
}

ControlesConfig ControlesDaConfig(const std::optional<std::string>& conteudo) {
  ControlesConfig controles;
  if (!conteudo) return controles;
  const std::vector<std::string> linhas = DividirLinhas(*conteudo);
  if (linhas.empty() || linhas.front().size() < 6) return controles;
  const std::string& linha = linhas.front();

  controles.SimboloD = SimboloDAoSair(linha.substr(0, 1));
  controles.ItensZero = ItensZero(controles.SimboloD);

  if (linha[1] >= '1' && linha[1] <= '7') controles.CasasD = linha[1] - '0';

  if (linha[2] == 'S' || linha[2] == 's') controles.OcultarD = true;
  if (linha[2] == 'N' || linha[2] == 'n') controles.OcultarD = false;

  const std::string simbolo_a = linha.substr(3, 1);
  controles.SimboloA = simbolo_a != controles.SimboloD ? simbolo_a : ".";

  if (linha[4] >= '0' && linha[4] <= '3') controles.Agrupamento = linha[4] - '0';
  if (linha[5] == '0' || linha[5] == '1') controles.Zero = linha[5] - '0';
  return controles;
}

}  // namespace orvanta
