#include "support/ui/events.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

// Exported by Qt GUI and used by QtTest for the same purpose: offers a key press to the
// window's shortcuts before it is delivered to the focus widget.
bool qt_sendShortcutOverrideEvent(QObject* objeto, ulong momento, int tecla,
                                  Qt::KeyboardModifiers modificadores, const QString& texto,
                                  bool repeticao, ushort contagem);

namespace orvanta::ui::teste {

void AtivarJanela(QWidget* janela) {
  janela->show();
  janela->activateWindow();
  QApplication::setActiveWindow(janela);
  QApplication::processEvents();
}

void Focar(QWidget* campo) {
  campo->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

void Digitar(QLineEdit* campo, const QString& texto) {
  Focar(campo);
  campo->selectAll();
  QKeyEvent apagar(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(campo, &apagar);
  for (const QChar caractere : texto) {
    const QString letra(caractere);
    const int codigo = caractere.isDigit() || caractere.isLetter() ? caractere.toUpper().unicode()
                                                                   : Qt::Key_unknown;
    QKeyEvent pressao(QEvent::KeyPress, codigo, Qt::NoModifier, letra);
    QKeyEvent soltura(QEvent::KeyRelease, codigo, Qt::NoModifier, letra);
    QApplication::sendEvent(campo, &pressao);
    QApplication::sendEvent(campo, &soltura);
  }
}

void Pressionar(Qt::Key tecla, Qt::KeyboardModifiers modificadores, QWidget* alvo) {
  if (alvo == nullptr) alvo = QApplication::focusWidget();
  if (alvo == nullptr) alvo = QApplication::activeWindow();
  if (alvo == nullptr) return;
  if (qt_sendShortcutOverrideEvent(alvo, 0, tecla, modificadores, QString(), false, 1)) return;
  QKeyEvent pressao(QEvent::KeyPress, tecla, modificadores);
  QKeyEvent soltura(QEvent::KeyRelease, tecla, modificadores);
  QApplication::sendEvent(alvo, &pressao);
  QApplication::sendEvent(alvo, &soltura);
}

void Clicar(QWidget* alvo) {
  // The application moves the focus only for clicks that come from the window system.
  if (alvo->focusPolicy() & Qt::ClickFocus) alvo->setFocus(Qt::MouseFocusReason);
  const QPointF centro = QRectF(alvo->rect()).center();
  const QPointF global = alvo->mapToGlobal(centro);
  QMouseEvent pressao(QEvent::MouseButtonPress, centro, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
  QMouseEvent soltura(QEvent::MouseButtonRelease, centro, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(alvo, &pressao);
  QApplication::sendEvent(alvo, &soltura);
  QApplication::processEvents();
}

}  // namespace orvanta::ui::teste
