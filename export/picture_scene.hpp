#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculation/factor_pictures.hpp"
#include "calculation/number_format.hpp"
#include "localization/picture_texts.hpp"

// The pictures of the factors as drawings: scenes of lines, ellipses, rectangles and texts in
// points (1/72 inch), y growing downward, each with its text alternative. The window paints them
// (export/ui/scene_painter.hpp); the exports write them in their own vector forms.
namespace orvanta {

// Colours are 0xRRGGBB.
inline constexpr uint32_t kSceneBlack = 0x000000;

struct SceneLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double line_width = 1;
  uint32_t colour = kSceneBlack;
};

// An ellipse (a circle when rx == ry) by its centre and radii, outlined.
struct SceneEllipse {
  double cx = 0, cy = 0, rx = 0, ry = 0;
  double line_width = 1;
  uint32_t colour = kSceneBlack;
};

// A rectangle by its top left corner and size: filled with `fill` if it has one, then outlined
// unless line_width is 0.
struct SceneRect {
  double x = 0, y = 0, width = 0, height = 0;
  double line_width = 1;
  uint32_t colour = kSceneBlack;
  std::optional<uint32_t> fill;
};

enum class TextAnchor { kStart, kMiddle, kEnd };

// A line of text in the sans-serif type (DejaVu Sans), code page 1252. (x, y) is the point of
// the baseline the anchor names: its start, middle or end. `size` is the type's size in points
// (its em).
struct SceneText {
  double x = 0, y = 0;
  std::string text;
  double size = 10;
  bool bold = false;
  TextAnchor anchor = TextAnchor::kStart;
  uint32_t colour = kSceneBlack;
};

using SceneShape = std::variant<SceneLine, SceneEllipse, SceneRect, SceneText>;

struct Scene {
  double width = 0;  // every shape lies within 0..width, 0..height
  double height = 0;
  std::vector<SceneShape> shapes;
  std::string alternative;  // what the picture shows, in words (code page 1252)
};

// A generous estimate of a text's advance in the scenes' type: no wider in DejaVu Sans (bold or
// not) than this, so texts placed by it never overlap. Ascent and descent are taken as the type's
// own, 0.95 and 0.25 of the size.
double EstimatedTextWidth(std::string_view cp1252, double size, bool bold);
inline constexpr double kTextAscent = 0.95;
inline constexpr double kTextDescent = 0.25;

struct SceneBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};
// The box a text covers by that estimate.
SceneBox EstimatedTextBox(const SceneText& text);

struct SceneOptions {
  std::string_view settings_line = kDefaultSettingsLine;  // how the numbers are written
  double max_width = 0;  // the trees wrap into rows no wider than this; 0 for one row
};

// The factor trees of all the numbers side by side (wrapped into rows by max_width).
Scene BuildTreesScene(const FactorPictures& pictures, const PictureTexts& texts,
                      const SceneOptions& options);
// The Venn diagram with the GCD and the LCM under it as products; for two or three numbers.
// `blank` leaves the circles and the results empty, for a pupil to fill in.
Scene BuildVennScene(const FactorPictures& pictures, const PictureTexts& texts,
                     const SceneOptions& options, bool blank = false);
// The table of prime powers with the GCD and the LCM; for four numbers and more.
Scene BuildTableScene(const FactorPictures& pictures, const PictureTexts& texts,
                      const SceneOptions& options);

// A calculation's pictures, in order: the trees, then the Venn diagram or the table (whichever
// the number of values calls for). Nothing when there are no values.
std::vector<Scene> BuildPictureScenes(const FactorPictures& pictures, const PictureTexts& texts,
                                      const SceneOptions& options);

// Scenes one under another, `gap` points apart, as one scene; their alternatives joined by
// spaces.
Scene StackScenes(std::span<const Scene> scenes, double gap);
// Scenes side by side as long as the row stays within `max_width`, the next row `gap` points
// under the tallest of the last; one under another with `max_width` 0.
Scene ArrangeScenes(std::span<const Scene> scenes, double max_width, double gap);

}  // namespace orvanta
