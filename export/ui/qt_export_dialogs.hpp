#pragma once

#include "export/ui/export_dialogs.hpp"

namespace orvanta::ui {

// The real dialogs: the calculator dialog and the practice sheet dialog, shown modally.
class QtExportDialogs : public ExportDialogs {
 public:
  std::optional<double> Calculator(QWidget* parent, const QString& title, double initial_value,
                                   QChar decimal_symbol) override;
  std::optional<PracticeOptions> PracticeSheet(QWidget* parent, std::string_view language_code,
                                               const PracticeOptions& initial) override;
};

}  // namespace orvanta::ui
