/*
 * Sets the application's font family and picks a fixed-pitch font, changing families only where
 * they are installed.
 */
#include "widgets/program_fonts.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace orvanta::ui {

namespace {

bool Installed(const QString& family) {
  return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

}  // namespace

void UseProgramFont() {
  const QString family = QStringLiteral("DejaVu Sans");
  if (!Installed(family)) return;
  // Starting from the current application font keeps its size and other attributes.
  QFont font = QApplication::font();
  font.setFamily(family);
  QApplication::setFont(font);
}

QFont FixedPitchFont(const QString& preferred) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (const QString& family : {preferred, QStringLiteral("DejaVu Sans Mono")}) {
    if (Installed(family)) {
      // Only the family is replaced, so the desktop's fixed-pitch size stays; the first installed
      // name wins.
      font.setFamily(family);
      break;
    }
  }
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

}  // namespace orvanta::ui
