/*
 * Pins the catalogue of window texts: which entries each window has in each language, in what
 * order they come, and what the message stores make of them. Single texts are read with
 * BuscarTexto, whole windows with WindowEntries, and the main window's store is filled either in
 * one go by ApplyMessages or name by name through Set. Expected texts are written in UTF-8 and
 * turned into code page 1252 before they are compared, because that is the form the catalogue
 * hands out. The tests share no state: each builds its own stores. The licence gets tests of its
 * own, which cut its one long text into language versions.
 */
#include "localization/catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "build_config.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/main_window_messages.hpp"
#include "localization/print_texts.hpp"
#include "localization/window_messages.hpp"
#include "support/language_codes.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

// Needed for expected texts with accents or an ellipsis, whose bytes differ between UTF-8 and code
// page 1252. Plain ASCII texts have the same bytes in both, so many checks below compare them
// directly.
std::string U(std::string_view utf8) {
  return cp1252::FromUtf8(utf8);
}

// Kept by hand: the tests that loop over the windows do not notice a window missing from this
// list.
constexpr Window kWindows[] = {Window::TForm1, Window::TForm2, Window::TForm3,
                               Window::TForm4, Window::TForm5, Window::TForm6};
TEST(Catalogo, LooksUpEntriesInEachLanguage) {
  struct Case {
    Window window;
    std::string_view name, en, es, pt;
  };
  // The texts are compared byte for byte, so uneven spacing belongs to the expectation, such as
  // the two spaces before "agrupamento" in the Portuguese Msg_SimbolosIguais. Tidying a text here
  // without the catalogue breaks the test.
  const Case test_cases[] = {
      {Window::TForm1, "MM_Opcao", "Options", "Opciones", "Opções"},
      {Window::TForm1, "Label_Calculo", "Nº. calculation:", "Nº. cálculo:", "Calculo Nº.:"},
      {Window::TForm1, "Msg_Resultado", "Result:", "Resultados:", "Resultado:"},
      {Window::TForm1, "CheckBox_DS", "GCD - By S.D.", "MCD - Por S.D.", "MDC - Por D.S."},
      {Window::TForm2, "Label_Versao", "Release 1.0.0.2", "Liberar 1.0.0.2", "Versão 1.0.0.2"},
      {Window::TForm3, "Label_Licensa", "License to Use", "Licencia de Uso", "Licença de Uso"},
      {Window::TForm4, "Caption", "Language Options", "Opciones de idioma", "Opções de Idioma"},
      {Window::TForm5, "Msg_Ocorrencias", " occurrences were located.",
       " sucesos fueron localizados.", " ocorrências foram localizadas."},
      {Window::TForm5, "ComboBox_Tipo", "1. All Topics", "1. Todos los Temas",
       "1. Todos os Tópicos"},
      {Window::TForm6, "Msg_SimbolosIguais",
       "The decimal symbol should not be equal to the symbol grouping of digits.",
       "El símbolo decimal no debe ser igual al símbolo de agrupación de dígitos.",
       "O símbolo decimal não deve ser igual ao símbolo  agrupamento de dígitos."},
  };
  for (const Case& c : test_cases) {
    // The three checks below report the same lines for each row, so the trace is what tells which
    // entry failed.
    SCOPED_TRACE(std::string(c.name));
    // The look-up gives an optional, and an empty one is unequal to any string, so a missing entry
    // shows up as a failed check and nothing is dereferenced.
    EXPECT_EQ(BuscarTexto(c.window, c.name, "EN"), U(c.en));
    EXPECT_EQ(BuscarTexto(c.window, c.name, "ES"), U(c.es));
    EXPECT_EQ(BuscarTexto(c.window, c.name, "PT"), U(c.pt));
  }
}

TEST(Catalogo, GivesNothingForUnknownCodesOrNames) {
  // Codes are matched exactly, with no folding of case and no trimming: "en", "Es" and "EN " are
  // as unknown as "xx" or the empty code.
  for (std::string_view code : {"en", "xx", "EN ", "Es", ""}) {
    EXPECT_EQ(BuscarTexto(Window::TForm1, "MM_Arquivo", code), std::nullopt) << code;
    for (Window window : kWindows) EXPECT_TRUE(WindowEntries(window, code).empty());
  }
  EXPECT_EQ(BuscarTexto(Window::TForm1, "Msg_NaoExiste", "EN"), std::nullopt);
  // MM_Arquivo exists in TForm1, so finding nothing here shows that names are looked up within one
  // window and not across the whole catalogue.
  EXPECT_EQ(BuscarTexto(Window::TForm6, "MM_Arquivo", "EN"), std::nullopt);  // other window
}

// One store goes through the whole sequence, so the order of the steps matters: a refused code on
// the fresh store, Spanish, Portuguese, another refused code, then English. Each check relies on
// what the step before left behind.
TEST(Catalogo, ApplyingLanguagesToTheMainStoreReplacesOnlyForKnownCodes) {
  MainWindowMessages store;
  EXPECT_FALSE(ApplyMessages(Window::TForm1, "en", store));
  EXPECT_EQ(store.calculation.Msg_Resultado, "");
  EXPECT_EQ(store.Msg_CalculoAtual, "");

  ASSERT_TRUE(ApplyMessages(Window::TForm1, "ES", store));
  EXPECT_EQ(store.calculation.Msg_Resultado, "Resultados:");
  // The stored message is just the beginning of the caption, up to and including the opening
  // bracket. The caller adds the number and the closing bracket: "Cálculo actual [" + "7" + "]".
  EXPECT_EQ(store.Msg_CalculoAtual + "7" + "]", U("Cálculo actual [7]"));
  ASSERT_TRUE(ApplyMessages(Window::TForm1, "PT", store));
  EXPECT_EQ(store.calculation.Msg_Resultado, "Resultado:");
  EXPECT_EQ(store.Msg_IdiomaHTML, "pt");
  // A refused code must leave the store as it was: the text is still the Portuguese "Resultado:",
  // neither emptied nor back to the Spanish "Resultados:".
  EXPECT_FALSE(ApplyMessages(Window::TForm1, "xx", store));
  EXPECT_EQ(store.calculation.Msg_Resultado, "Resultado:");

  ASSERT_TRUE(ApplyMessages(Window::TForm1, "EN", store));
  EXPECT_EQ(store.Msg_CalculoAtual + "7" + "]", "Current calculation [7]");
  // The explanation's paragraphs are long, so just their openings are compared: "Prime Numbers" is
  // 13 characters, and the heading of paragraph 7 below is 39. A new opening needs its length
  // changed as well.
  EXPECT_EQ(store.Txt[0].substr(0, 13), "Prime Numbers");
  EXPECT_EQ(store.Txt[7].substr(0, 39), "Example - Greatest Common Divisor - GCD");
  // The markers %1 and %2 must reach the store unfilled, since the file name and the reason are
  // put in later.
  EXPECT_EQ(store.Msg_ErroGravar, "The file %1 could not be written: %2");
  EXPECT_EQ(store.Msg_DocumentoInvalido, "The file %1 is not a valid Orvanta document: %2");
}

// The calculation texts can be had by two routes, through the main window's store and straight
// from CalculationTextsFor, and both must agree. The members are compared one by one, so a member
// added to CalculationTexts stays unchecked until it gets a line here.
TEST(Catalogo, MainStoreCalculationTextsAreThoseOfTheCalculation) {
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    MainWindowMessages store;
    ASSERT_TRUE(ApplyMessages(Window::TForm1, code, store));
    const CalculationTexts expected = *CalculationTextsFor(code);
    const CalculationTexts& t = store.calculation;
    EXPECT_EQ(t.FactorizationTitle, expected.FactorizationTitle);
    EXPECT_EQ(t.LcmTitle, expected.LcmTitle);
    EXPECT_EQ(t.GcdTitle, expected.GcdTitle);
    EXPECT_EQ(t.CaptionDS, expected.CaptionDS);
    EXPECT_EQ(t.Msg_Calculo, expected.Msg_Calculo);
    EXPECT_EQ(t.Msg_ErroZero, expected.Msg_ErroZero);
    EXPECT_EQ(t.Msg_Resultado, expected.Msg_Resultado);
    EXPECT_EQ(t.Msg_DPF, expected.Msg_DPF);
    EXPECT_EQ(t.Msg_DPFNumeros, expected.Msg_DPFNumeros);
    EXPECT_EQ(t.Msg_IgualA, expected.Msg_IgualA);
    EXPECT_EQ(t.Msg_DPFNumero, expected.Msg_DPFNumero);
    EXPECT_EQ(t.Msg_MMC, expected.Msg_MMC);
    EXPECT_EQ(t.Msg_MMCUnico, expected.Msg_MMCUnico);
    EXPECT_EQ(t.Msg_MMCNumeros, expected.Msg_MMCNumeros);
    EXPECT_EQ(t.Msg_MDC, expected.Msg_MDC);
    EXPECT_EQ(t.Msg_MDCUnico, expected.Msg_MDCUnico);
    EXPECT_EQ(t.Msg_MDCNumeros, expected.Msg_MDCNumeros);
    EXPECT_EQ(t.Msg_DSTitulo, expected.Msg_DSTitulo);
    EXPECT_EQ(t.Msg_DSDoisNumeros, expected.Msg_DSDoisNumeros);
    EXPECT_EQ(t.Msg_Resto, expected.Msg_Resto);
  }
  // The Spanish GCD title keeps its final space, on the check box as in the working.
  const auto gcd = BuscarTexto(Window::TForm1, "CheckBox_MDC", "ES");
  // U keeps the final space, so trimming the catalogue's text would fail here.
  EXPECT_EQ(gcd, U("Máximo Común Divisor - MCD "));
}

// The reverse of the store taking every message: a name of the store's table that the catalogue
// does not hold (a typing slip) would leave its text empty in every language.
TEST(Catalogo, EveryEntryOfTheMainStoreGetsItsTextInEachLanguage) {
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    MainWindowMessages store;
    ASSERT_TRUE(ApplyMessages(Window::TForm1, code, store));
    // An entry pairs a catalogue name with access to the store's member for it: text(store) reads
    // the string that Set(name, ...) fills. Walking the table therefore reaches the members
    // without naming them.
    for (const MainWindowMessages::Entry& entry : MainWindowMessages::Entries()) {
      EXPECT_FALSE(entry.text(store).empty()) << code << " " << entry.name;
    }
  }
}

// Stores each entry's own name as its text, then reads them all back. If two names led to the same
// member, the later one would overwrite the earlier, and the earlier entry would read back the
// wrong name. That is why the store is filled completely before the first read.
TEST(Catalogo, EachEntryOfTheMainStoreKeepsItsTextApart) {
  MainWindowMessages store;
  std::set<std::string_view> names;
  for (const MainWindowMessages::Entry& entry : MainWindowMessages::Entries()) {
    // insert reports false in second when the name is already in the set, which is how a name
    // listed twice is caught.
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
    ASSERT_TRUE(store.Set(entry.name, std::string(entry.name)));
  }
  for (const MainWindowMessages::Entry& entry : MainWindowMessages::Entries()) {
    EXPECT_EQ(entry.text(store), entry.name);
  }
  // The loop above would also pass if two names had swapped members, because writing and reading
  // go through the same table. These two checks tie names to actual members: "TituloMMC" to
  // LcmTitle and "Txt_Decomposicao" to the third paragraph.
  EXPECT_EQ(store.calculation.LcmTitle, "TituloMMC");
  EXPECT_EQ(store.Txt[2], "Txt_Decomposicao");
  EXPECT_FALSE(store.Set("Msg_NaoExiste", "x"));
}

TEST(Catalogo, MainWindowEntriesComeInTheirOrderOfApplication) {
  std::vector<std::string> messages;
  std::vector<std::string> components;
  // Splits the entries into messages and all the rest, so titles and lists count as components
  // here. Each group keeps the catalogue's order.
  for (const CatalogueEntry& e : WindowEntries(Window::TForm1, "EN")) {
    (e.type == EntryType::Message ? messages : components).push_back(e.name);
  }
  const std::vector<std::string> expected_items = {"Msg_Formato",       "Msg_Convertido",
                                                   "Msg_IdiomaHTML",    "Msg_TituloSistema",
                                                   "Msg_SalvarAtual",   "Msg_CalculoAtual",
                                                   "Txt_NumerosPrimos", "Txt_NumerosCompostos",
                                                   "Txt_Decomposicao",  "Txt_ExemploDecomposicao",
                                                   "Txt_MMC",           "Txt_ExemploMMC",
                                                   "Txt_MDC",           "Txt_ExemploMDC",
                                                   "Msg_Calculo",       "Msg_ErroZero",
                                                   "Msg_Resultado",     "Msg_DPF",
                                                   "Msg_DPFNumeros",    "Msg_IgualA",
                                                   "Msg_DPFNumero",     "Msg_MMC",
                                                   "Msg_MMCUnico",      "Msg_MMCNumeros",
                                                   "Msg_MDC",           "Msg_MDCUnico",
                                                   "Msg_MDCNumeros",    "Msg_DSTitulo",
                                                   "Msg_DSDoisNumeros", "Msg_Resto"};
  // Must stop the test when there are too few messages, because the copy below takes the first 30
  // by iterator and would run past the end. Messages may follow those 30, so a new one can be
  // added after them without changing this list.
  ASSERT_GE(messages.size(), expected_items.size());
  EXPECT_EQ(
      std::vector<std::string>(
          messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(expected_items.size())),
      expected_items);
  // The count is asserted first because the checks below index into the list. A component inserted
  // in the middle moves all the later ones: one placed before position 27 shifts
  // CheckBox_Fatoracao to 28, so the count and the positions after it need changing together.
  ASSERT_EQ(components.size(), 42u);
  EXPECT_EQ(components.front(), "MM_Arquivo");
  EXPECT_EQ(components[27], "CheckBox_Fatoracao");
  EXPECT_EQ(components[30], "CheckBox_DS");
  EXPECT_EQ(components[35], "MenuItem_ConverterHTML");
  // Printing, the PDF export and the practice sheet, then the place for fractions.
  EXPECT_EQ(components[36], "MI_Imprimir");
  EXPECT_EQ(components[38], "MI_FolhaPratica");
  EXPECT_EQ(components.back(), "ComboBox_FractionTask");
  // The explanation's paragraph on fractions is the last message.
  EXPECT_EQ(messages.back(), "Txt_Fracoes");
}

// Walks the entries of each window in each language once and checks the rules they share: names do
// not repeat, texts do not end in a line break, components precede messages, and the window's
// store knows the name of each message.
TEST(Catalogo, EveryWindowAppliesComponentsBeforeMessagesAndItsStoreTakesEveryMessage) {
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    for (Window window : kWindows) {
      const auto entries = WindowEntries(window, code);
      ASSERT_FALSE(entries.empty());
      // Turns true at the first message and stays so for the rest of the window, so any component
      // met afterwards breaks the order.
      bool saw_message = false;
      std::set<std::string> names;
      MainWindowMessages main;
      LanguageMessages language;
      TopicsMessages topics;
      SettingsMessages config;
      for (const CatalogueEntry& e : entries) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(names.insert(e.name).second) << "twice";
        EXPECT_FALSE(e.text.ends_with("\r\n"));
        // A character that code page 1252 lacks would have become "?".
        if (e.name != "Msg_SalvarAtual" && e.name != "Msg_SalvarFechar") {
          // A new text with a genuine question mark has to join the two names exempted above, or
          // it is taken for a failed conversion.
          EXPECT_EQ(e.text.find('?'), std::string::npos);
        }
        if (e.type == EntryType::Message) {
          saw_message = true;
          bool accepted = false;
          // Set returns false for a name the store does not know. TForm2 and TForm3 have no store
          // here and fall to the default, where accepted stays false, so a message added to either
          // window fails the test until a store is given a case.
          switch (window) {
            case Window::TForm1:
              accepted = main.Set(e.name, e.text);
              break;
            case Window::TForm4:
              accepted = language.Set(e.name, e.text);
              break;
            case Window::TForm5:
              accepted = topics.Set(e.name, e.text);
              break;
            case Window::TForm6:
              accepted = config.Set(e.name, e.text);
              break;
            default:
              break;
          }
          EXPECT_TRUE(accepted);
        } else {
          EXPECT_FALSE(saw_message) << "component after a message";
        }
      }
    }
  }
}

// Checks the print texts on their own first, then that applying the main window's messages carries
// them into its store. Two members stand as samples for the second part.
TEST(Catalogo, PrintTextsAreCompleteInEachLanguageAndReachTheMainStore) {
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    SCOPED_TRACE(std::string(code));
    const std::optional<PrintTexts> texts = PrintTextsFor(code);
    ASSERT_TRUE(texts);
    // Every member is filled: a name in the table that the store does not know stays empty.
    for (const std::string* text :
         {&texts->Msg_Pagina,           &texts->Msg_FolhaTitulo,      &texts->Msg_GabaritoTitulo,
          &texts->Msg_FolhaNome,        &texts->Msg_FolhaData,        &texts->Msg_FolhaResumo,
          &texts->Msg_FolhaEnunciado,   &texts->Msg_TarefaFatoracao,  &texts->Msg_TarefaMMC,
          &texts->Msg_TarefaMDC,        &texts->Msg_TarefaDS,         &texts->Msg_FolhaE,
          &texts->Msg_Respostas,        &texts->Msg_SufixoGabarito,   &texts->Msg_FolhaDialogo,
          &texts->Msg_FolhaQuantidade,  &texts->Msg_FolhaNumeros,     &texts->Msg_FolhaMaior,
          &texts->Msg_FolhaOperacoes,   &texts->Msg_FolhaIdioma,      &texts->Msg_FolhaSemente,
          &texts->Msg_FolhaNovaSemente, &texts->Msg_FolhaDocumento,   &texts->Msg_FolhaCriar,
          &texts->Msg_Cancelar,         &texts->Msg_FolhaSemOperacao, &texts->Msg_FolhaDSDois,
          &texts->Msg_FolhaPoucas,      &texts->Msg_FolhaGravada}) {
      // The list above is written by hand, so a new member of PrintTexts has to be added to it to
      // be checked.
      EXPECT_FALSE(text->empty());
    }
    MainWindowMessages store;
    ASSERT_TRUE(ApplyMessages(Window::TForm1, code, store));
    EXPECT_EQ(store.print.Msg_FolhaEnunciado, texts->Msg_FolhaEnunciado);
    EXPECT_EQ(store.print.Msg_Pagina, texts->Msg_Pagina);
  }
  EXPECT_FALSE(PrintTextsFor("pt"));
  EXPECT_EQ(BuscarTexto(Window::TForm1, "MI_Imprimir", "ES"), U("Imprimir…"));
  EXPECT_EQ(BuscarTexto(Window::TForm1, "MI_FolhaPratica", "PT"), U("Folha de exercícios…"));
  // Byte 0x85 is the ellipsis in code page 1252, the same byte that U makes of the "…" in the two
  // checks above.
  EXPECT_EQ(BuscarTexto(Window::TForm1, "MI_ExportarPDF", "EN"), "Export PDF\x85");
  EXPECT_EQ(PrintTextsFor("PT")->Msg_Pagina, U("Página %1 de %2"));
}

// The two windows are compared by entry names and their order: TForm3 must list the labels of
// TForm2 in the same sequence and then its three own entries. A label added to TForm2 has to
// appear in TForm3 at the same place.
TEST(Catalogo, PresentationWindowsShareTheirLabelsAndTheAboutWindowAddsTheLicence) {
  std::vector<std::string> splash;
  for (const auto& e : WindowEntries(Window::TForm2, "ES")) splash.push_back(e.name);
  const std::vector<std::string> order = {
      "Label_Versao",  "Label_Ano_Software", "Label_Software",      "Label_Idioma1",
      "Label_Idioma2", "Label_Idioma3",      "Label_Idioma4",       "Label_Distribuicao",
      "Label_Convite", "Label_Direito",      "Label_Desenvolvedor", "Label_Documentacao",
      "Label_Pais",    "Label_Ano"};
  EXPECT_EQ(splash, order);

  std::vector<std::string> about;
  for (const auto& e : WindowEntries(Window::TForm3, "ES")) about.push_back(e.name);
  std::vector<std::string> about_order = order;
  about_order.insert(about_order.end(), {"Label_Licensa", "Memo_Licensa", "Button_Fechar"});
  EXPECT_EQ(about, about_order);

  const auto invitation = BuscarTexto(Window::TForm2, "Label_Convite", "PT");
  ASSERT_TRUE(invitation);
  EXPECT_TRUE(invitation->starts_with("Visite nosso site: "));
  // Something must follow the fixed opening, but the test does not spell it out.
  EXPECT_GT(invitation->size(), std::string("Visite nosso site: ").size());
  EXPECT_TRUE(
      BuscarTexto(Window::TForm3, "Label_Desenvolvedor", "ES")->starts_with("Desarrollador: "));
}

// The licence's versions, each from its heading line to the next, in the order of the language
// table.
std::vector<std::string> LicenceVersions() {
  // Any language code would do, because the entry holds all the versions in one text. The headings
  // are searched with their line breaks on both sides, so the same words inside a sentence do not
  // count as a heading.
  const std::string text = *BuscarTexto(Window::TForm3, "Memo_Licensa", "EN");
  const std::size_t english = text.find("\r\n(English)\r\n");
  const std::size_t spanish = text.find(U("\r\n(Español)\r\n"));
  const std::size_t portuguese = text.find(U("\r\n(Português)\r\n"));
  const std::size_t french = text.find(U("\r\n(Français)\r\n"));
  // Each piece starts with the line break before its heading and stops just before the next one;
  // the last runs to the end, and the notice ahead of the English heading is left out. Callers
  // index the result: 0 English, 1 Spanish, 2 Portuguese, 3 French. All four headings must be
  // present in that order: substr throws std::out_of_range when a missing one gives npos as its
  // start.
  return {text.substr(english, spanish - english), text.substr(spanish, portuguese - spanish),
          text.substr(portuguese, french - portuguese), text.substr(french)};
}

TEST(Catalogo, TheLicenceIsOneTextInEveryLanguageAfterTheBindingNotice) {
  const auto licence = BuscarTexto(Window::TForm3, "Memo_Licensa", "EN");
  ASSERT_TRUE(licence);
  EXPECT_EQ(BuscarTexto(Window::TForm3, "Memo_Licensa", "ES"), licence);
  EXPECT_EQ(BuscarTexto(Window::TForm3, "Memo_Licensa", "PT"), licence);
  EXPECT_EQ(BuscarTexto(Window::TForm3, "Memo_Licensa", "FR"), licence);
  const std::string& text = *licence;

  // CR LF between lines, nothing else, and no line break at the end.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The two checks work as a pair: this one catches a CR without its LF, the next an LF without
    // its CR. For a CR at the very end substr gives one character, so the comparison fails without
    // reading past the text.
    if (text[i] == '\r') {
      EXPECT_EQ(text.substr(i, 2), "\r\n") << "at " << i;
    }
    if (text[i] == '\n') {
      EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "at " << i;
    }
  }
  EXPECT_FALSE(text.ends_with("\r\n"));
  // Code page 1252 that survives the trip to Unicode and back: no undefined bytes.
  EXPECT_EQ(U(cp1252::ToUtf8(text)), text);

  // The notice, then each version under its heading line, in this order.
  const std::size_t english = text.find("\r\n(English)\r\n");
  const std::size_t spanish = text.find(U("\r\n(Español)\r\n"));
  const std::size_t portuguese = text.find(U("\r\n(Português)\r\n"));
  const std::size_t french = text.find(U("\r\n(Français)\r\n"));
  // Presence must be asserted before the order is compared, because npos is the largest value of
  // its type: with the French heading missing, portuguese < french would still hold.
  ASSERT_NE(english, std::string::npos);
  ASSERT_NE(spanish, std::string::npos);
  ASSERT_NE(portuguese, std::string::npos);
  ASSERT_NE(french, std::string::npos);
  EXPECT_LT(english, spanish);
  EXPECT_LT(spanish, portuguese);
  EXPECT_LT(portuguese, french);
  // Cutting at the English heading makes sure the sentence stands in the notice at the top, ahead
  // of the versions, and not merely somewhere in the licence.
  const std::string notice = text.substr(0, english);
  EXPECT_NE(notice.find("Portuguese version is binding"), std::string::npos);

  // Each version names the site and the developer this build is configured with, so that a
  // build for another maker cannot ship a licence naming someone else.
  for (const std::string& version : LicenceVersions()) {
    // The first 40 characters printed on failure include the version's heading, which tells the
    // language.
    EXPECT_NE(version.find(build_config::kSiteAddress), std::string::npos) << version.substr(0, 40);
    EXPECT_NE(version.find(build_config::kDeveloper), std::string::npos) << version.substr(0, 40);
  }
}

TEST(Catalogo, TheLicenceSaysWhereTheProgramKeepsItsFilesAndNeverThatItStopsResponding) {
  // The rows run parallel to LicenceVersions() and are matched by index, so they must keep its
  // order: English, Spanish, Portuguese, French. The phrase in each row is the one that must not
  // appear in that version.
  const struct {
    const char* language;
    std::string not_responding;
  } versions[] = {{"EN", "not respond"},
                  {"ES", "no respondan"},
                  {"PT", U("não responder")},
                  {"FR", U("ne répond plus")}};
  const std::vector<std::string> texts = LicenceVersions();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(versions[i].language);
    // Installed, the settings and what a run fetches live in the user's folders; run from
    // its own folder, beside the program. The licence names both.
    EXPECT_NE(texts[i].find("~/.config/orvanta"), std::string::npos);
    EXPECT_NE(texts[i].find("~/.cache/orvanta"), std::string::npos);
    EXPECT_EQ(texts[i].find(versions[i].not_responding), std::string::npos);
  }
  // "Software libre" is open source in Spanish, which the clause denies.
  EXPECT_EQ(texts[1].find("software libre"), std::string::npos);
  // The absence checked above would also hold if the clause were dropped altogether, so the
  // wording wanted in its place is required too. The French pair below works the same way.
  EXPECT_NE(texts[1].find("software gratuito"), std::string::npos);
  // And "logiciel libre" in French.
  EXPECT_EQ(texts[3].find("logiciel libre"), std::string::npos);
  EXPECT_NE(texts[3].find("logiciel gratuit"), std::string::npos);
}

TEST(Catalogo, TheEnglishLicenceSpellsLicenseAsTheAboutWindowsLabelDoes) {
  const std::string label = *BuscarTexto(Window::TForm3, "Label_Licensa", "EN");
  // The label sets the spelling the agreement is held to. If it changes, the checks below have to
  // change with it.
  ASSERT_TRUE(label.starts_with("License "));
  // Just the English version is searched, since "licence" is the correct word in the French one.
  const std::string english = LicenceVersions()[0];
  EXPECT_NE(english.find("END-USER LICENSE AGREEMENT"), std::string::npos);
  std::string lower = english;
  // Lower-casing first lets one search cover "Licence" and "LICENCE" as well. The lambda takes
  // unsigned char because code page 1252 bytes above 0x7F can be negative as char, and
  // std::tolower is undefined for such values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  EXPECT_EQ(lower.find("licence"), std::string::npos);
}

// The country box is a List entry: its items are replaced as a whole while its own text is the
// empty string. The title must come first among the window's entries.
TEST(Catalogo, LanguageWindowRefillsTheCountryBoxAndLeavesItsTextEmpty) {
  for (const std::string_view code : orvanta::test::kLanguageCodes) {
    const auto entries = WindowEntries(Window::TForm4, code);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().type, EntryType::Title);
    const auto country = std::find_if(entries.begin(), entries.end(),
                                      [](const auto& e) { return e.name == "ComboBox_Pais"; });
    ASSERT_NE(country, entries.end());
    EXPECT_EQ(country->type, EntryType::List);
    EXPECT_EQ(country->text, "");
    // The same count is required in each language, so a country added to one list has to be added
    // to the others.
    EXPECT_EQ(country->items.size(), 117u);
  }
  const auto english = FindList(Window::TForm4, "ComboBox_Pais", "EN");
  ASSERT_TRUE(english);
  EXPECT_EQ(english->front(), "Saudi Arabia");
  // The entry for other countries sits at index 79, inside the list and not at its end, and must
  // be at the same place in English and Portuguese. A country inserted before it moves it.
  EXPECT_EQ((*english)[79], "ZZ (Other Countries)");
  EXPECT_EQ((*FindList(Window::TForm4, "ComboBox_Pais", "PT"))[79], U("ZZ(Outros Países)"));

  const auto types = FindList(Window::TForm5, "ComboBox_Tipo", "PT");
  ASSERT_TRUE(types);
  EXPECT_EQ(*types, (std::vector<std::string>{U("1. Todos os Tópicos"), U("2. Nesse Tópico")}));
}

// These messages are looked up by the text shown in the language box, such as "English" or
// "Português" in code page 1252, and not by language code: "EN" finds nothing. Names outside this
// group, such as Msg_ErroGravar, find nothing either.
TEST(Catalogo, LanguageWindowMessagesFollowTheLanguageBoxEntry) {
  EXPECT_EQ(MessageOfLanguageEntry("Msg_EscolhaPais", U("Português")),
            U("Escolha o país de sua residência, ou ZZ(Outros Países)."));
  EXPECT_EQ(MessageOfLanguageEntry("Msg_EscolhaPais", "English"),
            "Choose your country of residence or ZZ(Other Countries)");
  EXPECT_EQ(MessageOfLanguageEntry("Msg_EscolhaPaisLista", U("Español")),
            U("Elige tu país de residencia, la lista o ZZ(Otros Países)"));
  EXPECT_EQ(MessageOfLanguageEntry("Msg_EscolhaPais", "EN"), std::nullopt);
  EXPECT_EQ(MessageOfLanguageEntry("Msg_ErroGravar", "English"), std::nullopt);
  // This message takes no language, so it says the same thing in four, each line opening with the
  // language's name. Line breaks stand between the lines and none follows the last.
  EXPECT_EQ(Msg_EscolhaIdioma(), U("(English)Please choose an option of language.\r\n"
                                   "(Español)Por favor, elija una opción de idioma.\r\n"
                                   "(Português)Por favor, escolha uma opção válida de idioma.\r\n"
                                   "(Français)Veuillez choisir une option de langue."));
  // Not applied by the window's language: the box's entry chooses them.
  for (const auto& e : WindowEntries(Window::TForm4, "PT")) {
    EXPECT_FALSE(e.name.starts_with("Msg_Escolha")) << e.name;
  }
}

// The messages quote captions of the search window inside their text. The expected strings spell
// those captions out, so renaming "Search:" or "Tipo de Búsqueda:" means changing the message and
// this test as well.
TEST(Catalogo, HelpSearchMessagesQuoteTheWindowsCaptions) {
  EXPECT_EQ(BuscarTexto(Window::TForm5, "Msg_PesquisaSemChave", "EN"),
            "Unable to perform the search, incorrect parameters.\r\n"
            "Enter the keyword you want to search in the \"Search:\".");
  EXPECT_EQ(BuscarTexto(Window::TForm5, "Msg_PesquisaSemTipo", "ES"),
            U("No se puede realizar la Investigación, parámetros incorrectos.\r\n"
              "Elige uno \"Tipo de Búsqueda:\" válido."));
}

}  // namespace
}  // namespace orvanta
