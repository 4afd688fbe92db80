#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/text_lines.hpp"

// The program's text files, read and written whole.
namespace orvanta {

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file atomically: writes a temporary file in the same folder, then renames it
// over the target, so a failure never leaves a half-written file. Returns an error text
// (empty on success) naming the file and the reason.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace orvanta
