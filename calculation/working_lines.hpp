#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation_texts.hpp"
#include "calculation/inputs.hpp"

// Our own helpers of the working's operations: their tables and divisions as numbers, and the
// functions that append each operation's lines. The operations' entry points, under the names
// the program has always given them, are in operations.hpp.
namespace orvanta {

// What every operation needs besides the values: the settings line and the texts of the
// language in force.
struct CalculationContext {
  std::string_view settings_line;
  const CalculationTexts& texts;
};

// What Tabela_Divisao makes: the table's lines and the divisors after their bars.
struct DivisionTable {
  std::vector<std::string> lines;
  std::vector<int32_t> divisors;
};

// The joint division table as numbers: each row's working values and the divisor written after
// its bar (0 on the last row, whose values are all 1).
struct DivisionRow {
  std::vector<int32_t> values;
  int32_t divisor = 0;
};
std::vector<DivisionRow> DivisionRows(std::span<const int32_t> values);

// The factors that the GCD working finds shared by every value, in ascending order.
// `factor_lists` holds each value's prime factors (ascending, with repetitions), the largest
// value's first: the j-th occurrence of a prime in a later list matches the j-th occurrence of
// that prime in the first list.
std::vector<int32_t> SharedFactors(std::span<const std::vector<int32_t>> factor_lists);

// One line of the successive division: dividend = quotient * divisor + remainder.
struct DivisionStep {
  int32_t dividend = 0;
  int32_t divisor = 0;
  int32_t quotient = 0;
  int32_t remainder = 0;
};
// The divisions of the GCD by successive division of two values from 1 up: the larger divided
// by the smaller first, the last step's remainder 0 and its divisor the GCD.
std::vector<DivisionStep> SuccessiveDivisions(int32_t x, int32_t y);

using Lines = std::vector<std::string>;

// Each operation appends its lines to `lines`, the last of them empty.
void AppendFactorization(Lines& lines, const CalculationState& state,
                         const CalculationContext& context);
void AppendLcm(Lines& lines, const CalculationState& state, const CalculationContext& context);
// The same two with the values' joint division table made already: both show it, so a caller
// asking for both makes it once.
void AppendFactorization(Lines& lines, const CalculationState& state,
                         const CalculationContext& context, const DivisionTable& table);
void AppendLcm(Lines& lines, const CalculationState& state, const CalculationContext& context,
               const DivisionTable& table);
void AppendGcd(Lines& lines, const CalculationState& state, const CalculationContext& context);
void AppendSuccessiveDivision(Lines& lines, const CalculationState& state,
                              const CalculationContext& context);
using AppendOperation = void (*)(Lines&, const CalculationState&, const CalculationContext&);

}  // namespace orvanta
