#pragma once

#include <string>

namespace orvanta {

// The fixed words of the fraction workings, in one language (code page 1252); FractionTextsFor
// (localization/fraction_texts.hpp) gives those of each language. A sentence's "%1", "%2", ...
// stand for the values the working puts in.
struct FractionTexts {
  std::string SimplifyTitle;
  std::string CommonDenominatorTitle;
  std::string AddSubtractTitle;
  std::string OrderTitle;

  // Simplifying.
  std::string DivideByGcd;         // "Numerator and denominator divided by their GCD, %1:"
  std::string SimplifiedSentence;  // %1 the fraction, %2 the GCD, %3 the result
  std::string AlreadySimplest;     // %1 the fraction: their GCD is 1
  std::string ZeroNumerator;       // %1 the fraction: a numerator of 0 gives 0
  std::string LargeForFactors;     // the numbers are too large to factor: successive division
  std::string SimplifyResult;      // "Simplifying the result:"

  // The common denominator.
  std::string Multipliers;                // "Each fraction's multiplier (LCM ÷ denominator):"
  std::string EquivalentFractions;        // "The equivalent fractions:"
  std::string CommonDenominatorSentence;  // %1 the LCM, %2 the fractions, %3 the equivalent ones

  // Adding and subtracting.
  std::string CombineNumerators;  // %1 the LCM: "Over 36, the numerators combined:"
  std::string MixedNumber;        // "As a mixed number:"
  std::string SumSentence;        // %1 the exercise, %2 the result, %3 the LCM, %4 combined
  std::string SumLowestSentence;  // the same, when the numerators give the result at once
  std::string MixedSentence;      // %1 the result, %2 the mixed number

  // Comparing and ordering.
  std::string CompareNumerators;  // %1 the LCM: "Over 24, the numerators compared:"
  std::string OrderSentence;      // %1 the LCM, %2 the numerators, %3 the fractions in order
};

}  // namespace orvanta
