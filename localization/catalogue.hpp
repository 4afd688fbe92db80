#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text catalogue: every text the user reads, for the six windows, in English, Spanish and
// Portuguese (code page 1252). Fixed data; windows apply it with their PTraduzir.
//
// How a window's PTraduzir(codigo) applies it:
//
//   for (const EntradaCatalogo& e : EntradasDaJanela(Janela::TFormN, codigo)) {
//     switch (e.tipo) {
//       case TipoEntrada::Componente:  // the widget whose objectName is e.nome: setText/setTitle
//         break;                       // (labels, buttons, check boxes, group boxes, menu
//                                      // actions, tab titles, the About window's memo)
//       case TipoEntrada::Mensagem:    // the window's message store: loja.Definir(e.nome, e.texto)
//         break;
//       case TipoEntrada::Lista:       // the combo box e.nome: clear(), addItems(e.itens), then
//         break;                       // its edit text becomes e.texto
//       case TipoEntrada::Titulo:      // setWindowTitle(e.texto)
//         break;
//     }
//   }
//
// Texts are code page 1252: convert them with cp1252::ToUtf8 for Qt. A code other than "EN",
// "ES" and "PT" gives no entries, so the window keeps what it had. Entries come component
// entries first, then message entries, each in the order of application.
//
// Window notes:
// - TForm1: CheckBox_Fatoracao, CheckBox_MMC, CheckBox_MDC and CheckBox_DS come from
//   TextosCalculoDoIdioma; the message entries fill MensagensPrincipal (AplicarMensagens), the
//   same four titles included (messages TituloFatoracao, TituloMMC, TituloMDC, CaptionDS).
// - TForm3: "Memo_Licensa" (a Componente) carries the licence text, the same in every language.
// - TForm4: "Caption" (Titulo) is the window title; ComboBox_Pais (Lista) holds the 117 names in
//   TabelaPaises order with an empty edit text: sort them with OrdenarNomesPaises (paises.hpp)
//   before adding them, since the box shows them sorted. Msg_EscolhaPais, Msg_EscolhaPaisLista
//   and Msg_EscolhaIdioma are not applied: they are chosen by the language box's entry
//   (RegrasSalvarLC in lc_ini.hpp, MensagemDaEntradaIdioma in mensagens_janelas.hpp).
// - TForm5: ComboBox_Tipo (Lista) takes its two items and its first item as edit text.
//   Button_Erro_Topics and Button_Erro_Topics2 are set only when the topic index is missing or
//   empty; otherwise the window skips them.
namespace orvanta {

// The program's title, the same in every language: the main window's caption and the title of
// its dialogs and exports.
inline constexpr std::string_view kTituloPrograma = "Orvanta - LCM and GCD";

enum class Janela { TForm1, TForm2, TForm3, TForm4, TForm5, TForm6 };

enum class TipoEntrada {
  Componente,  // caption (or text) of the component whose objectName is `nome`
  Mensagem,    // an entry of the window's message store (Msg_..., Txt_...)
  Lista,       // the whole item list of the combo box `nome`
  Titulo,      // the window's own title (nome is "Caption")
};

struct EntradaCatalogo {
  std::string nome;
  TipoEntrada tipo = TipoEntrada::Componente;
  // Componente, Mensagem, Titulo: the text. Lista: the edit text the box shows after it has
  // been refilled (ComboBox_Tipo: its first item; ComboBox_Pais: empty).
  std::string texto;
  std::vector<std::string> itens;  // Lista only
};

// The entries of a window in the order in which PTraduzir applies them. Empty for any code
// other than "EN", "ES" and "PT" (compared exactly).
std::vector<EntradaCatalogo> EntradasDaJanela(Janela janela, std::string_view codigo_idioma);

// One entry's text; nothing for an unknown entry or code. For a Lista entry, its edit text.
// Also finds the language window's box-chosen messages (Msg_EscolhaPais, Msg_EscolhaPaisLista,
// Msg_EscolhaIdioma) under the code of the language they are written in.
std::optional<std::string> BuscarTexto(Janela janela, std::string_view nome,
                                       std::string_view codigo_idioma);

// The items of a Lista entry; nothing for an unknown entry or code.
std::optional<std::vector<std::string>> BuscarLista(Janela janela, std::string_view nome,
                                                    std::string_view codigo_idioma);

// Stores every message entry of the window in `loja` (any type with
// `bool Definir(std::string_view nome, std::string texto)`), in order. Returns false and
// changes nothing for a code other than "EN", "ES" and "PT".
template <class Loja>
bool AplicarMensagens(Janela janela, std::string_view codigo_idioma, Loja& loja) {
  std::vector<EntradaCatalogo> entradas = EntradasDaJanela(janela, codigo_idioma);
  if (entradas.empty()) return false;
  for (EntradaCatalogo& entrada : entradas) {
    if (entrada.tipo == TipoEntrada::Mensagem) loja.Definir(entrada.nome, std::move(entrada.texto));
  }
  return true;
}

}  // namespace orvanta
