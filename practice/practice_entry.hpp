#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Reading what a pupil types: whole numbers written with digits and, if at all, the settings'
// grouping symbol ("4.096" with the default settings), nothing else.
namespace orvanta {

std::optional<int64_t> ReadEntryNumber(std::string_view text, std::string_view settings_line);

// Numbers separated by any run of the `separators` (the grouping symbol never separates);
// nothing when a part is not a whole number or there is none.
std::optional<std::vector<int64_t>> ReadEntryNumbers(std::string_view text,
                                                     std::string_view settings_line,
                                                     std::string_view separators);

// Factors as a pupil writes a product: "2 × 2 × 3", "2x2x3", "2*2*3" or "2 2 3".
std::optional<std::vector<int64_t>> ReadEntryFactors(std::string_view text,
                                                     std::string_view settings_line);

}  // namespace orvanta
