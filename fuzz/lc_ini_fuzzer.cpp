// LC.INI as each window reads it, and the language window's saving rules on its two lines.
#include "fuzz_input.hpp"
#include "localization/lc_ini.hpp"

using namespace orvanta;

// Reads the same bytes as LC.INI in three ways, for the main window, a secondary window and the
// language window, and checks that each gives a valid language. A preset pair found by the
// language window then makes a round trip through the saving rules, LcContent and the main
// window's reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  const LcReading reading = PTraduz_LC_INI(content);
  fuzz::Check(ValidLanguage(reading.CodigoIdioma), "the main window applies a language");
  const std::string suffix = CalcularSufixo(reading.ListaLC);
  fuzz::Check(suffix.substr(0, 1) == "-", "the advertising suffix starts with '-'", suffix);
  fuzz::Check(ValidLanguage(SecondaryWindowLanguage(content)), "a secondary window's language");
  const LanguageWindowLcReading window = ReadLcForLanguageWindow(content);
  fuzz::Check(ValidLanguage(window.CodigoIdioma), "the language window's language");
  if (window.preset) {
    const LanguageSaveResult saved = LanguageSaveRules(window.language_entry, window.country_name);
    fuzz::Check(saved.action == LanguageSaveAction::Write, "a preset pair is saved as it stands");
    const LcReading reread = PTraduz_LC_INI(LcContent(saved.language_code, saved.country_code));
    fuzz::Check(!reread.LC_Invalido, "a saved pair reads back as valid");
  }
  // The bytes are taken again from the start, now cut into fields, so the saving rules also meet
  // pairs that no reading of a file gave. The results are dropped.
  fuzz::Input input(data, size);
  const std::string_view entry = input.Field();
  (void)LanguageSaveRules(entry, input.Field());
  (void)ValorLinha(input.Rest());
  return 0;
}
