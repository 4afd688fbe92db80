#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The HTML and RTF exports of the result view. Result lines in and document lines out are code
// page 1252, one byte per character, and are never escaped.
namespace orvanta {

// A calculation header line: one whose first three characters are "Nº[".
bool EhCabecalhoCalculo(std::string_view linha);

// The page lines: a heading row with the logo (linked to the site) and the title, then the
// result lines in a monospaced block, header lines in bold.
std::vector<std::string> Gerar_HTML_Resultado(const std::vector<std::string>& linhas,
                                              std::string_view titulo,
                                              std::string_view codigo_idioma,
                                              std::string_view endereco_site,
                                              std::string_view caminho_imagem);

// The document lines: font and colour tables, the logo picture (Logo_RTF) with the title in
// bold, then the result lines in Courier New with tab stops, header lines in bold.
std::vector<std::string> Gerar_RTF_Resultado(const std::vector<std::string>& linhas,
                                             std::string_view titulo);

// Writes the lines with CR LF after each, replacing the file atomically. Returns an error text,
// empty on success.
std::string GravarLinhas(const std::filesystem::path& caminho,
                         const std::vector<std::string>& linhas);

// The picture written beside an HTML page: the page's full path with its extension replaced by
// ".bmp".
std::filesystem::path CaminhoImagemHTML(const std::filesystem::path& caminho_html);

// Writes the logo picture (CaminhoImagemHTML) and then the page that shows it by full path.
// Stops at the first failure; returns its error text, empty on success. A failed write leaves
// the file that was there untouched.
std::string ExportarHTML(const std::vector<std::string>& linhas, std::string_view titulo,
                         std::string_view codigo_idioma, std::string_view endereco_site,
                         const std::filesystem::path& caminho_html);

// Writes the RTF document; returns an error text, empty on success.
std::string ExportarRTF(const std::vector<std::string>& linhas, std::string_view titulo,
                        const std::filesystem::path& caminho);

}  // namespace orvanta
