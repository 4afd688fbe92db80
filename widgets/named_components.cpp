/*
 * Sets up editable lists and puts captions on components whose kind is found at run time.
 */
#include "widgets/named_components.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>

namespace orvanta::ui {

QComboBox* CreateEditableList(QWidget* parent, const char* name) {
  auto* list = Create<QComboBox>(parent, name);
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  return list;
}

// The QWidget test must stay last: menus, group boxes, labels, buttons and line edits are widgets
// too, and would get a window title instead of their caption. A null component, or an object of no
// kind tested here, is left alone.
void SetCaption(QObject* component, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(component)) {
    action->setText(text);
  } else if (auto* menu = qobject_cast<QMenu*>(component)) {
    menu->setTitle(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(component)) {
    group->setTitle(text);
  } else if (auto* label = qobject_cast<QLabel*>(component)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(component)) {
    button->setText(text);
  } else if (auto* field = qobject_cast<QLineEdit*>(component)) {
    // The caption becomes the field's content, replacing what was typed there.
    field->setText(text);
  } else if (auto* window = qobject_cast<QWidget*>(component)) {
    window->setWindowTitle(text);
  }
}

}  // namespace orvanta::ui
