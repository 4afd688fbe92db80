#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

inline constexpr int kTextWidth = 73;

std::string RepetirCaract(std::string_view text, int n);

// Wraps a text into lines of at most `width` characters and justifies every line to that
// width by doubling spaces, the rightmost gaps first. Lines are joined by CR LF and the result
// ends with CR LF.
std::string QuebraLinha(std::string_view text, int width = kTextWidth);

// The same lines, without their line breaks.
std::vector<std::string> WrapIntoLines(std::string_view text, int width = kTextWidth);

}  // namespace orvanta
