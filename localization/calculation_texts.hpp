#pragma once

#include <optional>
#include <string_view>

#include "calculation/calculation_texts.hpp"

namespace orvanta {

// The working's fixed words in a language of the language table (compared exactly); nothing for
// any other code.
std::optional<CalculationTexts> CalculationTextsFor(std::string_view language_code);

}  // namespace orvanta
