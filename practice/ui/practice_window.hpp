#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculation/calculation_texts.hpp"
#include "calculation/fraction_texts.hpp"
#include "localization/practice_texts.hpp"
#include "practice/practice_checker.hpp"
#include "practice/practice_kind.hpp"
#include "practice/practice_report.hpp"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QSpinBox;
class QSplitter;
class QWidget;

namespace orvanta::ui {

class Dialogs;

// The practice window: the pupil picks the numbers (typed or drawn from a seed) and what to
// practise, then works the exercise entry by entry in the working's own layout. Each entry is
// checked when the pupil confirms it (Enter) or leaves it changed; a wrong one stays, marked,
// with a nudge and then a hint, and is checked again once the steps it depends on change. The
// pupil may ask for the next step or the whole working, and ends with a summary that can be
// printed or saved as PDF, and goes on with the next exercise. What Orvanta says after each entry
// is also told to screen readers, on the component that has the focus. Its texts are in the
// language it was opened in.
class PracticeWindow : public QWidget {
  Q_OBJECT

 public:
  PracticeWindow(Dialogs& dialogs, std::string language_code, std::string settings_line,
                 QWidget* parent = nullptr);
  ~PracticeWindow() override;

  // Starts an exercise with the chosen kind and the numbers typed; false (and the reason shown)
  // when the numbers do not fit, or when the pupil keeps the exercise under way.
  bool Start();
  // Puts drawn numbers into the numbers field.
  void Draw();
  // The next exercise with the same options: the next seed's numbers, started.
  void NewExercise();
  void ShowNextStep();
  void ClaimTableEnd();
  void ShowWorking();
  void Finish();
  void Print();
  void SavePdf();
  // The file a saved PDF must never replace (the main window's open document), asked for when
  // a PDF is saved; an empty path for none.
  void SetProtectedFile(std::function<std::filesystem::path()> protected_file);
  // Shows every number in the new notation and reads what the pupil types by it from now on.
  void SetSettingsLine(std::string settings_line);

  const PracticeChecker* Checker() const { return checker_.get(); }
  const std::string& LanguageCode() const { return language_code_; }
  const std::string& SettingsLine() const { return settings_line_; }
  // Whether an exercise is started and not finished.
  bool InProgress() const { return checker_ && !checker_->Finished(); }
  // The entry field of a step; null before an exercise starts.
  QLineEdit* Field(std::size_t step) const;
  // The exercises finished since the window opened.
  const PracticeTally& Tally() const { return tally_; }
  // The exercise under way as the printed work has it.
  PracticeWork Work() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // What the window keeps of an entry beside its field.
  struct Entry {
    QString checked_text;  // the text last checked
    // How many steps were done when it was checked: its verdict may change once that grows.
    std::size_t checked_with = 0;
    bool wrong = false;
    QString note;  // a wrong entry's message
  };

  PracticeKind SelectedKind() const;
  void ShowKindOptions();
  // What the numbers field holds for the kind chosen, told with it; empty for numbers.
  QString NumbersHint() const;
  void CheckField(std::size_t step, bool by_enter);
  // Accepts the wrong entries that `done_step`, now done, makes right, and those that these make
  // right in turn.
  void RecheckWaiting(std::size_t done_step);
  void MarkRight(std::size_t step);
  void MarkWrong(std::size_t step, const QString& message);
  void NoteTry(std::size_t step, const QString& typed);
  std::string CheckerText(std::size_t step, const QString& typed) const;
  std::size_t DoneCount() const;
  bool HalfDone() const;
  void BuildExercise();
  void Refresh();
  void Say(const std::string& text);
  // Moves the focus on after an entry is done, telling `message` there.
  void FocusNextField(const QString& message);
  void Announce(QWidget* target, const QString& message);
  void ShowInView(QWidget* widget);
  void ShowSidePanel();
  void HideSidePanel();
  void FillWorking();
  QString SummaryText() const;
  void ApplyAccessKeys();
  QLabel* WorkLabel(const std::string& text);
  QLineEdit* AddField(std::size_t step);
  QWidget* AddCell(const LayoutCell& cell);
  std::string Format(int64_t n) const;
  static QString WithoutColon(QString caption);

  Dialogs& dialogs_;
  std::string language_code_;
  std::string settings_line_;
  PracticeTexts texts_;
  CalculationTexts calculation_;
  FractionTexts fraction_texts_;
  std::unique_ptr<PracticeChecker> checker_;

  QComboBox* ComboBox_Kind = nullptr;
  QLineEdit* Edit_Numbers = nullptr;
  QSpinBox* SpinBox_Count = nullptr;
  QComboBox* ComboBox_Level = nullptr;
  QSpinBox* SpinBox_Seed = nullptr;
  QPushButton* Button_Draw = nullptr;
  QPushButton* Button_Start = nullptr;
  QScrollArea* ScrollArea_Window = nullptr;
  QSplitter* Splitter_Work = nullptr;
  QScrollArea* ScrollArea_Work = nullptr;
  QWidget* Panel_Work = nullptr;
  QWidget* Panel_Side = nullptr;
  QGridLayout* work_grid_ = nullptr;
  QLabel* Label_Feedback = nullptr;
  QLabel* Label_Summary = nullptr;
  QPushButton* Button_ShowStep = nullptr;
  QPushButton* Button_TableEnds = nullptr;
  QPushButton* Button_ShowWorking = nullptr;
  QPushButton* Button_Finish = nullptr;
  QPushButton* Button_NewExercise = nullptr;
  QPushButton* Button_Print = nullptr;
  QPushButton* Button_SavePdf = nullptr;
  QPlainTextEdit* PlainTextEdit_Working = nullptr;

  std::vector<QLineEdit*> fields_;
  // Labels that belong to a step's line ("|", "÷", "="), shown with its field.
  std::vector<std::vector<QWidget*>> decorations_;
  std::vector<Entry> entries_;
  // Each step's counted wrong tries as typed, for the printed work.
  std::vector<std::vector<std::string>> tries_;
  // The seed of the numbers in the numbers field, while they are the drawn ones.
  std::optional<uint32_t> drawn_seed_;
  std::optional<uint32_t> exercise_seed_;
  PracticeTally tally_;
  bool tallied_ = false;
  bool fitted_ = false;
  // The width the window took for the side panel.
  int side_panel_room_ = 0;
  // The component last told what Orvanta says.
  QPointer<QWidget> announced_;
  QString pdf_file_;
  std::function<std::filesystem::path()> protected_file_;
};

}  // namespace orvanta::ui
