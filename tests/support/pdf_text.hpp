#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

inline std::vector<std::string> PdfLines(const std::filesystem::path& pdf) {
  return NormalizedLines(PdfText(pdf));
}

}  // namespace orvanta::test
