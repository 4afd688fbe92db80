/*
 * Gives screen readers names, roles and descriptions for the widgets of a window. A factory
 * registered with Qt supplies the interfaces of drop-down lists and of plain top-level windows.
 * Names come first from label captions and menu titles, then from the texts for the window and
 * language, which override them by object name. After either step NameParts copies the names of
 * whole widgets to their inner parts, so it has to run last.
 */
#include "widgets/accessibility.hpp"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <mutex>

#include "widgets/access_keys.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

namespace {

// A drop-down list as Qt describes it, except for its name: Qt on Linux names a list after
// the entry it shows and leaves the label to a relation, which not every tool follows.
class AccessibleList : public QAccessibleWidget {
 public:
  explicit AccessibleList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    // The shown entry is reported as the value, which leaves the name free for the label's
    // caption.
    if (kind == QAccessible::Value) return List()->currentText();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = List()->isEditable();
    state.expandable = true;
    state.expanded = List()->view()->isVisible();
    // Derived from the line above, so a list is reported as either expanded or collapsed and not
    // both.
    state.collapsed = !state.expanded;
    return state;
  }

  // The drop-down first, then the text field of an editable list.
  int childCount() const override { return List()->isEditable() ? 2 : 1; }

  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(List()->view());
    if (index == 1 && List()->isEditable()) {
      return QAccessible::queryAccessibleInterface(List()->lineEdit());
    }
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      const QAccessibleInterface* mine = this->child(i);
      // Compares the widgets behind the interfaces, so two interface objects for one widget still
      // match.
      if (mine != nullptr && child != nullptr && mine->object() == child->object()) return i;
    }
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    // The point is in screen coordinates and must be mapped into the field before the test.
    if (List()->isEditable() &&
        List()->lineEdit()->rect().contains(List()->lineEdit()->mapFromGlobal(QPoint(x, y)))) {
      return child(1);
    }
    return nullptr;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    // Showing the menu and pressing do the same: they open a closed list and close an open one.
    // Other actions go to Qt.
    if (action != showMenuAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (List()->view()->isVisible()) {
      List()->hidePopup();
    } else {
      List()->showPopup();
    }
  }

 private:
  // The cast holds because the constructor accepts nothing but a QComboBox.
  QComboBox* List() const { return static_cast<QComboBox*>(object()); }
};

// Qt asks with the object's class name and then with those of its base classes, so subclasses of
// QComboBox arrive here too. A null result leaves the object to Qt's other factories.
QAccessibleInterface* ProgramInterfaces(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QComboBox")) {
    if (auto* list = qobject_cast<QComboBox*>(object)) return new AccessibleList(list);
  } else if (class_name == QLatin1String("QWidget")) {
    // Only the program's own windows; pop-ups and tool tips keep Qt's roles.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow()) return nullptr;
    switch (widget->windowType()) {
      case Qt::SplashScreen:
        return new QAccessibleWidget(widget, QAccessible::Window);
      case Qt::Window:
      case Qt::Dialog:
        // Ordinary windows are given the dialog role as well; the splash screen alone is a plain
        // window.
        return new QAccessibleWidget(widget, QAccessible::Dialog);
      default:
        return nullptr;
    }
  }
  return nullptr;
}

// A label's caption as a name: no access-key mark, no closing colon.
QString NameOfCaption(const QString& caption) {
  QString name = WithoutAccessKey(caption).trimmed();
  while (name.endsWith(QLatin1Char(':'))) name.chop(1);
  // Trimmed a second time for captions with a space before the colon: "&Name :" loses the colon,
  // then the space.
  return name.trimmed();
}

}  // namespace

void InstallAccessibility() {
  static std::once_flag installed;
  // Every NameFromCaptions call passes through here; the flag lets the first one alone register
  // the factory.
  std::call_once(installed, [] { QAccessible::installFactory(&ProgramInterfaces); });
}

void LinkLabel(QLabel* label, QWidget* field) {
  label->setBuddy(field);
  // The name is a copy: if the label's text changes later, NameFromCaptions has to run again to
  // renew it.
  field->setAccessibleName(NameOfCaption(label->text()));
}

namespace {

// The parts of lists and spin boxes after their whole; a menu without a title (the menu bar's
// overflow) after the button that opens it.
void NameParts(QWidget* window) {
  for (QComboBox* list : window->findChildren<QComboBox*>()) {
    list->view()->setAccessibleName(list->accessibleName());
    // A list that is not editable has no text field, and lineEdit() is then null.
    if (list->lineEdit() != nullptr) list->lineEdit()->setAccessibleName(list->accessibleName());
  }
  for (QAbstractSpinBox* spin : window->findChildren<QAbstractSpinBox*>()) {
    if (auto* field = spin->findChild<QLineEdit*>())
      field->setAccessibleName(spin->accessibleName());
  }
  for (QMenu* menu : window->findChildren<QMenu*>()) {
    // A menu with an object name is left alone, since a text can address it by that name.
    if (menu->title().isEmpty() && menu->objectName().isEmpty() &&
        menu->parentWidget() != nullptr) {
      menu->setAccessibleName(menu->parentWidget()->accessibleName());
    }
  }
}

}  // namespace

void NameFromCaptions(QWidget* window) {
  InstallAccessibility();
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (QWidget* field = label->buddy()) field->setAccessibleName(NameOfCaption(label->text()));
  }
  for (QMenu* menu : window->findChildren<QMenu*>()) {
    if (!menu->title().isEmpty()) menu->setAccessibleName(WithoutAccessKey(menu->title()));
  }
  // Comes after the labels, because the parts copy what their whole is called by now.
  NameParts(window);
}

std::vector<AccessibleText> ApplyAccessibleTexts(QWidget* window, Window which,
                                                 std::string_view language_code) {
  std::vector<AccessibleText> texts = AccessibleTexts(which, language_code);
  // With no texts for this window and language, nothing is touched, not even the names from
  // captions.
  if (texts.empty()) return texts;
  NameFromCaptions(window);
  std::vector<AccessibleText> unplaced;
  for (AccessibleText& text : texts) {
    // findChild searches below the window and not the window itself, which therefore needs its own
    // comparison.
    QWidget* component = window->objectName() == QString::fromStdString(text.name)
                             ? window
                             : window->findChild<QWidget*>(QString::fromStdString(text.name));
    if (component == nullptr) {
      // Texts whose component was not found are handed back to the caller.
      unplaced.push_back(std::move(text));
      continue;
    }
    // An empty text keeps the name taken from the caption, whereas the description is set even
    // when empty and so replaces an earlier one.
    if (!text.text.empty()) component->setAccessibleName(ToQString(text.text));
    component->setAccessibleDescription(ToQString(text.description));
  }
  // Needed a second time: the parts still carry the caption names that the loop may just have
  // replaced on their wholes.
  NameParts(window);
  return unplaced;
}

}  // namespace orvanta::ui
