// The language table, and every text table read through it: each language of the table has a
// text wherever English has one, so a language added to the table with a row left short fails
// here by name.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "files/text_file.hpp"
#include "help/help_topics.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/catalogue.hpp"
#include "localization/countries.hpp"
#include "localization/file_error_texts.hpp"
#include "localization/languages.hpp"
#include "localization/lc_ini.hpp"
#include "localization/main_window_messages.hpp"
#include "localization/practice_texts.hpp"
#include "localization/print_texts.hpp"
#include "localization/window_messages.hpp"
#include "support/text_and_data.hpp"
#include "text/cp1252.hpp"
#include "text/text_lines.hpp"

namespace orvanta {

// A failing case names its language by its code.
void PrintTo(const InterfaceLanguage& language, std::ostream* out) {
  *out << language.code;
}

namespace {

// The windows that the loops below go through; a window's texts are compared between languages
// only if it is listed.
constexpr Window kWindows[] = {Window::TForm1, Window::TForm2, Window::TForm3,
                               Window::TForm4, Window::TForm5, Window::TForm6};

// Returned by reference because the tests compare its address with rows of kLanguages to recognise
// English. A copy would match no row.
const InterfaceLanguage& English() {
  return kDefaultLanguage;
}

// Runs each of its tests once per row of the language table, with Code() as the short way to that
// row's code.
class EachLanguage : public testing::TestWithParam<InterfaceLanguage> {
 protected:
  std::string_view Code() const { return GetParam().code; }
};

// Puts the code at the end of the test's name, so a failure can be rerun for one language alone.
std::string LanguageName(const testing::TestParamInfo<InterfaceLanguage>& info) {
  return std::string(info.param.code);
}

INSTANTIATE_TEST_SUITE_P(LanguageTable, EachLanguage, testing::ValuesIn(kLanguages), LanguageName);

// Each set collects one column over all rows; insert().second turns false at the first value that
// two languages share.
TEST(LanguageTable, EachRowIsItsOwnLanguage) {
  std::set<std::string_view> codes, names, locales;
  std::set<int> rtf_languages;
  std::set<std::size_t> title_lines;
  for (std::size_t i = 0; i < kLanguageCount; ++i) {
    const InterfaceLanguage& language = kLanguages[i];
    SCOPED_TRACE(std::string(language.code));
    // The row must know its own position, because other tables are indexed with it, as
    // LanguageEntries() is below.
    EXPECT_EQ(language.index, i);
    // Stops before the two characters are read by index.
    ASSERT_EQ(language.code.size(), 2u);
    // isupper is undefined for a negative char, hence the casts.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(language.code[0])) &&
                std::isupper(static_cast<unsigned char>(language.code[1])));
    // The pointer must be to the row itself, not to an equal copy.
    EXPECT_EQ(FindLanguage(language.code), &language);
    EXPECT_TRUE(codes.insert(language.code).second);
    EXPECT_FALSE(language.native_name.empty());
    EXPECT_TRUE(names.insert(language.native_name).second);
    // Only English needs none of Qt's translations.
    EXPECT_EQ(language.qt_locale.empty(), &language == &English());
    // English's empty locale is one value of the set like any other, so a second language without
    // a locale fails here too.
    EXPECT_TRUE(locales.insert(language.qt_locale).second);
    EXPECT_TRUE(rtf_languages.insert(language.rtf_language).second);
    // Within 1 to kLanguageCount and without repeats, the values use each title line of a help
    // topic exactly once. A gap or a shared line would make a language read another's title.
    EXPECT_GE(language.help_title_line, 1u);
    EXPECT_LE(language.help_title_line, kLanguageCount);
    EXPECT_TRUE(title_lines.insert(language.help_title_line).second);
  }
  // Codes match exactly: lower case, a trailing space or an empty code finds nothing.
  // LanguageOrDefault turns such a miss into the default row.
  EXPECT_EQ(FindLanguage("en"), nullptr);
  EXPECT_EQ(FindLanguage("EN "), nullptr);
  EXPECT_EQ(FindLanguage(""), nullptr);
  EXPECT_EQ(&LanguageOrDefault("xx"), &kDefaultLanguage);
  EXPECT_EQ(kDefaultLanguage.code, "EN");
}

// Every window's entries and accessible texts: the same names as English's, in the same order,
// and a text (an item, a description) wherever English has one.
TEST_P(EachLanguage, EveryWindowHasEachOfItsTexts) {
  for (Window window : kWindows) {
    SCOPED_TRACE(static_cast<int>(window));
    const std::vector<CatalogueEntry> english = WindowEntries(window, English().code);
    const std::vector<CatalogueEntry> entries = WindowEntries(window, Code());
    // Without this, two empty lists would agree and the window would pass with nothing compared.
    ASSERT_FALSE(english.empty());
    // The entries are paired by position, so the sizes must agree before any index is used.
    ASSERT_EQ(entries.size(), english.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      SCOPED_TRACE(english[i].name);
      EXPECT_EQ(entries[i].name, english[i].name);
      EXPECT_EQ(entries[i].type, english[i].type);
      // Works both ways: a missing translation fails, and so does a text where English has none.
      EXPECT_EQ(entries[i].text.empty(), english[i].text.empty());
      ASSERT_EQ(entries[i].items.size(), english[i].items.size());
      for (const std::string& item : entries[i].items) EXPECT_FALSE(item.empty());
    }

    // Accessible texts are a separate list with two texts to each name, what is spoken and its
    // description, each of which may be empty on its own.
    const std::vector<AccessibleText> english_spoken = AccessibleTexts(window, English().code);
    const std::vector<AccessibleText> spoken = AccessibleTexts(window, Code());
    ASSERT_EQ(spoken.size(), english_spoken.size());
    for (std::size_t i = 0; i < spoken.size(); ++i) {
      SCOPED_TRACE(english_spoken[i].name);
      EXPECT_EQ(spoken[i].name, english_spoken[i].name);
      EXPECT_EQ(spoken[i].text.empty(), english_spoken[i].text.empty());
      EXPECT_EQ(spoken[i].description.empty(), english_spoken[i].description.empty());
    }
  }
}

// Every text a window shows or speaks is the language's own: a text the same as English's is
// one of the few words both languages write alike, named here, not a row left in English.
TEST(LanguageTable, EveryWindowSpeaksItsOwnLanguage) {
  for (const InterfaceLanguage& language : kLanguages) {
    // English would match itself everywhere.
    if (&language == &English()) continue;
    const std::string_view code = language.code;
    SCOPED_TRACE(std::string(code));
    // Alike in every language: the year, and "Zoom".
    std::set<std::string> alike = {"Label_Ano", "PrintPreviewZoom"};
    if (code == "FR") alike.insert({"MM_Opcao", "Msg_Formato"});  // "Options", "Format"
    for (Window window : kWindows) {
      SCOPED_TRACE(static_cast<int>(window));
      const std::vector<CatalogueEntry> english = WindowEntries(window, English().code);
      const std::vector<CatalogueEntry> entries = WindowEntries(window, code);
      ASSERT_EQ(entries.size(), english.size());
      for (std::size_t i = 0; i < entries.size(); ++i) {
        // Left out of the comparison: empty texts, which are alike by nature, two entries by name,
        // and lists. The test above still checks that these are filled wherever English's are.
        if (english[i].text.empty() || english[i].name == "Memo_Licensa" ||
            english[i].name == "Msg_EscolhaIdioma" || english[i].type == EntryType::List) {
          continue;
        }
        // Being named in the set permits a match but does not demand one, so a listed entry may
        // also differ from English.
        if (entries[i].text == english[i].text) {
          EXPECT_TRUE(alike.contains(english[i].name))
              << english[i].name << ": " << english[i].text;
        }
      }
      const std::vector<AccessibleText> english_spoken = AccessibleTexts(window, English().code);
      const std::vector<AccessibleText> spoken = AccessibleTexts(window, code);
      ASSERT_EQ(spoken.size(), english_spoken.size());
      for (std::size_t i = 0; i < spoken.size(); ++i) {
        // One name in the set excuses both the text and the description of that entry.
        for (auto member : {&AccessibleText::text, &AccessibleText::description}) {
          const std::string& text = spoken[i].*member;
          if (!text.empty() && text == english_spoken[i].*member) {
            EXPECT_TRUE(alike.contains(spoken[i].name)) << spoken[i].name << ": " << text;
          }
        }
      }
    }
    const PracticeTexts english_practice = *PracticeTextsFor(English().code);
    const PracticeTexts practice = *PracticeTextsFor(code);
    ASSERT_EQ(practice.Entries().size(), english_practice.Entries().size());
    for (std::size_t i = 0; i < practice.Entries().size(); ++i) {
      const auto& [name, text] = practice.Entries()[i];
      // No exceptions here: a practice text that is not empty must differ from English's at the
      // same position.
      EXPECT_TRUE(text.empty() || text != english_practice.Entries()[i].second)
          << name << ": " << text;
    }
  }
}

// The language window's messages that its box's entry chooses, the box's own item included.
TEST_P(EachLanguage, TheLanguageBoxHasItsItemAndItsMessages) {
  // Goes from code to box entry and back. The native name is UTF-8 in the table while the box
  // holds code page 1252, so it is converted before comparing.
  const std::string entry = EntryOfLanguageCode(Code());
  EXPECT_EQ(entry, cp1252::FromUtf8(GetParam().native_name));
  // The box lists the languages in table order, so the row's index is also its place in the box.
  EXPECT_EQ(LanguageEntries()[GetParam().index], entry);
  EXPECT_EQ(CodeOfLanguageEntry(entry), Code());
  // These messages are looked up by the entry as shown in the box, not by the code.
  for (const char* name : {"Msg_EscolhaPais", "Msg_EscolhaPaisLista"}) {
    const std::optional<std::string> message = MessageOfLanguageEntry(name, entry);
    ASSERT_TRUE(message) << name;
    EXPECT_FALSE(message->empty()) << name;
  }
  EXPECT_TRUE(ValidLanguage(Code()));
  // Given two lines, the code and then "BR", the function must return the first.
  EXPECT_EQ(SecondaryWindowLanguage(JoinLines({std::string(Code()), "BR"})), Code());
}

TEST_P(EachLanguage, TheWorkingHasEachOfItsWords) {
  const std::optional<CalculationTexts> texts = CalculationTextsFor(Code());
  ASSERT_TRUE(texts);
  // The loop covers the fields listed here; a word added to CalculationTexts needs its pointer in
  // this list to be checked in each language.
  for (std::string CalculationTexts::*member : {&CalculationTexts::FactorizationTitle,
                                                &CalculationTexts::LcmTitle,
                                                &CalculationTexts::GcdTitle,
                                                &CalculationTexts::CaptionDS,
                                                &CalculationTexts::Msg_Calculo,
                                                &CalculationTexts::Msg_ErroZero,
                                                &CalculationTexts::Msg_Resultado,
                                                &CalculationTexts::Msg_DPF,
                                                &CalculationTexts::Msg_DPFNumeros,
                                                &CalculationTexts::Msg_IgualA,
                                                &CalculationTexts::Msg_DPFNumero,
                                                &CalculationTexts::Msg_MMC,
                                                &CalculationTexts::Msg_MMCUnico,
                                                &CalculationTexts::Msg_MMCNumeros,
                                                &CalculationTexts::Msg_MDC,
                                                &CalculationTexts::Msg_MDCUnico,
                                                &CalculationTexts::Msg_MDCNumeros,
                                                &CalculationTexts::Msg_DSTitulo,
                                                &CalculationTexts::Msg_DSDoisNumeros,
                                                &CalculationTexts::Msg_Resto}) {
    EXPECT_FALSE(((*texts).*member).empty());
  }
}

// The explanation, printing, the practice sheets and the practice window: each text English has.
TEST_P(EachLanguage, ExplanationPrintAndPracticeHaveEachOfTheirTexts) {
  // A new store for each run, so no text left over from another language can hide one that was not
  // filled in.
  MainWindowMessages store;
  ASSERT_TRUE(ApplyMessages(Window::TForm1, Code(), store));
  for (const std::string& text : store.Txt) EXPECT_FALSE(text.empty());

  const std::optional<PrintTexts> print = PrintTextsFor(Code());
  ASSERT_TRUE(print);
  EXPECT_FALSE(print->Msg_Pagina.empty());
  EXPECT_FALSE(print->Msg_TurmaAluno.empty());

  const std::optional<PracticeTexts> english = PracticeTextsFor(English().code);
  const std::optional<PracticeTexts> practice = PracticeTextsFor(Code());
  ASSERT_TRUE(english);
  ASSERT_TRUE(practice);
  // The pairs are matched by position, then by name inside the loop, so a swapped pair fails as
  // well as a missing one.
  ASSERT_EQ(practice->Entries().size(), english->Entries().size());
  for (std::size_t i = 0; i < practice->Entries().size(); ++i) {
    const auto& [name, text] = practice->Entries()[i];
    SCOPED_TRACE(english->Entries()[i].first);
    EXPECT_EQ(name, english->Entries()[i].first);
    // A practice text may be empty, but only where English's is empty too.
    EXPECT_EQ(text.empty(), english->Entries()[i].second.empty());
  }
}

// Every file error has its reason: the catalogue's own words, or the numbered one.
TEST_P(EachLanguage, EveryFileErrorHasItsReason) {
  std::vector<std::error_code> codes;
  // Takes in numbers 1 to 149 whether or not the system defines them, so the wording for an
  // unlisted number is tried as well. Zero is left out because it means no error.
  for (int number = 1; number < 150; ++number) codes.emplace_back(number, std::generic_category());
  for (FileProblem problem :
       {FileProblem::kNotRegularFile, FileProblem::kTooLarge, FileProblem::kOpenDocument,
        FileProblem::kPictureName, FileProblem::kWrittenTwice}) {
    // The program's own problems are error codes too and join the same list, so one loop checks
    // both kinds.
    codes.push_back(make_error_code(problem));
  }
  for (const std::error_code& code : codes) {
    SCOPED_TRACE(code.message());
    const std::string reason = FileErrorReason(FileError{"x", code}, Code());
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reason.find('?'), std::string::npos);  // a character code page 1252 lacks
  }
}

TEST_P(EachLanguage, EveryCountryHasItsName) {
  const std::vector<std::string> names = CountryNames(Code());
  // The names are paired with table rows by position below, and one missing row would shift all
  // that follow.
  ASSERT_EQ(names.size(), TabelaPaises().size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_FALSE(names[i].empty()) << TabelaPaises()[i].code;
    // Reading a single cell and reading the whole column must give the same name.
    EXPECT_EQ(CountryName(TabelaPaises()[i], Code()), names[i]);
  }
}

// The installed help index: each topic has the language's title on the line the table names,
// keyed with the language's code, and the page it addresses is installed.
TEST_P(EachLanguage, EveryHelpTopicHasItsTitleAndPage) {
  // Reads the index and pages as installed, from a directory the build defines, so this test needs
  // that data to be in place.
  const std::filesystem::path help = std::filesystem::path(ORVANTA_INSTALLED_DATA_DIR) / "help";
  const std::optional<std::string> index = test::FileBytes(help / "Topics.INI");
  ASSERT_TRUE(index);
  const std::vector<std::string> lines = SplitLines(*index);
  const std::optional<std::vector<Topic>> topics = Ler_Topicos(index, Code());
  const std::optional<std::vector<Topic>> english = Ler_Topicos(index, English().code);
  ASSERT_TRUE(topics);
  ASSERT_TRUE(english);
  // The number of topics must not depend on the language: a title missing in one would otherwise
  // drop or shift a topic.
  ASSERT_EQ(topics->size(), english->size());
  // The suffix is the code plus ".Html", for example "FR.Html".
  EXPECT_EQ(BuscarTexto(Window::TForm5, "Sufixo_Ajuda", Code()), std::string(Code()) + ".Html");
  for (std::size_t t = 0; t < topics->size(); ++t) {
    const Topic& topic = (*topics)[t];
    SCOPED_TRACE(topic.page_address);
    EXPECT_FALSE(topic.title.empty());
    const std::size_t stem_line = 1 + t * (1 + kLanguageCount);
    // The index may be shorter than the topics suggest, so the line is checked to exist before it
    // is read.
    ASSERT_LT(stem_line + GetParam().help_title_line, lines.size());
    // Compares the raw line, code included, so a title read correctly but stored under another
    // language's line still fails.
    EXPECT_EQ(lines[stem_line + GetParam().help_title_line],
              std::string(Code()) + "=" + topic.title);
    ASSERT_TRUE(topic.page_address.starts_with(kHelpPrefix));
    // The address is checked for its prefix first; its first five characters are then cut off and
    // the rest is looked up inside the help directory.
    EXPECT_TRUE(std::filesystem::is_regular_file(help / topic.page_address.substr(5)));
  }
}

}  // namespace
}  // namespace orvanta
