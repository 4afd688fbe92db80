/*
 * Turns the working in the result view into an RTF or HTML file. A command asks for a file name,
 * stops if a target is the open document, then gives ExportResult a stage function.
 * WithResultLines feeds that function the rendered lines, directly for a short working or through
 * background_work_ for a long one. Output is staged first and committed only when the stage
 * reports no error. Both formats share result_file_, so a name chosen for one is proposed for the
 * other.
 */
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>

#include "build_config.hpp"
#include "document/working_copy.hpp"
#include "export/result_export.hpp"
#include "files/text_file.hpp"
#include "shell/ui/background_work.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

// The RTF and HTML exports of the whole result view, sharing one save dialog.
namespace orvanta::ui {

void TForm1::ConnectExportCommands() {}

// Each view is copied into a string of its own, so the returned lines do not depend on the working
// afterwards.
std::vector<std::string> TForm1::ResultLines() const {
  std::vector<std::string> lines;
  document_.Result().ForEachLine([&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

// Also false while background_work_ is null, before any long job has been started.
bool TForm1::BackgroundWorkRunning() const {
  return background_work_ && background_work_->Running();
}

void TForm1::BackgroundWorkTimer() {
  if (background_work_) background_work_->Poll();
}

// Runs use on the lines and passes its outcome to done. Up to background_from_ sections, both have
// run when this returns; above that, they run through the background job. done is not called if
// the job is cancelled or another one is still running, so callers must not rely on it for
// clean-up.
void TForm1::WithResultLines(const QString& label, LinesUse use,
                             std::function<void(std::optional<FileError>)> done,
                             bool paints_pages) {
  const Working& working = document_.Result();
  if (working.Sections() <= background_from_) {
    done(use(ResultLines(), {}));
    return;
  }
  if (BackgroundWorkRunning()) return;
  auto copy = std::make_shared<const WorkingCopy>(document_.Buffer_Calculos(), working);
  auto outcome = std::make_shared<std::optional<FileError>>();
  const std::size_t sections = working.Sections();
  // One step per section, doubled when pages are painted: 10 sections then make a total of 20, and
  // rendering them fills the first 10.
  background_work_ = std::make_unique<BackgroundWork>(
      this, label, paints_pages ? 2 * sections : sections,
      [copy, outcome, sections, use = std::move(use)](BackgroundWork::Progress& progress) {
        std::vector<std::string> lines;
        const Working& result = copy->Result();
        for (std::size_t section = 0; section < sections; ++section) {
          if (progress.cancelled) return;
          const std::shared_ptr<const Working::Lines> rendered = result.RenderSection(section);
          lines.insert(lines.end(), rendered->begin(), rendered->end());
          progress.done = section + 1;
        }
        // The pages painted fill the second half.
        *outcome = use(lines, [&progress, sections](int painted, int pages) {
          // With 10 sections and 1 of 4 pages painted, this gives 10 + 10 * 1 / 4 = 12.
          // Multiplying before dividing keeps the fraction from truncating to 0, and max prevents
          // a division by zero pages.
          progress.done = sections + sections * static_cast<std::size_t>(painted) /
                                         static_cast<std::size_t>(std::max(pages, 1));
          return !progress.cancelled;
        });
      },
      [outcome, done = std::move(done)](bool cancelled) {
        // A cancelled job can leave the outcome empty, which done would take for success.
        if (!cancelled) done(*outcome);
      });
}

void TForm1::ExportResult(
    const char* item_menu,
    std::function<std::optional<FileError>(const std::vector<std::string>& lines,
                                           StagedExport& staged, const PageDone& page_done)>
        stage,
    bool paints_pages) {
  // Held by both sides: dropped uncommitted when the work is cancelled, it leaves no file.
  auto staged = std::make_shared<StagedExport>();
  WithResultLines(
      MenuCaption(item_menu),
      [staged, stage = std::move(stage)](const std::vector<std::string>& lines,
                                         const PageDone& page_done) {
        return stage(lines, *staged, page_done);
      },
      [this, staged](std::optional<FileError> error) {
        // An error from the stage skips the commit; an error from the commit itself is reported
        // the same way.
        if (!error) error = staged->Commit();
        if (error) {
          ShowFileError(messages_.Msg_ErroGravar, *error);
          return;
        }
        dialogs_.Message(this, windowTitle(), ToQString(messages_.Msg_Convertido),
                         Dialogs::Icon::Information);
      });
}

// The dialog is titled after the pop-up entry, whichever menu ran the command, and proposes
// the previous export's folder and name with the extension of the format now written.
std::optional<QString> TForm1::AskResultFile(const char* item_menu, const char* extension) {
  // For ".html" the format is "HTML" and the filter ends in "HTML|*.html".
  const QString format = QString::fromLatin1(extension).mid(1).toUpper();
  const QString filter = ToQString(messages_.Msg_Formato) + QLatin1Char(' ') + format +
                         QStringLiteral("|*") + QString::fromLatin1(extension);
  QString proposed;
  if (!result_file_.isEmpty()) {
    const QFileInfo previous(result_file_);
    // Only the last suffix is replaced: "sums.v2.rtf" is proposed as "sums.v2.html".
    proposed = previous.dir().filePath(previous.completeBaseName() + QLatin1String(extension));
  }
  std::optional<QString> name = dialogs_.SaveFile(this, MenuCaption(item_menu), filter,
                                                  QString::fromLatin1(extension), proposed);
  if (name) result_file_ = *name;
  return name;
}

// Reports the first target that is the open document's file and returns true, so the caller must
// stop. A document without a file has nothing to replace.
bool TForm1::WouldReplaceOpenDocument(const std::vector<std::filesystem::path>& targets) {
  const std::filesystem::path& document = document_.Arquivo_Atual();
  if (document.empty()) return false;
  for (const std::filesystem::path& target : targets) {
    if (SameFile(target, document)) {
      ShowFileError(messages_.Msg_ErroGravar,
                    FileError{target, make_error_code(FileProblem::kOpenDocument)});
      return true;
    }
  }
  return false;
}

void TForm1::MenuItem_ConverterHTMLClick() {
  const std::optional<QString> name = AskResultFile("MenuItem_ConverterHTML", ".html");
  if (!name) return;
  // An HTML export has two targets, the page and its image, and either could be the open document.
  if (WouldReplaceOpenDocument({PathFrom(*name), HtmlImagePath(PathFrom(*name))})) return;
  // Title, language and path are captured by value because the stage may run after this command
  // has returned.
  ExportResult("MenuItem_ConverterHTML",
               [title = ToCp1252(windowTitle()), language = messages_.Msg_IdiomaHTML,
                path = PathFrom(*name)](const std::vector<std::string>& lines, StagedExport& staged,
                                        const PageDone&) {
                 return StageHtml(lines, title, language, build_config::kSiteAddress, path, staged);
               });
}

void TForm1::MenuItem_ConverterRTFClick() {
  const std::optional<QString> name = AskResultFile("MenuItem_ConverterRTF", ".rtf");
  if (!name) return;
  if (WouldReplaceOpenDocument({PathFrom(*name)})) return;
  ExportResult("MenuItem_ConverterRTF",
               [title = ToCp1252(windowTitle()), language = CodigoIdioma(), paper = SystemPaper(),
                path = PathFrom(*name)](const std::vector<std::string>& lines, StagedExport& staged,
                                        const PageDone&) {
                 return StageRtf(lines, title, language, paper, path, staged);
               });
}

}  // namespace orvanta::ui
