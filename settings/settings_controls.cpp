/*
 * Turns the first line of CONFIG.INI into the values the settings window shows, and builds the
 * example numbers its lists offer. ControlsFromSettings starts from the defaults and overwrites
 * them character by character, so an unusable character costs one setting rather than the whole
 * line. The decimal symbol has to be settled first, because the leading-zero entries and the
 * grouping check both use its final form.
 */
#include "settings/settings_controls.hpp"

#include "files/text_file.hpp"

namespace orvanta {
namespace {

bool ChangesOnLeave(std::string_view text) {
  return text == "-" || (text.size() == 1 && text[0] >= '0' && text[0] <= '9');
}

}  // namespace

std::string SimboloDOnLeave(std::string_view text) {
  return ChangesOnLeave(text) ? "," : std::string(text);
}

std::string SimboloAOnLeave(std::string_view text) {
  return ChangesOnLeave(text) ? "." : std::string(text);
}

std::array<std::string, 2> ZeroItems(std::string_view decimal_symbol) {
  const std::string d(decimal_symbol);
  return {"0" + d + "73", d + "73"};
}

std::array<std::string, 4> GroupingItems(std::string_view grouping_symbol) {
  const std::string a(grouping_symbol);
  return {"123456789", "123" + a + "456" + a + "789", "12" + a + "34" + a + "56" + a + "78",
          "12" + a + "34" + a + "56" + a + "789"};
}

SettingsControls ControlsFromSettings(const std::optional<std::string>& content) {
  SettingsControls controls;
  if (!content) return controls;
  const std::vector<std::string> lines = SplitLines(*content);
  if (lines.empty() || lines.front().size() < 6) return controls;
  const std::string& line = lines.front();

  controls.SimboloD = SimboloDOnLeave(line.substr(0, 1));
  controls.ZeroItems = ZeroItems(controls.SimboloD);

  if (line[1] >= '1' && line[1] <= '7') controls.CasasD = line[1] - '0';

  if (line[2] == 'S' || line[2] == 's') controls.OcultarD = true;
  if (line[2] == 'N' || line[2] == 'n') controls.OcultarD = false;

  const std::string symbol_a = line.substr(3, 1);
  // With "-2N,10" the leave handling has already turned "-" into ",", so the "," read here counts
  // as equal and becomes ".".
  controls.SimboloA = symbol_a != controls.SimboloD ? symbol_a : ".";

  if (line[4] >= '0' && line[4] <= '3') controls.Agrupamento = line[4] - '0';
  if (line[5] == '0' || line[5] == '1') controls.Zero = line[5] - '0';
  return controls;
}

}  // namespace orvanta
