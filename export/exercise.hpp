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

// A kind of exercise is one of the working's operations, in the order of OperationFlags: a
// worksheet asks for any of them together, a practice exercise for one.
enum class PracticeKind {
  kTable,               // the joint prime factor division table (the decomposition)
  kLcm,                 // the joint table, then the LCM's factors and value
  kGcdFromFactors,      // each number's prime factors, then the shared factors and the GCD
  kSuccessiveDivision,  // the divisions of the GCD by successive division, then the GCD
};

inline constexpr PracticeKind kPracticeKinds[] = {PracticeKind::kTable, PracticeKind::kLcm,
                                                  PracticeKind::kGcdFromFactors,
                                                  PracticeKind::kSuccessiveDivision};
static_assert(std::size(kPracticeKinds) == OperationFlags{}.size());

// Whether the operations ask for the kind.
constexpr bool Asks(const OperationFlags& operations, PracticeKind kind) {
  return operations[static_cast<std::size_t>(kind)];
}

// The operations that ask for the kind alone.
constexpr OperationFlags FlagsOf(PracticeKind kind) {
  OperationFlags flags{};
  flags[static_cast<std::size_t>(kind)] = true;
  return flags;
}

}  // namespace orvanta
