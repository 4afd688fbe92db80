// The Help menu's "Topics for Help" (F1): one help window at a time, in the language of LC.INI
// when it opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <memory>

#include "help/ui/tform5.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/tform1.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/path_conversion.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;

// The build defines this path. It serves as the data folder of each form, while LC.INI goes to the
// temporary folder, so the tests can change languages without touching the installed help.
const std::filesystem::path kInstalled = ORVANTA_INSTALLED_DATA_DIR;

// The main window with the installed help as its data and a temporary folder for the rest.
class HelpCommandTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The form goes first because it works with dialogs_: a message raised while it is being
    // destroyed still counts in the comparison below.
    form_.reset();
    EXPECT_EQ(static_cast<int>(dialogs_.messages.size()), dialogs_.expected_messages);
  }

  // LC.INI must be on disk before the form is built, since the start-up language comes from it. On
  // a repeated call the new form is constructed before the assignment destroys the old one, so two
  // main windows exist for a moment.
  void Open(const char* lc_ini) {
    folder_.Write(QStringLiteral("LC.INI"), lc_ini);
    const std::filesystem::path own = PathFrom(folder_.Path());
    form_ = std::make_unique<TForm1>(dialogs_, ProgramFolders{kInstalled, own, own});
    ActivateWindow(form_.get());
  }

  // An earlier F1 leaves the help window active, so the main window is activated again before it
  // gets the key. Processing the events lets the opening and activation settle before a test looks
  // at them.
  void PressF1() {
    ActivateWindow(form_.get());
    Press(Qt::Key_F1, Qt::NoModifier, form_.get());
    QApplication::processEvents();
  }

  QStringList Titles(const TForm5* window) const {
    QStringList titles;
    const auto* list = Child<QListWidget>(window, "ListBox_Topico");
    for (int i = 0; i < list->count(); ++i) titles << list->item(i)->text();
    return titles;
  }

  TempFolder folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(HelpCommandTest, F1ShowsTheTopicsAndFirstPageInTheLanguageOfLcIni) {
  const struct {
    const char* lc_ini;
    const char* title;
    const char* first_topic;
    const char* first_page;
  } cases[] = {
      {"EN\r\nBR\r\n", "Topics for Help", "Getting started", "GettingStartedEN.Html"},
      {"ES\r\nAR\r\n", "Temas de Ayuda", "Primeros pasos", "GettingStartedES.Html"},
      {"PT\r\nBR\r\n", "Tópicos de Ajuda", "Primeiros passos", "GettingStartedPT.Html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lc_ini);
    Open(c.lc_ini);
    EXPECT_TRUE(Child<QAction>(form_.get(), "MI_Topicos")->isEnabled());
    EXPECT_FALSE(form_->Windows().Form5_Aberto());
    PressF1();
    TForm5* window = form_->Windows().Form_Topicos();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(form_->Windows().Form5_Aberto());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), U(c.title));
    EXPECT_EQ(Titles(window).value(0), U(c.first_topic));
    EXPECT_EQ(window->ShownPageFile(), kInstalled / "help" / c.first_page);
    EXPECT_EQ(QApplication::activeWindow(), window);
    // The help window opens centred over the main one. The horizontal and vertical offsets
    // together may reach 8 pixels: 5 and 3 pass, 5 and 4 do not.
    EXPECT_LE((window->geometry().center() - form_->geometry().center()).manhattanLength(), 8);
  }
}

TEST_F(HelpCommandTest, ASecondF1FocusesTheOpenWindowAndAClosedOneIsReplaced) {
  Open("EN\r\nBR\r\n");
  PressF1();
  TForm5* first = form_->Windows().Form_Topicos();
  ASSERT_NE(first, nullptr);
  PressF1();
  EXPECT_EQ(form_->Windows().Form_Topicos(), first);
  // findChildren also counts hidden windows, so a second one created but not shown would be
  // noticed.
  EXPECT_EQ(form_->findChildren<TForm5*>().size(), 1);
  EXPECT_EQ(QApplication::activeWindow(), first);

  first->close();
  EXPECT_FALSE(form_->Windows().Form5_Aberto());
  EXPECT_FALSE(first->isVisible());
  // No timer waits on the help window: it stays closed until the next command.
  EXPECT_EQ(form_->findChildren<QTimer*>(QStringLiteral("Timer_Fechar_Form5")).size(), 0);
  PressF1();
  TForm5* second = form_->Windows().Form_Topicos();
  EXPECT_NE(second, first);
  EXPECT_TRUE(form_->Windows().Form5_Aberto());
  // processEvents() leaves deferred deletions pending, so they are run here by hand. Only then can
  // the closed window be gone from the form's children, leaving the second alone.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(form_->findChildren<TForm5*>(), QList<TForm5*>{second}) << "the closed one is released";
}

TEST_F(HelpCommandTest, AnOpenHelpWindowKeepsItsLanguageUntilItIsOpenedAgain) {
  Open("EN\r\nBR\r\n");
  PressF1();
  TForm5* window = form_->Windows().Form_Topicos();
  ASSERT_NE(window, nullptr);
  folder_.Write(QStringLiteral("LC.INI"), "ES\r\nAR\r\n");
  // Translating again from the rewritten file must not reach the help window already open: its
  // label and topics stay English until F1 builds a new one.
  form_->PTraduz_LC_INI();
  EXPECT_EQ(Child<QLabel>(window, "Label_Topico")->text(), U("Topics:"));
  EXPECT_EQ(Titles(window).value(0), U("Getting started"));
  window->close();
  PressF1();
  ASSERT_NE(form_->Windows().Form_Topicos(), nullptr);
  EXPECT_EQ(form_->Windows().Form_Topicos()->windowTitle(), U("Temas de Ayuda"));
  EXPECT_EQ(Child<QLabel>(form_->Windows().Form_Topicos(), "Label_Topico")->text(), U("Temas:"));
  EXPECT_EQ(Titles(form_->Windows().Form_Topicos()).value(0), U("Primeros pasos"));
}

}  // namespace
}  // namespace orvanta::ui
