/*
 * Pins down the text rules for advertising addresses and lists: how an index address is put
 * together, which addresses may be requested, and how the three kinds of list are read. Each
 * reader is handed the text itself and judged by the value it returns. The lists share a shape,
 * with a whole number on the first line and the entries after it, and a count that is not accepted
 * gives no index or an empty list. ReadReplacementList does not judge destinations, as it returns
 * even an empty one; ReplacementDestination decides separately which may be written.
 */
#include "advertising/advertising_lists.hpp"

#include <gtest/gtest.h>

#include "advertising/advertising_addresses.hpp"

namespace orvanta {
namespace {

TEST(AdvertisingAddresses, TheIndexAddressIsBuiltFromTheSiteAndTheSuffix) {
  // With or without a slash at the end of the site, exactly one stands before publ.
  EXPECT_EQ(URL_Publicidade("https://www.example.com"), "https://www.example.com/publ/");
  EXPECT_EQ(URL_Publicidade("http://127.0.0.1:8080/"), "http://127.0.0.1:8080/publ/");
  // The suffix goes just before .htm, and va01 appears twice, as the folder and as the start of
  // the file name.
  EXPECT_EQ(Endereco_Indice(URL_Publicidade("https://s.example"), kPagina_Publicidade, "-br"),
            "https://s.example/publ/va01/va01-br.htm");
  EXPECT_EQ(Endereco_Indice("http://h/publ/", kPagina_Publicidade, "-ou-en"),
            "http://h/publ/va01/va01-ou-en.htm");
  // No site: offline only, and no address that could be requested.
  EXPECT_EQ(URL_Publicidade(""), "");
  // An empty base stays empty; otherwise the result would be a relative path that looks like an
  // address.
  EXPECT_EQ(Endereco_Indice("", kPagina_Publicidade, "-br"), "");
}

TEST(AdvertisingAddresses, TheEnvironmentReplacesTheConfiguredSite) {
  // A null pointer means not set and falls back to the configured site, while an empty string
  // counts as a value and wins.
  EXPECT_EQ(Endereco_Site(nullptr, "https://configured"), "https://configured");
  EXPECT_EQ(Endereco_Site("http://127.0.0.1:9", "https://configured"), "http://127.0.0.1:9");
  EXPECT_EQ(Endereco_Site("", "https://configured"), "");  // set but empty: offline only
}

TEST(AdvertisingAddresses, OnlyAbsoluteHttpAddressesAreRequested) {
  // The scheme is matched without regard to case.
  for (const char* address : {"http://h/p.htm", "https://h/a.png", "HTTP://H/X", "hTTps://h"}) {
    EXPECT_TRUE(Requestable(address)) << address;
  }
  for (const char* address : {"", "img/a.png", "/publ/a.png", "Publ\\TMP\\a.png", "http://",
                              "http:///etc/passwd", "file:///etc/passwd", "ftp://h/a.png",
                              "www.example.com/a.png", "mailto:x@y", " http://h/a.png"}) {
    EXPECT_FALSE(Requestable(address)) << address;
  }
}

TEST(AdvertisingLists, WholeNumbersAreDigitsWithAnOptionalSign) {
  EXPECT_EQ(WholeNumber("20"), 20);
  EXPECT_EQ(WholeNumber("+3"), 3);
  EXPECT_EQ(WholeNumber("-1"), -1);
  EXPECT_EQ(WholeNumber("007"), 7);
  // Spaces are not skipped on either side. The last text has ten digits and is refused although
  // its value would fit a 32-bit int.
  for (const char* text : {"", "+", "twenty", "2 ", " 2", "2.0", "0x10", "1234567890"}) {
    EXPECT_FALSE(WholeNumber(text).has_value()) << text;
  }
}

TEST(AdvertisingLists, OnlineIndexCountsFromOneToTwenty) {
  struct Case {
    std::string body;
    int count;  // 0: not a valid index
  };
  // The count is what the first line says, not the number of pages present: "20" with no pages
  // after it is still valid.
  const Case test_cases[] = {
      {"1\r\n\r\nhttp://h/p1.htm\r\n", 1},
      {"20\r\n\r\n", 20},
      {"21\r\n\r\n", 0},
      {"0\r\n\r\n", 0},
      {"-2\r\n", 0},
      {"three\r\n\r\nhttp://h/p1.htm\r\n", 0},
      {"", 0},
      {"\r\n", 0},
      {"3 \r\n", 0},
  };
  for (const Case& c : test_cases) {
    SCOPED_TRACE(c.body);
    const auto index = ReadOnlineIndex(c.body);
    EXPECT_EQ(index.has_value(), c.count != 0);
    if (index) {
      EXPECT_EQ(index->count, c.count);
    }
  }
}

TEST(AdvertisingLists, OnlineIndexNamesTheReplacementListAndThePages) {
  // Mixes \n and a lone \r to show that either ends a line.
  const auto index = ReadOnlineIndex("3\nhttp://h/subst.txt\nhttp://h/p1.htm\rhttp://h/p2.htm");
  ASSERT_TRUE(index);
  EXPECT_EQ(index->replacement_address, "http://h/subst.txt");
  // The third page's line is missing: its address is empty and will fail.
  EXPECT_EQ(index->page_addresses,
            (std::vector<std::string>{"http://h/p1.htm", "http://h/p2.htm", ""}));
  // The count, the replacement address and two pages make four lines; the empty third address is
  // filled in only among the page addresses.
  EXPECT_EQ(index->lines.size(), 4u);
}

TEST(AdvertisingLists, ReplacementListNeedsAnEvenPositiveCount) {
  // The count is of lines, two for each pair, so 2 gives one entry and 4 gives two; an odd count
  // is refused outright.
  EXPECT_EQ(ReadReplacementList("2\r\nhttp://h/a.png\r\nPubl\\a.png\r\n").size(), 1u);
  EXPECT_EQ(ReadReplacementList("4\r\nhttp://h/a\r\nPubl\\a\r\nhttp://h/b\r\nPubl\\b\r\n").size(),
            2u);
  for (const char* body : {"", "0\r\n", "1\r\nhttp://h/a\r\n", "3\r\na\r\nb\r\nc\r\n",
                           "-2\r\na\r\nb", "two\r\na\r\nb"}) {
    EXPECT_TRUE(ReadReplacementList(body).empty()) << body;
  }
  // A count beyond the lines gives no entries beyond them, however large it is; a pair cut short
  // has an empty destination, which then fails.
  const auto pairs = ReadReplacementList("4\r\nhttp://h/a\r\nPubl\\a\r\nhttp://h/b\r\n");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].address, "http://h/b");
  EXPECT_EQ(pairs[1].destination, "");
  // Even and positive, but no line follows it, so there is nothing to pair.
  EXPECT_TRUE(ReadReplacementList("151015100").empty());
  EXPECT_EQ(ReadReplacementList("999999998\r\nhttp://h/a\r\nPubl\\a\r\n").size(), 1u);
}

// What a list stores stays after the program ends: no list stores more than a hundred files or
// builds a tree of folders (a list once built one 300 levels deep).
TEST(AdvertisingLists, AReplacementListIsBoundInFilesAndDepth) {
  // 300 lines are 150 pairs, more than the limit lets through.
  std::string body = "300\r\n";
  for (int i = 0; i < 150; ++i) {
    body += "http://h/" + std::to_string(i) + "\r\nPubl\\" + std::to_string(i) + ".png\r\n";
  }
  const auto pairs = ReadReplacementList(body);
  ASSERT_EQ(pairs.size(), kMaxReplacements);
  // Destinations are numbered from 0, so 99 is the hundredth: the first hundred are kept and the
  // rest dropped.
  EXPECT_EQ(pairs.back().destination, "Publ\\99.png");

  std::string deep = "Publ";
  for (int level = 0; level < 300; ++level) deep += "\\d";
  EXPECT_FALSE(ReplacementDestination(deep + "\\x.png"));
}

TEST(AdvertisingLists, OfflineIndexCountsFromZeroToTen) {
  struct Case {
    std::string content;
    int count;  // -1: not a valid index
  };
  // Zero is valid here, unlike in the online index, so a refused index is marked -1 in this table
  // and not 0.
  const Case test_cases[] = {
      {"0\r\n", 0},    {"2\r\nPubl\\A.Html\r\nPubl\\B.Html\r\n", 2},
      {"10\r\n", 10},  {"11\r\n", -1},
      {"-1\r\n", -1},  {"", -1},
      {"ten\r\n", -1},
  };
  for (const Case& c : test_cases) {
    SCOPED_TRACE(c.content);
    const auto index = ReadOfflineIndex(c.content);
    EXPECT_EQ(index.has_value(), c.count >= 0);
    if (index) {
      EXPECT_EQ(index->count, c.count);
    }
  }
  EXPECT_EQ(OfflineIndexName("PT"), "Publ\\IndexPT.INI");
}

TEST(AdvertisingLists, ReplacementDestinationsStayInsidePubl) {
  struct Case {
    const char* path;
    const char* accepted;  // the relative path in generic form, or nullptr when refused
  };
  // Paths are judged as written, without being tidied first: "Publ\\.\\x" and "Publ\\\\x" are
  // refused although they would resolve to a place inside Publ. Both kinds of slash separate
  // parts, a colon anywhere is refused, and at least a file name must follow Publ.
  const Case test_cases[] = {
      {"Publ\\OfflineLcmOneToTenEN.Html", "Publ/OfflineLcmOneToTenEN.Html"},
      {"Publ\\IndexEN.INI", "Publ/IndexEN.INI"},
      {"Publ/TMP/x.png", "Publ/TMP/x.png"},
      {"Publ\\new\\page.Html", "Publ/new/page.Html"},
      {"Publ\\a\\b\\c.png", "Publ/a/b/c.png"},
      {"Publ\\a\\b\\c\\d.png", nullptr},  // deeper than two folders
      {"Publ\\..\\LC.INI", nullptr},
      {"Publ\\a\\..\\..\\x", nullptr},
      {"..\\Publ\\x", nullptr},
      {"Publ\\..", nullptr},
      {"\\Publ\\x", nullptr},
      {"/etc/passwd", nullptr},
      {"/Publ/x", nullptr},
      {"C:\\Publ\\x", nullptr},
      {"C:Publ\\x", nullptr},
      {"\\\\server\\share\\Publ\\x", nullptr},
      {"Publ\\x.Html:stream", nullptr},
      {"Publ", nullptr},
      {"Publ\\", nullptr},
      {"Publ\\\\x", nullptr},
      {"Publ\\.\\x", nullptr},
      {"publ\\x", nullptr},  // another folder where case matters
      {"help\\x.Html", nullptr},
      {"LC.INI", nullptr},
      {"", nullptr},
      {"Publ\\a\nb", nullptr},
  };
  for (const Case& c : test_cases) {
    SCOPED_TRACE(c.path);
    const auto destination = ReplacementDestination(c.path);
    // ASSERT and not EXPECT: it ends the test on a mismatch, so the comparison below never meets a
    // null accepted.
    ASSERT_EQ(destination.has_value(), c.accepted != nullptr);
    if (destination) {
      // The generic form has forward slashes on every platform, so one table serves them all.
      EXPECT_EQ(destination->generic_string(), c.accepted);
    }
  }
}

}  // namespace
}  // namespace orvanta
