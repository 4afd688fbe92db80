/*
 * Places groups of lines and pictures on pages, as rows counted from the top of each page.
 * LayOutPages feeds the groups to a PageFlow, which first wraps and measures a group, then decides
 * where pages break. A page goes to the callback when the next one has to start, and Finish hands
 * on the last. A false from the callback travels through NewPage and Add to end the source's
 * reading, and Finish is then skipped.
 */
#include "export/print_layout.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {
namespace {

int RowHeight(LineStyle style) {
  return style == LineStyle::kTitle ? kTitleHeight : 1;
}

// A heading: its paragraph ends in an underline of dashes or in a colon ("Result:").
bool IsHeading(const std::string& text) {
  // The empty test must come first: back() needs a character, and an empty text would also pass as
  // a line of nothing but dashes.
  if (text.empty()) return false;
  if (text.back() == ':') return true;
  return text.find_first_not_of('-') == std::string::npos;
}

// Fills pages a group at a time, handing each on once full.
class PageFlow {
 public:
  // The geometry is copied but the callback is held by reference, so it must outlive the flow.
  PageFlow(const PageGeometry& geometry, const PageLaidOut& page_laid_out)
      : geometry_(geometry), page_laid_out_(page_laid_out) {}

  // Measuring comes before any placing, because the page breaks below depend on the heights. The
  // wrapped rows are views into this group's text, valid only during the call, which is why each
  // placed row gets its own string.
  bool Add(const PrintGroup& group) {
    const std::vector<PrintLine>& lines = group.lines;
    rows_.clear();
    heights_.clear();
    int group_height = 0;
    for (const PrintLine& line : lines) {
      rows_.push_back(WrapLine(line.text, ColumnsOf(line.style, geometry_)));
      heights_.push_back(static_cast<int>(rows_.back().size()) * RowHeight(line.style));
      group_height += heights_.back();
    }
    for (const std::shared_ptr<const Scene>& picture : group.pictures) {
      group_height += Fit(*picture).rows;
    }
    const int page_rows = geometry_.rows_per_page;
    if (group.starts_page && used_ > 0 && !NewPage()) return false;
    // With 60 rows a page and 50 used, a group of 20 starts a new page; one of 70 would not fit
    // there either, so it stays and is broken by paragraphs below.
    if (group.keep_together && used_ > 0 && group_height > page_rows - used_ &&
        group_height <= page_rows && !NewPage()) {
      return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const PrintLine& line = lines[i];
      if (group.keep_together && used_ > 0 && !line.text.empty() &&
          (i == 0 || lines[i - 1].text.empty())) {
        const int height = ParagraphHeight(lines, i);
        if (height > page_rows - used_ && height <= page_rows && !NewPage()) return false;
      }
      // A line taller than a whole page passes this test and is split row by row in the loop
      // below.
      if (used_ + heights_[i] > page_rows && heights_[i] <= page_rows && !NewPage()) return false;
      // This follows the page break above, so an empty line that opened a new page is itself
      // dropped. As `used_` stays 0, the empty lines after it go too.
      if (used_ == 0 && page_ > 1 && line.text.empty()) continue;
      const std::vector<std::string_view>& rows = rows_[i];
      for (std::size_t k = 0; k < rows.size(); ++k) {
        if (used_ + RowHeight(line.style) > page_rows && !NewPage()) return false;
        rows_on_page_.push_back({std::string(rows[k]), line.style, used_, k + 1 < rows.size()});
        used_ += RowHeight(line.style);
      }
    }
    for (const std::shared_ptr<const Scene>& picture : group.pictures) {
      if (!AddPicture(picture)) return false;
    }
    return true;
  }

  bool Finish() { return page_laid_out_(page_, rows_on_page_); }

 private:
  struct PictureFit {
    double scale = 1;
    int rows = 0;  // none: the picture is not drawn
  };

  // A picture at its size, or smaller to fit the body's width and a page's rows.
  PictureFit Fit(const Scene& picture) const {
    const int page_rows = geometry_.rows_per_page;
    const double row = geometry_.row_height;
    // Zero rows makes Add count no height and AddPicture draw nothing; the test also guards the
    // divisions below.
    if (row <= 0 || picture.width <= 0 || picture.height <= 0) return {};
    // With rows of 12 points, 50 to a page, and a body 480 wide, a picture of 960 by 300 is halved
    // by its width; its 150 points are 12.5 rows, so it takes 13.
    const double scale =
        std::min({1.0, geometry_.width / picture.width, page_rows * row / picture.height});
    // A hair under a whole row counts as that row: no row is added for rounding.
    return {scale, std::clamp(static_cast<int>(std::ceil(picture.height * scale / row - 1e-6)), 1,
                              page_rows)};
  }

  bool AddPicture(const std::shared_ptr<const Scene>& picture) {
    const PictureFit fit = Fit(*picture);
    if (fit.rows == 0) return true;
    // Fit never gives more rows than a page holds, so one new page is always enough.
    if (used_ > 0 && used_ + fit.rows > geometry_.rows_per_page && !NewPage()) return false;
    PlacedLine placed;
    placed.row = used_;
    placed.picture = picture;
    placed.scale = fit.scale;
    placed.rows = fit.rows;
    rows_on_page_.push_back(std::move(placed));
    used_ += fit.rows;
    return true;
  }

  // `page_` is the number of the page being filled, so it rises only after that page is handed on;
  // the rows and `used_` must be reset together.
  bool NewPage() {
    if (!page_laid_out_(page_, rows_on_page_)) return false;
    rows_on_page_.clear();
    used_ = 0;
    ++page_;
    return true;
  }

  // The rows of the paragraph (a run of non-empty lines) that starts at `first`; a heading counts
  // with the empty lines and the paragraph after it, so that it does not end a page.
  int ParagraphHeight(const std::vector<PrintLine>& lines, std::size_t first) const {
    // `first` must be a non-empty line, or the look at lines[i - 1] would miss the paragraph. For
    // "Result:", an empty line and two lines of text, one row each, the height is 4.
    int height = 0;
    std::size_t i = first;
    while (i < lines.size()) {
      while (i < lines.size() && !lines[i].text.empty()) height += heights_[i++];
      if (!IsHeading(lines[i - 1].text)) break;
      while (i < lines.size() && lines[i].text.empty()) height += heights_[i++];
    }
    return height;
  }

  PageGeometry geometry_;
  const PageLaidOut& page_laid_out_;
  PrintPage rows_on_page_;
  int used_ = 0;
  int page_ = 1;
  // The group being laid out: each line's rows, and the rows of height they take.
  std::vector<std::vector<std::string_view>> rows_;
  std::vector<int> heights_;
};

}  // namespace

PageGeometry GeometryOf(double font_size, const PageBody& body, const FontProportions& font) {
  // At 10 points with spacing 1.2, a height of 720 gives 60 rows. The tiny addition keeps a
  // quotient that rounding left just under a whole number from losing a row; the minimums leave
  // room for one title and for WrapLine's two columns.
  const double rows = std::floor(body.height / (font.line_spacing * font_size) + 1e-9);
  const double columns = std::floor(body.width / (font.advance * font_size) + 1e-9);
  return {std::max(kTitleHeight, static_cast<int>(rows)),
          static_cast<std::size_t>(std::max(2.0, columns)), font.line_spacing * font_size,
          body.width};
}

std::size_t ColumnsOf(LineStyle style, const PageGeometry& geometry) {
  if (style != LineStyle::kTitle) return geometry.columns;
  // 80 body columns give a title 53, the fraction cut off.
  return std::max<std::size_t>(
      2, static_cast<std::size_t>(static_cast<double>(geometry.columns) / kTitleScale));
}

std::vector<std::string_view> WrapLine(std::string_view text, std::size_t columns) {
  columns = std::max<std::size_t>(columns, 2);
  std::vector<std::string_view> rows;
  while (text.size() > columns) {
    // "alpha beta gamma" in 10 columns has room for 9, so it is cut after the first space: "alpha
    // " and "beta gamma", which fits whole. Two columns at least mean every cut takes a character
    // and the loop ends.
    const std::size_t room = columns - 1;
    std::size_t cut = room;
    const std::size_t space = text.find_last_of(' ', room - 1);
    // A space that belongs only to the line's indent is no place to cut, as it would leave a row
    // of blanks.
    if (space != std::string_view::npos && text.find_first_not_of(' ') < space) cut = space + 1;
    rows.push_back(text.substr(0, cut));
    text.remove_prefix(cut);
  }
  rows.push_back(text);
  return rows;
}

bool LayOutPages(const GroupSource& groups, const PageGeometry& geometry,
                 const PageLaidOut& page_laid_out) {
  PageFlow flow(geometry, page_laid_out);
  bool stopped = false;
  const bool whole = groups([&](const PrintGroup& group) {
    stopped = !flow.Add(group);
    return !stopped;
  });
  return whole && !stopped && flow.Finish();
}

PrintLayout LayOutPages(const PrintDocument& document, const PageBody& body,
                        const FontProportions& font) {
  PrintLayout layout;
  layout.font_size = document.font_size;
  layout.geometry = GeometryOf(document.font_size, body, font);
  // The page is copied because the flow clears its rows once the callback returns.
  LayOutPages(SourceOf(document).groups, layout.geometry, [&layout](int, const PrintPage& rows) {
    layout.pages.push_back(rows);
    return true;
  });
  return layout;
}

}  // namespace orvanta
