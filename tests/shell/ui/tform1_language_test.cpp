#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/ui/print_preview.hpp"
#include "settings/ui/tform6.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/qt_dialogs.hpp"
#include "shell/ui/tform1_fixture.hpp"
#include "support/language_codes.hpp"
#include "support/ui/accessibility_tree.hpp"
#include "widgets/access_keys.hpp"

// The main window in each language: Qt's own texts (message-box buttons, the file dialog)
// follow it, and every menu is reachable from the keyboard.
namespace orvanta::ui::test {
namespace {

using LanguageTest = TForm1Fixture;

// Sorting makes the result independent of the button order, which Qt arranges differently per
// platform.
QStringList ButtonTexts(const QWidget& window) {
  QStringList texts;
  for (const QDialogButtonBox* box : window.findChildren<QDialogButtonBox*>()) {
    for (const QAbstractButton* button : box->buttons()) texts << button->text();
  }
  texts.sort();
  return texts;
}

TEST_F(LanguageTest, QtsOwnTextsFollowTheLanguage) {
  const struct {
    const char* language;
    QStringList question;  // Yes, No, Cancel, in sorted order
    QStringList save;      // the file dialog's buttons when saving
    const char* file_name_label;
    const char* file_type_name;  // the name of the list of file types
  } test_cases[] = {
      {"ES",
       {U("&No"), U("&Sí"), U("Cancelar")},
       {U("&Guardar"), U("Cancelar")},
       "&Nombre de fichero:",
       "Ficheros de tipo"},
      {"PT",
       {U("&Não"), U("&Sim"), U("Cancelar")},
       {U("&Salvar"), U("Cancelar")},
       "&Nome do arquivo:",
       "Arquivos do tipo"},
      {"EN",
       {U("&No"), U("&Yes"), U("Cancel")},
       {U("&Save"), U("Cancel")},
       "File &name:",
       "Files of type"},
  };
  for (const auto& test_case : test_cases) {
    SCOPED_TRACE(test_case.language);
    form_->PTraduzir(test_case.language);
    const auto question = CreateQuestionBox(form_.get(), U("Title"), U("Text"));
    EXPECT_EQ(ButtonTexts(*question), test_case.question);
    const auto dialog = CreateFileDialog(form_.get(), QFileDialog::AcceptSave, U("Title"),
                                         U("Orvanta (*.x)|*.x"), U(".x"), QString());
    EXPECT_EQ(ButtonTexts(*dialog), test_case.save);
    const auto* label = dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), U(test_case.file_name_label));
    const auto* file_types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(file_types, nullptr);
    EXPECT_EQ(file_types->accessibleName(), U(test_case.file_type_name));
  }
  // A code the catalogue does not know changes nothing.
  form_->PTraduzir("ES");
  form_->PTraduzir("xx");
  EXPECT_EQ(ButtonTexts(*CreateMessageBox(form_.get(), U("T"), U("X"), Dialogs::Icon::Plain)),
            QStringList{U("Aceptar")});
}

// The menus a user opens: the bar's own entries, each of its menus, the result view's pop-up.
std::map<std::string, QList<QAction*>> MenuGroups(const TForm1& form) {
  std::map<std::string, QList<QAction*>> groups;
  groups["menu bar"] = form.menuBar()->actions();
  for (QAction* entry : form.menuBar()->actions()) {
    // A bar entry without a menu stays in the "menu bar" group only.
    if (entry->menu() != nullptr) {
      groups[entry->menu()->objectName().toStdString()] = entry->menu()->actions();
    }
  }
  // The pop-up does not hang from the menu bar, so it is looked up by name and added separately.
  const auto* popup = form.findChild<QMenu*>(QStringLiteral("PopupMenu_Resultado"));
  groups["PopupMenu_Resultado"] = popup->actions();
  return groups;
}

TEST_F(LanguageTest, EveryMenuEntryHasItsOwnAccessKeyInEveryLanguage) {
  // Every language, then back to languages already shown.
  std::vector<std::string_view> languages(orvanta::test::kLanguageCodes.begin(),
                                          orvanta::test::kLanguageCodes.end());
  languages.insert(languages.end(), {"ES", "EN"});
  for (const std::string_view language : languages) {
    form_->PTraduzir(language);
    for (const auto& [group, actions] : MenuGroups(*form_)) {
      QSet<QChar> keys;
      for (const QAction* action : actions) {
        if (action->isSeparator()) continue;
        SCOPED_TRACE(std::string(language) + " " + group + " " + action->text().toStdString());
        const QChar key = AccessKeyOf(action->text());
        EXPECT_FALSE(key.isNull());
        EXPECT_FALSE(keys.contains(key)) << "taken twice";
        keys.insert(key);
        // Only the mark is added: the caption the user reads is the catalogue's.
        EXPECT_EQ(action->text().count(QLatin1Char('&')), 1);
      }
    }
  }
  form_->PTraduzir("PT");
  EXPECT_EQ(MenuCaption(*form_, "MI_ConverterRTF"), U("Converter em RTF (Compatível com Word)"));
  EXPECT_EQ(MenuCaption(*form_, "MM_Opcao"), U("Opções"));
}

// The menus show each shortcut as Qt shows it in English ("Ctrl+T", not Qt's Spanish
// "Control+T"), in every language and in the result view's pop-up as in the main menus.
TEST_F(LanguageTest, ShortcutsReadInOneFormInEveryLanguage) {
  const QStringList expected{U("Ctrl+A"), U("Ctrl+Alt+S"), U("Ctrl+C"), U("Ctrl+F1"),
                             U("Ctrl+N"), U("Ctrl+P"),     U("Ctrl+S"), U("Ctrl+T"),
                             U("F1"),     U("F3"),         U("F4"),     U("F5"),
                             U("F6"),     U("F7"),         U("F8"),     U("F9")};
  for (const char* language : {"ES", "PT", "EN", "ES"}) {
    SCOPED_TRACE(language);
    form_->PTraduzir(language);
    QStringList shown;
    for (const auto& [group, actions] : MenuGroups(*form_)) {
      for (const QAction* action : actions) {
        // What a menu writes beside its entry.
        const QString text = action->shortcut().toString(QKeySequence::NativeText);
        if (!text.isEmpty() && !shown.contains(text)) shown << text;
      }
    }
    shown.sort();
    EXPECT_EQ(shown, expected);
  }
}

// Qt's print preview leaves its tool bar (and the bar's button for the tools that do not fit),
// its zoom box and its page number field unnamed: they are named in the language in force.
TEST_F(LanguageTest, ThePrintPreviewsControlsAreNamedInTheLanguage) {
  const struct {
    const char* language;
    const char* tools;
    const char* page;
    const char* more_tools;
  } test_cases[] = {
      {"ES", "Herramientas de la vista previa", "Número de página", "Más herramientas"},
      {"PT", "Ferramentas da visualização de impressão", "Número da página", "Mais ferramentas"},
      {"EN", "Print preview tools", "Page number", "More tools"},
  };
  for (const auto& test_case : test_cases) {
    SCOPED_TRACE(test_case.language);
    form_->PTraduzir(test_case.language);
    QString error;
    const std::unique_ptr<QDialog> preview = CreatePrintPreview(
        form_.get(), U("Print"), QPageSize(QPageSize::A4), [](QPagedPaintDevice&) {}, error);
    ASSERT_NE(preview, nullptr) << error.toStdString();
    EXPECT_EQ(AccessibilityWalk::Faults(*preview), QStringList{});
    EXPECT_EQ(test::Child<QWidget>(preview.get(), "PrintPreviewTools")->accessibleName(),
              U(test_case.tools));
    EXPECT_EQ(
        test::Child<QComboBox>(preview.get(), "PrintPreviewZoom")->lineEdit()->accessibleName(),
        U("Zoom"));
    EXPECT_EQ(test::Child<QWidget>(preview.get(), "PrintPreviewPage")->accessibleName(),
              U(test_case.page));
    EXPECT_EQ(test::Child<QWidget>(preview.get(), "qt_toolbar_ext_button")->accessibleName(),
              U(test_case.more_tools));
  }
}

TEST_F(LanguageTest, AltAndTheKeysOpenMenusAndRunTheirCommands) {
  form_->PTraduzir("ES");
  auto* options = Child<QMenu>("MM_Opcao");
  auto* file = Child<QMenu>("MM_Arquivo");
  // These checks pin down the letters pressed below: O and A for the menus, C for the command.
  ASSERT_EQ(options->title(), U("&Opciones"));
  ASSERT_EQ(file->title(), U("&Archivo"));
  ASSERT_EQ(AccessKeyOf(Child<QAction>("MI_Config")->text()), QLatin1Char('C'));

  Press(Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(options->isVisible());
  // An open menu takes the letter as typed.
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
  QApplication::sendEvent(options, &letter);
  // Lets the menu close and its command run before the results are checked.
  QApplication::processEvents();
  EXPECT_FALSE(options->isVisible());
  ASSERT_NE(form_->Windows().Form_Config(), nullptr);
  EXPECT_EQ(form_->Windows().Form_Config()->windowTitle(), U("Configuración"));
  form_->Windows().Form_Config()->close();

  // The settings window had the activation, and the shortcut below needs the main window to be
  // active.
  ActivateWindow(form_.get());
  // Sent to the result view, to show that the view does not swallow the key.
  Press(Qt::Key_A, Qt::AltModifier, View());
  EXPECT_TRUE(file->isVisible());
  Press(Qt::Key_Escape, Qt::NoModifier, file);
  QApplication::processEvents();
  EXPECT_FALSE(file->isVisible());
}

}  // namespace
}  // namespace orvanta::ui::test
