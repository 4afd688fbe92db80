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

namespace orvanta::ui::test {

// The names of the visible components of a shown window whose text does not fit in the place
// the window gives it (cut off or elided). Empty when every text is whole.
inline QStringList ClippedTexts(const QWidget& window) {
  QStringList cut;
  const auto check = [&cut](const QWidget* component, bool fits) {
    if (!fits) cut << component->objectName();
  };
  for (const QWidget* component : window.findChildren<QWidget*>()) {
    if (!component->isVisible() || component->objectName().isEmpty()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(component)) {
      if (label->text().isEmpty()) continue;
      if (label->wordWrap()) {
        check(label, label->heightForWidth(label->width()) <= label->height());
      } else {
        check(label, label->sizeHint().width() <= label->width() &&
                         label->fontMetrics().height() <= label->height());
      }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(component)) {
      check(button, button->sizeHint().width() <= button->width());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(component)) {
      check(group, group->fontMetrics().horizontalAdvance(group->title()) + 16 <= group->width());
    } else if (const auto* pages = qobject_cast<const QTabWidget*>(component)) {
      const QTabBar* tabs = pages->tabBar();
      for (int i = 0; i < tabs->count(); ++i) {
        check(pages,
              tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) < tabs->tabRect(i).width());
      }
    } else if (const auto* list = qobject_cast<const QComboBox*>(component)) {
      if (!list->isEditable()) {
        check(list, list->sizeHint().width() <= list->width());
      } else {
        // Every item must fit in the text field when it is picked.
        const QLineEdit* field = list->lineEdit();
        for (int i = 0; i < list->count(); ++i) {
          check(list,
                field->fontMetrics().horizontalAdvance(list->itemText(i)) + 4 <= field->width());
        }
      }
    } else if (const auto* field = qobject_cast<const QLineEdit*>(component)) {
      if (qobject_cast<const QComboBox*>(field->parentWidget()) != nullptr) continue;
      check(field, field->fontMetrics().horizontalAdvance(field->text()) + 8 <= field->width());
    }
  }
  return cut;
}

}  // namespace orvanta::ui::test
