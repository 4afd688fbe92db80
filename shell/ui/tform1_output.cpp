/*
 * Passes each command straight on to the result view, output_ or practice_, which must exist by
 * the time it runs.
 */
#include "shell/ui/practice_commands.hpp"
#include "shell/ui/result_output.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "shell/ui/working_display.hpp"

// What leaves the result view (ResultOutput) and the practice commands (PracticeCommands).
namespace orvanta::ui {

void TForm1::MenuItem_SelecionarClick() {
  ui_.SynEdit_Resultado->SelectAll();
}

void TForm1::MenuItem_CopiarClick() {
  output_->Copy(*ui_.SynEdit_Resultado, display_->Filling());
}

// The RTF menu items reach the same Export call through the lambda in CreateMenus, not through
// here, so a change must be made in both.
void TForm1::MenuItem_ConverterRTFClick() {
  output_->Export(ExportFormat::kRtf);
}

void TForm1::MenuItem_ConverterHTMLClick() {
  output_->Export(ExportFormat::kHtml);
}

void TForm1::MI_ImprimirClick() {
  output_->Print();
}

void TForm1::MI_ExportarPDFClick() {
  output_->Export(ExportFormat::kPdf);
}

void TForm1::MI_FolhaPraticaClick() {
  practice_->WriteSheet();
}

void TForm1::MI_PraticaClick() {
  practice_->OpenWindow();
}

}  // namespace orvanta::ui
