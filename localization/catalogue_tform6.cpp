// The settings window's texts.

#include "localization/catalogue_data.hpp"

namespace orvanta::catalogue {
namespace {

// C tags the rows keyed by a control's name, and M on the next line tags those keyed by a Msg_
// name.
constexpr auto C = EntryType::Component;
constexpr auto M = EntryType::Message;

constexpr Line kEntries[] = {
    {"TabSheet6_Numerica",
     C,
     {"Formatting numbers", "Formateo de números", "Formatação numérica", "Format des nombres"}},
    {"GroupBox6_Exemplo", C, {"Example", "Ejemplo", "Exemplo", "Exemple"}},
    {"Label6_Positivo", C, {"Positive:", "Positivo:", "Positivo:", "Positif\u00a0:"}},
    {"Label6_Negativo", C, {"Negative:", "Negativo:", "Negativo:", "Négatif\u00a0:"}},
    {"Label6_SimboloD",
     C,
     {"Decimal symbol:", "Símbolo decimal:", "Símbolo decimal:", "Séparateur décimal\u00a0:"}},
    {"Label6_CasasD",
     C,
     {"Nº. of decimal places:", "Nº. de decimales:", "Nº. de casas decimais:",
      "Nombre de décimales\u00a0:"}},
    {"CheckBox6_OcultarD",
     C,
     {"Hide decimals when empty.", "Ocultar decimales cuando están vacíos.",
      "Ocultar casas decimais quando vazias.", "Masquer les décimales vides."}},
    {"Label6_SimboloA",
     C,
     {"Symbol grouping of digits:", "Símbolo de agrupación de dígitos:",
      "Símbolo agrupamento de dígitos:", "Séparateur des milliers\u00a0:"}},
    {"Label6_Agrupamento",
     C,
     {"Grouping of digits:", "Agrupación de dígitos:", "Agrupamento de dígitos:",
      "Groupement des chiffres\u00a0:"}},
    {"Label6_Zero",
     C,
     {"Display leading zero:", "Mostrar cero:", "Exibir zero à esquerda:",
      "Afficher le zéro initial\u00a0:"}},
    {"Button6_Salvar", C, {"Save and Exit", "Guardar y salir", "Salvar e Sair", "Enregistrer"}},
    {"Button6_NSalvar", C, {"Exit, Not Save", "Salir, no guardar", "Sair, Não Salvar", "Annuler"}},
    {"Msg_SimbolosIguais",
     M,
     {"The decimal symbol should not be equal to the symbol grouping of digits.",
      "El símbolo decimal no debe ser igual al símbolo de agrupación de dígitos.",
      "O símbolo decimal não deve ser igual ao símbolo  agrupamento de dígitos.",
      "Le séparateur décimal ne doit pas être identique au séparateur des milliers."}},
    {"Msg_CampoVazio",
     M,
     {"This field can not be empty.", "Este campo no puede estar vacío.",
      "Este campo não pode ser igual a vazio.", "Ce champ ne peut pas être vide."}},
    kWriteErrorMessage,
};

}  // namespace

// The result goes into the caller's vector, not into a return value; language decides which of a
// row's four texts is used.
void EntriesTForm6(Language language, std::vector<CatalogueEntry>& output) {
  Append(output, kEntries, language);
}

// The lists and fields take their labels' captions; the space entry of the symbol lists is
// spoken as a word.
constexpr AccessibleLine kAccessible[] = {
    {"Espaco", {"Space", "Espacio", "Espaço", "Espace"}, {"", "", "", ""}},
};

// These rows have another shape than kEntries: one key with two groups of four texts. The second
// group is empty in every language here.
void AccessibleTForm6(Language language, std::vector<AccessibleText>& output) {
  Append(output, kAccessible, language);
}

}  // namespace orvanta::catalogue
