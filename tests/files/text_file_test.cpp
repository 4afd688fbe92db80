/*
 * Checks reading under a size bound, atomic writing, staging, leftover recognition and file
 * identity against real files in a temporary folder. The fixture empties and recreates that folder
 * before a test and deletes it afterwards, so a test can compare the whole listing and catch any
 * stray temporary file. The writing calls return an optional error, which makes `EXPECT_FALSE` on
 * their result the check for success. Expected failures are error conditions, so errno values and
 * the project's own problems share one table column.
 */
#include "files/text_file.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// Goes through the enum's error code to its condition, the type that `std::errc` values also
// convert to; without this the tables would need separate columns for the two kinds of failure.
std::error_condition Problem(FileProblem problem) {
  return make_error_code(problem).default_error_condition();
}

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps simultaneous runs apart, and the test's name keeps the tests of one run
    // apart.
    folder_ = fs::temp_directory_path() /
              ("orvanta_text_file_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A killed run never reaches `TearDown`, and its process id can come round again, so old
    // content goes first; `remove_all` accepts a folder that doesn't exist.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Binary mode keeps the bytes as given. The unnamed stream is destroyed at the end of the
  // statement, so the data is flushed and the file closed before the caller's next line. An
  // existing file is truncated.
  void Put(const fs::path& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Directory iteration has no defined order, hence the sort before comparing. Names starting with
  // a dot are included, which is what makes leftover temporary files visible; subfolders are
  // listed but not entered.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

TEST_F(TextFileTest, ReadsOnlyRegularFilesWithinTheirBound) {
  Put(folder_ / "small", "abc");
  // One byte more than the bound of 100 passed to `ReadFile` below.
  Put(folder_ / "large", std::string(101, 'x'));
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  struct Case {
    const char* name;
    fs::path path;
    std::error_condition expected;  // empty: read
  };
  const Case cases[] = {
      {"regular file", folder_ / "small", {}},
      {"missing", folder_ / "missing", std::errc::no_such_file_or_directory},
      {"folder", folder_, std::errc::is_a_directory},
      // Neither may block or grow memory without bound.
      {"pipe with no writer", folder_ / "fifo", Problem(FileProblem::kNotRegularFile)},
      {"endless device", "/dev/zero", Problem(FileProblem::kNotRegularFile)},
      {"over the bound", folder_ / "large", Problem(FileProblem::kTooLarge)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileRead read = ReadFile(c.path, 100);
    // A default condition has value 0 and converts to false, which selects the success branch for
    // the `{}` row.
    if (!c.expected) {
      ASSERT_TRUE(read.ok()) << read.error->code.message();
      EXPECT_EQ(read.bytes, "abc");
    } else {
      ASSERT_FALSE(read.ok());
      EXPECT_EQ(read.error->code, c.expected) << read.error->code.message();
      EXPECT_EQ(read.error->path, c.path);
      // A refused read hands back no partial content, even when the file was merely too large.
      EXPECT_TRUE(read.bytes.empty());
    }
  }
  EXPECT_EQ(ReadFileIfPresent(folder_ / "missing", 100), std::nullopt);
  // The bound is inclusive: three bytes fit a limit of 3.
  EXPECT_EQ(ReadFileIfPresent(folder_ / "small", 3), "abc");
}

TEST_F(TextFileTest, RefusesTargetsThatAreNotFilesAndWritesNothingBesideThem) {
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  fs::create_directory(folder_ / "sub");
  struct Case {
    const char* name;
    fs::path path;
    std::error_condition expected;
  };
  // Appending an empty component to `sub` gives a path ending in a separator, with no file name to
  // write to.
  const Case cases[] = {
      {"device", "/dev/null", Problem(FileProblem::kNotRegularFile)},
      {"pipe", folder_ / "fifo", Problem(FileProblem::kNotRegularFile)},
      {"folder", folder_ / "sub", std::errc::is_a_directory},
      {"name ending in a separator", folder_ / "sub" / "", std::errc::is_a_directory},
      {"missing folder", folder_ / "none" / "x.txt", std::errc::no_such_file_or_directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<FileError> error = WriteFileAtomically(c.path, "new");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, c.expected) << error->code.message();
    EXPECT_EQ(error->path, c.path);
    // The check made without writing must report the same condition as the write itself, so a
    // caller can ask beforehand and get the same answer.
    EXPECT_EQ(CheckWritableTarget(c.path)->code, c.expected);
  }
  // A rename over the device would leave a regular file in its place, so its type is checked after
  // the refused write.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  // The listing shows no temporary file beside the pipe or folder; the next check covers the
  // inside of `sub`, where the name ending in a separator points.
  EXPECT_EQ(Names(), (std::vector<std::string>{"fifo", "sub"}));
  EXPECT_TRUE(fs::is_empty(folder_ / "sub"));
}

TEST_F(TextFileTest, ReplacesAFileKeepingItsPermissions) {
  const fs::path file = folder_ / "file.txt";
  Put(file, "old");
  // Narrower than the 0644 a plain creation gives under the common umask of 022, so a replacement
  // with default permissions would be noticed.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(ReadFileIfPresent(file, 100), "new");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Names(), std::vector<std::string>{"file.txt"});
}

TEST_F(TextFileTest, ALinkIsFollowedOrReplacedAsAsked) {
  const fs::path target = folder_ / "target.txt";
  const fs::path link = folder_ / "link.txt";
  Put(target, "old");
  fs::create_symlink(target, link);

  // Without a third argument the link is followed: it stays a link and its target gets the new
  // text.
  EXPECT_FALSE(WriteFileAtomically(link, "through the link"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileIfPresent(target, 100), "through the link");

  // Here the link itself becomes a regular file, and the former target keeps what the previous
  // write gave it.
  EXPECT_FALSE(WriteFileAtomically(link, "in its place", LinkAtTarget::kReplace));
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileIfPresent(link, 100), "in its place");
  EXPECT_EQ(ReadFileIfPresent(target, 100), "through the link");
}

// A write killed between creating its temporary file and renaming it leaves that file; the next
// write of the same target that succeeds removes it, and nothing else: not another target's,
// not a name that only looks alike, not a link (nor what it points to), not a folder.
TEST_F(TextFileTest, ASuccessfulWriteRemovesWhatKilledWritesOfItLeft) {
  const fs::path target = folder_ / "out.rtf";
  Put(folder_ / "kept.txt", "kept");
  // One, seven and nine digits all count as a leftover's suffix; ten, in the list below, do not.
  for (const char* name : {".out.rtf.tmp7588227", ".out.rtf.tmp0", ".out.rtf.tmp999999999"}) {
    Put(folder_ / name, std::string(1000, 'x'));
  }
  const std::vector<std::string> others = {
      ".out.rtf.tmp",            // no digits
      ".out.rtf.tmp12a",         // not only digits
      ".out.rtf.tmp1234567890",  // more digits than the program writes
      ".out.rtf.tmp5.bak",       // more after the digits
      ".other.rtf.tmp5",         // another target's
      "out.rtf.tmp5",            // not hidden
  };
  for (const std::string& name : others) Put(folder_ / name, "other");
  // This name and the folder's below fit the pattern completely, so only their file type can spare
  // them.
  fs::create_symlink(folder_ / "kept.txt", folder_ / ".out.rtf.tmp11");
  fs::create_directory(folder_ / ".out.rtf.tmp12");

  // A failed write removes nothing.
  fs::create_directory(target);
  // A folder standing at the target makes the write fail; true means an error came back.
  EXPECT_TRUE(WriteFileAtomically(target, "new"));
  EXPECT_TRUE(fs::exists(folder_ / ".out.rtf.tmp7588227"));
  fs::remove(target);

  EXPECT_FALSE(WriteFileAtomically(target, "new"));
  // Everything planted stays except the three numbered regular files, and the target joins the
  // list.
  std::vector<std::string> expected = others;
  expected.insert(expected.end(), {".out.rtf.tmp11", ".out.rtf.tmp12", "kept.txt", "out.rtf"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  EXPECT_TRUE(fs::is_symlink(folder_ / ".out.rtf.tmp11"));
  EXPECT_EQ(ReadFileIfPresent(folder_ / "kept.txt", 100), "kept");
  EXPECT_EQ(ReadFileIfPresent(target, 100), "new");
}

// A name of up to 255 bytes is written, though its temporary name could not hold it whole; what
// a killed write of it left is still recognised.
TEST_F(TextFileTest, TheLongestNamesAreWrittenAndTheirLeftoversRemoved) {
  // A dot, 241 bytes of name, `.tmp` and nine digits make 1 + 241 + 4 + 9 = 255. So 241 is the
  // longest name kept whole, 242 the first one shortened, and 255 the limit.
  for (const std::size_t length : {std::size_t{241}, std::size_t{242}, std::size_t{255}}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    const std::string leftover = "." + name.substr(0, 241) + ".tmp123";
    Put(folder_ / leftover, "left");
    EXPECT_FALSE(WriteFileAtomically(folder_ / name, "new"));
    EXPECT_EQ(ReadFileIfPresent(folder_ / name, 100), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{name});
    // Each round compares the full listing, so the file must go before the next length.
    fs::remove(folder_ / name);
  }
  // Another long name that starts the same way shares the shortened part.
  EXPECT_TRUE(IsTemporaryLeftover("." + std::string(241, 'n') + ".tmp5", std::string(300, 'n')));
  // A name of 241 bytes is not shortened, so a stem of 240 belongs to a different target.
  EXPECT_FALSE(IsTemporaryLeftover("." + std::string(240, 'n') + ".tmp5", std::string(241, 'n')));
}

TEST_F(TextFileTest, AStagedFileTakesItsPlaceOnlyWhenCommitted) {
  const fs::path file = folder_ / "page.html";
  Put(file, "old");
  {
    // Leaving this scope without `Commit` must delete the staged temporary file and leave the
    // target alone.
    StagedFile dropped;
    EXPECT_FALSE(StageFile(file, "dropped", LinkAtTarget::kFollow, dropped));
  }
  EXPECT_EQ(ReadFileIfPresent(file, 100), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"page.html"});
  StagedFile staged;
  EXPECT_FALSE(StageFile(file, "new", LinkAtTarget::kFollow, staged));
  EXPECT_EQ(ReadFileIfPresent(file, 100), "old");
  EXPECT_FALSE(staged.Commit());
  EXPECT_EQ(ReadFileIfPresent(file, 100), "new");
  // Checked while `staged` is still alive: the commit itself leaves no temporary file behind.
  EXPECT_EQ(Names(), std::vector<std::string>{"page.html"});
}

// Names are compared as files, not as spellings.
TEST_F(TextFileTest, SameFileMeansTheSameFileHoweverItIsNamed) {
  Put(folder_ / "a.pdf", "a");
  Put(folder_ / "b.pdf", "b");
  fs::create_hard_link(folder_ / "a.pdf", folder_ / "hard.pdf");
  fs::create_symlink(folder_ / "a.pdf", folder_ / "soft.pdf");
  // `new.pdf` is never created, so this link dangles throughout the test.
  fs::create_symlink(folder_ / "new.pdf", folder_ / "dangling.pdf");
  fs::create_directory(folder_ / "sub");
  struct Case {
    fs::path one;
    fs::path other;
    bool same;
  };
  const Case cases[] = {
      {folder_ / "a.pdf", folder_ / "a.pdf", true},
      {folder_ / "a.pdf", folder_ / "sub" / ".." / "." / "a.pdf", true},
      {folder_ / "a.pdf", folder_ / "hard.pdf", true},
      {folder_ / "a.pdf", folder_ / "soft.pdf", true},
      {folder_ / "a.pdf", folder_ / "b.pdf", false},
      {folder_ / "new.pdf", folder_ / "sub" / ".." / "new.pdf", true},  // neither there yet
      // A write through a link to a missing file replaces the link: two files.
      {folder_ / "new.pdf", folder_ / "dangling.pdf", false},
      {folder_ / "new.pdf", folder_ / "other.pdf", false},
      {folder_ / "new.pdf", folder_ / "a.pdf", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.one.string() + " / " + c.other.string());
    EXPECT_EQ(SameFile(c.one, c.other), c.same);
    // The answer must not depend on the order of the arguments, even when just one of them is a
    // link or is missing.
    EXPECT_EQ(SameFile(c.other, c.one), c.same);
  }
  // A relative name is the file in the working folder.
  const fs::path relative = fs::relative(folder_ / "a.pdf", fs::current_path());
  EXPECT_TRUE(SameFile(relative, folder_ / "a.pdf"));
}

}  // namespace
}  // namespace orvanta
