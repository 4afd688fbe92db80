/*
 * Holds work back until a window has painted its first frame. AfterFirstFrame makes a watch that
 * filters the native window's events, or queues RunNow on the event loop when there is no expose
 * to wait for. Both ways end in RunNow, where an empty then_ marks the work as done.
 */
#include "widgets/first_frame.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace orvanta::ui {

FirstFrameWatch::FirstFrameWatch(QWindow* native, std::function<void()> then, QObject* owner)
    : QObject(owner), native_(native), then_(std::move(then)) {
  if (native_ != nullptr) native_->installEventFilter(this);
}

void FirstFrameWatch::RunNow() {
  if (!then_) return;
  if (native_ != nullptr) native_->removeEventFilter(this);
  // Emptied before the call, so that RunNow called again from inside the work returns at once.
  const std::function<void()> then = std::exchange(then_, nullptr);
  deleteLater();
  then();
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched != native_ || event->type() != QEvent::Expose) return false;
  // The window paints its frame on this very event, with the filter out of the way; the work
  // follows.
  native_->removeEventFilter(this);
  QCoreApplication::sendEvent(native_, event);
  if (native_->isExposed()) {
    RunNow();
  } else {
    // An expose event also comes when a window becomes hidden, so the watch goes on.
    native_->installEventFilter(this);
  }
  // sendEvent has delivered this event already; true stops a second delivery.
  return true;
}

FirstFrameWatch* AfterFirstFrame(QWidget* window, std::function<void()> then) {
  QWindow* native = window->windowHandle();
  if (native != nullptr && native->isExposed()) native = nullptr;
  auto* watch = new FirstFrameWatch(native, std::move(then), window);
  if (native == nullptr) QTimer::singleShot(0, watch, [watch] { watch->RunNow(); });
  return watch;
}

}  // namespace orvanta::ui
