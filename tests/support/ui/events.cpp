/*
 * Builds Qt key and mouse events and sends them straight to widgets, so their handlers have run
 * when sendEvent returns. Focus needs an active window, hence ActivateWindow comes first. Type
 * sends its keys directly to the field, past the window's shortcuts, while Press offers them the
 * key before the widget.
 */
#include "support/ui/events.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

// Exported by Qt GUI and used by QtTest for the same purpose: offers a key press to the
// window's shortcuts before it is delivered to the focus widget.
bool qt_sendShortcutOverrideEvent(QObject* object, ulong moment, int key,
                                  Qt::KeyboardModifiers modifiers, const QString& text,
                                  bool repetition, ushort count_text);

namespace orvanta::ui::test {

void ActivateWindow(QWidget* window) {
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  QApplication::processEvents();
}

void Focus(QWidget* field) {
  field->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

void Type(QLineEdit* field, const QString& text) {
  Focus(field);
  field->selectAll();
  // Backspace deletes the selection, so an empty text still leaves the field cleared.
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(field, &erase);
  for (const QChar character : text) {
    const QString letter(character);
    // Letters use the upper-case code, as Qt's key constants do: 'a' gives 0x41, Qt::Key_A, while
    // the event's text still carries 'a'.
    const int code = character.isDigit() || character.isLetter()
                         ? character.toUpper().unicode()
                         : static_cast<int>(Qt::Key_unknown);
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, letter);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, letter);
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
  }
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* target) {
  // Without a focus widget the key goes to the active window; with neither, nothing is sent.
  if (target == nullptr) target = QApplication::focusWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  if (target == nullptr) return;
  // True means a shortcut took the key, so the widget must not get it as well.
  if (qt_sendShortcutOverrideEvent(target, 0, key, modifiers, QString(), false, 1)) return;
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

void Click(QWidget* target) {
  // The application moves the focus only for clicks that come from the window system.
  if (target->focusPolicy() & Qt::ClickFocus) target->setFocus(Qt::MouseFocusReason);
  const QPointF centre = QRectF(target->rect()).center();
  const QPointF global = target->mapToGlobal(centre);
  // The press lists the left button as held; the release lists none, since the button is already
  // up by then.
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
  QApplication::processEvents();
}

}  // namespace orvanta::ui::test
