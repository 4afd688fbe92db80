/*
 * Turns typed text into numbers or factors, and writes a factor so that it can be read again. The
 * two list readers cut the text at their separators and give up at the first bad part, so a list
 * is either complete or nothing. Each part ends in the same check, which takes plain digits or
 * exactly the text the number format writes for that value.
 */
#include "practice/practice_entry.hpp"

#include <gmpxx.h>

#include <algorithm>
#include <limits>

#include "calculation/number_format.hpp"

namespace orvanta {
namespace {

// The signs that stand between the factors of a product.
constexpr std::string_view kProductSigns = " \xD7\xB7.xX*";

// Compared directly because std::isdigit must not be given a negative char, which signs such as ×
// can be in code page 1252.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Only spaces are trimmed. Blank text gives an empty view, which ReadNumberPart refuses.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The value of a run of digits, held to the 64-bit range.
int64_t DigitsValue(std::string_view digits) {
  // Leading zeros go first so that the length below reflects the size of the value: "007" counts
  // as one digit, and zeros alone are 0.
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return 0;
  digits.remove_prefix(first);
  // 18 digits always fit; more are read through a big number and held to the range.
  if (digits.size() <= 18) return std::stoll(std::string(digits));
  const mpz_class value(std::string(digits), 10);
  // Compared before std::stoll runs, since that throws beyond 64 bits: 9223372036854775808 is held
  // to 9223372036854775807.
  return value > std::numeric_limits<int64_t>::max() ? std::numeric_limits<int64_t>::max()
                                                     : std::stoll(std::string(digits));
}

// Digits alone, or digits grouped exactly as the number format writes their value.
std::optional<int64_t> ReadNumberPart(std::string_view part, std::string_view settings_line) {
  std::string digits;
  for (const char c : part) {
    if (IsDigit(c)) digits += c;
  }
  if (digits.empty()) return std::nullopt;
  // A difference in length means the part holds something besides digits. "4.096" and "40.96" both
  // leave 4096, but with the default settings only the first equals the formatted text.
  if (digits.size() != part.size()) {
    // For zeros alone the search finds nothing, and the minimum then keeps the last zero, so the
    // big number never gets an empty string.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    const mpz_class value(digits.substr(first), 10);
    if (PFormatNumInt(settings_line, value) != part) return std::nullopt;
  }
  return DigitsValue(digits);
}

}  // namespace

std::optional<int64_t> ReadEntryNumber(std::string_view text, std::string_view settings_line) {
  return ReadNumberPart(Trimmed(text), settings_line);
}

std::optional<std::vector<int64_t>> ReadEntryNumbers(std::string_view text,
                                                     std::string_view settings_line,
                                                     std::string_view separators) {
  // The grouping symbol stops being a separator even when listed as one: with a comma for
  // grouping, "4,096; 12" is cut into 4096 and 12.
  const char grouping = Ler_Config(settings_line).SimboloA;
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
  if (numbers.empty()) return std::nullopt;
  return numbers;
}

std::optional<std::vector<int64_t>> ReadEntryFactors(std::string_view text,
                                                     std::string_view settings_line) {
  const auto is_sign = [](char c) { return kProductSigns.find(c) != std::string_view::npos; };
  std::vector<int64_t> factors;
  std::size_t i = 0;
  while (i < text.size()) {
    if (is_sign(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !is_sign(text[end])) ++end;
    const std::string_view part = text.substr(i, end - i);
    // Refused here because ReadNumberPart would accept the zeros: "1.009" is cut into "1" and
    // "009", and the second would read as 9. A single "0" passes this test.
    if (part.size() > 1 && part.front() == '0') return std::nullopt;
    const std::optional<int64_t> factor = ReadNumberPart(part, settings_line);
    if (!factor) return std::nullopt;
    factors.push_back(*factor);
    i = end;
  }
  if (factors.empty()) return std::nullopt;
  return factors;
}

std::string WriteEntryFactor(int64_t factor, std::string_view settings_line) {
  const std::string grouped = PFormatNumInt(settings_line, mpz_class(std::to_string(factor), 10));
  // With a dot for grouping, 1009 would be written "1.009" and cut at the dot when read, so plain
  // digits are written instead.
  if (grouped.find_first_of(kProductSigns) == std::string::npos) return grouped;
  return std::to_string(factor);
}

}  // namespace orvanta
