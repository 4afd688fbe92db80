/*
 * Maps the advertising's relative paths to real files: reads try the writable folder and then the
 * installed one, while writes go to the writable folder only. Paths given by callers pass through
 * SafeRelativePath first, which also splits them at "\" into parts that work on any platform.
 */
#include "advertising/advertising_files.hpp"

#include <system_error>

#include "advertising/advertising_lists.hpp"
#include "advertising/page_rewriting.hpp"
#include "files/text_file.hpp"
#include "localization/lc_ini.hpp"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kInstalledPlaceholder = "Publ\\ErroOpenImagePubl.png";

bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  // The error_code overload makes a missing or unreachable file count as false instead of
  // throwing.
  return fs::is_regular_file(path, error);
}

// Makes every folder between `root` and the file `relative` names, refusing any part that
// exists as something other than a real folder (a link, a file).
bool PrepareFolders(const fs::path& root, const fs::path& relative) {
  fs::path folder = root;
  // Stops before the last part, the file itself: for "Publ\TMP\a.png" it checks "Publ" and
  // "Publ\TMP". `relative` must not be empty, or std::next would step past the end.
  for (auto part = relative.begin(); std::next(part) != relative.end(); ++part) {
    folder /= *part;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (status.type() == fs::file_type::not_found) {
      // create_directory returns false without an error when the folder already exists, so only a
      // real error stops the write.
      if (!fs::create_directory(folder, error) && error) return false;
      continue;
    }
    if (error || status.type() != fs::file_type::directory) return false;
  }
  return true;
}

}  // namespace

FolderFiles::FolderFiles(const ProgramFolders& folders)
    : installed_(folders.data), writable_(folders.cache), language_file_(folders.LcFile()) {}

std::optional<std::string> FolderFiles::ReadLanguageFile() const {
  return LerLC(language_file_);
}

std::optional<std::string> FolderFiles::ReadDataFile(std::string_view path) const {
  const auto file = Locate(path);
  if (!file) return std::nullopt;
  return ReadFileIfPresent(*file, kPageFileLimit);
}

bool FolderFiles::Write(std::string_view path, std::string_view bytes) {
  const auto relative = SafeRelativePath(path);
  if (!relative || !PrepareFolders(writable_, *relative)) return false;
  const fs::path target = writable_ / *relative;
  std::error_code error;
  // symlink_status does not follow links, so a real folder is refused here but a link to a folder
  // is not.
  if (fs::is_directory(fs::symlink_status(target, error))) return false;
  // The new file is renamed over the destination, so a link standing there is replaced.
  return !WriteFileAtomically(target, bytes, LinkAtTarget::kReplace);
}

std::optional<fs::path> FolderFiles::Locate(std::string_view path) const {
  const auto relative = SafeRelativePath(path);
  if (!relative) return std::nullopt;
  for (const fs::path& folder : {writable_, installed_}) {
    if (IsRegularFile(folder / *relative)) return folder / *relative;
  }
  if (path == kPlaceholderPicture) return Locate(kInstalledPlaceholder);
  return std::nullopt;
}

}  // namespace orvanta
