#pragma once

#include <string>

#include "calculation/fraction_exercise.hpp"
#include "calculation/operation_list.hpp"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QWidget;

namespace orvanta::ui {

// The main window's place for a fraction exercise, below the operations: the field the pupil
// types it in, the list of what to do with it and the button that calculates it.
struct FractionComponents {
  QLabel* Label_Fractions = nullptr;
  QLineEdit* Edit_Fractions = nullptr;
  QComboBox* ComboBox_FractionTask = nullptr;  // the tasks in the order of FractionTask
  QPushButton* Button_CalculateFractions = nullptr;

  // The components on `parent`, and the line that places them.
  QHBoxLayout* Build(QWidget* parent);
};

// The place's contents in the core's form.
class FractionPlace {
 public:
  explicit FractionPlace(const FractionComponents& components);

  // The exercise as typed (code page 1252) and the task picked.
  std::string Text() const;
  FractionTask Task() const;
  // An exercise brought back by Go to, in the place as the pupil would type it.
  void Show(const std::string& text, FractionTask task);
  // The field emptied, for a calculation that holds no exercise; the task stays as picked.
  void Clear();

  // Once a new settings line has taken effect, an exercise typed with `old_settings_line` is
  // written in the new notation, so that each number keeps its value; a text the old notation
  // refuses stays as it is.
  void RewriteInNewNotation(const std::string& old_settings_line,
                            const std::string& new_settings_line);

  // The list keeps the task picked while a language refills it.
  int KeptTask() const;
  void RestoreTask(int task);

  // Access keys for the label (which leads to the field) and the button that no entry of the
  // menu bar uses, in the language its captions are in; run after the menu bar has its own.
  void AssignAccessKeys(const QMenuBar& bar) const;

 private:
  FractionComponents components_;
};

// The GCD method of a simplification, from the ticked operations: by successive division when
// that is the one GCD operation ticked, otherwise from the prime factors.
GcdMethod MethodOfTicks(const OperationFlags& flags);
// The ticks that give `method` back: the one GCD operation that works it.
OperationFlags TicksOfMethod(GcdMethod method);

}  // namespace orvanta::ui
