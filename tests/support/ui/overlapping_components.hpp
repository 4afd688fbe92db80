#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

namespace orvanta::ui::test {

// The named labels, pictures and bars of a shown window that overlap one another or reach
// outside the window (or outside what the scroll area holding them scrolls through), as "A/B"
// pairs and names. Empty when each sits in a place of its own.
inline QStringList OverlappingComponents(const QWidget& window) {
  QList<const QWidget*> components;
  for (const QWidget* component : window.findChildren<QWidget*>()) {
    if (!component->isVisible() || component->objectName().isEmpty()) continue;
    if (qobject_cast<const QLabel*>(component) == nullptr &&
        qobject_cast<const QProgressBar*>(component) == nullptr) {
      continue;
    }
    components << component;
  }
  QStringList found;
  // A component inside a scroll area must stay within what the area scrolls through, which a
  // window too large for the screen may hold.
  const auto bounds = [&window](const QWidget* component) {
    for (const QWidget* above = component->parentWidget(); above != nullptr && above != &window;
         above = above->parentWidget()) {
      if (const auto* area = qobject_cast<const QScrollArea*>(above); area && area->widget()) {
        return QRect(area->widget()->mapTo(&window, QPoint(0, 0)), area->widget()->size());
      }
    }
    return window.rect();
  };
  for (qsizetype i = 0; i < components.size(); ++i) {
    const QRect place(components[i]->mapTo(&window, QPoint(0, 0)), components[i]->size());
    if (!bounds(components[i]).contains(place)) found << components[i]->objectName();
    for (qsizetype j = i + 1; j < components.size(); ++j) {
      const QRect other(components[j]->mapTo(&window, QPoint(0, 0)), components[j]->size());
      if (place.intersects(other)) {
        found << components[i]->objectName() + QLatin1Char('/') + components[j]->objectName();
      }
    }
  }
  return found;
}

}  // namespace orvanta::ui::test
