/*
 * Chooses the access keys of menus and reads captions without them. AssignAccessKeys strips any
 * mark a text has, doubles its literal "&", and puts a single "&" before the best letter still
 * free in that list. Each list starts with no letters taken, so keys are unique within a menu but
 * may repeat between menus.
 */
#include "widgets/access_keys.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace orvanta::ui {

namespace {

bool UsableKey(QChar character) {
  return character.unicode() < 128 && character.isLetterOrNumber();
}

// Positions in `caption` worth marking, best first: the initials of capitalized words, the
// other word initials, then the rest.
QList<qsizetype> Candidates(const QString& caption) {
  QList<qsizetype> capitals;
  QList<qsizetype> initials;
  QList<qsizetype> others;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (!UsableKey(caption[i])) continue;
    // Any letter or digit before it, accented ones included, puts a character inside a word. A
    // digit that starts a word is not lower case and so ranks with the capitals.
    if (i > 0 && caption[i - 1].isLetterOrNumber()) {
      others.append(i);
    } else {
      (caption[i].isLower() ? initials : capitals).append(i);
    }
  }
  return capitals + initials + others;
}

QString Escaped(const QString& caption) {
  QString text = caption;
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return text;
}

}  // namespace

QString WithoutAccessKey(const QString& text) {
  QString caption;
  caption.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      // "Sa&ve && Exit" becomes "Save & Exit": the second "&" of a pair is kept and skipped, a
      // lone one dropped.
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) caption += text[++i];
      continue;
    }
    caption += text[i];
  }
  return caption;
}

QString MenuCaption(const QObject& owner, const char* name) {
  const QString object_name = QString::fromLatin1(name);
  // An action wins over a menu of the same name.
  if (const auto* action = owner.findChild<QAction*>(object_name)) {
    return WithoutAccessKey(action->text());
  }
  if (const auto* menu = owner.findChild<QMenu*>(object_name)) {
    return WithoutAccessKey(menu->title());
  }
  return {};
}

QChar AccessKeyOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toUpper();
    // Skips the second half of "&&", which would otherwise look like a mark.
    ++i;
  }
  return {};
}

void AssignAccessKeys(const QList<QAction*>& actions) {
  QSet<QChar> used;
  for (QAction* action : actions) {
    if (action->isSeparator() || action->text().isEmpty()) continue;
    const QString caption = WithoutAccessKey(action->text());
    QString text = Escaped(caption);
    for (const qsizetype position : Candidates(caption)) {
      // Upper case makes "s" and "S" one key. After "Save" has taken S, "Save As" gets A.
      const QChar key = caption[position].toUpper();
      if (used.contains(key)) continue;
      used.insert(key);
      // Every "&" before this position was doubled.
      const qsizetype escaped_position = position + caption.left(position).count(QLatin1Char('&'));
      // With A taken, "A & Bill" has its B at 4, or 5 once escaped, giving "A && &Bill".
      text.insert(escaped_position, QLatin1Char('&'));
      break;
    }
    action->setText(text);
  }
}

void AssignAccessKeys(QMenuBar* bar, const QList<QMenu*>& other_menus) {
  AssignAccessKeys(bar->actions());
  for (QAction* entry : bar->actions()) {
    // Submenus are not descended into; they get keys when listed in `other_menus`.
    if (QMenu* menu = entry->menu()) AssignAccessKeys(menu->actions());
  }
  for (QMenu* menu : other_menus) AssignAccessKeys(menu->actions());
}

}  // namespace orvanta::ui
