#include "export/print_layout.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvanta {
namespace {

int Height(const PrintLine& line) {
  return line.style == LineStyle::kTitle ? kTitleHeight : 1;
}

// A heading: its paragraph ends in an underline of dashes or in a colon ("Result:").
bool IsHeading(const std::string& text) {
  if (text.empty()) return false;
  if (text.back() == ':') return true;
  return text.find_first_not_of('-') == std::string::npos;
}

// The rows of the paragraph (a run of non-empty lines) that starts at `first`; a heading counts
// with the empty lines and the paragraph after it, so that it does not end a page.
int ParagraphHeight(const std::vector<PrintLine>& lines, std::size_t first) {
  int height = 0;
  std::size_t i = first;
  while (i < lines.size()) {
    while (i < lines.size() && !lines[i].text.empty()) height += Height(lines[i++]);
    if (!IsHeading(lines[i - 1].text)) break;
    while (i < lines.size() && lines[i].text.empty()) height += Height(lines[i++]);
  }
  return height;
}

double WidthInCharacters(const PrintLine& line) {
  const auto characters = static_cast<double>(line.text.size());
  return line.style == LineStyle::kTitle ? characters * kTitleScale : characters;
}

}  // namespace

PrintLayout LayOutPages(const PrintDocument& document, const PageBody& body,
                        const FontProportions& font) {
  PrintLayout layout;
  double widest = 0;
  for (const PrintGroup& group : document.groups) {
    for (const PrintLine& line : group.lines) widest = std::max(widest, WidthInCharacters(line));
  }
  layout.font_size = document.font_size;
  if (widest * font.advance * layout.font_size > body.width && widest > 0) {
    // A hair below the exact fit, so that rounding never pushes the widest line out.
    layout.font_size = body.width / (widest * font.advance) * (1 - 1e-9);
  }
  layout.rows_per_page = std::max(
      kTitleHeight,
      static_cast<int>(std::floor(body.height / (font.line_spacing * layout.font_size) + 1e-9)));

  layout.pages.emplace_back();
  int used = 0;
  const auto new_page = [&] {
    layout.pages.emplace_back();
    used = 0;
  };
  for (const PrintGroup& group : document.groups) {
    int group_height = 0;
    for (const PrintLine& line : group.lines) group_height += Height(line);
    if (group.starts_page && used > 0) new_page();
    const int left = layout.rows_per_page - used;
    if (group.keep_together && used > 0 && group_height > left &&
        group_height <= layout.rows_per_page) {
      new_page();
    }
    for (std::size_t i = 0; i < group.lines.size(); ++i) {
      const PrintLine& line = group.lines[i];
      if (group.keep_together && used > 0 && !line.text.empty() &&
          (i == 0 || group.lines[i - 1].text.empty())) {
        const int height = ParagraphHeight(group.lines, i);
        if (height > layout.rows_per_page - used && height <= layout.rows_per_page) new_page();
      }
      if (used + Height(line) > layout.rows_per_page) new_page();
      if (used == 0 && layout.pages.size() > 1 && line.text.empty()) continue;
      layout.pages.back().push_back({&line, used});
      used += Height(line);
    }
  }
  return layout;
}

}  // namespace orvanta
