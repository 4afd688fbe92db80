/*
 * Runs each dialog modally and turns its outcome into a return value, with nullopt or null for a
 * cancelled one. The calculator and practice sheet dialogs live on the stack, so their values are
 * read before the function returns.
 */
#include "export/ui/qt_export_dialogs.hpp"

#include "export/ui/calculator_dialog.hpp"
#include "export/ui/page_painter.hpp"
#include "export/ui/practice_sheet_dialog.hpp"

namespace orvanta::ui {

std::optional<double> QtExportDialogs::Calculator(QWidget* parent, const QString& title,
                                                  double initial_value, QChar decimal_symbol) {
  CalculatorDialog dialog(decimal_symbol, parent);
  dialog.setWindowTitle(title);
  dialog.SetValue(initial_value);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Value();
}

std::optional<PracticeOptions> QtExportDialogs::PracticeSheet(QWidget* parent,
                                                              std::string_view language_code,
                                                              const PracticeOptions& initial) {
  PracticeSheetDialog dialog(language_code, initial, dialogs_, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Options();
}

// Without the printing module nothing can be printed: the box says why, as the preview's does.
std::unique_ptr<PrintJob> QtExportDialogs::AskPrintJob(QWidget* parent, const QString& title) {
  QString error;
  // The qualified name is needed: unqualified, it would find this member function instead of the
  // free one.
  std::unique_ptr<PrintJob> job =
      orvanta::ui::AskPrintJob(parent, title, LocalePaper(), error, {}, module_folders_);
  // A null job alone is not a failure: after a cancelled dialog `error` is still empty and no box
  // appears.
  if (!error.isEmpty()) dialogs_.Message(parent, title, error, Dialogs::Icon::Error);
  return job;
}

}  // namespace orvanta::ui
