#pragma once

#include <QFont>
#include <QPointF>
#include <QSizeF>

#include "export/picture_scene.hpp"

class QPainter;

// Draws the scenes of the pictures of the factors with any QPainter: a widget, an image, a PDF
// writer or a printer. Needs only Qt GUI, so that the command line's PDF module can use it.
namespace orvanta::ui {

// The scenes' type (DejaVu Sans) at `size` points on a device of `dpi` dots per inch: `size`
// device units tall at scale 1, whatever the device.
QFont SceneFont(double size, bool bold, int dpi);

// Paints `scene` with its top left corner at `origin` (device units), `scale` device units to
// the point. The painter's state is left as it was.
void PaintScene(QPainter& painter, const Scene& scene, QPointF origin = {}, double scale = 1.0);

// The scene's size in device units at `scale`.
inline QSizeF SceneSize(const Scene& scene, double scale = 1.0) {
  return {scene.width * scale, scene.height * scale};
}

}  // namespace orvanta::ui
