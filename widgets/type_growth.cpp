#include "widgets/type_growth.hpp"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace orvanta::ui {

namespace {

// The design's labels are 16 pixels high; the usual desktop type of 9 or 10 points, whose lines
// take up to 18 pixels, fits them as drawn.
constexpr double kDesignLineHeight = 16.0;
constexpr int kUsualLineHeight = 18;

}  // namespace

double TypeGrowth(const QWidget* widget) {
  const int line = widget->fontMetrics().height();
  return line <= kUsualLineHeight ? 1.0 : line / kDesignLineHeight;
}

int Grown(int design_pixels, double growth) {
  return static_cast<int>(std::lround(design_pixels * growth));
}

}  // namespace orvanta::ui
