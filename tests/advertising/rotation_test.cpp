#include "advertising/rotation.hpp"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// What each step does, one text per step: the page shown, "-" for nothing, "activate".
std::vector<std::string> Steps(AdvertisingState& state, int count, bool online) {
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
  EXPECT_EQ(Steps(state, 6, true),
            (std::vector<std::string>{"Publ\\TMP\\Buffer(1).Html", "Publ\\TMP\\Buffer(2).Html",
                                      "Publ\\TMP\\Buffer(3).Html", "-", "Publ\\TMP\\Buffer(1).Html",
                                      "Publ\\TMP\\Buffer(2).Html"}));
  EXPECT_EQ(state.phase, AdvertisingPhase::Online);
}

TEST(Rotation, OnlineLeavesAPageThatWasNotStoredOnThePreviousOne) {
  AdvertisingState state = Online(3, {1, 3}, 1);
  EXPECT_EQ(Steps(state, 5, true),
            (std::vector<std::string>{"Publ\\TMP\\Buffer(1).Html", "-", "Publ\\TMP\\Buffer(3).Html",
                                      "-", "Publ\\TMP\\Buffer(1).Html"}));
  // Starting at the first stored page when page 1 failed.
  AdvertisingState later = Online(2, {2}, 2);
  EXPECT_EQ(Steps(later, 4, true), (std::vector<std::string>{"Publ\\TMP\\Buffer(2).Html", "-", "-",
                                                             "Publ\\TMP\\Buffer(2).Html"}));
}

TEST(Rotation, OfflineShowsTheIndexedPagesThenActivatesAgain) {
  AdvertisingState state;
  state.phase = AdvertisingPhase::Offline;
  state.Indice_Offline = {"2", "Publ\\A.Html", "Publ\\B.Html"};
  state.Qtd_Publ_Off_Line = 2;
  state.Pos_Publ_Off_Line = 1;
  // Pages at 10 and 20 s, a new activation at 30 s.
  EXPECT_EQ(Steps(state, 3, false),
            (std::vector<std::string>{"Publ\\A.Html", "Publ\\B.Html", "activate"}));
  EXPECT_EQ(state.phase, AdvertisingPhase::Activating);
}

TEST(Rotation, OfflineIndexShorterThanItsCountShowsNothingForTheMissingLines) {
  AdvertisingState state;
  state.Indice_Offline = {"3", "Publ\\A.Html"};
  state.Qtd_Publ_Off_Line = 3;
  state.Pos_Publ_Off_Line = 1;
  EXPECT_EQ(Steps(state, 4, false), (std::vector<std::string>{"Publ\\A.Html", "", "", "activate"}));
}

TEST(Rotation, ARefusedPageStaysRefusedUntilItsContentChanges) {
  RefusedPages refused;
  const std::string deep = "<div><div><div>";
  refused.Refuse("Publ\\TMP\\Buffer(2).Html", deep);
  const struct {
    const char* page;
    std::string content;
    bool refused;
  } cases[] = {
      {"Publ\\TMP\\Buffer(2).Html", deep, true},
      {"Publ\\TMP\\Buffer(2).Html", deep + " ", false},  // changed
      {"Publ\\TMP\\Buffer(2).Html", "<div><div><dvi>", false},
      {"Publ\\TMP\\Buffer(2).Html", "", false},
      {"Publ\\TMP\\Buffer(3).Html", deep, false},  // another page of the same content
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.content);
    EXPECT_EQ(refused.Refused(c.page, c.content), c.refused);
  }
  // Refused again with new content: only that content is refused.
  refused.Refuse("Publ\\TMP\\Buffer(2).Html", "<table>");
  EXPECT_TRUE(refused.Refused("Publ\\TMP\\Buffer(2).Html", "<table>"));
  EXPECT_FALSE(refused.Refused("Publ\\TMP\\Buffer(2).Html", deep));
}

}  // namespace
}  // namespace orvanta
