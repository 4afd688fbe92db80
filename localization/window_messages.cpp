#include "localization/window_messages.hpp"

#include <utility>

#include "localization/catalogue.hpp"
#include "localization/lc_ini.hpp"

namespace orvanta {
namespace {

bool Guardar(std::string* destino, std::string& texto) {
  if (destino == nullptr) return false;
  *destino = std::move(texto);
  return true;
}

}  // namespace

bool MensagensIdioma::Definir(std::string_view nome, std::string texto) {
  return Guardar(nome == "Msg_ErroGravar" ? &Msg_ErroGravar : nullptr, texto);
}

std::optional<std::string> MensagemDaEntradaIdioma(std::string_view nome,
                                                   std::string_view entrada_idioma) {
  if (nome != "Msg_EscolhaPais" && nome != "Msg_EscolhaPaisLista") return std::nullopt;
  const std::string codigo = CodigoDaEntradaIdioma(entrada_idioma);
  if (codigo.empty()) return std::nullopt;
  return BuscarTexto(Janela::TForm4, nome, codigo);
}

std::string Msg_EscolhaIdioma() {
  return BuscarTexto(Janela::TForm4, "Msg_EscolhaIdioma", "EN").value_or("");
}

bool MensagensTopicos::Definir(std::string_view nome, std::string texto) {
  std::string* destino = nullptr;
  if (nome == "Msg_PesquisaSemChave")
    destino = &Msg_PesquisaSemChave;
  else if (nome == "Msg_PesquisaSemTipo")
    destino = &Msg_PesquisaSemTipo;
  else if (nome == "Msg_Ocorrencias")
    destino = &Msg_Ocorrencias;
  else if (nome == "Msg_UmaOcorrencia")
    destino = &Msg_UmaOcorrencia;
  else if (nome == "Msg_NenhumaOcorrencia")
    destino = &Msg_NenhumaOcorrencia;
  else if (nome == "Sufixo_Ajuda")
    destino = &Sufixo_Ajuda;
  return Guardar(destino, texto);
}

bool MensagensConfig::Definir(std::string_view nome, std::string texto) {
  std::string* destino = nullptr;
  if (nome == "Msg_SimbolosIguais")
    destino = &Msg_SimbolosIguais;
  else if (nome == "Msg_CampoVazio")
    destino = &Msg_CampoVazio;
  else if (nome == "Msg_ErroGravar")
    destino = &Msg_ErroGravar;
  return Guardar(destino, texto);
}

}  // namespace orvanta
