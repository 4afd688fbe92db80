#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/program_folders.hpp"

// The files the advertising reads and writes. Paths are the lists' local paths, relative and
// written with "\" ("Publ\TMP\Buffer(1).Html"); a path that is not a safe relative one
// (SafeRelativePath) is never read or written.
namespace orvanta {

class AdvertisingFiles {
 public:
  virtual ~AdvertisingFiles() = default;

  // LC.INI's bytes, or nothing when it is missing.
  virtual std::optional<std::string> ReadLanguageFile() const = 0;
  // A file of the offline set (an offline index, page or picture), or nothing.
  virtual std::optional<std::string> ReadDataFile(std::string_view path) const = 0;
  // Replaces the file at `path` in the writable folder atomically, creating missing folders on
  // the way; false when it cannot be written.
  virtual bool Write(std::string_view path, std::string_view bytes) = 0;
};

// The program's folders: the installed data (offline indexes, pages, pictures, the placeholder
// picture), the writable cache ("Publ\TMP", and files the site replaces) and LC.INI in the
// settings folder. Files of the offline set are looked up in the cache first, so that a file
// replaced from the site takes the installed one's place. The folders may be the same one.
class FolderFiles final : public AdvertisingFiles {
 public:
  explicit FolderFiles(const ProgramFolders& folders);

  std::optional<std::string> ReadLanguageFile() const override;
  std::optional<std::string> ReadDataFile(std::string_view path) const override;
  // Refuses to write through a folder that is a symbolic link; a link standing at the
  // destination itself is replaced, never followed.
  bool Write(std::string_view path, std::string_view bytes) override;

  // The file a local path of the advertising names: in the writable folder, else in the
  // installed data; kPlaceholderPicture falls back to the installed "Publ\ErroOpenImagePubl.png".
  // Nothing when no such file exists or the path is not a safe relative one.
  std::optional<std::filesystem::path> Locate(std::string_view path) const;

  const std::filesystem::path& InstalledFolder() const { return installed_; }
  const std::filesystem::path& WritableFolder() const { return writable_; }

 private:
  std::filesystem::path installed_;
  std::filesystem::path writable_;
  std::filesystem::path language_file_;
};

}  // namespace orvanta
