#pragma once

#include <cstdint>
#include <vector>

#include "export/exercise.hpp"
#include "export/practice_sheet.hpp"

// Fractions drawn for pupils, for the fraction worksheets and the fraction practice kinds: small
// denominators, each fraction drawn in lowest terms, by SheetRandom's rule so that a seed gives
// the same fractions everywhere. An exercise holds each fraction's numerator and denominator in
// turn: {84, 360} is 84/360.
namespace orvanta {

// The denominators fractions are drawn with: those of school exercises, whose LCMs a pupil
// reaches by hand.
inline constexpr int32_t kDrawnDenominators[] = {2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 16, 18, 20, 24};
// No drawn sum or ordering needs a common denominator above this.
inline constexpr int64_t kLargestDrawnLcm = 120;

// A fraction that simplifies: one in lowest terms (denominator 2 to 12, now and then improper)
// with numerator and denominator multiplied by a factor from 2 to 12, which is its GCD.
Exercise DrawFractionToSimplify(SheetRandom& random);

// `count` fractions (2 to 4) with different denominators, each in lowest terms and below 1,
// whose common denominator is at most kLargestDrawnLcm. When `subtracting`, `signs` receives
// the sign before each fraction after the first ('+' or '-'), drawn so that the result never
// falls below zero on the way; otherwise every sign is '+'. The result simplifies when
// `simplifies` asks it to (its numerator and the common denominator share a factor) and stays
// in lowest terms otherwise, whenever the draw allows it.
Exercise DrawFractionsToCombine(SheetRandom& random, int count, bool subtracting, bool simplifies,
                                std::vector<char>& signs);

// `count` fractions (2 to 4) to put in order, drawn as those to combine; now and then (with
// three or more) the last is the first again with its terms doubled or tripled (2/3 and 4/6).
Exercise DrawFractionsToOrder(SheetRandom& random, int count);

}  // namespace orvanta
