#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/picture_scene.hpp"
#include "export/result_export.hpp"

// What goes on printed pages: lines of code page 1252 text in groups, with the texts of the page
// header and footer. The result view, the practice worksheet and its answer key are all printed
// from one of these; print_layout.hpp decides where each line goes.
namespace orvanta {

enum class LineStyle {
  kNormal,
  kBold,   // a calculation's header line
  kTitle,  // larger and bold; takes the height of two lines
};

struct PrintLine {
  std::string text;
  LineStyle style = LineStyle::kNormal;
};

struct PrintGroup {
  std::vector<PrintLine> lines;
  // The group starts on a new page when it does not fit in what is left of the page but fits on
  // a whole one.
  bool keep_together = false;
  // The group starts on a new page, whatever is left of the page before it.
  bool starts_page = false;
  // Drawn after the lines, one under another: the pictures of a calculation's factors.
  std::vector<std::shared_ptr<const Scene>> pictures = {};
};

struct PrintDocument {
  std::string title;         // left of the page header: the program's title
  std::string name;          // right of the page header: the document's file name; may be empty
  std::string page_counter;  // the footer, "%1" the page number and "%2" the number of pages
  double font_size = 10;     // points, the body's; a line too long for the page wraps
  std::vector<PrintGroup> groups;
};

// A document's groups given one at a time, as many times as asked, so that a document of any
// size is printed without being held whole: `each` is called with every group in order and
// returns false to stop; the source returns false when it stopped before the last group.
using EachGroup = std::function<bool(const PrintGroup& group)>;
using GroupSource = std::function<bool(const EachGroup& each)>;

// A PrintDocument whose groups come from a source.
struct PrintSource {
  std::string title;
  std::string name;
  std::string page_counter;
  double font_size = 10;
  GroupSource groups;
};

// The document's groups as a source; the document must outlive it.
PrintSource SourceOf(const PrintDocument& document);

// ResultGroups read from a source, a group at a time: only one calculation's block is held. The
// lines outside blocks come in groups of a few hundred at most, which flow on as one would. With
// `pictures`, each block's group carries its pictures.
bool ForEachResultGroup(const LineSource& lines, const EachGroup& each,
                        const BlockPictures& pictures = {});

// The result view's lines as groups: each calculation's block, from its header line (printed
// bold) to its separator line, keeps together; the lines outside blocks flow freely.
std::vector<PrintGroup> ResultGroups(const std::vector<std::string>& lines);

// The result view printed from its lines as a source, read once for each reading of the groups.
PrintSource ResultSource(LineSource lines, std::string_view title, std::string_view name,
                         std::string_view page_counter, BlockPictures pictures = {});

// The result view printed: the program's title and the document's file name in the header,
// "page n of m" (`page_counter`) in the footer, the lines grouped by ResultGroups.
PrintDocument ResultDocument(const std::vector<std::string>& lines, std::string_view title,
                             std::string_view name, std::string_view page_counter);

// The footer of page `page` of `pages`.
std::string PageCounterText(std::string_view page_counter, int page, int pages);

}  // namespace orvanta
