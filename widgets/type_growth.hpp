#pragma once

class QWidget;

namespace orvanta::ui {

// How much larger the widget's type is than the type the windows were drawn for: 1 for the
// usual desktop type (lines up to 18 pixels) or smaller, else the line height over the
// design's 16-pixel labels (about 2 for type twice the usual size).
// Windows with places and sizes of their own multiply them by it, so that larger type (a
// desktop set to large text) gets room instead of being cut.
double TypeGrowth(const QWidget* widget);

// A size of the design for type that much larger.
int Grown(int design_pixels, double growth);

}  // namespace orvanta::ui
