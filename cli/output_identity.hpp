#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvanta::cli {

// A file a run reads or writes, and how a message names its part ("--rtf", "--open").
struct RunFile {
  std::string role;
  std::filesystem::path path;
};

// When two of the files are one file (SameFile: however their names are spelled, through links
// or hard links), the message that says which; nothing when every file is a file of its own.
std::optional<std::string> SharedFileMessage(const std::vector<RunFile>& files);

}  // namespace orvanta::cli
