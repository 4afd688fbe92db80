/*
 * Checks FolderFiles against real folders on disk, and StoredFiles working through it. Each test
 * gets its own root holding separate installed, writable and settings folders, which folders()
 * hands over. Files are planted with Put and looked at with Get, so a write is judged by the bytes
 * that end up on disk as well as by its return value.
 */
#include "advertising/advertising_files.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "advertising/stored_files.hpp"
#include "files/text_file.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

class FolderFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the path, so tests of this fixture running in parallel
    // processes do not delete each other's trees.
    root_ = fs::temp_directory_path() /
            ("orvanta_publ_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    installed_ = root_ / "installed";
    writable_ = root_ / "writable";
    settings_ = root_ / "settings";
    // A run that was killed never reached TearDown; its leftovers would upset tests that count
    // files or expect a missing one.
    fs::remove_all(root_);
    fs::create_directories(installed_ / "Publ");
    // Left without a Publ folder on purpose: tests that write there rely on Write to make it.
    fs::create_directories(writable_);
    fs::create_directories(settings_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Binary mode keeps \r\n as given on every platform, and the temporary stream closes at the end
  // of the statement, so the bytes can be read once Put returns.
  static void Put(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // The marker keeps a file that is absent apart from one that is there but empty.
  static std::string Get(const fs::path& file) {
    return test::FileBytes(file).value_or("<missing>");
  }

  fs::path root_;
  fs::path installed_;
  fs::path writable_;
  fs::path settings_;
  // The order is installed, settings, writable, unlike the fields above; all three are paths, so a
  // swap would still compile.
  ProgramFolders folders() const { return {installed_, settings_, writable_}; }
};

TEST_F(FolderFilesTest, WritingMakesPublTmpWhenMissing) {
  FolderFiles files(folders());
  ASSERT_TRUE(files.Write("Publ\\TMP\\Buffer(1).Html", "<p>1</p>\r\n"));
  EXPECT_EQ(Get(writable_ / "Publ" / "TMP" / "Buffer(1).Html"), "<p>1</p>\r\n");
  // Shorter than the first content, so an append or a leftover tail would show.
  ASSERT_TRUE(files.Write("Publ\\TMP\\Buffer(1).Html", "again"));
  EXPECT_EQ(Get(writable_ / "Publ" / "TMP" / "Buffer(1).Html"), "again");
  // Nothing lands beside the file but the file.
  EXPECT_EQ(
      std::distance(fs::directory_iterator(writable_ / "Publ" / "TMP"), fs::directory_iterator()),
      1);
}

TEST_F(FolderFilesTest, PathsThatLeaveTheFolderAreNeverWritten) {
  FolderFiles files(folders());
  for (const char* path : {"..\\escaped.txt", "Publ\\..\\..\\escaped.txt", "/tmp/escaped.txt",
                           "C:\\escaped.txt", ""}) {
    EXPECT_FALSE(files.Write(path, "x")) << path;
  }
  // Both relative paths above would land here, one step up from writable_.
  EXPECT_FALSE(fs::exists(root_ / "escaped.txt"));
}

TEST_F(FolderFilesTest, ALinkAtTheDestinationIsReplacedNotFollowed) {
  const fs::path outside = root_ / "outside.txt";
  Put(outside, "precious");
  fs::create_directories(writable_ / "Publ");
  fs::create_symlink(outside, writable_ / "Publ" / "IndexEN.INI");
  FolderFiles files(folders());
  ASSERT_TRUE(files.Write("Publ\\IndexEN.INI", "1\r\nPubl\\X.Html\r\n"));
  EXPECT_EQ(Get(outside), "precious");
  // The link itself must be gone, with a plain file in its place.
  EXPECT_FALSE(fs::is_symlink(writable_ / "Publ" / "IndexEN.INI"));
  EXPECT_EQ(Get(writable_ / "Publ" / "IndexEN.INI"), "1\r\nPubl\\X.Html\r\n");
}

// Unlike a link at the destination, a link among the parent folders makes the write fail.
TEST_F(FolderFilesTest, AFolderThatIsALinkIsNotWrittenThrough) {
  const fs::path outside = root_ / "outside";
  fs::create_directories(outside);
  fs::create_directories(writable_ / "Publ");
  fs::create_directory_symlink(outside, writable_ / "Publ" / "TMP");
  FolderFiles files(folders());
  EXPECT_FALSE(files.Write("Publ\\TMP\\Buffer(1).Html", "x"));
  EXPECT_TRUE(fs::is_empty(outside));
  // A file where a folder is needed, or a folder where the file goes, fails too.
  Put(writable_ / "Publ" / "Plain", "file");
  EXPECT_FALSE(files.Write("Publ\\Plain\\x.Html", "x"));
  fs::create_directories(writable_ / "Publ" / "Folder.Html");
  EXPECT_FALSE(files.Write("Publ\\Folder.Html", "x"));
}

TEST_F(FolderFilesTest, TheOfflineSetIsReadFromTheWritableFolderFirst) {
  Put(installed_ / "Publ" / "IndexEN.INI", "installed");
  Put(installed_ / "Publ" / "IndexES.INI", "installed ES");
  Put(installed_ / "Publ" / "ErroOpenImagePubl.png", "placeholder");
  // LC.INI belongs to the settings folder, not to the cache.
  Put(writable_ / "LC.INI", "PT\r\nOU\r\n");
  Put(settings_ / "LC.INI", "EN\r\nOU\r\n");
  FolderFiles files(folders());
  EXPECT_EQ(files.ReadLanguageFile(), "EN\r\nOU\r\n");
  EXPECT_EQ(files.ReadDataFile("Publ\\IndexEN.INI"), "installed");
  ASSERT_TRUE(files.Write("Publ\\IndexEN.INI", "replaced"));
  EXPECT_EQ(files.ReadDataFile("Publ\\IndexEN.INI"), "replaced");
  // The choice is made file by file: writing the EN index does not hide the installed ES one.
  EXPECT_EQ(files.ReadDataFile("Publ\\IndexES.INI"), "installed ES");
  EXPECT_EQ(files.ReadDataFile("Publ\\IndexPT.INI"), std::nullopt);
  // This would resolve to the LC.INI planted in writable_ above, so the empty result is a refusal
  // and not a missing file.
  EXPECT_EQ(files.ReadDataFile("Publ\\..\\LC.INI"), std::nullopt);
  // The placeholder named in rewritten pages is the installed one until Publ\TMP holds its own.
  EXPECT_EQ(files.Locate("Publ\\TMP\\ErroOpenImagePubl.png"),
            installed_ / "Publ" / "ErroOpenImagePubl.png");
  EXPECT_EQ(files.Locate("Publ\\TMP\\Missing.png"), std::nullopt);
}

TEST_F(FolderFilesTest, BufferExcluirEmptiesTheRecordedFilesAndLeavesThemThere) {
  FolderFiles files(folders());
  StoredFiles stored;
  for (const char* path : {"Publ\\TMP\\Buffer(1).Html", "Publ\\TMP\\Buffer(1)Img(-2).png"}) {
    ASSERT_TRUE(files.Write(path, "content"));
    stored.BufferIncluir(path);
  }
  // Shows that emptying goes by what was recorded and not by what the folder holds.
  ASSERT_TRUE(files.Write("Publ\\TMP\\Buffer(2).Html", "not recorded"));
  stored.BufferExcluir(files);
  // An empty string and not "<missing>": the file stays, with no bytes.
  EXPECT_EQ(Get(writable_ / "Publ" / "TMP" / "Buffer(1).Html"), "");
  EXPECT_EQ(Get(writable_ / "Publ" / "TMP" / "Buffer(1)Img(-2).png"), "");
  EXPECT_EQ(Get(writable_ / "Publ" / "TMP" / "Buffer(2).Html"), "not recorded");
}

}  // namespace
}  // namespace orvanta
