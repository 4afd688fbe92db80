#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <filesystem>
#include <random>

#include "calculation/calculation_texts.hpp"
#include "document/document_file.hpp"
#include "export/ui/page_painter.hpp"
#include "files/text_file.hpp"
#include "localization/catalogue.hpp"
#include "localization/print_texts.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "text/cp1252.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/file_error_message.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

// Printing the result view, its PDF export and the practice sheets. The printed pages, the PDF
// and the command line's PDF share one layout (export/print_layout.hpp) and one painter.
namespace orvanta::ui {

namespace {

QAction* AddAction(QWidget* owner, QMenu* menu, const char* name, const QKeySequence& shortcut) {
  auto* action = new QAction(QString::fromLatin1(name), owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  menu->addAction(action);
  return action;
}

// A menu caption (without its access key) as a dialog's title: without the ellipsis that
// announces the dialog.
QString DialogTitle(QString caption) {
  if (caption.endsWith(QChar(0x2026))) caption.chop(1);
  return caption.trimmed();
}

QString PdfFilter(const std::string& format) {
  return ToQString(format) + QStringLiteral(" PDF|*.pdf");
}

QString WithPdfExtension(const QString& name) {
  if (name.isEmpty()) return name;
  const QFileInfo file(name);
  return file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
}

// The files of a practice sheet: the worksheet, its answer key and, when asked for, the
// document (empty otherwise).
struct SheetFiles {
  std::filesystem::path worksheet;
  std::filesystem::path key;
  std::filesystem::path document;

  std::vector<std::filesystem::path> All() const {
    std::vector<std::filesystem::path> all = {worksheet, key};
    if (!document.empty()) all.push_back(document);
    return all;
  }
};

// Why the sheet's files cannot be written, before any is.
std::optional<FileError> CheckSheetFiles(const SheetFiles& files) {
  // A worksheet named with the document's extension: the document would replace it.
  if (!files.document.empty() && SameFile(files.worksheet, files.document)) {
    return FileError{files.document, make_error_code(FileProblem::kWrittenTwice)};
  }
  for (const std::filesystem::path& path : files.All()) {
    if (std::optional<FileError> error = CheckWritableTarget(path)) return error;
  }
  return std::nullopt;
}

// Writes the sheet's files in order, up to the first that fails; `written` gets the others.
std::optional<FileError> WriteSheetFiles(const PracticeOptions& options,
                                         const std::vector<Exercise>& exercises,
                                         const SheetTexts& texts, const SheetFiles& files,
                                         std::vector<std::filesystem::path>& written) {
  const QPageSize paper = LocalePaper();
  std::optional<FileError> error =
      WritePdf(WorksheetDocument(options, exercises, texts), files.worksheet, paper);
  if (error) return error;
  written.push_back(files.worksheet);
  error = WritePdf(AnswerKeyDocument(options, exercises, texts), files.key, paper);
  if (error) return error;
  written.push_back(files.key);
  if (files.document.empty()) return std::nullopt;
  error = WriteFileAtomically(files.document,
                              Gravar_Documento(PracticeDocument(exercises, options.operations)));
  if (!error) written.push_back(files.document);
  return error;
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

void TForm1::ConnectPrintCommands() {
  QMenu* file = findChild<QMenu*>(QStringLiteral("MM_Arquivo"));
  QMenu* calculation = findChild<QMenu*>(QStringLiteral("MM_Calculo"));
  file->addSeparator();
  QAction* print = AddAction(this, file, "MI_Imprimir", QKeySequence(Qt::CTRL | Qt::Key_P));
  QAction* pdf = AddAction(this, file, "MI_ExportarPDF", {});
  calculation->addSeparator();
  QAction* practice = AddAction(this, calculation, "MI_FolhaPratica", {});
  connect(print, &QAction::triggered, this, &TForm1::MI_ImprimirClick);
  connect(pdf, &QAction::triggered, this, &TForm1::MI_ExportarPDFClick);
  connect(practice, &QAction::triggered, this, &TForm1::MI_FolhaPraticaClick);
}

std::function<PrintDocument(const std::vector<std::string>& lines)> TForm1::ResultPrintMaker()
    const {
  const QString file = Arquivo_Atual();
  const QString name = file.isEmpty() ? QString() : QFileInfo(file).fileName();
  return [title = ToCp1252(windowTitle()), name = ToCp1252(name),
          page = messages_.print.Msg_Pagina](const std::vector<std::string>& lines) {
    return ResultDocument(lines, title, name, page);
  };
}

// A small working is previewed. A large one would hold the window while the preview lays out
// and paints its pages: it goes straight to the printer chosen in the print dialog, its lines
// rendered and its pages painted in the background.
void TForm1::MI_ImprimirClick() {
  const QString title = DialogTitle(MenuCaption("MI_Imprimir"));
  const auto make = ResultPrintMaker();
  if (document_.Result().Sections() <= background_from_) {
    const PrintDocument document = make(ResultLines());
    dialogs_.PrintPreview(
        this, title, [&document](QPagedPaintDevice& printer) { PaintDocument(printer, document); });
    return;
  }
  if (BackgroundWorkRunning()) return;
  // Shared with the end of the work, so that it is deleted on the window's thread.
  const std::shared_ptr<PrintJob> job = dialogs_.AskPrintJob(this, title);
  if (!job) return;
  WithResultLines(
      title,
      [job, make](const std::vector<std::string>& lines, const PageDone& page_done) {
        PrintPages(*job, make(lines), page_done);
        return std::optional<FileError>();
      },
      [job](const std::optional<FileError>&) {}, true);
}

// Proposes the previous export's file (shared with the HTML and RTF exports) as a PDF.
void TForm1::MI_ExportarPDFClick() {
  const std::optional<QString> name = dialogs_.SaveFile(
      this, DialogTitle(MenuCaption("MI_ExportarPDF")), PdfFilter(messages_.Msg_Formato),
      QStringLiteral(".pdf"), WithPdfExtension(result_file_));
  if (!name) return;
  result_file_ = *name;
  if (WouldReplaceOpenDocument({PathFrom(*name)})) return;
  ExportResult(
      "MI_ExportarPDF",
      [make = ResultPrintMaker(), path = PathFrom(*name), paper = LocalePaper()](
          const std::vector<std::string>& lines, StagedExport& staged, const PageDone& page_done) {
        return StagePdf(make(lines), path, paper, staged, page_done);
      },
      true);
}

// The dialog's options, then the worksheet's file; the answer key (and the document, when
// asked for) are written beside it.
void TForm1::MI_FolhaPraticaClick() {
  if (!practice_options_) {
    practice_options_.emplace();
    practice_options_->language = CodigoIdioma_.empty() ? "EN" : CodigoIdioma_;
    std::random_device device;
    practice_options_->seed = device() % (kMaxSeed + 1);
  }
  const std::string language = CodigoIdioma_.empty() ? std::string("EN") : CodigoIdioma_;
  const std::optional<PracticeOptions> options =
      dialogs_.PracticeSheet(this, language, *practice_options_);
  if (!options) return;
  practice_options_ = *options;

  const PracticeExercises sheet = MakeExercises(*options);
  if (sheet.refusal) {
    dialogs_.Message(this, windowTitle(),
                     ToQString(PracticeRefusalText(*sheet.refusal, *options, messages_.print)),
                     Dialogs::Icon::Error);
    return;
  }
  const std::optional<QString> name =
      dialogs_.SaveFile(this, ToQString(messages_.print.Msg_FolhaDialogo),
                        PdfFilter(messages_.Msg_Formato), QStringLiteral(".pdf"), practice_file_);
  if (!name) return;
  practice_file_ = *name;

  const PrintTexts print = *PrintTextsFor(options->language);
  const CalculationTexts calculation = *CalculationTextsFor(options->language);
  const SheetTexts texts{print, calculation, Linha_Config()};
  const std::filesystem::path worksheet = PathFrom(*name);
  const SheetFiles files{
      worksheet, AnswerKeyPath(worksheet, print.Msg_SufixoGabarito),
      options->with_document ? PracticeDocumentPath(worksheet) : std::filesystem::path()};
  // Every target is checked before anything is written.
  if (WouldReplaceOpenDocument(files.All())) return;
  std::vector<std::filesystem::path> written;
  std::optional<FileError> error = CheckSheetFiles(files);
  if (!error) error = WriteSheetFiles(*options, sheet.exercises, texts, files, written);
  if (error) {
    ShowFileError(messages_.Msg_ErroGravar, *error);
    return;
  }
  QString names;
  for (const std::filesystem::path& path : written)
    names += QLatin1Char('\n') + ShownName(NameOf(path));
  dialogs_.Message(this, windowTitle(), ToQString(messages_.print.Msg_FolhaGravada) + names,
                   Dialogs::Icon::Information);
}

}  // namespace orvanta::ui
