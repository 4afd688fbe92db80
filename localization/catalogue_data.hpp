#pragma once

// Internal to the catalogue: the per-window data files and what they share.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "localization/catalogue.hpp"
#include "localization/languages.hpp"

namespace orvanta::catalogue {

// A language's index in the language table (kLanguages).
using Language = std::size_t;

// One fixed row; texts are UTF-8 and converted to code page 1252 when the entries are built.
struct Line {
  std::string_view name;
  EntryType type;
  LanguageTexts texts;
};

// "The file %1 could not be written: %2" ("%1" the file name, "%2" the reason), shared by the
// main, language and settings windows.
inline constexpr Line kWriteErrorMessage = {
    "Msg_ErroGravar",
    EntryType::Message,
    {"The file %1 could not be written: %2", "No se pudo guardar el archivo %1: %2",
     "Não foi possível gravar o arquivo %1: %2",
     "Le fichier %1 n'a pas pu être enregistré\u00a0: %2"}};

// One component's accessible name and description in each language (UTF-8).
struct AccessibleLine {
  std::string_view name;
  LanguageTexts texts;
  LanguageTexts descriptions;
};

// The makers' logo, shared by the windows that show it.
inline constexpr AccessibleLine kMakerLogo = {
    "Image_logo",
    {"Maker's logo", "Logotipo del fabricante", "Logotipo do fabricante", "Logo du fabricant"},
    {"", "", "", ""}};

// The same, where a click on it opens the maker's web site.
inline constexpr AccessibleLine kMakerLogoLink = {
    "Image_logo",
    {"Maker's logo", "Logotipo del fabricante", "Logotipo do fabricante", "Logo du fabricant"},
    {"Opens the maker's web site.", "Abre el sitio web del fabricante.",
     "Abre o site do fabricante.", "Ouvre le site web du fabricant."}};

void Append(std::vector<AccessibleText>& output, const AccessibleLine* lines, std::size_t how_many,
            Language language);

template <std::size_t N>
void Append(std::vector<AccessibleText>& output, const AccessibleLine (&lines)[N],
            Language language) {
  Append(output, lines, N, language);
}

void AccessibleTForm1(Language language, std::vector<AccessibleText>& output);
void AccessibleTForm2(Language language, std::vector<AccessibleText>& output);
void AccessibleTForm3(Language language, std::vector<AccessibleText>& output);
void AccessibleTForm4(Language language, std::vector<AccessibleText>& output);
void AccessibleTForm5(Language language, std::vector<AccessibleText>& output);
void AccessibleTForm6(Language language, std::vector<AccessibleText>& output);

// Appends the rows' entries of one language, in order.
void Append(std::vector<CatalogueEntry>& output, const Line* lines, std::size_t how_many,
            Language language);

template <std::size_t N>
void Append(std::vector<CatalogueEntry>& output, const Line (&lines)[N], Language language) {
  Append(output, lines, N, language);
}

void EntriesTForm1(Language language, std::vector<CatalogueEntry>& output);
void EntriesTForm2(Language language, std::vector<CatalogueEntry>& output);
void EntriesTForm3(Language language, std::vector<CatalogueEntry>& output);
void EntriesTForm4(Language language, std::vector<CatalogueEntry>& output);
void EntriesTForm5(Language language, std::vector<CatalogueEntry>& output);
void EntriesTForm6(Language language, std::vector<CatalogueEntry>& output);

// The main window's entries for printing, the PDF export and the practice sheets: the menu items
// (after its other components) and the messages (after its other messages).
void PrintComponentsTForm1(Language language, std::vector<CatalogueEntry>& output);
void PrintMessagesTForm1(Language language, std::vector<CatalogueEntry>& output);

// The practice window's texts (practice_texts.hpp), the menu item that opens it included.
void PracticeEntries(Language language, std::vector<CatalogueEntry>& output);

// Texts of a window that its PTraduzir does not apply but BuscarTexto finds (the language
// window's messages chosen by its language box).
void LooseEntriesTForm4(Language language, std::vector<CatalogueEntry>& output);

// The eight explanation texts of one language (code page 1252), in the order Txt_NumerosPrimos,
// Txt_NumerosCompostos, Txt_Decomposicao, Txt_ExemploDecomposicao, Txt_MMC, Txt_ExemploMMC,
// Txt_MDC, Txt_ExemploMDC.
std::array<std::string, 8> ExplanationTexts(Language language);

// The licence agreement shown by the About window (code page 1252, CR LF between lines).
std::string LicenceText();

}  // namespace orvanta::catalogue
