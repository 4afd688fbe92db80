#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/print_document.hpp"
#include "export/result_export.hpp"
#include "export/ui/page_painter.hpp"
#include "files/text_file.hpp"

class QWidget;

namespace orvanta {
class DocumentController;
}

namespace orvanta::ui {

class BackgroundWork;
class DocumentFiles;
class MainWindowDialogs;
class ResultView;
struct MainWindowState;

// What leaves the result view: Copy, the HTML, RTF and PDF exports and the print. A working of
// more sections than the background threshold is rendered from a copy of the document on
// another thread, under a progress dialog that can cancel it, while the window keeps taking
// input; one such work at a time: a command that would start another says so instead.
class ResultOutput {
 public:
  ResultOutput(QWidget* window, MainWindowDialogs& dialogs, const DocumentController& document,
               const MainWindowState& state, DocumentFiles& files);
  ~ResultOutput();

  void Copy(ResultView& view, bool view_filling);
  // The working in `format`, to a file the user names.
  void Export(ExportFormat format);
  void Print();

  void SetBackgroundFrom(std::size_t sections) { background_from_ = sections; }
  // Whether the pictures of the factors are shown: the exports and the print then draw them
  // after each calculation's block.
  void SetPicturesShown(std::function<bool()> shown) { pictures_shown_ = std::move(shown); }
  // The most characters of the working's text Copy puts on the clipboard.
  void SetLargestCopy(std::uint64_t characters) { largest_copy_ = characters; }
  bool BackgroundWorkRunning() const;
  // The background work's timer: its progress, and its outcome once it has ended.
  void BackgroundWorkTimer();

 private:
  // The lines of the working, without their line breaks.
  std::vector<std::string> ResultLines() const;
  // A menu item's caption as a dialog's title: without the ellipsis that announces the dialog.
  QString DialogTitle(const char* item_menu) const;
  std::optional<QString> AskResultFile(const ExportFormatEntry& format);
  // What an export started now shows besides the working.
  ExportSubject Subject() const;
  // The result view as printed pages, read from given lines, with what else the pages show read
  // now: callable on any thread.
  std::function<PrintSource(LineSource lines)> PrintMaker() const;
  // Runs `use` with the working as a line source: at once for a small working; for a large one
  // on another thread, read from a copy of the document, under a progress dialog titled `label`
  // whose `passes` parts are the source's readings and the pages `use` tells of through its
  // PageDone (empty when run at once), which also says when to stop. `done` follows on the
  // window's thread unless the work was cancelled.
  using SourceUse =
      std::function<std::optional<FileError>(const LineSource& lines, const PageDone& page_done)>;
  void WithWorking(const QString& label, int passes, SourceUse use,
                   std::function<void(std::optional<FileError>)> done);
  // An export staged by `stage` from the working's lines as a source, never held whole: for a
  // large working read from a copy of the document on another thread, each reading a pass of the
  // progress (of `passes`); put in place unless cancelled; then its message.
  using SourceStage =
      std::function<std::optional<FileError>(const LineSource& lines, StagedExport& staged)>;
  void ExportFromSource(const char* item_menu, int passes, SourceStage stage);
  // Once an export's files are staged: put in place, then the export's message or the error.
  void FinishExport(const std::shared_ptr<StagedExport>& staged, std::optional<FileError> error);
  // True, after saying so, when a command that works in the background cannot start because
  // other work runs there.
  bool OtherWorkRuns();
  // Whether a command on the whole working works in the background.
  bool WholeWorkingInBackground() const;
  // Says that a selection of `characters` is too large for the clipboard; not `whole`: of more
  // than that.
  void RefuseCopy(std::uint64_t characters, bool whole);

  QWidget* window_;
  MainWindowDialogs& dialogs_;
  const DocumentController& document_;
  const MainWindowState& state_;
  DocumentFiles& files_;
  std::unique_ptr<BackgroundWork> background_work_;
  std::size_t background_from_ = 200;
  std::function<bool()> pictures_shown_;
  // Past this, pasting takes longer than retyping would, if the receiving program takes the text
  // at all; an export keeps such a working better.
  std::uint64_t largest_copy_ = std::uint64_t{64} << 20;
  // SaveDialog_Resultado's file name, shared by the exports.
  QString result_file_;
};

}  // namespace orvanta::ui
