/*
 * Takes the first of two families that is installed, whatever its case, or else the system's
 * fixed-pitch font.
 */
#include "widgets/fixed_pitch_font.hpp"

#include <QFontDatabase>
#include <QStringList>

namespace orvanta::ui {

QFont FixedPitchFont(const QString& preferred) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : {preferred, QStringLiteral("DejaVu Sans Mono")}) {
    // An empty name is skipped, so the default argument leads straight to DejaVu Sans Mono.
    if (!family.isEmpty() && installed.contains(family, Qt::CaseInsensitive)) {
      QFont font(family);
      font.setStyleHint(QFont::TypeWriter);
      return font;
    }
  }
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

}  // namespace orvanta::ui
