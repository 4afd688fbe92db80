#include "calculation/inputs.hpp"

#include <cmath>

#include "calculation/number_format.hpp"

namespace orvanta {
namespace {

// Every pass counts a text as the integer part of the value its field would show once left.
double IntegerPart(std::string_view settings_line, std::string_view text) {
  return std::trunc(PCFormatNum(settings_line, text));
}

constexpr double kLargestValue = 2147483647.0;

}  // namespace

std::string NormalizeField(std::string_view text, std::string_view settings_line) {
  return PFormatNumInt(settings_line, PCFormatNum(settings_line, text));
}

OrganizedValues OrganizarValores(const FieldTexts& texts, std::string_view settings_line) {
  OrganizedValues result;
  result.texts = texts;
  const std::string zero = PFormatNumInt(settings_line, 0.0);

  for (auto& text : result.texts) {
    if (IntegerPart(settings_line, text) > kLargestValue) text = zero;
  }

  bool one_seen = false;
  for (auto& text : result.texts) {
    if (IntegerPart(settings_line, text) != 1.0) continue;
    if (one_seen) text = zero;
    one_seen = true;
  }

  CalculationState& state = result.state;
  for (const auto& text : result.texts) {
    const double value = IntegerPart(settings_line, text);
    if (value > 0) state.Valores[state.Qtd_Valores++] = static_cast<int32_t>(value);
  }
  return result;
}

}  // namespace orvanta
