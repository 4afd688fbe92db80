#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/fraction_exercise.hpp"
#include "calculation/fraction_input.hpp"
#include "calculation/fraction_texts.hpp"

// The fraction workings' words and the parser's refusals in each language of the language
// table (code page 1252).
namespace orvanta {

// The words of a language of the table (compared exactly); nothing for any other code.
std::optional<FractionTexts> FractionTextsFor(std::string_view language_code);

// The message for a refused exercise text, one sentence naming the refused piece; the default
// language's for a code not in the table.
std::string FractionRefusalMessage(const FractionRefusal& refusal, std::string_view language_code);

// What each task and method is called where the user picks it ("Simplify", "Common
// denominator", "Add and subtract", "Compare and order"; "From the prime factors", "By
// successive division").
std::string FractionTaskName(FractionTask task, std::string_view language_code);
std::string GcdMethodName(GcdMethod method, std::string_view language_code);

}  // namespace orvanta
