/*
 * Checks the settings content in both directions: Lista_Config splits it into lines, the first of
 * which holds the settings, and a SettingsChoice is composed into such a line and put back in
 * front of the remaining ones. The first tests work on strings alone; those of the fixture use
 * real files in a folder of their own. Gravar_Config returns its error as an optional, so an empty
 * result means success.
 */
#include "settings/settings_store.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "calculation/number_format.hpp"
#include "files/text_file.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::FileBytes;
using test::WriteBytes;

TEST(SettingsStore, LoadingFallsBackToTheDefaultLine) {
  struct Case {
    std::optional<std::string> content;
    std::string line;
    std::size_t lines;
  };
  // A short line is kept as it stands, while a control character in the first line replaces that
  // whole line by the default and leaves later lines alone. Literals are split after a hex escape
  // because \x1b2 would be read as one escape.
  const Case test_cases[] = {
      {std::nullopt, ",2N.10", 1},
      {"", ",2N.10", 1},
      {".3S,00\r\n", ".3S,00", 1},
      {";2N 31\r\nsecond line\r\n", ";2N 31", 2},
      {"abc", "abc", 1},  // short: the readers use their fallbacks
      {"\r\nx", "", 2},   // an empty first line is a line
      // A control character, wherever it stands, is never taken as a symbol.
      {",2N\t10\r\nkeep\r\n", ",2N.10", 2},
      {"\x1b"
       "2N.10",
       ",2N.10", 1},
      {",2N.10\x7f", ",2N.10", 1},
      {",2N\x81"
       "10",
       ",2N.10", 1},
      {",2N\x80"
       "10",
       ",2N\x80"
       "10",
       1},  // the euro sign is a symbol like any other
  };
  for (const Case& c : test_cases) {
    Lista_Config list;
    list.LoadContent(c.content);
    EXPECT_EQ(list.Linha_Config(), c.line);
    EXPECT_EQ(list.Lines().size(), c.lines);
  }
  // A list that has loaded nothing already holds the default line.
  EXPECT_EQ(Lista_Config().Linha_Config(), ",2N.10");
}

TEST(SettingsStore, ReloadReplacesTheLinesAndAlwaysLeavesOne) {
  Lista_Config list;
  list.LoadContent(std::string(".3S,00"));
  list.ReloadContent(std::string(";5N.21\r\nkeep\r\n"));
  EXPECT_EQ(list.Linha_Config(), ";5N.21");
  list.ReloadContent(std::nullopt);
  EXPECT_EQ(list.Linha_Config(), ",2N.10");
  list.ReloadContent(
      std::string(";5N\x1b"
                  "21\r\nkeep\r\n"));
  EXPECT_EQ(list.Linha_Config(), ",2N.10");
  EXPECT_EQ(list.Lines().back(), "keep");
}

TEST(SettingsStore, ComposingTheLine) {
  struct Case {
    SettingsChoice choice;
    std::string line;
  };
  // Equal symbols go back together to comma and dot, whatever the sign was: two semicolons with 7
  // places give ,7N.21. An empty symbol leaves no gap, so the characters after it move one
  // position forward.
  const Case test_cases[] = {
      {{}, ",2N.10"},
      {{".", 3, true, ",", 0, 0}, ".3S,00"},
      {{";", 7, false, ";", 2, 1}, ",7N.21"},  // equal symbols
      {{".", 2, false, ".", 1, 0}, ",2N.10"},
      {{"", 2, false, ".", 1, 0}, "2N.10"},  // empty decimal symbol: five characters
      {{",", 2, false, "", 3, 1}, ",2N31"},
      {{" ", 1, false, ",", 1, 0}, " 1N,10"},
  };
  for (const Case& c : test_cases) EXPECT_EQ(ComposeLinha_Config(c.choice), c.line);
  // A five-character line gives the main window's fallbacks.
  const Config_Numerica read = Ler_Config("2N.10");
  EXPECT_EQ(read.SimboloD, ',');
  EXPECT_EQ(read.SimboloA, '.');
}

TEST(SettingsStore, SavingReplacesLineOneAndKeepsTheOthers) {
  const SettingsChoice choice{".", 3, true, ",", 0, 0};
  EXPECT_EQ(Gravar_ConfigContent(std::nullopt, choice), ".3S,00\r\n");
  EXPECT_EQ(Gravar_ConfigContent(std::string(""), choice), ".3S,00\r\n");
  EXPECT_EQ(Gravar_ConfigContent(std::string(",2N.10\r\nsecond\r\nthird"), choice),
            ".3S,00\r\nsecond\r\nthird\r\n");
  // Bare line feeds come out as CR LF, just as the unended last line above gains an ending.
  EXPECT_EQ(Gravar_ConfigContent(std::string("ab\nsecond\n"), choice), ".3S,00\r\nsecond\r\n");
}

class SettingsStoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("orvanta_config_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Seed and test name can repeat in a later run, so leftovers of an earlier one are cleared
    // first.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    file_ = folder_ / "CONFIG.INI";
  }
  void TearDown() override {
    std::error_code error;
    // Emptying a folder needs write permission, so the owner's rights are restored first; the
    // error_code forms report a failed cleanup without throwing.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(folder_, error);
  }
  void Write(std::string_view bytes) {
    std::ofstream f(file_, std::ios::binary);
    f << bytes;
  }
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

TEST_F(SettingsStoreFileTest, MissingFileLoadsTheDefaultAndCreatesNothing) {
  Lista_Config list;
  list.Carregar_Config(file_);
  EXPECT_EQ(list.Linha_Config(), ",2N.10");
  EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(SettingsStoreFileTest, SaveThenReloadKeepsTheSecondLine) {
  Write(",2N.10\r\nremark\r\n");
  EXPECT_FALSE(Gravar_Config({";", 4, false, " ", 3, 1}, file_));
  EXPECT_EQ(FileBytes(file_), ";4N 31\r\nremark\r\n");
  Lista_Config list;
  list.Recarregar_Config(file_);
  EXPECT_EQ(list.Linha_Config(), ";4N 31");
  EXPECT_EQ(list.Lines().at(1), "remark");
}

TEST_F(SettingsStoreFileTest, FailedWriteIntoAMissingFolderReportsAnError) {
  const auto file = folder_ / "no_such_folder" / "CONFIG.INI";
  EXPECT_TRUE(Gravar_Config({}, file));
  EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

TEST_F(SettingsStoreFileTest, AWriteTheSystemRefusesPartwayLeavesTheOldFile) {
  Write(".3S,00\r\nremark\r\n");
  // A file size limit makes the write fail after a few bytes, for any user (root included).
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // Going over the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write fail with EFBIG, the file_too_large checked below.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // Only the soft limit is lowered: it can be raised again up to the hard one without special
  // rights.
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<FileError> error = Gravar_Config({}, file_);
  // Restored before any check, as the limit holds for the whole process and a failed ASSERT would
  // leave the test early.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, std::errc::file_too_large);
  EXPECT_EQ(error->path, file_);
  EXPECT_EQ(FileBytes(file_), ".3S,00\r\nremark\r\n");
  std::vector<std::string> remainders;
  // No partly written file may stay beside the old one.
  for (const auto& e : std::filesystem::directory_iterator(folder_)) {
    remainders.push_back(e.path().filename().string());
  }
  EXPECT_EQ(remainders, std::vector<std::string>{"CONFIG.INI"});
}

TEST_F(SettingsStoreFileTest, AnUnwritableTargetKeepsItsContent) {
  // A folder in the file's place: the new content cannot replace it, and nothing is left over.
  std::filesystem::create_directories(file_ / "inside");
  EXPECT_TRUE(Gravar_Config({}, file_));
  EXPECT_TRUE(std::filesystem::exists(file_ / "inside"));
  std::vector<std::string> remainders;
  for (const auto& e : std::filesystem::directory_iterator(folder_)) {
    remainders.push_back(e.path().filename().string());
  }
  EXPECT_EQ(remainders, std::vector<std::string>{"CONFIG.INI"});
}

}  // namespace
}  // namespace orvanta
