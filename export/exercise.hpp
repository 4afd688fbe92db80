#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "calculation/calculation_block.hpp"

// What worksheets and practice share: an exercise's numbers and the kinds of exercise.
namespace orvanta {

// An exercise's numbers, in the order drawn or typed.
using Exercise = std::vector<int32_t>;

// The kinds of exercise. Each practises one of the working's operations: a worksheet asks for
// any of the operations together, a practice exercise for one kind.
enum class PracticeKind {
  kTable,               // the joint prime factor division table (the decomposition)
  kLcm,                 // the joint table, then the LCM's factors and value
  kGcdFromFactors,      // each number's prime factors, then the shared factors and the GCD
  kSuccessiveDivision,  // the divisions of the GCD by successive division, then the GCD
  // Fractions, whose exercise holds each fraction's numerator and denominator in turn.
  kSimplifyFraction,  // the GCD of numerator and denominator, then both divided by it
  kAddFractions,      // the LCM of the denominators, the multipliers, the new numerators, the
                      // sum, then the sum simplified
};

inline constexpr PracticeKind kPracticeKinds[] = {PracticeKind::kTable,
                                                  PracticeKind::kLcm,
                                                  PracticeKind::kGcdFromFactors,
                                                  PracticeKind::kSuccessiveDivision,
                                                  PracticeKind::kSimplifyFraction,
                                                  PracticeKind::kAddFractions};

// The operation each kind practises, in the order of the kinds.
inline constexpr Operation kPractisedOperations[] = {
    Operation::kFactorization,      Operation::kLcm, Operation::kGcd,
    Operation::kSuccessiveDivision, Operation::kGcd, Operation::kLcm};
static_assert(std::size(kPractisedOperations) == std::size(kPracticeKinds));

constexpr Operation PractisedOperation(PracticeKind kind) {
  return kPractisedOperations[static_cast<std::size_t>(kind)];
}

// Whether the kind's exercise is made of fractions.
constexpr bool IsFractionKind(PracticeKind kind) {
  return kind == PracticeKind::kSimplifyFraction || kind == PracticeKind::kAddFractions;
}

// Whether the operations ask for the kind.
constexpr bool Asks(const OperationFlags& operations, PracticeKind kind) {
  return operations[IndexOf(PractisedOperation(kind))];
}

// The operations that ask for the kind alone.
constexpr OperationFlags FlagsOf(PracticeKind kind) {
  return FlagsOf({PractisedOperation(kind)});
}

}  // namespace orvanta
