/*
 * Turns a scene into one string of SVG markup. SceneSvg writes the opening tag and the title, then
 * passes each shape to Shape, which picks an element by the variant's type. Elements are appended
 * in scene order, so later shapes lie over earlier ones. Measures pass through Number and colours
 * through Colour, and texts are escaped before they enter the markup.
 */
#include "export/scene_svg.hpp"

#include <cstdio>
#include <type_traits>
#include <variant>

#include "export/result_export.hpp"

namespace orvanta {
namespace {

// A measure with at most two decimals and no trailing zeros: "12", "12.5", "0.25".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  // "12.50" is trimmed to "12.5"; "100.00" becomes "100." and then "100". The two decimals stop
  // the loop at the point, so the zeros of the whole part stay.
  std::string number(text);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  // A small negative such as -0.001 prints as "-0.00" and is trimmed to "-0", so its sign is
  // dropped here.
  if (number == "-0") number = "0";
  return number;
}

std::string Colour(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

std::string Stroke(std::uint32_t colour, double width) {
  return " stroke=\"" + Colour(colour) + "\" stroke-width=\"" + Number(width) + "\"";
}

std::string Shape(const SceneShape& shape) {
  return std::visit(
      [](const auto& s) -> std::string {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, SceneLine>) {
          return "<line x1=\"" + Number(s.x1) + "\" y1=\"" + Number(s.y1) + "\" x2=\"" +
                 Number(s.x2) + "\" y2=\"" + Number(s.y2) + "\"" + Stroke(s.colour, s.line_width) +
                 "/>";
        } else if constexpr (std::is_same_v<S, SceneEllipse>) {
          return "<ellipse cx=\"" + Number(s.cx) + "\" cy=\"" + Number(s.cy) + "\" rx=\"" +
                 Number(s.rx) + "\" ry=\"" + Number(s.ry) + "\" fill=\"none\"" +
                 Stroke(s.colour, s.line_width) + "/>";
        } else if constexpr (std::is_same_v<S, SceneRect>) {
          // A missing fill is written as "none" because SVG fills shapes black by default. A line
          // width of 0 leaves the stroke out, which SVG takes as no outline.
          return "<rect x=\"" + Number(s.x) + "\" y=\"" + Number(s.y) + "\" width=\"" +
                 Number(s.width) + "\" height=\"" + Number(s.height) + "\" fill=\"" +
                 (s.fill ? Colour(*s.fill) : std::string("none")) + "\"" +
                 (s.line_width > 0 ? Stroke(s.colour, s.line_width) : std::string()) + "/>";
        } else {
          const char* anchor = s.anchor == TextAnchor::kMiddle ? "middle"
                               : s.anchor == TextAnchor::kEnd  ? "end"
                                                               : "start";
          return "<text x=\"" + Number(s.x) + "\" y=\"" + Number(s.y) + "\" font-size=\"" +
                 Number(s.size) + "\"" + (s.bold ? " font-weight=\"bold\"" : "") +
                 " text-anchor=\"" + anchor + "\" fill=\"" + Colour(s.colour) + "\">" +
                 EscapeHtmlText(s.text) + "</text>";
        }
      },
      shape);
}

}  // namespace

std::string SceneSvg(const Scene& scene) {
  // The same strings give the size and the viewBox, so one user unit is one point and the shapes
  // need no scaling.
  const std::string width = Number(scene.width);
  const std::string height = Number(scene.height);
  const std::string alternative = EscapeHtmlAttribute(scene.alternative);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-label=\"" +
                    alternative + "\" width=\"" + width + "pt\" height=\"" + height +
                    "pt\" viewBox=\"0 0 " + width + " " + height +
                    "\" style=\"display:block;max-width:100%;height:auto;margin:6pt 0;\" "
                    "font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\">";
  svg += "<title>" + EscapeHtmlText(scene.alternative) + "</title>";
  for (const SceneShape& shape : scene.shapes) {
    svg += "\r\n";
    svg += Shape(shape);
  }
  svg += "\r\n</svg>";
  return svg;
}

}  // namespace orvanta
