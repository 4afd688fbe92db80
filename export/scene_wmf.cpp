/*
 * Encodes a scene as Windows metafile records and wraps the result as hex digits in an RTF picture
 * group. SceneWmf scales points to whole logical units and calls one WmfWriter method for each
 * shape; these methods append records to a shared string through Record, which also tracks the
 * largest one. Bytes needs both to write the header, so it is called after the last shape. Each
 * shape creates its objects in a fixed order, because later records refer to them by their place
 * in the object table.
 */
#include "export/scene_wmf.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "export/result_export.hpp"

namespace orvanta {
namespace {

// Record functions and the constants their parameters take.
constexpr std::uint16_t kSetMapMode = 0x0103;
constexpr std::uint16_t kSetBkMode = 0x0102;
constexpr std::uint16_t kSetTextAlign = 0x012E;
constexpr std::uint16_t kSetTextColour = 0x0209;
constexpr std::uint16_t kSetWindowOrg = 0x020B;
constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr std::uint16_t kSelectObject = 0x012D;
constexpr std::uint16_t kDeleteObject = 0x01F0;
constexpr std::uint16_t kCreatePen = 0x02FA;
constexpr std::uint16_t kCreateBrush = 0x02FC;
constexpr std::uint16_t kCreateFont = 0x02FB;
constexpr std::uint16_t kMoveTo = 0x0214;
constexpr std::uint16_t kLineTo = 0x0213;
constexpr std::uint16_t kEllipse = 0x0418;
constexpr std::uint16_t kRectangle = 0x041B;
constexpr std::uint16_t kTextOut = 0x0521;
constexpr std::uint16_t kEndOfFile = 0x0000;

constexpr std::uint16_t kAnisotropic = 8;
constexpr std::uint16_t kTransparent = 1;
constexpr std::uint16_t kSolidPen = 0;
constexpr std::uint16_t kNullPen = 5;
constexpr std::uint16_t kSolidBrush = 0;
constexpr std::uint16_t kNullBrush = 1;
constexpr std::uint16_t kAlignBaseline = 24;
constexpr std::uint16_t kAlignCentre = 6;
constexpr std::uint16_t kAlignRight = 2;

// The words of a record's header: its size (two words) and its function.
constexpr std::uint32_t kRecordHeaderWords = 3;
constexpr std::uint32_t kMetaHeaderWords = 9;

// Values outside the signed range stick at its ends rather than wrap: 40000 becomes 32767, and -1
// is stored as 0xFFFF.
std::uint16_t Word(int value) {
  return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(value, -32768, 32767)));
}

void AppendWord(std::string& bytes, std::uint16_t word) {
  bytes += static_cast<char>(word & 0xFF);
  bytes += static_cast<char>(word >> 8);
}

void AppendDoubleWord(std::string& bytes, std::uint32_t value) {
  AppendWord(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
  AppendWord(bytes, static_cast<std::uint16_t>(value >> 16));
}

// A colour travels as two parameter words, the low one first: 0x000080FF gives 0x80FF, then
// 0x0000.
std::uint16_t Low(WmfColour colour) {
  return static_cast<std::uint16_t>(colour & 0xFFFF);
}
std::uint16_t High(WmfColour colour) {
  return static_cast<std::uint16_t>(colour >> 16);
}

}  // namespace

WmfWriter::WmfWriter(int width, int height) {
  Record(kSetMapMode, {kAnisotropic});
  // Coordinates come y first in the records that take a point.
  Record(kSetWindowOrg, {0, 0});
  // The map mode has to be set before this, since Windows ignores window extents in its fixed
  // modes. The floor of 1 keeps an empty scene from giving a zero extent.
  Record(kSetWindowExt, {Word(std::max(height, 1)), Word(std::max(width, 1))});
  Record(kSetBkMode, {kTransparent});
}

void WmfWriter::Record(std::uint16_t function, std::initializer_list<std::uint16_t> words,
                       std::string_view bytes) {
  // The size counts 16-bit words, header included, and odd bytes round up to match the padding
  // below. A move has two parameter words and so takes 3 + 2 = 5. Padding every record also keeps
  // records_ even in length, which Bytes relies on when it halves it.
  const std::uint32_t size = kRecordHeaderWords + static_cast<std::uint32_t>(words.size()) +
                             static_cast<std::uint32_t>((bytes.size() + 1) / 2);
  largest_record_ = std::max(largest_record_, size);
  AppendDoubleWord(records_, size);
  AppendWord(records_, function);
  for (const std::uint16_t word : words) AppendWord(records_, word);
  records_.append(bytes);
  if (bytes.size() % 2 != 0) records_ += '\0';
}

// Objects take the lowest free place of the object table: the pen 0, the brush 1.
void WmfWriter::SelectPen(int width, std::optional<WmfColour> colour) {
  // Without a colour the pen draws nothing and its colour words are just zeros. The width is a
  // point, of which only x counts, so y stays 0.
  Record(kCreatePen, {colour ? kSolidPen : kNullPen, Word(std::max(width, 0)), 0,
                      Low(colour.value_or(0)), High(colour.value_or(0))});
  // Place 0 is right only while the table is empty, so the pen must be created before any brush.
  Record(kSelectObject, {0});
}

// Call this after SelectPen: the pen then holds place 0 and the brush gets place 1, which is
// selected below.
void WmfWriter::SelectBrush(std::optional<WmfColour> colour) {
  Record(kCreateBrush,
         {colour ? kSolidBrush : kNullBrush, Low(colour.value_or(0)), High(colour.value_or(0)), 0});
  Record(kSelectObject, {1});
}

// Frees places 0 to count - 1 so that the next shape starts with an empty table. The count must
// match what the shape created: one for a line or a text, two for an ellipse or a rectangle.
void WmfWriter::DeleteObjects(int count) {
  for (int index = 0; index < count; ++index) {
    Record(kDeleteObject, {static_cast<std::uint16_t>(index)});
  }
}

void WmfWriter::Line(int x1, int y1, int x2, int y2, int pen_width, WmfColour colour) {
  SelectPen(pen_width, colour);
  Record(kMoveTo, {Word(y1), Word(x1)});
  Record(kLineTo, {Word(y2), Word(x2)});
  DeleteObjects(1);
}

void WmfWriter::Ellipse(int left, int top, int right, int bottom, int pen_width, WmfColour outline,
                        std::optional<WmfColour> fill) {
  // A negative width means no outline, but a pen is still created so that the brush lands in place
  // 1.
  SelectPen(pen_width, pen_width < 0 ? std::nullopt : std::optional(outline));
  SelectBrush(fill);
  Record(kEllipse, {Word(bottom), Word(right), Word(top), Word(left)});
  DeleteObjects(2);
}

void WmfWriter::Rectangle(int left, int top, int right, int bottom, int pen_width,
                          WmfColour outline, std::optional<WmfColour> fill) {
  SelectPen(pen_width, pen_width < 0 ? std::nullopt : std::optional(outline));
  SelectBrush(fill);
  Record(kRectangle, {Word(bottom), Word(right), Word(top), Word(left)});
  DeleteObjects(2);
}

void WmfWriter::Text(int x, int y, int size, bool bold, WmfAnchor anchor, std::string_view text,
                     WmfColour colour) {
  if (text.empty()) return;
  // LOGFONT: a negative height is the em; weight, then italic, underline, strike-out and
  // character set (ANSI), precisions, quality and pitch (variable, Swiss), the face's name.
  std::string face("Arial");
  face += '\0';
  std::string font;
  // The floor of 1 matters because a height of 0 would ask for the default size.
  AppendWord(font, Word(-std::max(size, 1)));
  AppendWord(font, 0);  // width: the font's own
  AppendWord(font, 0);  // escapement
  AppendWord(font, 0);  // orientation
  AppendWord(font, bold ? 700 : 400);
  // The explicit length is needed, as a plain literal would end at its first null byte.
  font += std::string("\0\0\0\0\0\0\0\x22", 8);
  font += face;
  Record(kCreateFont, {}, font);
  Record(kSelectObject, {0});
  Record(kSetTextColour, {Low(colour), High(colour)});
  const std::uint16_t align = anchor == WmfAnchor::kCentre  ? kAlignCentre
                              : anchor == WmfAnchor::kRight ? kAlignRight
                                                            : 0;
  // The baseline flag is combined with the side: centred text gives 24 | 6 = 30, right-aligned
  // text 24 | 2 = 26, and left-aligned text stays at 24.
  Record(kSetTextAlign, {static_cast<std::uint16_t>(kAlignBaseline | align)});
  // TEXTOUT: the length, the text padded to whole words, then the point, y first.
  std::string padded(text);
  // The padding goes in here because the point follows the text; Record would pad only after the
  // point. For "abc" the length word says 3, but four bytes are written.
  if (padded.size() % 2 != 0) padded += '\0';
  std::string record;
  AppendWord(record, Word(static_cast<int>(text.size())));
  record += padded;
  AppendWord(record, Word(y));
  AppendWord(record, Word(x));
  Record(kTextOut, {}, record);
  DeleteObjects(1);
}

std::string WmfWriter::Bytes() const {
  // The total counts the header, the records and the end record in words. With no shapes the
  // constructor's four records take 4 + 5 + 5 + 4 = 18, so the size is 9 + 18 + 3 = 30 words, or
  // 60 bytes.
  const std::uint32_t size =
      kMetaHeaderWords + static_cast<std::uint32_t>(records_.size() / 2) + kRecordHeaderWords;
  std::string bytes;
  bytes.reserve(size * 2);
  AppendWord(bytes, 1);  // in memory
  AppendWord(bytes, static_cast<std::uint16_t>(kMetaHeaderWords));
  AppendWord(bytes, 0x0300);
  AppendDoubleWord(bytes, size);
  AppendWord(bytes, 2);  // the object table's places: a pen and a brush, or a font
  AppendDoubleWord(bytes, largest_record_);
  AppendWord(bytes, 0);
  bytes += records_;
  AppendDoubleWord(bytes, kRecordHeaderWords);
  AppendWord(bytes, kEndOfFile);
  return bytes;
}

namespace {

// Logical units per point: twips, unless the scene's larger side would pass what a word holds.
double UnitsPerPoint(const Scene& scene) {
  constexpr double kLargestExtent = 32000;
  // Up to 1600 points the scale stays at 20; a side of 3200 points gives 10. The 1.0 prevents a
  // division by zero for an empty scene.
  const double side = std::max({scene.width, scene.height, 1.0});
  return std::min(20.0, kLargestExtent / side);
}

// Reverses the byte order: the scene keeps red in the high byte, the metafile in the low one, so
// 0xFF8000 becomes 0x000080FF.
WmfColour Colour(std::uint32_t rgb) {
  return WmfRgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

}  // namespace

std::string SceneWmf(const Scene& scene) {
  const double k = UnitsPerPoint(scene);
  const auto at = [k](double points) { return static_cast<int>(std::lround(points * k)); };
  WmfWriter writer(at(scene.width), at(scene.height));
  for (const SceneShape& shape : scene.shapes) {
    std::visit(
        [&](const auto& s) {
          using S = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<S, SceneLine>) {
            writer.Line(at(s.x1), at(s.y1), at(s.x2), at(s.y2), at(s.line_width), Colour(s.colour));
          } else if constexpr (std::is_same_v<S, SceneEllipse>) {
            // The edges are worked out in points and rounded once, so rounding errors of centre
            // and radius do not add up.
            writer.Ellipse(at(s.cx - s.rx), at(s.cy - s.ry), at(s.cx + s.rx), at(s.cy + s.ry),
                           at(s.line_width), Colour(s.colour), std::nullopt);
          } else if constexpr (std::is_same_v<S, SceneRect>) {
            std::optional<WmfColour> fill;
            if (s.fill) fill = Colour(*s.fill);
            // The test is made before rounding: a very thin outline may round to width 0 and still
            // be drawn as the thinnest line, while a width of 0 becomes -1 and draws none.
            writer.Rectangle(at(s.x), at(s.y), at(s.x + s.width), at(s.y + s.height),
                             s.line_width > 0 ? at(s.line_width) : -1, Colour(s.colour), fill);
          } else {
            const WmfAnchor anchor = s.anchor == TextAnchor::kMiddle ? WmfAnchor::kCentre
                                     : s.anchor == TextAnchor::kEnd  ? WmfAnchor::kRight
                                                                     : WmfAnchor::kLeft;
            writer.Text(at(s.x), at(s.y), at(s.size), s.bold, anchor, s.text, Colour(s.colour));
          }
        },
        shape);
  }
  return writer.Bytes();
}

std::vector<std::string> RtfPictureLines(const Scene& scene, int room_width, int room_height) {
  // Shown in twips; the metafile's own extent in hundredths of a millimetre.
  const double width = std::max(scene.width, 1.0) * 20;
  const double height = std::max(scene.height, 1.0) * 20;
  // The 1.0 keeps a small picture from being enlarged, and one factor for both sides keeps its
  // proportions. A scene of 600 by 400 points is 12000 by 8000 twips; in a room 9000 wide and high
  // enough it shrinks by 0.75 to 9000 by 6000.
  const double shrink = std::min({1.0, room_width / width, room_height / height});
  const auto whole = [](double value) { return std::to_string(std::lround(value)); };
  std::vector<std::string> lines;
  // Only the goal sizes carry the shrink; the metafile keeps its full extent, where 72 points are
  // 2540 units.
  lines.push_back("{\\pict\\wmetafile8\\picw" + whole(scene.width * 2540 / 72) + "\\pich" +
                  whole(scene.height * 2540 / 72) + "\\picwgoal" + whole(width * shrink) +
                  "\\pichgoal" + whole(height * shrink));
  // The text alternative as the picture's description, which Word and LibreOffice give to screen
  // readers; a reader that does not know the group skips it.
  if (!scene.alternative.empty()) {
    lines.push_back("{\\*\\picprop{\\sp{\\sn wzDescription}{\\sv " + EscapeRtf(scene.alternative) +
                    "}}}");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  constexpr std::size_t kBytesALine = 64;
  const std::string bytes = SceneWmf(scene);
  for (std::size_t at = 0; at < bytes.size(); at += kBytesALine) {
    std::string line;
    for (std::size_t i = at; i < std::min(bytes.size(), at + kBytesALine); ++i) {
      // Where char is signed, a byte above 0x7F would be negative and index outside kHex without
      // this cast.
      const auto byte = static_cast<unsigned char>(bytes[i]);
      line += kHex[byte >> 4];
      line += kHex[byte & 0x0F];
    }
    lines.push_back(std::move(line));
  }
  lines.emplace_back("}");
  return lines;
}

}  // namespace orvanta
