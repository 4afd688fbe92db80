/*
 * Fills the result view with a document's working without holding up the window. ShowWhole
 * measures a first batch and, if that does not finish the job, starts a timer that measures
 * further pieces until the view reports that it is done. A selection asked for before its section
 * is held waits in pending_block_ and is retried after every piece. Stop ends the run and forgets
 * that wait, so ShowWhole calls it before showing anything new.
 */
#include "shell/ui/working_display.hpp"

#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include "document/document_controller.hpp"
#include "shell/ui/main_window_state.hpp"
#include "shell/ui/result_view.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

namespace {

// Enough for the view's first screen and for Open's Go to calculation 1; a small document is
// then whole.
constexpr int kCalculationsAtOnce = 40;

}  // namespace

WorkingDisplay::WorkingDisplay(QMainWindow* window, ResultView* view,
                               const DocumentController& document, const MainWindowState& state)
    : QObject(window), window_(window), view_(view), document_(document), state_(state) {
  // Shown only while a large document opens.
  auto* status = new QStatusBar(window);
  status->setObjectName(QStringLiteral("StatusBar_Progresso"));
  window->setStatusBar(status);
  status->hide();
  Timer_Preencher = new QTimer(this);
  Timer_Preencher->setObjectName(QStringLiteral("Timer_Preencher"));
  // A zero-interval QTimer fires once the waiting window events are handled, so input gets its
  // turn between pieces.
  Timer_Preencher->setInterval(0);
  connect(Timer_Preencher, &QTimer::timeout, this, &WorkingDisplay::Timer_PreencherTimer);
}

bool WorkingDisplay::Filling() const {
  return view_->Measuring();
}

void WorkingDisplay::Timer_PreencherTimer() {
  if (!Filling()) {
    Stop();
    return;
  }
  view_->MeasureSome(1, piece_ms_);
  // The pending selection is tried before the second end check because Stop clears pending_block_.
  // The other way round, a block that arrives with the last piece would not be selected.
  SelectPendingBlock();
  if (!Filling()) {
    Stop();
    return;
  }
  if (clock_.elapsed() >= quiet_ms_) {
    window_->statusBar()->show();
    window_->statusBar()->showMessage(ToQString(state_.messages.Msg_AbrindoDocumento)
                                          .arg(view_->HeldSections())
                                          .arg(document_.Result().Sections()));
  }
}

void WorkingDisplay::SelectPendingBlock() {
  if (pending_block_ == 0) return;
  const std::ptrdiff_t section = document_.Result().SectionOf(pending_block_);
  // A calculation without a section has a negative index and is not waited for; SelectBlock then
  // puts the empty selection at the end.
  if (section >= 0 && !view_->Holds(static_cast<std::size_t>(section))) return;
  SelectBlock(pending_block_);
  pending_block_ = 0;
}

void WorkingDisplay::Stop() {
  pending_block_ = 0;
  Timer_Preencher->stop();
  window_->statusBar()->clearMessage();
  window_->statusBar()->hide();
}

void WorkingDisplay::ShowWhole() {
  Stop();
  view_->ShowWorking(document_.Result());
  if (!view_->MeasureSome(kCalculationsAtOnce, 0)) return;
  // As many lines as the sections so far make, for every section.
  const double per_section =
      static_cast<double>(view_->LineCount()) / static_cast<double>(view_->HeldSections());
  // If the first 40 sections make 600 lines, that is 15 each, and a document of 1000 sections
  // reserves 15000.
  view_->ReserveLineNumbers(
      static_cast<int>(per_section * static_cast<double>(document_.Result().Sections())));
  clock_.start();
  Timer_Preencher->start();
}

void WorkingDisplay::SelectBlock(int calculation) {
  const std::ptrdiff_t section = document_.Result().SectionOf(calculation);
  if (section >= 0 && view_->Holds(static_cast<std::size_t>(section))) {
    view_->SelectSection(static_cast<std::size_t>(section));
    return;
  }
  const std::size_t end = view_->Size() + 1;
  view_->Select(end, end);
}

void WorkingDisplay::SelectWhenHeld(int calculation) {
  const std::ptrdiff_t section = document_.Result().SectionOf(calculation);
  if (section >= 0 && !view_->Holds(static_cast<std::size_t>(section))) {
    pending_block_ = calculation;
    return;
  }
  pending_block_ = 0;
  SelectBlock(calculation);
}

}  // namespace orvanta::ui
