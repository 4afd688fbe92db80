#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

// Writing and reading numbers with the number-format settings.
//
// The core operations take the settings explicitly. The "P" operations take the current
// settings line (Linha_Config) and decode it afresh on every call, so a reloaded line takes
// effect at once. All texts are code page 1252.
namespace orvanta {

inline constexpr std::string_view kDefaultSettingsLine = ",2N.10";

struct Config_Numerica {
  char SimboloD = ',';
  int CasasD = 2;
  bool OcultarD = false;
  char SimboloA = '.';
  int Agrupamento = 1;
  int Zero = 0;
};

// The main window's decoding of a settings line: symbols and grouping style only; the other
// fields keep the default line's values.
Config_Numerica Ler_Config(std::string_view settings_line);

// Inserts the grouping symbol into a run of decimal digits (no sign) by grouping style 0-3.
std::string GroupDigits(std::string_view digits, std::string_view symbol, int style);

// The integer part (truncated toward zero) of a value, grouped. Every finite value is written
// with all the digits of its integer part; a value that is not finite is written as "0".
std::string FormatNumInt(double value, std::string_view grouping_symbol, int style);
std::string FormatNumInt(const mpz_class& value, std::string_view grouping_symbol, int style);

std::string FormatNum(double value, std::string_view grouping_symbol,
                      std::string_view decimal_symbol, int style, int places, int zero, bool hide);

// A typed text read digit for digit, with the cleaning rules of CFormatNum but never through a
// real: however many digits were typed, none is rounded or lost.
struct TypedNumber {
  bool negative = false;    // a "-" in front of a value other than zero
  std::string whole = "0";  // the whole part's digits, without leading zeros
  std::string fraction;     // the fraction's digits, without trailing zeros

  // The whole part with its sign: the value truncated toward zero.
  mpz_class Whole() const;
};

TypedNumber ReadTypedNumber(std::string_view text, std::string_view grouping_symbol,
                            std::string_view decimal_symbol);

// Reads a typed text. A text that cleans to nothing, or whose value is too large to be held as
// a real, reads 0.
double CFormatNum(std::string_view text, std::string_view grouping_symbol,
                  std::string_view decimal_symbol);

// The integer part of the typed number, taken from its digits, held to the signed 32-bit range
// (values beyond it give the nearest end of the range). Never fails.
int32_t CFormatNumInt(std::string_view text, std::string_view grouping_symbol,
                      std::string_view decimal_symbol);

std::string PFormatNumInt(std::string_view settings_line, double value);
std::string PFormatNumInt(std::string_view settings_line, const mpz_class& value);
double PCFormatNum(std::string_view settings_line, std::string_view text);
int32_t PCFormatNumInt(std::string_view settings_line, std::string_view text);

// The same readings and writings of a typed number, exactly, with the current settings.
TypedNumber ReadTypedNumber(std::string_view settings_line, std::string_view text);
// The whole part, grouped as PFormatNumInt groups it: what a value field shows once left.
std::string PFormatNumInt(std::string_view settings_line, const TypedNumber& number);
// The whole number in the notation of the settings line: the whole part grouped as
// PFormatNumInt groups it, then the fraction (if any) after the decimal symbol. It reads back
// with the same settings as the same number.
std::string FormatTypedNumber(std::string_view settings_line, const TypedNumber& number);

// Whether two settings lines read and write whole numbers alike: the same reading symbols, the
// same written grouping symbol and style. Lines that differ only in decimal places, hidden
// decimals or the leading zero are alike.
bool SameNotation(std::string_view settings_line, std::string_view other_settings_line);

// The plain number text that the Calculate command stores for a typed text: the digits typed,
// with a leading "-" when negative, no grouping, and the fraction (if any) after the current
// decimal symbol, so the text reads back with the same settings as the number that was typed.
std::string PlainNumberText(std::string_view settings_line, std::string_view text);
std::string PlainNumberText(std::string_view settings_line, const TypedNumber& number);

}  // namespace orvanta
