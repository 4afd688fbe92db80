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
  FormClose();
  emit Closed();
  QWidget::closeEvent(event);
}

namespace {

// The window manager's frame around a window: known once it is shown (none without a window
// manager); before, a title bar.
QSize FrameOf(const QWidget* window) {
  const QSize frame = window->frameGeometry().size() - window->geometry().size();
  if (window->isVisible()) return frame;
  return frame.expandedTo(
      QSize(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window)));
}

}  // namespace

QPoint CentredOn(const QWidget* owner, QSize size) {
  QPoint place = owner->geometry().center() - QRect(QPoint(0, 0), size).center();
  if (const QScreen* screen = owner->screen()) {
    const QRect free = screen->availableGeometry();
    // The title bar above the window stays on the screen too.
    const int title = owner->isVisible() ? owner->geometry().top() - owner->frameGeometry().top()
                                         : FrameOf(owner).height();
    place.setX(
        std::clamp(place.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width())));
    place.setY(std::clamp(place.y(), free.top() + title,
                          std::max(free.top() + title, free.bottom() + 1 - size.height())));
  }
  return place;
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
