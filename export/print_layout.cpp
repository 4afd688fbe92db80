#include "export/print_layout.hpp"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

int Height(const PrintLine& line) {
  return line.style == LineStyle::kTitle ? kTitleHeight : 1;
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
    const int left = layout.rows_per_page - used;
    if (group.keep_together && used > 0 && group_height > left &&
        group_height <= layout.rows_per_page) {
      new_page();
    }
    for (const PrintLine& line : group.lines) {
      if (used + Height(line) > layout.rows_per_page) new_page();
      if (used == 0 && layout.pages.size() > 1 && line.text.empty()) continue;
      layout.pages.back().push_back({&line, used});
      used += Height(line);
    }
  }
  return layout;
}

}  // namespace orvanta
