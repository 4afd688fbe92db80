/*
 * Splits the lines of a result into groups for printing, so that a calculation's block can be kept
 * on one page, and fills in the footer text. ResultDocument takes its groups from ResultGroups;
 * PageCounterText stands apart, since it needs page numbers that are known once the layout is
 * done.
 */
#include "export/print_document.hpp"

#include "calculation/calculation_block.hpp"
#include "export/result_export.hpp"

namespace orvanta {

std::vector<PrintGroup> ResultGroups(const std::vector<std::string>& lines) {
  std::vector<PrintGroup> groups;
  bool in_block = false;
  for (const std::string& line : lines) {
    if (IsCalculationHeader(line)) {
      groups.push_back({{{line, LineStyle::kBold}}, true});
      in_block = true;
      continue;
    }
    if (!in_block) {
      // A free line joins the last group unless that group is a finished block, so a run of free
      // lines shares one group.
      if (groups.empty() || groups.back().keep_together) groups.push_back({{}, false});
      groups.back().lines.push_back({line, LineStyle::kNormal});
      continue;
    }
    groups.back().lines.push_back({line, LineStyle::kNormal});
    if (line == kSeparatorLine) in_block = false;
  }
  return groups;
}

PrintDocument ResultDocument(const std::vector<std::string>& lines, std::string_view title,
                             std::string_view name, std::string_view page_counter) {
  PrintDocument document;
  document.title = std::string(title);
  document.name = std::string(name);
  document.page_counter = std::string(page_counter);
  document.groups = ResultGroups(lines);
  return document;
}

std::string PageCounterText(std::string_view page_counter, int page, int pages) {
  std::string text;
  for (std::size_t i = 0; i < page_counter.size(); ++i) {
    // With "%1/%2", page 3 of 12 gives "3/12"; a "%" at the end or before another character is
    // copied as it is.
    if (page_counter[i] == '%' && i + 1 < page_counter.size() &&
        (page_counter[i + 1] == '1' || page_counter[i + 1] == '2')) {
      text += std::to_string(page_counter[i + 1] == '1' ? page : pages);
      ++i;
    } else {
      text += page_counter[i];
    }
  }
  return text;
}

}  // namespace orvanta
