/*
 * Puts a caption on a component by trying its possible Qt types in turn and using the setter of
 * the first that fits.
 */
#include "shell/ui/named_components.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>

namespace orvanta::ui {

// QWidget must be tried last, since the other types here except QAction derive from it. A null
// component fails every cast and nothing changes.
void DefinirLegenda(QObject* componente, const QString& texto) {
  if (auto* acao = qobject_cast<QAction*>(componente)) {
    acao->setText(texto);
  } else if (auto* menu = qobject_cast<QMenu*>(componente)) {
    menu->setTitle(texto);
  } else if (auto* grupo = qobject_cast<QGroupBox*>(componente)) {
    grupo->setTitle(texto);
  } else if (auto* rotulo = qobject_cast<QLabel*>(componente)) {
    rotulo->setText(texto);
  } else if (auto* botao = qobject_cast<QAbstractButton*>(componente)) {
    botao->setText(texto);
  } else if (auto* campo = qobject_cast<QLineEdit*>(componente)) {
    campo->setText(texto);
  } else if (auto* janela = qobject_cast<QWidget*>(componente)) {
    janela->setWindowTitle(texto);
  }
}

}  // namespace orvanta::ui
