#include "export/result_export.hpp"

#include <system_error>

#include "calculation/cp1252.hpp"
#include "document/text_file.hpp"
#include "export/logo.hpp"

namespace orvanta {

namespace {

// "Nº[" in code page 1252.
constexpr std::string_view kHeaderStart = "N\xBA[";

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string line;
  for (const std::string_view part : parts) line += part;
  return line;
}

// The path as the page names it: code page 1252, like the rest of the page.
std::string TextOfPath(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return cp1252::FromUtf8(
      std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

}  // namespace

bool IsCalculationHeader(std::string_view line) {
  return line.starts_with(kHeaderStart);
}

std::vector<std::string> Gerar_HTML_Resultado(const std::vector<std::string>& lines,
                                              std::string_view title,
                                              std::string_view language_code,
                                              std::string_view site_address,
                                              std::string_view image_path) {
  std::vector<std::string> page;
  page.reserve(lines.size() + 12);
  page.emplace_back(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
      "\"http://www.w3.org/TR/html4/loose.dtd\">");
  page.push_back(Join({"<html><head><TITLE> ", title, " - Pellcrest</TITLE>"}));
  page.emplace_back("<meta http-equiv=\"Content-type\" content=\"text/html; charset=iso-8859-1\">");
  page.push_back(Join({"<meta http-equiv=\"Content-Language\" content=\"", language_code, "\">"}));
  page.push_back(Join({"<meta name=Generator content=\"", title, "\">"}));
  page.push_back(Join({"<meta name=Originator content=\"", title, "\">"}));
  page.emplace_back("</head><body>");
  page.emplace_back(
      "<table width=\"800px\" style=\"border-style:none;border-width:0px;margin:0px 0px 0px "
      "0px;\" cellspacing=\"0\" cellpadding=\"0\">");
  page.push_back(
      Join({"<tr><td width=\"140px\"><a href=\"", site_address, "\"><img src=\"", image_path,
            "\" style=\"border-style:none;border-width:0px;margin:1px 1px 1px "
            "1px;\"></a></td>"}));
  page.push_back(
      Join({"<td width=\"660px\"><span style=\"font-family:Arial;font-size:16pt;"
            "font-weight:bold;text-align:center;\">",
            title, "</span></td></tr>"}));
  page.emplace_back(
      "<tr><td colspan=\"2\"><pre><div style=\"font-family:Lucida Console;font-size:10pt;"
      "text-align:left;\">");
  for (const std::string& line : lines) {
    page.push_back(IsCalculationHeader(line) ? Join({"<b>", line, "</b>"}) : line);
  }
  page.emplace_back("</div></pre></td></tr></table></html>");
  return page;
}

std::vector<std::string> Gerar_RTF_Resultado(const std::vector<std::string>& lines,
                                             std::string_view title) {
  const std::vector<std::string>& logo = LogoRtfLines();
  std::vector<std::string> document;
  document.reserve(logo.size() + lines.size() + 5);
  document.emplace_back(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f1\\fswiss\\fprq2\\fcharset0 "
      "Arial;}{\\f2\\fswiss\\fcharset0 Courier New;}}");
  document.emplace_back("{\\colortbl ;\\red0\\green0\\blue255;}");
  document.insert(document.end(), logo.begin(), logo.end());
  document.push_back(Join({"\\tab\\b\\f1\\fs32 ", title, "\\b0  \\par"}));
  document.emplace_back(
      "\\pard\\tx0\\tx959\\tx1918\\tx2877\\tx3836\\tx4795\\tx5754\\tx6713\\tx7672\\tx8631\\f2\\fs2"
      "0");
  for (const std::string& line : lines) {
    document.push_back(IsCalculationHeader(line) ? Join({"\\b ", line, "\\b0\\par"})
                                                 : Join({line, "\\par"}));
  }
  document.emplace_back("\\pard }");
  return document;
}

std::optional<FileError> WriteLines(const std::filesystem::path& path,
                                    const std::vector<std::string>& lines) {
  return WriteFileAtomically(path, JoinLines(lines));
}

std::filesystem::path HtmlImagePath(const std::filesystem::path& html_path) {
  std::error_code error;
  std::filesystem::path image = std::filesystem::absolute(html_path, error);
  if (error) image = html_path;
  return image.replace_extension(".bmp");
}

std::optional<FileError> ExportHtml(const std::vector<std::string>& lines, std::string_view title,
                                    std::string_view language_code, std::string_view site_address,
                                    const std::filesystem::path& html_path) {
  if (std::optional<FileError> error = CheckWritableTarget(html_path)) return error;
  const std::filesystem::path image = HtmlImagePath(html_path);
  if (std::optional<FileError> error = CheckWritableTarget(image)) return error;
  if (std::optional<FileError> error = WriteFileAtomically(image, LogoBitmap())) return error;
  return WriteLines(html_path, Gerar_HTML_Resultado(lines, title, language_code, site_address,
                                                    TextOfPath(image)));
}

std::optional<FileError> ExportRtf(const std::vector<std::string>& lines, std::string_view title,
                                   const std::filesystem::path& path) {
  return WriteLines(path, Gerar_RTF_Resultado(lines, title));
}

}  // namespace orvanta
