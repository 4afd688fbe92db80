#include "shell/ui/qt_dialogs.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>

#include "localization/catalogue.hpp"
#include "localization/languages.hpp"
#include "shell/ui/application_setup.hpp"
#include "support/language_codes.hpp"
#include "support/ui/accessibility_tree.hpp"
#include "support/ui/qt_gtest.hpp"
#include "widgets/qt_translations.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {
namespace {

using test::U;

// The input alternates labels and patterns, separated by bars. A label that already holds its
// pattern stays as it is; otherwise the pattern is added in brackets, with semicolons turned into
// spaces: "Pictures|*.png;*.bmp" gives "Pictures (*.png *.bmp)". Pairs are joined with ";;", which
// is how Qt separates filters.
TEST(QtDialogsTest, FiltersNameEachPatternOnce) {
  const struct {
    const char* filter;
    const char* shown;
  } test_cases[] = {
      {"Orvanta (*.orvanta_lcm_gcd)|*.orvanta_lcm_gcd", "Orvanta (*.orvanta_lcm_gcd)"},
      {"Format HTML|*.html", "Format HTML (*.html)"},
      {"Formato RTF|*.rtf|All|*", "Formato RTF (*.rtf);;All (*)"},
      {"Pictures|*.png;*.bmp", "Pictures (*.png *.bmp)"},
  };
  for (const auto& test_case : test_cases) {
    EXPECT_EQ(FilterForQt(U(test_case.filter)), U(test_case.shown)) << test_case.filter;
  }
}

TEST(QtDialogsTest, FileDialogsAreQtsOwnAndSavingOverAFileAsksFirst) {
  for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
    const auto dialog = CreateFileDialog(nullptr, mode, U("Orvanta - LCM and GCD"),
                                         U("Orvanta (*.orvanta_lcm_gcd)|*.orvanta_lcm_gcd"),
                                         U(".orvanta_lcm_gcd"), U("/tmp/document.orvanta_lcm_gcd"));
    EXPECT_EQ(dialog->windowTitle(), U("Orvanta - LCM and GCD"));
    EXPECT_EQ(dialog->nameFilters(), QStringList{U("Orvanta (*.orvanta_lcm_gcd)")});
    // The suffix is passed with its dot and read back without it, as QFileDialog drops a leading
    // dot.
    EXPECT_EQ(dialog->defaultSuffix(), U("orvanta_lcm_gcd"));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    // Opening accepts only a file that exists; saving must also accept a new name.
    EXPECT_EQ(dialog->fileMode(),
              mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
}

TEST(QtDialogsTest, MessagesArePlainBoxesWithAnOkButtonUnlessTheyReportSuccessOrFailure) {
  const struct {
    Dialogs::Icon icon;
    QMessageBox::Icon shown;
  } test_cases[] = {{Dialogs::Icon::Plain, QMessageBox::NoIcon},
                    {Dialogs::Icon::Information, QMessageBox::Information},
                    {Dialogs::Icon::Error, QMessageBox::Critical}};
  for (const auto& test_case : test_cases) {
    const auto box =
        CreateMessageBox(nullptr, U("Informação de Sistema"), U("Texto"), test_case.icon);
    EXPECT_EQ(box->icon(), test_case.shown);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->windowTitle(), U("Informação de Sistema"));
    EXPECT_EQ(box->text(), U("Texto"));
  }
  const auto question = CreateQuestionBox(nullptr, U("Information System"), U("Save?"));
  EXPECT_EQ(question->icon(), QMessageBox::Question);
  EXPECT_EQ(question->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // Enter answers Yes, while Escape or closing the box answers Cancel, not No.
  EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::Yes));
  EXPECT_EQ(question->escapeButton(), question->button(QMessageBox::Cancel));
  EXPECT_EQ(question->windowTitle(), U("Information System"));
}

// A short message ("Converted successfully.") still leaves room for the whole title in the
// title bar, written in bold between the window's icon and its buttons.
TEST(QtDialogsTest, MessageBoxesAreWideEnoughForTheirTitle) {
  const QString title = ToQString(kProgramTitle);
  for (const std::string_view language : orvanta::test::kLanguageCodes) {
    for (const char* message : {"Msg_Convertido", "Msg_SalvarAtual"}) {
      SCOPED_TRACE(std::string(language) + " " + message);
      const QString text = ToQString(*BuscarTexto(Window::TForm1, message, language));
      for (const auto& box : {CreateMessageBox(nullptr, title, text, Dialogs::Icon::Information),
                              CreateMessageBox(nullptr, title, text, Dialogs::Icon::Plain),
                              CreateQuestionBox(nullptr, title, text)}) {
        // The desktop's style arriving makes the box lay itself out anew.
        QEvent style_change(QEvent::StyleChange);
        QApplication::sendEvent(box.get(), &style_change);
        box->show();
        QApplication::processEvents();
        QFont bold = box->font();
        bold.setBold(true);
        const int title_bar =
            box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(title) + 3 * title_bar);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text);
      }
    }
  }
}

// Qt's own file dialog names its drop-down lists after their labels, in the language in force.
// It is shown on an empty folder: the folder it would open by itself is the last one used, and
// its files are listed while the walk goes on.
// In every language the name is the caption without its colon, and without the space that
// French puts before it.
TEST(QtDialogsTest, TheFileDialogsListsAreNamed) {
  const QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  QtTranslations translations;
  for (const InterfaceLanguage& language : kLanguages) {
    ASSERT_TRUE(translations.Apply(language.code));
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
      SCOPED_TRACE(std::string(language.code) +
                   (mode == QFileDialog::AcceptOpen ? " open" : " save"));
      const auto dialog = CreateFileDialog(nullptr, mode, U("Orvanta - LCM and GCD"),
                                           U("Orvanta (*.orvanta_lcm_gcd)|*.orvanta_lcm_gcd"),
                                           U(".orvanta_lcm_gcd"), QString());
      dialog->setDirectory(empty.path());
      for (const char* list : {"lookInCombo", "fileTypeCombo"}) {
        const auto* combo = dialog->findChild<QComboBox*>(QString::fromLatin1(list));
        ASSERT_NE(combo, nullptr) << list;
        const QString name = combo->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << list;
        EXPECT_EQ(name, name.trimmed()) << list;
        EXPECT_FALSE(name.endsWith(QLatin1Char(':'))) << list;
      }
      EXPECT_EQ(test::AccessibilityWalk::Faults(*dialog), QStringList{});
    }
  }
  ASSERT_TRUE(translations.Apply(kDefaultLanguage.code));
}

// The window system adds the application's display name to every title when one is set
// ("Settings — Orvanta - LCM and GCD"), and a window manager then cuts the caption short.
TEST(QtDialogsTest, TheApplicationSetsNoDisplayNameForTheTitles) {
  const QString name = QCoreApplication::applicationName();
  const QString version = QCoreApplication::applicationVersion();
  const QString desktop_file = QGuiApplication::desktopFileName();
  SetUpApplication();
  EXPECT_EQ(QCoreApplication::applicationName(), U("orvanta"));
  // Qt returns the application name when no display name is set, so equal values are what an unset
  // one looks like.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  QCoreApplication::setApplicationName(name);
  QCoreApplication::setApplicationVersion(version);
  QGuiApplication::setDesktopFileName(desktop_file);
}

// Set once the main window is on the screen: every window, the secondary ones too, shows it.
TEST(QtDialogsTest, TheWindowsCarryTheProductLogoAsTheirIcon) {
  const QIcon before = QApplication::windowIcon();
  SetProgramIcon();
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  // One size only: the wide logo is neither padded to a square nor scaled into further sizes.
  EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(198, 60)});
  QApplication::setWindowIcon(before);
}

}  // namespace
}  // namespace orvanta::ui
