#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/print_document.hpp"

// Where the lines of a printed document go: for each page, its rows. Measures are in points; the
// font's proportions come from the device that prints, so the same layout serves the printer, the
// window's PDF and the command line's PDF.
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

// How many rows a page holds and how many characters a row, at the body's font size; and, for the
// pictures, a row's height and the body's width in points (0: no room for pictures).
struct PageGeometry {
  int rows_per_page = 0;
  std::size_t columns = 0;
  double row_height = 0;
  double width = 0;
};

PageGeometry GeometryOf(double font_size, const PageBody& body, const FontProportions& font);

// The characters a row of `style` holds: fewer for a title's larger ones.
std::size_t ColumnsOf(LineStyle style, const PageGeometry& geometry);

// The rows a line of `columns` characters at most is printed in, as the result view wraps it on
// screen: after the last space that leaves the row within `columns`, else after `columns`
// characters. A row that the line goes on from holds one character less, for the mark that says
// so. An empty line is one empty row.
std::vector<std::string_view> WrapLine(std::string_view text, std::size_t columns);

// One row of a page: a line, or the part of a wrapped line that fits a row.
struct PlacedLine {
  std::string text;
  LineStyle style = LineStyle::kNormal;
  int row = 0;             // the first row it takes on its page, from 0
  bool continues = false;  // the line goes on in the next row: the row ends in the mark
  // A picture instead of a line (the text empty): drawn from the row's top at `scale` (at most 1)
  // times its size, which takes `rows` rows.
  std::shared_ptr<const Scene> picture = nullptr;
  double scale = 1;
  int rows = 1;
};

using PrintPage = std::vector<PlacedLine>;

// Told of each page once it is laid out (the pages are numbered from 1); false stops the layout.
using PageLaidOut = std::function<bool(int page, const PrintPage& rows)>;

// Lays the groups out on pages at the document's font size, telling each page as soon as it is
// full; only that page and the group being laid out are held. Returns false when the source or
// `page_laid_out` stopped it. Gives at least one page, empty when nothing prints.
//
// A line longer than a row wraps (WrapLine); a title's characters count kTitleScale times. Lines
// fill the pages from the top. A group that starts a page does so unless the page is still
// empty. A group that keeps together starts on a new page when it does not
// fit in what is left of the page but fits on a whole one. A longer one flows on, but each of its
// paragraphs (a run of non-empty lines: a division table, a result) moves to the next page in the
// same way, and a heading (a paragraph ending in a line of dashes or in a colon) moves with the
// paragraph after it. A wrapped line moves to the next page whole when it fits on one. Every
// other line flows on. A page never starts with an empty line, except the first.
//
// A group's pictures follow its lines, each on whole rows from the left margin: one taller than
// what is left of the page starts the next; one wider than the body or taller than a page is
// drawn smaller to fit. A group that keeps together does so with its pictures.
bool LayOutPages(const GroupSource& groups, const PageGeometry& geometry,
                 const PageLaidOut& page_laid_out);

// A whole document's layout, held: for the tests and for a document of a few pages.
struct PrintLayout {
  double font_size = 0;
  PageGeometry geometry;
  std::vector<PrintPage> pages;
};

PrintLayout LayOutPages(const PrintDocument& document, const PageBody& body,
                        const FontProportions& font);

}  // namespace orvanta
