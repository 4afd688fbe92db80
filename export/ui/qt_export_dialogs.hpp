#pragma once

#include <QStringList>
#include <utility>

#include "export/ui/export_dialogs.hpp"
#include "widgets/dialogs.hpp"

namespace orvanta::ui {

// The real dialogs: the calculator dialog, the practice sheet dialog and Qt's print dialog,
// shown modally; failures are shown through `dialogs`. The printing module is looked for in
// `module_folders` (the program's module folders when empty).
class QtExportDialogs : public ExportDialogs {
 public:
  explicit QtExportDialogs(Dialogs& dialogs, QStringList module_folders = {})
      : dialogs_(dialogs), module_folders_(std::move(module_folders)) {}

  std::optional<double> Calculator(QWidget* parent, const QString& title, double initial_value,
                                   QChar decimal_symbol) override;
  std::optional<PracticeOptions> PracticeSheet(QWidget* parent, std::string_view language_code,
                                               const PracticeOptions& initial) override;
  std::unique_ptr<PrintJob> AskPrintJob(QWidget* parent, const QString& title) override;

 private:
  Dialogs& dialogs_;
  QStringList module_folders_;
};

}  // namespace orvanta::ui
