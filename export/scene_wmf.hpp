#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/picture_scene.hpp"

// A Windows metafile (the memory form, without the placeable header that files on disk carry) of
// lines, ellipses, rectangles and texts, as RTF embeds it in a \wmetafile8 picture: the drawing
// in logical units of an anisotropic window of `width` by `height` starting at 0, 0. Every object
// is created, selected, used and deleted again, so the object table never holds more than the
// three a shape selects.
namespace orvanta {

// 0x00BBGGRR, as the metafile stores a colour.
using WmfColour = std::uint32_t;
constexpr WmfColour WmfRgb(int red, int green, int blue) {
  return static_cast<WmfColour>(red) | (static_cast<WmfColour>(green) << 8) |
         (static_cast<WmfColour>(blue) << 16);
}

enum class WmfAnchor { kLeft, kCentre, kRight };

class WmfWriter {
 public:
  // Logical units are whole numbers from -32768 to 32767; a drawing's extent is kept within.
  WmfWriter(int width, int height);

  // A pen width of 0 is the thinnest line the device draws.
  void Line(int x1, int y1, int x2, int y2, int pen_width, WmfColour colour);
  // No fill when `fill` is empty; no outline when `pen_width` is below 0.
  void Ellipse(int left, int top, int right, int bottom, int pen_width, WmfColour outline,
               std::optional<WmfColour> fill);
  void Rectangle(int left, int top, int right, int bottom, int pen_width, WmfColour outline,
                 std::optional<WmfColour> fill);
  // A line of code page 1252 text whose baseline passes through `y`, at `x` by `anchor`; the
  // font's character height is `size` (the em, not the cell).
  void Text(int x, int y, int size, bool bold, WmfAnchor anchor, std::string_view text,
            WmfColour colour);

  // The metafile: its header, the records, the end record.
  std::string Bytes() const;

 private:
  void Record(std::uint16_t function, std::initializer_list<std::uint16_t> words,
              std::string_view bytes = {});
  void SelectPen(int width, std::optional<WmfColour> colour);
  void SelectBrush(std::optional<WmfColour> colour);
  void DeleteObjects(int count);

  std::string records_;
  std::uint32_t largest_record_ = 0;  // in 16-bit words
};

// The scene as a metafile: points scaled to logical units (twips, or fewer for a scene too large
// for them), sans-serif texts in Arial, which Word and LibreOffice both have or replace.
std::string SceneWmf(const Scene& scene);

// The scene as an RTF picture group, "{\pict\wmetafile8...}": shown at its size in points, or
// smaller to fit `room_width` by `room_height` twips; its text alternative as the picture's
// description; the metafile in lines of hex digits.
std::vector<std::string> RtfPictureLines(const Scene& scene, int room_width, int room_height);

}  // namespace orvanta
