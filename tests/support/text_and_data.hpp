#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp1252.hpp"
#include "text/text_lines.hpp"

namespace orvanta::test {

// A test literal (UTF-8 source) as the program's code page 1252 text.
inline std::string Cp(std::string_view utf8) {
  return cp1252::FromUtf8(utf8);
}

// Lines of a text whose every line ends with CR LF.
inline std::vector<std::string> CrLfLines(std::string_view text) {
  return SplitLines(text);
}

std::string ReadTestData(const std::string& relative_name);

// A file's bytes, or nothing when it cannot be read.
std::optional<std::string> FileBytes(const std::filesystem::path& path);
// Writes a file for a test (the program's atomic writer); fails the test when it cannot.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace orvanta::test
