/*
 * Breaks text into justified lines for a fixed-width display. WrapIntoLines cuts the text at line
 * feeds, WrapParagraph fills the lines of each piece, and Justify widens their gaps; QuebraLinha
 * joins the outcome. Widths are counted in bytes, so the text must use one byte per character.
 */
#include "calculation/layout.hpp"

#include "text/text_lines.hpp"

namespace orvanta {

std::string RepetirCaract(std::string_view text, int n) {
  std::string result;
  if (n <= 0) return result;
  if (text.size() == 1) return std::string(static_cast<std::size_t>(n), text[0]);
  result.reserve(text.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) result += text;
  return result;
}

namespace {

// Greedy word wrap of one paragraph: a line takes as many whole words as fit, not counting the
// space after its last word; the space at which it breaks stays at its end.
std::vector<std::string> WrapParagraph(std::string_view paragraph, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  bool first_word = true;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = paragraph.find(' ', start);
    const std::string_view word = paragraph.substr(
        start, space == std::string_view::npos ? std::string_view::npos : space - start);
    if (first_word) {
      // The first word is taken without a width test, and words are not split, so a word longer
      // than the width stands on a line that exceeds it.
      line = word;
      first_word = false;
    } else if (line.size() + 1 + word.size() <= width) {
      line += ' ';
      line += word;
    } else {
      line += ' ';
      lines.push_back(std::move(line));
      line = word;
    }
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  lines.push_back(std::move(line));
  return lines;
}

std::string Justify(const std::string& line, std::size_t width) {
  // A line that is already full, or one over because of its closing space, is left alone.
  if (line.size() >= width) return line;
  std::size_t remainder = width - line.size();
  std::string inverted;
  inverted.reserve(width);
  // One pass from the right doubles each space at most once, so a line with few gaps can stay
  // short. The closing space counts as a gap: "a b c " at width 8 becomes "a b  c  ".
  for (std::size_t i = line.size(); i-- > 0;) {
    inverted += line[i];
    if (i > 0 && line[i] == ' ' && remainder > 0) {
      inverted += ' ';
      --remainder;
    }
  }
  return std::string(inverted.rbegin(), inverted.rend());
}

}  // namespace

std::vector<std::string> WrapIntoLines(std::string_view text, int width) {
  const std::size_t w = width < 1 ? 1 : static_cast<std::size_t>(width);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t line_break = text.find('\n', start);
    std::string_view paragraph = text.substr(
        start, line_break == std::string_view::npos ? std::string_view::npos : line_break - start);
    // Dropping the CR makes CR LF and LF breaks wrap alike.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    for (const std::string& line : WrapParagraph(paragraph, w)) {
      lines.push_back(Justify(line, w));
    }
    if (line_break == std::string_view::npos) break;
    start = line_break + 1;
  }
  return lines;
}

std::string QuebraLinha(std::string_view text, int width) {
  return JoinLines(WrapIntoLines(text, width));
}

}  // namespace orvanta
