/*
 * Converts between numbers and their displayed text. Reading goes through CleanNumberText, which
 * reduces typed text to a sign, digits and one point; ReadTypedNumber then keeps the digits as
 * strings, while CFormatNum turns them into a double. Writing obtains a run of digits from the
 * value, and GroupDigits puts in the separators. The functions that take a settings line decode it
 * through Ler_Config and keep nothing between calls. Reading uses the grouping symbol from
 * Ler_Config, whereas writing uses the one from StoredGroupingSymbol, and the two can differ.
 */
#include "calculation/number_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace orvanta {
namespace {

// The view points at the caller's own character, so that character must outlive it. This is why
// callers first put the symbol in a local variable or pass a member of a local Config_Numerica.
std::string_view Symbol(const char& c) {
  return std::string_view(&c, 1);
}

// The decimal digits of the absolute integer part of a finite value. Up to 2^53 every integer
// is held exactly; beyond it the digits are those of the shortest decimal text that reads back
// as the same real (a calculator's 1.23456789012346e19 is 12345678901234600000, not the
// binary expansion 12345678901234599936).
std::string IntegerDigits(double value) {
  if (!std::isfinite(value)) return "0";
  const double absolute = std::trunc(std::fabs(value));
  char digits[40];
  if (absolute < 9007199254740992.0) {
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<int64_t>(absolute)).ptr;
    return std::string(digits, end);
  }
  const auto end =
      std::to_chars(digits, digits + sizeof digits, absolute, std::chars_format::scientific).ptr;
  const std::string_view text(digits, static_cast<std::size_t>(end - digits));
  const std::size_t exponent_mark = text.find('e');
  std::string result;
  for (char c : text.substr(0, exponent_mark)) {
    if (c != '.') result += c;
  }
  const int exponent = std::atoi(std::string(text.substr(exponent_mark + 1)).c_str());
  // Pads with zeros up to the exponent + 1 digits of the integer: 1.23456789012346e19 has 15
  // digits and exponent 19, so 5 zeros follow. The count cannot go below zero, since the shortest
  // text never needs more digits than the integer itself has.
  result.append(static_cast<std::size_t>(exponent + 1) - result.size(), '0');
  return result;
}

// A value written in fixed notation with at most 15 significant digits: integer part digits
// and fraction digits (no trailing zeros), of the absolute value.
struct DecimalText {
  std::string integer;
  std::string fraction;
};

// Splits a value at its decimal point by way of scientific notation. For 1234.5 the mantissa
// digits trim to "12345" and the exponent is 3, so four digits go to the integer part and "5" to
// the fraction.
DecimalText GeneralDecimal(double value) {
  if (!std::isfinite(value)) return {"0", ""};
  const double absolute = std::fabs(value);
  // Whole values leave here so that they keep all their digits instead of being rounded to 15.
  if (std::trunc(absolute) == absolute) return {IntegerDigits(absolute), ""};
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", absolute);
  std::string mantissa;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') mantissa += *p;
  }
  const int exponent = std::atoi(p + 1);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const int integer_digits = exponent + 1;
  if (integer_digits <= 0) {
    // Zeros between the point and the first significant digit are restored: 0.05 has exponent -2,
    // giving one zero and the fraction "05".
    return {"0", std::string(static_cast<std::size_t>(-integer_digits), '0') + mantissa};
  }
  // Reached when rounding to 15 digits removes the fraction: 99999999999999.99 becomes mantissa
  // "1" with exponent 14, which is padded to 100000000000000.
  if (static_cast<std::size_t>(integer_digits) >= mantissa.size()) {
    return {mantissa + std::string(static_cast<std::size_t>(integer_digits) - mantissa.size(), '0'),
            ""};
  }
  const auto split = static_cast<std::size_t>(integer_digits);
  return {mantissa.substr(0, split), mantissa.substr(split)};
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Reads by position: the decimal symbol at 0, the grouping symbol at 3 and the style at 4. A line
// shorter than six characters gives the defaults, and a style outside 0 to 3 becomes 1.
Config_Numerica Ler_Config(std::string_view line) {
  Config_Numerica config;
  if (line.size() < 6) return config;
  config.SimboloD = line[0];
  config.SimboloA = line[3] != line[0] ? line[3] : '.';
  config.Agrupamento = (line[4] >= '0' && line[4] <= '3') ? line[4] - '0' : 1;
  return config;
}

// For 1234567 and a comma, style 1 gives 1,234,567, style 2 gives 1,23,45,67 and style 3 gives
// 12,34,567; any other style leaves the digits plain. The input must carry no sign, as it would be
// counted as a digit.
std::string GroupDigits(std::string_view digits, std::string_view symbol, int style) {
  const std::size_t n = digits.size();
  std::string result;
  result.reserve(n + n * symbol.size() / 2 + 1);
  auto group_in = [&](std::string_view part, std::size_t size) {
    std::string text;
    text.reserve(part.size() + (part.size() / size + 1) * symbol.size());
    std::size_t first = part.size() % size;
    // When the length divides evenly the first group is a full one; otherwise it would be empty
    // and the text would start with a symbol.
    if (first == 0) first = size;
    text.append(part.substr(0, first));
    for (std::size_t i = first; i < part.size(); i += size) {
      text.append(symbol);
      text.append(part.substr(i, size));
    }
    return text;
  };
  switch (style) {
    case 1:
      return n > 3 ? group_in(digits, 3) : std::string(digits);
    case 2:
      return n > 2 ? group_in(digits, 2) : std::string(digits);
    case 3: {
      if (n <= 3) return std::string(digits);
      const std::string_view front = digits.substr(0, n - 3);
      result = front.size() > 2 ? group_in(front, 2) : std::string(front);
      result += symbol;
      result += digits.substr(n - 3);
      return result;
    }
    default:
      return std::string(digits);
  }
}

std::string FormatNumInt(const mpz_class& value, std::string_view symbol, int style) {
  const std::string digits = mpz_class(abs(value)).get_str();
  return (value < 0 ? "-" : "") + GroupDigits(digits, symbol, style);
}

std::string FormatNumInt(double value, std::string_view symbol, int style) {
  const std::string digits = IntegerDigits(value);
  // The sign depends on the digits as well as on the value, so -0.5, which truncates to "0", is
  // not written as "-0".
  const bool negative = std::isfinite(value) && value < 0 && digits != "0";
  return (negative ? "-" : "") + GroupDigits(digits, symbol, style);
}

// Rounds on the decimal digits instead of in binary, then joins sign, grouped integer part and
// fraction. A negative number of places counts as none.
std::string FormatNum(double value, std::string_view grouping_symbol,
                      std::string_view decimal_symbol, int style, int places, int zero, bool hide) {
  DecimalText decimal = GeneralDecimal(value);
  mpz_class integer(decimal.integer);
  std::string fraction = decimal.fraction;
  const std::size_t kept_places = places < 0 ? 0 : static_cast<std::size_t>(places);
  if (kept_places < fraction.size()) {
    // The first dropped digit alone decides, and it takes 6 or more to round up: at one place 1.26
    // gives 1.3 and 1.25 gives 1.2.
    const bool round = fraction[kept_places] >= '6';
    fraction.resize(kept_places);
    if (round) {
      std::size_t i = fraction.size();
      bool carry = true;
      while (carry && i > 0) {
        --i;
        if (fraction[i] == '9') {
          fraction[i] = '0';
        } else {
          ++fraction[i];
          carry = false;
        }
      }
      // A carry that runs through all the kept places moves into the integer part: 9.97 at one
      // place turns its fraction into 0 and its integer part into 10.
      if (carry) ++integer;
    }
  } else if (fraction.size() < kept_places && !(hide && fraction.empty())) {
    // Short fractions are filled with zeros, so 2.5 at two places shows 50 after the symbol. With
    // hide set, a whole value gets no decimals.
    fraction.append(kept_places - fraction.size(), '0');
  }
  std::string t = GroupDigits(integer.get_str(), grouping_symbol, style);
  // With zero equal to 1, a lone 0 before the decimal symbol is left out, so 0.5 starts with the
  // symbol; a plain 0 without decimals gives an empty text.
  if (integer == 0 && zero == 1) t.clear();
  std::string result = value < 0 ? "-" : "";
  result += t;
  if (!fraction.empty()) {
    result += decimal_symbol;
    result += fraction;
  }
  return result;
}

namespace {

// The text cleaned by the reading rules: an optional "-", digits and at most one ".", the kept
// decimal mark; "0" when nothing of a number is left.
std::string CleanNumberText(std::string_view text, std::string_view grouping_symbol,
                            std::string_view decimal_symbol) {
  const char grouping = grouping_symbol.empty() ? '\0' : grouping_symbol[0];
  const char decimal = decimal_symbol.empty() ? '\0' : decimal_symbol[0];
  const bool has_grouping = !grouping_symbol.empty();
  const bool has_decimal = !decimal_symbol.empty();
  std::string clean;
  bool view_mark = false;
  // Scanning from the right keeps the last decimal symbol and drops earlier ones: with a comma as
  // the decimal symbol, "1,2,3" cleans to "12.3". The characters are gathered in reverse and
  // turned round at the end.
  for (std::size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    if (has_grouping && c == grouping) continue;
    if (has_decimal && c == decimal) {
      if (!view_mark) {
        view_mark = true;
        clean += '.';
      }
      continue;
    }
    if (c == '-') {
      // A minus counts only as the very first character; after a leading space it is dropped like
      // other stray characters.
      if (i == 0) clean += '-';
      continue;
    }
    if (Digit(c)) clean += c;
  }
  std::string number(clean.rbegin(), clean.rend());
  if (number.empty() || number == "-" || number == "." || number == "-.") return "0";
  return number;
}

}  // namespace

mpz_class TypedNumber::Whole() const {
  // With no base given, GMP picks one from the prefix and would read "010" as octal 8. The whole
  // member must therefore have no leading zeros, which ReadTypedNumber ensures.
  mpz_class value(whole);
  return negative ? mpz_class(-value) : value;
}

// The views all point into clean, and the result copies what it needs before clean is destroyed.
// With a comma as decimal symbol, "-007,50" gives whole "7", fraction "5" and a negative sign.
TypedNumber ReadTypedNumber(std::string_view text, std::string_view grouping_symbol,
                            std::string_view decimal_symbol) {
  const std::string clean = CleanNumberText(text, grouping_symbol, decimal_symbol);
  std::string_view rest = clean;
  const bool minus = !rest.empty() && rest.front() == '-';
  if (minus) rest.remove_prefix(1);
  const std::size_t mark = rest.find('.');
  std::string_view whole = rest.substr(0, mark);
  std::string_view fraction = mark == std::string_view::npos ? "" : rest.substr(mark + 1);
  while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);

  TypedNumber number;
  // When only zeros stood before the mark, the member keeps its initial "0", so whole is not left
  // empty.
  if (!whole.empty()) number.whole = whole;
  number.fraction = fraction;
  // The sign is kept only if some nonzero digit remains: "-0,5" is negative, "-0,00" is not.
  number.negative = minus && (!whole.empty() || !fraction.empty());
  return number;
}

double CFormatNum(std::string_view text, std::string_view grouping_symbol,
                  std::string_view decimal_symbol) {
  const std::string number = CleanNumberText(text, grouping_symbol, decimal_symbol);
  double value = 0.0;
  const char* start = number.data();
  const char* end = number.data() + number.size();
  // from_chars expects "." whatever the locale, which is why CleanNumberText writes that mark. A
  // result outside the range of a double is reported as an error and gives 0.
  const auto [ptr, error] = std::from_chars(start, end, value);
  if (error != std::errc() || ptr != end || !std::isfinite(value)) return 0.0;
  return value;
}

int32_t CFormatNumInt(std::string_view text, std::string_view grouping_symbol,
                      std::string_view decimal_symbol) {
  const mpz_class whole = ReadTypedNumber(text, grouping_symbol, decimal_symbol).Whole();
  // Both limits are tested on the GMP value before it is narrowed, so 3000000000 gives 2147483647
  // instead of wrapping round.
  if (whole > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (whole < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(whole.get_si());
}

namespace {
// The character exactly as stored, for writing. Ler_Config replaces it with "." for reading when
// it equals the decimal symbol.
char StoredGroupingSymbol(std::string_view line) {
  return line.size() >= 6 ? line[3] : '.';
}
int StoredGrouping(std::string_view line) {
  return Ler_Config(line).Agrupamento;
}
}  // namespace

// The stored grouping symbol is compared besides SimboloA because two lines can agree on the
// symbol they read and still write different ones.
bool SameNotation(std::string_view settings_line, std::string_view other_settings_line) {
  const Config_Numerica one = Ler_Config(settings_line);
  const Config_Numerica other = Ler_Config(other_settings_line);
  return one.SimboloD == other.SimboloD && one.SimboloA == other.SimboloA &&
         one.Agrupamento == other.Agrupamento &&
         StoredGroupingSymbol(settings_line) == StoredGroupingSymbol(other_settings_line);
}

std::string PFormatNumInt(std::string_view settings_line, double value) {
  const char symbol = StoredGroupingSymbol(settings_line);
  return FormatNumInt(value, Symbol(symbol), StoredGrouping(settings_line));
}

std::string PFormatNumInt(std::string_view settings_line, const mpz_class& value) {
  const char symbol = StoredGroupingSymbol(settings_line);
  return FormatNumInt(value, Symbol(symbol), StoredGrouping(settings_line));
}

double PCFormatNum(std::string_view settings_line, std::string_view text) {
  const Config_Numerica config = Ler_Config(settings_line);
  return CFormatNum(text, Symbol(config.SimboloA), Symbol(config.SimboloD));
}

int32_t PCFormatNumInt(std::string_view settings_line, std::string_view text) {
  const Config_Numerica config = Ler_Config(settings_line);
  return CFormatNumInt(text, Symbol(config.SimboloA), Symbol(config.SimboloD));
}

TypedNumber ReadTypedNumber(std::string_view settings_line, std::string_view text) {
  const Config_Numerica config = Ler_Config(settings_line);
  return ReadTypedNumber(text, Symbol(config.SimboloA), Symbol(config.SimboloD));
}

std::string PFormatNumInt(std::string_view settings_line, const TypedNumber& number) {
  const char symbol = StoredGroupingSymbol(settings_line);
  // The fraction is not shown here, so "-0,5" has to appear as "0" without its minus.
  return (number.negative && number.whole != "0" ? "-" : "") +
         GroupDigits(number.whole, Symbol(symbol), StoredGrouping(settings_line));
}

namespace {
// Takes the whole part as a separate argument so that the grouped and the plain form share the
// same handling of sign and fraction. The minus stays even before "0", since the fraction that
// makes the number negative is written too.
std::string WriteTypedNumber(std::string_view settings_line, const TypedNumber& number,
                             std::string_view whole) {
  std::string text = number.negative ? "-" : "";
  text += whole;
  if (!number.fraction.empty()) {
    text += Ler_Config(settings_line).SimboloD;
    text += number.fraction;
  }
  return text;
}
}  // namespace

std::string FormatTypedNumber(std::string_view settings_line, const TypedNumber& number) {
  const char symbol = StoredGroupingSymbol(settings_line);
  return WriteTypedNumber(settings_line, number,
                          GroupDigits(number.whole, Symbol(symbol), StoredGrouping(settings_line)));
}

// With the default line, "1.234,50" becomes "1234,5": the grouping goes, and so do zeros at the
// end of the fraction.
std::string PlainNumberText(std::string_view settings_line, std::string_view text) {
  return PlainNumberText(settings_line, ReadTypedNumber(settings_line, text));
}

std::string PlainNumberText(std::string_view settings_line, const TypedNumber& number) {
  return WriteTypedNumber(settings_line, number, number.whole);
}

}  // namespace orvanta
