// Every window as a screen reader, a keyboard user and a reader of large type meet it, in each
// language: a proper role and title for the window, a name for every control in the language
// in force, and nothing cut when the type is twice as large.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <string>

#include "export/ui/calculator_dialog.hpp"
#include "export/ui/practice_sheet_dialog.hpp"
#include "help/ui/splash_sequence.hpp"
#include "help/ui/tform2.hpp"
#include "help/ui/tform3.hpp"
#include "help/ui/tform5.hpp"
#include "practice/ui/practice_window.hpp"
#include "settings/ui/tform4.hpp"
#include "settings/ui/tform6.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "support/language_codes.hpp"
#include "support/ui/accessibility_tree.hpp"
#include "support/ui/clipped_texts.hpp"
#include "support/ui/events.hpp"
#include "support/ui/overlapping_components.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/path_conversion.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;

// A window as the test opens it, and its way of applying a language.
struct OpenWindow {
  // Owns the window. The reference to the scripted dialogs that most windows are built with must
  // outlive it, so whoever keeps an OpenWindow must keep the dialogs longer.
  std::unique_ptr<QWidget> window;
  // Empty for the calculator, the worksheet and the practice window, which have no language switch
  // here; calling an empty std::function throws std::bad_function_call. Where it is set, it may be
  // called only while the window above is alive.
  std::function<void(std::string_view)> translate;
};

// Pairs a form with a call to its own PTraduzir, so that tests can switch its language without
// knowing which form class they hold.
template <typename Form>
OpenWindow Translatable(std::unique_ptr<Form> form) {
  // Taken before the form is moved into the result, because the unique_ptr is null afterwards. The
  // lambda holds this plain pointer and does not keep the form alive.
  Form* raw = form.get();
  return {std::move(form), [raw](std::string_view code) { raw->PTraduzir(code); }};
}

// The windows by the names the tests use. The installed help and pages, the settings in the
// test's own folder (whose LC.INI gives the language).
OpenWindow Open(const std::string& which, MainWindowDialogs& dialogs, const TempFolder& settings,
                std::string_view language) {
  // The order is data, settings, cache. The data comes from the installed files, while settings
  // and cache both go to the test's own folder, so nothing is read from or written to the user's
  // real settings.
  const ProgramFolders folders{ORVANTA_INSTALLED_DATA_DIR, PathFrom(settings.Path()),
                               PathFrom(settings.Path())};
  if (which == "main") return Translatable(std::make_unique<TForm1>(dialogs, folders));
  if (which == "splash") return Translatable(std::make_unique<TForm2>(dialogs, folders));
  if (which == "about") return Translatable(std::make_unique<TForm3>(dialogs, folders));
  if (which == "language") return Translatable(std::make_unique<TForm4>(dialogs, folders));
  if (which == "help") return Translatable(std::make_unique<TForm5>(dialogs, folders));
  if (which == "settings") return Translatable(std::make_unique<TForm6>(dialogs, folders));
  if (which == "calculator") {
    // Titled by the command that opens it, as the main window does.
    auto calculator = std::make_unique<CalculatorDialog>(QLatin1Char(','));
    calculator->setWindowTitle(QStringLiteral("Calculator"));
    return {std::move(calculator), {}};
  }
  // The practice window takes its language and its settings line when it is constructed, so a
  // change of language means opening a new one.
  if (which == "practice") {
    // With an exercise under way, so that its entry fields are there too.
    auto practice = std::make_unique<PracticeWindow>(dialogs, std::string(language), ",2N.10");
    practice->Draw();
    // EXPECT and not ASSERT, because the fatal gtest assertions return without a value and so do
    // not compile in a function that returns an OpenWindow.
    EXPECT_TRUE(practice->Start());
    return {std::move(practice), {}};
  }
  // Reached for "worksheet" and for any other name not matched above, so a new window needs its
  // own branch before this point. The language is given twice, once to the dialog itself and once
  // in the options it starts from.
  PracticeOptions options;
  options.language = language;
  return {std::make_unique<PracticeSheetDialog>(language, options, dialogs), {}};
}

// Holds one open window at a time. Show replaces the window of the previous call, which lets a
// test loop over windows and languages with a single fixture.
class AccessibleWindowsTest : public ::testing::Test {
 protected:
  // Opens the window in the language, shown and active.
  QWidget* Show(const std::string& which, std::string_view language) {
    // Written before the window is built, since the forms take their language from this file: the
    // first line is the language code, the second the country, for example "EN" then "BR".
    folder_.Write(QStringLiteral("LC.INI"), std::string(language) + "\r\nBR\r\n");
    // The new window is fully built before the assignment destroys the old one. Pointers returned
    // by an earlier Show, or found inside its window, dangle from here on.
    opened_ = Open(which, dialogs_, folder_, language);
    ActivateWindow(opened_.window.get());
    // Lets the pending show, layout and focus events run, so that callers see final geometry and a
    // settled focus.
    QApplication::processEvents();
    return opened_.window.get();
  }

  static QString NameOf(QObject* component) {
    QAccessibleInterface* part = QAccessible::queryAccessibleInterface(component);
    return part != nullptr ? part->text(QAccessible::Name) : QStringLiteral("<none>");
  }

  // Declared before opened_, as dialogs_ is: members are destroyed in reverse order, so the window
  // goes first, while the folder and the dialogs it uses still exist.
  TempFolder folder_;
  ScriptedDialogs dialogs_;
  OpenWindow opened_;
};

// Compares the list of faults with an empty list, so that a failure prints each fault and the loop
// carries on with the remaining windows and languages.
TEST_F(AccessibleWindowsTest, EveryWindowHasARoleATitleAndANameForEachControlInEachLanguage) {
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    for (const char* which : {"main", "splash", "about", "language", "help", "settings",
                              "calculator", "worksheet", "practice"}) {
      SCOPED_TRACE(std::string(language) + " " + which);
      QWidget* window = Show(which, language);
      EXPECT_EQ(AccessibilityWalk::Faults(*window), QStringList{});
    }
  }
}

// Every window in the table must be one that Open returns with a translate function.
TEST_F(AccessibleWindowsTest, NamesFollowTheLanguageInForce) {
  const struct {
    const char* window;
    const char* component;
    const char* names[4];  // English, Spanish, Portuguese, French
  } cases[] = {
      {"main",
       "Edit_Valor07",
       {"Natural number 7", "Número natural 7", "Número natural 7", "Nombre naturel 7"}},
      {"main",
       "ComboBox_Calculo",
       {"Calculation number", "Número de cálculo", "Número do cálculo", "Numéro du calcul"}},
      {"main", "SynEdit_Resultado", {"Results", "Resultados", "Resultados", "Résultats"}},
      {"main", "MainMenu", {"Main menu", "Menú principal", "Menu principal", "Menu principal"}},
      {"main", "MM_Opcao", {"Options", "Opciones", "Opções", "Options"}},
      {"main",
       "IpHtmlPanel_Publicidade",
       {"Advertising", "Publicidad", "Publicidade", "Publicité"}},
      {"settings",
       "SpinEdit6_CasasD",
       {"Nº. of decimal places", "Nº. de decimales", "Nº. de casas decimais",
        "Nombre de décimales"}},
      {"settings",
       "ComboBox6_SimboloD",
       {"Decimal symbol", "Símbolo decimal", "Símbolo decimal", "Séparateur décimal"}},
      {"settings",
       "ComboBox6_Agrupamento",
       {"Grouping of digits", "Agrupación de dígitos", "Agrupamento de dígitos",
        "Groupement des chiffres"}},
      {"language", "ComboBox_Pais", {"Country", "País", "País", "Pays"}},
      {"help", "Edit_Pesquisar", {"Search", "Búsqueda", "Pesquisa", "Recherche"}},
      {"help", "ListBox_Topico", {"Topics", "Temas", "Tópicos", "Rubriques"}},
      {"about",
       "Memo_Licensa",
       {"License to Use", "Licencia de Uso", "Licença de Uso", "Licence d'utilisation"}},
      {"splash", "ProgressBar_Carregar", {"Loading", "Cargando", "Carregando", "Chargement"}},
  };
  for (const auto& test_case : cases) {
    SCOPED_TRACE(std::string(test_case.window) + " " + test_case.component);
    // Opened in English, then switched from language to language as the user does.
    Show(test_case.window, "EN");
    // The index picks both the language code and the expected name, so the columns of the table
    // must follow the order of kLanguageCodes. The closing 0 goes from French back to English,
    // which catches a name that is set once and then left behind.
    for (std::size_t i : {0U, 1U, 2U, 3U, 0U}) {
      opened_.translate(orvanta::test::kLanguageCodes[i]);
      // Looked up as a plain QObject because the table mixes menus, edit fields, lists and a
      // progress bar.
      QObject* component = test::Child<QObject>(opened_.window.get(), test_case.component);
      ASSERT_NE(component, nullptr);
      EXPECT_EQ(NameOf(component), U(test_case.names[i])) << orvanta::test::kLanguageCodes[i];
    }
  }
}

TEST_F(AccessibleWindowsTest, AListIsNamedByItsLabelAndItsPartsByTheList) {
  QWidget* window = Show("settings", "EN");
  auto* list = test::Child<QComboBox>(window, "ComboBox6_SimboloA");
  // Qt alone would name it after the entry it shows.
  EXPECT_EQ(list->currentText(), U("."));
  // The list, its edit field and its drop-down view are separate accessible objects, and a screen
  // reader may land on any of them; each must give the label's text.
  EXPECT_EQ(NameOf(list), U("Symbol grouping of digits"));
  EXPECT_EQ(NameOf(list->lineEdit()), U("Symbol grouping of digits"));
  EXPECT_EQ(NameOf(list->view()), U("Symbol grouping of digits"));
  QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(list);
  EXPECT_EQ(whole->role(), QAccessible::ComboBox);
  // The entry shown belongs in the value, so that it is heard beside the name and not in place of
  // it.
  EXPECT_EQ(whole->text(QAccessible::Value), U("."));
  EXPECT_EQ(whole->childCount(), 2);
  EXPECT_EQ(test::Child<QLabel>(window, "Label6_SimboloA")->buddy(), list);
}

TEST_F(AccessibleWindowsTest, TheSpaceEntryOfTheSymbolListsIsSpokenAsAWord) {
  // Covers the first three language codes; the bound must match the length of the space array
  // below.
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(orvanta::test::kLanguageCodes[i]);
    QWidget* window = Show("settings", orvanta::test::kLanguageCodes[i]);
    for (const char* name : {"ComboBox6_SimboloD", "ComboBox6_SimboloA"}) {
      QAccessibleInterface* entries =
          QAccessible::queryAccessibleInterface(test::Child<QComboBox>(window, name)->view());
      ASSERT_NE(entries, nullptr);
      QStringList spoken;
      // Walks the accessible children of the drop-down view, so the comparison checks the order of
      // the entries as well as their spoken names. The first three are spoken as the symbols
      // themselves.
      for (int child = 0; child < entries->childCount(); ++child) {
        spoken << entries->child(child)->text(QAccessible::Name);
      }
      const char* space[] = {"Space", "Espacio", "Espaço"};
      EXPECT_EQ(spoken, (QStringList{U(","), U(";"), U("."), U(space[i])})) << name;
    }
  }
}

TEST_F(AccessibleWindowsTest, SecondaryWindowsAreDialogsAndTheSplashAWindowWithAName) {
  const struct {
    const char* window;
    QAccessible::Role role;
  } cases[] = {
      {"splash", QAccessible::Window},   {"about", QAccessible::Dialog},
      {"language", QAccessible::Dialog}, {"help", QAccessible::Dialog},
      {"settings", QAccessible::Dialog}, {"main", QAccessible::Window},
  };
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.window);
    QWidget* window = Show(test_case.window, "PT");
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(window);
    EXPECT_EQ(whole->role(), test_case.role);
    EXPECT_FALSE(whole->text(QAccessible::Name).isEmpty());
  }
  // The splash keeps the program's title as its name in Spanish too: the title is not translated.
  Show("splash", "ES");
  EXPECT_EQ(NameOf(opened_.window.get()), U("Orvanta - LCM and GCD"));
}

// Each control a keyboard user works with is on the window's Tab chain: visible, enabled and
// reached by Tab. Read-only previews may stay off it.
QStringList OffTheTabChain(QWidget* window, const QStringList& allowed) {
  // The focus chain is a ring, so the walk starts after the window and stops when it comes round
  // to it again. Widgets that are hidden, disabled or without the Tab focus policy are in the ring
  // too and are filtered out here.
  QSet<QWidget*> chain;
  for (QWidget* next = window->nextInFocusChain(); next != window;
       next = next->nextInFocusChain()) {
    if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isVisible() && next->isEnabled()) {
      chain.insert(next);
    }
  }
  QStringList off;
  for (QWidget* component : window->findChildren<QWidget*>()) {
    // Hidden and disabled controls are skipped on this side as well, otherwise they would be
    // reported as missing from the chain. A child without an object name could not be named in the
    // result.
    if (component->objectName().isEmpty() || !component->isVisible() || !component->isEnabled() ||
        allowed.contains(component->objectName())) {
      continue;
    }
    // Decides by class which widgets count as controls. The scroll area case takes in lists, item
    // views and text views, so a read-only text must be reachable too unless the caller allows it
    // to be left out.
    const bool works = qobject_cast<QAbstractButton*>(component) != nullptr ||
                       qobject_cast<QComboBox*>(component) != nullptr ||
                       qobject_cast<QLineEdit*>(component) != nullptr ||
                       qobject_cast<QAbstractSpinBox*>(component) != nullptr ||
                       qobject_cast<QAbstractScrollArea*>(component) != nullptr;
    if (works && !chain.contains(component)) off << component->objectName();
  }
  return off;
}

TEST_F(AccessibleWindowsTest, EveryControlIsOnTheTabChain) {
  const struct {
    const char* window;
    QStringList allowed;
  } cases[] = {
      {"main", {}},
      {"about", {}},
      {"language", {}},
      {"help", {}},
      {"settings", {"Edit6_Positivo", "Edit6_Negativo"}},
      {"worksheet", {}},
  };
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.window);
    QWidget* window = Show(test_case.window, "EN");
    EXPECT_EQ(OffTheTabChain(window, test_case.allowed), QStringList{});
  }
}

TEST_F(AccessibleWindowsTest, TheAboutWindowOpensTheWebSiteFromTheKeyboard) {
  QWidget* window = Show("about", "EN");
  auto* invitation = test::Child<QLabel>(window, "Label_Convite");
  EXPECT_FALSE(invitation->font().underline());
  // Starts from the close button so that a single Tab must lead to the invitation label.
  Focus(test::Child<QWidget>(window, "Button_Fechar"));
  Press(Qt::Key_Tab);
  // Fatal on failure, because the Return below would otherwise go to whichever widget has the
  // focus.
  ASSERT_EQ(QApplication::focusWidget(), invitation);
  EXPECT_TRUE(invitation->font().underline()) << "the focus shows";
  Press(Qt::Key_Return);
  EXPECT_EQ(dialogs_.opened_addresses.size(), 1);
  Press(Qt::Key_Tab);
  EXPECT_FALSE(invitation->font().underline());
}

TEST_F(AccessibleWindowsTest, TheHelpWindowIsWorkedFromTheKeyboard) {
  auto* window = static_cast<TForm5*>(Show("help", "EN"));
  auto* keyword = test::Child<QLineEdit>(window, "Edit_Pesquisar");
  Focus(keyword);
  QStringList reached;
  // Five steps are taken, but only the first three are compared, so the order after the topic list
  // is left open.
  for (int i = 0; i < 5; ++i) {
    Press(Qt::Key_Tab);
    reached << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(reached.mid(0, 3),
            (QStringList{"Button_Pesquisar", "ComboBox_Tipo", "ListBox_Topico"}));
  // Down in the topics opens the next page.
  Focus(test::Child<QWidget>(window, "ListBox_Topico"));
  const std::filesystem::path first = window->ShownPageFile();
  Press(Qt::Key_Down);
  EXPECT_NE(window->ShownPageFile(), first);
  // A search typed and started with Enter.
  Focus(keyword);
  Type(keyword, QStringLiteral("prime"));
  // Set before the key press, since the message is raised while Return is being handled.
  dialogs_.expected_messages = 1;
  Press(Qt::Key_Return);
  EXPECT_EQ(dialogs_.messages.size(), 1U);
}

TEST_F(AccessibleWindowsTest, AFourDigitCalculationNumberStaysBesideTheButtonsInEachLanguage) {
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    SCOPED_TRACE(language);
    auto* form = static_cast<TForm1*>(Show("main", language));
    auto* label = test::Child<QLabel>(form, "Label_CalculoAtual");
    // A short number keeps the caption on one line.
    EXPECT_LT(label->heightForWidth(label->width()), 2 * label->fontMetrics().height());
    // The numbering starts at 1, so 999 clicks lead to [1000], the first number with four digits.
    for (int i = 1; i < 1000; ++i) form->Button_Calculo_NovoClick();
    // The longer caption may ask for a new layout; the geometry below is meaningful only once that
    // has run.
    QApplication::processEvents();
    ASSERT_TRUE(label->text().endsWith(QStringLiteral("[1000]"))) << label->text().toStdString();
    EXPECT_FALSE(label->geometry().intersects(
        test::Child<QWidget>(form, "Button_Calculo_Novo")->geometry()));
    EXPECT_EQ(ClippedTexts(*form), QStringList{});
  }
}

TEST_F(AccessibleWindowsTest, TheHelpsWorkedExamplesReadAtTheSizeOfTheText) {
  auto* window = static_cast<TForm5*>(Show("help", "EN"));
  auto* topics = test::Child<QListWidget>(window, "ListBox_Topico");
  auto* panel = test::Child<QTextBrowser>(window, "IpHtmlPanel_Conteudo");
  const double body = panel->font().pointSizeF();
  int examples = 0;
  for (int row = 0; row < topics->count(); ++row) {
    // Selecting the row loads its page into the panel, so the document has to be fetched again for
    // each row.
    topics->setCurrentRow(row);
    SCOPED_TRACE(window->ShownPageFile().filename().string());
    for (QTextBlock block = panel->document()->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        // Fixed-pitch text is what marks a worked example. The family is checked as well, because
        // a fragment can name Courier New without carrying the fixed-pitch flag.
        if (!format.fontFixedPitch() &&
            !format.fontFamilies().toStringList().contains(QStringLiteral("Courier New"))) {
          continue;
        }
        ++examples;
        // Allows a tenth less than the body: with a 10 point body, an example must be at least 9
        // points.
        EXPECT_GE(format.font().pointSizeF(), body * 0.9) << it.fragment().text().toStdString();
      }
    }
  }
  // Without this the test would pass unnoticed if no fragment matched the filter above.
  EXPECT_GT(examples, 0);
}

TEST_F(AccessibleWindowsTest, TheFirstRunIsWorkedFromTheKeyboard) {
  // No language file: after the splash the language window asks, ready for typing.
  const ProgramFolders folders{ORVANTA_INSTALLED_DATA_DIR, PathFrom(folder_.Path()),
                               PathFrom(folder_.Path())};
  auto form = std::make_unique<TForm1>(dialogs_, folders);
  ActivateWindow(form.get());
  ASSERT_NE(form->Splash().Form_Apresentacao(), nullptr);
  // Calls the splash's timer handler directly, so the test does not wait in real time; eleven
  // ticks are enough to end the splash and bring up the language window.
  for (int tick = 0; tick < 11; ++tick) form->Splash().Timer_Fim_ApresentacaoTimer();
  TForm4* language = form->Windows().Form_Idioma();
  ASSERT_NE(language, nullptr);
  ActivateWindow(language);
  auto* country = test::Child<QComboBox>(language, "ComboBox_Pais");
  // The list is editable, so the focus may be reported on the list or on the edit field inside it.
  ASSERT_TRUE(QApplication::focusWidget() == country ||
              QApplication::focusWidget() == country->lineEdit());
  Type(country->lineEdit(), QStringLiteral("Brazil"));
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), test::Child<QWidget>(language, "Button_Salvar"));
  Press(Qt::Key_Space);
  EXPECT_EQ(language->Tag_Button_Salvar(), 1);
  // The typed country is saved as its code, BR, and the language, which was not touched, as EN.
  EXPECT_EQ(folder_.Read(QStringLiteral("LC.INI")), std::string("EN\r\nBR\r\n"));
  // Runs the handler that closes the language window after the save, instead of waiting for its
  // timer. The language pointer is not used after this.
  form->Windows().Timer_Fechar_Form4Timer();
  form.reset();
}

// Twice the desktop's type: every window grows instead of cutting a text or drawing one text
// over another.
class LargeTypeTest : public AccessibleWindowsTest {
 protected:
  // Runs before the test opens a window, so the windows are built with the large type from the
  // start. A 10 point font becomes 20 points.
  void SetUp() override {
    QFont larger = normal_;
    larger.setPointSizeF(normal_.pointSizeF() * 2);
    QApplication::setFont(larger);
  }
  // The application font is shared by the whole process, so it must be put back or later tests
  // would run with the large type.
  void TearDown() override { QApplication::setFont(normal_); }

  // Initialised while the fixture is constructed, which is before SetUp, and so holds the font as
  // it was before doubling.
  const QFont normal_ = QApplication::font();
};

TEST_F(LargeTypeTest, NoTextIsCutOrDrawnOverInAnyWindowOrLanguage) {
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    for (const char* which :
         {"main", "splash", "about", "language", "help", "settings", "practice"}) {
      SCOPED_TRACE(std::string(language) + " " + which);
      QWidget* window = Show(which, language);
      EXPECT_EQ(ClippedTexts(*window), QStringList{});
      // The main window is checked for cut texts but not for overlapping ones.
      if (std::string(which) != "main") {
        EXPECT_EQ(OverlappingComponents(*window), QStringList{});
      }
    }
  }
}

TEST_F(LargeTypeTest, TheResultViewFollowsTheDesktopsType) {
  QWidget* window = Show("main", "EN");
  auto* view = test::Child<ResultView>(window, "SynEdit_Resultado");
  // The view follows the desktop's size but never goes below 9 points: a 10 point desktop doubled
  // gives 20, while a 4 point one doubled to 8 gives 9.
  EXPECT_EQ(view->font().pointSizeF(), std::max(9.0, QApplication::font().pointSizeF()));
  // The font changes while the window is open, and the view must take the new size at once,
  // without being reopened.
  QApplication::setFont(normal_);
  EXPECT_EQ(view->font().pointSizeF(), std::max(9.0, normal_.pointSizeF()));
}

}  // namespace
}  // namespace orvanta::ui
