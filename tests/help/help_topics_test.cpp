/*
 * Fixes the rules of the help window's text functions, mostly through tables of inputs with their
 * exact results. An index text becomes a list of topics for one language, a keyword narrows that
 * list by title or is highlighted in a page, and the number of highlights becomes a message. The
 * functions are called directly with strings, so each rule can be tested without a window. Pages
 * and titles are in code page 1252, which is why literals with accents pass through Cp before they
 * are used or compared.
 */
#include "help/help_topics.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "localization/catalogue.hpp"
#include "support/text_and_data.hpp"

namespace orvanta {
namespace {

using test::Cp;

// An index of `count` on line 0 followed by the given topics (stem, then a title for each
// language).
std::string Index(std::string_view count_line, std::initializer_list<const char*> lines,
                  std::string_view line_end = "\r\n") {
  std::string index = std::string(count_line) + std::string(line_end);
  // Each line gets the line end, the last one too; an index that stops without one has to be
  // written out by hand.
  for (const char* line : lines) index += Cp(line) + std::string(line_end);
  return index;
}

// Two topics of five lines each: the page's stem, then the titles in the order EN, ES, PT, FR. The
// ten lines are what the counts in the tests below are measured against.
const std::initializer_list<const char*> kTwoTopics = {
    "Page=Start",        "EN=Getting started",  "ES=Primeros pasos", "PT=Primeiros passos",
    "FR=Premiers pas",   "Page=Prime",          "EN=Prime factors",  "ES=Factores primos",
    "PT=Fatores primos", "FR=Facteurs premiers"};

std::vector<std::string> Titles(const std::vector<Topic>& topics) {
  std::vector<std::string> titles;
  for (const Topic& topic : topics) titles.push_back(topic.title);
  return titles;
}

TEST(LerTopicos, ReadsTheTitlesOfTheLanguageAndAddressesItsPages) {
  const std::string index = Index("Count=10", kTwoTopics);
  const struct {
    const char* language;
    const char* first_title;
    const char* second_page;
  } cases[] = {{"EN", "Getting started", "help\\PrimeEN.Html"},
               {"ES", "Primeros pasos", "help\\PrimeES.Html"},
               {"PT", "Primeiros passos", "help\\PrimePT.Html"},
               {"FR", "Premiers pas", "help\\PrimeFR.Html"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const auto topics = Ler_Topicos(index, c.language);
    ASSERT_TRUE(topics);
    ASSERT_EQ(topics->size(), 2u);
    EXPECT_EQ(topics->front().title, Cp(c.first_title));
    EXPECT_EQ((*topics)[1].page_address, c.second_page);
  }
}

TEST(LerTopicos, ReadsLineValuesAsLcIniDoesWithAnyLineEnd) {
  // A line without "=" is read whole; a value is the text after the first "=", untrimmed.
  const std::initializer_list<const char*> lines = {"Start", "a=b=Getting started", "x", "y", "z"};
  for (const char* line_end : {"\r\n", "\n", "\r"}) {
    const auto topics = Ler_Topicos(Index("5", lines, line_end), "EN");
    ASSERT_TRUE(topics);
    // Cutting a=b=Getting started at its first equals sign leaves b=Getting started. Start has
    // none and serves whole as the stem.
    EXPECT_EQ(*topics, (std::vector<Topic>{{"b=Getting started", "help\\StartEN.Html"}}));
  }
  // A count not a multiple of a topic's five lines is rounded down; extra lines are not read.
  const auto rounded = Ler_Topicos(Index("11", kTwoTopics), "EN");
  // 11 / 5 gives 2 topics, so the eleventh line, which the index lacks, is not missed.
  ASSERT_TRUE(rounded);
  EXPECT_EQ(Titles(*rounded), (std::vector<std::string>{"Getting started", "Prime factors"}));
  // A count of 5 gives one topic and leaves the other five lines unread.
  const auto fewer = Ler_Topicos(Index("Count=5", kTwoTopics), "EN");
  ASSERT_TRUE(fewer);
  EXPECT_EQ(Titles(*fewer), std::vector<std::string>{"Getting started"});
  // The last line needs no line break.
  const auto unfinished = Ler_Topicos("5\r\nStart\r\nA\r\nB\r\nC\r\nD", "PT");
  ASSERT_TRUE(unfinished);
  // Titles are found by position: after the stem Start, A is EN, B is ES, C is PT and D is FR.
  EXPECT_EQ(Titles(*unfinished), std::vector<std::string>{"C"});
}

// The result is no list at all, which differs from an empty one. Count=4 holds no whole topic, as
// 4 / 5 is 0, and Count=15 promises three topics where ten lines hold two. The value after the
// equals sign is not trimmed, so the space in "Count= 10" makes it no number, and 65536 is one
// more than 16 bits can hold.
TEST(LerTopicos, AnIndexThatCannotGiveTopicsGivesNothing) {
  const struct {
    const char* what;
    std::optional<std::string> index;
    const char* language;
  } cases[] = {
      {"missing", std::nullopt, "EN"},
      {"empty", std::string(), "EN"},
      {"only a line break", std::string("\r\n"), "EN"},
      {"count not a number", Index("Count=ten", kTwoTopics), "EN"},
      {"count with a sign", Index("-10", kTwoTopics), "EN"},
      {"count with a space", Index("Count= 10", kTwoTopics), "EN"},
      {"count with decimals", Index("10.0", kTwoTopics), "EN"},
      {"count below one topic", Index("Count=4", kTwoTopics), "EN"},
      {"count zero", Index("0", kTwoTopics), "EN"},
      {"more topics promised than lines", Index("Count=15", kTwoTopics), "EN"},
      {"last topic one line short", Index("10", {"A", "a", "b", "c", "d", "B", "a", "b", "c"}),
       "EN"},
      {"count beyond 16 bits", Index("65536", kTwoTopics), "EN"},
      {"huge count", Index("99999999999999999999", kTwoTopics), "EN"},
      {"largest count, too few lines", Index("65535", kTwoTopics), "EN"},
      {"language in lower case", Index("10", kTwoTopics), "en"},
      {"another language", Index("10", kTwoTopics), "DE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ler_Topicos(c.index, c.language), std::nullopt) << c.what;
  }
}

TEST(FiltrarTopicos, KeepsTitlesHoldingTheKeywordInOrder) {
  const std::vector<Topic> topics = {
      {"Getting started", "a"}, {"Prime factor decomposition", "b"}, {"PRIME", "c"},
      {"prime", "d"},           {Cp("Números primos"), "e"},         {"Primes", "f"},
      {Cp("NÚMEROS"), "g"}};
  // The length rule explains the first rows. For "prime" the title "PRIME" is just as long and
  // differs in case, so it is dropped, while the longer "Primes" is searched without case and
  // kept. For "prim" both "PRIME" and "prime" are longer than the keyword, so both stay.
  const struct {
    std::string keyword;
    std::vector<std::string> kept;
  } cases[] = {
      // ASCII letters without case; a title not longer than the keyword only when equal.
      {"prime", {"Prime factor decomposition", "prime", "Primes"}},
      {"PRIME", {"Prime factor decomposition", "PRIME", "Primes"}},
      {"prim", {"Prime factor decomposition", "PRIME", "prime", Cp("Números primos"), "Primes"}},
      // Accented letters match exactly; the ASCII ones around them without case.
      {Cp("núm"), {Cp("Números primos")}},
      {Cp("NÚM"), {Cp("NÚMEROS")}},
      // The keyword's first characters at the title's first position count.
      {"Get", {"Getting started"}},
      // A keyword longer than every title keeps only titles equal to it: none.
      {"Prime factor decomposition, again", {}},
      {"xyz", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyword);
    const TitleSearch search = Filtrar_Topicos(topics, c.keyword);
    EXPECT_EQ(Titles(search.kept), c.kept);
    EXPECT_EQ(search.count, c.kept.size());
  }
  // A kept topic carries its page address along, so the narrowed list can still open its pages.
  const TitleSearch kept = Filtrar_Topicos(topics, "decomp");
  EXPECT_EQ(kept.kept, (std::vector<Topic>{{"Prime factor decomposition", "b"}}));
}

// Such a list comes back as it was with a count of 0, even when its title holds the keyword. A
// count of 0 therefore does not mean that nothing was kept.
TEST(FiltrarTopicos, AListOfOneTopicOrNoneIsNotSearched) {
  const std::vector<Topic> one = {{"Prime factors", "help\\PrimeEN.Html"}};
  for (const char* keyword : {"prime", "xyz"}) {
    const TitleSearch search = Filtrar_Topicos(one, keyword);
    EXPECT_EQ(search.kept, one);
    EXPECT_EQ(search.count, 0u);
  }
  const TitleSearch none = Filtrar_Topicos({}, "prime");
  EXPECT_TRUE(none.kept.empty());
  EXPECT_EQ(none.count, 0u);
}

// The page with every highlight taken out again.
std::string WithoutMarks(std::string page) {
  for (std::string_view mark : {kMarkOpening, kMarkClosing}) {
    // After an erase the search resumes at the same position, because the text behind the mark has
    // moved up to it. A test page must not contain either mark itself, or it would be taken out as
    // well.
    for (auto at = page.find(mark); at != std::string::npos; at = page.find(mark, at)) {
      page.erase(at, mark.size());
    }
  }
  return page;
}

std::string Marked(std::string_view text) {
  return std::string(kMarkOpening) + std::string(text) + std::string(kMarkClosing);
}

// Matching goes by the text a reader sees, while the marks go into the source: "<b> & c" finds
// "&lt;b&gt; &amp; c" and the entities are wrapped untouched. An occurrence that crosses a tag
// such as <b> is marked in pieces, so that no mark encloses half of a tag pair, yet it counts
// once. In "aaaaaaa" the keyword "aaa" matches at 0 and 3 and leaves the seventh letter, so the
// count is 2.
TEST(MarcarOcorrencias, MarksTheTextAsShownAndNothingElse) {
  // The label in what is printed with a failure. The count is given separately because it is the
  // number of occurrences, not of marked pieces: "pri<!-- x -->me" has two pieces and counts 1.
  const struct {
    const char* what;
    std::string page;
    std::string keyword;
    std::string expected;  // empty: the page unchanged
    std::size_t count;
  } cases[] = {
      {"ASCII letters without case, from the very first position", "Prime, prime and PRIME.",
       "prime", Marked("Prime") + ", " + Marked("prime") + " and " + Marked("PRIME") + ".", 3},
      {"accented letters match exactly", Cp("<p>Número, NÚMERO</p>"), Cp("número"),
       Cp("<p>") + Marked(Cp("Número")) + Cp(", NÚMERO</p>"), 1},
      {"never inside a tag or its attributes",
       "<font face=\"font\" color=red>a font</font><a href=\"font.html\" title='font'>font</a>",
       "font",
       "<font face=\"font\" color=red>a " + Marked("font") +
           "</font><a href=\"font.html\" title='font'>" + Marked("font") + "</a>",
       2},
      {"a \">\" inside a quoted attribute does not end the tag",
       "<a title=\"x > prime\" href=\"p\">prime</a>", "prime",
       "<a title=\"x > prime\" href=\"p\">" + Marked("prime") + "</a>", 1},
      {"not in the head, title, comments, scripts or styles",
       "<html><head><title>Prime</title><meta name=\"prime\"></head><body>"
       "<!-- prime --><style>.prime{}</style><script>prime()</script><p>prime</p></body></html>",
       "prime",
       "<html><head><title>Prime</title><meta name=\"prime\"></head><body>"
       "<!-- prime --><style>.prime{}</style><script>prime()</script><p>" +
           Marked("prime") + "</p></body></html>",
       1},
      {"a title outside the head is not shown either", "<title>prime</title>prime", "prime",
       "<title>prime</title>" + Marked("prime"), 1},
      {"an unfinished comment hides the rest", "prime <!-- prime", "prime",
       Marked("prime") + " <!-- prime", 1},
      {"entities are the characters they show", "a &lt;b&gt; &amp; c", "<b> & c",
       "a " + Marked("&lt;b&gt; &amp; c"), 1},
      {"a keyword holding a tag finds no tag", "<b>bold</b>", "<b>bold", "", 0},
      {"numeric and named references", "&#80;rime &#x70;rime pr&iacute;me", Cp("príme"),
       "&#80;rime &#x70;rime " + Marked("pr&iacute;me"), 1},
      {"numeric references", "&#80;rime &#x70;rime", "prime",
       Marked("&#80;rime") + " " + Marked("&#x70;rime"), 2},
      {"an unknown entity stands for itself", "a &bogus; b", "&bogus;",
       "a " + Marked("&bogus;") + " b", 1},
      {"a \"<\" that starts no tag is text", "3 < 5 and 5 <7", "5 <",
       "3 < 5 and " + Marked("5 <") + "7", 1},
      {"white space runs show as one space", "least\r\n   common multiple", "least common",
       Marked("least\r\n   common") + " multiple", 1},
      {"a no-break space matches a space",
       "12&nbsp;and\xA0"
       "18",
       "12 and 18",
       Marked("12&nbsp;and\xA0"
              "18"),
       1},
      {"white space inside <pre> is kept", "<pre>a  b</pre> a  b", "a  b",
       "<pre>" + Marked("a  b") + "</pre> a  b", 1},
      {"an occurrence reads on across tags of type, marked piece by piece", "prime <b>factor</b>s",
       "prime factor", Marked("prime ") + "<b>" + Marked("factor") + "</b>s", 1},
      {"white space across such tags shows once", "prime <b> factor</b>", "prime factor",
       Marked("prime ") + "<b> " + Marked("factor") + "</b>", 1},
      {"a comment breaks no word", "pri<!-- x -->me", "prime",
       Marked("pri") + "<!-- x -->" + Marked("me"), 1},
      {"no occurrence runs across a paragraph, line break or cell",
       "<p>prime</p><p>factor</p>prime<br>factor<td>prime</td><td>factor", "prime factor", "", 0},
      {"occurrences do not overlap", "aaaaaaa", "aaa", Marked("aaa") + Marked("aaa") + "a", 2},
      {"two characters or fewer are not searched", "<p>of of of</p>", "of", "", 0},
      {"one character", "aaa", "a", "", 0},
      {"a keyword not on the page", "<p>prime</p>", "factor", "", 0},
      {"an unfinished tag", "prime <b class=\"prime", "prime",
       Marked("prime") + " <b class=\"prime", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PageMarks marks = Marcar_Ocorrencias(c.page, c.keyword);
    // An empty expected text stands for the page itself, used in the rows where nothing is to be
    // marked.
    EXPECT_EQ(marks.page, c.expected.empty() ? c.page : c.expected);
    EXPECT_EQ(marks.count, c.count);
    // A check that does not depend on the expected text written by hand: with the marks removed,
    // entities, white space and tags must be back exactly as they were.
    EXPECT_EQ(WithoutMarks(marks.page), c.page) << "outside the marks every byte stays";
  }
}

TEST(MarcarOcorrencias, MarksEveryOccurrenceWithoutLimit) {
  std::string page = "<html><body>\r\n";
  // The running number makes each paragraph different, so a paragraph lost or moved would show
  // when the page is compared without its marks.
  for (int i = 0; i < 2000; ++i) page += "<p>multiple " + std::to_string(i) + "</p>\r\n";
  page += "</body></html>\r\n";
  const PageMarks marks = Marcar_Ocorrencias(page, "MULTIPLE");
  EXPECT_EQ(marks.count, 2000u);
  EXPECT_EQ(WithoutMarks(marks.page), page);
  // A mark opens between <p> and the word, so finding the two side by side would mean an
  // occurrence was missed.
  EXPECT_EQ(marks.page.find("<p>multiple"), std::string::npos);
}

TEST(MarcarOcorrencias, ASecondSearchWorksOnTheMarkedPage) {
  const std::string page = "<p>prime factor, prime</p>";
  const PageMarks first = Marcar_Ocorrencias(page, "prime");
  ASSERT_EQ(first.count, 2u);
  // The highlight's tags are tags: searching a word of them finds only the page's text.
  EXPECT_EQ(Marcar_Ocorrencias(first.page, "font").count, 0u);
  // The earlier marks stay in the page and the new ones join them; taking out both sets gives the
  // original text again.
  const PageMarks second = Marcar_Ocorrencias(first.page, "factor");
  EXPECT_EQ(second.count, 1u);
  EXPECT_EQ(WithoutMarks(second.page), page);
  // Words already marked are found again and marked once more. The count stays 2, as the marks
  // around a word do not hide it.
  const PageMarks again = Marcar_Ocorrencias(first.page, "prime");
  EXPECT_EQ(again.count, 2u);
  EXPECT_EQ(WithoutMarks(again.page), page);
}

TEST(OccurrencesMessage, CountsInTheLanguageOfTheStore) {
  TopicsMessages messages;
  // Fills the store with one language's texts. The later call for PT uses the same store and
  // replaces them.
  ASSERT_TRUE(ApplyMessages(Window::TForm5, "EN", messages));
  EXPECT_EQ(OccurrencesMessage(3, messages), "3 occurrences were located.");
  // The number is written without a thousands separator.
  EXPECT_EQ(OccurrencesMessage(1234, messages), "1234 occurrences were located.");
  // One and zero have sentences of their own that hold no number; the counted sentence is for the
  // rest.
  EXPECT_EQ(OccurrencesMessage(1, messages), "It was a localized incident.");
  EXPECT_EQ(OccurrencesMessage(0, messages), "No occurrence was located.");
  ASSERT_TRUE(ApplyMessages(Window::TForm5, "PT", messages));
  EXPECT_EQ(OccurrencesMessage(2, messages), Cp("2 ocorrências foram localizadas."));
}

// What follows the first character does not matter, so the choice works with the box's text in any
// language and even with the digit alone.
TEST(TypeOfSearch, IsTheFirstCharacterOfTheBoxText) {
  EXPECT_EQ(TypeOfSearch("1. All Topics"), SearchType::kAllTopics);
  EXPECT_EQ(TypeOfSearch("1"), SearchType::kAllTopics);
  EXPECT_EQ(TypeOfSearch(Cp("2. Nesse Tópico")), SearchType::kInThisTopic);
  EXPECT_EQ(TypeOfSearch("2 anything"), SearchType::kInThisTopic);
  // Text that is empty, starts with a space or starts with another character gives kUnknown; a
  // leading space is not skipped.
  for (const char* text : {"", " 1. All Topics", "3. Other", "All Topics"}) {
    EXPECT_EQ(TypeOfSearch(text), SearchType::kUnknown) << text;
  }
}

}  // namespace
}  // namespace orvanta
