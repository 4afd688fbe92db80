#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts as lists of lines: written with CR LF after every line; read with CR LF, LF or CR as
// line ends (text after the last line break is a last line; a final line break adds no empty
// line).
namespace orvanta {

std::vector<std::string> SplitLines(std::string_view bytes);
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace orvanta
