/*
 * Connects message names to the strings that store them, so that texts can be loaded by name. Each
 * table row pairs a name with a small function that returns a reference to one string inside
 * whichever store it is given. Set offers a name to the print texts first and then searches the
 * table. Entries hands out the same table, which does not cover the print texts.
 */
#include "localization/main_window_messages.hpp"

#include <utility>

namespace orvanta {
namespace {

// The member is a template argument, so each use makes a separate plain function whose address
// fits Entry::text and can sit in a constexpr table.
template <std::string MainWindowMessages::*text>
std::string& Own(MainWindowMessages& messages) {
  return messages.*text;
}

// The array access is not bounds-checked, so the index must stay within 0 to 8, the slots of Txt.
template <std::size_t index>
std::string& Topic(MainWindowMessages& messages) {
  return messages.Txt[index];
}

// Goes one level deeper than Own, to a string inside the nested calculation texts.
template <std::string CalculationTexts::*text>
std::string& Calculation(MainWindowMessages& messages) {
  return messages.calculation.*text;
}

// A message without a row here is unknown to Set unless the print texts take it. Names need not
// equal the member's: "TituloMMC" fills LcmTitle. Topic numbers must follow the order given for
// Txt, so "Txt_MMC" is slot 4. Names must be unique, because the search stops at the first match.
constexpr MainWindowMessages::Entry kEntries[] = {
    {"Msg_Formato", Own<&MainWindowMessages::Msg_Formato>},
    {"Msg_Convertido", Own<&MainWindowMessages::Msg_Convertido>},
    {"Msg_IdiomaHTML", Own<&MainWindowMessages::Msg_IdiomaHTML>},
    {"Msg_TituloSistema", Own<&MainWindowMessages::Msg_TituloSistema>},
    {"Msg_SalvarAtual", Own<&MainWindowMessages::Msg_SalvarAtual>},
    {"Msg_SalvarFechar", Own<&MainWindowMessages::Msg_SalvarFechar>},
    {"Msg_CalculoAtual", Own<&MainWindowMessages::Msg_CalculoAtual>},
    {"Msg_ErroGravar", Own<&MainWindowMessages::Msg_ErroGravar>},
    {"Msg_ErroLer", Own<&MainWindowMessages::Msg_ErroLer>},
    {"Msg_DocumentoInvalido", Own<&MainWindowMessages::Msg_DocumentoInvalido>},
    {"Msg_DocumentoVazio", Own<&MainWindowMessages::Msg_DocumentoVazio>},
    {"Msg_DocumentoContagem", Own<&MainWindowMessages::Msg_DocumentoContagem>},
    {"Msg_DocumentoIncompleto", Own<&MainWindowMessages::Msg_DocumentoIncompleto>},
    {"Msg_DocumentoDanificado", Own<&MainWindowMessages::Msg_DocumentoDanificado>},
    {"Msg_AbrindoDocumento", Own<&MainWindowMessages::Msg_AbrindoDocumento>},
    {"Msg_TrabalhoEmCurso", Own<&MainWindowMessages::Msg_TrabalhoEmCurso>},
    {"Msg_CopiaGrande", Own<&MainWindowMessages::Msg_CopiaGrande>},
    {"Msg_CopiaGrandeParcial", Own<&MainWindowMessages::Msg_CopiaGrandeParcial>},
    {"Txt_NumerosPrimos", Topic<0>},
    {"Txt_NumerosCompostos", Topic<1>},
    {"Txt_Decomposicao", Topic<2>},
    {"Txt_ExemploDecomposicao", Topic<3>},
    {"Txt_MMC", Topic<4>},
    {"Txt_ExemploMMC", Topic<5>},
    {"Txt_MDC", Topic<6>},
    {"Txt_ExemploMDC", Topic<7>},
    {"Txt_Fracoes", Topic<8>},
    {"Msg_Calculo", Calculation<&CalculationTexts::Msg_Calculo>},
    {"Msg_ErroZero", Calculation<&CalculationTexts::Msg_ErroZero>},
    {"Msg_Resultado", Calculation<&CalculationTexts::Msg_Resultado>},
    {"Msg_DPF", Calculation<&CalculationTexts::Msg_DPF>},
    {"Msg_DPFNumeros", Calculation<&CalculationTexts::Msg_DPFNumeros>},
    {"Msg_IgualA", Calculation<&CalculationTexts::Msg_IgualA>},
    {"Msg_DPFNumero", Calculation<&CalculationTexts::Msg_DPFNumero>},
    {"Msg_MMC", Calculation<&CalculationTexts::Msg_MMC>},
    {"Msg_MMCUnico", Calculation<&CalculationTexts::Msg_MMCUnico>},
    {"Msg_MMCNumeros", Calculation<&CalculationTexts::Msg_MMCNumeros>},
    {"Msg_MDC", Calculation<&CalculationTexts::Msg_MDC>},
    {"Msg_MDCUnico", Calculation<&CalculationTexts::Msg_MDCUnico>},
    {"Msg_MDCNumeros", Calculation<&CalculationTexts::Msg_MDCNumeros>},
    {"Msg_DSTitulo", Calculation<&CalculationTexts::Msg_DSTitulo>},
    {"Msg_DSDoisNumeros", Calculation<&CalculationTexts::Msg_DSDoisNumeros>},
    {"Msg_Resto", Calculation<&CalculationTexts::Msg_Resto>},
    {"TituloFatoracao", Calculation<&CalculationTexts::FactorizationTitle>},
    {"TituloMMC", Calculation<&CalculationTexts::LcmTitle>},
    {"TituloMDC", Calculation<&CalculationTexts::GcdTitle>},
    {"CaptionDS", Calculation<&CalculationTexts::CaptionDS>},
};

}  // namespace

// The span views a table that lasts as long as the program, so callers may keep it.
std::span<const MainWindowMessages::Entry> MainWindowMessages::Entries() {
  return kEntries;
}

bool MainWindowMessages::Set(std::string_view name, std::string text) {
  // The text is not moved here, because the loop below still needs it when the print texts do not
  // know the name.
  if (print.Set(name, text)) return true;
  for (const Entry& entry : kEntries) {
    if (entry.name != name) continue;
    // Moving is fine at this point: the function returns straight afterwards and text is not read
    // again. The new text replaces the one from the language applied before.
    entry.text(*this) = std::move(text);
    return true;
  }
  return false;
}

}  // namespace orvanta
