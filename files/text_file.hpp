#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "text/text_lines.hpp"

// The program's files, read and written whole. Every failure is reported as a FileError: the
// file and the reason as an error code, never as a text to be taken apart again.
namespace orvanta {

// Reasons of our own, besides the system's error numbers.
enum class FileProblem {
  kNotRegularFile = 1,  // a device, pipe, socket or folder where a file is expected
  kTooLarge,            // larger than the bound for its kind of file
  kOpenDocument,        // the document that is open, which an export must not replace
  kPictureName,         // an HTML page named as the picture written beside it (".bmp")
  kWrittenTwice,        // two files of one export or practice sheet named as one file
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

// Content made a piece at a time, so that it need not be held whole: `produce` gives each piece
// in order to `append`, which returns false once the file cannot take more; `produce` returns
// false when it stopped before the end (then nothing is staged).
using AppendBytes = std::function<bool(std::string_view bytes)>;
using ContentPieces = std::function<bool(const AppendBytes& append)>;

// A file's new content, written and flushed to a temporary file beside it, that Commit puts in
// its place. Dropped uncommitted, the temporary file is removed and the target never touched.
class StagedFile {
 public:
  StagedFile() = default;
  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&& other) noexcept;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  // Renames the temporary file over the target; then removes what earlier writes of the same
  // target left behind when they were killed in flight (see IsTemporaryLeftover).
  std::optional<FileError> Commit();

 private:
  friend std::optional<FileError> StageFileFrom(const std::filesystem::path&, const ContentPieces&,
                                                LinkAtTarget, StagedFile&);
  void Discard();

  std::filesystem::path path_;       // as the caller named it, for errors
  std::filesystem::path target_;     // the file replaced (a followed link's file)
  std::filesystem::path temporary_;  // empty once committed or discarded
};

// Writes the new content beside the target, checking the target as WriteFileAtomically does.
std::optional<FileError> StageFile(const std::filesystem::path& path, std::string_view bytes,
                                   LinkAtTarget links, StagedFile& staged);

// StageFile for content made by `produce`. Content that stopped before its end gives
// std::errc::operation_canceled.
std::optional<FileError> StageFileFrom(const std::filesystem::path& path,
                                       const ContentPieces& produce, LinkAtTarget links,
                                       StagedFile& staged);

// Replaces the file atomically: writes a temporary file in the same folder, flushes it to disk
// and renames it over the target, so a failure never leaves a half-written file and never
// touches the old one. An existing file keeps its permissions.
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes,
                                             LinkAtTarget links = LinkAtTarget::kFollow);

// Whether `name` is the name of a temporary file of a write of the file named `target_name`:
// "." + target_name + ".tmp" and one to nine digits.
bool IsTemporaryLeftover(std::string_view name, std::string_view target_name);

// Whether two names are one file: the same existing file (a link and the file it points to, or
// two hard links, are one), or, for names of files not yet there, the same full path once links
// in their folders are resolved.
bool SameFile(const std::filesystem::path& one, const std::filesystem::path& other);

}  // namespace orvanta

template <>
struct std::is_error_code_enum<orvanta::FileProblem> : std::true_type {};
