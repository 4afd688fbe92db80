#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "calculation/operation_list.hpp"
#include "export/practice_sheet.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace orvanta::ui {

class Dialogs;

// The practice sheet's options: the number of exercises, the numbers per exercise, the largest
// number, the operations to practise, the sheet's language, the seed (shown, so that the same
// sheet can be made again, or a new one drawn), whether to save the exercises as a document and
// whether to give blank Venn diagrams to fill in (exercises of two or three numbers).
// Pupils' names, typed or read from a text file, make it a class set: a sheet for each pupil
// (never saved as a document). Its texts are in the interface's language. "Create" stays
// disabled, with the reason shown below the options, while they cannot make a sheet.
class PracticeSheetDialog : public QDialog {
  Q_OBJECT

 public:
  // The names file is chosen, and a file that cannot give names is reported, through `dialogs`.
  PracticeSheetDialog(std::string_view language_code, const PracticeOptions& initial,
                      Dialogs& dialogs, QWidget* parent = nullptr);

  PracticeOptions Options() const;
  // Shows a new seed, different from the one shown.
  void NewSeed();
  // Why the options cannot make a sheet; empty when they can.
  QString Problem() const;
  // Asks for a text file of names and shows its names in place of those typed; a file that
  // cannot be read or gives no names is reported and changes nothing.
  void ReadNamesFile();

 private:
  void ShowOptions(const PracticeOptions& options);
  void Update();

  std::string language_code_;
  Dialogs& dialogs_;
  QString names_file_;
  QSpinBox* SpinBox_Exercicios = nullptr;
  QSpinBox* SpinBox_Numeros = nullptr;
  QComboBox* ComboBox_Maior = nullptr;
  // The operations' boxes, in the order of kOperationList.
  std::array<QCheckBox*, kOperationCount> operation_boxes{};
  // The fraction tasks' boxes, in the order of kSheetFractionTasks: any ticked makes a sheet of
  // fractions, for which the operations and the largest number do not apply.
  std::array<QCheckBox*, std::tuple_size_v<FractionTaskFlags>> fraction_boxes{};
  QComboBox* ComboBox_Idioma = nullptr;
  QSpinBox* SpinBox_Semente = nullptr;
  QPushButton* Button_NovaSemente = nullptr;
  QCheckBox* CheckBox_Documento = nullptr;
  QCheckBox* CheckBox_Venn = nullptr;
  QPlainTextEdit* Memo_Alunos = nullptr;
  QPushButton* Button_LerAlunos = nullptr;
  QLabel* Label_Turma = nullptr;
  QLabel* Label_Problema = nullptr;
  QPushButton* Button_Criar = nullptr;
  QPushButton* Button_Cancelar = nullptr;
};

}  // namespace orvanta::ui
