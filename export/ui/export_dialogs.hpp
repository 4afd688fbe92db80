#pragma once

#include <QChar>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

#include "export/practice_sheet.hpp"
#include "export/ui/print_preview.hpp"

class QWidget;

namespace orvanta::ui {

// The export area's own dialogs, asked through this interface so that tests answer them as they
// answer the shared ones (widgets/dialogs.hpp).
class ExportDialogs {
 public:
  virtual ~ExportDialogs() = default;

  // The calculator: starts at `initial_value` and writes decimals with `decimal_symbol`; the
  // confirmed value, or nothing when cancelled.
  virtual std::optional<double> Calculator(QWidget* parent, const QString& title,
                                           double initial_value, QChar decimal_symbol) = 0;

  // The practice sheet dialog, its texts in `language_code`, starting from `initial`: the chosen
  // options, or nothing when cancelled.
  virtual std::optional<PracticeOptions> PracticeSheet(QWidget* parent,
                                                       std::string_view language_code,
                                                       const PracticeOptions& initial) = 0;

  // Qt's print dialog, for printing without a preview: the print run on the printer chosen, or
  // null when the dialog was cancelled or printing is not possible (the reason then shown).
  virtual std::unique_ptr<PrintJob> AskPrintJob(QWidget* parent, const QString& title) = 0;
};

}  // namespace orvanta::ui
