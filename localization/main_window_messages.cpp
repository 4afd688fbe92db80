#include "localization/main_window_messages.hpp"

#include <utility>

namespace orvanta {

bool MainWindowMessages::Set(std::string_view name, std::string text) {
  static constexpr std::string_view kTxt[8] = {
      "Txt_NumerosPrimos", "Txt_NumerosCompostos", "Txt_Decomposicao", "Txt_ExemploDecomposicao",
      "Txt_MMC",           "Txt_ExemploMMC",       "Txt_MDC",          "Txt_ExemploMDC"};
  if (print.Set(name, text)) return true;
  for (std::size_t i = 0; i < Txt.size(); ++i) {
    if (name == kTxt[i]) {
      Txt[i] = std::move(text);
      return true;
    }
  }
  std::string* target = nullptr;
  if (name == "Msg_Formato")
    target = &Msg_Formato;
  else if (name == "Msg_Convertido")
    target = &Msg_Convertido;
  else if (name == "Msg_IdiomaHTML")
    target = &Msg_IdiomaHTML;
  else if (name == "Msg_TituloSistema")
    target = &Msg_TituloSistema;
  else if (name == "Msg_SalvarAtual")
    target = &Msg_SalvarAtual;
  else if (name == "Msg_SalvarFechar")
    target = &Msg_SalvarFechar;
  else if (name == "Msg_CalculoAtual")
    target = &Msg_CalculoAtual;
  else if (name == "Msg_ErroGravar")
    target = &Msg_ErroGravar;
  else if (name == "Msg_ErroLer")
    target = &Msg_ErroLer;
  else if (name == "Msg_DocumentoInvalido")
    target = &Msg_DocumentoInvalido;
  else if (name == "Msg_DocumentoVazio")
    target = &Msg_DocumentoVazio;
  else if (name == "Msg_DocumentoContagem")
    target = &Msg_DocumentoContagem;
  else if (name == "Msg_DocumentoIncompleto")
    target = &Msg_DocumentoIncompleto;
  else if (name == "Msg_DocumentoDanificado")
    target = &Msg_DocumentoDanificado;
  else if (name == "Msg_AbrindoDocumento")
    target = &Msg_AbrindoDocumento;
  else if (name == "Msg_TrabalhoEmCurso")
    target = &Msg_TrabalhoEmCurso;
  else if (name == "Msg_CopiaGrande")
    target = &Msg_CopiaGrande;
  else if (name == "Msg_CopiaGrandeParcial")
    target = &Msg_CopiaGrandeParcial;
  else if (name == "Msg_Calculo")
    target = &calculation.Msg_Calculo;
  else if (name == "Msg_ErroZero")
    target = &calculation.Msg_ErroZero;
  else if (name == "Msg_Resultado")
    target = &calculation.Msg_Resultado;
  else if (name == "Msg_DPF")
    target = &calculation.Msg_DPF;
  else if (name == "Msg_DPFNumeros")
    target = &calculation.Msg_DPFNumeros;
  else if (name == "Msg_IgualA")
    target = &calculation.Msg_IgualA;
  else if (name == "Msg_DPFNumero")
    target = &calculation.Msg_DPFNumero;
  else if (name == "Msg_MMC")
    target = &calculation.Msg_MMC;
  else if (name == "Msg_MMCUnico")
    target = &calculation.Msg_MMCUnico;
  else if (name == "Msg_MMCNumeros")
    target = &calculation.Msg_MMCNumeros;
  else if (name == "Msg_MDC")
    target = &calculation.Msg_MDC;
  else if (name == "Msg_MDCUnico")
    target = &calculation.Msg_MDCUnico;
  else if (name == "Msg_MDCNumeros")
    target = &calculation.Msg_MDCNumeros;
  else if (name == "Msg_DSTitulo")
    target = &calculation.Msg_DSTitulo;
  else if (name == "Msg_DSDoisNumeros")
    target = &calculation.Msg_DSDoisNumeros;
  else if (name == "Msg_Resto")
    target = &calculation.Msg_Resto;
  else if (name == "TituloFatoracao")
    target = &calculation.FactorizationTitle;
  else if (name == "TituloMMC")
    target = &calculation.LcmTitle;
  else if (name == "TituloMDC")
    target = &calculation.GcdTitle;
  else if (name == "CaptionDS")
    target = &calculation.CaptionDS;
  if (target == nullptr) return false;
  *target = std::move(text);
  return true;
}

}  // namespace orvanta
