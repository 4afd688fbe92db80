#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace orvanta::ui::teste {

// The names of the visible components of a shown window whose text does not fit in the place
// the window gives it (cut off or elided). Empty when every text is whole.
inline QStringList TextosCortados(const QWidget& janela) {
  QStringList cortados;
  const auto verificar = [&cortados](const QWidget* componente, bool cabe) {
    if (!cabe) cortados << componente->objectName();
  };
  for (const QWidget* componente : janela.findChildren<QWidget*>()) {
    if (!componente->isVisible() || componente->objectName().isEmpty()) continue;
    if (const auto* rotulo = qobject_cast<const QLabel*>(componente)) {
      if (rotulo->text().isEmpty()) continue;
      if (rotulo->wordWrap()) {
        verificar(rotulo, rotulo->heightForWidth(rotulo->width()) <= rotulo->height());
      } else {
        verificar(rotulo, rotulo->sizeHint().width() <= rotulo->width() &&
                              rotulo->fontMetrics().height() <= rotulo->height());
      }
    } else if (const auto* botao = qobject_cast<const QAbstractButton*>(componente)) {
      verificar(botao, botao->sizeHint().width() <= botao->width());
    } else if (const auto* grupo = qobject_cast<const QGroupBox*>(componente)) {
      verificar(grupo,
                grupo->fontMetrics().horizontalAdvance(grupo->title()) + 16 <= grupo->width());
    } else if (const auto* paginas = qobject_cast<const QTabWidget*>(componente)) {
      const QTabBar* abas = paginas->tabBar();
      for (int i = 0; i < abas->count(); ++i) {
        verificar(paginas, abas->fontMetrics().horizontalAdvance(abas->tabText(i)) <
                               abas->tabRect(i).width());
      }
    } else if (const auto* lista = qobject_cast<const QComboBox*>(componente)) {
      if (!lista->isEditable()) {
        verificar(lista, lista->sizeHint().width() <= lista->width());
      } else {
        // Every item must fit in the text field when it is picked.
        const QLineEdit* campo = lista->lineEdit();
        for (int i = 0; i < lista->count(); ++i) {
          verificar(lista, campo->fontMetrics().horizontalAdvance(lista->itemText(i)) + 4 <=
                               campo->width());
        }
      }
    } else if (const auto* campo = qobject_cast<const QLineEdit*>(componente)) {
      if (qobject_cast<const QComboBox*>(campo->parentWidget()) != nullptr) continue;
      verificar(campo, campo->fontMetrics().horizontalAdvance(campo->text()) + 8 <= campo->width());
    }
  }
  return cortados;
}

}  // namespace orvanta::ui::teste
