#pragma once

#include <optional>
#include <string>
#include <string_view>

// The message stores of the language, help topics and settings windows: the texts of the last
// language applied to the window (empty until one is). Fill them with
// ApplyMessages(Window::TFormN, code, store) or entry by entry from WindowEntries.
// Texts are code page 1252.
namespace orvanta {

// Language options window (TForm4).
struct LanguageMessages {
  std::string Msg_ErroGravar;  // "%1" is the file name, "%2" the reason

  // Stores one message entry by name; false for a name that is not a message of this store.
  bool Set(std::string_view name, std::string text);
};

// The language window's messages that follow the language box's entry ("English", "Español",
// "Português"), not the language applied: Msg_EscolhaPais and Msg_EscolhaPaisLista. Nothing for
// another entry or name.
std::optional<std::string> MessageOfLanguageEntry(std::string_view name,
                                                  std::string_view language_entry);

// The three-line prompt in all three languages, shown when the language box holds none of its
// items.
std::string Msg_EscolhaIdioma();

// Help topics window (TForm5).
struct TopicsMessages {
  std::string Msg_PesquisaSemChave;
  std::string Msg_PesquisaSemTipo;
  std::string Msg_Ocorrencias;  // follows the count: "3" + " occurrences were located."
  std::string Msg_UmaOcorrencia;
  std::string Msg_NenhumaOcorrencia;
  std::string Sufixo_Ajuda;        // "EN.Html", "ES.Html" or "PT.Html"
  std::string Msg_ErroGravar;      // "%1" is the file name, "%2" the reason
  std::string Msg_PaginaRecusada;  // in the panel, in place of a page refused as too costly

  bool Set(std::string_view name, std::string text);
};

// Settings window (TForm6).
struct SettingsMessages {
  std::string Msg_SimbolosIguais;
  std::string Msg_CampoVazio;
  std::string Msg_ErroGravar;  // "%1" is the file name, "%2" the reason

  bool Set(std::string_view name, std::string text);
};

}  // namespace orvanta
