#include <QPrintPreviewDialog>
#include <QPrinter>

#include "export/ui/page_painter.hpp"
#include "shell/ui/qt_dialogs.hpp"

namespace orvanta::ui {

void QtDialogs::PrintPreview(QWidget* parent, const QString& title,
                             const std::function<void(QPrinter&)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(LocalePaper());
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(title);
  dialog.resize(900, 720);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                   [&paint](QPrinter* target) { paint(*target); });
  dialog.exec();
}

}  // namespace orvanta::ui
