#pragma once

#include <string>

namespace orvanta {

// The fixed words of the working, in one language (code page 1252). The main window's message
// store holds one of these; CalculationTextsFor (localization/calculation_texts.hpp) gives those
// of each language.
struct CalculationTexts {
  // Operation titles, also the captions of the operation check boxes.
  std::string FactorizationTitle;
  std::string LcmTitle;
  std::string GcdTitle;
  std::string CaptionDS;  // caption of CheckBox_DS ("GCD - By S.D.")

  std::string Msg_Calculo;
  std::string Msg_ErroZero;
  std::string Msg_Resultado;
  std::string Msg_DPF;
  std::string Msg_DPFNumeros;
  std::string Msg_IgualA;
  std::string Msg_DPFNumero;
  std::string Msg_MMC;
  std::string Msg_MMCUnico;
  std::string Msg_MMCNumeros;
  std::string Msg_MDC;
  std::string Msg_MDCUnico;
  std::string Msg_MDCNumeros;
  std::string Msg_DSTitulo;
  std::string Msg_DSDoisNumeros;
  std::string Msg_Resto;
};

}  // namespace orvanta
