#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>

class QProgressDialog;
class QTimer;
class QWidget;

namespace orvanta::ui {

// Work that grows with the document (copying or exporting a large working) done on a thread of
// its own while the window keeps taking input, with a progress dialog whose Cancel stops it.
// What the work made is used on the window's thread once it has ended, so a cancelled export
// puts no file in place.
class BackgroundWork : public QObject {
  Q_OBJECT

 public:
  struct Progress {
    std::atomic<std::size_t> done{0};
    std::atomic<bool> cancelled{false};
  };
  // `work` runs on the other thread, counting its steps (of `steps`) in Progress::done and
  // stopping early once Progress::cancelled is set; `finish` runs on the window's thread when it
  // has ended, told whether it was cancelled.
  BackgroundWork(QWidget* window, const QString& label, std::size_t steps,
                 std::function<void(Progress&)> work, std::function<void(bool cancelled)> finish);
  ~BackgroundWork() override;

  // The progress dialog's timer: shows how far the work is; once it has ended, closes the
  // dialog and runs `finish`. False from then on.
  bool Poll();
  bool Running() const { return static_cast<bool>(finish_); }
  // What the progress dialog is titled: the command doing the work.
  const QString& Label() const { return label_; }

 private:
  QString label_;
  Progress progress_;
  std::atomic<bool> ended_{false};
  std::function<void(bool)> finish_;
  QPointer<QProgressDialog> dialog_;
  QTimer* timer_;
  std::thread thread_;
};

}  // namespace orvanta::ui
