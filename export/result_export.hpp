#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/block_pictures.hpp"
#include "export/page_layout.hpp"
#include "files/text_file.hpp"

// The HTML and RTF exports of the result view. Result lines in and document lines out are code
// page 1252, one byte per character. Every text is escaped for its format; the markup around
// it is fixed.
namespace orvanta {

struct PrintSource;  // export/print_document.hpp

// A calculation header line: one whose first three characters are "Nº[".
bool IsCalculationHeader(std::string_view line);

// A row of a division table: numbers, then " |" and the row's divisor (none on the last row).
// No other line of the working holds a space followed by "|".
bool IsDivisionTableRow(std::string_view line);

// The text for HTML element content: "&", "<" and ">" as entities.
std::string EscapeHtmlText(std::string_view text);

// The text for a double-quoted HTML attribute value: as EscapeHtmlText, and '"' as "&quot;".
std::string EscapeHtmlAttribute(std::string_view text);

// A file name as a relative web address: every byte but letters, digits and "-._~"
// percent-encoded, so any name the file system allows links to its file.
std::string PercentEncode(std::string_view bytes);

// The text for RTF: "\", "{" and "}" escaped with a backslash, a tab as \tab, and every other
// byte outside printable ASCII as \'hh, so the document is 7-bit.
std::string EscapeRtf(std::string_view text);

// The width that decides a printed layout: the number of characters of the widest line that
// can be kept whole (at most `longest_kept_whole`); lines wider than that wrap in any layout.
std::size_t DecidingWidth(const std::vector<std::string>& lines, std::size_t longest_kept_whole);

// The page lines: a heading row with the logo (linked to the site) and the title, then the
// result lines in a monospaced block, header lines in bold. The logo is named by its file name
// alone (the picture is written beside the page), given as the file system spells it. The
// page's styles keep each line on one line: on screen the block scrolls, in print its font
// shrinks so the widest line that can fit does (LayoutForAnyPaper); a wider one wraps. With
// `pictures`, each block's pictures follow it as inline SVG (SceneSvg), outside the monospaced
// block.
std::vector<std::string> Gerar_HTML_Resultado(const std::vector<std::string>& lines,
                                              std::string_view title,
                                              std::string_view language_code,
                                              std::string_view site_address,
                                              std::string_view image_file_name,
                                              const BlockPictures& pictures = {});

// The RTF default language of an interface language code (the language table's, as 1036 for
// "FR"); English for any other code.
int RtfLanguageOf(std::string_view language_code);

// The document lines: font and colour tables, the page (paper, orientation and margins, from
// LayoutForWidestLine of the DecidingWidth), the logo picture (Logo_RTF) with the title in bold,
// then the result lines in Courier New with tab stops, header lines in bold, each division table's
// rows kept together on one page. With `pictures`, each block's pictures follow it as metafile
// pictures (RtfPictureLines), each a paragraph, shrunk to the page where it is smaller.
std::vector<std::string> Gerar_RTF_Resultado(const std::vector<std::string>& lines,
                                             std::string_view title, std::string_view language_code,
                                             Paper paper, const BlockPictures& pictures = {});

// Writes the lines with CR LF after each, replacing the file atomically.
std::optional<FileError> WriteLines(const std::filesystem::path& path,
                                    const std::vector<std::string>& lines);

// The picture written beside an HTML page: the page's full path with its extension replaced by
// ".bmp".
std::filesystem::path HtmlImagePath(const std::filesystem::path& html_path);

// Writes the logo picture (HtmlImagePath) and the page that shows it. Both names are checked and
// both files written beside their places before either replaces anything; the error names the
// file that failed. A failed export leaves no new file and the files that were there untouched.
std::optional<FileError> ExportHtml(const std::vector<std::string>& lines, std::string_view title,
                                    std::string_view language_code, std::string_view site_address,
                                    const std::filesystem::path& html_path);

// An export's files written beside their places, so that making them (which grows with the
// document) and putting them in place (which does not) can happen apart. Commit puts them in
// place in the order they were added; dropped uncommitted, they leave no file behind.
class StagedExport {
 public:
  std::optional<FileError> Add(const std::filesystem::path& path, std::string_view bytes);
  // A file whose content is made a piece at a time (StageFileFrom).
  std::optional<FileError> Add(const std::filesystem::path& path, const ContentPieces& produce);
  // When a later file cannot take its place, the earlier ones that were new are removed again.
  std::optional<FileError> Commit();

 private:
  struct Staged {
    StagedFile file;
    std::filesystem::path path;
  };
  std::vector<Staged> files_;
};

// The working's lines given one at a time, as many times as asked: `each` is called with every
// line in order and returns false to stop; the source returns false when it stopped before the
// last line (asked to, or cancelled).
using EachLine = std::function<bool(std::string_view line)>;
using LineSource = std::function<bool(const EachLine& each)>;

// The lines of `lines` as a source.
LineSource LinesOf(const std::vector<std::string>& lines);

// ExportHtml's and ExportRtf's files, staged. The lines are read twice (the widest line decides
// the head) and never held whole, so a document of any size is exported in little memory. A
// source that stops gives std::errc::operation_canceled and stages nothing.
std::optional<FileError> StageHtml(const LineSource& lines, std::string_view title,
                                   std::string_view language_code, std::string_view site_address,
                                   const std::filesystem::path& html_path, StagedExport& staged,
                                   const BlockPictures& pictures = {});
std::optional<FileError> StageRtf(const LineSource& lines, std::string_view title,
                                  std::string_view language_code, Paper paper,
                                  const std::filesystem::path& path, StagedExport& staged,
                                  const BlockPictures& pictures = {});

// Writes the RTF document.
std::optional<FileError> ExportRtf(const std::vector<std::string>& lines, std::string_view title,
                                   std::string_view language_code, Paper paper,
                                   const std::filesystem::path& path);

// ---- The export formats, as the window's menus and the command line offer them ----

// In the order the command line writes them.
enum class ExportFormat { kHtml, kRtf, kPdf };

// What an export shows besides the working's lines, read when it starts (code page 1252).
struct ExportSubject {
  std::string title;          // the head's title: the window's caption
  std::string language_code;  // a code of the language table: the RTF document's language
  std::string html_language;  // the HTML page's language (Msg_IdiomaHTML)
  std::string document_name;  // the printed pages' head: the open document's file name, or ""
  std::string page_counter;   // the printed pages' foot (Msg_Pagina)
  Paper paper = Paper::A4;    // the RTF document's paper
  // Makes the PDF file of printed pages: the window paints them itself, the command line has its
  // PDF module make them. Needed only for a PDF.
  std::function<std::optional<FileError>(const PrintSource& pages,
                                         const std::filesystem::path& path, StagedExport& staged)>
      stage_pdf;
  // The pictures after each calculation's block, when the pictures are shown; empty: none, and
  // every export is as it is without them.
  BlockPictures pictures = {};
};

struct ExportFormatEntry {
  ExportFormat format;
  // The main menu's item and the result view's pop-up item (nullptr: none), both with the key
  // `shortcut` (as QKeySequence reads it; "": none). The pop-up item, where there is one, titles
  // the file dialog and the progress whichever menu ran the command.
  const char* menu_item;
  const char* popup_item;
  const char* shortcut;
  // The file dialog's default suffix; upper-cased without its dot, the format's name in the
  // dialog's filter.
  const char* extension;
  // The command line's option (it takes the file name) and its --help text, "\n" between lines.
  const char* option;
  const char* option_help;
  // A second file written beside the export's (the HTML page's picture): its path from the
  // export's, and how the command line names it. nullptr: none.
  std::filesystem::path (*companion)(const std::filesystem::path& path);
  const char* companion_role;
  // How many times staging reads the working: the window's progress has a part for each.
  int readings;
  // Stages the export of the working to `path`, as StageHtml does.
  std::optional<FileError> (*stage)(const LineSource& lines, const ExportSubject& subject,
                                    const std::filesystem::path& path, StagedExport& staged);

  const char* DialogItem() const { return popup_item != nullptr ? popup_item : menu_item; }
};

// Every format, in the order of ExportFormat.
std::span<const ExportFormatEntry> ExportFormats();
const ExportFormatEntry& ExportFormatOf(ExportFormat format);

// The files an export to `path` writes: that one and its companion.
std::vector<std::filesystem::path> ExportFiles(const ExportFormatEntry& format,
                                               const std::filesystem::path& path);

// The file dialog's filter, "Description|*.ext": `format_word` (Msg_Formato) and the format's
// name, then its extension.
std::string ExportFilter(const ExportFormatEntry& format, std::string_view format_word);

}  // namespace orvanta
