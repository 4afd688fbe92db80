/*
 * Converts the pane's visibility to and from its one-line text; reading needs the first line to
 * equal kShownLine exactly, case and spaces included, and ignores later lines.
 */
#include "export/picture_settings.hpp"

#include "text/text_lines.hpp"

namespace orvanta {

namespace {
constexpr std::string_view kShownLine = "Shown=1";
constexpr std::string_view kHiddenLine = "Shown=0";
}  // namespace

bool PicturesShownIn(const std::optional<std::string>& content) {
  if (!content) return false;
  const std::vector<std::string> lines = SplitLines(*content);
  return !lines.empty() && lines.front() == kShownLine;
}

std::string PicturesFileContent(bool shown) {
  return JoinLines({std::string(shown ? kShownLine : kHiddenLine)});
}

}  // namespace orvanta
