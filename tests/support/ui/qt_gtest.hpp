#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest print Qt texts readably in failure messages.
inline void PrintTo(const QString& text, std::ostream* output) {
  *output << '"' << text.toStdString() << '"';
}

#include <gtest/gtest.h>

#include <QObject>

namespace orvanta::ui::test {

// A test literal (UTF-8 source) as a Qt text.
inline QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// The component of `owner` named `name`; the test fails when there is none.
template <typename T>
T* Child(const QObject* owner, const char* name) {
  T* child = owner->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

}  // namespace orvanta::ui::test
