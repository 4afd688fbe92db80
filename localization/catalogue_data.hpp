#pragma once

// Internal to the catalogue: the per-window data files and what they share.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "localization/catalogue.hpp"

namespace orvanta::catalogo {

// 0 English, 1 Spanish, 2 Portuguese.
using Idioma = int;

// One fixed row; texts are UTF-8 and converted to code page 1252 when the entries are built.
struct Linha {
  std::string_view nome;
  TipoEntrada tipo;
  std::array<std::string_view, 3> textos;  // English, Spanish, Portuguese
};

// "The file %1 could not be written: %2" ("%1" the file name, "%2" the reason), shared by the
// main, language and settings windows.
inline constexpr Linha kMsgErroGravar = {
    "Msg_ErroGravar",
    TipoEntrada::Mensagem,
    {"The file %1 could not be written: %2", "No se pudo guardar el archivo %1: %2",
     "Não foi possível gravar o arquivo %1: %2"}};

// Appends the rows' entries of one language, in order.
void Acrescentar(std::vector<EntradaCatalogo>& saida, const Linha* linhas, std::size_t quantas,
                 Idioma idioma);

template <std::size_t N>
void Acrescentar(std::vector<EntradaCatalogo>& saida, const Linha (&linhas)[N], Idioma idioma) {
  Acrescentar(saida, linhas, N, idioma);
}

void EntradasTForm1(Idioma idioma, std::vector<EntradaCatalogo>& saida);
void EntradasTForm2(Idioma idioma, std::vector<EntradaCatalogo>& saida);
void EntradasTForm3(Idioma idioma, std::vector<EntradaCatalogo>& saida);
void EntradasTForm4(Idioma idioma, std::vector<EntradaCatalogo>& saida);
void EntradasTForm5(Idioma idioma, std::vector<EntradaCatalogo>& saida);
void EntradasTForm6(Idioma idioma, std::vector<EntradaCatalogo>& saida);

// Texts of a window that its PTraduzir does not apply but BuscarTexto finds (the language
// window's messages chosen by its language box).
void EntradasAvulsasTForm4(Idioma idioma, std::vector<EntradaCatalogo>& saida);

// The eight explanation texts of one language (code page 1252), in the order Txt_NumerosPrimos,
// Txt_NumerosCompostos, Txt_Decomposicao, Txt_ExemploDecomposicao, Txt_MMC, Txt_ExemploMMC,
// Txt_MDC, Txt_ExemploMDC.
std::array<std::string, 8> TextosExplicacao(Idioma idioma);

// The licence agreement shown by the About window (code page 1252, CR LF between lines).
std::string TextoLicenca();

}  // namespace orvanta::catalogo
