/*
 * Follows the splash from its appearance to its end, and the About window from its command to its
 * release. The advertising's start hands the splash to an end timer; ten ticks fill the bar, and
 * the eleventh closes the splash and opens the language window if there is no valid LC.INI. The
 * tests call the timer handlers themselves, so nothing depends on real time. A window asked to
 * close is likewise released only when a polling handler next runs, which the tests check before
 * and after that call.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "advertising/ui/advertising_panel.hpp"
#include "build_config.hpp"
#include "help/ui/splash_sequence.hpp"
#include "help/ui/tform2.hpp"
#include "help/ui/tform3.hpp"
#include "settings/ui/tform4.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;

// The main window's splash and About window, with the timers' handlers called by the test.
class SplashAndAboutTest : public ::testing::Test {
 protected:
  // Destroys the window while the dialogs and the folder it was built with still exist.
  void TearDown() override { form_.reset(); }

  // Leaves the splash up with its bar at 0 and its end timer stopped. LC.INI has to be written
  // before this call; without it the window starts as on a first run.
  void Open() {
    form_ = std::make_unique<TForm1>(dialogs_, folder_.Folders());
    ActivateWindow(form_.get());
    // The advertising's start, offline (no site in tests), hands the splash to its timer.
    if (Timer("Timer_Ini_Publ")->isActive()) form_->Advertising().Timer_Ini_PublTimer();
    // Only the test's calls move the splash on.
    if (Timer("Timer_Fim_Apresentacao")->isActive()) Timer("Timer_Fim_Apresentacao")->stop();
  }

  QAction* Action(const char* name) const { return Child<QAction>(form_.get(), name); }
  QTimer* Timer(const char* name) const { return Child<QTimer>(form_.get(), name); }
  // Valid only while the splash is up, since the progress bar is null once it has closed.
  int Progress() const { return form_->Splash().ProgressBar_Carregar()->value(); }
  QString SplashText(const char* name) const {
    return Child<QLabel>(form_->Splash().Form_Apresentacao(), name)->text();
  }
  // Ticks the splash's timer until the splash has closed; the number of ticks it took.
  int TickUntilTheSplashCloses() {
    // The limit of 20 keeps a splash that never closes from hanging the test; the expected count
    // is 11.
    int ticks = 0;
    while (form_->Splash().Form_Apresentacao() != nullptr && ticks < 20) {
      form_->Splash().Timer_Fim_ApresentacaoTimer();
      ++ticks;
    }
    // Handles what the last tick left in the event queue.
    QApplication::processEvents();
    return ticks;
  }
  void PressCtrlF1() {
    ActivateWindow(form_.get());
    // Sent to the result view, so the shortcut is tried from inside a child widget.
    Press(Qt::Key_F1, Qt::ControlModifier, form_->findChild<ResultView*>());
    QApplication::processEvents();
  }

  TempFolder folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<TForm1> form_;
};

// The splash is built once the main window is on its way to the screen, so that it does not
// hold the window back.
TEST_F(SplashAndAboutTest, TheSplashComesRightAfterTheWindowIsShown) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  // Built by hand rather than with Open, which activates the window and runs the advertising's
  // start, and so would hide the moment checked here.
  form_ = std::make_unique<TForm1>(dialogs_, folder_.Folders());
  form_->show();
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(form_->Splash().Form_Apresentacao(), nullptr);
  // The splash is created from the event queue, so it appears only once events are handled.
  QApplication::processEvents();
  ASSERT_NE(form_->Splash().Form_Apresentacao(), nullptr);
  EXPECT_TRUE(form_->Splash().Form_Apresentacao()->isVisible());
  EXPECT_TRUE(Timer("Timer_Ini_Publ")->isActive()) << "the advertising's start still follows";
}

TEST_F(SplashAndAboutTest, TheSplashFillsInTenStepsAndClosesAtTheEleventh) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  form_ = std::make_unique<TForm1>(dialogs_, folder_.Folders());
  ActivateWindow(form_.get());
  TForm2* splash = form_->Splash().Form_Apresentacao();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), form_.get()) << "the splash takes no input";
  // At 900 ms a tick, the eleven ticks would take about 9.9 seconds, which the direct calls below
  // avoid.
  EXPECT_EQ(Timer("Timer_Fim_Apresentacao")->interval(), 900);
  // The advertising's start decides how the splash ends; offline, its timer ends it.
  if (Timer("Timer_Ini_Publ")->isActive()) {
    // Until the advertising's start has run, the end timer must stay idle, or the splash could
    // close too early.
    EXPECT_FALSE(Timer("Timer_Fim_Apresentacao")->isActive());
    EXPECT_TRUE(form_->Splash().Apresentacao_Ativa());
    form_->Advertising().Timer_Ini_PublTimer();
  }
  EXPECT_TRUE(Timer("Timer_Fim_Apresentacao")->isActive());
  EXPECT_FALSE(form_->Splash().Apresentacao_Ativa()) << "the start has run its course";
  // A real tick during the loop would add a step of its own and upset the count.
  Timer("Timer_Fim_Apresentacao")->stop();

  for (int step = 1; step <= 10; ++step) {
    form_->Splash().Timer_Fim_ApresentacaoTimer();
    // Asserted because the progress check after it needs a splash that is still there.
    ASSERT_EQ(form_->Splash().Form_Apresentacao(), splash);
    EXPECT_EQ(Progress(), 10 * step);
  }
  // The tenth tick filled the bar to 100 without closing, so the full bar stays visible for one
  // more interval.
  form_->Splash().Timer_Fim_ApresentacaoTimer();
  EXPECT_EQ(form_->Splash().Form_Apresentacao(), nullptr);
  EXPECT_EQ(form_->Splash().ProgressBar_Carregar(), nullptr);
  EXPECT_FALSE(Timer("Timer_Fim_Apresentacao")->isActive());
  EXPECT_EQ(form_->Windows().Form_Idioma(), nullptr) << "a valid LC.INI opens no language window";
  // Processing events by hand does not carry out deferred deletions, so they are sent explicitly
  // before looking for leftovers.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form_->findChildren<TForm2*>().isEmpty()) << "the splash is released";
  form_->Splash().Timer_Fim_ApresentacaoTimer();  // a late tick finds nothing to do
}

TEST_F(SplashAndAboutTest, OnAFirstRunTheLanguageWindowOpensOnlyAfterTheSplash) {
  // No LC.INI was written, which is what makes this a first run.
  Open();
  ASSERT_NE(form_->Splash().Form_Apresentacao(), nullptr);
  EXPECT_EQ(SplashText("Label_Versao"), U("Release 1.0.0.2"));
  for (int step = 1; step <= 10; ++step) form_->Splash().Timer_Fim_ApresentacaoTimer();
  EXPECT_EQ(Progress(), 100);
  // The bar is full but the splash still up, so the language window has to wait for one more tick.
  EXPECT_EQ(form_->Windows().Form_Idioma(), nullptr) << "not beside the splash";
  form_->Splash().Timer_Fim_ApresentacaoTimer();
  EXPECT_EQ(form_->Splash().Form_Apresentacao(), nullptr);
  ASSERT_NE(form_->Windows().Form_Idioma(), nullptr);
  EXPECT_TRUE(form_->Windows().Form_Idioma()->isVisible());
  EXPECT_EQ(form_->Windows().Form_Idioma()->windowTitle(), U("Language Options"));
  // This timer polls the language window for its outcome.
  EXPECT_TRUE(Timer("Timer_Fechar_Form4")->isActive());
}

TEST_F(SplashAndAboutTest, ASavedLanguageShowsTheSplashAgainInTheNewLanguage) {
  Open();
  EXPECT_EQ(TickUntilTheSplashCloses(), 11);
  TForm4* window = form_->Windows().Form_Idioma();
  ASSERT_NE(window, nullptr);
  ActivateWindow(window);
  auto* language = Child<QComboBox>(window, "ComboBox_Idioma");
  Focus(language);
  // One step down from English selects Spanish, as the texts of the second splash confirm.
  Press(Qt::Key_Down, Qt::NoModifier, language);
  auto* countries = Child<QComboBox>(window, "ComboBox_Pais");
  Focus(countries);
  countries->setEditText(U("Argentina"));
  Click(Child<QPushButton>(window, "Button_Salvar"));
  // Saving only records the outcome in the window; the polling handler acts on it later.
  ASSERT_EQ(window->Tag_Button_Salvar(), 1);
  EXPECT_EQ(form_->Splash().Form_Apresentacao(), nullptr) << "nothing before the poll";

  // The poll finds the saved outcome and starts the splash again, now in Spanish.
  form_->Windows().Timer_Fechar_Form4Timer();
  TForm2* splash = form_->Splash().Form_Apresentacao();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(SplashText("Label_Versao"), U("Liberar 1.0.0.2"));
  EXPECT_EQ(SplashText("Label_Idioma2"), U("Español"));
  // This is a new run of the splash, so its bar starts from 0.
  EXPECT_EQ(Progress(), 0);
  EXPECT_TRUE(Timer("Timer_Ini_Publ")->isActive()) << "the advertising starts again";
  form_->Advertising().Timer_Ini_PublTimer();
  EXPECT_TRUE(Timer("Timer_Fim_Apresentacao")->isActive());
  Timer("Timer_Fim_Apresentacao")->stop();
  EXPECT_EQ(TickUntilTheSplashCloses(), 11);
  // The first closing opened the language window; this one does not, because saving has written a
  // valid file.
  EXPECT_EQ(form_->Windows().Form_Idioma(), nullptr) << "LC.INI is valid now";
}

TEST_F(SplashAndAboutTest, TheMainWindowTakesInputWhileTheSplashIsUp) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  Open();
  ASSERT_NE(form_->Splash().Form_Apresentacao(), nullptr);
  auto* field = Child<QLineEdit>(form_.get(), "Edit_Valor01");
  Type(field, QStringLiteral("12"));
  EXPECT_EQ(QApplication::focusWidget(), field);
  // Set directly, without typing, so the focus stays in the first field when F5 is pressed.
  Child<QLineEdit>(form_.get(), "Edit_Valor02")->setText(QStringLiteral("18"));
  Child<QCheckBox>(form_.get(), "CheckBox_MMC")->setChecked(true);
  Press(Qt::Key_F5);
  // The LCM of 12 and 18 is 2 × 2 × 3 × 3 = 36, so finding it shows that the calculation ran with
  // the splash up.
  EXPECT_NE(form_->findChild<ResultView*>()->Text().find("36"), std::string::npos);
  EXPECT_NE(form_->Splash().Form_Apresentacao(), nullptr) << "the splash goes on";
}

// A click on the splash does not end it: it stays until its timer or the advertising ends it.
TEST_F(SplashAndAboutTest, AClickOnTheSplashDoesNotEndIt) {
  Open();
  // One tick first, so that the 10 checked later tells an untouched bar from one that was
  // restarted or moved on.
  form_->Splash().Timer_Fim_ApresentacaoTimer();
  TForm2* splash = form_->Splash().Form_Apresentacao();
  ASSERT_NE(splash, nullptr);
  // Both a label on the splash and the splash itself are clicked, since either could handle the
  // click.
  Click(Child<QLabel>(splash, "Label_Software"));
  Click(splash);
  EXPECT_EQ(form_->Splash().Form_Apresentacao(), splash);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(Progress(), 10);
  EXPECT_EQ(form_->Windows().Form_Idioma(), nullptr) << "the first run waits for the splash";
  // Ten more ticks after the first make eleven, which closes the splash.
  for (int tick = 0; tick < 10; ++tick) form_->Splash().Timer_Fim_ApresentacaoTimer();
  EXPECT_EQ(form_->Splash().Form_Apresentacao(), nullptr);
  ASSERT_NE(form_->Windows().Form_Idioma(), nullptr);
  form_->Splash().Timer_Fim_ApresentacaoTimer();  // a tick already queued finds nothing to do
  // A late tick must not open a second language window.
  EXPECT_EQ(form_->findChildren<TForm4*>().size(), 1);
}

TEST_F(SplashAndAboutTest, TheSplashLinksOpenTheSiteAndLeaveItsProgress) {
  folder_.Write("LC.INI", "PT\r\nBR\r\n");
  Open();
  form_->Splash().Timer_Fim_ApresentacaoTimer();
  TForm2* splash = form_->Splash().Form_Apresentacao();
  Click(Child<QLabel>(splash, "Label_Convite"));
  Click(Child<QLabel>(splash, "Image_logo"));
  const QString site = QString::fromUtf8(build_config::kSiteAddress);
  // One address for each click: the invitation and the logo lead to the same place.
  EXPECT_EQ(dialogs_.opened_addresses, (QStringList{site, site}));
  EXPECT_EQ(form_->Splash().Form_Apresentacao(), splash);
  EXPECT_EQ(Progress(), 10);
}

TEST_F(SplashAndAboutTest, AnotherWindowOfTheProgramTakesThePlaceOfTheSplash) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  Open();
  ASSERT_NE(form_->Splash().Form_Apresentacao(), nullptr);
  // The command opens the About window before the splash has run out its ticks.
  PressCtrlF1();
  ASSERT_NE(form_->Windows().Form_Sobre(), nullptr);
  EXPECT_EQ(form_->Splash().Form_Apresentacao(), nullptr) << "it would cover the About window";
}

TEST_F(SplashAndAboutTest, CtrlF1OpensOneAboutWindowAndFocusesItAfterwards) {
  folder_.Write("LC.INI", "ES\r\nAR\r\n");
  Open();
  // The splash is finished off first, so that it plays no part in the activation and focus checks
  // below.
  TickUntilTheSplashCloses();
  EXPECT_EQ(Action("MI_sobre")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
  EXPECT_TRUE(Action("MI_sobre")->isEnabled());
  PressCtrlF1();
  TForm3* window = form_->Windows().Form_Sobre();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(form_->Windows().Form3_Aberto());
  EXPECT_EQ(window->windowTitle(), U("Sobre el programa"));
  EXPECT_EQ(Child<QLabel>(window, "Label_Licensa")->text(), U("Licencia de Uso"));
  EXPECT_EQ(QApplication::activeWindow(), window);
  EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>(window, "Memo_Licensa"));
  // The timer polls once a second for the window's outcome, so closing can lag behind the button
  // by up to that long.
  EXPECT_EQ(Timer("Timer_Fechar_Form3")->interval(), 1000);
  EXPECT_TRUE(Timer("Timer_Fechar_Form3")->isActive());
  // Centred on the main window, give or take the window frame.
  EXPECT_LE((window->geometry().center() - form_->geometry().center()).manhattanLength(), 8);

  // The second press must find the open window and activate it rather than build another.
  PressCtrlF1();
  EXPECT_EQ(form_->Windows().Form_Sobre(), window);
  EXPECT_EQ(form_->findChildren<TForm3*>().size(), 1);
  EXPECT_EQ(QApplication::activeWindow(), window);
}

TEST_F(SplashAndAboutTest, TheCloseButtonClosesTheAboutWindowOnlyWhenTheTimerRuns) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  Open();
  Action("MI_sobre")->trigger();
  TForm3* window = form_->Windows().Form_Sobre();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), U("About the Program"));
  // A poll without an outcome leaves the window alone.
  form_->Windows().Timer_Fechar_Form3Timer();
  EXPECT_EQ(form_->Windows().Form_Sobre(), window) << "still in use";

  // The button only records that the window is to close; the next poll takes it away.
  Click(Child<QPushButton>(window, "Button_Fechar"));
  EXPECT_TRUE(window->isVisible()) << "not at once";
  EXPECT_TRUE(form_->Windows().Form3_Aberto());
  form_->Windows().Timer_Fechar_Form3Timer();
  EXPECT_EQ(form_->Windows().Form_Sobre(), nullptr);
  EXPECT_FALSE(form_->Windows().Form3_Aberto());
  EXPECT_FALSE(Timer("Timer_Fechar_Form3")->isActive());
  // The poll drops the pointer at once, but the object itself goes only with the deferred
  // deletions.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form_->findChildren<TForm3*>().isEmpty());
}

TEST_F(SplashAndAboutTest, AnAboutWindowClosedByItsTitleBarIsReplacedByTheNextCommand) {
  folder_.Write("LC.INI", "EN\r\nBR\r\n");
  Open();
  Action("MI_sobre")->trigger();
  TForm3* first = form_->Windows().Form_Sobre();
  ASSERT_NE(first, nullptr);
  // Closing by the title bar records no outcome, unlike the button, so the poll below does not let
  // go of the window.
  first->close();
  // Here the two accessors differ: the window no longer counts as open, yet Form_Sobre still
  // returns it.
  EXPECT_FALSE(form_->Windows().Form3_Aberto());
  form_->Windows().Timer_Fechar_Form3Timer();
  EXPECT_EQ(form_->Windows().Form_Sobre(), first) << "no outcome: still waiting";

  Action("MI_sobre")->trigger();
  TForm3* second = form_->Windows().Form_Sobre();
  // The first window is awaiting its deferred deletion, so the new one cannot have been given the
  // same address.
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->isVisible());
  EXPECT_TRUE(form_->Windows().Form3_Aberto());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Only the replacement is left once the first window has been deleted.
  EXPECT_EQ(form_->findChildren<TForm3*>().size(), 1);
}

}  // namespace
}  // namespace orvanta::ui
