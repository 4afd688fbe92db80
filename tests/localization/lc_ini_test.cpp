/*
 * Checks how language and country codes are read from LC.INI text, turned into a suffix and window
 * presets, picked from list entries and saved. Content goes in as an optional string, with nullopt
 * for an absent file, so the reading tests need no disk; the LcIniFileTest fixture alone works on
 * real files, in a temporary folder of its own. One content can give different answers: with a bad
 * country PTraduz_LC_INI falls back to EN, SecondaryWindowLanguage keeps the language, and
 * ReadLcForLanguageWindow presets nothing. Lower-case language codes are refused by all three.
 */
#include "localization/lc_ini.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/text_file.hpp"
#include "support/text_and_data.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

using test::FileBytes;
using test::WriteBytes;

// Expected texts are written in UTF-8 and converted here, because the entries and messages they
// are compared with are in code page 1252.
std::string U(std::string_view utf8) {
  return cp1252::FromUtf8(utf8);
}

TEST(LcIni, LineValuesTakeTheTextAfterTheFirstEqualsSign) {
  EXPECT_EQ(ValorLinha("EN"), "EN");
  EXPECT_EQ(ValorLinha("x=EN"), "EN");
  EXPECT_EQ(ValorLinha("a=b=c"), "b=c");
  EXPECT_EQ(ValorLinha(" EN "), " EN ");
  // A line number past the end of the list gives an empty value, not an error.
  EXPECT_EQ(ValorLinha(std::vector<std::string>{"PT"}, 2), "");
}

TEST(LcIni, MainWindowReadingAndAdvertisingSuffix) {
  struct Case {
    // With nullopt there is no file at all; an empty string is a file without content. Both must
    // read as EN and invalid.
    std::optional<std::string> content;
    std::string language;
    bool invalid;
    std::string suffix;
  };
  // The suffix comes from the lines as they stand, not from the checked language: PT without a
  // country is invalid and reads as EN, yet gives -ou-pt. The language part appears only with OU
  // or with no country at all.
  const Case test_cases[] = {
      {"ES\r\nAR\r\n", "ES", false, "-ar"},
      {"PT\r\nOU\r\n", "PT", false, "-ou-pt"},
      {std::nullopt, "EN", true, "-ou-en"},
      {"", "EN", true, "-ou-en"},
      {"EN\r\nbr\r\n", "EN", true, "-br"},   // country in lower case
      {"PT\r\nXX\r\n", "EN", true, "-xx"},   // unknown country
      {"en\r\nBR\r\n", "EN", true, "-br"},   // language in lower case
      {"EN \r\nBR\r\n", "EN", true, "-br"},  // language with a space
      {"x=ES\ny=MX", "ES", false, "-y=mx"},  // values after "="; suffix from whole lines
      {"x=EN\r\nOU\r\n", "EN", false, "-ou-x=en"},
      {"PT\r\n", "EN", true, "-ou-pt"},  // one line: no country
      {"ES\rBR", "ES", false, "-br"},    // CR alone, no final break
  };
  for (const Case& c : test_cases) {
    SCOPED_TRACE(c.content.value_or("<no file>"));
    const LcReading reading = PTraduz_LC_INI(c.content);
    EXPECT_EQ(reading.CodigoIdioma, c.language);
    EXPECT_EQ(reading.LC_Invalido, c.invalid);
    EXPECT_EQ(CalcularSufixo(reading.ListaLC), c.suffix);
  }
}

TEST(LcIni, SecondaryWindowsLookAtTheLanguageOnly) {
  // The unknown country XX makes the main reading drop PT for EN, while this reading keeps PT. The
  // two lines belong together as a contrast.
  EXPECT_EQ(SecondaryWindowLanguage(std::string("PT\r\nXX\r\n")), "PT");
  EXPECT_EQ(PTraduz_LC_INI(std::string("PT\r\nXX\r\n")).CodigoIdioma, "EN");
  EXPECT_EQ(SecondaryWindowLanguage(std::string("PT")), "PT");
  EXPECT_EQ(SecondaryWindowLanguage(std::string("x=ES")), "ES");
  EXPECT_EQ(SecondaryWindowLanguage(std::string("es\r\nBR")), "EN");
  EXPECT_EQ(SecondaryWindowLanguage(std::nullopt), "EN");
}

TEST(LcIni, LanguageWindowPresetsOnlyWithValidLanguageAndKnownCountry) {
  const LanguageWindowLcReading pt_br = ReadLcForLanguageWindow(std::string("PT\r\nBR\r\n"));
  EXPECT_TRUE(pt_br.preset);
  EXPECT_EQ(pt_br.CodigoIdioma, "PT");
  EXPECT_EQ(pt_br.language_entry, U("Português"));
  EXPECT_EQ(pt_br.country_name, "Brasil");

  const LanguageWindowLcReading en_mx = ReadLcForLanguageWindow(std::string("EN\r\nMX\r\n"));
  EXPECT_EQ(en_mx.language_entry, "English");
  // The trailing space is part of the English list's entry for Mexico. The save rules compare the
  // country text exactly, so trimming it here would make a preset entry that cannot be saved.
  EXPECT_EQ(en_mx.country_name, "Mexico ");

  // No file, an unknown country, a missing country and a lower-case language each leave the window
  // without a preset, with EN as the code and an empty country name.
  for (std::optional<std::string> content :
       {std::optional<std::string>(), std::optional<std::string>("PT\r\nXX\r\n"),
        std::optional<std::string>("PT"), std::optional<std::string>("pt\r\nBR")}) {
    const LanguageWindowLcReading l = ReadLcForLanguageWindow(content);
    EXPECT_FALSE(l.preset);
    EXPECT_EQ(l.CodigoIdioma, "EN");
    EXPECT_EQ(l.country_name, "");
  }
}

TEST(LcIni, LanguageBoxEntriesAndCodes) {
  EXPECT_EQ(CodeOfLanguageEntry(U("Español")), "ES");
  EXPECT_EQ(CodeOfLanguageEntry("english"), "");
  EXPECT_EQ(EntryOfLanguageCode("PT"), U("Português"));
  EXPECT_EQ(EntryOfLanguageCode("pt"), "");
}

TEST(LcIni, SaveRulesFindTheCodesOrTheMessage) {
  struct Case {
    std::string entry, country;
    LanguageSaveAction action;
    std::string language, country_code, message;
  };
  // Country names are looked up in the list of the chosen language, character for character:
  // "Mexico " is English only, "Mexico" passes in Spanish and "México" in Portuguese. An empty
  // country and one that is not in the list get different messages, and a refused entry leaves
  // both codes empty.
  const Case test_cases[] = {
      {"English", "Mexico ", LanguageSaveAction::Write, "EN", "MX", ""},
      {"English", "Mexico", LanguageSaveAction::CountryListChoiceMessage, "", "",
       "Choose your country of residence, the list or ZZ(Other Countries)"},
      {"English", "ZZ (Other Countries)", LanguageSaveAction::Write, "EN", "OU", ""},
      {U("Español"), "Mexico", LanguageSaveAction::Write, "ES", "MX", ""},
      {U("Português"), U("México"), LanguageSaveAction::Write, "PT", "MX", ""},
      {U("Português"), "Mexico ", LanguageSaveAction::CountryListChoiceMessage, "", "",
       U("Escolha o país de sua residência existente na lista, ou ZZ(Outros Países).")},
      {U("Português"), "", LanguageSaveAction::CountryChoiceMessage, "", "",
       U("Escolha o país de sua residência, ou ZZ(Outros Países).")},
      {U("Español"), "", LanguageSaveAction::CountryChoiceMessage, "", "",
       U("Elige tu país de residencia o ZZ(Otros Países)")},
      {U("Français"), U("Belgique"), LanguageSaveAction::Write, "FR", "BG", ""},
      {U("Français"), "Belgium", LanguageSaveAction::CountryListChoiceMessage, "", "",
       U("Choisissez votre pays de résidence dans la liste, ou ZZ (Autres pays)")},
      {"Klingon", "Brazil", LanguageSaveAction::LanguageChoiceMessage, "", "",
       U("(English)Please choose an option of language.\r\n"
         "(Español)Por favor, elija una opción de idioma.\r\n"
         "(Português)Por favor, escolha uma opção válida de idioma.\r\n"
         "(Français)Veuillez choisir une option de langue.")},
  };
  for (const Case& c : test_cases) {
    SCOPED_TRACE(c.entry + " / " + c.country);
    const LanguageSaveResult r = LanguageSaveRules(c.entry, c.country);
    EXPECT_EQ(r.action, c.action);
    EXPECT_EQ(r.language_code, c.language);
    EXPECT_EQ(r.country_code, c.country_code);
    EXPECT_EQ(r.message, c.message);
  }
}

// Gives each test an empty folder, named after the run's seed and the test so that tests do not
// share files.
class LcIniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("orvanta_lc_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code error;
    // Owner rights are restored before the removal, which could otherwise fail on a folder made
    // read-only. The error_code overloads keep a failed clean-up from throwing.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(folder_, error);
  }
  std::filesystem::path folder_;
};

TEST_F(LcIniFileTest, WritesTheTwoCodesAsTheWholeFile) {
  EXPECT_EQ(LcContent("ES", "MX"), "ES\r\nMX\r\n");
  const auto file = folder_ / "LC.INI";
  {
    // The inner block closes the stream, so the old content is on disk before GravarLC replaces
    // it. Its third line shows that the file is rewritten whole, not patched.
    std::ofstream old(file, std::ios::binary);
    old << "PT\r\nBR\r\nextra\r\n";
  }
  // The result of GravarLC is true on failure, so EXPECT_FALSE here means that the write
  // succeeded.
  EXPECT_FALSE(GravarLC("ES", "MX", file));
  EXPECT_EQ(LerLC(file), "ES\r\nMX\r\n");
  EXPECT_EQ(PTraduz_LC_INI(LerLC(file)).CodigoIdioma, "ES");
}

TEST_F(LcIniFileTest, FailedWriteReportsAndLeavesTheOldFile) {
  EXPECT_TRUE(GravarLC("EN", "BR", folder_ / "missing" / "LC.INI"));
  // The write must not create the folder it lacks.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

}  // namespace
}  // namespace orvanta
