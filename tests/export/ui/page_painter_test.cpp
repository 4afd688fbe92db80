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

// The PDF of `document` painted on a writer whose page ranges are `chosen`; its pages.
std::optional<int> PaintChosen(const PrintDocument& document, const QPageRanges& chosen,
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
  const std::optional<int> pages = PaintChosen(document, two_and_three, bytes);
  ASSERT_TRUE(pages.has_value());
  const int total = *pages;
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

// The PDF leaves as its pages are painted: by the time a page is told, the pages before it have
// been handed on, so that the file is never held whole.
TEST(PagePainterTest, ThePdfIsHandedOnAPageAtATime) {
  const PrintDocument document = SeveralPages();
  std::size_t handed = 0;
  std::vector<std::size_t> handed_when_told;
  EXPECT_TRUE(WritePdfPieces(
      SourceOf(document), QPageSize(QPageSize::A4),
      [&handed](std::string_view piece) {
        handed += piece.size();
        return true;
      },
      [&](int, int) {
        handed_when_told.push_back(handed);
        return true;
      }));
  ASSERT_GE(handed_when_told.size(), 4u);
  for (std::size_t i = 2; i < handed_when_told.size(); ++i) {
    EXPECT_GT(handed_when_told[i], handed_when_told[i - 1]) << "page " << i + 1;
  }
  EXPECT_GT(handed, handed_when_told.back());  // the end of the file follows the last page

  // A file that cannot take more stops the painting at the page.
  int told = 0;
  EXPECT_FALSE(WritePdfPieces(
      SourceOf(document), QPageSize(QPageSize::A4), [](std::string_view) { return false; },
      [&told](int, int) {
        ++told;
        return true;
      }));
  EXPECT_LE(told, 1);
}

// The working of ten large primes printed: its text at the document's size however wide its
// lines, every word inside the margins, and each wrapped row ending in the mark.
TEST(PagePainterTest, AWideWorkingKeepsItsSizeAndStaysInsideTheMargins) {
  ASSERT_TRUE(orvanta::test::HasPdfToText()) << "pdftotext is missing: install poppler-utils";
  const QByteArray bytes = PdfBytes(orvanta::test::WideWorking(), QPageSize(QPageSize::A4));
  QTemporaryDir folder;
  const std::filesystem::path pdf = PathFrom(folder.filePath(QStringLiteral("wide.pdf")));
  ASSERT_FALSE(WriteFileAtomically(
      pdf, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));

  const double margin = 15 / 25.4 * 72;
  const double page_width = QPageSize(QPageSize::A4).size(QPageSize::Point).width();
  int numbers = 0;
  int marks = 0;
  for (const orvanta::test::PdfWord& word : orvanta::test::PdfWords(pdf)) {
    EXPECT_GE(word.x_min, margin - 0.5) << word.text;
    EXPECT_LE(word.x_max, page_width - margin + 0.5) << word.text;
    if (word.text.rfind("2.147.483.", 0) == 0) {
      ++numbers;
      EXPECT_GT(word.y_max - word.y_min, 9) << word.text;  // the box of a 10 pt line
    }
    if (word.text == "\u21B5") ++marks;
  }
  EXPECT_EQ(numbers, 40 * 11);
  EXPECT_EQ(marks, 2 * 40);  // each table row takes three rows
}

}  // namespace
}  // namespace orvanta::ui
