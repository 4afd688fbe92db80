#include "export/page_layout.hpp"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace orvanta {

namespace {

// A fixed-pitch character is 0.6 em wide in Courier New, Liberation Mono, DejaVu Sans Mono
// and Lucida Console alike; 0.61 em leaves room for their small differences and for rounding.
constexpr std::int64_t kAdvanceThousandthsOfEm = 610;

// Whether `characters` fit in `width` twips at a font of `half_points`. One em is the font
// size: half_points * 10 twips.
bool Fits(std::size_t characters, int half_points, int width) {
  return static_cast<std::int64_t>(characters) * half_points * 10 * kAdvanceThousandthsOfEm <=
         std::int64_t{width} * 1000;
}

// glibc keeps a numeric LC_PAPER item in the first bytes of the pointer nl_langinfo returns.
int NumericItem(nl_item item, locale_t locale) {
  const char* value = nl_langinfo_l(item, locale);
  unsigned int number = 0;
  std::memcpy(&number, &value, sizeof number);
  return static_cast<int>(number);
}

}  // namespace

PaperSize SizeOf(Paper paper) {
  return paper == Paper::Letter ? PaperSize{12240, 15840} : PaperSize{11906, 16838};
}

PageLayout LayoutForWidestLine(std::size_t widest_line, Paper paper) {
  const PaperSize size = SizeOf(paper);
  const int portrait_width = size.width - 2 * kPageMarginTwips;
  const int landscape_width = size.height - 2 * kPageMarginTwips;
  if (Fits(widest_line, kLargestFontHalfPoints, portrait_width)) {
    return {false, kLargestFontHalfPoints};
  }
  int half_points = kLargestFontHalfPoints;
  while (half_points > kSmallestFontHalfPoints &&
         !Fits(widest_line, half_points, landscape_width)) {
    --half_points;
  }
  return {true, half_points};
}

std::size_t LongestLineKeptWhole(Paper paper) {
  const std::int64_t landscape_width = SizeOf(paper).height - 2 * kPageMarginTwips;
  return static_cast<std::size_t>(landscape_width * 1000 /
                                  (kSmallestFontHalfPoints * 10 * kAdvanceThousandthsOfEm));
}

PageLayout LayoutForAnyPaper(std::size_t widest_line) {
  const PageLayout a4 = LayoutForWidestLine(widest_line, Paper::A4);
  const PageLayout letter = LayoutForWidestLine(widest_line, Paper::Letter);
  return {a4.landscape || letter.landscape, std::min(a4.font_half_points, letter.font_half_points)};
}

Paper PaperOfSize(int width_mm, int height_mm) {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
  const bool letter = (near(width_mm, 216) && near(height_mm, 279)) ||
                      (near(width_mm, 279) && near(height_mm, 216));
  return letter ? Paper::Letter : Paper::A4;
}

Paper PaperOfLocale(const std::string& locale_name) {
  const locale_t locale = newlocale(LC_PAPER_MASK, locale_name.c_str(), static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return Paper::A4;
  const Paper paper =
      PaperOfSize(NumericItem(_NL_PAPER_WIDTH, locale), NumericItem(_NL_PAPER_HEIGHT, locale));
  freelocale(locale);
  return paper;
}

Paper SystemPaper() {
  return PaperOfLocale("");
}

}  // namespace orvanta
