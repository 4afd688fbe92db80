#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculation/calculation_texts.hpp"
#include "localization/practice_texts.hpp"
#include "practice/practice_checker.hpp"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QWidget;

namespace orvanta::ui {

class Dialogs;

// The practice window: the pupil picks the numbers (typed or drawn from a seed) and what to
// practise, then works the exercise entry by entry in the working's own layout. Each entry is
// checked when the pupil leaves it or presses Enter; a wrong one stays, marked, with a nudge and
// then a hint. The pupil may ask for the next step or the whole working, and ends with a summary
// that can be printed or saved as PDF. Its texts are in the language it was opened in.
class PracticeWindow : public QWidget {
  Q_OBJECT

 public:
  PracticeWindow(Dialogs& dialogs, std::string language_code, std::string settings_line,
                 QWidget* parent = nullptr);
  ~PracticeWindow() override;

  // Starts an exercise with the chosen kind and the numbers typed; false (and the reason shown)
  // when the numbers do not fit.
  bool Start();
  // Puts drawn numbers into the numbers field.
  void Draw();
  void ShowNextStep();
  void ClaimTableEnd();
  void ShowWorking();
  void Finish();
  void Print();
  void SavePdf();
  // The file a saved PDF must never replace (the main window's open document), asked for when
  // a PDF is saved; an empty path for none.
  void SetProtectedFile(std::function<std::filesystem::path()> protected_file);

  const PracticeChecker* Checker() const { return checker_.get(); }
  const std::string& LanguageCode() const { return language_code_; }
  // Whether an exercise is started and not finished.
  bool InProgress() const { return checker_ && !checker_->Finished(); }
  // The entry field of a step; null before an exercise starts.
  QLineEdit* Field(std::size_t step) const;

 private:
  void CheckField(std::size_t step, bool by_enter);
  void BuildExercise();
  void Refresh();
  void Say(const std::string& text);
  void FocusNextField();
  QLabel* WorkLabel(const std::string& text);
  QLineEdit* AddField(std::size_t step);
  static QString WithoutColon(QString caption);

  Dialogs& dialogs_;
  std::string language_code_;
  std::string settings_line_;
  PracticeTexts texts_;
  CalculationTexts calculation_;
  std::unique_ptr<PracticeChecker> checker_;

  QComboBox* ComboBox_Kind = nullptr;
  QLineEdit* Edit_Numbers = nullptr;
  QSpinBox* SpinBox_Count = nullptr;
  QComboBox* ComboBox_Level = nullptr;
  QSpinBox* SpinBox_Seed = nullptr;
  QPushButton* Button_Draw = nullptr;
  QPushButton* Button_Start = nullptr;
  QScrollArea* ScrollArea_Work = nullptr;
  QWidget* Panel_Work = nullptr;
  QGridLayout* work_grid_ = nullptr;
  QLabel* Label_Feedback = nullptr;
  QLabel* Label_Summary = nullptr;
  QPushButton* Button_ShowStep = nullptr;
  QPushButton* Button_TableEnds = nullptr;
  QPushButton* Button_ShowWorking = nullptr;
  QPushButton* Button_Finish = nullptr;
  QPushButton* Button_Print = nullptr;
  QPushButton* Button_SavePdf = nullptr;
  QPlainTextEdit* PlainTextEdit_Working = nullptr;

  std::vector<QLineEdit*> fields_;
  // Labels that belong to a step's line ("|", "÷", "="), shown with its field.
  std::vector<std::vector<QWidget*>> decorations_;
  std::vector<QString> last_checked_;
  QString pdf_file_;
  std::function<std::filesystem::path()> protected_file_;
};

}  // namespace orvanta::ui
