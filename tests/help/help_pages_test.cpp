// The installed help: its index in each language, its pages, and every number they state.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "files/text_file.hpp"
#include "help/help_topics.hpp"
#include "localization/languages.hpp"
#include "support/page_number_checks.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// The tests read the help as it was installed, so a page left out of the installation fails here
// even if it exists in the source tree.
const fs::path kHelp = fs::path(ORVANTA_INSTALLED_DATA_DIR) / "help";

// The extension is matched with its exact case. Directory order is unspecified, so callers must
// not depend on the order of the result.
std::vector<fs::path> Pages() {
  std::vector<fs::path> pages;
  for (const auto& entry : fs::directory_iterator(kHelp)) {
    if (entry.path().extension() == ".Html") pages.push_back(entry.path());
  }
  return pages;
}

std::string PageBytes(const fs::path& file) {
  const std::optional<std::string> page = test::FileBytes(file);
  // A missing page is reported without stopping the caller, which goes on with an empty text.
  EXPECT_TRUE(page) << file;
  return page.value_or("");
}

// The topics of a language: each page's file name with its title.
std::map<std::string, std::string> TitlesByPage(std::string_view language) {
  std::map<std::string, std::string> titles;
  const auto list = Ler_Topicos(test::FileBytes(kHelp / "Topics.INI"), language);
  EXPECT_TRUE(list) << language;
  for (const Topic& topic : list.value_or(std::vector<Topic>{})) {
    titles[topic.page_address.substr(5)] = topic.title;
  }
  return titles;
}

// Each worked example of a page, in order: its orvanta-cli arguments without the language,
// which must be the page's own.
std::vector<std::string> WorkedExamples(const std::string& page, const std::string& language) {
  std::vector<std::string> examples;
  constexpr std::string_view kOpening = "<!-- working:";
  for (auto at = page.find(kOpening); at != std::string::npos; at = page.find(kOpening, at + 1)) {
    const auto end = page.find("-->", at);
    if (end == std::string::npos) break;
    // Reading word by word turns line breaks and runs of spaces into single spaces, so two pages
    // may wrap the same example differently and still compare equal.
    std::istringstream words(page.substr(at + kOpening.size(), end - at - kOpening.size()));
    std::string example;
    for (std::string word; words >> word;) {
      if (word == "--lang") {
        // The language and its value are checked and then dropped, which lets the examples of two
        // translations be compared directly.
        words >> word;
        EXPECT_EQ(word, language) << "a worked example in another language";
        continue;
      }
      example += (example.empty() ? "" : " ") + word;
    }
    examples.push_back(example);
  }
  return examples;
}

// The number claims a page makes (each data-check's arguments), wherever they stand.
std::set<std::string> NumberClaims(const std::string& page) {
  // A set, because a translation may place its claims in another order or repeat one; the
  // comparison is about which claims are made.
  std::set<std::string> claims;
  constexpr std::string_view kAttribute = "data-check=\"";
  for (auto at = page.find(kAttribute); at != std::string::npos;
       at = page.find(kAttribute, at + 1)) {
    const auto start = at + kAttribute.size();
    claims.insert(page.substr(start, page.find('"', start) - start));
  }
  return claims;
}

TEST(HelpPages, EachLanguageListsTheSameTopicsAndEveryPageIsInstalled) {
  const std::optional<std::string> index = test::FileBytes(kHelp / "Topics.INI");
  ASSERT_TRUE(index);
  std::set<std::string> listed;
  std::size_t topics = 0;
  for (const InterfaceLanguage& row : kLanguages) {
    const std::string language(row.code);
    SCOPED_TRACE(language);
    const auto list = Ler_Topicos(index, language);
    ASSERT_TRUE(list);
    // The first language sets the number of topics and the others have to match it.
    if (topics == 0) topics = list->size();
    EXPECT_EQ(list->size(), topics);
    EXPECT_GE(list->size(), 13u);
    std::set<std::string> titles;
    for (const Topic& topic : *list) {
      SCOPED_TRACE(topic.page_address);
      EXPECT_FALSE(topic.title.empty());
      // The insertion reports false for a title already seen in this language.
      EXPECT_TRUE(titles.insert(topic.title).second) << "each title once";
      // Has to hold before the next line cuts off five characters.
      ASSERT_TRUE(topic.page_address.starts_with("help\\"));
      const std::string name = topic.page_address.substr(5);
      EXPECT_TRUE(name.ends_with(language + ".Html"));
      EXPECT_TRUE(fs::is_regular_file(kHelp / name));
      // Gathered over all the languages for the reverse check after the loop, from the installed
      // pages back to the index.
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
    // The pages are stored in this code page. Without the declaration a viewer has to guess, and
    // accented letters may come out wrong.
    EXPECT_NE(page.bytes.find("charset=windows-1252"), std::string::npos);
    EXPECT_EQ(page.bytes.find("<script"), std::string::npos);
    // This also catches https. It concerns content that is loaded with the page; ordinary links to
    // outside addresses are allowed.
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
    // Failures are added without stopping, so one run lists the errors of all the pages.
    for (const std::string& error : report.errors) ADD_FAILURE() << error;
    claims += report.claims;
    // Counted by a plain search, apart from the checker's own total, so the two can be compared at
    // the end. Without these totals, a checker that recognised nothing would pass.
    for (auto at = page->find("<!-- working:"); at != std::string::npos;
         at = page->find("<!-- working:", at + 1)) {
      ++workings;
    }
  }
  EXPECT_GT(workings, 30u);  // the checker saw the workings
  EXPECT_GT(claims, workings);
}

TEST(HelpPages, EveryLinkToATopicShowsThatTopicsTitleInItsOwnLanguage) {
  std::size_t links = 0;
  for (const InterfaceLanguage& language : kLanguages) {
    const std::map<std::string, std::string> titles = TitlesByPage(language.code);
    for (const auto& [name, title] : titles) {
      const std::string page = PageBytes(kHelp / name);
      for (auto at = page.find("<a "); at != std::string::npos; at = page.find("<a ", at + 1)) {
        const auto href = page.find("href=\"", at);
        const auto href_end = page.find('"', href + 6);
        const auto text = page.find('>', at) + 1;
        const auto text_end = page.find("</a>", text);
        ASSERT_NE(text_end, std::string::npos) << name;
        // The opening href=" is six characters long, so the target starts six after its position
        // and ends before the next quote.
        const std::string target = page.substr(href + 6, href_end - href - 6);
        const std::string shown = test::VisibleText(page.substr(text, text_end - text));
        SCOPED_TRACE(name + " -> " + target);
        // Outside links have no topic title to compare and are left out of the count.
        if (target.starts_with("https://")) continue;
        ASSERT_TRUE(target.starts_with("help\\"));
        // The map holds the pages of one language, so a link from an English page to
        // help\PrimePT.Html is not found and fails.
        const auto linked = titles.find(target.substr(5));
        ASSERT_NE(linked, titles.end()) << "a page of this language's topic list";
        EXPECT_EQ(cp1252::ToUtf8(shown), cp1252::ToUtf8(linked->second));
        ++links;
      }
    }
  }
  EXPECT_GT(links, 100u);  // the links were found
}

TEST(HelpPages, EachTopicWorksTheSameExamplesAndNumbersInEveryLanguage) {
  const std::map<std::string, std::string> english = TitlesByPage("EN");
  std::size_t examples = 0;
  std::size_t claims = 0;
  for (const auto& [name, title] : english) {
    // Cuts the seven characters of EN.Html: PrimeEN.Html gives Prime, from which PrimePT.Html and
    // the other translations are named.
    const std::string stem = name.substr(0, name.size() - std::string("EN.Html").size());
    SCOPED_TRACE(stem);
    const std::string page = PageBytes(kHelp / (stem + "EN.Html"));
    const std::vector<std::string> worked = WorkedExamples(page, "EN");
    const std::set<std::string> numbers = NumberClaims(page);
    for (const InterfaceLanguage& row : kLanguages) {
      if (row.code == "EN") continue;
      const std::string language(row.code);
      const std::string translation = PageBytes(kHelp / (stem + language + ".Html"));
      // Examples are compared in order, claims without regard to order.
      EXPECT_EQ(WorkedExamples(translation, language), worked) << language;
      EXPECT_EQ(NumberClaims(translation), numbers) << language;
    }
    examples += worked.size();
    claims += numbers.size();
  }
  // Lower bounds keep the test from passing when the searches find nothing to compare.
  EXPECT_GT(examples, 10u);
  EXPECT_GT(claims, 50u);
}

TEST(HelpPages, PagesNamingTheSettingsFilesSayWhereAnInstalledProgramKeepsThem) {
  std::size_t naming = 0;
  for (const fs::path& file : Pages()) {
    const std::string page = PageBytes(file);
    // A page that mentions neither file has nothing to explain and is skipped.
    if (page.find("CONFIG.INI") == std::string::npos && page.find("LC.INI") == std::string::npos) {
      continue;
    }
    ++naming;
    EXPECT_NE(page.find("~/.config/orvanta"), std::string::npos) << file.filename();
  }
  EXPECT_GE(naming, 9u);  // the number format, language and questions pages at least
}

}  // namespace
}  // namespace orvanta
