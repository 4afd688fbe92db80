#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation_texts.hpp"
#include "calculation/fraction_exercise.hpp"
#include "calculation/fraction_texts.hpp"

// The values the fraction workings arrive at, their lines and the one-line answer. Every
// function takes an exercise for which ValidExercise holds.
namespace orvanta {

// What a fraction working is written with: the settings line, the working's words (the GCD and
// LCM workings inside it are the existing ones) and the fraction words, of one language.
struct FractionContext {
  std::string_view settings_line;
  const CalculationTexts& texts;
  const FractionTexts& fraction_texts;
};

// A fraction in lowest terms (0 as 0/1).
ExactFraction Simplified(const ExactFraction& fraction);

// The fractions over the LCM of their denominators: the LCM, and for each fraction its
// multiplier (LCM ÷ denominator) and its new numerator.
struct CommonDenominator {
  mpz_class lcm;
  std::vector<mpz_class> multipliers;
  std::vector<mpz_class> numerators;
};
CommonDenominator CommonDenominatorOf(std::span<const Fraction> fractions);

// The signed combination of an add/subtract exercise over the common denominator, not
// simplified: numerator = the numerators combined, denominator = the LCM.
ExactFraction CombinedValue(const FractionExercise& exercise);

// The fractions' places from the least to the greatest (equal fractions in input order), and
// for each place but the last whether the next one is equal to it.
struct FractionOrder {
  std::vector<std::size_t> order;
  std::vector<bool> equal_to_next;
};
FractionOrder OrderOf(std::span<const Fraction> fractions);

// The answer on one line, plain digits without grouping: simplifying and adding give the
// result in lowest terms ("29/36", "7/4", "3" when the denominator is 1); the common
// denominator the equivalent fractions joined by ", " ("10/24, 9/24"); ordering the fractions as
// given, in order, joined by " < " and " = " ("7/12 < 5/8 < 2/3").
std::string FractionAnswer(const FractionExercise& exercise);

// The working's lines of the exercise, title first, the last line empty (as each operation's
// lines of working_lines.hpp), for a calculation's block.
std::vector<std::string> FractionWorkingLines(const FractionExercise& exercise,
                                              const FractionContext& context);

// A whole block: the calculation's marker line, the working and the separator line, as
// Montar_Bloco makes a calculation's.
std::vector<std::string> FractionBlock(std::string_view number, const FractionExercise& exercise,
                                       const FractionContext& context);

}  // namespace orvanta
