/*
 * Turns result lines or a held document into groups of print lines that a layout can pull one at a
 * time. ForEachResultGroup cuts the stream of lines into calculation blocks and runs of free
 * lines; ResultSource wraps it for streaming, while ResultGroups collects its output and joins the
 * free runs again for ResultDocument. A callback that returns false ends the reading, and that
 * false is passed back to the caller.
 */
#include "export/print_document.hpp"

#include "calculation/calculation_block.hpp"
#include "export/result_export.hpp"

namespace orvanta {

namespace {

// Free lines flow on one by one, so cutting their run into groups changes nothing on the page.
constexpr std::size_t kFreeLinesInAGroup = 256;

}  // namespace

PrintSource SourceOf(const PrintDocument& document) {
  return {document.title, document.name, document.page_counter, document.font_size,
          [&document](const EachGroup& each) {
            for (const PrintGroup& group : document.groups) {
              if (!each(group)) return false;
            }
            return true;
          }};
}

// One PrintGroup is filled, handed on and cleared again and again, so `each` must copy whatever it
// wants to keep after it returns.
bool ForEachResultGroup(const LineSource& lines, const EachGroup& each,
                        const BlockPictures& pictures) {
  PrintGroup group;
  bool in_block = false;
  bool stopped = false;
  const auto hand_on = [&] {
    if (group.lines.empty()) return true;
    stopped = !each(group);
    group.lines.clear();
    group.pictures.clear();
    return !stopped;
  };
  const bool whole = lines([&](std::string_view line) {
    if (IsCalculationHeader(line)) {
      // A header also ends a block that never reached its separator line: the unfinished block
      // goes out first, without pictures.
      if (!hand_on()) return false;
      group.keep_together = true;
      group.lines.push_back({std::string(line), LineStyle::kBold});
      in_block = true;
      return true;
    }
    if (!in_block) {
      // The test comes before the line is added, so 600 free lines in a row go out as 256, 256 and
      // 88.
      if (group.keep_together || group.lines.size() >= kFreeLinesInAGroup) {
        if (!hand_on()) return false;
        group.keep_together = false;
      }
      group.lines.push_back({std::string(line), LineStyle::kNormal});
      return true;
    }
    group.lines.push_back({std::string(line), LineStyle::kNormal});
    if (line == kSeparatorLine) {
      in_block = false;
      if (pictures) {
        // The block's first line, its header, is what the pictures are asked for by.
        for (Scene& scene : pictures(group.lines.front().text)) {
          group.pictures.push_back(std::make_shared<const Scene>(std::move(scene)));
        }
      }
      if (!hand_on()) return false;
      group.keep_together = false;
    }
    return true;
  });
  // When the reading ends early, the group gathered so far is dropped instead of being handed on
  // as if it were complete.
  if (!whole || stopped) return false;
  return hand_on();
}

std::vector<PrintGroup> ResultGroups(const std::vector<std::string>& lines) {
  std::vector<PrintGroup> groups;
  ForEachResultGroup(LinesOf(lines), [&groups](const PrintGroup& group) {
    // Neighbouring free runs become one group again, while a block between them keeps them apart.
    if (!group.keep_together && !groups.empty() && !groups.back().keep_together) {
      groups.back().lines.insert(groups.back().lines.end(), group.lines.begin(), group.lines.end());
    } else {
      groups.push_back(group);
    }
    return true;
  });
  return groups;
}

PrintSource ResultSource(LineSource lines, std::string_view title, std::string_view name,
                         std::string_view page_counter, BlockPictures pictures) {
  PrintSource source;
  source.title = std::string(title);
  source.name = std::string(name);
  source.page_counter = std::string(page_counter);
  source.groups = [lines = std::move(lines), pictures = std::move(pictures)](
                      const EachGroup& each) { return ForEachResultGroup(lines, each, pictures); };
  return source;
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

// With "%1/%2", page 3 of 12 gives "3/12". A percent sign before anything else is copied as it
// stands, and there is no escape: "%%1" gives "%3".
std::string PageCounterText(std::string_view page_counter, int page, int pages) {
  std::string text;
  for (std::size_t i = 0; i < page_counter.size(); ++i) {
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
