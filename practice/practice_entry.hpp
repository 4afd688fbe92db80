#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading what a pupil types (code page 1252).
//
// An entry is either one number or a product, and which one is decided by the step alone,
// never by what was typed: the factorisation lines (a number's prime factors, the factors of a
// result) are products; every other step, and the numbers an exercise starts from, are numbers.
// This matters because "." is both the default grouping symbol and the multiplication sign of
// Spanish and Portuguese classrooms:
// - A number is written in digits, with the grouping symbol only where the number format puts
//   it ("4.096" with the default settings; "2.0", "1.2" and "40.96" are no numbers).
// - In a product, "×", "·", ".", "x", "X", "*" and spaces stand between the factors, so a dot
//   always multiplies there: "2.2.3" is 2 × 2 × 3. A factor is written in digits; it may carry
//   the grouping symbol where the number format puts it only when that symbol is none of these
//   signs. A factor never starts with 0, so "1.009" (a grouped 1009 read as a product) is a
//   slip of form, not the factors 1 and 9.
namespace orvanta {

// A number, as described above; nothing for a slip of form. Any number of digits is read; a
// value beyond 64 bits reads as the largest 64-bit value, more than any step holds.
std::optional<int64_t> ReadEntryNumber(std::string_view text, std::string_view settings_line);

// Numbers separated by any run of the `separators` (the grouping symbol never separates);
// nothing when a part is not a number or there is none.
std::optional<std::vector<int64_t>> ReadEntryNumbers(std::string_view text,
                                                     std::string_view settings_line,
                                                     std::string_view separators);

// A product, as described above: "2 × 2 × 3", "2·2·3", "2.2.3", "2x2x3", "2*2*3" or "2 2 3";
// nothing for a slip of form.
std::optional<std::vector<int64_t>> ReadEntryFactors(std::string_view text,
                                                     std::string_view settings_line);

// A factor as a product writes it, so that it reads back as that factor: grouped as the number
// format groups it, unless the grouping symbol is one of the product's signs.
std::string WriteEntryFactor(int64_t factor, std::string_view settings_line);

}  // namespace orvanta
