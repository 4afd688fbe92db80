/*
 * Prepares the value fields for calculation and rewrites their texts. OrganizarValores makes three
 * passes whose order matters: oversized values become zero, then repeated ones, and the last pass
 * collects what is still positive.
 */
#include "calculation/inputs.hpp"

#include <gmpxx.h>

#include "calculation/number_format.hpp"

namespace orvanta {
namespace {

// Every pass counts a text as the whole part of the number its field would show once left,
// taken from the digits typed: "2147483646,9999999" counts as 2147483646.
mpz_class WholePart(std::string_view settings_line, std::string_view text) {
  return ReadTypedNumber(settings_line, text).Whole();
}

constexpr long kLargestValue = 2147483647;

}  // namespace

std::string NormalizeField(std::string_view text, std::string_view settings_line) {
  return PFormatNumInt(settings_line, ReadTypedNumber(settings_line, text));
}

std::string RewriteInNewNotation(std::string_view text, std::string_view old_settings_line,
                                 std::string_view new_settings_line) {
  if (SameNotation(old_settings_line, new_settings_line)) return std::string(text);
  return FormatTypedNumber(new_settings_line, ReadTypedNumber(old_settings_line, text));
}

OrganizedValues OrganizarValores(const FieldTexts& texts, std::string_view settings_line) {
  OrganizedValues result;
  result.texts = texts;
  const std::string zero = PFormatNumInt(settings_line, 0.0);

  for (auto& text : result.texts) {
    // Zeroing here lets the last pass narrow to 32 bits without loss.
    if (WholePart(settings_line, text) > kLargestValue) text = zero;
  }

  bool one_seen = false;
  for (auto& text : result.texts) {
    if (WholePart(settings_line, text) != 1) continue;
    // The first 1 stays and later ones become zero: 1, 6, 1 turns into 1, 6, 0.
    if (one_seen) text = zero;
    one_seen = true;
  }

  CalculationState& state = result.state;
  for (const auto& text : result.texts) {
    const mpz_class value = WholePart(settings_line, text);
    // Zero and negative values are passed over without leaving a gap: 0, 6, 0, 4 is stored as 6, 4
    // with Qtd_Valores at 2.
    if (value > 0) state.Valores[state.Qtd_Valores++] = static_cast<int32_t>(value.get_si());
  }
  return result;
}

}  // namespace orvanta
