#include <QPagedPaintDevice>
#include <QWidget>

#include "document/document_controller.hpp"
#include "export/ui/page_painter.hpp"
#include "localization/print_texts.hpp"
#include "shell/ui/document_files.hpp"
#include "shell/ui/main_window_dialogs.hpp"
#include "shell/ui/main_window_state.hpp"
#include "shell/ui/result_output.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

// Printing the result view. The printed pages, the PDF export and the command line's PDF share
// one layout (export/print_layout.hpp) and one painter.
namespace orvanta::ui {

namespace {

// The working as a source that tells whether it was stopped from outside (the work cancelled)
// rather than by the painting reading it.
class WatchedLines {
 public:
  explicit WatchedLines(LineSource lines) : lines_(std::move(lines)) {}
  LineSource Source() {
    return [this](const EachLine& each) {
      bool refused = false;
      const bool whole = lines_([&](std::string_view line) {
        refused = !each(line);
        return !refused;
      });
      cancelled_ = cancelled_ || (!whole && !refused);
      return whole;
    };
  }
  bool Cancelled() const { return cancelled_; }

 private:
  LineSource lines_;
  bool cancelled_ = false;
};

}  // namespace

std::function<PrintSource(LineSource lines)> ResultOutput::PrintMaker() const {
  return [subject = Subject()](LineSource lines) {
    return ResultSource(std::move(lines), subject.title, subject.document_name,
                        subject.page_counter, subject.pictures);
  };
}

// A small working is previewed. A large one would hold the window while the preview lays out
// and paints its pages: it goes straight to the printer chosen in the print dialog, its lines
// rendered and its pages painted in the background as they are laid out.
void ResultOutput::Print() {
  const QString title = DialogTitle("MI_Imprimir");
  const auto make = PrintMaker();
  if (document_.Result().Sections() <= background_from_) {
    const std::vector<std::string> lines = ResultLines();
    const PrintSource document = make(LinesOf(lines));
    dialogs_.PrintPreview(window_, title, [&document](QPagedPaintDevice& printer) {
      PaintDocument(printer, document);
    });
    return;
  }
  if (OtherWorkRuns()) return;
  // Shared with the end of the work, so that it is deleted on the window's thread.
  const std::shared_ptr<PrintJob> job = dialogs_.AskPrintJob(window_, title);
  if (!job) return;
  // The pages are counted in one reading of the working and painted in the next.
  WithWorking(
      title, 2,
      [job, make](const LineSource& lines, const PageDone&) {
        WatchedLines watched(lines);
        // A cancelled print run is aborted, so that no part of it comes out.
        if (!PaintDocument(job->Device(), make(watched.Source())) && watched.Cancelled()) {
          job->Abort();
        }
        return std::optional<FileError>();
      },
      [this, job](const std::optional<FileError>&) {
        if (const std::error_code error = job->Finish()) {
          files_.ShowError(state_.messages.Msg_ErroGravar,
                           FileError{PathFrom(job->OutputFile()), error});
        }
      });
}

}  // namespace orvanta::ui
