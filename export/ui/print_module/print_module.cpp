// The printing module: Qt's print preview and print dialog, loaded by the program the first
// time it prints (export/ui/print_preview.hpp).
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>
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

// A print run on a printer that Qt's print dialog set up. Qt's PDF and CUPS printers cannot
// abort a run (QPrinter::abort() is refused), so a run printed to a file is painted into a file
// beside it, which takes the file's place once the run has ended whole: a cancelled or failed run
// leaves the file as it was.
class PrinterJob : public PrintJob {
 public:
  explicit PrinterJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
    if (printer_->outputFormat() != QPrinter::PdfFormat) return;
    const QFileInfo target(printer_->outputFileName());
    if (target.fileName().isEmpty()) return;
    target_ = target.absoluteFilePath();
    staged_ = target.dir().filePath(QStringLiteral(".") + target.fileName() +
                                    QStringLiteral(".printing.pdf"));
    printer_->setOutputFileName(staged_);
  }
  ~PrinterJob() override {
    if (!staged_.isEmpty()) QFile::remove(staged_);
  }
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;

  QPagedPaintDevice& Device() override { return *printer_; }
  void Abort() override {
    aborted_ = true;
    printer_->abort();
  }
  QString OutputFile() const override { return target_; }

  std::error_code Finish() override {
    if (staged_.isEmpty() || aborted_) return {};
    const std::filesystem::path staged(QFile::encodeName(staged_).toStdString());
    std::error_code error;
    if (!std::filesystem::exists(staged, error)) return WhyNotWritten(staged);
    std::filesystem::rename(staged, QFile::encodeName(target_).toStdString(), error);
    if (!error) staged_.clear();
    return error;
  }

 private:
  // The printer could not open the file it was to paint into: why, asked of the system.
  static std::error_code WhyNotWritten(const std::filesystem::path& staged) {
    const int file = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return {errno, std::system_category()};
    ::close(file);
    ::unlink(staged.c_str());
    return std::make_error_code(std::errc::io_error);
  }

  std::unique_ptr<QPrinter> printer_;
  QString target_;
  QString staged_;  // empty: the printer does not write a file, or the file is in place
  std::atomic<bool> aborted_{false};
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

extern "C" __attribute__((visibility("default"))) orvanta::ui::PrintJob* orvanta_ask_print_job_v1(
    QWidget* parent, const QString& title, const QPageSize& paper,
    const orvanta::ui::RunDialog& run) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageSize(paper);
  {
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(title);
    if (run(dialog) != QDialog::Accepted) return nullptr;
  }
  return new orvanta::ui::PrinterJob(std::move(printer));
}
