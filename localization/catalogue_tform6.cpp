// The settings window's texts.

#include "localization/catalogue_data.hpp"

namespace orvanta::catalogue {
namespace {

// C marks texts of controls and M marks messages; both kinds stand in the one table below.
constexpr auto C = EntryType::Component;
constexpr auto M = EntryType::Message;

// Controls and messages share one table because nothing has to be computed or inserted between
// them, so a single Append covers the window. Each row holds English, Spanish and Portuguese in
// that order, and a swapped pair would compile and show the wrong language. The "6" in most keys
// belongs to the key and has to be kept when a row is copied.
constexpr Line kEntries[] = {
    {"TabSheet6_Numerica", C, {"Formatting numbers", "Formateo de números", "Formatação numérica"}},
    {"GroupBox6_Exemplo", C, {"Example", "Ejemplo", "Exemplo"}},
    {"Label6_Positivo", C, {"Positive:", "Positivo:", "Positivo:"}},
    {"Label6_Negativo", C, {"Negative:", "Negativo:", "Negativo:"}},
    {"Label6_SimboloD", C, {"Decimal symbol:", "Símbolo decimal:", "Símbolo decimal:"}},
    {"Label6_CasasD", C, {"Nº. of decimal places:", "Nº. de decimales:", "Nº. de casas decimais:"}},
    {"CheckBox6_OcultarD",
     C,
     {"Hide decimals when empty.", "Ocultar decimales cuando están vacíos.",
      "Ocultar casas decimais quando vazias."}},
    {"Label6_SimboloA",
     C,
     {"Symbol grouping of digits:", "Símbolo de agrupación de dígitos:",
      "Símbolo agrupamento de dígitos:"}},
    {"Label6_Agrupamento",
     C,
     {"Grouping of digits:", "Agrupación de dígitos:", "Agrupamento de dígitos:"}},
    {"Label6_Zero", C, {"Display leading zero:", "Mostrar cero:", "Exibir zero à esquerda:"}},
    {"Button6_Salvar", C, {"Save and Exit", "Guardar y salir", "Salvar e Sair"}},
    {"Button6_NSalvar", C, {"Exit, Not Save", "Salir, no guardar", "Sair, Não Salvar"}},
    {"Msg_SimbolosIguais",
     M,
     {"The decimal symbol should not be equal to the symbol grouping of digits.",
      "El símbolo decimal no debe ser igual al símbolo de agrupación de dígitos.",
      "O símbolo decimal não deve ser igual ao símbolo  agrupamento de dígitos."}},
    {"Msg_CampoVazio",
     M,
     {"This field can not be empty.", "Este campo no puede estar vacío.",
      "Este campo não pode ser igual a vazio."}},
    kWriteErrorMessage,
};

}  // namespace

// Adds the rows behind what output already holds. The array's size is deduced, so a new row in
// kEntries needs no change here.
void EntriesTForm6(Language language, std::vector<CatalogueEntry>& output) {
  Append(output, kEntries, language);
}

// The lists and fields take their labels' captions; the space entry of the symbol lists is
// spoken as a word.
constexpr AccessibleLine kAccessible[] = {
    {"Espaco", {"Space", "Espacio", "Espaço"}, {"", "", ""}},
};

// Its one row is for an entry inside the lists, not for a control of the window, so its key has no
// counterpart among the keys of kEntries.
void AccessibleTForm6(Language language, std::vector<AccessibleText>& output) {
  Append(output, kAccessible, language);
}

}  // namespace orvanta::catalogue
