/*
 * Runs the advertising rotation one step at a time and writes down each outcome as text, so that a
 * whole sequence is compared in one expectation. The states are built by hand and the steps change
 * them in place, so the order of the calls is itself what is tested. Offline a pass ends by asking
 * for a new activation, while online it ends with one idle step. The last two tests cover the
 * memory of refused pages and the file versions it compares: a refusal holds for one exact version
 * of a page.
 */
#include "advertising/rotation.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace orvanta {
namespace {

// What each step does, one text per step: the page shown, "-" for nothing, "activate".
std::vector<std::string> Steps(AdvertisingState& state, int count, bool online) {
  // Each of the three kinds adds exactly one text, so the result has `count` entries and an
  // entry's place is the step's number. A further call with the same state goes on from where this
  // one ended.
  std::vector<std::string> steps;
  for (int i = 0; i < count; ++i) {
    const RotationStep step = online ? OnlineRotationStep(state) : OfflineRotationStep(state);
    switch (step.kind) {
      case RotationStep::Kind::Nothing:
        steps.push_back("-");
        break;
      case RotationStep::Kind::Show:
        steps.push_back(step.page);
        break;
      case RotationStep::Kind::Activate:
        steps.push_back("activate");
        break;
    }
  }
  return steps;
}

// `pages` is the number of pages in the rotation, `stored` the ones that can be shown and `first`
// the position of the first step. Page numbers start at 1 and index Publ_Baixada directly, so they
// must lie within that array.
AdvertisingState Online(int pages, std::initializer_list<int> stored, int first) {
  AdvertisingState state;
  state.phase = AdvertisingPhase::Online;
  state.Qtd_Publ_On_Line = static_cast<uint8_t>(pages);
  state.Pos_Publ_On_Line = static_cast<uint8_t>(first);
  for (int page : stored) state.Publ_Baixada[static_cast<std::size_t>(page)] = true;
  return state;
}

TEST(Rotation, OnlineShowsEachStoredPageThenTakesOneStepToStartAgain) {
  // At 15, 30, 45 s pages 1 to 3; at 60 s nothing changes; at 75 s page 1 again.
  AdvertisingState state = Online(3, {1, 2, 3}, 1);
  // With three pages a pass takes four steps: positions 1, 2 and 3 show, the fourth only goes back
  // to the start, and the fifth shows page 1.
  EXPECT_EQ(Steps(state, 6, true),
            (std::vector<std::string>{"Publ\\TMP\\Buffer(1).Html", "Publ\\TMP\\Buffer(2).Html",
                                      "Publ\\TMP\\Buffer(3).Html", "-", "Publ\\TMP\\Buffer(1).Html",
                                      "Publ\\TMP\\Buffer(2).Html"}));
  EXPECT_EQ(state.phase, AdvertisingPhase::Online);
}

TEST(Rotation, OnlineLeavesAPageThatWasNotStoredOnThePreviousOne) {
  // Page 2 keeps its step although it has nothing to show, so the pass still takes four steps: 1,
  // "-", 3, the restart, then 1 again.
  AdvertisingState state = Online(3, {1, 3}, 1);
  EXPECT_EQ(Steps(state, 5, true),
            (std::vector<std::string>{"Publ\\TMP\\Buffer(1).Html", "-", "Publ\\TMP\\Buffer(3).Html",
                                      "-", "Publ\\TMP\\Buffer(1).Html"}));
  // Starting at the first stored page when page 1 failed.
  AdvertisingState later = Online(2, {2}, 2);
  // The restart goes to page 1, not to the first stored page. The first "-" is therefore the
  // restart and the second is page 1, which is not stored.
  EXPECT_EQ(Steps(later, 4, true), (std::vector<std::string>{"Publ\\TMP\\Buffer(2).Html", "-", "-",
                                                             "Publ\\TMP\\Buffer(2).Html"}));
}

TEST(Rotation, OfflineShowsTheIndexedPagesThenActivatesAgain) {
  AdvertisingState state;
  state.phase = AdvertisingPhase::Offline;
  // Slot 0 holds the count line of the index, so page n is found at slot n and the rotation begins
  // at position 1.
  state.Indice_Offline = {"2", "Publ\\A.Html", "Publ\\B.Html"};
  state.Qtd_Publ_Off_Line = 2;
  state.Pos_Publ_Off_Line = 1;
  // Pages at 10 and 20 s, a new activation at 30 s.
  EXPECT_EQ(Steps(state, 3, false),
            (std::vector<std::string>{"Publ\\A.Html", "Publ\\B.Html", "activate"}));
  // The step sets the new phase itself, besides returning Activate.
  EXPECT_EQ(state.phase, AdvertisingPhase::Activating);
}

TEST(Rotation, OfflineIndexShorterThanItsCountShowsNothingForTheMissingLines) {
  AdvertisingState state;
  state.Indice_Offline = {"3", "Publ\\A.Html"};
  state.Qtd_Publ_Off_Line = 3;
  state.Pos_Publ_Off_Line = 1;
  // Steps 2 and 3 are still Show steps, with an empty page name. A Nothing step would have been
  // recorded as "-".
  EXPECT_EQ(Steps(state, 4, false), (std::vector<std::string>{"Publ\\A.Html", "", "", "activate"}));
}

TEST(Rotation, ARefusedPageStaysRefusedUntilItsFileChanges) {
  using namespace std::chrono_literals;
  // The version is made up, 4096 bytes and a fixed time, as RefusedPages needs no file on disk.
  const PageVersion refused_version{4096, std::filesystem::file_time_type(100s)};
  RefusedPages refused;
  refused.Refuse("Publ\\TMP\\Buffer(2).Html", refused_version);
  const struct {
    const char* page;
    PageVersion version;
    bool refused;
  } cases[] = {
      {"Publ\\TMP\\Buffer(2).Html", refused_version, true},
      {"Publ\\TMP\\Buffer(2).Html", {4097, refused_version.written}, false},        // longer
      {"Publ\\TMP\\Buffer(2).Html", {4096, refused_version.written + 1ns}, false},  // rewritten
      {"Publ\\TMP\\Buffer(3).Html", refused_version, false},                        // another page
  };
  // Page, size and time must all match: one byte more or one nanosecond later is enough to end the
  // refusal.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(refused.Refused(c.page, c.version), c.refused);
  }
  // Refused again once changed: only the new version is refused.
  const PageVersion changed{10, refused_version.written + 5s};
  refused.Refuse("Publ\\TMP\\Buffer(2).Html", changed);
  EXPECT_TRUE(refused.Refused("Publ\\TMP\\Buffer(2).Html", changed));
  // One version is kept for a page, so a file that returned to its earlier size and time would be
  // read again.
  EXPECT_FALSE(refused.Refused("Publ\\TMP\\Buffer(2).Html", refused_version));
}

TEST(Rotation, APageVersionChangesWithEveryWriteOfItsFile) {
  // The process id keeps test runs that share the temporary folder apart.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("orvanta-page-version-" + std::to_string(::getpid()));
  // The unnamed stream closes at the end of this statement, so the text is on disk before its time
  // and size are read.
  std::ofstream(file, std::ios::binary) << "<p>first</p>";
  // As if written a while ago, so that the next write is later whatever the clock's steps.
  std::filesystem::last_write_time(
      file, std::filesystem::last_write_time(file) - std::chrono::seconds(10));
  const std::optional<PageVersion> first = VersionOf(file);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size, 12u);
  EXPECT_EQ(VersionOf(file), first);
  std::ofstream(file, std::ios::binary) << "<p>other</p>";  // the same size
  // Both texts are 12 bytes long, so the write time alone tells the two versions apart.
  EXPECT_NE(VersionOf(file), first);
  std::filesystem::remove(file);
  // A file that is gone has no version at all, rather than one of size zero.
  EXPECT_EQ(VersionOf(file), std::nullopt);
}

}  // namespace
}  // namespace orvanta
