#pragma once

#include <cstdint>
#include <vector>

#include "practice/practice_exercise.hpp"

// Numbers drawn for a practice exercise, by the practice sheets' drawing rule: the same seed
// gives the same numbers everywhere.
namespace orvanta {

// The levels: the largest number a draw may give.
inline constexpr int32_t kPracticeLevels[] = {100, 1000, 10000};

// `count` numbers (2 to 4; always 2 for the successive division), different, from 2 to `level`
// and worth doing as a practice sheet's exercises are. For the fraction kinds, whatever the
// count and level: a fraction to simplify (one in six already in lowest terms), or two fractions
// to add (fraction_draw.hpp).
Exercise DrawPracticeNumbers(PracticeKind kind, int count, int32_t level, uint32_t seed);

}  // namespace orvanta
