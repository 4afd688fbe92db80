/*
 * Reads and writes whole files through POSIX calls and reports failures as error codes tied to a
 * path. ReadFile opens first and then examines the open descriptor, so the file it judges is the
 * file it reads. WriteFileAtomically settles the target, fills a temporary file beside it and
 * renames that over the target as the last step. Descriptor closes the file on early returns, and
 * LastSystemError has to run right after the failing call, before another call changes errno.
 */
#include "document/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace orvanta {

namespace {

class FileProblemCategoryImpl : public std::error_category {
 public:
  const char* name() const noexcept override { return "orvanta file"; }
  std::string message(int value) const override {
    switch (static_cast<FileProblem>(value)) {
      case FileProblem::kNotRegularFile:
        return "not a regular file";
      case FileProblem::kTooLarge:
        return "the file is too large";
    }
    return "unknown file problem";
  }
};

std::error_code LastSystemError() {
  return {errno, std::generic_category()};
}

// Closes a descriptor on every path.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting a failure of the close itself (a late write error).
  bool Close() {
    const int fd = fd_;
    // Cleared before the close, so the destructor does not close the same number again, even when
    // this close fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A folder gets the system's own "is a directory" code; the other kinds that are not regular files
// share kNotRegularFile.
std::error_code KindError(mode_t mode) {
  if (S_ISDIR(mode)) return std::make_error_code(std::errc::is_a_directory);
  return make_error_code(FileProblem::kNotRegularFile);
}

// One write may take only part of the bytes, so the view is shortened by what was written until it
// is empty. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A bare name such as "a.txt" has no parent path and stands for a file in the current folder.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// A new file beside the target, created exclusively so that nothing already there is reused.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary) {
  std::random_device seed;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = FolderOf(target) /
                ("." + target.filename().string() + ".tmp" + std::to_string(seed() % 1000000000u));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try; success or a different error goes back at
    // once, with errno still set for the caller.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

const std::error_category& FileProblemCategory() {
  static const FileProblemCategoryImpl category;
  return category;
}

std::error_code make_error_code(FileProblem problem) {
  return {static_cast<int>(problem), FileProblemCategory()};
}

FileRead ReadFile(const std::filesystem::path& path, std::uintmax_t limit) {
  FileRead result;
  // Drops the bytes read so far, so a failed read never hands over part of a file.
  const auto fail = [&](std::error_code code) {
    result.bytes.clear();
    result.error = FileError{path, code};
    return result;
  };
  // Non-blocking, so that a pipe or a terminal cannot hold the program up before it is refused.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return fail(LastSystemError());
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return fail(LastSystemError());
  if (!S_ISREG(status.st_mode)) return fail(KindError(status.st_mode));
  // Checked before the reserve below, so an oversized file costs no memory. A file of exactly
  // `limit` bytes is still accepted.
  if (static_cast<std::uintmax_t>(status.st_size) > limit) {
    return fail(make_error_code(FileProblem::kTooLarge));
  }
  result.bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      return fail(LastSystemError());
    }
    if (count == 0) break;
    // The file may grow while it is read.
    if (result.bytes.size() + static_cast<std::size_t>(count) > limit) {
      return fail(make_error_code(FileProblem::kTooLarge));
    }
    result.bytes.append(buffer, static_cast<std::size_t>(count));
  }
  return result;
}

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path,
                                             std::uintmax_t limit) {
  FileRead read = ReadFile(path, limit);
  if (!read.ok()) return std::nullopt;
  return std::move(read.bytes);
}

std::optional<FileError> CheckWritableTarget(const std::filesystem::path& path) {
  if (path.empty())
    return FileError{path, std::make_error_code(std::errc::no_such_file_or_directory)};
  // "folder/" names the folder itself.
  if (!path.has_filename()) return FileError{path, std::make_error_code(std::errc::is_a_directory)};
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISREG(status.st_mode)) return std::nullopt;
    return FileError{path, KindError(status.st_mode)};
  }
  // Only "does not exist" leads on to the folder check. A missing folder gives the same error
  // here, so the folder is examined on its own next.
  if (errno != ENOENT) return FileError{path, LastSystemError()};
  const std::filesystem::path folder = FolderOf(path);
  if (::stat(folder.c_str(), &status) != 0) return FileError{path, LastSystemError()};
  if (!S_ISDIR(status.st_mode))
    return FileError{path, std::make_error_code(std::errc::not_a_directory)};
  return std::nullopt;
}

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes, LinkAtTarget links) {
  std::filesystem::path target = path;
  struct stat link_status {};
  // lstat looks at the link itself, where stat would report on the file behind it.
  const bool is_link = ::lstat(path.c_str(), &link_status) == 0 && S_ISLNK(link_status.st_mode);
  if (is_link && links == LinkAtTarget::kFollow) {
    std::error_code ignored;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ignored);
    if (!ignored) target = resolved;
  }
  // rename replaces the link and not what it points to, so the kind of file behind the link does
  // not matter here; only a file name is needed.
  if (is_link && links == LinkAtTarget::kReplace) {
    if (!path.has_filename()) {
      return FileError{path, std::make_error_code(std::errc::is_a_directory)};
    }
  } else if (std::optional<FileError> problem = CheckWritableTarget(target)) {
    // The caller gets back the path it passed in, not the resolved one.
    problem->path = path;
    return problem;
  }

  struct stat old_status {};
  const bool replacing = !is_link && ::stat(target.c_str(), &old_status) == 0;

  std::filesystem::path temporary;
  // The temporary file must be in the target's folder: rename cannot move a file from one file
  // system to another.
  Descriptor file(CreateTemporaryBeside(target, temporary));
  if (file.get() < 0) return FileError{path, LastSystemError()};
  // The code is an argument, so errno has been read before unlink can change it.
  const auto fail = [&](std::error_code code) {
    ::unlink(temporary.c_str());
    return FileError{path, code};
  };
  if (!WriteAll(file.get(), bytes)) return fail(LastSystemError());
  if (replacing && ::fchmod(file.get(), old_status.st_mode & 07777) != 0) {
    return fail(LastSystemError());
  }
  // Flushed before the rename; otherwise a crash could leave the target's name on a file whose
  // data never reached the disk.
  if (::fsync(file.get()) != 0) return fail(LastSystemError());
  // The close is checked as well, because some file systems report a write error only then.
  if (!file.Close()) return fail(LastSystemError());
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(LastSystemError());
  return std::nullopt;
}

}  // namespace orvanta
