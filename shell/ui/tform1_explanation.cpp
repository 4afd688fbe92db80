#include <QPushButton>

#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/text_conversion.hpp"

// The brief explanation: put once per document at the top of the result view.
namespace orvanta::ui {

void TForm1::ConnectExplanationCommands() {}

void TForm1::Button_ExplicacaoClick() {
  if (!document_.Explicacao_Exibida()) {
    document_.ShowExplanation();
    // Above whatever the view holds; an opened document still being measured goes on below.
    SynEdit_Resultado->SectionAddedOnTop();
  }
  SynEdit_Resultado->CursorAtStart();
}

}  // namespace orvanta::ui
