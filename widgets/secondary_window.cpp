#include "widgets/secondary_window.hpp"

#include <QCloseEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "widgets/accessibility.hpp"

namespace orvanta::ui {

SecondaryWindow::SecondaryWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Window) {
  InstallAccessibility();
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
  // Runs first, so that receivers of Closed find the window's own closing work done.
  FormClose();
  emit Closed();
  QWidget::closeEvent(event);
}

namespace {

// The window manager's frame around a window, as Qt knows it once the window is shown, but no
// lower than a title bar: before the window is shown, or when the window manager's extents have
// not reached Qt, Qt knows less.
QSize FrameOf(const QWidget* window) {
  const QSize frame = window->frameGeometry().size() - window->geometry().size();
  return frame.expandedTo(
      QSize(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window)));
}

}  // namespace

QPoint KeptOnScreen(const QWidget* window, QPoint place, QSize size) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return place;
  const QRect free = screen->availableGeometry();
  const QSize whole = size + FrameOf(window);
  place.setX(
      std::clamp(place.x(), free.left(), std::max(free.left(), free.right() + 1 - whole.width())));
  place.setY(
      std::clamp(place.y(), free.top(), std::max(free.top(), free.bottom() + 1 - whole.height())));
  return place;
}

QPoint CentredOn(const QWidget* owner, QSize size) {
  // A window's place is its frame's, whose size the owner's tells.
  return KeptOnScreen(owner, owner->geometry().center() - QRect(QPoint(0, 0), size).center(), size);
}

QSize FittedToScreen(const QWidget* window, QSize size) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return size;
  return size.boundedTo(screen->availableGeometry().size() - FrameOf(window));
}

void FocusWindow(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace orvanta::ui
