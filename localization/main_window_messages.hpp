#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "calculation/calculation_texts.hpp"
#include "localization/print_texts.hpp"

namespace orvanta {

// The main window's message store: the texts of the last language applied to it (empty until
// one is). The calculation, document, explanation and export code read it.
struct MainWindowMessages {
  std::string Msg_Formato;
  std::string Msg_Convertido;
  std::string Msg_IdiomaHTML;
  std::string Msg_TituloSistema;
  std::string Msg_SalvarAtual;
  std::string Msg_SalvarFechar;  // the question asked on closing with unsaved work
  std::string Msg_CalculoAtual;
  // Txt_NumerosPrimos, Txt_NumerosCompostos, Txt_Decomposicao, Txt_ExemploDecomposicao,
  // Txt_MMC, Txt_ExemploMMC, Txt_MDC, Txt_ExemploMDC, Txt_Fracoes, in that order.
  std::array<std::string, 9> Txt;
  // The calculation texts, the four operation titles included (messages FactorizationTitle,
  // LcmTitle, GcdTitle, CaptionDS).
  CalculationTexts calculation;
  // Messages of our own for failures the user must hear about (file errors, refused files).
  std::string Msg_ErroGravar;         // "%1" is the file name, "%2" the reason
  std::string Msg_ErroLer;            // "%1" is the file name, "%2" the reason
  std::string Msg_DocumentoInvalido;  // "%1" is the file name, "%2" the reason
  // Reasons for Msg_DocumentoInvalido: the file is empty, its first line is not a whole number,
  // it holds fewer lines than its count needs, it holds a null character.
  std::string Msg_DocumentoVazio;
  std::string Msg_DocumentoContagem;
  std::string Msg_DocumentoIncompleto;
  std::string Msg_DocumentoDanificado;
  // The status line while a large document opens: "%1" calculations of "%2" are shown.
  std::string Msg_AbrindoDocumento;
  // A command that needs the background while other work runs there: "%1" names that work.
  std::string Msg_TrabalhoEmCurso;
  // Copy of a selection too large for the clipboard: "%1" is its size, "%2" the largest copied;
  // in Msg_CopiaGrandeParcial, "%1" is what is known of its size so far.
  std::string Msg_CopiaGrande;
  std::string Msg_CopiaGrandeParcial;
  // Printing, the PDF export and the practice sheets.
  PrintTexts print;

  // Stores one message entry by name; false for a name that is not a message of this store.
  bool Set(std::string_view name, std::string text);

  // A message entry of the store outside `print`: its name and where its text is kept.
  struct Entry {
    std::string_view name;
    std::string& (*text)(MainWindowMessages& messages);
  };
  // Every such entry, each kept in a text of its own.
  static std::span<const Entry> Entries();
};

}  // namespace orvanta
