#include "export/ui/page_painter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/print_document.hpp"

namespace orvanta::ui {
namespace {

// Enough lines for several pages.
PrintDocument SeveralPages() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 400; ++i) lines.push_back("line " + std::to_string(i));
  return ResultDocument(lines, "Orvanta - LCM and GCD", "", "Page %1 of %2");
}

// The painter tells of each page as it is painted, and stops before the next when told to: a
// cancelled print or PDF export stops at once, not after the whole document.
TEST(PagePainterTest, EachPageIsToldAndTheNextIsNotPaintedOnceToldToStop) {
  const PrintDocument document = SeveralPages();
  std::vector<std::pair<int, int>> told;
  const QByteArray whole =
      PdfBytes(document, QPageSize(QPageSize::A4), [&told](int painted, int pages) {
        told.emplace_back(painted, pages);
        return true;
      });
  ASSERT_GE(told.size(), 3u);
  for (std::size_t i = 0; i < told.size(); ++i) {
    EXPECT_EQ(told[i].first, static_cast<int>(i) + 1);
    EXPECT_EQ(told[i].second, static_cast<int>(told.size()));
  }
  EXPECT_TRUE(whole.startsWith("%PDF"));

  int calls = 0;
  const QByteArray stopped =
      PdfBytes(document, QPageSize(QPageSize::A4), [&calls](int painted, int) {
        ++calls;
        return painted < 2;
      });
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(stopped.isEmpty());
}

}  // namespace
}  // namespace orvanta::ui
