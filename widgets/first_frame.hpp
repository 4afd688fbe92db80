#pragma once

#include <QObject>
#include <functional>

class QWidget;
class QWindow;

namespace orvanta::ui {

// Work that can wait until a window is seen: it runs once, right after the first frame of the
// shown top-level window reaches the screen (its first expose, painted), or earlier when asked.
class FirstFrameWatch : public QObject {
 public:
  // Runs the work now, unless it has run already.
  void RunNow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend FirstFrameWatch* AfterFirstFrame(QWidget* window, std::function<void()> then);
  FirstFrameWatch(QWindow* native, std::function<void()> then, QObject* owner);

  QWindow* native_;
  std::function<void()> then_;
};

// Watches `window` (shown, or being shown) and runs `then` after its first frame; when the
// window has no native window yet or is exposed already, from the event loop instead. The
// watch belongs to the window and goes away once the work has run.
FirstFrameWatch* AfterFirstFrame(QWidget* window, std::function<void()> then);

}  // namespace orvanta::ui
