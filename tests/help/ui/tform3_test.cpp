/*
 * Checks the licence window: the read-only text box and its font, the labels in each language, the
 * layout from the smallest size upwards, and the two ways of leaving. Tests write LC.INI, call
 * Open to build and activate the form, and read its widgets by object name. The expected licence
 * comes from the same text catalogue the program has, not from a copy in the tests. Closing by the
 * button and closing by the title bar are told apart through the tag, the outcome and the Closed
 * signal.
 */
#include "help/ui/tform3.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "build_config.hpp"
#include "localization/catalogue.hpp"
#include "support/language_codes.hpp"
#include "support/ui/clipped_texts.hpp"
#include "support/ui/events.hpp"
#include "support/ui/overlapping_components.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;

// Fixture for one licence window at a time. Open can be called again with another LC.INI; it
// replaces the form, so widgets and signal connections taken from the former one have to be
// fetched or made anew.
class TForm3Test : public ::testing::Test {
 protected:
  void Open() {
    form_ = std::make_unique<TForm3>(dialogs_, folder_.Folders());
    ActivateWindow(form_.get());
  }
  template <typename T>
  T* Child(const char* name) const {
    // This member hides the free function of the same name, hence the qualifier; within this
    // namespace test:: means orvanta::ui::test.
    return test::Child<T>(form_.get(), name);
  }
  QString Text(const char* name) const { return Child<QLabel>(name)->text(); }
  QPlainTextEdit* Memo() const { return Child<QPlainTextEdit>("Memo_Licensa"); }

  TempFolder folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<TForm3> form_;
};

TEST_F(TForm3Test, OpensWithTheLicenceFocusedReadOnlyAndScrollable) {
  Open();
  EXPECT_EQ(form_->minimumSize(), QSize(585, 390));
  EXPECT_GE(form_->width(), 585);
  EXPECT_GE(form_->height(), 390);
  // Needs the window to be active, which is why Open activates it instead of just showing it.
  EXPECT_EQ(QApplication::focusWidget(), Memo());
  EXPECT_TRUE(Memo()->isReadOnly());
  EXPECT_EQ(Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_NE(Memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(Memo()->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(Memo()->palette().color(QPalette::Text), QColor(Qt::black));
  // Lucida Console where the desktop has it, else DejaVu Sans Mono, whatever other monospaced
  // families the machine has; 14 pixels, every character as wide as another.
  EXPECT_EQ(Memo()->font().pixelSize(), 14);
  // QFontInfo tells the family really in use, while the font itself would repeat the family that
  // was asked for.
  const QString family = QFontInfo(Memo()->font()).family();
  EXPECT_TRUE(family == QStringLiteral("Lucida Console") ||
              family == QStringLiteral("DejaVu Sans Mono"))
      << family.toStdString();
  const QFontMetricsF measures(Memo()->font());
  // Narrow and wide characters are each measured against M; in a proportional font the i or the l
  // would be narrower and fail.
  for (const QChar character : QStringLiteral("il.,W ")) {
    EXPECT_EQ(measures.horizontalAdvance(character), measures.horizontalAdvance(QLatin1Char('M')))
        << family.toStdString() << ": '" << QString(character).toStdString() << "'";
  }
  EXPECT_GT(Memo()->verticalScrollBar()->maximum(), 0) << "the agreement is longer than the box";

  const auto* bar = Child<QFrame>("Panel1");
  EXPECT_EQ(bar->height(), 9);
  EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(0, 64, 0));
  EXPECT_TRUE(Child<QPushButton>("Button_Fechar")->font().bold());
  EXPECT_FALSE(Child<QLabel>("Image_logo_Software")->pixmap().isNull());
  EXPECT_FALSE(Child<QLabel>("Image_logo")->pixmap().isNull());
}

TEST_F(TForm3Test, TheLicenceIsTheSameInEveryLanguageAndTheLabelsFollowLcIni) {
  // Looked up once, under EN, and compared in every round, so a licence that varied with the
  // language would fail. The dereference relies on the catalogue having this entry.
  const std::string licence = *BuscarTexto(Window::TForm3, "Memo_Licensa", "EN");
  // The plain text of a text document has ordinary spaces for the no-break spaces French
  // puts before its colons and semicolons.
  const QString shown = ToQString(licence)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            .replace(QChar(0xA0), QLatin1Char(' '));
  // The case without a file has to come first, since LC.INI stays in the folder for later rounds.
  // PT with the country XX shows that the country does not affect the labels.
  const struct {
    const char* lc_ini;  // nullptr: no file
    const char* licence_label;
    const char* close;
  } test_cases[] = {
      {nullptr, "License to Use", "Close"},
      {"ES\r\nAR\r\n", "Licencia de Uso", "Cerrar"},
      {"PT\r\nXX\r\n", "Licença de Uso", "Fechar"},
      {"FR\r\nFR\r\n", "Licence d'utilisation", "Fermer"},
      {"EN\r\nBR\r\n", "License to Use", "Close"},
  };
  for (const auto& test_case : test_cases) {
    SCOPED_TRACE(test_case.close);
    if (test_case.lc_ini != nullptr) folder_.Write("LC.INI", test_case.lc_ini);
    Open();
    EXPECT_EQ(Text("Label_Licensa"), U(test_case.licence_label));
    EXPECT_EQ(Child<QPushButton>("Button_Fechar")->text(), U(test_case.close));
    EXPECT_EQ(Memo()->toPlainText(), shown);
    EXPECT_TRUE(Memo()->toPlainText().contains(U("(Português)")));
    EXPECT_TRUE(Memo()->toPlainText().contains(U("(Français)")));
  }
}

TEST_F(TForm3Test, EveryTextIsWholeAndInAPlaceOfItsOwnAtTheSmallestSize) {
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    SCOPED_TRACE(language);
    folder_.Write("LC.INI", std::string(language) + "\r\nBR\r\n");
    Open();
    form_->resize(form_->minimumSize());
    QApplication::processEvents();
    EXPECT_EQ(ClippedTexts(*form_), QStringList{});
    EXPECT_EQ(OverlappingComponents(*form_), QStringList{});
    EXPECT_GE(Memo()->height(), 100) << "the licence keeps room to be read";
  }
}

TEST_F(TForm3Test, TheLicenceGrowsWithTheWindow) {
  Open();
  // Starts from the minimum because the window may open larger, and the differences below are
  // counted from 585 x 390.
  form_->resize(form_->minimumSize());
  QApplication::processEvents();
  const QSize small = Memo()->size();
  form_->resize(1000, 700);
  QApplication::processEvents();
  // The whole gain goes to the licence: 415 pixels in width and 310 in height, with none taken by
  // the widgets around it.
  EXPECT_EQ(Memo()->width() - small.width(), 1000 - 585);
  EXPECT_EQ(Memo()->height() - small.height(), 700 - 390);
}

TEST_F(TForm3Test, TheInvitationAndTheLogoOpenTheSiteAndChangeNothingElse) {
  Open();
  Click(Child<QLabel>("Label_Convite"));
  Click(Child<QLabel>("Image_logo"));
  const QString site = QString::fromUtf8(build_config::kSiteAddress);
  EXPECT_EQ(dialogs_.opened_addresses, (QStringList{site, site}));
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(form_->Tag_Button_Fechar(), 0);
}

TEST_F(TForm3Test, TheCloseButtonOnlyReportsAndTheTitleBarReportsNothing) {
  Open();
  int closed = 0;
  // Connected through the base class, which declares the signal.
  QObject::connect(form_.get(), &SecondaryWindow::Closed, [&closed] { ++closed; });
  Click(Child<QPushButton>("Button_Fechar"));
  EXPECT_EQ(form_->Tag_Button_Fechar(), 1);
  EXPECT_EQ(form_->Outcome(), WindowOutcome::kClosedByButton);
  EXPECT_TRUE(form_->isVisible()) << "the main window closes it";
  EXPECT_EQ(closed, 0);

  // A second form, so the tag starts at 0 again and the signal has to be connected anew. The
  // counter goes on from 0, so the 1 expected below also shows that replacing the first form
  // signalled nothing.
  Open();
  QObject::connect(form_.get(), &SecondaryWindow::Closed, [&closed] { ++closed; });
  form_->close();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(form_->Tag_Button_Fechar(), 0);
}

}  // namespace
}  // namespace orvanta::ui
