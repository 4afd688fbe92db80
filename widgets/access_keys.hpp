#pragma once

#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// Access keys (the underlined letter of a menu caption, Alt+letter on the menu bar). The
// catalogue's captions carry none; they are chosen when the captions are put on a menu, so
// that no two entries of one menu share a letter in any language.
namespace orvanta::ui {

// The caption as shown: the access-key mark removed ("&&" stands for a literal "&").
QString WithoutAccessKey(const QString& text);

// The caption of the menu or menu item named `name` among `owner`'s children as the user reads
// it, without its access-key mark; empty when there is none.
QString MenuCaption(const QObject& owner, const char* name);

// The letter a menu text is reached by, upper case; a null QChar when it has none.
QChar AccessKeyOf(const QString& text);

// Gives every entry of `actions` (separators aside) an access key no other entry of the list
// uses. Initials of capitalized words come first, then other word initials, then the other
// letters and digits of the caption, in order; only plain ASCII letters and digits are used,
// since those are on every keyboard. An entry whose letters are all taken keeps no key.
void AssignAccessKeys(const QList<QAction*>& actions);

// The menu bar's own entries, then each of its menus, then each menu in `other_menus`.
void AssignAccessKeys(QMenuBar* bar, const QList<QMenu*>& other_menus = {});

}  // namespace orvanta::ui
