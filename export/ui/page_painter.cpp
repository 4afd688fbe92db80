/*
 * Paints a print document onto any paged Qt device and makes PDF files through the same path.
 * BodyOf and ProportionsOn measure the device in points, LayOutPages splits the document into
 * pages from those measures, and PaintDocument draws each chosen page with its header, body and
 * footer. PdfBytes runs this on a writer in memory, and StagePdf or WritePdf passes the bytes on
 * to a file. Layout works in points while painting works in device units, with Scale converting
 * between them.
 */
#include "export/ui/page_painter.hpp"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "export/page_layout.hpp"
#include "files/text_file.hpp"
#include "text/cp1252.hpp"

namespace orvanta::ui {
namespace {

constexpr double kFrameFontSize = 8;  // header and footer
constexpr double kFrameGap = 8;       // between the header or footer and the body, points
constexpr double kMeasureSize = 100;  // font size the proportions are measured at
constexpr double kPdfMarginMillimetres = 15;

QString Text(std::string_view cp1252) {
  return QString::fromStdString(cp1252::ToUtf8(cp1252));
}

// Points to device units.
double Scale(const QPaintDevice& device) {
  // There are 72 points to an inch, so at 1200 dpi one point is about 16.7 units.
  return device.logicalDpiY() / 72.0;
}

// The page's paintable rectangle in points, and the height of the header and footer bands.
QRectF PaintRect(QPagedPaintDevice& device) {
  return device.pageLayout().paintRect(QPageLayout::Point);
}

// Metrics made for a device come in its units, so the line spacing is divided back to points
// before the gap is added. BodyOf takes this band off twice and PaintDocument starts the body one
// band down; both must use the same value or text runs into the frame.
double FrameBand(QPagedPaintDevice& device) {
  const QFontMetricsF metrics(PrintFont(kFrameFontSize, false), &device);
  return metrics.lineSpacing() / Scale(device) + kFrameGap;
}

}  // namespace

// Fixed pitch without kerning keeps columns aligned and lets ProportionsOn take the width of "0"
// for every character. The style hint steers Qt to another monospaced font where this family is
// not installed.
QFont PrintFont(double point_size, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setKerning(false);
  font.setPointSizeF(point_size);
  font.setBold(bold);
  return font;
}

QPageSize LocalePaper() {
  return QPageSize(SystemPaper() == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

PageBody BodyOf(QPagedPaintDevice& device) {
  const QRectF paint = PaintRect(device);
  // Paper too short for both bands gives a height of 0, never a negative one.
  return {paint.width(), std::max(0.0, paint.height() - 2 * FrameBand(device))};
}

// Gives character width and line spacing per point of font size, so the layout can scale them to
// any size. At 1200 dpi per_point is about 1667, and a "0" 1000 units wide gives 0.6. Measuring at
// a large size makes any rounding in the metrics matter less.
FontProportions ProportionsOn(QPagedPaintDevice& device) {
  const QFontMetricsF metrics(PrintFont(kMeasureSize, false), &device);
  const double per_point = Scale(device) * kMeasureSize;
  return {metrics.horizontalAdvance(QLatin1Char('0')) / per_point,
          metrics.lineSpacing() / per_point};
}

// Returns the layout also when the chosen range prints nothing. An empty result means that the
// painter could not start or that page_done returned false to stop the run.
std::optional<PrintLayout> PaintDocument(QPagedPaintDevice& device, const PrintDocument& document,
                                         const PageDone& page_done) {
  const PrintLayout layout = LayOutPages(document, BodyOf(device), ProportionsOn(device));
  const int pages = static_cast<int>(layout.pages.size());
  // The pages chosen in the print dialog; none chosen means every page. A range that holds none
  // of the document's pages prints nothing, not a blank sheet.
  const QPageRanges chosen = device.pageRanges();
  const auto printed = [&chosen](int page) { return chosen.isEmpty() || chosen.contains(page); };
  bool any = false;
  for (int page = 1; page <= pages && !any; ++page) any = printed(page);
  if (!any) return layout;
  QPainter painter;
  if (!painter.begin(&device)) return std::nullopt;

  const double scale = Scale(device);
  // The painter's origin is the paint rectangle's corner; measures below are in device units.
  const QRectF paint = PaintRect(device);
  const double width = paint.width() * scale;
  const double height = paint.height() * scale;
  const double band = FrameBand(device) * scale;
  const double gap = kFrameGap * scale;
  const QFont frame_font = PrintFont(kFrameFontSize, false);
  const QFont body_font = PrintFont(layout.font_size, false);
  const QFont bold_font = PrintFont(layout.font_size, true);
  const QFont title_font = PrintFont(layout.font_size * kTitleScale, true);
  // The height of one text row in device units, built from the same proportions the layout used,
  // so the rows fill the page as planned.
  const double row = ProportionsOn(device).line_spacing * layout.font_size * scale;
  const QFontMetricsF frame_metrics(frame_font, &device);
  const QFontMetricsF body_metrics(body_font, &device);
  const QFontMetricsF title_metrics(title_font, &device);
  const QString title = Text(document.title);
  const QString name = Text(document.name);

  bool first = true;
  for (int page = 0; page < pages; ++page) {
    if (!printed(page + 1)) {
      // Skipped pages are reported too, so progress still runs up to the full page count and the
      // run can be stopped among them.
      if (page_done && !page_done(page + 1, pages)) return std::nullopt;
      continue;
    }
    // Starting the painter already opened the first sheet. Calling this before the first printed
    // page would leave a blank one, also when the range starts at page 3.
    if (!first) device.newPage();
    first = false;
    painter.setPen(Qt::black);

    // Header: the title on the left, the document's name on the right, a rule below.
    painter.setFont(frame_font);
    const double header_baseline = frame_metrics.ascent();
    painter.drawText(QPointF(0, header_baseline), title);
    // Keeps 24 points clear between title and name. A name that is too long loses its beginning,
    // so its end stays readable.
    const double name_room = width - frame_metrics.horizontalAdvance(title) - 24 * scale;
    const QString shown_name = frame_metrics.elidedText(name, Qt::ElideLeft, name_room);
    painter.drawText(QPointF(width - frame_metrics.horizontalAdvance(shown_name), header_baseline),
                     shown_name);
    // Puts the rule in the middle of the gap between the header text and the body.
    const double rule = band - gap / 2;
    painter.setPen(QPen(Qt::black, 0.5 * scale));
    painter.drawLine(QPointF(0, rule), QPointF(width, rule));
    painter.setPen(Qt::black);

    // Body.
    for (const PlacedLine& placed : layout.pages[static_cast<std::size_t>(page)]) {
      // drawText places text by its baseline, so each case below adds its font's ascent to this
      // top edge.
      const double top = band + placed.row * row;
      const QString text = Text(placed.line->text);
      switch (placed.line->style) {
        case LineStyle::kNormal:
          painter.setFont(body_font);
          painter.drawText(QPointF(0, top + body_metrics.ascent()), text);
          break;
        case LineStyle::kBold:
          painter.setFont(bold_font);
          painter.drawText(QPointF(0, top + body_metrics.ascent()), text);
          break;
        case LineStyle::kTitle:
          painter.setFont(title_font);
          // Centres the larger title font vertically within the kTitleHeight rows it occupies.
          painter.drawText(QPointF(0, top + (kTitleHeight * row - title_metrics.height()) / 2 +
                                          title_metrics.ascent()),
                           text);
          break;
      }
    }

    // Footer: the page counter, centred.
    painter.setFont(frame_font);
    // Counts against the whole document, not the chosen range: page 3 of 5 printed alone still
    // says 3 and 5.
    const QString counter = Text(PageCounterText(document.page_counter, page + 1, pages));
    painter.drawText(QPointF((width - frame_metrics.horizontalAdvance(counter)) / 2,
                             height - frame_metrics.descent()),
                     counter);
    if (page_done && !page_done(page + 1, pages)) return std::nullopt;
  }
  painter.end();
  return layout;
}

// Returns an empty array when painting fails or page_done stops it.
QByteArray PdfBytes(const PrintDocument& document, const QPageSize& paper,
                    const PageDone& page_done) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner block destroys the writer before the buffer it writes to is closed.
    QPdfWriter writer(&buffer);
    writer.setPageSize(paper);
    writer.setPageMargins(QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres,
                                    kPdfMarginMillimetres, kPdfMarginMillimetres),
                          QPageLayout::Millimeter);
    writer.setTitle(Text(document.name.empty() ? document.title : document.name));
    writer.setCreator(Text(document.title));
    if (!PaintDocument(writer, document, page_done)) return {};
  }
  buffer.close();
  return bytes;
}

std::optional<FileError> StagePdf(const PrintDocument& document, const std::filesystem::path& path,
                                  const QPageSize& paper, StagedExport& staged,
                                  const PageDone& page_done) {
  // Checked first, so a path that cannot be written is reported before the time is spent on
  // painting.
  if (std::optional<FileError> failure = CheckWritableTarget(path)) return failure;
  const QByteArray bytes = PdfBytes(document, paper, page_done);
  return staged.Add(path,
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Puts the file in place at once, where StagePdf leaves that to the Commit of the staged export.
std::optional<FileError> WritePdf(const PrintDocument& document, const std::filesystem::path& path,
                                  const QPageSize& paper) {
  if (std::optional<FileError> failure = CheckWritableTarget(path)) return failure;
  const QByteArray bytes = PdfBytes(document, paper);
  return WriteFileAtomically(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace orvanta::ui
