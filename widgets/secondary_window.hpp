#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QCloseEvent;

namespace orvanta::ui {

// How a secondary window ended, as its buttons report it. The main window polls it on a timer
// and then closes and releases the window.
enum class WindowOutcome {
  kPending,            // still in use
  kSaved,              // its file was saved
  kLeftWithoutSaving,  // left with its "not save" button
  kClosedByButton,     // closed with its own Close button
};

// What every secondary window shares: its outcome, and the Closed signal sent however it is
// closed (its title-bar box or the main window).
class SecondaryWindow : public QWidget {
  Q_OBJECT

 public:
  SecondaryWindow(QWidget* parent, Qt::WindowFlags flags);

  WindowOutcome Outcome() const { return outcome_; }

 signals:
  void Closed();

 protected:
  void SetOutcome(WindowOutcome outcome) { outcome_ = outcome; }
  void closeEvent(QCloseEvent* event) override;
  // The window's own close handler, run before Closed is sent.
  virtual void FormClose() {}

 private:
  WindowOutcome outcome_ = WindowOutcome::kPending;
};

// `place` (a frame's place, as QWidget::move takes it) moved as little as needed for a window of
// `size` to be whole on the free part of `window`'s screen with a frame like `window`'s.
QPoint KeptOnScreen(const QWidget* window, QPoint place, QSize size);

// Where a window of `size` stands centred on `owner`, kept on the owner's screen (a window
// larger than its owner, with large type, would start off it).
QPoint CentredOn(const QWidget* owner, QSize size);

// `size` made no larger than the free part of the window's screen, its frame (or, before it has
// one, a title bar) included, so that a window opened with large type stays whole on it.
QSize FittedToScreen(const QWidget* window, QSize size);

// Brings a window to the front and gives it the focus.
void FocusWindow(QWidget* window);

// The main window's hold on one kind of secondary window opened from a menu: at most one is
// open; while it is open, opening again only focuses it. A window closed by its title-bar box is
// hidden, not released, and stays held (its outcome may still be read) until the next one
// takes its place.
template <typename Window>
class SecondaryWindowSlot {
 public:
  // The window held (open or hidden), or nothing.
  Window* Get() const { return static_cast<Window*>(window_.data()); }
  bool IsOpen() const { return open_ && window_ != nullptr; }

  // Focuses the open window; false when none is open.
  bool FocusIfOpen() const {
    if (!IsOpen()) return false;
    FocusWindow(window_);
    return true;
  }

  // Releases a hidden window still held, then shows `window`, titled, no larger than the free
  // part of its screen, and centred on `owner`.
  void Open(Window* window, QWidget* owner, const QString& title) {
    if (window_ != nullptr) window_->deleteLater();
    window_ = window;
    QObject::connect(window, &SecondaryWindow::Closed, window, [this, window] {
      if (window_ == window) open_ = false;
    });
    window->setWindowTitle(title);
    // Placed at the size its layout will give it when shown.
    const QSize size = FittedToScreen(window, window->size().expandedTo(window->minimumSizeHint()));
    window->resize(size);
    window->move(CentredOn(owner, size));
    open_ = true;
    FocusWindow(window);
  }

  // Closes the window whose outcome has been seen and releases it once control is back in the
  // event loop, so that no handler of its own is still running when it goes.
  void CloseAndRelease() {
    if (window_ == nullptr) return;
    QPointer<SecondaryWindow> window = window_;
    window_ = nullptr;
    open_ = false;
    window->close();
    window->deleteLater();
  }

 private:
  QPointer<SecondaryWindow> window_;
  bool open_ = false;
};

}  // namespace orvanta::ui
