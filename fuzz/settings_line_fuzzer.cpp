// The settings line (line 1 of CONFIG.INI) as every reader of numbers takes it, and the file's
// reading and rewriting: a saved choice reads back as its line, the other lines kept.
#include "calculation/inputs.hpp"
#include "calculation/number_format.hpp"
#include "fuzz_input.hpp"
#include "settings/settings_store.hpp"
#include "text/text_lines.hpp"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const uint8_t shape = input.Byte();
  const std::string content(input.Rest());

  Lista_Config config;
  config.LoadContent(content);
  const std::string& line = config.Linha_Config();
  fuzz::Check(!config.Lines().empty(), "a settings line is always there");

  const Config_Numerica decoded = Ler_Config(line);
  fuzz::Check(decoded.Agrupamento >= 0 && decoded.Agrupamento <= 3, "a grouping style 0 to 3");
  // Every reader and writer of numbers with this line, on the rest of the file as typed text.
  const std::string typed = config.Lines().size() > 1 ? config.Lines()[1] : content;
  (void)NormalizeField(typed, line);
  const double value = PCFormatNum(line, typed);
  (void)PCFormatNumInt(line, typed);
  (void)PFormatNumInt(line, value);
  (void)PlainNumberText(line, typed);
  const TypedNumber number = ReadTypedNumber(line, typed);
  (void)PFormatNumInt(line, number);
  (void)FormatTypedNumber(line, number);
  (void)FormatNum(value, std::string(1, decoded.SimboloA), std::string(1, decoded.SimboloD),
                  shape % 4, shape % 16, (shape >> 4) & 1, (shape & 32) != 0);

  SettingsChoice choice;
  choice.SimboloD = std::string(line.substr(0, 1));
  choice.CasasD = shape % 11;
  choice.OcultarD = (shape & 16) != 0;
  choice.SimboloA = line.size() > 1 ? std::string(1, line[1]) : std::string();
  choice.Agrupamento = (shape >> 4) % 4;
  choice.Zero = (shape >> 6) & 1;
  const std::string saved = Gravar_ConfigContent(content, choice);
  Lista_Config reread;
  reread.LoadContent(saved);
  const std::string composed = ComposeLinha_Config(choice);
  fuzz::Check(reread.Linha_Config() == composed, "a saved choice reads back as its line", saved);
  const std::vector<std::string> before = SplitLines(content);
  const std::vector<std::string> after = SplitLines(saved);
  fuzz::Check(after.size() == std::max<std::size_t>(before.size(), 1), "no line added or lost");
  for (std::size_t i = 1; i < before.size(); ++i) {
    fuzz::Check(after[i] == before[i], "the other lines kept", after[i]);
  }
  return 0;
}
