#include <QString>

#include "localization/fraction_texts.hpp"
#include "shell/ui/fraction_place.hpp"
#include "shell/ui/tform1.hpp"
#include "shell/ui/value_fields.hpp"
#include "widgets/text_conversion.hpp"

// The fraction exercise: Calculate fractions and what Go to brings back into its place.
namespace orvanta::ui {

void TForm1::Button_CalculateFractionsClick() {
  document_.SelectCalculation(Calculo_Atual());
  if (document_.Calculo_Atual() <= 0) return;
  const FractionParse parse = document_.CalculateFractions(fractions_->Text(), fractions_->Task(),
                                                           MethodOfTicks(fields_->Flags()));
  if (!parse.ok()) {
    dialogs_.Message(this, windowTitle(),
                     ToQString(FractionRefusalMessage(parse.refusal, state_.Language())),
                     Dialogs::Icon::Plain);
    return;
  }
  // The calculation holds no numbers now: the value fields show it as Go to would.
  fields_->Show(document_.GoTo().fields);
  ShowCalculatedBlock();
}

void TForm1::ShowFractionExercise(const DocumentController::Shown& shown) {
  if (!shown.fractions) {
    fractions_->Clear();
    return;
  }
  fractions_->Show(shown.fraction_text, shown.fractions->task);
  const bool uses_method = shown.fractions->task == FractionTask::kSimplify ||
                           shown.fractions->task == FractionTask::kAddSubtract;
  if (uses_method) fields_->ShowFlags(TicksOfMethod(shown.fractions->method));
}

}  // namespace orvanta::ui
