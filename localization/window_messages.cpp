/*
 * Stores catalogue messages for three windows and looks up a few texts that do not follow the
 * applied language. Each Set picks the field for a name and leaves the storing to StoreText, so an
 * unknown name is simply a null target.
 */
#include "localization/window_messages.hpp"

#include <utility>

#include "localization/catalogue.hpp"
#include "localization/languages.hpp"
#include "localization/lc_ini.hpp"

namespace orvanta {
namespace {

bool StoreText(std::string* target, std::string& text) {
  // A null target means that no field matched; the text is then left unmoved.
  if (target == nullptr) return false;
  *target = std::move(text);
  return true;
}

}  // namespace

bool LanguageMessages::Set(std::string_view name, std::string text) {
  return StoreText(name == "Msg_ErroGravar" ? &Msg_ErroGravar : nullptr, text);
}

std::optional<std::string> MessageOfLanguageEntry(std::string_view name,
                                                  std::string_view language_entry) {
  // Other names are turned away before the catalogue is searched.
  if (name != "Msg_EscolhaPais" && name != "Msg_EscolhaPaisLista") return std::nullopt;
  const std::string code = CodeOfLanguageEntry(language_entry);
  // An empty code means the entry names no language, so there is nothing to look up.
  if (code.empty()) return std::nullopt;
  return BuscarTexto(Window::TForm4, name, code);
}

std::string Msg_EscolhaIdioma() {
  // Read under the default language, whatever language is applied; an absent entry gives an empty
  // string.
  return BuscarTexto(Window::TForm4, "Msg_EscolhaIdioma", kDefaultLanguage.code).value_or("");
}

bool TopicsMessages::Set(std::string_view name, std::string text) {
  // Stays null unless a name below matches, which makes StoreText answer false.
  std::string* target = nullptr;
  if (name == "Msg_PesquisaSemChave")
    target = &Msg_PesquisaSemChave;
  else if (name == "Msg_PesquisaSemTipo")
    target = &Msg_PesquisaSemTipo;
  else if (name == "Msg_Ocorrencias")
    target = &Msg_Ocorrencias;
  else if (name == "Msg_UmaOcorrencia")
    target = &Msg_UmaOcorrencia;
  else if (name == "Msg_NenhumaOcorrencia")
    target = &Msg_NenhumaOcorrencia;
  else if (name == "Sufixo_Ajuda")
    target = &Sufixo_Ajuda;
  else if (name == "Msg_ErroGravar")
    target = &Msg_ErroGravar;
  else if (name == "Msg_PaginaRecusada")
    target = &Msg_PaginaRecusada;
  return StoreText(target, text);
}

bool SettingsMessages::Set(std::string_view name, std::string text) {
  std::string* target = nullptr;
  if (name == "Msg_SimbolosIguais")
    target = &Msg_SimbolosIguais;
  else if (name == "Msg_CampoVazio")
    target = &Msg_CampoVazio;
  else if (name == "Msg_ErroGravar")
    target = &Msg_ErroGravar;
  return StoreText(target, text);
}

}  // namespace orvanta
