/*
 * Reads and replaces whole files through POSIX calls, turning failures into error codes paired
 * with the path the caller gave. A write has two stages: StageFileFrom fills and flushes a
 * temporary file beside the target, then StagedFile::Commit renames it into place; StageFile and
 * WriteFileAtomically are thin layers over these. While temporary_ is set, the StagedFile owns
 * that file and removes it unless Commit succeeds. CreateTemporaryBeside and IsTemporaryLeftover
 * must agree on how temporary names are built, since Commit uses the latter to find what killed
 * writes left.
 */
#include "files/text_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <utility>
#include <vector>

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
      case FileProblem::kOpenDocument:
        return "it is the document that is open";
      case FileProblem::kPictureName:
        return "the page's picture takes that name";
      case FileProblem::kWrittenTwice:
        return "two of the files written have that name";
    }
    return "unknown file problem";
  }
};

// Must run straight after the failed call, because any later system call may overwrite errno.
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
  // A copy would close the same descriptor number twice, perhaps after the system had given it to
  // another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting a failure of the close itself (a late write error).
  bool Close() {
    const int fd = fd_;
    // Cleared before the result is known, so the destructor does not close the number again even
    // when close fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Expects a mode already known not to be a regular file's; folders get the system's own error, the
// rest ours.
std::error_code KindError(mode_t mode) {
  if (S_ISDIR(mode)) return std::make_error_code(std::errc::is_a_directory);
  return make_error_code(FileProblem::kNotRegularFile);
}

// write may take fewer bytes than asked, so the loop drops what was taken and goes on with the
// remainder. On false, errno still holds the reason.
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

// A bare name such as "a.txt" has an empty parent, which stat and opendir would refuse, so it
// becomes ".".
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

constexpr std::string_view kTemporaryMark = ".tmp";
constexpr std::size_t kTemporaryDigits = 9;
// The longest part of the target's name a temporary name holds, so that the temporary name
// fits where the target's does (a name has at most 255 bytes).
constexpr std::size_t kLongestNameInTemporary = 255 - 1 - kTemporaryMark.size() - kTemporaryDigits;

// Shared by the code that makes temporary names and the code that recognises them. The limit is
// 255 - 1 - 4 - 9 = 241 bytes, so a 250-byte name is cut to 241 and its temporary name has at most
// 255.
std::string_view NameInTemporary(std::string_view target_name) {
  return target_name.substr(0, kLongestNameInTemporary);
}

// A new file beside the target, created exclusively so that nothing already there is reused.
// Its name is one IsTemporaryLeftover recognises.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary) {
  std::random_device seed;
  const std::string name = target.filename().string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The remainder is at most 999999999, which keeps the number within kTemporaryDigits.
    temporary =
        FolderOf(target) / ("." + std::string(NameInTemporary(name)) + std::string(kTemporaryMark) +
                            std::to_string(seed() % 1000000000u));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try; other failures go back at once with errno
    // set for the caller.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

const std::error_category& FileProblemCategory() {
  // One shared instance, because error categories compare by address and codes from different
  // instances would never be equal.
  static const FileProblemCategoryImpl category;
  return category;
}

std::error_code make_error_code(FileProblem problem) {
  return {static_cast<int>(problem), FileProblemCategory()};
}

FileRead ReadFile(const std::filesystem::path& path, std::uintmax_t limit) {
  FileRead result;
  // Drops the bytes read so far, so a failed read never hands back part of a file.
  const auto fail = [&](std::error_code code) {
    result.bytes.clear();
    result.error = FileError{path, code};
    return result;
  };
  // Non-blocking, so that a pipe or a terminal cannot hold the program up before it is refused.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return fail(LastSystemError());
  struct stat status {};
  // Asks about the open descriptor rather than the path, so the kind and size belong to the very
  // file that is read, even if the name is replaced meanwhile.
  if (::fstat(file.get(), &status) != 0) return fail(LastSystemError());
  if (!S_ISREG(status.st_mode)) return fail(KindError(status.st_mode));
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
  // Only a missing name goes on to the folder check; a failure such as denied permission is
  // reported as it is.
  if (errno != ENOENT) return FileError{path, LastSystemError()};
  const std::filesystem::path folder = FolderOf(path);
  if (::stat(folder.c_str(), &status) != 0) return FileError{path, LastSystemError()};
  if (!S_ISDIR(status.st_mode))
    return FileError{path, std::make_error_code(std::errc::not_a_directory)};
  return std::nullopt;
}

namespace {

// Removes the temporary files that writes of `target` left when killed before their rename.
// Only regular files are removed; a link is never followed (unlink removes the name itself).
void RemoveLeftovers(const std::filesystem::path& target) {
  const std::filesystem::path folder = FolderOf(target);
  const std::string name = target.filename().string();
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  // Names are gathered first and removed after the listing is closed, so the folder does not
  // change while it is being read.
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(listing)) {
    if (IsTemporaryLeftover(entry->d_name, name)) leftovers.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  for (const std::string& leftover : leftovers) {
    const std::filesystem::path path = folder / leftover;
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(path.c_str());
  }
}

}  // namespace

StagedFile::StagedFile(StagedFile&& other) noexcept
    : path_(std::move(other.path_)),
      target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
  if (this != &other) {
    // The file staged here so far is given up before the other's is taken over; otherwise its
    // temporary file would stay on disk.
    Discard();
    path_ = std::move(other.path_);
    target_ = std::move(other.target_);
    temporary_ = std::exchange(other.temporary_, {});
  }
  return *this;
}

StagedFile::~StagedFile() {
  Discard();
}

void StagedFile::Discard() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

std::optional<FileError> StagedFile::Commit() {
  // Nothing is staged: the object is new, moved from, discarded or already committed, so a second
  // Commit ends here.
  if (temporary_.empty())
    return FileError{path_, std::make_error_code(std::errc::invalid_argument)};
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    // The code is saved before Discard, whose unlink may change errno.
    const std::error_code code = LastSystemError();
    Discard();
    return FileError{path_, code};
  }
  // The temporary name no longer exists after the rename, so the destructor must not try to remove
  // it.
  temporary_.clear();
  RemoveLeftovers(target_);
  return std::nullopt;
}

std::optional<FileError> StageFileFrom(const std::filesystem::path& path,
                                       const ContentPieces& produce, LinkAtTarget links,
                                       StagedFile& staged) {
  // Discards whatever the caller's object still held, so after a failure it is empty and Commit
  // refuses it.
  staged = StagedFile();
  std::filesystem::path target = path;
  struct stat link_status {};
  const bool is_link = ::lstat(path.c_str(), &link_status) == 0 && S_ISLNK(link_status.st_mode);
  if (is_link && links == LinkAtTarget::kFollow) {
    std::error_code ignored;
    // Renaming over the link itself would replace the link, so the target becomes the file it
    // resolves to, and the temporary file is made in that file's folder.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ignored);
    if (!ignored) target = resolved;
  }
  // CheckWritableTarget would judge the file behind the link, which does not matter when the link
  // itself is replaced.
  if (is_link && links == LinkAtTarget::kReplace) {
    if (!path.has_filename()) {
      return FileError{path, std::make_error_code(std::errc::is_a_directory)};
    }
  } else if (std::optional<FileError> problem = CheckWritableTarget(target)) {
    // The check saw the resolved target; the caller gets back the name it gave.
    problem->path = path;
    return problem;
  }

  struct stat old_status {};
  // A replaced link passes no permissions on: the new file keeps those it was created with, 0666
  // less the umask.
  const bool replacing = !is_link && ::stat(target.c_str(), &old_status) == 0;

  std::filesystem::path temporary;
  Descriptor file(CreateTemporaryBeside(target, temporary));
  if (file.get() < 0) return FileError{path, LastSystemError()};
  // The code is computed as the argument, before this unlink can alter errno. From here until
  // staged takes the name, failures must leave through this lambda or the temporary file stays
  // behind.
  const auto fail = [&](std::error_code code) {
    ::unlink(temporary.c_str());
    return FileError{path, code};
  };
  // Small pieces are gathered into writes of about kWriteSize bytes.
  constexpr std::size_t kWriteSize = 1 << 16;
  std::string pending;
  std::error_code write_error;
  const auto write = [&](std::string_view bytes) {
    if (!WriteAll(file.get(), bytes)) write_error = LastSystemError();
  };
  // Each piece is copied or written before the call returns, so the producer may reuse its buffer.
  // With 60000 bytes pending, a piece of 6000 would reach 66000, past 65536: the 60000 are written
  // and the 6000 kept. A piece of 70000 is written directly, after the pending bytes, which keeps
  // the order.
  const AppendBytes append = [&](std::string_view bytes) {
    if (write_error) return false;
    if (pending.size() + bytes.size() < kWriteSize) {
      pending.append(bytes);
      return true;
    }
    if (!pending.empty()) write(pending);
    pending.clear();
    if (bytes.size() >= kWriteSize) {
      if (!write_error) write(bytes);
    } else {
      pending.append(bytes);
    }
    return !write_error;
  };
  const bool whole = produce(append);
  if (!write_error && !pending.empty()) write(pending);
  // Tested before `whole`, since a producer told to stop by a failed write usually returns false
  // too, and the write error is the real reason.
  if (write_error) return fail(write_error);
  if (!whole) return fail(std::make_error_code(std::errc::operation_canceled));
  // The mask keeps the permission, set-id and sticky bits and drops the file type. It comes after
  // the writes, which may clear set-id bits, and before the flush.
  if (replacing && ::fchmod(file.get(), old_status.st_mode & 07777) != 0) {
    return fail(LastSystemError());
  }
  if (::fsync(file.get()) != 0) return fail(LastSystemError());
  // Closed explicitly because some systems report a write error only at close, and the target must
  // not be replaced after one.
  if (!file.Close()) return fail(LastSystemError());
  staged.path_ = path;
  staged.target_ = target;
  staged.temporary_ = temporary;
  return std::nullopt;
}

std::optional<FileError> StageFile(const std::filesystem::path& path, std::string_view bytes,
                                   LinkAtTarget links, StagedFile& staged) {
  return StageFileFrom(
      path,
      [bytes](const AppendBytes& append) {
        // The result can be ignored: StageFileFrom remembers a write error itself and reports it.
        append(bytes);
        return true;
      },
      links, staged);
}

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes, LinkAtTarget links) {
  StagedFile staged;
  // On either return, the destructor of `staged` removes a temporary file that was not committed.
  if (std::optional<FileError> error = StageFile(path, bytes, links, staged)) return error;
  return staged.Commit();
}

// Of a name longer than kLongestNameInTemporary, only its start is in the temporary name.
bool IsTemporaryLeftover(std::string_view name, std::string_view target_name) {
  // Takes the name apart from the front: for the target "a.txt", ".a.txt.tmp42" loses ".", "a.txt"
  // and ".tmp", and "42" passes as digits. ".a.txt.tmp" fails for having none.
  target_name = NameInTemporary(target_name);
  if (target_name.empty() || !name.starts_with('.')) return false;
  name.remove_prefix(1);
  if (!name.starts_with(target_name)) return false;
  name.remove_prefix(target_name.size());
  if (!name.starts_with(kTemporaryMark)) return false;
  name.remove_prefix(kTemporaryMark.size());
  return !name.empty() && name.size() <= kTemporaryDigits &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool SameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
  struct stat one_status {};
  struct stat other_status {};
  const bool one_exists = ::stat(one.c_str(), &one_status) == 0;
  const bool other_exists = ::stat(other.c_str(), &other_status) == 0;
  if (one_exists && other_exists) {
    // An inode number is unique only within its device, so both must match.
    return one_status.st_dev == other_status.st_dev && one_status.st_ino == other_status.st_ino;
  }
  // An existing file and a missing one cannot be the same.
  if (one_exists || other_exists) return false;
  // Made absolute first: a relative name with no folder part is left relative otherwise.
  const auto full = [](const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    // If links cannot be resolved, the path is compared by its text alone, with "." and ".."
    // folded away.
    return error ? absolute.lexically_normal() : resolved;
  };
  return full(one) == full(other);
}

}  // namespace orvanta
