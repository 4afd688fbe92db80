#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The settings window's own reading of CONFIG.INI into its controls, and the relabelling of
// its lists, as plain functions. Texts are code page 1252.
namespace orvanta {

// The values the settings window's controls show.
struct SettingsControls {
  std::string SimboloD = ",";  // text of ComboBox6_SimboloD
  int CasasD = 2;              // SpinEdit6_CasasD, 1 to 7
  bool OcultarD = false;       // CheckBox6_OcultarD
  std::string SimboloA = ".";  // text of ComboBox6_SimboloA
  int Agrupamento = 1;         // selected entry of ComboBox6_Agrupamento, 0 to 3
  int Zero = 0;                // selected entry of ComboBox6_Zero, 0 or 1
  std::array<std::string, 4> GroupingItems = {"123456789", "123.456.789", "12.34.56.78",
                                              "12.34.56.789"};
  std::array<std::string, 2> ZeroItems = {"0,73", ",73"};
};

// The controls when the window opens, from the file's content (nothing when it is missing).
// Without a first line of at least six characters every control keeps its starting value.
// Otherwise, position by position: 1 sets the decimal symbol and runs its leave handling
// (a digit or "-" becomes ","; the leading-zero entries are relabelled); 2 "1".."7" sets the
// places; 3 "S"/"s" ticks and "N"/"n" unticks the hide box; 4 sets the grouping symbol, or "."
// when it equals the decimal symbol now shown (the grouping entries are not relabelled);
// 5 "0".."3" selects the grouping entry; 6 "0"/"1" selects the leading-zero entry. Any other
// character leaves that control as it was.
SettingsControls ControlsFromSettings(const std::optional<std::string>& content);

// Leave handling of the symbol boxes: "-" or a digit becomes "," (decimal) or "." (grouping);
// anything else stays.
std::string SimboloDOnLeave(std::string_view text);
std::string SimboloAOnLeave(std::string_view text);

// The leading-zero entries for the decimal symbol D: "0" + D + "73" and D + "73".
std::array<std::string, 2> ZeroItems(std::string_view decimal_symbol);

// The grouping entries for the grouping symbol A: "123456789", "123" A "456" A "789",
// "12" A "34" A "56" A "78", "12" A "34" A "56" A "789".
std::array<std::string, 4> GroupingItems(std::string_view grouping_symbol);

}  // namespace orvanta
