// The ten typed texts through to the calculation block, with the language, the settings line
// and the operation ticks taken from the input. Checks that a block which is not the zero
// message gives the exact LCM and GCD of the organized values, and that no sentence line is
// wider than the result view's 73 characters.
#include <gmpxx.h>

#include "calculation/calculation_block.hpp"
#include "calculation/layout.hpp"
#include "calculation/number_format.hpp"
#include "fuzz_input.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/languages.hpp"
#include "settings/settings_store.hpp"

namespace {

using namespace orvanta;

ORVANTA_FUZZ_CHECK_CODE bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}
ORVANTA_FUZZ_CHECK_CODE bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A line the sentence wrapper wrote: not a division table row, a result line, a GCD's
// decomposition line, a successive-division step, a title's underline or the separator.
ORVANTA_FUZZ_CHECK_CODE bool IsSentenceLine(std::string_view line, const CalculationTexts& texts) {
  return line.find(" |") == std::string_view::npos && !StartsWith(line, ":. ") &&
         !StartsWith(line, " ") && !StartsWith(line, texts.Msg_DPF) && !StartsWith(line, "--") &&
         line != kSeparatorLine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const CalculationTexts texts =
      *CalculationTextsFor(kLanguages[input.Byte() % kLanguageCount].code);
  const uint8_t ticks = input.Byte();
  OperationFlags flags = NoOperation();
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = (ticks >> i & 1) != 0;
  // The settings line as the program has it: line 1 of CONFIG.INI.
  Lista_Config config;
  config.LoadContent(std::string(input.Field()));
  const std::string settings_line = config.Linha_Config();
  FieldTexts fields;
  for (auto& field : fields) field = input.Field();

  const CalculationContext context{settings_line, texts};
  const CalculationBlock block = Montar_Bloco("1", fields, flags, context);
  fuzz::Check(block.lines.back() == kSeparatorLine, "the block ends with its separator line");

  const OrganizedValues organized = OrganizarValores(fields, settings_line);
  const bool zero_message =
      block.lines.size() > 3 && block.lines[3] == WrapIntoLines(texts.Msg_ErroZero)[0];
  if (!zero_message && organized.state.Qtd_Valores > 0) {
    mpz_class lcm = 1;
    mpz_class gcd = 0;
    for (std::size_t i = 0; i < organized.state.Qtd_Valores; ++i) {
      const mpz_class value = organized.state.Valores[i];
      mpz_lcm(lcm.get_mpz_t(), lcm.get_mpz_t(), value.get_mpz_t());
      mpz_gcd(gcd.get_mpz_t(), gcd.get_mpz_t(), value.get_mpz_t());
    }
    const std::string lcm_text = " = " + PFormatNumInt(settings_line, lcm);
    const std::string gcd_text = " = " + PFormatNumInt(settings_line, gcd);
    for (const std::string& line : block.lines) {
      if (StartsWith(line, ":. " + texts.Msg_MMC)) {
        fuzz::Check(EndsWith(line, lcm_text), "the exact LCM", line);
      }
      if (StartsWith(line, ":. " + texts.Msg_MDC)) {
        fuzz::Check(EndsWith(line, gcd_text), "the exact GCD", line);
      }
    }
  }
  for (const std::string& line : block.lines) {
    if (!IsSentenceLine(line, texts)) continue;
    // The space at which a line breaks stays at its end, beyond the width, as in a text box.
    std::string_view shown = line;
    if (EndsWith(shown, " ")) shown.remove_suffix(1);
    fuzz::Check(shown.size() <= static_cast<std::size_t>(kTextWidth) ||
                    shown.find(' ') == std::string_view::npos,
                "a sentence line within 73 characters", line);
  }
  return 0;
}
