/*
 * Checks how the first line of the settings content fills the settings controls and how symbols
 * are corrected on leaving their field. ControlsFromSettings reads six characters by position:
 * decimal symbol, places, hiding, grouping symbol, grouping, zero style. A character that does not
 * suit its position falls back without spoiling the others.
 */
#include "settings/settings_controls.hpp"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(SettingsControls, StartingValuesWithoutAUsableLine) {
  for (std::optional<std::string> content :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>(".3S,0"), std::optional<std::string>("\r\n.3S,00")}) {
    // A line under six characters is dropped whole: .3S,0 does not even lend its dot. In the last
    // case the first line is empty, and the good line after it is not used.
    const SettingsControls c = ControlsFromSettings(content);
    EXPECT_EQ(c.SimboloD, ",");
    EXPECT_EQ(c.CasasD, 2);
    EXPECT_FALSE(c.OcultarD);
    EXPECT_EQ(c.SimboloA, ".");
    EXPECT_EQ(c.Agrupamento, 1);
    EXPECT_EQ(c.Zero, 0);
    EXPECT_EQ(c.ZeroItems, (std::array<std::string, 2>{"0,73", ",73"}));
  }
}

TEST(SettingsControls, DecodesAStoredLinePositionByPosition) {
  struct Case {
    std::string line;
    std::string symbol_d;
    int places;
    bool hide;
    std::string symbol_a;
    int grouping, zero;
  };
  // In the fourth case 5 cannot be a symbol and becomes a comma, x keeps 2 places, the small s
  // hides, the comma at 4 now clashes and becomes a dot, and 7 and x fall back to 1 and 0.
  const Case test_cases[] = {
      {".3S,00", ".", 3, true, ",", 0, 0},
      {",2N,10", ",", 2, false, ".", 1, 0},  // same symbol at 1 and 4
      {",9N.10", ",", 2, false, ".", 1, 0},  // places out of range keep 2
      {"5xs,7x", ",", 2, true, ".", 1, 0},   // digit becomes ","; then 4 equals it
      {"-7n;31extra", ",", 7, false, ";", 3, 1},
      {";1?.22", ";", 1, false, ".", 2, 0},
  };
  for (const Case& c : test_cases) {
    SCOPED_TRACE(c.line);
    const SettingsControls r = ControlsFromSettings(c.line + "\r\nsecond\r\n");
    EXPECT_EQ(r.SimboloD, c.symbol_d);
    EXPECT_EQ(r.CasasD, c.places);
    EXPECT_EQ(r.OcultarD, c.hide);
    EXPECT_EQ(r.SimboloA, c.symbol_a);
    EXPECT_EQ(r.Agrupamento, c.grouping);
    EXPECT_EQ(r.Zero, c.zero);
  }
}

TEST(SettingsControls, DecimalSymbolRelabelsTheZeroListButNotTheGroupingList) {
  const SettingsControls c = ControlsFromSettings(std::string(";2N 21"));
  EXPECT_EQ(c.ZeroItems, (std::array<std::string, 2>{"0;73", ";73"}));
  EXPECT_EQ(c.SimboloA, " ");
  EXPECT_EQ(c.GroupingItems[1], "123.456.789");  // relabelled only when the list is left
}

TEST(SettingsControls, LeaveHandlingAndListLabels) {
  EXPECT_EQ(SimboloDOnLeave("5"), ",");
  EXPECT_EQ(SimboloDOnLeave("-"), ",");
  EXPECT_EQ(SimboloDOnLeave(";"), ";");
  // An emptied field stays empty; no comma is put in.
  EXPECT_EQ(SimboloDOnLeave(""), "");
  EXPECT_EQ(SimboloAOnLeave("0"), ".");
  EXPECT_EQ(SimboloAOnLeave(" "), " ");
  EXPECT_EQ(ZeroItems(","), (std::array<std::string, 2>{"0,73", ",73"}));
  EXPECT_EQ(GroupingItems(";"), (std::array<std::string, 4>{"123456789", "123;456;789",
                                                            "12;34;56;78", "12;34;56;789"}));
}

}  // namespace
}  // namespace orvanta
