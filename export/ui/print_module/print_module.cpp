// The printing module: Qt's print preview and print dialog, loaded by the program the first
// time it prints (export/ui/print_preview.hpp).
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>
#include <utility>

#include "export/ui/print_preview.hpp"

namespace orvanta::ui {
namespace {

// The printer outlives the preview that paints on it: a base constructed before the dialog
// and destroyed after it.
struct OwnPrinter {
  std::unique_ptr<QPrinter> owned_printer;
};

// The preview owns its printer and the painting.
class PrintPreviewDialog : private OwnPrinter, public QPrintPreviewDialog {
 public:
  PrintPreviewDialog(std::unique_ptr<QPrinter> own_printer, PaintPages paint, QWidget* parent)
      : OwnPrinter{std::move(own_printer)},
        QPrintPreviewDialog(owned_printer.get(), parent),
        paint_(std::move(paint)) {
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { paint_(*target); });
  }

 private:
  PaintPages paint_;
};

}  // namespace
}  // namespace orvanta::ui

extern "C" __attribute__((visibility("default"))) QDialog* orvanta_create_print_preview_v1(
    QWidget* parent, const QString& title, const QPageSize& paper,
    const orvanta::ui::PaintPages& paint) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageSize(paper);
  auto* dialog = new orvanta::ui::PrintPreviewDialog(std::move(printer), paint, parent);
  dialog->setWindowTitle(title);
  dialog->resize(900, 720);
  return dialog;
}
