#include "localization/lc_ini.hpp"

#include <algorithm>

#include "calculation/cp1252.hpp"
#include "document/text_file.hpp"
#include "localization/catalogue.hpp"
#include "localization/countries.hpp"

namespace orvanta {
namespace {

std::string MinusculasAscii(std::string texto) {
  for (char& c : texto) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return texto;
}

std::vector<std::string> Linhas(const std::optional<std::string>& conteudo) {
  if (!conteudo) return {};
  return DividirLinhas(*conteudo);
}

bool PaisValido(std::string_view codigo) {
  const auto& codigos = CodigosPaises();
  return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

}  // namespace

bool IdiomaValido(std::string_view codigo_idioma) {
  return codigo_idioma == "EN" || codigo_idioma == "ES" || codigo_idioma == "PT";
}

std::string ValorLinha(std::string_view linha) {
  const auto igual = linha.find('=');
  if (igual == std::string_view::npos) return std::string(linha);
  return std::string(linha.substr(igual + 1));
}

std::string ValorLinha(const std::vector<std::string>& linhas, std::size_t numero) {
  if (numero == 0 || numero > linhas.size()) return {};
  return ValorLinha(linhas[numero - 1]);
}

std::optional<std::string> LerLC(const std::filesystem::path& arquivo) {
  return LerArquivo(arquivo);
}

LeituraLC PTraduz_LC_INI(const std::optional<std::string>& conteudo) {
  LeituraLC leitura;
  leitura.ListaLC = Linhas(conteudo);
  const std::string idioma = ValorLinha(leitura.ListaLC, 1);
  const bool idioma_valido = IdiomaValido(idioma);
  const bool pais_valido =
      leitura.ListaLC.size() >= 2 && PaisValido(ValorLinha(leitura.ListaLC, 2));
  if (idioma_valido && pais_valido) {
    leitura.CodigoIdioma = idioma;
    leitura.LC_Invalido = false;
  } else {
    leitura.CodigoIdioma = "EN";
    leitura.LC_Invalido = true;
  }
  return leitura;
}

std::string CalcularSufixo(const std::vector<std::string>& lista_lc) {
  if (lista_lc.empty()) return "-ou-en";
  if (lista_lc.size() >= 2 && lista_lc[1] != "OU") return "-" + MinusculasAscii(lista_lc[1]);
  return "-ou-" + MinusculasAscii(lista_lc[0]);
}

std::string IdiomaJanelaSecundaria(const std::optional<std::string>& conteudo) {
  const std::string idioma = ValorLinha(Linhas(conteudo), 1);
  return IdiomaValido(idioma) ? idioma : "EN";
}

LeituraLCJanelaIdioma LerLCJanelaIdioma(const std::optional<std::string>& conteudo) {
  LeituraLCJanelaIdioma leitura;
  const std::vector<std::string> linhas = Linhas(conteudo);
  const std::string idioma = ValorLinha(linhas, 1);
  if (!IdiomaValido(idioma) || linhas.size() < 2) return leitura;
  const std::string codigo_pais = ValorLinha(linhas, 2);
  const Pais* encontrado = nullptr;
  for (const Pais& pais : TabelaPaises()) {
    if (pais.codigo == codigo_pais) encontrado = &pais;
  }
  if (encontrado == nullptr) return leitura;
  leitura.CodigoIdioma = idioma;
  leitura.predefinido = true;
  leitura.entrada_idioma = EntradaDoCodigoIdioma(idioma);
  leitura.nome_pais = NomePais(*encontrado, idioma);
  return leitura;
}

const std::array<std::string, 3>& EntradasIdioma() {
  static const std::array<std::string, 3> entradas = {"English", cp1252::FromUtf8("Español"),
                                                      cp1252::FromUtf8("Português")};
  return entradas;
}

std::string CodigoDaEntradaIdioma(std::string_view entrada) {
  static constexpr std::array<std::string_view, 3> kCodigos = {"EN", "ES", "PT"};
  const auto& entradas = EntradasIdioma();
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    if (entradas[i] == entrada) return std::string(kCodigos[i]);
  }
  return {};
}

std::string EntradaDoCodigoIdioma(std::string_view codigo_idioma) {
  if (codigo_idioma == "EN") return EntradasIdioma()[0];
  if (codigo_idioma == "ES") return EntradasIdioma()[1];
  if (codigo_idioma == "PT") return EntradasIdioma()[2];
  return {};
}

std::string ConteudoLC(std::string_view codigo_idioma, std::string_view codigo_pais) {
  return JuntarLinhas({std::string(codigo_idioma), std::string(codigo_pais)});
}

std::string GravarLC(std::string_view codigo_idioma, std::string_view codigo_pais,
                     const std::filesystem::path& arquivo) {
  return GravarArquivoAtomico(arquivo, ConteudoLC(codigo_idioma, codigo_pais));
}

ResultadoSalvarLC RegrasSalvarLC(std::string_view entrada_idioma, std::string_view texto_pais) {
  ResultadoSalvarLC resultado;
  const std::string idioma = CodigoDaEntradaIdioma(entrada_idioma);
  if (idioma.empty()) {
    // Leaving the language box repairs it first, so this is only a safety net.
    resultado.acao = AcaoSalvarLC::MensagemEscolhaIdioma;
    resultado.mensagem = BuscarTexto(Janela::TForm4, "Msg_EscolhaIdioma", "EN").value_or("");
    return resultado;
  }
  if (texto_pais.empty()) {
    resultado.acao = AcaoSalvarLC::MensagemEscolhaPais;
    resultado.mensagem = BuscarTexto(Janela::TForm4, "Msg_EscolhaPais", idioma).value_or("");
    return resultado;
  }
  for (const Pais& pais : TabelaPaises()) {
    if (NomePais(pais, idioma) == texto_pais) {
      resultado.acao = AcaoSalvarLC::Gravar;
      resultado.codigo_idioma = idioma;
      resultado.codigo_pais = pais.codigo;
      return resultado;
    }
  }
  resultado.acao = AcaoSalvarLC::MensagemEscolhaPaisLista;
  resultado.mensagem = BuscarTexto(Janela::TForm4, "Msg_EscolhaPaisLista", idioma).value_or("");
  return resultado;
}

}  // namespace orvanta
