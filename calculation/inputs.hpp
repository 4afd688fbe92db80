#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

inline constexpr std::size_t kFieldCount = 10;
using FieldTexts = std::array<std::string, kFieldCount>;

// The organized inputs: slots 1..Qtd_Valores (here 0..Qtd_Valores-1) hold values from 1 to
// 2147483647 in input order, at most one of them 1; later slots hold 0.
struct CalculationState {
  std::array<int32_t, kFieldCount> Valores{};
  uint8_t Qtd_Valores = 0;
};

struct OrganizedValues {
  CalculationState state;
  FieldTexts texts;  // the ten texts, some replaced by the formatted zero
};

OrganizedValues OrganizarValores(const FieldTexts& texts, std::string_view settings_line);

// What a value field shows once the user leaves it: the whole part of the number typed, from
// its digits exactly however many there are, grouped with the current settings.
std::string NormalizeField(std::string_view text, std::string_view settings_line);

// A field's text, read with the settings line that was in force, written in the notation of the
// new one: the same number (its fraction too, if it still has one), so that nothing reads it
// differently once the new line takes effect. Lines of the same notation leave it as it is.
std::string RewriteInNewNotation(std::string_view text, std::string_view old_settings_line,
                                 std::string_view new_settings_line);

}  // namespace orvanta
