#include "shell/ui/result_output.hpp"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QWidget>
#include <algorithm>
#include <filesystem>

#include "document/document_controller.hpp"
#include "document/working_copy.hpp"
#include "shell/ui/background_work.hpp"
#include "shell/ui/document_files.hpp"
#include "shell/ui/main_window_dialogs.hpp"
#include "shell/ui/main_window_state.hpp"
#include "shell/ui/result_view.hpp"
#include "widgets/access_keys.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

// Copy and the exports of the whole result view, sharing one save dialog.
namespace orvanta::ui {

// Keeps the pointer and the references as given: all five objects must outlive this one.
ResultOutput::ResultOutput(QWidget* window, MainWindowDialogs& dialogs,
                           const DocumentController& document, const MainWindowState& state,
                           DocumentFiles& files)
    : window_(window), dialogs_(dialogs), document_(document), state_(state), files_(files) {}

// Defined here because the unique_ptr needs the complete BackgroundWork to delete it, and the
// header only declares that class.
ResultOutput::~ResultOutput() = default;

// Copies the whole working into memory; Print calls it for a working within the background
// threshold.
std::vector<std::string> ResultOutput::ResultLines() const {
  std::vector<std::string> lines;
  document_.Result().ForEachLine([&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

// A finished job stays in background_work_ until the next one replaces it, so the pointer alone
// does not tell whether work is running.
bool ResultOutput::BackgroundWorkRunning() const {
  return background_work_ && background_work_->Running();
}

void ResultOutput::BackgroundWorkTimer() {
  if (background_work_) background_work_->Poll();
}

bool ResultOutput::OtherWorkRuns() {
  if (!BackgroundWorkRunning()) return false;
  QString running = background_work_->Label();
  if (running.endsWith(QChar(0x2026))) running.chop(1);
  dialogs_.Message(window_, window_->windowTitle(),
                   ToQString(state_.messages.Msg_TrabalhoEmCurso).arg(running.trimmed()),
                   Dialogs::Icon::Information);
  return true;
}

bool ResultOutput::WholeWorkingInBackground() const {
  return document_.Result().Sections() > background_from_;
}

void ResultOutput::RefuseCopy(std::uint64_t characters, bool whole) {
  const QLocale locale(QString::fromStdString(state_.Language()).toLower());
  const std::string& message =
      whole ? state_.messages.Msg_CopiaGrande : state_.messages.Msg_CopiaGrandeParcial;
  dialogs_.Message(
      window_, window_->windowTitle(),
      ToQString(message).arg(locale.formattedDataSize(static_cast<qint64>(characters), 1),
                             locale.formattedDataSize(static_cast<qint64>(largest_copy_), 0)),
      Dialogs::Icon::Information);
}

// A selection over many calculations is rendered from a copy of the document in the background,
// straight into the clipboard's text, a calculation at a time. One that reaches the end of the
// text while the view still measures the document goes on to the document's end, as the
// selection itself does once the view is whole: it is too large once what is measured of it is,
// or once so much of it is rendered.
void ResultOutput::Copy(ResultView& view, bool view_filling) {
  const std::uint64_t start = view.SelectionStart() - 1;
  const std::uint64_t end = view.SelectionEnd() - 1;
  const WorkingIndex& index = view.Index();
  if (start == end || index.Sections() == 0) return;
  const bool to_the_end = view_filling && end == index.CharacterCount();
  if (end - start > largest_copy_) {
    RefuseCopy(end - start, !to_the_end);
    return;
  }
  const std::size_t first = index.SectionOfCharacter(start);
  const std::size_t last =
      to_the_end ? document_.Result().Sections() - 1 : index.SectionOfCharacter(end - 1);
  const std::size_t sections = last - first + 1;
  if (sections <= background_from_ && !to_the_end) {
    view.Copy();
    return;
  }
  if (OtherWorkRuns()) return;
  auto copy = std::make_shared<const WorkingCopy>(document_.Buffer_Calculos(), document_.Result());
  auto held = std::make_shared<const WorkingIndex>(index);
  struct Copied {
    QString text;
    std::uint64_t characters = 0;
    bool whole = false;
  };
  auto copied = std::make_shared<Copied>();
  background_work_ = std::make_unique<BackgroundWork>(
      window_, MenuCaption(*window_, "MenuItem_Copiar"), sections,
      [copy, held, copied, start, end, to_the_end,
       largest = largest_copy_](BackgroundWork::Progress& progress) {
        // The line breaks are fewer than the characters: never more than this.
        if (!to_the_end) copied->text.reserve(static_cast<qsizetype>(end - start));
        std::size_t done = 0;
        const auto append = [&](std::string_view piece, std::uint64_t characters) {
          // Past the largest, one piece more tells that the selection goes on.
          if (progress.cancelled || copied->characters > largest) return false;
          copied->characters += characters;
          if (copied->characters > largest) {
            copied->text = QString();
          } else {
            copied->text.append(ToQString(piece));
          }
          progress.done = ++done;
          return true;
        };
        copied->whole = ForEachCopiedPiece(copy->Result(), *held, start, end, to_the_end, append);
      },
      [this, copied, largest = largest_copy_](bool cancelled) {
        if (cancelled) return;
        if (copied->characters > largest) {
          RefuseCopy(copied->characters, copied->whole);
        } else {
          QGuiApplication::clipboard()->setText(copied->text);
        }
      });
}

void ResultOutput::WithWorking(const QString& label, int passes, SourceUse use,
                               std::function<void(std::optional<FileError>)> done) {
  const Working& working = document_.Result();
  if (!WholeWorkingInBackground()) {
    done(use([&working](const EachLine& each) { return working.ForEachLine(each); }, {}));
    return;
  }
  if (OtherWorkRuns()) return;
  auto copy = std::make_shared<const WorkingCopy>(document_.Buffer_Calculos(), working);
  auto outcome = std::make_shared<std::optional<FileError>>();
  const std::size_t sections = working.Sections();
  background_work_ = std::make_unique<BackgroundWork>(
      window_, label, static_cast<std::size_t>(passes) * sections,
      [copy, outcome, sections, use = std::move(use)](BackgroundWork::Progress& progress) {
        std::size_t pass = 0;
        const LineSource lines = [&](const EachLine& each) {
          const Working& result = copy->Result();
          for (std::size_t section = 0; section < sections; ++section) {
            if (progress.cancelled) return false;
            const std::shared_ptr<const Working::Lines> rendered = result.RenderSection(section);
            for (const std::string& line : *rendered) {
              if (!each(line)) return false;
            }
            progress.done = pass * sections + section + 1;
          }
          ++pass;
          return true;
        };
        // Pages painted after the readings take the next pass.
        *outcome = use(lines, [&](int painted, int pages) {
          progress.done = pass * sections + sections * static_cast<std::size_t>(painted) /
                                                static_cast<std::size_t>(std::max(pages, 1));
          return !progress.cancelled;
        });
      },
      [outcome, done = std::move(done)](bool cancelled) {
        if (!cancelled) done(*outcome);
      });
}

void ResultOutput::FinishExport(const std::shared_ptr<StagedExport>& staged,
                                std::optional<FileError> error) {
  // Nothing is committed after a staging error. An error of the commit itself is shown in the same
  // way, so the success message needs both steps to go well.
  if (!error) error = staged->Commit();
  if (error) {
    files_.ShowError(state_.messages.Msg_ErroGravar, *error);
    return;
  }
  dialogs_.Message(window_, window_->windowTitle(), ToQString(state_.messages.Msg_Convertido),
                   Dialogs::Icon::Information);
}

// `passes` must match the number of times `stage` reads the lines, or the progress stops short of
// its end or runs past it.
void ResultOutput::ExportFromSource(const char* item_menu, int passes, SourceStage stage) {
  // Held by both sides: dropped uncommitted when the work is cancelled, it leaves no file.
  auto staged = std::make_shared<StagedExport>();
  WithWorking(
      MenuCaption(*window_, item_menu), passes,
      [staged, stage = std::move(stage)](const LineSource& lines, const PageDone&) {
        return stage(lines, *staged);
      },
      [this, staged](std::optional<FileError> error) { FinishExport(staged, std::move(error)); });
}

QString ResultOutput::DialogTitle(const char* item_menu) const {
  QString caption = MenuCaption(*window_, item_menu);
  if (caption.endsWith(QChar(0x2026))) caption.chop(1);
  return caption.trimmed();
}

// The dialog is titled after the format's pop-up entry, whichever menu ran the command, and
// proposes the previous export's folder and name with the extension of the format now written.
std::optional<QString> ResultOutput::AskResultFile(const ExportFormatEntry& format) {
  const QString extension = QString::fromLatin1(format.extension);
  QString proposed;
  if (!result_file_.isEmpty()) {
    const QFileInfo previous(result_file_);
    proposed = previous.dir().filePath(previous.completeBaseName() + extension);
  }
  std::optional<QString> name = dialogs_.SaveFile(
      window_, DialogTitle(format.DialogItem()),
      ToQString(ExportFilter(format, state_.messages.Msg_Formato)), extension, proposed);
  if (name) result_file_ = *name;
  return name;
}

ExportSubject ResultOutput::Subject() const {
  const QString file = files_.Arquivo_Atual();
  ExportSubject subject{ToCp1252(window_->windowTitle()),
                        state_.CodigoIdioma,
                        state_.messages.Msg_IdiomaHTML,
                        file.isEmpty() ? std::string() : ToCp1252(QFileInfo(file).fileName()),
                        state_.messages.print.Msg_Pagina,
                        SystemPaper(),
                        {}};
  if (pictures_shown_ && pictures_shown_()) {
    // The document as it is now, for an export that may run on another thread.
    subject.pictures =
        DocumentPictures(std::make_shared<const CalculationBuffer>(document_.Buffer_Calculos()),
                         document_.Settings().settings_line, state_.Language());
  }
  subject.stage_pdf = [paper = LocalePaper()](
                          const PrintSource& pages, const std::filesystem::path& path,
                          StagedExport& staged) { return StagePdf(pages, path, paper, staged); };
  return subject;
}

// The export is staged from the working as a source, never held whole.
void ResultOutput::Export(ExportFormat format) {
  const ExportFormatEntry& entry = ExportFormatOf(format);
  if (WholeWorkingInBackground() && OtherWorkRuns()) return;
  const std::optional<QString> name = AskResultFile(entry);
  if (!name) return;
  const std::filesystem::path path = PathFrom(*name);
  if (files_.WouldReplaceOpenDocument(ExportFiles(entry, path))) return;
  ExportFromSource(entry.DialogItem(), entry.readings,
                   [stage = entry.stage, subject = Subject(), path](const LineSource& lines,
                                                                    StagedExport& staged) {
                     return stage(lines, subject, path, staged);
                   });
}

}  // namespace orvanta::ui
