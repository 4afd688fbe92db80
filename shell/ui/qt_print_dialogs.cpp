#include <QDialog>
#include <QPagedPaintDevice>

#include "export/ui/page_painter.hpp"
#include "export/ui/print_preview.hpp"
#include "shell/ui/qt_dialogs.hpp"

namespace orvanta::ui {

// Without the printing module nothing can be printed: the box says why, as file errors do.
void QtDialogs::PrintPreview(QWidget* parent, const QString& title,
                             const std::function<void(QPagedPaintDevice&)>& paint) {
  QString error;
  const std::unique_ptr<QDialog> dialog =
      CreatePrintPreview(parent, title, LocalePaper(), paint, error);
  if (dialog == nullptr) {
    Message(parent, title, error, Icon::Error);
    return;
  }
  dialog->exec();
}

}  // namespace orvanta::ui
