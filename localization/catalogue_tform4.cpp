// The language options window's texts.

#include "localization/catalogue_data.hpp"
#include "localization/countries.hpp"

namespace orvanta::catalogue {
namespace {

// Supplies the language options window with its title, labels, country list and messages.
// EntriesTForm4 gives the texts that follow the language applied, while LooseEntriesTForm4 gives
// those that follow the entry selected in the language box, so the two may be called with
// different languages. AccessibleTForm4 adds the one screen reader text.
constexpr auto C = EntryType::Component;
constexpr auto M = EntryType::Message;

constexpr Line kTitle[] = {
    {"Caption",
     EntryType::Title,
     {"Language Options", "Opciones de idioma", "Opções de Idioma", "Options de langue"}},
};

constexpr Line kComponents[] = {
    {"Label_Idioma", C, {"Language:", "Idioma:", "Idioma:", "Langue\u00a0:"}},
    {"Label_Pais", C, {"Country:", "País:", "País:", "Pays\u00a0:"}},
    {"Button_Salvar", C, {"Save and Exit", "Guardar y salir", "Salvar e Sair", "Enregistrer"}},
    {"Button_N_Salvar", C, {"Exit, Not Save", "Salir, no guardar", "Sair, Não Salvar", "Annuler"}},
};

constexpr Line kMessages[] = {
    kWriteErrorMessage,
};

// Chosen by the language box's entry, not by the language applied.
constexpr Line kByLanguageEntry[] = {
    {"Msg_EscolhaPais",
     M,
     {"Choose your country of residence or ZZ(Other Countries)",
      "Elige tu país de residencia o ZZ(Otros Países)",
      "Escolha o país de sua residência, ou ZZ(Outros Países).",
      "Choisissez votre pays de résidence ou ZZ (Autres pays)"}},
    {"Msg_EscolhaPaisLista",
     M,
     {"Choose your country of residence, the list or ZZ(Other Countries)",
      "Elige tu país de residencia, la lista o ZZ(Otros Países)",
      "Escolha o país de sua residência existente na lista, ou ZZ(Outros Países).",
      "Choisissez votre pays de résidence dans la liste, ou ZZ (Autres pays)"}},
};

// One text in every language at once.
constexpr std::string_view kLanguageChoice =
    "(English)Please choose an option of language.\r\n"
    "(Español)Por favor, elija una opción de idioma.\r\n"
    "(Português)Por favor, escolha uma opção válida de idioma.\r\n"
    "(Français)Veuillez choisir une option de langue.";

}  // namespace

void EntriesTForm4(Language language, std::vector<CatalogueEntry>& output) {
  Append(output, kTitle, language);
  Append(output, kComponents, language);
  // The country names come as a whole list for the language's code, so this entry is built by hand
  // with the type List.
  output.push_back({"ComboBox_Pais", EntryType::List, "", CountryNames(kLanguages[language].code)});
  Append(output, kMessages, language);
}

void LooseEntriesTForm4(Language language, std::vector<CatalogueEntry>& output) {
  Append(output, kByLanguageEntry, language);
  // The texts start empty and are filled on the next line with one and the same text, which names
  // all four languages. Whichever language is passed, the result is the same, so a user who has
  // not chosen yet can read it.
  Line language_choice = {"Msg_EscolhaIdioma", M, {}};
  language_choice.texts.fill(kLanguageChoice);
  Append(output, &language_choice, 1, language);
}

void AccessibleTForm4(Language language, std::vector<AccessibleText>& output) {
  // kMakerLogo is a single line, not an array, so it is passed as a pointer with a count of 1.
  Append(output, &kMakerLogo, 1, language);
}

}  // namespace orvanta::catalogue
