#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text catalogue: every text the user reads, for the six windows, in each language of the
// language table (languages.hpp; code page 1252). Fixed data; windows apply it with their
// PTraduzir.
//
// How a window's PTraduzir(code) applies it:
//
//   for (const CatalogueEntry& e : WindowEntries(Window::TFormN, code)) {
//     switch (e.type) {
//       case EntryType::Component:  // the widget whose objectName is e.name: setText/setTitle
//         break;                       // (labels, buttons, check boxes, group boxes, menu
//                                      // actions, tab titles, the About window's memo)
//       case EntryType::Message:    // the window's message store: store.Set(e.name, e.text)
//         break;
//       case EntryType::List:       // the combo box e.name: clear(), addItems(e.items), then
//         break;                       // its edit text becomes e.text
//       case EntryType::Title:      // setWindowTitle(e.text)
//         break;
//     }
//   }
//
// Texts are code page 1252: convert them with cp1252::ToUtf8 for Qt. A code that is not in the
// language table (languages.hpp) gives no entries, so the window keeps what it had. Entries come
// component entries first, then message entries, each in the order of application.
//
// Window notes:
// - TForm1: CheckBox_Fatoracao, CheckBox_MMC, CheckBox_MDC and CheckBox_DS come from
//   CalculationTextsFor; the message entries fill MainWindowMessages (ApplyMessages), the
//   same four titles included (messages FactorizationTitle, LcmTitle, GcdTitle, CaptionDS).
// - TForm3: "Memo_Licensa" (a Component) carries the licence text, the same in every language.
// - TForm4: "Caption" (Title) is the window title; ComboBox_Pais (List) holds the 117 names in
//   TabelaPaises order with an empty edit text: sort them with SortCountryNames (countries.hpp)
//   before adding them, since the box shows them sorted. Msg_EscolhaPais, Msg_EscolhaPaisLista
//   and Msg_EscolhaIdioma are not applied: they are chosen by the language box's entry
//   (LanguageSaveRules in lc_ini.hpp, MessageOfLanguageEntry in window_messages.hpp).
// - TForm5: ComboBox_Tipo (List) takes its two items and its first item as edit text.
//   Button_Erro_Topics and Button_Erro_Topics2 are set only when the topic index is missing or
//   empty; otherwise the window skips them.
namespace orvanta {

// The program's title, the same in every language: the main window's caption and the title of
// its dialogs and exports.
inline constexpr std::string_view kProgramTitle = "Orvanta - LCM and GCD";

enum class Window { TForm1, TForm2, TForm3, TForm4, TForm5, TForm6 };

enum class EntryType {
  Component,  // caption (or text) of the component whose objectName is `name`
  Message,    // an entry of the window's message store (Msg_..., Txt_...)
  List,       // the whole item list of the combo box `name`
  Title,      // the window's own title (name is "Caption")
};

struct CatalogueEntry {
  std::string name;
  EntryType type = EntryType::Component;
  // Component, Message, Title: the text. List: the edit text the box shows after it has
  // been refilled (ComboBox_Tipo: its first item; ComboBox_Pais: empty).
  std::string text;
  std::vector<std::string> items;  // List only
};

// The entries of a window in the order in which PTraduzir applies them. Empty for a code that is
// not in the language table (compared exactly).
std::vector<CatalogueEntry> WindowEntries(Window window, std::string_view language_code);

// One entry's text; nothing for an unknown entry or code. For a List entry, its edit text.
// Also finds the language window's box-chosen messages (Msg_EscolhaPais, Msg_EscolhaPaisLista,
// Msg_EscolhaIdioma) under the code of the language they are written in.
std::optional<std::string> BuscarTexto(Window window, std::string_view name,
                                       std::string_view language_code);

// The items of a List entry; nothing for an unknown entry or code.
std::optional<std::vector<std::string>> FindList(Window window, std::string_view name,
                                                 std::string_view language_code);

// What a screen reader says for a component of a window that shows no caption of its own (a
// field, a list, a picture, a menu), with a description where the name alone does not tell
// what the component does. A field linked to a label is named by the label and needs no entry.
struct AccessibleText {
  std::string name;         // the component's objectName
  std::string text;         // code page 1252
  std::string description;  // code page 1252; may be empty
};

// The window's accessible texts in the language; empty for a code that is not in the language
// table. TForm1's "Edit_Valor" names the ten value fields, "%1" standing for the field's number;
// TForm6's "Espaco" is the spoken name of the space entry of its symbol lists.
std::vector<AccessibleText> AccessibleTexts(Window window, std::string_view language_code);

// The catalogue text `pattern` with "%1" replaced by `first` and "%2" by `second`.
std::string FillPlaceholders(std::string_view pattern, std::string_view first,
                             std::string_view second);

// Hands each entry of the window in the language to `target`, in order, by its type:
// target.Caption(name, text), target.Message(name, text), target.List(name, text, items) and
// target.Title(text). Returns false, handing nothing, for a code not in the language table.
template <class Target>
bool ApplyEntries(Window window, std::string_view language_code, const Target& target) {
  const std::vector<CatalogueEntry> entries = WindowEntries(window, language_code);
  for (const CatalogueEntry& entry : entries) {
    switch (entry.type) {
      case EntryType::Component:
        target.Caption(entry.name, entry.text);
        break;
      case EntryType::Message:
        target.Message(entry.name, entry.text);
        break;
      case EntryType::List:
        target.List(entry.name, entry.text, entry.items);
        break;
      case EntryType::Title:
        target.Title(entry.text);
        break;
    }
  }
  return !entries.empty();
}

// Stores every message entry of the window in `store` (any type with
// `bool Set(std::string_view name, std::string text)`), in order. Returns false and
// changes nothing for a code not in the language table.
template <class Store>
bool ApplyMessages(Window window, std::string_view language_code, Store& store) {
  std::vector<CatalogueEntry> entries = WindowEntries(window, language_code);
  if (entries.empty()) return false;
  for (CatalogueEntry& entry : entries) {
    if (entry.type == EntryType::Message) store.Set(entry.name, std::move(entry.text));
  }
  return true;
}

}  // namespace orvanta
