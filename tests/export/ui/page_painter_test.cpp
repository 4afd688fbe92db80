#include "export/ui/page_painter.hpp"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPageRanges>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "export/print_document.hpp"
#include "files/text_file.hpp"
#include "support/pdf_text.hpp"
#include "widgets/path_conversion.hpp"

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

// The PDF of `document` painted on a writer whose page ranges are `chosen`; the layout painted.
std::optional<PrintLayout> PaintChosen(const PrintDocument& document, const QPageRanges& chosen,
                                       QByteArray& bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageRanges(chosen);
  return PaintDocument(writer, document);
}

// Pages chosen in the print dialog come out alone, each with its number in the whole document;
// a range beyond the document prints nothing rather than a blank sheet.
TEST(PagePainterTest, OnlyThePagesChosenArePaintedWithTheirOwnNumbers) {
  ASSERT_TRUE(orvanta::test::HasPdfToText()) << "pdftotext is missing: install poppler-utils";
  const PrintDocument document = SeveralPages();
  QPageRanges two_and_three;
  two_and_three.addRange(2, 3);
  QByteArray bytes;
  const std::optional<PrintLayout> layout = PaintChosen(document, two_and_three, bytes);
  ASSERT_TRUE(layout.has_value());
  const int total = static_cast<int>(layout->pages.size());
  ASSERT_GE(total, 4);

  QTemporaryDir folder;
  const std::filesystem::path pdf = PathFrom(folder.filePath(QStringLiteral("chosen.pdf")));
  ASSERT_FALSE(WriteFileAtomically(
      pdf, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
  std::vector<std::string> counters;
  for (const std::string& line : orvanta::test::PdfLines(pdf)) {
    if (line.rfind("Page ", 0) == 0) counters.push_back(line);
  }
  const std::string of = " of " + std::to_string(total);
  EXPECT_EQ(counters, (std::vector<std::string>{"Page 2" + of, "Page 3" + of}));

  QPageRanges beyond;
  beyond.addPage(total + 5);
  QByteArray nothing;
  EXPECT_TRUE(PaintChosen(document, beyond, nothing).has_value());
  EXPECT_TRUE(nothing.isEmpty());
}

}  // namespace
}  // namespace orvanta::ui
