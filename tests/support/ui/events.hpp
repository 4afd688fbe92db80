#pragma once

#include <QString>
#include <Qt>

class QWidget;
class QLineEdit;

// Input as the user gives it, without QtTest: the events travel through the application (and
// key presses through the window's shortcuts) as real ones do.
namespace orvanta::ui::test {

// Makes the window the active one, so that focus changes and window shortcuts work.
void ActivateWindow(QWidget* window);

// Gives `field` the keyboard focus as a Tab would.
void Focus(QWidget* field);

// Focuses the field, selects its text and types `text` key by key.
void Type(QLineEdit* field, const QString& text);

// Presses and releases a key on the widget that has the focus (or on `target` when given); a
// shortcut of the window takes the key first, as it does for the user.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           QWidget* target = nullptr);

// A left click in the middle of the widget: press (which moves the focus) and release.
void Click(QWidget* target);

}  // namespace orvanta::ui::test
