#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "export/print_document.hpp"
#include "files/text_file.hpp"
#include "text/text_lines.hpp"

// The text of PDF files as pdftotext (poppler-utils) reads it back.
namespace orvanta::test {

inline bool HasPdfToText() {
  return std::system("pdftotext -v > /dev/null 2>&1") == 0;
}

// UTF-8 lines with every run of spaces made one, page breaks and empty lines left out: what
// stays the same however the reader spaces the characters.
inline std::vector<std::string> NormalizedLines(std::string_view utf8) {
  std::vector<std::string> lines;
  for (const std::string& line : SplitLines(utf8)) {
    std::string normalized;
    for (char c : line) {
      if (c == '\f') continue;
      if (c == ' ' || c == '\t') {
        if (!normalized.empty() && normalized.back() != ' ') normalized += ' ';
      } else {
        normalized += c;
      }
    }
    while (!normalized.empty() && normalized.back() == ' ') normalized.pop_back();
    if (!normalized.empty()) lines.push_back(normalized);
  }
  return lines;
}

// The PDF's text: "-raw" in drawing order, "-layout" placed as on the page.
inline std::string PdfText(const std::filesystem::path& pdf, const char* mode = "-raw") {
  const std::filesystem::path text = pdf.string() + ".txt";
  const std::string command = std::string("pdftotext ") + mode + " -enc UTF-8 '" + pdf.string() +
                              "' '" + text.string() + "'";
  if (std::system(command.c_str()) != 0) return "<pdftotext failed>";
  std::string content = ReadFileIfPresent(text, kDocumentFileLimit).value_or("<no text>");
  std::filesystem::remove(text);
  return content;
}

// NormalizedLines of the PDF's text, each wrapped line whole again: a row that ends in the mark
// of a line that goes on ("\u21B5") is joined with the next.
inline std::vector<std::string> PdfLines(const std::filesystem::path& pdf) {
  static constexpr std::string_view kMark = "\u21B5";
  std::vector<std::string> lines;
  bool goes_on = false;
  for (std::string& line : NormalizedLines(PdfText(pdf))) {
    const bool continues = line.ends_with(kMark);
    if (continues) line.resize(line.size() - kMark.size());
    if (goes_on) {
      // A row that broke at a space ends in it; the next may begin with the rest of a run.
      std::string& joined = lines.back();
      if (joined.ends_with(' ') && line.starts_with(' ')) line.erase(0, 1);
      joined += line;
    } else {
      lines.push_back(std::move(line));
    }
    goes_on = continues;
  }
  for (std::string& line : lines) {
    while (line.ends_with(' ')) line.pop_back();
  }
  return lines;
}

// A word of a PDF page as pdftotext -bbox places it, in points from the page's top left corner.
struct PdfWord {
  std::string text;
  double x_min, y_min, x_max, y_max;
};

inline std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf) {
  std::vector<PdfWord> words;
  const std::string html = PdfText(pdf, "-bbox");
  std::size_t at = 0;
  while ((at = html.find("<word ", at)) != std::string::npos) {
    const std::size_t open = html.find('>', at) + 1;
    const auto value = [&](std::string_view name) {
      const std::size_t start = html.find(std::string(name) + "=\"", at) + name.size() + 2;
      return std::stod(html.substr(start, html.find('"', start) - start));
    };
    words.push_back({html.substr(open, html.find("</word>", open) - open), value("xMin"),
                     value("yMin"), value("xMax"), value("yMax")});
    at = open;
  }
  return words;
}

// The working of one calculation of ten large numbers as printed: forty division table rows,
// each far wider than a page (three rows at 10 points on A4), of eleven numbers "2.147.483.6nn".
inline PrintDocument WideWorking() {
  std::string table_row;
  for (int i = 0; i < 10; ++i) table_row += "2.147.483." + std::to_string(600 + i) + "  ";
  std::vector<std::string> lines = {"N\xBA[1] Calculation", ""};
  for (int i = 0; i < 40; ++i) lines.push_back(table_row + "| 2.147.483.6" + std::to_string(i));
  lines.push_back(std::string(41, '='));
  return ResultDocument(lines, "Orvanta - LCM and GCD", "", "%1/%2");
}

}  // namespace orvanta::test
