#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest print Qt texts readably in failure messages.
inline void PrintTo(const QString& texto, std::ostream* saida) {
  *saida << '"' << texto.toStdString() << '"';
}

#include <gtest/gtest.h>

#include <QObject>

namespace orvanta::ui::teste {

// A test literal (UTF-8 source) as a Qt text.
inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The component of `dono` named `nome`; the test fails when there is none.
template <typename T>
T* Filho(const QObject* dono, const char* nome) {
  T* filho = dono->findChild<T*>(QString::fromLatin1(nome));
  EXPECT_NE(filho, nullptr) << nome;
  return filho;
}

}  // namespace orvanta::ui::teste
