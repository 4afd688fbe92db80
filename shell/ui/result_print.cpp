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

// A large working's lines are rendered in the background first; the preview then lays out the
// pages.
void ResultOutput::Print() {
  auto document = std::make_shared<PrintDocument>();
  WithResultLines(
      DialogTitle(MenuCaption(*window_, "MI_Imprimir")),
      [document,
       make = PrintMaker()](const std::vector<std::string>& lines) -> std::optional<FileError> {
        *document = make(lines);
        return std::nullopt;
      },
      [this, document](const std::optional<FileError>&) {
        dialogs_.PrintPreview(
            window_, DialogTitle(MenuCaption(*window_, "MI_Imprimir")),
            [document](QPagedPaintDevice& printer) { PaintDocument(printer, *document); });
      });
}

// Proposes the previous export's file (shared with the HTML and RTF exports) as a PDF.
void ResultOutput::ExportPdf() {
  const std::optional<QString> name =
      dialogs_.SaveFile(window_, DialogTitle(MenuCaption(*window_, "MI_ExportarPDF")),
                        ToQString(state_.messages.Msg_Formato) + QStringLiteral(" PDF|*.pdf"),
                        QStringLiteral(".pdf"), WithPdfExtension(result_file_));
  if (!name) return;
  result_file_ = *name;
  if (files_.WouldReplaceOpenDocument({PathFrom(*name)})) return;
  ExportResult("MI_ExportarPDF",
               [make = PrintMaker(), path = PathFrom(*name), paper = LocalePaper()](
                   const std::vector<std::string>& lines, StagedExport& staged) {
                 return StagePdf(make(lines), path, paper, staged);
               });
}

}  // namespace orvanta::ui
