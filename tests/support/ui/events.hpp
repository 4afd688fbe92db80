#pragma once

#include <QString>
#include <Qt>

class QWidget;
class QLineEdit;

// Input as the user gives it, without QtTest: the events travel through the application (and
// key presses through the window's shortcuts) as real ones do.
namespace orvanta::ui::teste {

// Makes the window the active one, so that focus changes and window shortcuts work.
void AtivarJanela(QWidget* janela);

// Gives `campo` the keyboard focus as a Tab would.
void Focar(QWidget* campo);

// Focuses the field, selects its text and types `texto` key by key.
void Digitar(QLineEdit* campo, const QString& texto);

// Presses and releases a key on the widget that has the focus (or on `alvo` when given); a
// shortcut of the window takes the key first, as it does for the user.
void Pressionar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier,
                QWidget* alvo = nullptr);

// A left click in the middle of the widget: press (which moves the focus) and release.
void Clicar(QWidget* alvo);

}  // namespace orvanta::ui::teste
