/*
 * Draws a scene's shapes in their stored order, so later ones cover earlier ones. Shapes keep
 * their scene coordinates, and the painter's transform places and scales them. Text is measured
 * with the same font and device it is drawn with, so that its anchor holds.
 */
#include "export/ui/scene_painter.hpp"

#include <QColor>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>
#include <type_traits>

#include "text/cp1252.hpp"

namespace orvanta::ui {
namespace {

QColor Colour(uint32_t rgb) {
  // Sets the top byte to full opacity: 0x00336699 becomes 0xFF336699.
  return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000u));
}

QPen Pen(uint32_t colour, double width) {
  QPen pen(Colour(colour));
  pen.setWidthF(width);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

}  // namespace

QFont SceneFont(double size, bool bold, int dpi) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  // Converts device units to points: size 12 at 96 dpi gives 9 points, which is 12 units tall
  // again on that device. A dpi of zero or less counts as 72, which avoids dividing by zero.
  font.setPointSizeF(size * 72.0 / (dpi > 0 ? dpi : 72));
  font.setBold(bold);
  // Positions come from the scene; hinting would move the glyphs off them at small sizes.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void PaintScene(QPainter& painter, const Scene& scene, QPointF origin, double scale) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Translating before scaling keeps `origin` in device units: with origin 10 and scale 2, x = 5
  // lands at 20, where the reverse order would give 30.
  painter.translate(origin);
  painter.scale(scale, scale);
  const int dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 72;
  for (const SceneShape& shape : scene.shapes) {
    std::visit(
        [&](const auto& s) {
          using T = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<T, SceneLine>) {
            painter.setPen(Pen(s.colour, s.line_width));
            painter.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
          } else if constexpr (std::is_same_v<T, SceneEllipse>) {
            painter.setPen(Pen(s.colour, s.line_width));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QPointF(s.cx, s.cy), s.rx, s.ry);
          } else if constexpr (std::is_same_v<T, SceneRect>) {
            const QRectF rect(s.x, s.y, s.width, s.height);
            if (s.fill) painter.fillRect(rect, Colour(*s.fill));
            // Qt draws a pen of width 0 as a one-pixel line, so a rectangle without an outline
            // must skip the drawing.
            if (s.line_width > 0) {
              painter.setPen(Pen(s.colour, s.line_width));
              painter.setBrush(Qt::NoBrush);
              painter.drawRect(rect);
            }
          } else {
            const QFont font = SceneFont(s.size, s.bold, dpi);
            painter.setFont(font);
            painter.setPen(Colour(s.colour));
            const QString text = QString::fromStdString(cp1252::ToUtf8(s.text));
            const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
            // The text is drawn from its left end on the baseline, so the anchor becomes a shift:
            // for x = 100 and a width of 40, middle starts at 80 and end at 60.
            double x = s.x;
            if (s.anchor == TextAnchor::kMiddle) x -= width / 2;
            if (s.anchor == TextAnchor::kEnd) x -= width;
            painter.drawText(QPointF(x, s.y), text);
          }
        },
        shape);
  }
  painter.restore();
}

}  // namespace orvanta::ui
