#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenu>
#include <QMetaEnum>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace orvanta::ui::test {

// What a screen reader finds wanting in a window, through Qt's accessibility interfaces: the
// window itself when its role is not a window's or dialog's or it has no title, and every
// control the user can work with or must read (buttons, fields, lists and their items, menus,
// pictures, progress bars) whose name is empty or only spaces. Each fault is one line,
// "role objectName" (the nearest named widget) with the path of roles down to it; empty when
// nothing is missing.
//
// The walk starts at the window and also visits every widget below it on its own (the pop-up
// menus and drop-down lists, which the tree only reaches while they are open), leaving out the
// other windows it owns. Scroll bars,
// separators and plain layout panes speak by their role and are not asked for a name.
class AccessibilityWalk {
 public:
  static QStringList Faults(QWidget& window) {
    AccessibilityWalk walk;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    if (root == nullptr) return {QStringLiteral("no accessible interface for the window")};
    const QAccessible::Role role = root->role();
    if (role != QAccessible::Window && role != QAccessible::Dialog) {
      walk.faults_
          << QStringLiteral("window %1 has the role %2").arg(window.objectName(), RoleName(role));
    }
    if (root->text(QAccessible::Name).trimmed().isEmpty()) {
      walk.faults_ << QStringLiteral("window %1 has no name").arg(window.objectName());
    }
    walk.Visit(root, RoleName(role));
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (InAnotherWindow(widget, &window)) continue;
      if (QAccessibleInterface* part = QAccessible::queryAccessibleInterface(widget)) {
        walk.Visit(part, QStringLiteral("…/") + RoleName(part->role()));
      }
    }
    return walk.faults_;
  }

  // Whether a control of this role must carry a name of its own.
  static bool NeedsName(QAccessible::Role role) {
    switch (role) {
      case QAccessible::PushButton:
      case QAccessible::CheckBox:
      case QAccessible::RadioButton:
      case QAccessible::ComboBox:
      case QAccessible::EditableText:
      case QAccessible::SpinBox:
      case QAccessible::List:
      case QAccessible::ListItem:
      case QAccessible::Table:
      case QAccessible::Tree:
      case QAccessible::TreeItem:
      case QAccessible::MenuBar:
      case QAccessible::PopupMenu:
      case QAccessible::MenuItem:
      case QAccessible::PageTab:
      case QAccessible::PageTabList:
      case QAccessible::Slider:
      case QAccessible::Dial:
      case QAccessible::ProgressBar:
      case QAccessible::Link:
      case QAccessible::ButtonMenu:
      case QAccessible::ButtonDropDown:
      case QAccessible::Graphic:
      case QAccessible::Document:
        return true;
      default:
        return false;
    }
  }

  static QString RoleName(QAccessible::Role role) {
    const char* name = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return name != nullptr ? QString::fromLatin1(name) : QString::number(role);
  }

 private:
  // A widget of another window the window owns (the main window's splash), which is walked on
  // its own; the pop-ups of menus and lists belong to the window.
  static bool InAnotherWindow(const QWidget* widget, const QWidget* window) {
    for (const QWidget* up = widget; up != nullptr && up != window; up = up->parentWidget()) {
      if (up->isWindow() && up->windowType() != Qt::Popup) return true;
    }
    return false;
  }

  void Visit(QAccessibleInterface* part, const QString& path) {
    if (part == nullptr || !part->isValid()) return;
    // The same control reached twice (through the tree and on its own) counts once.
    const QAccessible::Id id = QAccessible::uniqueId(part);
    if (seen_.contains(id)) return;
    seen_.insert(id);
    const QAccessible::Role role = part->role();
    if (role == QAccessible::Separator) return;
    if (NeedsName(role) && part->text(QAccessible::Name).trimmed().isEmpty()) {
      faults_ << QStringLiteral("%1 %2 (%3)").arg(RoleName(role), OwnerName(part), path);
    }
    if (role == QAccessible::ScrollBar) return;
    for (int i = 0; i < part->childCount(); ++i) {
      QAccessibleInterface* child = part->child(i);
      if (child != nullptr) Visit(child, path + QLatin1Char('/') + RoleName(child->role()));
    }
  }

  // The objectName of the control, or of the nearest named widget that holds it.
  static QString OwnerName(QAccessibleInterface* part) {
    for (QAccessibleInterface* up = part; up != nullptr; up = up->parent()) {
      if (const QObject* object = up->object(); object != nullptr) {
        if (!object->objectName().isEmpty()) return object->objectName();
        if (const auto* menu = qobject_cast<const QMenu*>(object)) {
          if (!menu->title().isEmpty()) return QStringLiteral("menu \"%1\"").arg(menu->title());
        }
      }
      if (up->role() == QAccessible::Window || up->role() == QAccessible::Dialog) break;
    }
    return QStringLiteral("?");
  }

  QSet<QAccessible::Id> seen_;
  QStringList faults_;
};

}  // namespace orvanta::ui::test
