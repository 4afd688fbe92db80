#pragma once

#include <cstddef>
#include <string>

// How a printed export lays out the working: paper, orientation and the working's font size,
// chosen so that the widest line of the working stays on one line.
namespace orvanta {

enum class Paper { A4, Letter };

// Portrait size of a sheet in twips (1/1440 inch).
struct PaperSize {
  int width;
  int height;
};
PaperSize SizeOf(Paper paper);

// The margin on every side of an exported page: 20 mm.
inline constexpr int kPageMarginTwips = 1134;

// The working's font size in half points at its largest (10 pt) and smallest (6 pt). Every row
// of a division table of ten values fits the narrower landscape page (Letter) at the smallest.
inline constexpr int kLargestFontHalfPoints = 20;
inline constexpr int kSmallestFontHalfPoints = 12;

struct PageLayout {
  bool landscape = false;
  int font_half_points = kLargestFontHalfPoints;

  bool operator==(const PageLayout&) const = default;
};

// Portrait at 10 pt when the widest line (in characters of a fixed-pitch font) fits between
// the margins; else landscape at 10 pt; else landscape at the largest half-point size at which
// it fits, down to 6 pt. A line too wide even then is left to wrap.
PageLayout LayoutForWidestLine(std::size_t widest_line, Paper paper);

// The most characters a line can have and still fit the page: landscape at 6 pt (199 on A4,
// 185 on Letter). A wider line wraps whatever the layout, so it does not decide it.
std::size_t LongestLineKeptWhole(Paper paper);

// The layout that suits both papers, for a page whose paper the reader chooses (a browser's
// print): landscape when either needs it, and the smaller of the two font sizes. A line is kept
// whole on either paper up to the shorter LongestLineKeptWhole.
PageLayout LayoutForAnyPaper(std::size_t widest_line);

// Letter for a sheet of about 216 x 279 mm (either way round), A4 for anything else.
Paper PaperOfSize(int width_mm, int height_mm);

// The paper of a locale's LC_PAPER category ("" is the locale the environment names), A4 when
// the locale is not installed.
Paper PaperOfLocale(const std::string& locale_name);

// The paper of the system's locale.
Paper SystemPaper();

}  // namespace orvanta
