#include "widgets/secondary_window.hpp"

#include <QCloseEvent>

namespace orvanta::ui {

SecondaryWindow::SecondaryWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Window) {}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
  FormClose();
  emit Closed();
  QWidget::closeEvent(event);
}

void FocusWindow(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace orvanta::ui
