#include "localization/main_window_messages.hpp"

#include <utility>

namespace orvanta {

bool MensagensPrincipal::Definir(std::string_view nome, std::string texto) {
  static constexpr std::string_view kTxt[8] = {
      "Txt_NumerosPrimos", "Txt_NumerosCompostos", "Txt_Decomposicao", "Txt_ExemploDecomposicao",
      "Txt_MMC",           "Txt_ExemploMMC",       "Txt_MDC",          "Txt_ExemploMDC"};
  for (std::size_t i = 0; i < Txt.size(); ++i) {
    if (nome == kTxt[i]) {
      Txt[i] = std::move(texto);
      return true;
    }
  }
  std::string* destino = nullptr;
  if (nome == "Msg_Formato")
    destino = &Msg_Formato;
  else if (nome == "Msg_Convertido")
    destino = &Msg_Convertido;
  else if (nome == "Msg_IdiomaHTML")
    destino = &Msg_IdiomaHTML;
  else if (nome == "Msg_TituloSistema")
    destino = &Msg_TituloSistema;
  else if (nome == "Msg_SalvarAtual")
    destino = &Msg_SalvarAtual;
  else if (nome == "Msg_CalculoAtual")
    destino = &Msg_CalculoAtual;
  else if (nome == "Msg_ErroGravar")
    destino = &Msg_ErroGravar;
  else if (nome == "Msg_ErroLer")
    destino = &Msg_ErroLer;
  else if (nome == "Msg_DocumentoInvalido")
    destino = &Msg_DocumentoInvalido;
  else if (nome == "Msg_DocumentoVazio")
    destino = &Msg_DocumentoVazio;
  else if (nome == "Msg_DocumentoContagem")
    destino = &Msg_DocumentoContagem;
  else if (nome == "Msg_DocumentoIncompleto")
    destino = &Msg_DocumentoIncompleto;
  else if (nome == "Msg_Calculo")
    destino = &calculo.Msg_Calculo;
  else if (nome == "Msg_ErroZero")
    destino = &calculo.Msg_ErroZero;
  else if (nome == "Msg_Resultado")
    destino = &calculo.Msg_Resultado;
  else if (nome == "Msg_DPF")
    destino = &calculo.Msg_DPF;
  else if (nome == "Msg_DPFNumeros")
    destino = &calculo.Msg_DPFNumeros;
  else if (nome == "Msg_IgualA")
    destino = &calculo.Msg_IgualA;
  else if (nome == "Msg_DPFNumero")
    destino = &calculo.Msg_DPFNumero;
  else if (nome == "Msg_MMC")
    destino = &calculo.Msg_MMC;
  else if (nome == "Msg_MMCUnico")
    destino = &calculo.Msg_MMCUnico;
  else if (nome == "Msg_MMCNumeros")
    destino = &calculo.Msg_MMCNumeros;
  else if (nome == "Msg_MDC")
    destino = &calculo.Msg_MDC;
  else if (nome == "Msg_MDCUnico")
    destino = &calculo.Msg_MDCUnico;
  else if (nome == "Msg_MDCNumeros")
    destino = &calculo.Msg_MDCNumeros;
  else if (nome == "Msg_DSTitulo")
    destino = &calculo.Msg_DSTitulo;
  else if (nome == "Msg_DSDoisNumeros")
    destino = &calculo.Msg_DSDoisNumeros;
  else if (nome == "Msg_Resto")
    destino = &calculo.Msg_Resto;
  else if (nome == "TituloFatoracao")
    destino = &calculo.TituloFatoracao;
  else if (nome == "TituloMMC")
    destino = &calculo.TituloMMC;
  else if (nome == "TituloMDC")
    destino = &calculo.TituloMDC;
  else if (nome == "CaptionDS")
    destino = &calculo.CaptionDS;
  if (destino == nullptr) return false;
  *destino = std::move(texto);
  return true;
}

}  // namespace orvanta
