#include "document/document_file.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

#include "document/text_file.hpp"

namespace orvanta {

namespace {

constexpr std::size_t kLinesPerCalculation = 12;

bool DigitsOnly(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digit string (no sign) as a number, when it is not above `limit`; nothing otherwise. A
// string of any length is judged without overflow.
std::optional<std::size_t> NumberUpTo(std::string_view digits, std::size_t limit) {
  std::size_t value = 0;
  for (const char c : digits) {
    const auto digit = static_cast<std::size_t>(c - '0');
    if (value > limit / 10) return std::nullopt;
    value *= 10;
    if (digit > limit - value) return std::nullopt;
    value += digit;
  }
  return value;
}

}  // namespace

std::string Gravar_Documento(const std::vector<std::string>& lines) {
  return JoinLines(lines);
}

DocumentReading Ler_Documento(std::string_view bytes) {
  DocumentReading reading;
  if (bytes.find('\0') != std::string_view::npos) {
    reading.refusal = DocumentRefusal::kNullCharacter;
    return reading;
  }
  std::vector<std::string> lines = SplitLines(bytes);
  if (lines.empty()) {
    reading.refusal = DocumentRefusal::kWithoutFirstLine;
    return reading;
  }
  std::string_view count_text = lines.front();
  const bool negative = count_text.starts_with('-');
  if (negative) count_text.remove_prefix(1);
  if (!DigitsOnly(count_text)) {
    reading.refusal = DocumentRefusal::kInvalidCount;
    return reading;
  }
  std::size_t count = 0;
  if (!negative) {
    // The most calculations these lines can hold.
    const std::size_t limit = std::min<std::size_t>((lines.size() - 1) / kLinesPerCalculation,
                                                    std::numeric_limits<int>::max());
    const std::optional<std::size_t> number = NumberUpTo(count_text, limit);
    if (!number) {
      reading.refusal = DocumentRefusal::kInsufficientLines;
      return reading;
    }
    count = *number;
  }
  reading.lines = std::move(lines);
  reading.count = static_cast<int>(count);
  return reading;
}

}  // namespace orvanta
