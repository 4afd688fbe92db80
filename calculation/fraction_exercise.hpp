#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A fraction exercise as the pupil states it: what to do and the fractions to do it with.
namespace orvanta {

enum class FractionTask {
  kSimplify,           // one fraction, in lowest terms
  kCommonDenominator,  // 2 to 10 fractions over the LCM of their denominators
  kAddSubtract,        // 2 to 10 fractions joined by + and -
  kOrder,              // 2 to 10 fractions compared and written in order
};

// How the GCD of a simplification is worked: from the prime factors or by successive division.
enum class GcdMethod {
  kPrimeFactors,
  kSuccessiveDivision,
};

// Numerators 0 to this, denominators 1 to this.
inline constexpr std::uint32_t kLargestFractionTerm = 2147483647;
// The fractions of an exercise other than a simplification.
inline constexpr std::size_t kFewestFractions = 2;
inline constexpr std::size_t kMostFractions = 10;

struct Fraction {
  std::uint32_t numerator = 0;
  std::uint32_t denominator = 1;
  friend bool operator==(const Fraction&, const Fraction&) = default;
};

struct FractionExercise {
  FractionTask task = FractionTask::kSimplify;
  std::vector<Fraction> fractions;
  // For kAddSubtract, '+' or '-' before each fraction after the first (fractions.size() - 1 of
  // them); empty for every other task.
  std::vector<char> signs;
  // Used where the working simplifies (kSimplify, kAddSubtract).
  GcdMethod method = GcdMethod::kPrimeFactors;
  friend bool operator==(const FractionExercise&, const FractionExercise&) = default;
};

// A value the working arrives at, exact whatever its size; the denominator is never 0.
struct ExactFraction {
  mpz_class numerator;
  mpz_class denominator = 1;
};

// Whether an exercise is one the engine works: its task's count of fractions, every
// denominator from 1, every term within kLargestFractionTerm, the signs as the task asks, and
// for kAddSubtract a result not below zero. Parsed exercises always are.
bool ValidExercise(const FractionExercise& exercise);

// The exercise written back as a pupil types it, in the number format of the settings line
// ("5/12 + 7/18", "2/3; 5/8; 7/12", grouped as the value fields group): it parses back, with the
// same settings and task, as the same exercise.
std::string ExerciseText(const FractionExercise& exercise, std::string_view settings_line);

}  // namespace orvanta
