#pragma once

#include <cstddef>
#include <vector>

#include "export/print_document.hpp"

// Where the lines of a printed document go: the font size for the whole document and, for each
// page, its lines. Measures are in points; the font's proportions come from the device that
// prints, so the same layout serves the printer, the window's PDF and the command line's PDF.
namespace orvanta {

// The title style's size against the body's, and the lines of height it takes.
inline constexpr double kTitleScale = 1.5;
inline constexpr int kTitleHeight = 2;

// The printable body of a page, below the header and above the footer.
struct PageBody {
  double width = 0;
  double height = 0;
};

// A fixed-width font's measures per point of size: the advance of one character and the
// distance from one line to the next.
struct FontProportions {
  double advance = 0.6;
  double line_spacing = 1.2;
};

struct PlacedLine {
  const PrintLine* line = nullptr;
  int row = 0;  // the first line row it takes on its page, from 0
};

struct PrintLayout {
  double font_size = 0;  // the body's font size, points
  int rows_per_page = 0;
  std::vector<std::vector<PlacedLine>> pages;  // at least one page, empty when nothing prints
};

// The font is the document's size unless its widest line (a title counting kTitleScale times its
// characters) would not fit the width: then it shrinks for the whole document until that line
// fits. Lines fill the pages from the top. A group that starts a page does so unless the page is
// still empty. A group that keeps together starts on a new page when
// it does not fit in what is left of the page but fits on a whole one. A longer one flows on,
// but each of its paragraphs (a run of non-empty lines: a division table, a result) moves to the
// next page in the same way, and a heading (a paragraph ending in a line of dashes or in a
// colon) moves with the paragraph after it. Every other line flows on. A page never starts with
// an empty line, except the first.
PrintLayout LayOutPages(const PrintDocument& document, const PageBody& body,
                        const FontProportions& font);

}  // namespace orvanta
