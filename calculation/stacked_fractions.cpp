#include "calculation/stacked_fractions.hpp"

#include <algorithm>
#include <cstddef>

namespace orvanta {
namespace {

std::size_t Width(const StackedItem& item) {
  if (!item.stacked()) return item.middle.size();
  return std::max(item.top.size(), item.bottom.size());
}

// `text` centred in `width` columns, the odd space on the left (digits line up on the right, as
// on paper).
std::string Centred(const std::string& text, std::size_t width) {
  const std::size_t left = (width - text.size() + 1) / 2;
  return std::string(left, ' ') + text + std::string(width - left - text.size(), ' ');
}

void RemoveTrailingSpaces(std::string& line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
}

void AppendGroup(std::vector<std::string>& lines, const std::vector<StackedItem>& items,
                 std::size_t first, std::size_t last) {
  std::string top;
  std::string bar;
  std::string bottom;
  for (std::size_t k = first; k < last; ++k) {
    const StackedItem& item = items[k];
    const std::size_t width = Width(item);
    if (item.stacked()) {
      top += Centred(item.top, width);
      bar += std::string(width, '-');
      bottom += Centred(item.bottom, width);
    } else {
      top += std::string(width, ' ');
      bar += item.middle;
      bottom += std::string(width, ' ');
    }
  }
  for (std::string* line : {&top, &bar, &bottom}) {
    RemoveTrailingSpaces(*line);
    lines.push_back(std::move(*line));
  }
}

}  // namespace

StackedItem StackedFraction(std::string numerator, std::string denominator) {
  return StackedItem{std::move(numerator), std::move(denominator), {}};
}

StackedItem MiddleText(std::string text) {
  return StackedItem{{}, {}, std::move(text)};
}

std::vector<std::string> StackedRow(const std::vector<StackedItem>& items, int width) {
  const std::size_t limit = width < 1 ? 1 : static_cast<std::size_t>(width);
  std::vector<std::string> lines;
  std::size_t first = 0;
  while (first < items.size()) {
    // Take items while they fit; break only before an operator (a middle text).
    std::size_t used = 0;
    std::size_t last = first;
    std::size_t break_at = first;
    // A group holds at least one item, and an operator that starts it keeps the item after it.
    const std::size_t least = first + (items[first].stacked() ? 1 : 2);
    while (last < items.size() && (last < least || used + Width(items[last]) <= limit)) {
      used += Width(items[last]);
      ++last;
      if (last < items.size() && !items[last].stacked()) break_at = last;
    }
    if (last < items.size() && break_at > first) last = break_at;
    if (!lines.empty()) lines.emplace_back();
    AppendGroup(lines, items, first, last);
    first = last;
  }
  return lines;
}

}  // namespace orvanta
