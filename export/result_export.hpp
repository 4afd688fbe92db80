#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/text_file.hpp"

// The HTML and RTF exports of the result view. Result lines in and document lines out are code
// page 1252, one byte per character, and are never escaped.
namespace orvanta {

// A calculation header line: one whose first three characters are "Nº[".
bool IsCalculationHeader(std::string_view line);

// The page lines: a heading row with the logo (linked to the site) and the title, then the
// result lines in a monospaced block, header lines in bold.
std::vector<std::string> Gerar_HTML_Resultado(const std::vector<std::string>& lines,
                                              std::string_view title,
                                              std::string_view language_code,
                                              std::string_view site_address,
                                              std::string_view image_path);

// The document lines: font and colour tables, the logo picture (Logo_RTF) with the title in
// bold, then the result lines in Courier New with tab stops, header lines in bold.
std::vector<std::string> Gerar_RTF_Resultado(const std::vector<std::string>& lines,
                                             std::string_view title);

// Writes the lines with CR LF after each, replacing the file atomically.
std::optional<FileError> WriteLines(const std::filesystem::path& path,
                                    const std::vector<std::string>& lines);

// The picture written beside an HTML page: the page's full path with its extension replaced by
// ".bmp".
std::filesystem::path HtmlImagePath(const std::filesystem::path& html_path);

// Writes the logo picture (HtmlImagePath) and then the page that shows it by full path. Both
// names are checked before anything is written; a write stops at the first failure, whose
// error names the file that failed. A failed write leaves the file that was there untouched.
std::optional<FileError> ExportHtml(const std::vector<std::string>& lines, std::string_view title,
                                    std::string_view language_code, std::string_view site_address,
                                    const std::filesystem::path& html_path);

// Writes the RTF document.
std::optional<FileError> ExportRtf(const std::vector<std::string>& lines, std::string_view title,
                                   const std::filesystem::path& path);

}  // namespace orvanta
