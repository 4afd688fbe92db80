#include "export/pdf_module.hpp"

#include <algorithm>
#include <cstring>

namespace orvanta {
namespace {

OrvantaPdfText View(const std::string& text) {
  return {text.data(), text.size()};
}

std::string Text(const OrvantaPdfText& text) {
  return text.size == 0 ? std::string() : std::string(text.data, text.size);
}

LineStyle Style(int style) {
  switch (style) {
    case static_cast<int>(LineStyle::kBold):
      return LineStyle::kBold;
    case static_cast<int>(LineStyle::kTitle):
      return LineStyle::kTitle;
    default:
      return LineStyle::kNormal;
  }
}

}  // namespace

PdfModuleDocuments::PdfModuleDocuments(const std::vector<const PrintDocument*>& documents) {
  // Every array is sized first, so that the pointers into them stay put while they fill.
  std::size_t line_count = 0;
  std::size_t group_count = 0;
  for (const PrintDocument* document : documents) {
    group_count += document->groups.size();
    for (const PrintGroup& group : document->groups) line_count += group.lines.size();
  }
  lines_.reserve(line_count);
  groups_.reserve(group_count);
  documents_.reserve(documents.size());
  for (const PrintDocument* document : documents) {
    const OrvantaPdfGroup* first_group = groups_.data() + groups_.size();
    for (const PrintGroup& group : document->groups) {
      const OrvantaPdfLine* first_line = lines_.data() + lines_.size();
      for (const PrintLine& line : group.lines) {
        lines_.push_back({View(line.text), static_cast<int>(line.style)});
      }
      groups_.push_back(
          {first_line, group.lines.size(), group.keep_together ? 1 : 0, group.starts_page ? 1 : 0});
    }
    documents_.push_back({View(document->title), View(document->name), View(document->page_counter),
                          document->font_size, first_group, document->groups.size()});
  }
}

PrintDocument FromPdfModuleDocument(const OrvantaPdfDocument& document) {
  PrintDocument copy;
  copy.title = Text(document.title);
  copy.name = Text(document.name);
  copy.page_counter = Text(document.page_counter);
  copy.font_size = document.font_size;
  copy.groups.reserve(document.group_count);
  for (std::size_t g = 0; g < document.group_count; ++g) {
    const OrvantaPdfGroup& group = document.groups[g];
    PrintGroup& target = copy.groups.emplace_back();
    target.keep_together = group.keep_together != 0;
    target.starts_page = group.starts_page != 0;
    target.lines.reserve(group.line_count);
    for (std::size_t l = 0; l < group.line_count; ++l) {
      target.lines.push_back({Text(group.lines[l].text), Style(group.lines[l].style)});
    }
  }
  return copy;
}

void CopyPdfModuleError(std::string_view text, char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return;
  const std::size_t length = std::min(text.size(), size - 1);
  if (length > 0) std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

}  // namespace orvanta
