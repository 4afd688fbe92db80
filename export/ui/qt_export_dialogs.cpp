#include "export/ui/qt_export_dialogs.hpp"

#include "export/ui/calculator_dialog.hpp"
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
  PracticeSheetDialog dialog(language_code, initial, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Options();
}

}  // namespace orvanta::ui
