#include "advertising/advertising_lists.hpp"

#include "text/text_lines.hpp"

namespace orvanta {
namespace {

// Changes A to Z only, so comparisons do not depend on the locale and other bytes must match
// exactly.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LineOr(const std::vector<std::string>& lines, std::size_t number) {
  return number < lines.size() ? lines[number] : std::string();
}

bool HasText(std::string_view body) {
  return !SplitLines(body).empty();
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && EqualsIgnoringCase(text.substr(0, start.size()), start);
}

std::optional<long> WholeNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Nine digits keep the value at 999999999 or less, which fits a 32-bit long. The sign is already
  // removed here, so "-" alone is refused as empty and "+12" gives 12.
  if (text.empty() || text.size() > 9) return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::optional<OnlineIndex> ReadOnlineIndex(std::string_view body) {
  if (!HasText(body)) return std::nullopt;
  OnlineIndex index;
  index.lines = SplitLines(body);
  const auto count = WholeNumber(index.lines[0]);
  if (!count || *count < 1 || *count > kMaxOnlinePages) return std::nullopt;
  index.count = static_cast<int>(*count);
  index.replacement_address = LineOr(index.lines, 1);
  for (int i = 1; i <= index.count; ++i) {
    // An empty address is added for a missing line, so page_addresses has exactly `count` entries
    // and Activation::StartPage can index it by page number.
    index.page_addresses.push_back(LineOr(index.lines, static_cast<std::size_t>(i) + 1));
  }
  return index;
}

std::vector<Replacement> ReadReplacementList(std::string_view body) {
  const std::vector<std::string> lines = SplitLines(body);
  if (lines.empty()) return {};
  const auto count = WholeNumber(lines[0]);
  if (!count || *count <= 0 || *count % 2 != 0) return {};
  std::vector<Replacement> pairs;
  // Pairs beyond the body's lines would all be empty and fail; a count of a hundred million on a
  // short body must not build them.
  for (long j = 1; j <= *count / 2 && static_cast<std::size_t>(2 * j - 1) < lines.size() &&
                   pairs.size() < kMaxReplacements;
       ++j) {
    pairs.push_back({LineOr(lines, static_cast<std::size_t>(2 * j - 1)),
                     LineOr(lines, static_cast<std::size_t>(2 * j))});
  }
  return pairs;
}

std::optional<OfflineIndex> ReadOfflineIndex(std::string_view content) {
  if (!HasText(content)) return std::nullopt;
  OfflineIndex index;
  index.lines = SplitLines(content);
  const auto count = WholeNumber(index.lines[0]);
  if (!count || *count < 0 || *count > kMaxOfflinePages) return std::nullopt;
  index.count = static_cast<int>(*count);
  return index;
}

std::string OfflineIndexName(std::string_view language_code) {
  return "Publ\\Index" + std::string(language_code) + ".INI";
}

std::optional<std::filesystem::path> SafeRelativePath(std::string_view path) {
  if (path.empty()) return std::nullopt;
  std::filesystem::path relative;
  std::size_t start = 0;
  // The test is <= so that a trailing separator shows up as an empty last part: for "Publ\" start
  // reaches 5, the size, and the path is refused. Without one, start ends at size + 1 and the loop
  // stops.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    for (char c : part) {
      // The cast matters where char is signed: bytes from 0x80 up would be negative and be taken
      // for control characters.
      if (c == ':' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    }
    relative /= std::string(part);
    start = end + 1;
  }
  return relative;
}

std::optional<std::filesystem::path> ReplacementDestination(std::string_view path) {
  auto relative = SafeRelativePath(path);
  if (!relative || *relative->begin() != "Publ") return std::nullopt;
  // "Publ\a\b\c.png" has four parts and passes; one folder more is refused, and so is "Publ"
  // alone.
  const std::ptrdiff_t parts = std::distance(relative->begin(), relative->end());
  if (parts < 2 || parts > kMaxReplacementParts) return std::nullopt;
  return relative;
}

}  // namespace orvanta
