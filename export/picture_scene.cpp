/*
 * Lays out factor trees, a Venn diagram and a table of prime exponents as scenes: lists of lines,
 * ellipses, rectangles and texts with a size and a description in words. BuildPictureScenes calls
 * one builder per picture; each works from the top left corner with y growing downwards, and
 * finished scenes are joined by shifting their shapes in ArrangeScenes. No font is consulted:
 * column widths, ring sizes, circle radii and line breaks all follow from EstimatedTextWidth, so a
 * change to its estimates moves every layout. Texts are placed by their baseline, which is why
 * ascent and descent recur in the arithmetic.
 */
#include "export/picture_scene.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "calculation/working_values.hpp"

namespace orvanta {
namespace {

constexpr double kTextSize = 10;   // numbers and factors
constexpr double kTitleSize = 10;  // the pictures' titles, bold
// Also the row height that Fits tests in the Venn regions, so the test and the drawing change
// together.
constexpr double kLineHeight = 14;
constexpr double kMargin = 6;
constexpr double kLevelGap = 32;  // from one level of a tree to the next
constexpr double kTreeGap = 24;   // between trees side by side
constexpr double kRingPadding = 4;

// Indexed by a number's position in the diagram; a circle and its label share the entry. Three
// entries are enough because Circles returns two or three circles.
constexpr std::array<uint32_t, 3> kCircleColours = {0x1F5FAF, 0xB03A2E, 0x1E8449};
constexpr uint32_t kRuleColour = 0x606060;
constexpr uint32_t kHeadingFill = 0xE8E8E8;

// Fills in %1 first and %2 second. With `second` left out, a %2 in the text is removed, not kept.
std::string Replaced(std::string text, std::string_view first, std::string_view second = {}) {
  for (auto [mark, with] : {std::pair{std::string_view("%1"), first}, {"%2", second}}) {
    // The search goes on after the inserted text, so a value that holds its own mark can't make
    // the loop endless.
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + with.size())) {
      text.replace(at, mark.size(), with);
    }
  }
  return text;
}

// The detour through double loses nothing, since a double holds every 32-bit integer exactly.
std::string Number(int32_t value, std::string_view settings_line) {
  return PFormatNumInt(settings_line, static_cast<double>(value));
}

// For the GCD and LCM, which stay in mpz_class throughout: the LCM of a few 32-bit numbers can be
// too large for int32_t or for an exact double.
std::string Number(const mpz_class& value, std::string_view settings_line) {
  const Config_Numerica config = Ler_Config(settings_line);
  return FormatNumInt(value, std::string(1, config.SimboloA), config.Agrupamento);
}

std::string ResultsSentence(const FactorPictures& pictures, const PictureTexts& texts,
                            std::string_view settings_line) {
  return texts.gcd + " = " + Number(pictures.gcd, settings_line) + ", " + texts.lcm + " = " +
         Number(pictures.lcm, settings_line);
}

// Moves a shape in place. A line has two endpoints to shift, while radii and sizes are relative
// and stay as they are; the last branch serves the shapes placed by a single x and y.
void Translate(SceneShape& shape, double dx, double dy) {
  std::visit(
      [&](auto& s) {
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, SceneLine>) {
          s.x1 += dx, s.x2 += dx, s.y1 += dy, s.y2 += dy;
        } else if constexpr (std::is_same_v<T, SceneEllipse>) {
          s.cx += dx, s.cy += dy;
        } else {
          s.x += dx, s.y += dy;
        }
      },
      shape);
}

// Lines of text no wider than `width` (at least one piece a line), the pieces joined by spaces.
std::vector<std::string> Wrapped(const std::vector<std::string>& pieces, double width, double size,
                                 bool bold) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& piece : pieces) {
    std::string longer = line.empty() ? piece : line + ' ' + piece;
    // The test for an empty line lets a piece wider than `width` through on a line of its own;
    // without it an empty line would be pushed first.
    if (!line.empty() && EstimatedTextWidth(longer, size, bold) > width) {
      lines.push_back(std::move(line));
      line = piece;
    } else {
      line = std::move(longer);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The GCD and LCM lines under a Venn diagram or a table, from `top`, wrapped at `width`.
double AddResults(Scene& scene, const FactorPictures& pictures, const PictureTexts& texts,
                  std::string_view settings_line, double top, double width, bool blank) {
  double y = top;
  // Captures `y` by reference, so the second call goes on under the last line of the first.
  const auto add = [&](const std::string& name, std::span<const int32_t> factors,
                       const mpz_class& value) {
    std::vector<std::string> pieces;
    if (blank) {
      pieces.push_back(name + " = ______________");
    } else {
      // Pieces are the units that Wrapped never splits: the name keeps its equals sign, and each
      // factor keeps the multiplication sign after it, so no line begins with one. Factors 2 and 3
      // with value 6 give "name =", "2 ×", "3", "= 6".
      pieces.push_back(name + " =");
      for (std::size_t i = 0; i < factors.size(); ++i) {
        pieces.push_back(Number(factors[i], settings_line) +
                         (i + 1 < factors.size() ? " \xD7" : ""));
      }
      // A single factor is already the value, so "= 3" isn't followed by a second "= 3". With no
      // factors, as for a GCD of 1, the value directly follows the name's own equals sign.
      if (factors.size() != 1) {
        if (factors.empty())
          pieces.push_back(Number(value, settings_line));
        else
          pieces.push_back("= " + Number(value, settings_line));
      }
    }
    for (const std::string& line : Wrapped(pieces, width, kTextSize, false)) {
      // Steps down before the text is added because `y` is a baseline: the first line sits one
      // line height under `top`.
      y += kLineHeight;
      scene.shapes.push_back(SceneText{kMargin, y, line, kTextSize, false, TextAnchor::kStart});
      // A piece too wide to wrap can pass `width`, so the scene grows to hold it.
      scene.width = std::max(scene.width, kMargin * 2 + EstimatedTextWidth(line, kTextSize, false));
    }
  };
  add(texts.gcd, pictures.gcd_factors, pictures.gcd);
  add(texts.lcm, pictures.lcm_factors, pictures.lcm);
  // The bottom of the last line's descenders, not its baseline; callers add only their margin.
  return y + kTextDescent * kTextSize;
}

// ---- Trees ----

Scene TreeScene(const FactorTree& tree, const PictureTexts& texts, std::string_view settings_line) {
  Scene scene;

  // Composite nodes (the root and the quotients) stand in the right column, the primes split
  // off in the left one, so the tree reads like the division table.
  const double half_height = kTextSize * (kTextAscent + kTextDescent) / 2 + kRingPadding;
  double left_width = 0;
  double right_width = 0;
  // The first pass only measures, as both columns' widths must be known before any node has an x.
  // The side comes from the index: a node with a parent goes left at an odd index and right at an
  // even one, so `nodes` must keep each split-off prime at an odd place. The root is measured bold
  // because it is drawn bold.
  for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
    const double text =
        EstimatedTextWidth(Number(tree.nodes[i].value, settings_line), kTextSize, i == 0);
    // A ring is never narrower than it is high.
    const double w =
        tree.nodes[i].prime ? std::max(text + 2 * kRingPadding, 2 * half_height) + 2 : text;
    const bool left = tree.nodes[i].parent.has_value() && i % 2 == 1;
    (left ? left_width : right_width) = std::max(left ? left_width : right_width, w);
  }
  const double column_gap = 18;
  // A tree that is only a root has no left column, and then takes no gap either.
  const double body_width = left_width > 0 ? left_width + column_gap + right_width : right_width;
  const double width = body_width;
  const double left_x = left_width / 2;
  const double right_x = (left_width > 0 ? left_width + column_gap : 0) + right_width / 2;
  // Puts the top of a ring round the root at exactly y = 0: the ring's middle lies half of ascent
  // minus descent above the baseline, and its half height is half of ascent plus descent, plus the
  // padding.
  const double first_y = kTextSize * kTextAscent + kRingPadding;

  for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
    const FactorTreeNode& node = tree.nodes[i];
    const bool left = node.parent.has_value() && i % 2 == 1;
    const double x = left ? left_x : right_x;
    const double baseline = first_y + static_cast<double>(node.depth) * kLevelGap;
    // Halfway between the text's ascent and descent, so that the ring is centred on the digits and
    // not on the baseline.
    const double middle = baseline - kTextSize * (kTextAscent - kTextDescent) / 2;
    const std::string label = Number(node.value, settings_line);
    const bool root = !node.parent;
    scene.shapes.push_back(SceneText{x, baseline, label, kTextSize, root, TextAnchor::kMiddle});
    if (node.prime) {
      const double rx = EstimatedTextWidth(label, kTextSize, root) / 2 + kRingPadding;
      // The horizontal radius never falls below the vertical one: a narrow number gets a circle, a
      // wide one an ellipse.
      scene.shapes.push_back(SceneEllipse{x, middle, std::max(rx, half_height), half_height});
    }
    if (node.parent) {
      // Relies on a parent being exactly one level above its child.
      const double parent_baseline = baseline - kLevelGap;
      const double parent_bottom =
          parent_baseline - kTextSize * (kTextAscent - kTextDescent) / 2 + half_height;
      // The prime's branch leaves from under the parent's first digits, the quotient's from
      // under its middle, so that a wide number's branches still part like a V.
      const FactorTreeNode& parent = tree.nodes[*node.parent];
      const double parent_half =
          EstimatedTextWidth(Number(parent.value, settings_line), kTextSize, !parent.parent) / 2;
      // Starts 8 units in from the left edge of the parent's text. A bold four-digit parent
      // without separators is 28 wide, half of it 14, so the branch starts 6 left of the middle; a
      // bold "12" has a half width of 7, and the max keeps the start at the middle.
      const double from = left ? right_x - std::max(0.0, parent_half - 8) : right_x;
      scene.shapes.push_back(
          SceneLine{from, parent_bottom + 1, x, middle - half_height - 1, 0.8, kRuleColour});
    }
    // Taken over all nodes, with one unit spare below the lowest ring.
    scene.height = std::max(scene.height, middle + half_height + 1);
  }
  scene.width = width;
  // The number 1 has no prime factors to list, so it has a sentence of its own.
  if (tree.nodes.size() == 1 && tree.number == 1) {
    scene.alternative = texts.tree_of_one;
  } else {
    const std::vector<int32_t> leaves = tree.Leaves();
    scene.alternative = Replaced(texts.tree_alternative, Number(tree.number, settings_line),
                                 FactorsJoined(leaves, settings_line));
  }
  return scene;
}

// ---- The Venn diagram ----

struct Circle {
  double cx, cy, r;
};

// The margin shrinks the circle here and enlarges it in Outside. A point within the margin of the
// outline is therefore neither inside nor outside, and that keeps text off the line.
bool Inside(const Circle& c, double x, double y, double margin) {
  return std::hypot(x - c.cx, y - c.cy) < c.r - margin;
}
bool Outside(const Circle& c, double x, double y, double margin) {
  return std::hypot(x - c.cx, y - c.cy) > c.r + margin;
}

// Each circle passes through the others' centres, and the leftmost and topmost points lie at 0.
// With three, the centres form an equilateral triangle: for r = 50 they are (50, 50), (100, 50)
// and about (75, 93.3). A count other than 2 gives three circles.
std::vector<Circle> Circles(std::size_t count, double r) {
  const double d = r;  // the centres' distance
  if (count == 2) return {{r, r, r}, {r + d, r, r}};
  return {{r, r, r}, {r + d, r, r}, {r + d / 2, r + d * std::sqrt(3.0) / 2, r}};
}

// Where a region's factors are centred.
std::pair<double, double> Anchor(const std::vector<Circle>& circles, unsigned members) {
  // Bit i of `members` stands for circles[i], so 1, 2 and 4 are single circles, 3, 5 and 6 pairs,
  // and 7 all three.
  const double r = circles[0].r;
  if (circles.size() == 2) {
    const double y = circles[0].cy;
    // With r = 50 the part of the first circle outside the second spans x from 0 to 50 on the
    // centre line, and the anchor is its middle, 25. The shared part spans 50 to 100, with its
    // anchor at 75.
    if (members == 1) return {circles[0].cx - r * 0.5, y};
    if (members == 2) return {circles[1].cx + r * 0.5, y};
    return {(circles[0].cx + circles[1].cx) / 2, y};
  }
  double gx = 0, gy = 0;
  for (const Circle& c : circles) gx += c.cx / 3, gy += c.cy / 3;
  // Moves (x, y) a further `t` along the ray from the other point. The two points must differ, as
  // their distance is a divisor; for the centres from Circles they do.
  const auto away = [&](double x, double y, double fromx, double fromy, double t) {
    const double length = std::hypot(x - fromx, y - fromy);
    return std::pair{x + (x - fromx) / length * t, y + (y - fromy) / length * t};
  };
  if (members == 7) return {gx, gy};
  for (std::size_t i = 0; i < 3; ++i) {
    if (members == 1u << i) return away(circles[i].cx, circles[i].cy, gx, gy, r * 0.45);
  }
  // A pair: halfway between its centres, pushed away from the third.
  std::size_t a = 0, b = 0, k = 0;
  std::array<std::size_t, 3> order{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    // Sorts the indices into the two set bits and the clear one: for 5, `order` gets 0 and 2 and
    // `k` is 1. Only pairs reach this loop, so `order` is filled exactly twice.
    if (members & (1u << i))
      order[n++] = i;
    else
      k = i;
  }
  a = order[0], b = order[1];
  const double mx = (circles[a].cx + circles[b].cx) / 2, my = (circles[a].cy + circles[b].cy) / 2;
  // For r = 50 and the upper two circles, the midpoint (75, 50) moves 24 up to (75, 26), about the
  // middle of the strip between the top of their overlap, near 6.7, and the top of the third
  // circle, near 43.3.
  return away(mx, my, circles[k].cx, circles[k].cy, r * 0.48);
}

// Keeps the block's centre instead of baselines: Fits and the drawing both work out the rows from
// it, and moving the block means changing one point.
struct RegionText {
  std::vector<std::string> lines;
  double cx = 0, cy = 0;
};

// The lines of a region's factors centred on (cx, cy); whether each one lies inside exactly its
// circles.
bool Fits(const std::vector<Circle>& circles, unsigned members, const RegionText& block) {
  const double height = static_cast<double>(block.lines.size()) * kLineHeight;
  double top = block.cy - height / 2;
  for (const std::string& line : block.lines) {
    const double w = EstimatedTextWidth(line, kTextSize, false);
    const SceneBox box{block.cx - w / 2, top, block.cx + w / 2, top + kLineHeight};
    // The corners are enough to prove a box inside a circle, but not outside one: an arc can bulge
    // through the top or bottom edge between two corners. The two edge middles are there to catch
    // that.
    for (auto [x, y] : {std::pair{box.left, box.top},
                        {box.right, box.top},
                        {box.left, box.bottom},
                        {box.right, box.bottom},
                        {block.cx, box.top},
                        {block.cx, box.bottom}}) {
      for (std::size_t i = 0; i < circles.size(); ++i) {
        const bool member = (members & (1u << i)) != 0;
        if (member ? !Inside(circles[i], x, y, 2) : !Outside(circles[i], x, y, 2)) return false;
      }
    }
    top += kLineHeight;
  }
  return true;
}

// The region's factors in lines, tried from one line to one factor a line, placed at the
// radius `r`; nothing when none fits.
std::optional<RegionText> PlaceRegion(const std::vector<Circle>& circles, unsigned members,
                                      const std::vector<std::string>& factors) {
  const auto [cx, cy] = Anchor(circles, members);
  // An empty region fits at any radius, so it never makes the circles grow.
  if (factors.empty()) return RegionText{{}, cx, cy};
  // Prefers the fewest lines. Factors 2, 2, 3, 5 are tried as one line of four, then as three and
  // one, then two and two. The count is unsigned, and the loop ends when it reaches 0.
  for (std::size_t per_line = factors.size(); per_line >= 1; --per_line) {
    RegionText block{{}, cx, cy};
    for (std::size_t i = 0; i < factors.size(); i += per_line) {
      std::string line;
      for (std::size_t j = i; j < std::min(factors.size(), i + per_line); ++j) {
        if (j > i) line += "  ";
        line += factors[j];
      }
      block.lines.push_back(line);
    }
    if (Fits(circles, members, block)) return block;
    // Fewer per line only helps while the block is wider than it is tall.
    const double width = EstimatedTextWidth(block.lines.front(), kTextSize, false);
    // Three one-digit factors, two to a line, are 19.2 wide and 28 high, so the search stops there
    // without trying one a line, and the caller goes on to a larger radius.
    if (width < static_cast<double>(block.lines.size()) * kLineHeight) break;
  }
  return std::nullopt;
}

}  // namespace

// Adds up one advance per byte in ems and scales by the size: "12" at size 10 is 12.8 wide, or 14
// in bold. Kerning and shaping play no part.
double EstimatedTextWidth(std::string_view cp1252, double size, bool bold) {
  // DejaVu Sans's advances, a little rounded up: digits 0.64 em (bold 0.70), the widest capitals
  // and "m"/"w" near 1 em.
  double em = 0;
  for (char byte : cp1252) {
    // Plain char may be signed, and then a byte such as 0xD7 would be negative and match none of
    // the comparisons above 0x7F.
    const auto c = static_cast<unsigned char>(byte);
    // The order of the tests matters: M and W must come before the A to Z range, or they would
    // count as ordinary capitals.
    if (c >= '0' && c <= '9')
      em += bold ? 0.70 : 0.64;
    else if (c == 0xD7 || c == '=' || c == '+' || c == '<' || c == '>')
      em += 0.86;  // the mathematical signs are wide in DejaVu Sans
    else if (c == ' ')
      em += bold ? 0.35 : 0.32;
    else if (c == '.' || c == ',' || c == ':' || c == ';' || c == 'i' || c == 'l' || c == 'j' ||
             c == '\'' || c == '|' || c == '!')
      em += bold ? 0.40 : 0.34;
    else if (c == 'm' || c == 'w' || c == 'M' || c == 'W' || c == 0xC6 || c == 0xE6 || c == 0x8C ||
             c == 0x9C)
      em += bold ? 1.1 : 1.0;
    else if (c >= 'A' && c <= 'Z')
      em += bold ? 0.84 : 0.78;
    else
      em += bold ? 0.72 : 0.66;
  }
  return em * size;
}

// The anchor decides which point of the text `x` is. A middle-anchored text 12.8 wide at x = 50
// spans 43.6 to 56.4.
SceneBox EstimatedTextBox(const SceneText& text) {
  const double width = EstimatedTextWidth(text.text, text.size, text.bold);
  double left = text.x;
  if (text.anchor == TextAnchor::kMiddle) left -= width / 2;
  if (text.anchor == TextAnchor::kEnd) left -= width;
  return {left, text.y - kTextAscent * text.size, left + width, text.y + kTextDescent * text.size};
}

// Sets the trees side by side under one title and starts a new row when the next would pass
// `max_width`; a `max_width` of 0 keeps them all in one row.
Scene BuildTreesScene(const FactorPictures& pictures, const PictureTexts& texts,
                      const SceneOptions& options) {
  Scene scene;
  const double title_y = kMargin + kTitleSize * kTextAscent;
  scene.shapes.push_back(
      SceneText{kMargin, title_y, texts.tree_title, kTitleSize, true, TextAnchor::kStart});
  scene.width = kMargin * 2 + EstimatedTextWidth(texts.tree_title, kTitleSize, true);
  double x = kMargin;
  double row_top = title_y + kTextDescent * kTitleSize + 8;
  double row_height = 0;
  for (const FactorTree& tree : pictures.trees) {
    Scene one = TreeScene(tree, texts, options.settings_line);
    // The first tree of a row is placed even when it is too wide, since a new row would not help
    // it. For trees 60 wide and a limit of 200, the second starts at 90 and ends with its margin
    // at 156; the third would start at 174 and reach 240, so it wraps.
    if (x > kMargin && options.max_width > 0 && x + one.width + kMargin > options.max_width) {
      x = kMargin;
      row_top += row_height + kTreeGap;
      // Reset so that the new row's height comes from its own trees and not from a taller one
      // above.
      row_height = 0;
    }
    for (SceneShape& shape : one.shapes) {
      Translate(shape, x, row_top);
      scene.shapes.push_back(std::move(shape));
    }
    scene.width = std::max(scene.width, x + one.width + kMargin);
    row_height = std::max(row_height, one.height);
    scene.height = std::max(scene.height, row_top + row_height + kMargin);
    x += one.width + kTreeGap;
    if (!scene.alternative.empty()) scene.alternative += ' ';
    scene.alternative += one.alternative;
  }
  return scene;
}

// Finds the circles' size first, then shifts everything below the title and draws it. With `blank`
// the regions and results are left for the reader to fill in; every region is then empty, so the
// first radius is taken.
Scene BuildVennScene(const FactorPictures& pictures, const PictureTexts& texts,
                     const SceneOptions& options, bool blank) {
  Scene scene;
  if (!pictures.venn) return scene;
  const VennDiagram& venn = *pictures.venn;
  const std::string_view settings = options.settings_line;

  // The smallest radius at which every region's factors fit inside it.
  std::vector<RegionText> blocks;
  std::vector<Circle> circles;
  for (double r = 50;; r += 4) {
    // Positions depend on the radius, so each attempt starts afresh and drops the blocks placed at
    // the previous one.
    circles = Circles(venn.numbers.size(), r);
    blocks.clear();
    bool fits = true;
    for (const VennRegion& region : venn.regions) {
      std::vector<std::string> factors;
      if (!blank) {
        for (int32_t f : region.factors) factors.push_back(Number(f, settings));
      }
      std::optional<RegionText> block = PlaceRegion(circles, region.members, factors);
      if (!block) {
        fits = false;
        break;
      }
      blocks.push_back(std::move(*block));
    }
    // The limit ends the search even if some region never fits.
    if (fits || r > 2000) break;
  }

  // The numbers' names over their circles (the third's under it).
  const double title_y = kMargin + kTitleSize * kTextAscent;
  scene.shapes.push_back(
      SceneText{kMargin, title_y, texts.venn_title, kTitleSize, true, TextAnchor::kStart});
  // Room between the title and the circles for the numbers written over them.
  const double label_band = kLineHeight + 4;
  const double top = title_y + kTextDescent * kTitleSize + 6 + label_band;
  double diagram_width = 0;
  double diagram_bottom = 0;
  for (std::size_t i = 0; i < circles.size(); ++i) {
    circles[i].cx += kMargin;
    circles[i].cy += top;
    diagram_width = std::max(diagram_width, circles[i].cx + circles[i].r + kMargin);
    diagram_bottom = std::max(diagram_bottom, circles[i].cy + circles[i].r);
  }
  // The same shift as the circles got, or the factors would no longer lie in the regions they were
  // tested against.
  for (RegionText& block : blocks) block.cx += kMargin, block.cy += top;
  for (std::size_t i = 0; i < circles.size(); ++i) {
    const Circle& c = circles[i];
    scene.shapes.push_back(SceneEllipse{c.cx, c.cy, c.r, c.r, 1.5, kCircleColours[i]});
    const std::string label = Number(venn.numbers[i], settings);
    // The third circle's top lies within the other two, so its label goes below, where the space
    // is free.
    const bool under = i == 2;
    const double y = under ? c.cy + c.r + kLineHeight : c.cy - c.r - 5;
    double x = c.cx;
    // Two centres are only one radius apart, so the labels move half a radius outwards: for r = 50
    // they stand 100 apart instead of 50.
    if (circles.size() == 2) x = i == 0 ? c.cx - c.r / 2 : c.cx + c.r / 2;
    scene.shapes.push_back(
        SceneText{x, y, label, kTextSize, true, TextAnchor::kMiddle, kCircleColours[i]});
    diagram_width =
        std::max(diagram_width, x + EstimatedTextWidth(label, kTextSize, true) / 2 + kMargin);
    if (under) diagram_bottom = std::max(diagram_bottom, y + kTextDescent * kTextSize);
  }
  for (const RegionText& block : blocks) {
    // Starts at the block's top, as Fits does, and then goes down to the baseline that centres the
    // text within its line height.
    double baseline = block.cy - static_cast<double>(block.lines.size()) * kLineHeight / 2 +
                      (kLineHeight + kTextSize * (kTextAscent - kTextDescent)) / 2;
    for (const std::string& line : block.lines) {
      scene.shapes.push_back(
          SceneText{block.cx, baseline, line, kTextSize, false, TextAnchor::kMiddle});
      baseline += kLineHeight;
    }
  }
  scene.width =
      std::max(diagram_width, kMargin * 2 + EstimatedTextWidth(texts.venn_title, kTitleSize, true));
  // The results may use the whole allowed width even under a narrow diagram, or 400 units when
  // there is no limit.
  const double wrap = std::max(scene.width - 2 * kMargin,
                               options.max_width > 0 ? options.max_width - 2 * kMargin : 400.0);
  // Must follow the setting of scene.width, which AddResults reads and may enlarge.
  scene.height =
      AddResults(scene, pictures, texts, settings, diagram_bottom + 4, wrap, blank) + kMargin;

  // In words, in the order a reader goes round the diagram.
  const auto name_of = [&](std::size_t i) { return Number(venn.numbers[i], settings); };
  const auto factors_of = [&](unsigned members) {
    const VennRegion& region = venn.Region(members);
    return region.factors.empty() ? texts.none : NumbersJoined(region.factors, settings);
  };
  if (blank) {
    // Joins all numbers but the last, then adds `list_and` and the last: for 12, 18 and 30, the
    // joined part holds 12 and 18.
    std::vector<int32_t> numbers = venn.numbers;
    std::string list = NumbersJoined(std::span(numbers).first(numbers.size() - 1), settings) +
                       texts.list_and + name_of(numbers.size() - 1);
    // Returns before the factors and results are put into words, so the description of a blank
    // diagram doesn't give them away.
    scene.alternative = Replaced(texts.venn_blank, list);
    return scene;
  }
  std::string words;
  const auto say = [&](const std::string& where, unsigned members) {
    words += where + texts.colon + factors_of(members) + ". ";
  };
  // The masks follow the numbers' order: 5 is the first and third together, 6 the second and
  // third. For two numbers the order is left, shared, right.
  if (venn.numbers.size() == 2) {
    say(Replaced(texts.only_in, name_of(0)), 1);
    say(texts.in_both, 3);
    say(Replaced(texts.only_in, name_of(1)), 2);
  } else {
    say(Replaced(texts.only_in, name_of(0)), 1);
    say(Replaced(texts.only_in, name_of(1)), 2);
    say(Replaced(texts.only_in, name_of(2)), 4);
    say(Replaced(texts.in_two, name_of(0), name_of(1)), 3);
    say(Replaced(texts.in_two, name_of(0), name_of(2)), 5);
    say(Replaced(texts.in_two, name_of(1), name_of(2)), 6);
    say(texts.in_all_three, 7);
  }
  scene.alternative = words + ResultsSentence(pictures, texts, settings);
  return scene;
}

// Measures the columns, then draws shading, frame, rules and texts in that order, so that drawing
// the list in sequence keeps the shading underneath.
Scene BuildTableScene(const FactorPictures& pictures, const PictureTexts& texts,
                      const SceneOptions& options) {
  Scene scene;
  if (!pictures.table) return scene;
  const PrimePowerTable& table = *pictures.table;
  const std::string_view settings = options.settings_line;
  const double title_y = kMargin + kTitleSize * kTextAscent;
  scene.shapes.push_back(
      SceneText{kMargin, title_y, texts.table_title, kTitleSize, true, TextAnchor::kStart});

  // Column widths: the first holds the numbers and the two results' names, the others a prime
  // over its exponents.
  const double padding = 6;
  // One entry per table row, in row order; its length must equal `rows` below, as the results'
  // rows are found by counting back from the end.
  std::vector<std::string> first = {texts.table_number};
  for (int32_t n : table.numbers) first.push_back(Number(n, settings));
  first.push_back(texts.table_gcd);
  first.push_back(texts.table_lcm);
  double first_width = 0;
  // Everything is measured in bold, the wider face, though the numbers' own rows are drawn in the
  // normal one.
  for (const std::string& t : first) {
    first_width = std::max(first_width, EstimatedTextWidth(t, kTextSize, true) + 2 * padding);
  }
  std::vector<double> widths;
  for (int32_t p : table.primes) {
    widths.push_back(
        std::max(24.0, EstimatedTextWidth(Number(p, settings), kTextSize, true) + 2 * padding));
  }
  const double row_height = kLineHeight + 4;
  const double top = title_y + kTextDescent * kTitleSize + 6;
  // The numbers plus a heading, a GCD and an LCM row. Two numbers give five rows: 0 the heading, 1
  // and 2 the numbers, 3 the GCD, 4 the LCM.
  const std::size_t rows = table.numbers.size() + 3;
  double x = kMargin;
  // lefts[0] belongs to the column of names, so prime c stands at lefts[c + 1] with width
  // widths[c].
  std::vector<double> lefts;
  lefts.push_back(x);
  x += first_width;
  for (double w : widths) {
    lefts.push_back(x);
    x += w;
  }
  const double right = x;
  const double bottom = top + static_cast<double>(rows) * row_height;
  // The heading row and the results' rows shaded.
  for (std::size_t r : {std::size_t{0}, rows - 2, rows - 1}) {
    scene.shapes.push_back(SceneRect{kMargin, top + static_cast<double>(r) * row_height,
                                     right - kMargin, row_height, 0, kSceneBlack, kHeadingFill});
  }
  scene.shapes.push_back(
      SceneRect{kMargin, top, right - kMargin, bottom - top, 1, kSceneBlack, {}});
  // Begins at 1 because the frame already draws the top edge. The heavier rule at rows - 2 parts
  // the numbers from the results.
  for (std::size_t r = 1; r < rows; ++r) {
    const double y = top + static_cast<double>(r) * row_height;
    scene.shapes.push_back(SceneLine{kMargin, y, right, y, r == rows - 2 ? 1.0 : 0.5});
  }
  for (std::size_t c = 1; c < lefts.size(); ++c) {
    scene.shapes.push_back(SceneLine{lefts[c], top, lefts[c], bottom, c == 1 ? 1.0 : 0.5});
  }
  const auto baseline = [&](std::size_t r) {
    return top + static_cast<double>(r) * row_height +
           (row_height + kTextSize * (kTextAscent - kTextDescent)) / 2;
  };
  for (std::size_t r = 0; r < first.size(); ++r) {
    // Written as r + 2 on the left so that nothing is subtracted from an unsigned size.
    const bool bold = r == 0 || r + 2 >= first.size();
    scene.shapes.push_back(
        SceneText{kMargin + padding, baseline(r), first[r], kTextSize, bold, TextAnchor::kStart});
  }
  for (std::size_t c = 0; c < table.primes.size(); ++c) {
    const double cx = lefts[c + 1] + widths[c] / 2;
    scene.shapes.push_back(SceneText{cx, baseline(0), Number(table.primes[c], settings), kTextSize,
                                     true, TextAnchor::kMiddle});
    // `exponents` is indexed by number and then by prime, and needs an entry for every pair.
    for (std::size_t r = 0; r < table.numbers.size(); ++r) {
      scene.shapes.push_back(SceneText{cx, baseline(r + 1), std::to_string(table.exponents[r][c]),
                                       kTextSize, false, TextAnchor::kMiddle});
    }
    // The GCD takes each prime's smallest exponent and the LCM its largest. For 12 = 2² × 3 and 18
    // = 2 × 3², the smallest are 1 and 1, giving 6, and the largest 2 and 2, giving 36.
    scene.shapes.push_back(SceneText{cx, baseline(rows - 2), std::to_string(table.smallest[c]),
                                     kTextSize, true, TextAnchor::kMiddle});
    scene.shapes.push_back(SceneText{cx, baseline(rows - 1), std::to_string(table.largest[c]),
                                     kTextSize, true, TextAnchor::kMiddle});
  }
  scene.width = std::max(right + kMargin,
                         kMargin * 2 + EstimatedTextWidth(texts.table_title, kTitleSize, true));
  const double wrap = std::max(scene.width - 2 * kMargin,
                               options.max_width > 0 ? options.max_width - 2 * kMargin : 400.0);
  scene.height = AddResults(scene, pictures, texts, settings, bottom + 4, wrap, false) + kMargin;

  // The description is read from the trees, not the table: it gives each number as its product of
  // primes, which is easier to follow in words than a grid of exponents.
  std::string words = texts.table_title + ": ";
  for (const FactorTree& tree : pictures.trees) {
    const std::vector<int32_t> leaves = tree.Leaves();
    words += Replaced(texts.table_row, Number(tree.number, settings),
                      leaves.empty() ? texts.none : FactorsJoined(leaves, settings)) +
             "; ";
  }
  scene.alternative = words + ResultsSentence(pictures, texts, settings);
  return scene;
}

// Returns the trees first, then the Venn diagram and the table where they exist. Without trees the
// result is empty, whatever else is set.
std::vector<Scene> BuildPictureScenes(const FactorPictures& pictures, const PictureTexts& texts,
                                      const SceneOptions& options) {
  std::vector<Scene> scenes;
  if (pictures.trees.empty()) return scenes;
  scenes.push_back(BuildTreesScene(pictures, texts, options));
  if (pictures.venn) scenes.push_back(BuildVennScene(pictures, texts, options));
  if (pictures.table) scenes.push_back(BuildTableScene(pictures, texts, options));
  return scenes;
}

// A width of 0 makes ArrangeScenes put every scene on a row of its own.
Scene StackScenes(std::span<const Scene> scenes, double gap) {
  return ArrangeScenes(scenes, 0, gap);
}

// Fills rows from left to right, keeping the scenes' order. Here a `max_width` of 0 means one
// scene a row, the opposite of BuildTreesScene, where 0 means no wrapping.
Scene ArrangeScenes(std::span<const Scene> scenes, double max_width, double gap) {
  Scene arranged;
  double x = 0;
  double row_top = 0;
  double row_height = 0;
  bool first = true;
  for (const Scene& scene : scenes) {
    if (!first) {
      // With a gap of 10 and a limit of 200, scenes 100 and 80 wide share a row of 190; one of 50
      // would reach 250 and starts the next row.
      if (max_width > 0 && x + gap + scene.width <= max_width) {
        x += gap;
      } else {
        x = 0;
        row_top += row_height + gap;
        row_height = 0;
      }
    }
    first = false;
    // Copies each shape, because the scenes are only lent and must keep their own coordinates.
    for (SceneShape shape : scene.shapes) {
      Translate(shape, x, row_top);
      arranged.shapes.push_back(std::move(shape));
    }
    x += scene.width;
    row_height = std::max(row_height, scene.height);
    arranged.width = std::max(arranged.width, x);
    arranged.height = row_top + row_height;
    // The space goes only between two descriptions, so a scene without one leaves no stray blank.
    if (!arranged.alternative.empty() && !scene.alternative.empty()) arranged.alternative += ' ';
    arranged.alternative += scene.alternative;
  }
  return arranged;
}

}  // namespace orvanta
