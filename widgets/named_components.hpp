#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

class QComboBox;

// Small helpers every window uses to create its named components and to put catalogue texts
// on them.
namespace orvanta::ui {

// A component carrying its name as objectName, so code and tests find it with findChild.
template <typename T>
T* Create(QWidget* parent, const char* name) {
  T* component = new T(parent);
  component->setObjectName(QString::fromLatin1(name));
  return component;
}

// Until a language is applied the components show their own names.
template <typename T>
T* CreateWithText(QWidget* parent, const char* name) {
  T* component = Create<T>(parent, name);
  component->setText(QString::fromLatin1(name));
  return component;
}

inline QLabel* CreateLabel(QWidget* parent, const char* name) {
  QLabel* label = CreateWithText<QLabel>(parent, name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// A drop-down list the user may also type into: it completes from its items (the default
// completer of an editable box), and what is typed never becomes an item.
QComboBox* CreateEditableList(QWidget* parent, const char* name);

// Puts a caption on whatever kind of component the catalogue names: the text of an action,
// label, button or field, the title of a menu or group box, else the window title.
void SetCaption(QObject* component, const QString& text);

}  // namespace orvanta::ui
