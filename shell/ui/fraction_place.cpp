/*
 * Carries a fraction exercise between the main window's widgets and the calculation code, the text
 * as code page 1252 and the task as a row of the list. Build must run before a FractionPlace is
 * made, because the place copies the widget pointers as they are at that moment. KeptTask and
 * RestoreTask go around a refill of the list, which would otherwise lose the row. The last two
 * functions turn ticked operations into a GCD method and back.
 */
#include "shell/ui/fraction_place.hpp"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <memory>
#include <vector>

#include "calculation/fraction_input.hpp"
#include "widgets/access_keys.hpp"
#include "widgets/named_components.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

QHBoxLayout* FractionComponents::Build(QWidget* parent) {
  Label_Fractions = CreateLabel(parent, "Label_Fractions");
  Edit_Fractions = Create<QLineEdit>(parent, "Edit_Fractions");
  ComboBox_FractionTask = Create<QComboBox>(parent, "ComboBox_FractionTask");
  ComboBox_FractionTask->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Never narrower than its longest task, which the field gives way to instead.
  ComboBox_FractionTask->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  Button_CalculateFractions = CreateWithText<QPushButton>(parent, "Button_CalculateFractions");
  Label_Fractions->setBuddy(Edit_Fractions);

  // The line has no parent yet, so the caller must put it in a layout; the widgets already belong
  // to `parent`.
  auto* line = new QHBoxLayout;
  line->setSpacing(6);
  line->addWidget(Label_Fractions);
  line->addWidget(Edit_Fractions, 1);
  line->addWidget(ComboBox_FractionTask);
  line->addWidget(Button_CalculateFractions);
  return line;
}

FractionPlace::FractionPlace(const FractionComponents& components) : components_(components) {}

std::string FractionPlace::Text() const {
  return ToCp1252(components_.Edit_Fractions->text());
}

FractionTask FractionPlace::Task() const {
  // A list with nothing picked gives -1, which is no task: it counts as kSimplify, as row 0 does.
  // Row 2 becomes the task of value 2.
  const int picked = components_.ComboBox_FractionTask->currentIndex();
  return picked > 0 ? static_cast<FractionTask>(picked) : FractionTask::kSimplify;
}

void FractionPlace::Show(const std::string& text, FractionTask task) {
  components_.Edit_Fractions->setText(ToQString(text));
  components_.ComboBox_FractionTask->setCurrentIndex(static_cast<int>(task));
}

void FractionPlace::Clear() {
  components_.Edit_Fractions->clear();
}

void FractionPlace::RewriteInNewNotation(const std::string& old_settings_line,
                                         const std::string& new_settings_line) {
  components_.Edit_Fractions->setText(ToQString(
      RewriteExerciseInNewNotation(Text(), Task(), old_settings_line, new_settings_line)));
}

int FractionPlace::KeptTask() const {
  return components_.ComboBox_FractionTask->currentIndex();
}

void FractionPlace::RestoreTask(int task) {
  // A row of -1, kept from a list with nothing picked, or one past the refilled list leaves the
  // selection alone.
  if (task >= 0 && task < components_.ComboBox_FractionTask->count()) {
    components_.ComboBox_FractionTask->setCurrentIndex(task);
  }
}

void FractionPlace::AssignAccessKeys(const QMenuBar& bar) const {
  // The menu bar's entries first, as the menu bar chose their keys, so that the place's take
  // what is left over.
  std::vector<std::unique_ptr<QAction>> entries;
  // Holds bare pointers to the actions that `entries` owns. They stay valid while `entries` grows,
  // since only the unique_ptrs move, not the actions.
  QList<QAction*> captions;
  for (const QAction* entry : bar.actions()) {
    entries.push_back(std::make_unique<QAction>(entry->text()));
    captions << entries.back().get();
  }
  QAction* label =
      entries.emplace_back(std::make_unique<QAction>(components_.Label_Fractions->text())).get();
  QAction* button =
      entries.emplace_back(std::make_unique<QAction>(components_.Button_CalculateFractions->text()))
          .get();
  captions << label << button;
  orvanta::ui::AssignAccessKeys(captions);
  // Only the place's two captions are written back; the menu entries were copies, so the menu bar
  // keeps its keys.
  components_.Label_Fractions->setText(label->text());
  components_.Button_CalculateFractions->setText(button->text());
}

GcdMethod MethodOfTicks(const OperationFlags& flags) {
  // Both operations ticked, or neither, gives the prime factors.
  return Ticked(flags, Operation::kSuccessiveDivision) && !Ticked(flags, Operation::kGcd)
             ? GcdMethod::kSuccessiveDivision
             : GcdMethod::kPrimeFactors;
}

OperationFlags TicksOfMethod(GcdMethod method) {
  return FlagsOf({method == GcdMethod::kSuccessiveDivision ? Operation::kSuccessiveDivision
                                                           : Operation::kGcd});
}

}  // namespace orvanta::ui
