/*
 * Turns typed text into numbers in two stages: a list is cut at its separators, then each part
 * goes through the reader for single numbers, which trims spaces and drops grouping symbols. One
 * character that does not belong makes the result empty, so a caller gets the whole reading or
 * none of it.
 */
#include "practice/practice_entry.hpp"

#include <string>

#include "calculation/number_format.hpp"

namespace orvanta {
namespace {

// More digits than any step of an exercise holds; keeps the value within 64 bits.
constexpr std::size_t kMostDigits = 15;

}  // namespace

std::optional<int64_t> ReadEntryNumber(std::string_view text, std::string_view settings_line) {
  const char grouping = Ler_Config(settings_line).SimboloA;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c != grouping) {
      return std::nullopt;
    }
  }
  // A lone grouping symbol leaves no digits. The digit limit, which counts leading zeros too, also
  // keeps std::stoll from throwing.
  if (digits.empty() || digits.size() > kMostDigits) return std::nullopt;
  return std::stoll(digits);
}

std::optional<std::vector<int64_t>> ReadEntryNumbers(std::string_view text,
                                                     std::string_view settings_line,
                                                     std::string_view separators) {
  const char grouping = Ler_Config(settings_line).SimboloA;
  // If a space is the grouping symbol, "12 000, 18" is cut only at the comma and gives 12000 and
  // 18.
  const auto separates = [&](char c) {
    return c != grouping && separators.find(c) != std::string_view::npos;
  };
  std::vector<int64_t> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    if (separates(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !separates(text[end])) ++end;
    const std::optional<int64_t> number = ReadEntryNumber(text.substr(i, end - i), settings_line);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    i = end;
  }
  // Text made of separators alone ends here.
  if (numbers.empty()) return std::nullopt;
  return numbers;
}

std::optional<std::vector<int64_t>> ReadEntryFactors(std::string_view text,
                                                     std::string_view settings_line) {
  // Spaces, the multiplication sign, the middle dot, the letter x and the asterisk.
  return ReadEntryNumbers(text, settings_line, " \xD7\xB7xX*");
}

}  // namespace orvanta
