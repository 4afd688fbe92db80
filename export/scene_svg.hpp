#pragma once

#include <string>

#include "export/picture_scene.hpp"

// A scene as inline SVG for an HTML page (code page 1252 like the page): its size in points, its
// text alternative as the picture's accessible name (role "img", aria-label and title), shapes
// as SVG's own, texts in the page's sans-serif type. A narrow window shrinks it to its width.
namespace orvanta {

std::string SceneSvg(const Scene& scene);

}  // namespace orvanta
