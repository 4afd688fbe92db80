/*
 * Tests the advertising activation without a network or a disk. An Activation hands out one action
 * at a time; RunToTheEnd answers its fetches from a ScriptedSite, records the actions as lines of
 * text and stops at Finished, so a test can compare one list that fixes both what was done and in
 * which order. MemoryFiles supplies the files to read and keeps the writes. The fixture's state,
 * files and site carry over between Activate calls within a test. Tests that must stop part-way
 * call Next and Deliver themselves, and the last test exercises StoredFiles alone.
 */
#include "advertising/activation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "advertising/rotation.hpp"

namespace orvanta {
namespace {

constexpr const char* kIndex = "http://site/publ/va01/va01-br.htm";

// Files in memory: the installed offline set and LC.INI to read, and what the activation writes.
class MemoryFiles final : public AdvertisingFiles {
 public:
  std::optional<std::string> ReadLanguageFile() const override { return lc; }
  std::optional<std::string> ReadDataFile(std::string_view path) const override {
    const auto file = data.find(std::string(path));
    if (file == data.end()) return std::nullopt;
    return file->second;
  }
  // A refused path returns false and leaves no entry, so `written` holds just the successful
  // writes. They go to a map apart from `data`, so ReadDataFile does not see them.
  bool Write(std::string_view path, std::string_view bytes) override {
    if (unwritable.count(std::string(path))) return false;
    written[std::string(path)] = std::string(bytes);
    return true;
  }

  std::optional<std::string> lc = "PT\r\nBR\r\n";
  std::map<std::string, std::string> data = {
      {"Publ\\IndexPT.INI", "2\r\nPubl\\A.Html\r\nPubl\\B.Html\r\n"}};
  std::set<std::string> unwritable;
  std::map<std::string, std::string> written;
};

FetchResult Ok(std::string body) {
  return {200, std::move(body)};
}
const FetchResult kNotFound{404, "<h1>Not Found</h1>"};
const FetchResult kNoAnswer{0, ""};

// A site with scripted answers per address: each request takes the next answer of its address;
// the last one repeats. Addresses without answers are not found.
class ScriptedSite {
 public:
  // A new script replaces the old one for that address, which lets a test call this again between
  // two activations.
  void Answer(const std::string& address, std::vector<FetchResult> answers) {
    answers_[address] = std::deque<FetchResult>(answers.begin(), answers.end());
  }
  FetchResult Get(const std::string& address) {
    auto found = answers_.find(address);
    if (found == answers_.end() || found->second.empty()) return kNotFound;
    // The answer is copied before pop_front destroys it. With answers A and B the calls return A,
    // B, B, because an answer is dropped only while another one is left behind it.
    FetchResult result = found->second.front();
    if (found->second.size() > 1) found->second.pop_front();
    return result;
  }

 private:
  std::map<std::string, std::deque<FetchResult>> answers_;
};

std::string PhaseName(AdvertisingPhase phase) {
  switch (phase) {
    case AdvertisingPhase::Idle:
      return "Idle";
    case AdvertisingPhase::Activating:
      return "Activating";
    case AdvertisingPhase::Online:
      return "Online";
    case AdvertisingPhase::Offline:
      return "Offline";
  }
  return "?";
}

// Runs an activation to its end against the site, as the window does, and returns what it did.
std::vector<std::string> RunToTheEnd(Activation& activation, ScriptedSite& site) {
  std::vector<std::string> trace;
  // The limit turns an activation that keeps producing actions into a test failure instead of a
  // hang. ADD_FAILURE does not leave the function, so the trace so far is still returned.
  for (int guard = 0; guard < 10000; ++guard) {
    const ActivationAction action = activation.Next();
    if (const auto* fetch = std::get_if<activation::Fetch>(&action)) {
      trace.push_back("get " + fetch->address);
      activation.Deliver(site.Get(fetch->address));
    } else if (const auto* advance = std::get_if<activation::AdvanceSplash>(&action)) {
      trace.push_back("splash +" + std::to_string(advance->amount));
    } else if (std::holds_alternative<activation::CloseSplash>(action)) {
      trace.push_back("close splash");
    } else if (std::holds_alternative<activation::OpenLanguageWindow>(action)) {
      trace.push_back("language window");
    } else if (std::holds_alternative<activation::StartSplashEndTimer>(action)) {
      trace.push_back("splash end timer");
    } else if (std::holds_alternative<activation::LanguageFileRead>(action)) {
      trace.push_back("read LC.INI");
    } else if (const auto* finished = std::get_if<activation::Finished>(&action)) {
      trace.push_back(PhaseName(finished->phase));
      return trace;
    }
  }
  ADD_FAILURE() << "the activation never ends";
  return trace;
}

class ActivationTest : public ::testing::Test {
 protected:
  std::vector<std::string> Activate(bool splash = false, bool lc_invalid = false,
                                    std::string url = "http://site/publ/") {
    // Only the input and the Activation are new on each call. The state and the files are the
    // fixture's, so a second call in the same test starts from what the first one left.
    ActivationInput input{std::move(url), "va01/va01", "-br", lc_invalid, splash};
    Activation activation(std::move(input), state_, files_);
    return RunToTheEnd(activation, site_);
  }
  // An index of `pages` pages at http://site/pN.htm, each answering with a small page.
  void ServePages(int pages, const std::string& replacement = "") {
    // The first line is the page count and the second the address of the replacement list, blank
    // when there is none; the page addresses follow. ServePages(2) gives 2, an empty line, p1 and
    // p2.
    std::string index = std::to_string(pages) + "\r\n" + replacement + "\r\n";
    for (int i = 1; i <= pages; ++i) {
      const std::string address = "http://site/p" + std::to_string(i) + ".htm";
      index += address + "\r\n";
      site_.Answer(address, {Ok("<p>page " + std::to_string(i) + "</p>\n")});
    }
    // This single answer repeats, so it serves both index requests of a run.
    site_.Answer(kIndex, {Ok(index)});
  }
  std::vector<std::string> Gets(int from, int to) {
    std::vector<std::string> gets;
    for (int i = from; i <= to; ++i)
      gets.push_back("get http://site/p" + std::to_string(i) + ".htm");
    return gets;
  }

  AdvertisingState state_;
  MemoryFiles files_;
  ScriptedSite site_;
};

using Trace = std::vector<std::string>;

Trace Join(std::initializer_list<Trace> parts) {
  Trace joined;
  for (const Trace& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// One whole successful run. The index is requested twice, then each page is followed by its
// pictures, the last picture first, and by its share of the splash progress.
TEST_F(ActivationTest, OnlineStoresTheRewrittenPagesWithTheirPicturesAndClosesTheSplash) {
  site_.Answer(kIndex, {Ok("2\r\n\r\nhttp://site/p1.htm\r\nhttp://site/p2.htm\r\n")});
  site_.Answer("http://site/p1.htm",
               {Ok("<html>\n<img src=\"http://site/a.png\"> <img src=\"http://site/b.JPG\">\n"
                   "</html>")});
  site_.Answer("http://site/p2.htm", {Ok("<p>two</p>")});
  site_.Answer("http://site/a.png", {Ok("PNG-a")});
  site_.Answer("http://site/b.JPG", {Ok("JPG-b")});

  EXPECT_EQ(
      Activate(/*splash=*/true, /*lc_invalid=*/true),
      (Trace{"get " + std::string(kIndex), "get " + std::string(kIndex), "get http://site/p1.htm",
             "get http://site/b.JPG", "get http://site/a.png", "splash +50",
             "get http://site/p2.htm", "splash +50", "close splash", "language window", "Online"}));

  // The LF line ends of the fetched page come out as CRLF, one more is added after the last line,
  // and the picture addresses point to the stored copies. operator[] gives an empty string for a
  // file that was not written, so a missing file shows up as a mismatch.
  EXPECT_EQ(files_.written["Publ\\TMP\\Buffer(1).Html"],
            "<html>\r\n<img src=\"Publ\\TMP\\Buffer(1)Img(-1).png\"> "
            "<img src=\"Publ\\TMP\\Buffer(1)Img(-2).JPG\">\r\n</html>\r\n");
  EXPECT_EQ(files_.written["Publ\\TMP\\Buffer(1)Img(-1).png"], "PNG-a");
  EXPECT_EQ(files_.written["Publ\\TMP\\Buffer(1)Img(-2).JPG"], "JPG-b");
  EXPECT_EQ(files_.written["Publ\\TMP\\Buffer(2).Html"], "<p>two</p>\r\n");
  // Files are listed in the order they were stored, which puts a page's pictures before the page
  // itself.
  EXPECT_EQ(state_.Lista_Buffer.Lista_Buffer(),
            (std::vector<std::string>{"Publ\\TMP\\Buffer(1)Img(-2).JPG",
                                      "Publ\\TMP\\Buffer(1)Img(-1).png",
                                      "Publ\\TMP\\Buffer(1).Html", "Publ\\TMP\\Buffer(2).Html"}));
  EXPECT_EQ(state_.phase, AdvertisingPhase::Online);
  EXPECT_EQ(state_.Qtd_Publ_On_Line, 2);
  EXPECT_EQ(state_.Pos_Publ_On_Line, 1);
  EXPECT_TRUE(state_.Publ_Baixada[1] && state_.Publ_Baixada[2]);
  // The count line, the blank replacement line and two page addresses make four.
  EXPECT_EQ(state_.Indice_Online.size(), 4u);

  // The rotation then shows page 1 at its first step.
  EXPECT_EQ(OnlineRotationStep(state_).page, "Publ\\TMP\\Buffer(1).Html");
}

TEST_F(ActivationTest, TheSplashAdvancesByTheStepAndTheRemainderAfterTheLastPage) {
  struct Case {
    int pages;
    Trace progress;
  };
  // The step is 100 divided by the page count, without the fraction. Three pages give 33 each, 99
  // in all, and the missing 1 follows the last page; 4, 1 and 20 divide evenly and need no extra
  // step.
  const Case test_cases[] = {
      {4, {"splash +25", "splash +25", "splash +25", "splash +25"}},
      {3, {"splash +33", "splash +33", "splash +33", "splash +1"}},
      {1, {"splash +100"}},
      {20, Trace(20, "splash +5")},
  };
  for (const Case& c : test_cases) {
    SCOPED_TRACE(c.pages);
    ServePages(c.pages);
    Trace progress;
    for (const std::string& step : Activate(/*splash=*/true)) {
      if (step.rfind("splash +", 0) == 0) progress.push_back(step);
    }
    EXPECT_EQ(progress, c.progress);
  }
  // Without the splash the bar is not touched, and nothing closes it.
  ServePages(2);
  EXPECT_EQ(
      Activate(/*splash=*/false),
      Join({{"get " + std::string(kIndex), "get " + std::string(kIndex)}, Gets(1, 2), {"Online"}}));
}

TEST_F(ActivationTest, AnUnreachableSiteGoesOfflineAndTheTimerEndsTheSplash) {
  // One unanswered index request is enough to go offline; it is not repeated. LC.INI is marked
  // invalid in this run too, yet the expected trace has no language window, unlike the one after a
  // bad count.
  site_.Answer(kIndex, {kNoAnswer});
  EXPECT_EQ(Activate(/*splash=*/true, /*lc_invalid=*/true),
            (Trace{"get " + std::string(kIndex), "read LC.INI", "splash end timer", "Offline"}));
  EXPECT_EQ(state_.Qtd_Publ_Off_Line, 2);
  EXPECT_EQ(state_.Pos_Publ_Off_Line, 1);
  EXPECT_EQ(state_.Indice_Offline, (std::vector<std::string>{"2", "Publ\\A.Html", "Publ\\B.Html"}));
  EXPECT_TRUE(files_.written.empty());
}

TEST_F(ActivationTest, OnlyStatus200IsSuccess) {
  // The 204 and 301 answers carry a usable index, so the status alone turns them down.
  for (const FetchResult& answer :
       {kNotFound, FetchResult{204, "1\r\n\r\nhttp://site/p1.htm"},
        FetchResult{301, "1\r\n\r\nhttp://site/p1.htm"}, FetchResult{500, ""}, kNoAnswer}) {
    site_.Answer(kIndex, {answer});
    EXPECT_EQ(Activate(), (Trace{"get " + std::string(kIndex), "read LC.INI", "Offline"}))
        << answer.status;
  }
}

TEST_F(ActivationTest, NoSiteMeansNoRequestAtAll) {
  EXPECT_EQ(Activate(/*splash=*/true, false, /*url=*/""),
            (Trace{"read LC.INI", "splash end timer", "Offline"}));
}

TEST_F(ActivationTest, AnIndexWithABadCountGoesOffline) {
  // The count 20 is accepted in the splash test, so 21 and 0 lie just outside the range, and the
  // other two bodies hold no number where the count belongs. Both index requests still appear in
  // the trace: a bad first answer does not save the second one.
  for (const char* body : {"21\r\n\r\n", "0\r\n\r\n", "some\r\n\r\nhttp://site/p1.htm\r\n", ""}) {
    SCOPED_TRACE(body);
    site_.Answer(kIndex, {Ok(body)});
    EXPECT_EQ(Activate(/*splash=*/true, /*lc_invalid=*/true),
              (Trace{"get " + std::string(kIndex), "get " + std::string(kIndex), "read LC.INI",
                     "language window", "splash end timer", "Offline"}));
  }
}

TEST_F(ActivationTest, ASecondIndexRequestThatFailsStartsTheActivationAgain) {
  ServePages(1);
  // The first attempt takes the first two answers and fails on the 404. The restart takes the
  // third answer and then gets it again, since the last one repeats, which makes four index
  // requests.
  site_.Answer(kIndex, {Ok("1\r\n\r\nhttp://site/p1.htm\r\n"), kNotFound,
                        Ok("1\r\n\r\nhttp://site/p1.htm\r\n")});
  const std::string get_index = "get " + std::string(kIndex);
  // The restarted activation goes online; then the first one ends, opening the language window
  // (which only takes the focus when it is already open).
  EXPECT_EQ(Activate(/*splash=*/true, /*lc_invalid=*/true),
            (Trace{get_index, get_index, get_index, get_index, "get http://site/p1.htm",
                   "splash +100", "close splash", "language window", "language window", "Online"}));
}

TEST_F(ActivationTest, TheActivationStartsItselfAgainAtMostThreeTimesInARow) {
  // Each attempt uses one good answer and one that fails. The first run and three restarts make 4
  // x 2 = 8 requests. The ninth answer is there for a further restart, which would show up as more
  // index requests and a different ending.
  site_.Answer(kIndex, {Ok("1\r\n\r\nhttp://site/p1.htm\r\n"), kNoAnswer, Ok("1\r\n"), kNoAnswer,
                        Ok("1\r\n"), kNoAnswer, Ok("1\r\n"), kNoAnswer, Ok("1\r\n")});
  const std::string get_index = "get " + std::string(kIndex);
  EXPECT_EQ(Activate(/*splash=*/true, /*lc_invalid=*/false),
            Join({Trace(8, get_index), {"read LC.INI", "splash end timer", "Offline"}}));
}

TEST_F(ActivationTest, PagesThatFailAreSkippedAndAllFailingGoesOfflineAfterTheReplacement) {
  site_.Answer(kIndex, {Ok("3\r\nhttp://site/subst.txt\r\nhttp://site/p1.htm\r\n"
                           "http://site/p2.htm\r\nhttp://site/p3.htm\r\n")});
  site_.Answer("http://site/p1.htm", {kNotFound});
  site_.Answer("http://site/p2.htm", {kNoAnswer});
  // One byte over 1 MiB: the status is 200, but the page counts as failed because of its size.
  site_.Answer("http://site/p3.htm", {FetchResult{200, std::string(1024 * 1024 + 1, 'x')}});
  // The replacement list is fetched even though no page came through. Its count of 0 leaves
  // nothing to replace.
  site_.Answer("http://site/subst.txt", {Ok("0\r\n")});
  const std::string get_index = "get " + std::string(kIndex);
  EXPECT_EQ(Activate(/*splash=*/true),
            Join({{get_index, get_index},
                  Gets(1, 1),
                  {"splash +33"},
                  Gets(2, 2),
                  {"splash +33"},
                  Gets(3, 3),
                  {"splash +33", "splash +1", "get http://site/subst.txt", "read LC.INI",
                   "splash end timer", "Offline"}}));
  EXPECT_FALSE(state_.Publ_Baixada[1] || state_.Publ_Baixada[2] || state_.Publ_Baixada[3]);
  EXPECT_TRUE(files_.written.empty());
}

TEST_F(ActivationTest, OnlinePositionStartsAtTheFirstStoredPage) {
  ServePages(3);
  site_.Answer("http://site/p1.htm", {kNotFound});
  files_.unwritable.insert("Publ\\TMP\\Buffer(2).Html");  // fetched but not stored
  Activate();
  EXPECT_EQ(state_.phase, AdvertisingPhase::Online);
  // Page 1 was not found and page 2 could not be stored, so the position passes over both.
  EXPECT_EQ(state_.Pos_Publ_On_Line, 3);
  EXPECT_FALSE(state_.Publ_Baixada[2]);
  EXPECT_EQ(state_.Lista_Buffer.Lista_Buffer(),
            std::vector<std::string>{"Publ\\TMP\\Buffer(3).Html"});
}

TEST_F(ActivationTest, PagesThatCannotBeStoredCountAsNotDownloadedAndTheSplashStillEnds) {
  ServePages(2);
  files_.unwritable = {"Publ\\TMP\\Buffer(1).Html", "Publ\\TMP\\Buffer(2).Html"};
  const Trace trace = Activate(/*splash=*/true);
  // The pages are fetched, but with neither of them stored there is nothing to show online. The
  // run therefore ends like one with an unreachable site, and the splash is left to its end timer.
  EXPECT_EQ(Trace(trace.end() - 3, trace.end()),
            (Trace{"read LC.INI", "splash end timer", "Offline"}));
  EXPECT_EQ(state_.Lista_Buffer.Qtd_Buffer(), 0u);
}

TEST_F(ActivationTest, PicturesThatFailOrCannotBeStoredShowThePlaceholder) {
  site_.Answer(kIndex, {Ok("1\r\n\r\nhttp://site/p1.htm\r\n")});
  site_.Answer("http://site/p1.htm",
               {Ok("<img src=\"file:///etc/passwd.png\"><img src=\"http://site/big.png\">"
                   "<img src=\"http://site/locked.png\"><img src=\"http://site/gone.png\">")});
  // One byte over 4 MiB, a higher limit than the 1 MiB for pages.
  site_.Answer("http://site/big.png", {FetchResult{200, std::string(4 * 1024 * 1024 + 1, 'x')}});
  site_.Answer("http://site/locked.png", {Ok("PNG")});
  // locked.png is the only picture here that arrives with an acceptable body, so a refused write
  // is its only way to the placeholder. The name refused for it is Img(-1), although it stands
  // third in the page: the number is not simply the place among the page's pictures.
  files_.unwritable.insert("Publ\\TMP\\Buffer(1)Img(-1).png");
  const std::string get_index = "get " + std::string(kIndex);
  // The "file:" address is never requested.
  EXPECT_EQ(Activate(),
            (Trace{get_index, get_index, "get http://site/p1.htm", "get http://site/gone.png",
                   "get http://site/locked.png", "get http://site/big.png", "Online"}));
  EXPECT_EQ(files_.written["Publ\\TMP\\Buffer(1).Html"],
            "<img src=\"Publ\\TMP\\ErroOpenImagePubl.png\">"
            "<img src=\"Publ\\TMP\\ErroOpenImagePubl.png\">"
            "<img src=\"Publ\\TMP\\ErroOpenImagePubl.png\">"
            "<img src=\"Publ\\TMP\\ErroOpenImagePubl.png\">\r\n");
  EXPECT_EQ(state_.Lista_Buffer.Lista_Buffer(),
            std::vector<std::string>{"Publ\\TMP\\Buffer(1).Html"});
}

// A page with many pictures fetches only its first ones; the placeholder stands for the others.
TEST_F(ActivationTest, APageFetchesAtMostSoManyPictures) {
  // Eight more than the limit, so pictures 1 to kMostPicturesPerPage are requested and the last
  // eight become placeholders.
  const int count = kMostPicturesPerPage + 8;
  std::string page;
  for (int i = 1; i <= count; ++i) {
    const std::string address = "http://site/i" + std::to_string(i) + ".png";
    page += "<img src=\"" + address + "\">";
    site_.Answer(address, {Ok("PNG")});
  }
  site_.Answer(kIndex, {Ok("1\r\n\r\nhttp://site/p1.htm\r\n")});
  site_.Answer("http://site/p1.htm", {Ok(page)});
  const Trace trace = Activate();
  const auto pictures = std::count_if(trace.begin(), trace.end(), [](const std::string& line) {
    return line.starts_with("get http://site/i");
  });
  EXPECT_EQ(pictures, kMostPicturesPerPage);
  const auto fetched = [&trace](int picture) {
    return std::count(trace.begin(), trace.end(),
                      "get http://site/i" + std::to_string(picture) + ".png");
  };
  EXPECT_EQ(fetched(1), 1);
  EXPECT_EQ(fetched(kMostPicturesPerPage), 1);
  EXPECT_EQ(fetched(kMostPicturesPerPage + 1), 0);
  const std::string& stored = files_.written["Publ\\TMP\\Buffer(1).Html"];
  // The 4 covers what follows the last picture's name: the closing quote, the angle bracket, CR
  // and LF. If this holds, the cut falls at the end of the page and not at its start.
  EXPECT_EQ(stored.rfind(kPlaceholderPicture), stored.size() - kPlaceholderPicture.size() - 4)
      << "the page's last picture";
  std::size_t placeholders = 0;
  for (std::size_t at = stored.find(kPlaceholderPicture); at != std::string::npos;
       at = stored.find(kPlaceholderPicture, at + 1)) {
    ++placeholders;
  }
  EXPECT_EQ(placeholders, 8u);
  // The extra 1 is the page itself, stored along with its pictures. Placeholders add nothing to
  // the list.
  EXPECT_EQ(state_.Lista_Buffer.Lista_Buffer().size(),
            static_cast<std::size_t>(kMostPicturesPerPage) + 1);
}

TEST_F(ActivationTest, OversizedListsFail) {
  // The 65536 trailing spaces push the body past 64 KiB while its lines stay valid, so only the
  // size can make it fail. It fails at the first request, and no second one follows.
  site_.Answer(kIndex, {Ok("1\r\nhttp://site/subst.txt\r\nhttp://site/p1.htm\r\n" +
                           std::string(64 * 1024, ' '))});
  EXPECT_EQ(Activate(), (Trace{"get " + std::string(kIndex), "read LC.INI", "Offline"}));

  ServePages(1, "http://site/subst.txt");
  site_.Answer("http://site/subst.txt", {Ok("2\r\nhttp://site/new.Html\r\nPubl\\new.Html\r\n" +
                                            std::string(64 * 1024, ' '))});
  const Trace trace = Activate();
  // The oversized list is requested and then dropped. The only entry after it is the final phase,
  // so the address it names is not requested.
  EXPECT_EQ(trace[trace.size() - 2], "get http://site/subst.txt");
  EXPECT_FALSE(files_.written.count("Publ\\new.Html"));
}

TEST_F(ActivationTest, ReplacementsAreWrittenOnlyInsidePubl) {
  ServePages(1, "http://site/subst.txt");
  // The 12 counts lines, not files: six pairs of an address and the path to replace.
  site_.Answer("http://site/subst.txt", {Ok("12\r\n"
                                            "http://site/r1\r\nPubl\\IndexPT.INI\r\n"
                                            "http://site/r2\r\nPubl\\..\\LC.INI\r\n"
                                            "http://site/r3\r\n/etc/passwd\r\n"
                                            "http://site/r4\r\nC:\\Publ\\x.Html\r\n"
                                            "http://site/missing\r\nPubl\\Missing.Html\r\n"
                                            "http://site/r6\r\nPubl\\New\\Page.Html\r\n")});
  for (const char* r :
       {"http://site/r1", "http://site/r2", "http://site/r3", "http://site/r4", "http://site/r6"}) {
    site_.Answer(r, {Ok(std::string("content of ") + r)});
  }
  const Trace trace = Activate();
  // r2, r3 and r4 are absent: a target with a parent step, an absolute path or a drive letter is
  // turned down before its address is requested. The fifth pair has a valid target and is
  // requested, but the site answers 404, so nothing is written and the run goes on to r6.
  EXPECT_EQ(Trace(trace.end() - 5, trace.end()),
            (Trace{"get http://site/subst.txt", "get http://site/r1", "get http://site/missing",
                   "get http://site/r6", "Online"}));
  EXPECT_EQ(files_.written["Publ\\IndexPT.INI"], "content of http://site/r1");
  EXPECT_EQ(files_.written["Publ\\New\\Page.Html"], "content of http://site/r6");
  EXPECT_EQ(files_.written.size(), 3u);  // and the page
  // Replaced files are not emptied at exit.
  EXPECT_EQ(state_.Lista_Buffer.Qtd_Buffer(), 1u);
}

TEST_F(ActivationTest, OfflineNeedsAValidLanguageAndIndex) {
  struct Case {
    std::optional<std::string> lc;
    std::optional<std::string> index;  // Publ\IndexPT.INI
    AdvertisingPhase phase;
    int count;
  };
  // The language line of LC.INI must be exactly PT, in capitals and with nothing around it. A
  // count of 0 or 11, an empty index or a missing one leaves the phase Idle, as does a missing
  // LC.INI.
  const Case test_cases[] = {
      {"PT\r\nBR\r\n", "2\r\nPubl\\A.Html\r\nPubl\\B.Html\r\n", AdvertisingPhase::Offline, 2},
      {"PT\r\nXX\r\n", "1\r\nPubl\\A.Html\r\n", AdvertisingPhase::Offline, 1},  // country unchecked
      {"PT\r\nBR\r\n", "0\r\n", AdvertisingPhase::Idle, 0},
      {"PT\r\nBR\r\n", "11\r\n", AdvertisingPhase::Idle, 0},
      {"PT\r\nBR\r\n", "", AdvertisingPhase::Idle, 0},
      {"PT\r\nBR\r\n", std::nullopt, AdvertisingPhase::Idle, 0},
      {"x=PT\r\nBR\r\n", "1\r\nPubl\\A.Html\r\n", AdvertisingPhase::Idle, 0},  // whole line
      {"pt\r\nBR\r\n", "1\r\nPubl\\A.Html\r\n", AdvertisingPhase::Idle, 0},
      {std::nullopt, "1\r\nPubl\\A.Html\r\n", AdvertisingPhase::Idle, 0},
  };
  site_.Answer(kIndex, {kNoAnswer});
  for (const Case& c : test_cases) {
    SCOPED_TRACE(c.lc.value_or("<no LC.INI>") + " / " + c.index.value_or("<no index>"));
    files_.lc = c.lc;
    files_.data.clear();
    if (c.index) files_.data["Publ\\IndexPT.INI"] = *c.index;
    // A leftover count from an earlier run. The Idle cases expect 0, so the activation has to
    // reset it and not merely leave it alone.
    state_.Qtd_Publ_Off_Line = 7;
    const Trace trace = Activate(/*splash=*/true);
    EXPECT_EQ(trace.back(), PhaseName(c.phase));
    EXPECT_EQ(state_.phase, c.phase);
    EXPECT_EQ(state_.Qtd_Publ_Off_Line, c.count);
    // Whatever the outcome, the timer completes the splash.
    EXPECT_EQ(trace[trace.size() - 2], "splash end timer");
  }
}

TEST_F(ActivationTest, TheLanguageFileIsReadAfreshForTheMainWindow) {
  site_.Answer(kIndex, {kNoAnswer});
  // Bare LF line ends, and none after the last line, still give two entries.
  files_.lc = "ES\nAR";
  ActivationInput input{"http://site/publ/", "va01/va01", "-br", false, false};
  Activation activation(std::move(input), state_, files_);
  ActivationAction action = activation.Next();
  ASSERT_TRUE(std::holds_alternative<activation::Fetch>(action));
  activation.Deliver(kNoAnswer);
  action = activation.Next();
  // This has to be an ASSERT, since std::get throws when the variant holds another action.
  ASSERT_TRUE(std::holds_alternative<activation::LanguageFileRead>(action));
  EXPECT_EQ(std::get<activation::LanguageFileRead>(action).ListaLC,
            (std::vector<std::string>{"ES", "AR"}));
}

TEST_F(ActivationTest, RunningOutOfTimeFailsThePendingAndEveryLaterRequest) {
  ServePages(3);
  ActivationInput input{"http://site/publ/", "va01/va01", "-br", false, true};
  Activation activation(std::move(input), state_, files_);
  Trace trace;
  // Answer the two index requests and page 1, then let the time run out on page 2.
  for (int answered = 0; answered < 4;) {
    const ActivationAction action = activation.Next();
    if (const auto* fetch = std::get_if<activation::Fetch>(&action)) {
      trace.push_back("get " + fetch->address);
      // The fourth fetch, page 2, is counted and recorded but gets no answer, so it is still
      // pending when Expire is called.
      if (++answered < 4) activation.Deliver(site_.Get(fetch->address));
    } else if (const auto* advance = std::get_if<activation::AdvanceSplash>(&action)) {
      trace.push_back("splash +" + std::to_string(advance->amount));
    }
  }
  activation.Expire();
  // Done is already true although Next still has actions to hand out. The loop below therefore
  // runs until Finished and does not ask Done.
  EXPECT_TRUE(activation.Done());
  for (ActivationAction action = activation.Next();
       !std::holds_alternative<activation::Finished>(action); action = activation.Next()) {
    // Page 3 has not been requested yet at this point. It must fail without a Fetch, because
    // nobody would answer one after the time has run out.
    ASSERT_FALSE(std::holds_alternative<activation::Fetch>(action));
    if (const auto* advance = std::get_if<activation::AdvanceSplash>(&action)) {
      trace.push_back("splash +" + std::to_string(advance->amount));
    } else if (std::holds_alternative<activation::CloseSplash>(action)) {
      trace.push_back("close splash");
    }
  }
  // Pages 2 and 3 still add their shares, page 3 without a request, so the bar reaches 33 + 33 +
  // 33 + 1 = 100 and the splash closes.
  EXPECT_EQ(trace, Join({{"get " + std::string(kIndex), "get " + std::string(kIndex)},
                         Gets(1, 1),
                         {"splash +33"},
                         Gets(2, 2),
                         {"splash +33", "splash +33", "splash +1", "close splash"}}));
  // Page 1 was stored before the time ran out, and one stored page is enough for Online.
  EXPECT_EQ(state_.phase, AdvertisingPhase::Online);
  EXPECT_TRUE(state_.Publ_Baixada[1]);
  EXPECT_FALSE(state_.Publ_Baixada[2] || state_.Publ_Baixada[3]);
}

TEST(StoredFiles, AtMostAThousandFilesAreRecordedAndAllOfThemEmptiedAtExit) {
  StoredFiles stored;
  MemoryFiles files;
  for (int i = 1; i <= 1002; ++i) stored.BufferIncluir("Publ\\TMP\\f" + std::to_string(i));
  stored.BufferIncluir("Publ\\TMP\\f1");
  // f1001 and f1002 came after the list was full, and the repeated f1 adds nothing either, so
  // f1000 stays last.
  EXPECT_EQ(stored.Qtd_Buffer(), 1000u);
  EXPECT_EQ(stored.Lista_Buffer().back(), "Publ\\TMP\\f1000");

  files.unwritable.insert("Publ\\TMP\\f2");
  stored.BufferExcluir(files);
  // The write to f2 is refused, which leaves 1000 - 1 = 999 files, and the emptying goes on past
  // it to f1000. The count must be checked before the lookups below: operator[] adds an entry for
  // a missing key, and its empty string would pass for an emptied file.
  EXPECT_EQ(files.written.size(), 999u);
  EXPECT_EQ(files.written["Publ\\TMP\\f1"], "");
  EXPECT_EQ(files.written["Publ\\TMP\\f1000"], "");
  EXPECT_FALSE(files.written.count("Publ\\TMP\\f1001"));
}

}  // namespace
}  // namespace orvanta
