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

QPoint CentredOn(const QWidget* owner, QSize size) {
  QPoint place = owner->geometry().center() - QRect(QPoint(0, 0), size).center();
  if (const QScreen* screen = owner->screen()) {
    const QRect free = screen->availableGeometry();
    place.setX(
        std::clamp(place.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width())));
    place.setY(
        std::clamp(place.y(), free.top(), std::max(free.top(), free.bottom() + 1 - size.height())));
  }
  return place;
}

QSize FittedToScreen(const QWidget* window, QSize size) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return size;
  QSize frame = window->frameGeometry().size() - window->geometry().size();
  if (frame.height() <= 0) {
    frame.setHeight(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
  }
  return size.boundedTo(screen->availableGeometry().size() - frame);
}

void FocusWindow(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace orvanta::ui
