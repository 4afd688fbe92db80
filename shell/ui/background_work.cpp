/*
 * Runs work on a thread of its own and hands the end of it back to the window's thread. A 100 ms
 * timer calls Poll, which passes on a cancel, shows the count and, once the atomic ended_ is set,
 * joins the thread and calls the finish function once.
 */
#include "shell/ui/background_work.hpp"

#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace orvanta::ui {

BackgroundWork::BackgroundWork(QWidget* window, const QString& label, std::size_t steps,
                               std::function<void(Progress&)> work,
                               std::function<void(bool cancelled)> finish)
    : QObject(window), label_(label), finish_(std::move(finish)), timer_(new QTimer(this)) {
  dialog_ = new QProgressDialog(window);
  dialog_->setObjectName(QStringLiteral("WorkProgress"));
  dialog_->setWindowTitle(window->windowTitle());
  dialog_->setLabelText(label);
  dialog_->setAccessibleName(label);
  dialog_->setRange(0, static_cast<int>(std::min<std::size_t>(steps, INT_MAX)));
  dialog_->setWindowModality(Qt::NonModal);
  // Wide enough for the title bar to show the program's title whole beside its buttons.
  dialog_->setMinimumWidth(dialog_->fontMetrics().horizontalAdvance(window->windowTitle()) * 3 / 2 +
                           120);
  // Shown only when the work takes longer than a moment.
  dialog_->setMinimumDuration(500);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  connect(dialog_, &QProgressDialog::canceled, this, [this] { progress_.cancelled = true; });
  // ended_ is set after the work returns, so once Poll sees it the join is short.
  thread_ = std::thread([this, work = std::move(work)] {
    work(progress_);
    ended_ = true;
  });
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, &BackgroundWork::Poll);
  timer_->start();
}

// The thread uses this object's members, so it is cancelled and joined before they go. This waits
// until the work notices the flag, and finish_ is not called.
BackgroundWork::~BackgroundWork() {
  progress_.cancelled = true;
  if (thread_.joinable()) thread_.join();
  delete dialog_.data();
}

bool BackgroundWork::Poll() {
  if (!finish_) return false;
  // The dialog's button signals its cancelling; its cancel() slot only marks it.
  if (dialog_ && dialog_->wasCanceled()) progress_.cancelled = true;
  if (!progress_.cancelled) {
    dialog_->setValue(static_cast<int>(std::min<std::size_t>(progress_.done, INT_MAX)));
  }
  if (!ended_) return true;
  thread_.join();
  timer_->stop();
  delete dialog_.data();
  // finish_ also marks the work as running, so it is emptied before the call: Running() is already
  // false inside it, and a nested Poll returns at once.
  const std::function<void(bool)> finish = std::move(finish_);
  finish_ = nullptr;
  finish(progress_.cancelled);
  return false;
}

}  // namespace orvanta::ui
