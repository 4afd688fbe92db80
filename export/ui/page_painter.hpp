#pragma once

#include <QByteArray>
#include <QFont>
#include <QPageSize>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "export/print_document.hpp"
#include "export/print_layout.hpp"
#include "export/result_export.hpp"
#include "files/text_file.hpp"

class QPagedPaintDevice;

// Printed pages of a PrintDocument on a printer or a PDF writer: a header with the title and the
// document's name over a rule, the body in a fixed-width font as print_layout.hpp places it, and
// "page n of m" in the footer. Needs only Qt GUI, so that the command line's PDF module can
// use it without the widgets.
namespace orvanta::ui {

// The font of the body (and, smaller, of the header and footer): DejaVu Sans Mono, which holds
// every character of the working (×, ÷, º).
QFont PrintFont(double point_size, bool bold);

// The paper of the system's locale (its LC_PAPER, as the RTF export takes it): Letter or A4.
QPageSize LocalePaper();

// The page body on `device`, and the body font's proportions there at `point_size`, in points.
// They are measured at the size printed, so that the device's rounding is in them.
PageBody BodyOf(QPagedPaintDevice& device);
FontProportions ProportionsOn(QPagedPaintDevice& device, double point_size);

// The mark at the end of a row that a wrapped line goes on from.
inline constexpr char16_t kContinuationMark = u'\u21B5';

// Told after each page is painted how many are (of how many in all); false stops the painting
// before the next page.
using PageDone = std::function<bool(int painted, int pages)>;

// Lays the document out on the device's pages and paints them: those of the device's page ranges
// when it has any (the pages chosen in the print dialog), each with its number in the whole
// document. The groups are read twice, first to count the pages, then to paint each page as soon
// as it is laid out, so that no more than a page is held. Returns the number of pages; nothing
// when the device cannot be painted on, or the source or `page_done` stopped it.
std::optional<int> PaintDocument(QPagedPaintDevice& device, const PrintSource& document,
                                 const PageDone& page_done = {});
std::optional<int> PaintDocument(QPagedPaintDevice& device, const PrintDocument& document,
                                 const PageDone& page_done = {});

// The document as a PDF file on `paper` with margins of 15 mm, handed to `append` a piece at a
// time as its pages are painted. False when the pages cannot be painted, the source or
// `page_done` stopped them, or `append` refused a piece.
bool WritePdfPieces(const PrintSource& document, const QPageSize& paper, const AppendBytes& append,
                    const PageDone& page_done = {});

// The document as a PDF file's bytes; empty when the pages cannot be painted or `page_done`
// stopped them.
QByteArray PdfBytes(const PrintDocument& document, const QPageSize& paper,
                    const PageDone& page_done = {});

// The PDF file staged beside its place, written as its pages are painted.
std::optional<FileError> StagePdf(const PrintSource& document, const std::filesystem::path& path,
                                  const QPageSize& paper, StagedExport& staged,
                                  const PageDone& page_done = {});

// Writes the PDF file, replacing it atomically.
std::optional<FileError> WritePdf(const PrintDocument& document, const std::filesystem::path& path,
                                  const QPageSize& paper);

}  // namespace orvanta::ui
