#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "calculation/text_lines.hpp"

// The program's files, read and written whole. Every failure is reported as a FileError: the
// file and the reason as an error code, never as a text to be taken apart again.
namespace orvanta {

// Reasons of our own, besides the system's error numbers.
enum class FileProblem {
  kNotRegularFile = 1,  // a device, pipe, socket or folder where a file is expected
  kTooLarge,            // larger than the bound for its kind of file
};
const std::error_category& FileProblemCategory();
std::error_code make_error_code(FileProblem problem);

struct FileError {
  std::filesystem::path path;
  std::error_code code;
};

// Size bounds, well above any real file of each kind.
inline constexpr std::uintmax_t kSmallFileLimit = 64 * 1024;       // CONFIG.INI, LC.INI, indexes
inline constexpr std::uintmax_t kPageFileLimit = 4 * 1024 * 1024;  // help and advertising pages
inline constexpr std::uintmax_t kDocumentFileLimit = 256 * 1024 * 1024;  // documents

struct FileRead {
  std::string bytes;
  std::optional<FileError> error;
  bool ok() const { return !error.has_value(); }
};

// Reads a regular file of at most `limit` bytes. Anything else (missing, a folder, a device,
// a pipe, larger than the limit) is an error; nothing blocks and nothing larger than the limit
// is read into memory.
FileRead ReadFile(const std::filesystem::path& path, std::uintmax_t limit);

// The file's bytes, or nothing for any failure (for files whose absence means "use defaults").
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path,
                                             std::uintmax_t limit);

// A target that may be written: a new name in an existing folder, or an existing regular file
// (a link is judged by what it points to). Checks without writing anything.
std::optional<FileError> CheckWritableTarget(const std::filesystem::path& path);

enum class LinkAtTarget {
  kFollow,   // a link to a file is kept and the file it points to is replaced
  kReplace,  // a link at the target is replaced by the file itself, never followed
};

// Replaces the file atomically: writes a temporary file in the same folder, flushes it to disk
// and renames it over the target, so a failure never leaves a half-written file and never
// touches the old one. An existing file keeps its permissions.
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes,
                                             LinkAtTarget links = LinkAtTarget::kFollow);

}  // namespace orvanta

template <>
struct std::is_error_code_enum<orvanta::FileProblem> : std::true_type {};
