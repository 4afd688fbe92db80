#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QWidget>

#include "document/document_controller.hpp"
#include "export/ui/page_painter.hpp"
#include "localization/print_texts.hpp"
#include "shell/ui/document_files.hpp"
#include "shell/ui/main_window_dialogs.hpp"
#include "shell/ui/main_window_state.hpp"
#include "shell/ui/result_output.hpp"
#include "widgets/access_keys.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

// Printing the result view and its PDF export. The printed pages, the PDF and the command line's
// PDF share one layout (export/print_layout.hpp) and one painter.
namespace orvanta::ui {

namespace {

// A menu caption (without its access key) as a dialog's title: without the ellipsis that
// announces the dialog.
QString DialogTitle(QString caption) {
  if (caption.endsWith(QChar(0x2026))) caption.chop(1);
  return caption.trimmed();
}

QString WithPdfExtension(const QString& name) {
  if (name.isEmpty()) return name;
  const QFileInfo file(name);
  return file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
}

// Paints the pages on the job's printer; when `page_done` stops them, the print run is aborted.
void PrintPages(PrintJob& job, const PrintDocument& document, const PageDone& page_done) {
  PaintDocument(job.Device(), document, [&job, &page_done](int painted, int pages) {
    if (!page_done || page_done(painted, pages)) return true;
    job.Abort();
    return false;
  });
}

}  // namespace

std::function<PrintDocument(const std::vector<std::string>& lines)> ResultOutput::PrintMaker()
    const {
  const QString file = files_.Arquivo_Atual();
  const QString name = file.isEmpty() ? QString() : QFileInfo(file).fileName();
  return [title = ToCp1252(window_->windowTitle()), name = ToCp1252(name),
          page = state_.messages.print.Msg_Pagina](const std::vector<std::string>& lines) {
    return ResultDocument(lines, title, name, page);
  };
}

// A small working is previewed. A large one would hold the window while the preview lays out
// and paints its pages: it goes straight to the printer chosen in the print dialog, its lines
// rendered and its pages painted in the background.
void ResultOutput::Print() {
  const QString title = DialogTitle(MenuCaption(*window_, "MI_Imprimir"));
  const auto make = PrintMaker();
  if (document_.Result().Sections() <= background_from_) {
    const PrintDocument document = make(ResultLines());
    dialogs_.PrintPreview(window_, title, [&document](QPagedPaintDevice& printer) {
      PaintDocument(printer, document);
    });
    return;
  }
  if (OtherWorkRuns()) return;
  // Shared with the end of the work, so that it is deleted on the window's thread.
  const std::shared_ptr<PrintJob> job = dialogs_.AskPrintJob(window_, title);
  if (!job) return;
  WithResultLines(
      title,
      [job, make](const std::vector<std::string>& lines, const PageDone& page_done) {
        PrintPages(*job, make(lines), page_done);
        return std::optional<FileError>();
      },
      [this, job](const std::optional<FileError>&) {
        if (const std::error_code error = job->Finish()) {
          files_.ShowError(state_.messages.Msg_ErroGravar,
                           FileError{PathFrom(job->OutputFile()), error});
        }
      });
}

// Proposes the previous export's file (shared with the HTML and RTF exports) as a PDF.
void ResultOutput::ExportPdf() {
  if (WholeWorkingInBackground() && OtherWorkRuns()) return;
  const std::optional<QString> name =
      dialogs_.SaveFile(window_, DialogTitle(MenuCaption(*window_, "MI_ExportarPDF")),
                        ToQString(state_.messages.Msg_Formato) + QStringLiteral(" PDF|*.pdf"),
                        QStringLiteral(".pdf"), WithPdfExtension(result_file_));
  if (!name) return;
  result_file_ = *name;
  if (files_.WouldReplaceOpenDocument({PathFrom(*name)})) return;
  ExportResult(
      "MI_ExportarPDF",
      [make = PrintMaker(), path = PathFrom(*name), paper = LocalePaper()](
          const std::vector<std::string>& lines, StagedExport& staged, const PageDone& page_done) {
        return StagePdf(make(lines), path, paper, staged, page_done);
      });
}

}  // namespace orvanta::ui
