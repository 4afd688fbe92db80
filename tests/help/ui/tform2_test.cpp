/*
 * Checks the start-up splash window as built from a temporary settings folder: its size, place and
 * flags, its texts in each language, and its answer to clicks. Each test writes LC.INI if it needs
 * one and then calls Open, which builds and shows the form; the checks read the child widgets by
 * object name. Web addresses the form opens end up in the scripted dialogs instead of a browser,
 * and these outlive the form, so their record adds up over repeated calls of Open within one test.
 */
#include "help/ui/tform2.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <memory>

#include "build_config.hpp"
#include "support/language_codes.hpp"
#include "support/ui/clipped_texts.hpp"
#include "support/ui/events.hpp"
#include "support/ui/overlapping_components.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;

// Fixture holding one splash at a time. The form is declared last and so destroyed first, while
// the folder and the dialogs it was built with still exist.
class TForm2Test : public ::testing::Test {
 protected:
  // May be called repeatedly: the new form is built before the assignment destroys the old one, so
  // pointers to earlier child widgets are dead afterwards. LC.INI has to be written before the
  // call for the form to show its language.
  void Open() {
    form_ = std::make_unique<TForm2>(dialogs_, folder_.Folders());
    form_->show();
    QApplication::processEvents();
  }
  QString Text(const char* name) const { return Child<QLabel>(form_.get(), name)->text(); }
  QProgressBar* Bar() const { return form_->ProgressBar_Carregar(); }

  TempFolder folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<TForm2> form_;
};

TEST_F(TForm2Test, ABorderlessWhiteWindowOnTopThatNeverTakesTheKeyboard) {
  Open();
  // 390 x 260, taller only when its lines need it (a version line for each language of the
  // table).
  EXPECT_EQ(form_->width(), 390);
  EXPECT_GE(form_->height(), 260);
  EXPECT_TRUE(form_->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(form_->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(form_->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(form_->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(form_->palette().color(QPalette::Window), QColor(Qt::white));
  // The available geometry leaves out task bars and docks, so the splash is centred in the space
  // that is left, not on the full screen.
  EXPECT_EQ(form_->geometry().center(), form_->screen()->availableGeometry().center());

  EXPECT_EQ(Bar()->objectName(), QStringLiteral("ProgressBar_Carregar"));
  EXPECT_EQ(Bar()->minimum(), 0);
  EXPECT_EQ(Bar()->maximum(), 100);
  EXPECT_EQ(Bar()->value(), 0);
  EXPECT_EQ(Bar()->height(), 14);
  EXPECT_EQ(Bar()->width(), 390 - 12) << "full width";

  const auto* product = Child<QLabel>(form_.get(), "Image_logo_Software");
  EXPECT_EQ(product->size(), QSize(198, 60));
  EXPECT_FALSE(product->pixmap().isNull());
  const auto* maker = Child<QLabel>(form_.get(), "Image_logo");
  EXPECT_EQ(maker->size(), QSize(136, 40));
  EXPECT_FALSE(maker->pixmap().isNull());
  // The product logo at the top left, the maker's at the bottom right.
  EXPECT_LT(product->x() + product->y(), 12);
  // right() is x plus width minus one, so the logo has to reach at least pixel 379 of the 390.
  EXPECT_GT(maker->geometry().right(), 390 - 12);
  EXPECT_GT(maker->geometry().bottom(), form_->height() - 12);
}

TEST_F(TForm2Test, ShowsTheLanguageOfLcIniAndEnglishWithoutOne) {
  // The order matters: the case without a file comes first, because the folder keeps LC.INI from
  // one round to the next. The last case shows that a lower-case code is not accepted and gives
  // English.
  const struct {
    const char* lc_ini;  // nullptr: no file
    const char* version;
    const char* distribution;
    const char* invitation;
  } test_cases[] = {
      {nullptr, "Release 1.0.0.2", "Free software - Not for Resale", "Visit our website: "},
      {"ES\r\nAR\r\n", "Liberar 1.0.0.2", "El software libre - Prohibido vender",
       "Visite nuestro sitio web: "},
      // The country is not looked at.
      {"PT\r\nXX\r\n", "Versão 1.0.0.2", "Software Gratuito - Venda Proibida",
       "Visite nosso site: "},
      {"pt\r\nBR\r\n", "Release 1.0.0.2", "Free software - Not for Resale", "Visit our website: "},
  };
  for (const auto& test_case : test_cases) {
    SCOPED_TRACE(test_case.version);
    if (test_case.lc_ini != nullptr) folder_.Write("LC.INI", test_case.lc_ini);
    Open();
    EXPECT_EQ(Text("Label_Versao"), U(test_case.version));
    EXPECT_EQ(Text("Label_Distribuicao"), U(test_case.distribution));
    // The address may start a line of its own.
    EXPECT_EQ(Text("Label_Convite").replace(QLatin1Char('\n'), QLatin1Char(' ')),
              U(test_case.invitation) + QString::fromUtf8(build_config::kSiteAddress));
  }
}

TEST_F(TForm2Test, EveryTextIsWholeAndInAPlaceOfItsOwnInEachLanguage) {
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    SCOPED_TRACE(language);
    folder_.Write("LC.INI", std::string(language) + "\r\nBR\r\n");
    Open();
    EXPECT_EQ(ClippedTexts(*form_), QStringList{});
    EXPECT_EQ(OverlappingComponents(*form_), QStringList{});
    // No line of the invitation needs wrapping, so the address is never cut at a hyphen.
    const auto* invitation = Child<QLabel>(form_.get(), "Label_Convite");
    // The text carries its own line breaks, so each piece is measured alone against the label's
    // width; a piece that fits needs no further wrapping.
    for (const QString& line : invitation->text().split(QLatin1Char('\n'))) {
      EXPECT_LE(invitation->fontMetrics().horizontalAdvance(line), invitation->width())
          << line.toStdString();
    }
    for (const char* name :
         {"Label_Versao", "Label_Software", "Label_Convite", "Label_Direito", "Label_Desenvolvedor",
          "Label_Documentacao", "Label_Pais", "Label_Ano"}) {
      EXPECT_FALSE(Text(name).isEmpty()) << name;
      // isVisible() is true just when the parents are shown too, so this relies on Open having
      // shown the form.
      EXPECT_TRUE(Child<QLabel>(form_.get(), name)->isVisible()) << name;
    }
  }
}

TEST_F(TForm2Test, TheInvitationAndTheLogoOpenTheSiteAndChangeNothingElse) {
  Open();
  int closed = 0;
  QObject::connect(form_.get(), &TForm2::Closed, [&closed] { ++closed; });
  // A value other than the starting 0, so that a click that reset the bar would be noticed.
  Bar()->setValue(30);
  Click(Child<QLabel>(form_.get(), "Label_Convite"));
  Click(Child<QLabel>(form_.get(), "Image_logo"));
  const QString site = QString::fromUtf8(build_config::kSiteAddress);
  // Compares the whole list: one address for each click, and no second opening from either.
  EXPECT_EQ(dialogs_.opened_addresses, (QStringList{site, site}));
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(Bar()->value(), 30);
}

// The splash stays until the start-up ends it; a click elsewhere than on the invitation and the
// logo does nothing.
TEST_F(TForm2Test, AClickElsewhereLeavesIt) {
  for (const char* name :
       {"Label_Software", "ProgressBar_Carregar", "Image_logo_Software", "Label_Pais", "TForm2"}) {
    SCOPED_TRACE(name);
    // A new form each round, so the bar and the signal connection start afresh. The dialogs are
    // shared by the rounds, so an address opened in an earlier one would still be seen below.
    Open();
    int closed = 0;
    QObject::connect(form_.get(), &TForm2::Closed, [&closed] { ++closed; });
    Bar()->setValue(40);
    // A search among the form's children does not return the form itself, so the entry "TForm2" is
    // matched by object name and clicked directly.
    QWidget* target = form_->objectName() == QLatin1String(name)
                          ? form_.get()
                          : Child<QWidget>(form_.get(), name);
    Click(target);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(Bar()->value(), 40);
    EXPECT_TRUE(dialogs_.opened_addresses.isEmpty());
  }
}

TEST_F(TForm2Test, TheCountryAndTheYearAreBlackBold) {
  Open();
  for (const char* name : {"Label_Pais", "Label_Ano", "Label_Software", "Label_Direito"}) {
    SCOPED_TRACE(name);
    const auto* label = Child<QLabel>(form_.get(), name);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
  }
  // The counterexample: the bold face belongs to particular labels and is not the font of the
  // whole form.
  EXPECT_FALSE(Child<QLabel>(form_.get(), "Label_Versao")->font().bold());
}

}  // namespace
}  // namespace orvanta::ui
