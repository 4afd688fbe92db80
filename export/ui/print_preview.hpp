#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <system_error>

class QDialog;
class QPagedPaintDevice;
class QWidget;

// The print preview, with Qt's print dialog behind its print button, and Qt's print dialog alone
// (for a document too large to preview) come from the printing module (liborvanta-print.so),
// which the program loads the first time it is asked for: the program itself does not link Qt
// Print Support (see widgets/program_modules.hpp).
namespace orvanta::ui {

// Paints the pages on the printer (or on the preview's pages).
using PaintPages = std::function<void(QPagedPaintDevice&)>;

inline constexpr const char* kPrintModuleFile = "liborvanta-print.so";
// Named after the version, so that a module of another build is never called.
inline constexpr const char* kPrintModuleEntry = "orvanta_create_print_preview_v1";
// The entry point: a new preview dialog, not shown, on a high-resolution printer set to `paper`,
// that keeps `paint` and calls it whenever it needs the pages.
using CreatePrintPreviewDialog = QDialog* (*)(QWidget* parent, const QString& title,
                                              const QPageSize& paper, const PaintPages& paint);

// The preview names its tool bar, the bar's button for the tools that do not fit, its zoom box
// and its page number field, which Qt leaves unnamed, with these English texts through Qt's
// translations (QCoreApplication::translate) in kPrintPreviewContext, so that a translator of the
// program gives them in the language in force. The components take the names given here as their
// objectName.
inline constexpr const char* kPrintPreviewContext = "PrintPreview";
struct PrintPreviewPart {
  const char* object_name;
  const char* english_name;
};
inline constexpr PrintPreviewPart kPrintPreviewTools{"PrintPreviewTools", "Print preview tools"};
inline constexpr PrintPreviewPart kPrintPreviewMoreTools{"qt_toolbar_ext_button", "More tools"};
inline constexpr PrintPreviewPart kPrintPreviewZoom{"PrintPreviewZoom", "Zoom"};
inline constexpr PrintPreviewPart kPrintPreviewPage{"PrintPreviewPage", "Page number"};

// A print run on the printer chosen in Qt's print dialog, painted on any one thread; deleted on
// the window's thread once the painting has ended.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // The printer the pages are painted on.
  virtual QPagedPaintDevice& Device() = 0;
  // Called while the pages are painted, before the painter ends: the run stops and what was
  // painted so far is dropped as far as the printer allows (a PDF file is not written).
  virtual void Abort() = 0;
  // The file the run prints to; empty when it goes to a printer.
  virtual QString OutputFile() const = 0;
  // Once the painter has ended a run that was not aborted: a run printed to a file puts the file
  // in its place. Why the file could not be written, or no error. A job deleted without it
  // leaves no file.
  virtual std::error_code Finish() = 0;
};

// Runs the print dialog and returns its result (QDialog::Accepted when printing was chosen).
using RunDialog = std::function<int(QDialog& dialog)>;

inline constexpr const char* kPrintJobEntry = "orvanta_ask_print_job_v1";
// The entry point: Qt's print dialog, titled `title`, on a high-resolution printer set to `paper`,
// run by `run`; the job on the printer chosen, or null when the dialog was cancelled.
using AskPrintJobFunction = PrintJob* (*)(QWidget* parent, const QString& title,
                                          const QPageSize& paper, const RunDialog& run);

// The print job asked for through the module in `folders` (the program's module folders when
// empty), the dialog run by `run` (modally when empty). Null when the dialog was cancelled, or,
// with the reason in `error`, when the module cannot be loaded.
std::unique_ptr<PrintJob> AskPrintJob(QWidget* parent, const QString& title, const QPageSize& paper,
                                      QString& error, const RunDialog& run = {},
                                      const QStringList& folders = {});

// The preview dialog from the module in `folders` (the program's module folders when empty);
// null, with the reason in `error`, when the module cannot be loaded.
std::unique_ptr<QDialog> CreatePrintPreview(QWidget* parent, const QString& title,
                                            const QPageSize& paper, const PaintPages& paint,
                                            QString& error, const QStringList& folders = {});

}  // namespace orvanta::ui
