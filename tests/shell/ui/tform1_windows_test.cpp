/*
 * Drives a real main window, started in a temporary folder, through its language and settings
 * windows and checks what reaches its state, menus, fields and result view. A test writes LC.INI
 * or CONFIG.INI first, calls Open, brings up a child window by the end of the splash or by a menu
 * action, and clicks one of its buttons. The click alone does not change the main window: the
 * outcome is picked up by a polling timer's handler, which the tests call directly instead of
 * waiting for the timer. Expected workings are built by the calculation code itself, so a
 * comparison covers the whole text and not just a fragment.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "advertising/ui/advertising_panel.hpp"
#include "calculation/calculation_block.hpp"
#include "document/document_file.hpp"
#include "help/ui/splash_sequence.hpp"
#include "localization/calculation_texts.hpp"
#include "settings/ui/tform4.hpp"
#include "settings/ui/tform6.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "support/language_codes.hpp"
#include "support/ui/clipped_texts.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/access_keys.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;

// The main window started in a temporary working folder that the test fills first.
class WindowsTest : public ::testing::Test {
 protected:
  // The form is destroyed before the messages are counted, so a message shown during its
  // destruction counts as well. A test that expects messages must have set expected_messages by
  // then.
  void TearDown() override {
    form_.reset();
    EXPECT_EQ(static_cast<int>(dialogs_.messages.size()), dialogs_.expected_messages);
  }

  // Can be called again within a test, as the loops over cases do. The new form is built before
  // the assignment destroys the old one, so both exist for a moment. Files the start-up should
  // read must already be in the folder.
  void Open() {
    form_ = std::make_unique<TForm1>(dialogs_, folder_.Folders());
    ActivateWindow(form_.get());
  }
  // Runs the splash to its end, as its timer does.
  void EndSplash() {
    // Eleven ticks, called without waiting, must be enough to finish the splash. The assertion
    // below only leaves this helper when it fails; the calling test goes on.
    for (int tick = 0; tick < 11; ++tick) form_->Splash().Timer_Fim_ApresentacaoTimer();
    ASSERT_EQ(form_->Splash().Form_Apresentacao(), nullptr);
  }

  template <typename T>
  T* Child(const QObject* owner, const char* name) const {
    // The qualification is needed: inside the class the plain name would find this member template
    // again and call itself without end.
    return test::Child<T>(owner, name);
  }
  QAction* Action(const char* name) const { return Child<QAction>(form_.get(), name); }
  QTimer* Timer(const char* name) const { return Child<QTimer>(form_.get(), name); }
  std::string ViewText() const {
    return Child<ResultView>(form_.get(), "SynEdit_Resultado")->Text();
  }
  QString CurrentCalculationLabel() const {
    return Child<QLabel>(form_.get(), "Label_CalculoAtual")->text();
  }

  // The working of a calculation that decomposes `number`, in a language and a notation.
  static std::string DecompositionBlock(const char* calculation, const char* number,
                                        const char* language, const char* settings_line) {
    // Only the first field holds a number and the others stay "0". Only the first of the four
    // operation flags is set, which matches the one check box that Decompose ticks. The language
    // must have texts, since the result of the lookup is dereferenced at once.
    FieldTexts fields;
    fields.fill("0");
    fields[0] = number;
    return BlockText(Montar_Bloco(calculation, fields, {true, false, false, false},
                                  CalculationContext{settings_line, *CalculationTextsFor(language)})
                         .lines);
  }

  // Decomposes one number in the current calculation.
  void Decompose(const char* number) {
    // Sets the text directly, without key presses, and calls the button's handler. The result goes
    // to the current calculation, so a test that wants a second block must start a new calculation
    // first.
    Child<QLineEdit>(form_.get(), "Edit_Valor01")->setText(QString::fromLatin1(number));
    Child<QCheckBox>(form_.get(), "CheckBox_Fatoracao")->setChecked(true);
    form_->Button_CalcularClick();
  }

  // Picks a language and a country in the open language window and saves.
  void SaveLanguage(int entry, const char* country) {
    // The language window must already be open. On return the choice is saved but not yet applied:
    // the main window takes it over at the next Timer_Fechar_Form4Timer.
    TForm4* window = form_->Windows().Form_Idioma();
    ASSERT_NE(window, nullptr);
    ActivateWindow(window);
    auto* language = Child<QComboBox>(window, "ComboBox_Idioma");
    // The list is walked with the Down key, as a user would do it. The loop ends only when the
    // index reaches `entry`, so that entry must exist, and an entry above the current one is not
    // selected.
    Focus(language);
    while (language->currentIndex() < entry) Press(Qt::Key_Down, Qt::NoModifier, language);
    auto* countries = Child<QComboBox>(window, "ComboBox_Pais");
    Focus(countries);
    countries->setEditText(U(country));
    Click(Child<QPushButton>(window, "Button_Salvar"));
    // A tag of 1 marks the window as saved. It would stay different if the country had been
    // refused, and the checks after the poll would then fail for a misleading reason.
    ASSERT_EQ(window->Tag_Button_Salvar(), 1);
  }

  // The order matters: the form is built with the folder and the dialogs, and members are
  // destroyed in reverse, so the form goes first even if TearDown did not reset it.
  TempFolder folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(WindowsTest, AValidLcIniSetsTheLanguageAndOpensNoWindow) {
  // The first line is the language code and the second the country code, both in capitals here.
  // The country returns in lower case as the advertising suffix "-ar".
  folder_.Write("LC.INI", "ES\r\nAR\r\n");
  Open();
  // Pending events run first, so that a language window opened through the event queue would be
  // there for the checks below to find.
  QApplication::processEvents();
  EXPECT_EQ(form_->State().CodigoIdioma, "ES");
  EXPECT_EQ(MenuCaption(*form_, "MI_Config"), U("Configuración"));
  EXPECT_EQ(WithoutAccessKey(Child<QMenu>(form_.get(), "MM_Opcao")->title()), U("Opciones"));
  EXPECT_EQ(CurrentCalculationLabel(), U("Cálculo actual [1]"));
  EXPECT_FALSE(form_->State().LC_Invalido);
  EXPECT_EQ(form_->State().ListaLC, (std::vector<std::string>{"ES", "AR"}));
  EXPECT_EQ(form_->Advertising().Sufixo_Publicidade(), "-ar");
  EXPECT_EQ(form_->Windows().Form_Idioma(), nullptr);
  EXPECT_FALSE(form_->Windows().Form4_Aberto());
  EXPECT_EQ(QApplication::activeWindow(), form_.get());
  EXPECT_TRUE(Action("MI_Idioma")->isEnabled());
  EXPECT_TRUE(Action("MI_Config")->isEnabled());
  EXPECT_TRUE(Action("MI_sobre")->isEnabled());
  // The three polling timers have their interval of one second from the start but stay idle until
  // a window is opened.
  for (const char* name : {"Timer_Fechar_Form3", "Timer_Fechar_Form4", "Timer_Fechar_Form6"}) {
    EXPECT_EQ(Timer(name)->interval(), 1000) << name;
    EXPECT_FALSE(Timer(name)->isActive()) << name;
  }
}

TEST_F(WindowsTest, WithoutAValidLcIniTheLanguageWindowFollowsTheStartUp) {
  // The case without a file has to come first: the folder is shared by all three, and no later
  // step removes LC.INI. The lower-case "br" does not make the file valid, yet it still decides
  // the suffix, while a missing or empty file gives "-ou-en".
  const struct {
    const char* content;  // nullptr: no file
    const char* suffix;
  } test_cases[] = {{nullptr, "-ou-en"}, {"EN\r\nbr\r\n", "-br"}, {"", "-ou-en"}};
  for (const auto& test_case : test_cases) {
    SCOPED_TRACE(test_case.suffix);
    if (test_case.content != nullptr) folder_.Write("LC.INI", test_case.content);
    Open();
    // Checked between Open and EndSplash, because the window must appear as a result of the splash
    // ending and not of the start-up itself.
    EXPECT_EQ(form_->Windows().Form_Idioma(), nullptr) << "the splash comes first";
    EndSplash();
    EXPECT_EQ(form_->State().CodigoIdioma, "EN");
    EXPECT_EQ(MenuCaption(*form_, "MI_Config"), U("Settings"));
    EXPECT_TRUE(form_->State().LC_Invalido);
    EXPECT_EQ(form_->Advertising().Sufixo_Publicidade(), test_case.suffix);
    TForm4* window = form_->Windows().Form_Idioma();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), U("Language Options"));
    EXPECT_TRUE(form_->Windows().Form4_Aberto());
    EXPECT_TRUE(Timer("Timer_Fechar_Form4")->isActive());
  }
}

// The working is a rendering of the document: it is written anew in the saved language.
TEST_F(WindowsTest, ASavedLanguageReachesTheMainWindowAndTheWorking) {
  // No LC.INI is written, so the program starts in English and the language window is already open
  // when the number is decomposed.
  Open();
  EndSplash();
  Decompose("1234567");
  const std::string written = ViewText();
  // Makes sure there is a grouped number in the view before the language changes; an empty view
  // would make the later comparisons worthless.
  ASSERT_NE(written.find("1.234.567"), std::string::npos);

  SaveLanguage(1, "Argentina");
  EXPECT_EQ(folder_.Read("LC.INI"), std::string("ES\r\nAR\r\n"));
  EXPECT_EQ(form_->State().CodigoIdioma, "EN") << "nothing changes before the poll";

  form_->Windows().Timer_Fechar_Form4Timer();
  EXPECT_EQ(form_->State().CodigoIdioma, "ES");
  EXPECT_EQ(MenuCaption(*form_, "MI_Idioma"), U("Opciones de idioma"));
  EXPECT_EQ(Child<QPushButton>(form_.get(), "Button_Calcular")->text(), U("Calcular"));
  EXPECT_FALSE(form_->State().LC_Invalido);
  EXPECT_EQ(form_->Advertising().Sufixo_Publicidade(), "-ar");
  EXPECT_EQ(form_->Windows().Form_Idioma(), nullptr);
  EXPECT_FALSE(form_->Windows().Form4_Aberto());
  EXPECT_FALSE(Timer("Timer_Fechar_Form4")->isActive());
  // Confirms that the helper reproduces the English working exactly. Only then does its Spanish
  // text serve as the expected result, and the next check proves that the two languages really
  // differ.
  ASSERT_EQ(written, DecompositionBlock("1", "1234567", "EN", ",2N.10"));
  const std::string spanish = DecompositionBlock("1", "1234567", "ES", ",2N.10");
  EXPECT_NE(spanish, written);
  EXPECT_EQ(ViewText(), spanish);
  EXPECT_EQ(CurrentCalculationLabel(), U("Cálculo actual [1]")) << "at once, like every text";

  // The next result is written in the new language too, below the first.
  form_->Button_Calculo_NovoClick();
  Decompose("12");
  // The view is the plain concatenation of the blocks, so the first must remain unchanged and the
  // second must carry the number 2.
  EXPECT_EQ(ViewText(), spanish + DecompositionBlock("2", "12", "ES", ",2N.10"));
}

TEST_F(WindowsTest, LeavingTheLanguageWindowWithoutSavingChangesNothing) {
  Open();
  EndSplash();
  TForm4* window = form_->Windows().Form_Idioma();
  ASSERT_NE(window, nullptr);
  // A poll without a decision must leave the window alone. The same call after the click on
  // Button_N_Salvar drops it, so the outcome of the window and not the poll itself ends the wait.
  form_->Windows().Timer_Fechar_Form4Timer();
  EXPECT_EQ(form_->Windows().Form_Idioma(), window) << "undecided: still waiting";
  Click(Child<QPushButton>(window, "Button_N_Salvar"));
  form_->Windows().Timer_Fechar_Form4Timer();
  EXPECT_EQ(form_->Windows().Form_Idioma(), nullptr);
  EXPECT_FALSE(form_->Windows().Form4_Aberto());
  EXPECT_FALSE(Timer("Timer_Fechar_Form4")->isActive());
  EXPECT_TRUE(form_->State().LC_Invalido);
  EXPECT_FALSE(folder_.Read("LC.INI").has_value());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the window is released
  // A window that was only hidden or forgotten would still be a child of the main window. The
  // search comes after the deferred deletes have been delivered, because until then a released
  // window is also still found.
  EXPECT_TRUE(form_->findChildren<TForm4*>().isEmpty());
}

TEST_F(WindowsTest, ASecondSettingsCommandFocusesTheOpenWindow) {
  folder_.Write("LC.INI", "ES\r\nAR\r\n");
  Open();
  Action("MI_Config")->trigger();
  TForm6* window = form_->Windows().Form_Config();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), U("Configuración"));
  EXPECT_EQ(Child<QPushButton>(window, "Button6_Salvar")->text(), U("Guardar y salir"));
  EXPECT_TRUE(form_->Windows().Form6_Aberto());
  EXPECT_TRUE(Timer("Timer_Fechar_Form6")->isActive());
  // Centred on the main window, give or take the window frame.
  EXPECT_LE((window->geometry().center() - form_->geometry().center()).manhattanLength(), 8);

  // The main window is activated first so that the second command has something to do: the
  // settings window must become the active one again, without a second TForm6 being created.
  ActivateWindow(form_.get());
  Action("MI_Config")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(form_->Windows().Form_Config(), window);
  EXPECT_EQ(form_->findChildren<TForm6*>().size(), 1);
  EXPECT_EQ(QApplication::activeWindow(), window);
}

TEST_F(WindowsTest, TitleBarsAskForTheirOwnButtonsOnly) {
  folder_.Write("LC.INI", "EN\r\nOU\r\n");
  Open();
  // Both windows must be open before the table below is built, since it copies their pointers
  // once.
  Action("MI_Config")->trigger();
  Action("MI_Idioma")->trigger();
  const struct {
    const QWidget* window;
    Qt::WindowFlags buttons;
  } test_cases[] = {
      {form_->Windows().Form_Config(), Qt::WindowCloseButtonHint},
      {form_->Windows().Form_Idioma(), Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint},
  };
  // The mask limits the comparison to the title bar buttons. With it the equality below also
  // proves that the buttons not named are absent, for example that the settings window has no
  // minimize button.
  const Qt::WindowFlags all_buttons =
      Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint;
  for (const auto& test_case : test_cases) {
    ASSERT_NE(test_case.window, nullptr);
    SCOPED_TRACE(test_case.window->objectName().toStdString());
    const Qt::WindowFlags flags = test_case.window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(flags & all_buttons, test_case.buttons);
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    EXPECT_EQ(test_case.window->minimumSize(), test_case.window->maximumSize());
  }
}

TEST_F(WindowsTest, AWindowClosedByItsTitleBarIsReplacedByTheNextCommand) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  Open();
  Action("MI_Config")->trigger();
  TForm6* first = form_->Windows().Form_Config();
  ASSERT_NE(first, nullptr);
  // Closing by the title bar sets no outcome. The window counts as no longer open, but its pointer
  // is kept and the poll goes on waiting, until the next command puts a new window in its place.
  first->close();
  EXPECT_FALSE(form_->Windows().Form6_Aberto());
  EXPECT_FALSE(first->isVisible());
  form_->Windows().Timer_Fechar_Form6Timer();
  EXPECT_EQ(form_->Windows().Form_Config(), first) << "no outcome: still waiting";

  Action("MI_Config")->trigger();
  TForm6* second = form_->Windows().Form_Config();
  EXPECT_NE(second, first);
  EXPECT_TRUE(form_->Windows().Form6_Aberto());
  Click(Child<QPushButton>(second, "Button6_NSalvar"));
  form_->Windows().Timer_Fechar_Form6Timer();
  EXPECT_EQ(form_->Windows().Form_Config(), nullptr);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Neither window may remain: not the second, which was left by its button, nor the first, which
  // was replaced without any outcome.
  EXPECT_TRUE(form_->findChildren<TForm6*>().isEmpty());
}

TEST_F(WindowsTest, ASaveIsAppliedEvenWhenTheWindowWasClosedBeforeThePoll) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  Open();
  Action("MI_Config")->trigger();
  TForm6* window = form_->Windows().Form_Config();
  ASSERT_NE(window, nullptr);
  // Index 1 changes the last digit of the settings line, from the initial ",2N.10" to ",2N.11".
  Child<QComboBox>(window, "ComboBox6_Zero")->setCurrentIndex(1);
  Click(Child<QPushButton>(window, "Button6_Salvar"));
  window->close();
  // The test makes no poll between the save and this command. The command itself must take over
  // the pending save before it opens a fresh window, whose tag is 0 again; otherwise the saved
  // line would be lost with the old window.
  Action("MI_Config")->trigger();
  EXPECT_EQ(form_->State().Linha_Config(), ",2N.11");
  EXPECT_NE(form_->Windows().Form_Config(), nullptr);
  EXPECT_EQ(form_->Windows().Form_Config()->Tag_Button6_Salvar(), 0);
  EXPECT_TRUE(Timer("Timer_Fechar_Form6")->isActive());
}

TEST_F(WindowsTest, ExitNotSaveDoesNotReloadTheSettings) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  folder_.Write("CONFIG.INI", ",2N.10\r\n");
  Open();
  Action("MI_Config")->trigger();
  // The file now differs from the line in memory, so a reload would show: Linha_Config would
  // become ",2N.00" instead of staying ",2N.10".
  folder_.Write("CONFIG.INI", ",2N.00\r\n");  // changed behind the program's back
  Click(Child<QPushButton>(form_->Windows().Form_Config(), "Button6_NSalvar"));
  form_->Windows().Timer_Fechar_Form6Timer();
  EXPECT_EQ(form_->Windows().Form_Config(), nullptr);
  EXPECT_FALSE(form_->Windows().Form6_Aberto());
  EXPECT_FALSE(Timer("Timer_Fechar_Form6")->isActive());
  EXPECT_EQ(form_->State().Linha_Config(), ",2N.10");
}

TEST_F(WindowsTest, SavedSettingsRenderTheWholeWorkingAnew) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  Open();
  EXPECT_EQ(form_->State().Linha_Config(), ",2N.10");
  Decompose("1234567");
  const std::string written = ViewText();
  ASSERT_NE(written.find("1.234.567"), std::string::npos);

  Action("MI_Config")->trigger();
  TForm6* window = form_->Windows().Form_Config();
  ASSERT_NE(window, nullptr);
  // Index 0 turns grouping off, which is the first digit after the grouping symbol: ",2N.10"
  // becomes ",2N.00" and 1.234.567 is written as 1234567.
  Child<QComboBox>(window, "ComboBox6_Agrupamento")->setCurrentIndex(0);
  Click(Child<QPushButton>(window, "Button6_Salvar"));
  ASSERT_EQ(window->Tag_Button6_Salvar(), 1);
  EXPECT_EQ(form_->State().Linha_Config(), ",2N.10") << "nothing changes before the poll";

  form_->Windows().Timer_Fechar_Form6Timer();
  EXPECT_EQ(form_->State().Linha_Config(), ",2N.00");
  EXPECT_EQ(form_->Windows().Form_Config(), nullptr);
  EXPECT_FALSE(Timer("Timer_Fechar_Form6")->isActive());

  EXPECT_EQ(ViewText(), DecompositionBlock("1", "1234567", "EN", ",2N.00"))
      << "the earlier block takes the new grouping";
  form_->Button_Calculo_NovoClick();
  Decompose("1234567");
  // The whole view is compared, so both the block from before the change and the one after it must
  // be ungrouped, in their order and with nothing between them.
  const std::string now = ViewText();
  EXPECT_EQ(now.find("1.234.567"), std::string::npos);
  EXPECT_EQ(now, DecompositionBlock("1", "1234567", "EN", ",2N.00") +
                     DecompositionBlock("2", "1234567", "EN", ",2N.00"));
}

// Decimal "." and grouping "," instead of "," and ".": the numbers in the fields and the
// buffer are written anew, so nothing reads 4.096 as four.
TEST_F(WindowsTest, ANewNotationRewritesTheNumbersInTheFieldsAndTheBuffer) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  Open();
  auto* field1 = Child<QLineEdit>(form_.get(), "Edit_Valor01");
  auto* field2 = Child<QLineEdit>(form_.get(), "Edit_Valor02");
  auto* field3 = Child<QLineEdit>(form_.get(), "Edit_Valor03");
  auto* field4 = Child<QLineEdit>(form_.get(), "Edit_Valor04");
  // Typing goes through the field's own key handling, which groups the digits: 4096 is shown as
  // 4.096, while the buffer later holds it without grouping.
  Type(field1, U("4096"));
  Type(field2, U("1296"));
  Type(field3, U("7,5"));
  Press(Qt::Key_F5);  // in the field: stored as typed, fraction and all
  // Typed after F5, so the buffer still has "0" for the fourth value while the field has 21
  // digits. The fields and the buffer must therefore each be converted on their own, not one
  // copied from the other.
  Type(field4, U("123456789012345678901"));
  Type(field3, U("7,5"));
  ASSERT_EQ(field1->text(), U("4.096"));
  ASSERT_EQ(field3->text(), U("7,5"));
  ASSERT_EQ(field4->text(), U("123.456.789.012.345.678.901"));
  const std::vector<std::string> stored = {"4096", "1296", "7,5", "0"};
  const std::vector<std::string> before = DocumentLines(form_->Document().Buffer_Calculos());
  ASSERT_EQ(std::vector<std::string>(before.begin() + 2, before.begin() + 6), stored);

  Action("MI_Config")->trigger();
  TForm6* window = form_->Windows().Form_Config();
  ASSERT_NE(window, nullptr);
  auto* decimal = Child<QComboBox>(window, "ComboBox6_SimboloD");
  auto* grouping = Child<QComboBox>(window, "ComboBox6_SimboloA");
  // Decimal and grouping go from "," and "." through "," and ";" to "." and ";" and end at "." and
  // ",". Setting the decimal symbol first would make both "." for a moment.
  grouping->setCurrentText(U(";"));  // never the two symbols equal on the way
  decimal->setCurrentText(U("."));
  grouping->setCurrentText(U(","));
  Click(Child<QPushButton>(window, "Button6_Salvar"));
  ASSERT_EQ(window->Tag_Button6_Salvar(), 1);
  EXPECT_EQ(field1->text(), U("4.096")) << "nothing changes before the poll";

  form_->Windows().Timer_Fechar_Form6Timer();
  // The decimal symbol is the first character of the line and the grouping symbol the fourth, so
  // ",2N.10" turns into ".2N,10".
  ASSERT_EQ(form_->State().Linha_Config(), ".2N,10");
  EXPECT_EQ(field1->text(), U("4,096"));
  EXPECT_EQ(field2->text(), U("1,296"));
  EXPECT_EQ(field3->text(), U("7.5"));
  EXPECT_EQ(field4->text(), U("123,456,789,012,345,678,901"));
  EXPECT_EQ(Child<QLineEdit>(form_.get(), "Edit_Valor05")->text(), U("0"));
  const std::vector<std::string> lines = DocumentLines(form_->Document().Buffer_Calculos());
  // Only the decimal symbol changes in the buffer, "7,5" to "7.5". The whole numbers stay as they
  // were, because they are stored without grouping.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 6),
            (std::vector<std::string>{"4096", "1296", "7.5", "0"}));

  Child<QCheckBox>(form_.get(), "CheckBox_MMC")->setChecked(true);
  form_->Button_CalcularClick();
  // The working uses 7 for the 7.5 in the third field and leaves out the 21-digit number, but the
  // buffer checked below keeps both as they were entered.
  EXPECT_NE(ViewText().find(":. l.c.m.(4,096, 1,296, 7) = "), std::string::npos) << ViewText();
  const std::vector<std::string> calculated = DocumentLines(form_->Document().Buffer_Calculos());
  EXPECT_EQ(std::vector<std::string>(calculated.begin() + 2, calculated.begin() + 6),
            (std::vector<std::string>{"4096", "1296", "7.5", "123456789012345678901"}));

  // "Go to..." reads the stored inputs with the new symbols.
  form_->Button_Calculo_IrClick();
  // The stored "7.5" is read with "." as the decimal symbol and gives 7. With the old symbols the
  // point would be a grouping character and the number would be 75.
  EXPECT_EQ(field3->text(), U("7"));
  EXPECT_EQ(field2->text(), U("1,296"));
}

TEST_F(WindowsTest, AnInvalidCountryLeavesTheMainWindowInEnglishButNotTheSettings) {
  folder_.Write("LC.INI", "PT\r\nXX\r\n");
  Open();
  EndSplash();
  EXPECT_EQ(form_->State().CodigoIdioma, "EN");
  EXPECT_TRUE(form_->State().LC_Invalido);
  ASSERT_NE(form_->Windows().Form_Idioma(), nullptr);
  EXPECT_EQ(Child<QLabel>(form_->Windows().Form_Idioma(), "Label_Pais")->text(), U("Country:"));
  Action("MI_Config")->trigger();
  ASSERT_NE(form_->Windows().Form_Config(), nullptr);
  // The same window mixes languages here: its title is in English like the main window, while its
  // button follows the PT of the file, although the country is invalid.
  EXPECT_EQ(form_->Windows().Form_Config()->windowTitle(), U("Settings"));
  EXPECT_EQ(Child<QPushButton>(form_->Windows().Form_Config(), "Button6_Salvar")->text(),
            U("Salvar e Sair"));
}

TEST_F(WindowsTest, EveryTextOfTheMainWindowIsWholeInEachLanguage) {
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    SCOPED_TRACE(language);
    folder_.Write("LC.INI", std::string(language) + "\r\nBR\r\n");
    Open();
    // Comparing with an empty list, rather than asking whether it is empty, lets a failure show
    // which texts were cut off; the trace adds the language.
    EXPECT_EQ(ClippedTexts(*form_), QStringList{});
  }
}

}  // namespace
}  // namespace orvanta::ui
