/*
 * Drives the main window in tests the way a user would: typing, clicking and pressing keys, then
 * reading back its widgets, its document and the files on disk. Setup writes the language file,
 * then builds the form on scripted dialogs and a temporary folder. The input helpers act on that
 * live form, and the readers return what it holds at that moment. Teardown destroys the form first
 * and then checks that the dialog script was used up.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculation/calculation_block.hpp"
#include "calculation/number_format.hpp"
#include "document/document_file.hpp"
#include "files/text_file.hpp"
#include "localization/calculation_texts.hpp"
#include "shell/ui/result_output.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "shell/ui/value_fields.hpp"
#include "shell/ui/working_display.hpp"
#include "support/text_and_data.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "widgets/path_conversion.hpp"

namespace orvanta::ui::test {

// The main window, shown and active, in English, with a fresh temporary folder as all its
// folders (holding only LC.INI), with scripted dialogs. Every scripted answer must have been used
// by the end of the test.
class TForm1Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here skips the test body, but TearDown still runs, with form_ null.
    ASSERT_TRUE(folder_.isValid());
    // A valid language file, so that no first-run language window joins in.
    WriteBytes(Path("LC.INI"), "EN\r\nOU\r\n");
    form_ = std::make_unique<TForm1>(dialogs_, Folders());
    ActivateWindow(form_.get());
  }

  void TearDown() override {
    // The form goes before the checks, so that dialogs it raises while closing are counted too.
    form_.reset();
    EXPECT_TRUE(dialogs_.question_answers.empty()) << "unused answers to the question";
    EXPECT_TRUE(dialogs_.open_answers.empty()) << "unused answers to the open dialog";
    EXPECT_TRUE(dialogs_.save_answers.empty()) << "unused answers to the save dialog";
    EXPECT_TRUE(dialogs_.calculator_answers.empty()) << "unused calculator answers";
    // A test in which the program shows messages must set expected_messages to their exact number.
    EXPECT_EQ(static_cast<int>(dialogs_.messages.size()), dialogs_.expected_messages);
  }

  template <typename T>
  T* Child(const char* name) const {
    // Qualified, because the bare name would find this member instead of the free function.
    return test::Child<T>(form_.get(), name);
  }
  // The number is padded to two digits: 1 finds "Edit_Valor01" and 10 finds "Edit_Valor10". Any
  // other name gives null, which callers do not check.
  QLineEdit* Field(int number) const {
    return form_->findChild<QLineEdit*>(
        QStringLiteral("Edit_Valor%1").arg(number, 2, 10, QLatin1Char('0')));
  }
  ResultView* View() const { return Child<ResultView>("SynEdit_Resultado"); }
  QComboBox* List() const { return Child<QComboBox>("ComboBox_Calculo"); }
  QString Label() const { return Child<QLabel>("Label_CalculoAtual")->text(); }
  std::string ViewText() const { return View()->Text(); }
  std::vector<std::string> BufferLines() const {
    return DocumentLines(form_->Document().Buffer_Calculos());
  }
  QStringList ListItems() const {
    QStringList items;
    for (int i = 0; i < List()->count(); ++i) items << List()->itemText(i);
    return items;
  }
  QStringList ShownFields() const {
    QStringList texts;
    for (int i = 1; i <= 10; ++i) texts << Field(i)->text();
    return texts;
  }
  // The flags are filled by position, so this order must match the members of OperationFlags.
  OperationFlags Ticks() const {
    return {Child<QCheckBox>("CheckBox_Fatoracao")->isChecked(),
            Child<QCheckBox>("CheckBox_MMC")->isChecked(),
            Child<QCheckBox>("CheckBox_MDC")->isChecked(),
            Child<QCheckBox>("CheckBox_DS")->isChecked()};
  }
  // Only sets boxes; those not named keep their state.
  void Tick(std::initializer_list<const char*> boxes) {
    for (const char* name : boxes) Child<QCheckBox>(name)->setChecked(true);
  }

  // Types into a field and tabs away, as the user does.
  void Fill(int number, const QString& text) {
    Type(Field(number), text);
    // Taking the focus from the field lets whatever runs on leaving it happen before the next
    // step.
    Focus(List());
  }
  void Calculate() { Press(Qt::Key_F5); }
  void AddNew() { Click(Child<QPushButton>("Button_Calculo_Novo")); }

  // Three calculated calculations with different inputs and ticks.
  void BuildThreeCalculations() {
    Fill(1, QStringLiteral("12"));
    Fill(2, QStringLiteral("18"));
    Tick({"CheckBox_Fatoracao", "CheckBox_MMC", "CheckBox_MDC", "CheckBox_DS"});
    Calculate();
    AddNew();
    Fill(1, QStringLiteral("4096"));
    Fill(2, QStringLiteral("1296"));
    // Field 3 is skipped, so this calculation has a gap between its values.
    Fill(4, QStringLiteral("729"));
    Tick({"CheckBox_Fatoracao", "CheckBox_MMC"});
    Calculate();
    AddNew();
    Fill(1, QStringLiteral("35"));
    Fill(2, QStringLiteral("21"));
    Tick({"CheckBox_MDC", "CheckBox_DS"});
    Calculate();
  }

  // Built with the program's own block builder, so a comparison shows whether the form passed on
  // the right number, texts and flags, not whether the block's contents are right.
  std::string ExpectedBlock(std::string_view number, const FieldTexts& texts,
                            const OperationFlags& flags) const {
    const CalculationTexts en = *CalculationTextsFor("EN");
    return BlockText(
        Montar_Bloco(number, texts, flags, CalculationContext{kDefaultSettingsLine, en}).lines);
  }

  QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
  static std::optional<std::string> Bytes(const QString& path) {
    return orvanta::test::FileBytes(PathFrom(path));
  }
  static void WriteBytes(const QString& path, std::string_view bytes) {
    orvanta::test::WriteBytes(PathFrom(path), bytes);
  }
  // A file that cannot be read yields "<missing>", so the comparison fails with a readable value.
  static std::string TestData(const char* name) {
    return orvanta::test::FileBytes(std::string(ORVANTA_TEST_DATA_DIR "/") + name)
        .value_or("<missing>");
  }
  // The names in the temporary folder, sorted.
  QStringList FolderFiles() const {
    // Hidden entries and subfolders are listed too, and LC.INI from SetUp is among the names
    // unless the test removes it.
    return QDir(folder_.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  }

  ProgramFolders Folders() const {
    const std::filesystem::path path = PathFrom(folder_.path());
    return {path, path, path};
  }

  // Members are destroyed in reverse order, so the form goes before the dialogs it was given and
  // before the folder, which is deleted from disk with its object.
  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace orvanta::ui::test
