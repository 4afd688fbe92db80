// The installed help: its index in each language, its pages, and every number they state.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "document/text_file.hpp"
#include "help/help_topics.hpp"
#include "support/page_number_checks.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

const fs::path kHelp = fs::path(ORVANTA_INSTALLED_DATA_DIR) / "help";

std::vector<fs::path> Pages() {
  std::vector<fs::path> pages;
  for (const auto& entry : fs::directory_iterator(kHelp)) {
    if (entry.path().extension() == ".Html") pages.push_back(entry.path());
  }
  return pages;
}

TEST(HelpPages, EachLanguageListsTheSameTopicsAndEveryPageIsInstalled) {
  const std::optional<std::string> index = test::FileBytes(kHelp / "Topics.INI");
  ASSERT_TRUE(index);
  std::set<std::string> listed;
  std::size_t topics = 0;
  for (const char* language : {"EN", "ES", "PT"}) {
    SCOPED_TRACE(language);
    const auto list = Ler_Topicos(index, language);
    ASSERT_TRUE(list);
    if (topics == 0) topics = list->size();
    EXPECT_EQ(list->size(), topics);
    EXPECT_GE(list->size(), 13u);
    std::set<std::string> titles;
    for (const Topic& topic : *list) {
      SCOPED_TRACE(topic.page_address);
      EXPECT_FALSE(topic.title.empty());
      EXPECT_TRUE(titles.insert(topic.title).second) << "each title once";
      ASSERT_TRUE(topic.page_address.starts_with("help\\"));
      const std::string name = topic.page_address.substr(5);
      EXPECT_TRUE(name.ends_with(std::string(language) + ".Html"));
      EXPECT_TRUE(fs::is_regular_file(kHelp / name));
      listed.insert(name);
    }
  }
  // Every installed page is a topic's page; none is left unreachable.
  for (const fs::path& page : Pages()) {
    EXPECT_TRUE(listed.contains(page.filename().string())) << page.filename();
  }
  EXPECT_FALSE(fs::exists(kHelp / "FindType2.Html")) << "the search's page is written at run time";
}

TEST(HelpPages, EveryPageSaysItsCodePageAndLoadsNothingFromOutside) {
  for (const fs::path& file : Pages()) {
    SCOPED_TRACE(file.filename().string());
    const FileRead page = ReadFile(file, kPageFileLimit);
    ASSERT_TRUE(page.ok());
    EXPECT_NE(page.bytes.find("charset=windows-1252"), std::string::npos);
    EXPECT_EQ(page.bytes.find("<script"), std::string::npos);
    EXPECT_EQ(page.bytes.find("src=\"http"), std::string::npos);
  }
}

TEST(HelpPages, EveryNumberAndWorkingThePagesStateIsTheEnginesOwn) {
  std::size_t claims = 0;
  std::size_t workings = 0;
  for (const fs::path& file : Pages()) {
    SCOPED_TRACE(file.filename().string());
    const std::optional<std::string> page = test::FileBytes(file);
    ASSERT_TRUE(page);
    const test::PageNumberReport report = test::CheckPageNumbers(*page);
    for (const std::string& error : report.errors) ADD_FAILURE() << error;
    claims += report.claims;
    for (auto at = page->find("<!-- working:"); at != std::string::npos;
         at = page->find("<!-- working:", at + 1)) {
      ++workings;
    }
  }
  EXPECT_GT(workings, 30u);  // the checker saw the workings
  EXPECT_GT(claims, workings);
}

}  // namespace
}  // namespace orvanta
