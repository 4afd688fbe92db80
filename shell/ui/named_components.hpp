#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

// Small helpers every window uses to create its named components and to put catalogue texts
// on them.
namespace orvanta::ui {

// A component carrying its name as objectName, so code and tests find it with findChild.
template <typename T>
T* Criar(QWidget* pai, const char* nome) {
  T* componente = new T(pai);
  componente->setObjectName(QString::fromLatin1(nome));
  return componente;
}

// Until a language is applied the components show their own names.
template <typename T>
T* CriarComTexto(QWidget* pai, const char* nome) {
  T* componente = Criar<T>(pai, nome);
  componente->setText(QString::fromLatin1(nome));
  return componente;
}

inline QLabel* CriarRotulo(QWidget* pai, const char* nome) {
  QLabel* rotulo = CriarComTexto<QLabel>(pai, nome);
  rotulo->setTextFormat(Qt::PlainText);
  return rotulo;
}

// Puts a caption on whatever kind of component the catalogue names: the text of an action,
// label, button or field, the title of a menu or group box, else the window title.
void DefinirLegenda(QObject* componente, const QString& texto);

}  // namespace orvanta::ui
