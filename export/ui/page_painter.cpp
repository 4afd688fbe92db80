/*
 * Paints a laid-out document onto a paged device, which may be a printer or a PDF writer.
 * PaintDocument lays the pages out twice with the same geometry: once to count them, since each
 * footer needs the total, and once to draw them through PagePainter. The PDF functions put a
 * QPdfWriter on top of a device that hands its bytes to a callback, so output can go to memory or
 * to a staged file without being held whole in between. Layout works in points, painting in device
 * units, and Scale converts between them.
 */
#include "export/ui/page_painter.hpp"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "export/page_layout.hpp"
#include "export/ui/scene_painter.hpp"
#include "files/text_file.hpp"
#include "text/cp1252.hpp"

namespace orvanta::ui {
namespace {

constexpr double kFrameFontSize = 8;  // header and footer
constexpr double kFrameGap = 8;       // between the header or footer and the body, points
constexpr double kPdfMarginMillimetres = 15;

QString Text(std::string_view cp1252) {
  return QString::fromStdString(cp1252::ToUtf8(cp1252));
}

// Points to device units.
double Scale(const QPaintDevice& device) {
  // At 600 dots per inch a point is 600 / 72, about 8.33 device units.
  return device.logicalDpiY() / 72.0;
}

// The page's paintable rectangle in points, and the height of the header and footer bands.
QRectF PaintRect(QPagedPaintDevice& device) {
  return device.pageLayout().paintRect(QPageLayout::Point);
}

double FrameBand(QPagedPaintDevice& device) {
  // Metrics made for the device come in its units, so the line height is divided back to points
  // before the gap, already in points, is added.
  const QFontMetricsF metrics(PrintFont(kFrameFontSize, false), &device);
  return metrics.lineSpacing() / Scale(device) + kFrameGap;
}

}  // namespace

// Layout counts columns, so every character must be equally wide: the hint asks for another
// typewriter face if this one is absent, and kerning is off so that pairs do not shift.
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
  // The band is taken off twice, for header and footer; a page too low for both gets a height of 0
  // rather than a negative one.
  return {paint.width(), std::max(0.0, paint.height() - 2 * FrameBand(device))};
}

FontProportions ProportionsOn(QPagedPaintDevice& device, double point_size) {
  constexpr int kSample = 100;
  const QString sample(kSample, QLatin1Char('0'));
  const QFontMetricsF regular(PrintFont(point_size, false), &device);
  const QFontMetricsF bold(PrintFont(point_size, true), &device);
  const double per_point = Scale(device) * point_size;
  // Measuring a hundred digits evens out rounding in a single advance, and the wider of the two
  // weights is taken so that bold rows fit as well. The results are shares of the font size: at 10
  // points and 1200 dots per inch per_point is about 166.7, so an advance of 100 units gives 0.6.
  const double advance =
      std::max(regular.horizontalAdvance(sample), bold.horizontalAdvance(sample)) / kSample;
  return {advance / per_point, regular.lineSpacing() / per_point};
}

namespace {

// What every page shares, measured once for the device.
class PagePainter {
 public:
  // Members are initialised in the order of their declarations, not of this list: scale_ has to
  // come before the measures multiplied by it, gap_ included, and each font before its metrics.
  // The device, painter and document are kept as references and must outlive this object.
  PagePainter(QPagedPaintDevice& device, QPainter& painter, const PrintSource& document,
              const PageGeometry& geometry)
      : device_(device),
        painter_(painter),
        document_(document),
        geometry_(geometry),
        scale_(Scale(device)),
        width_(PaintRect(device).width() * scale_),
        height_(PaintRect(device).height() * scale_),
        band_(FrameBand(device) * scale_),
        gap_(kFrameGap * scale_),
        frame_font_(PrintFont(kFrameFontSize, false)),
        body_font_(PrintFont(document.font_size, false)),
        bold_font_(PrintFont(document.font_size, true)),
        title_font_(PrintFont(document.font_size * kTitleScale, true)),
        row_(ProportionsOn(device, document.font_size).line_spacing * document.font_size * scale_),
        frame_metrics_(frame_font_, &device),
        body_metrics_(body_font_, &device),
        title_metrics_(title_font_, &device),
        title_(Text(document.title)),
        name_(Text(document.name)) {}

  // Draws one page at the painter's current position in the document; starting a new sheet is left
  // to the caller. Pages count from 1.
  void Paint(int page, int pages, const PrintPage& rows) {
    painter_.setPen(Qt::black);

    // Header: the title on the left, the document's name on the right, a rule below.
    painter_.setFont(frame_font_);
    const double header_baseline = frame_metrics_.ascent();
    painter_.drawText(QPointF(0, header_baseline), title_);
    // At least 24 points stay free between title and name. A name too long for the rest is cut at
    // its start, so its end stays readable.
    const double name_room = width_ - frame_metrics_.horizontalAdvance(title_) - 24 * scale_;
    const QString shown_name = frame_metrics_.elidedText(name_, Qt::ElideLeft, name_room);
    painter_.drawText(
        QPointF(width_ - frame_metrics_.horizontalAdvance(shown_name), header_baseline),
        shown_name);
    // The rule runs through the middle of the gap, 4 points above the body.
    const double rule = band_ - gap_ / 2;
    painter_.setPen(QPen(Qt::black, 0.5 * scale_));
    painter_.drawLine(QPointF(0, rule), QPointF(width_, rule));
    painter_.setPen(Qt::black);

    // Body. A row that its line goes on from ends in the mark, in the row's last column.
    const QString mark{QChar(kContinuationMark)};
    for (const PlacedLine& placed : rows) {
      // Row 0 starts right below the header band, and the rows are row_ apart whatever the style.
      const double top = band_ + placed.row * row_;
      if (placed.picture) {
        // The picture's own scale is multiplied by the device's, because its shapes are measured
        // in points.
        PaintScene(painter_, *placed.picture, QPointF(0, top), scale_ * placed.scale);
        continue;
      }
      const QString text = Text(placed.text);
      double baseline = top + body_metrics_.ascent();
      const QFontMetricsF* metrics = &body_metrics_;
      switch (placed.style) {
        case LineStyle::kNormal:
          painter_.setFont(body_font_);
          break;
        case LineStyle::kBold:
          painter_.setFont(bold_font_);
          break;
        case LineStyle::kTitle:
          painter_.setFont(title_font_);
          // A title takes up kTitleHeight rows; its line is centred in that height, and the ascent
          // then leads from the top of the line to its baseline.
          baseline =
              top + (kTitleHeight * row_ - title_metrics_.height()) / 2 + title_metrics_.ascent();
          metrics = &title_metrics_;
          break;
      }
      painter_.drawText(QPointF(0, baseline), text);
      if (placed.continues) {
        const double column = metrics->horizontalAdvance(QLatin1Char('0'));
        const std::size_t columns = ColumnsOf(placed.style, geometry_);
        // Columns count from 0, so in a row of 80 the mark starts 79 column widths from the left.
        painter_.drawText(QPointF(static_cast<double>(columns - 1) * column, baseline), mark);
      }
    }

    // Footer: the page counter, centred.
    painter_.setFont(frame_font_);
    const QString counter = Text(PageCounterText(document_.page_counter, page, pages));
    // The baseline sits one descent above the bottom edge, so that letters reaching below it are
    // not cut off.
    painter_.drawText(QPointF((width_ - frame_metrics_.horizontalAdvance(counter)) / 2,
                              height_ - frame_metrics_.descent()),
                      counter);
  }

 private:
  QPagedPaintDevice& device_;
  QPainter& painter_;
  const PrintSource& document_;
  PageGeometry geometry_;
  // Measures in device units; the painter's origin is the paint rectangle's corner.
  double scale_;
  double width_;
  double height_;
  double band_;
  double gap_;
  QFont frame_font_;
  QFont body_font_;
  QFont bold_font_;
  QFont title_font_;
  double row_;
  QFontMetricsF frame_metrics_;
  QFontMetricsF body_metrics_;
  QFontMetricsF title_metrics_;
  QString title_;
  QString name_;
};

// Hands what the PDF writer writes on to `append`, as it writes it.
class PieceDevice : public QIODevice {
 public:
  // Keeps a reference, not a copy, so the callback must live as long as the device.
  explicit PieceDevice(const AppendBytes& append) : append_(append) {}
  bool isSequential() const override { return true; }
  bool Refused() const { return refused_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    // A refusal is final: once the callback has returned false it is not called again, and every
    // later write fails at once.
    if (refused_ || !append_(std::string_view(data, static_cast<std::size_t>(size)))) {
      refused_ = true;
      return -1;
    }
    return size;
  }

 private:
  const AppendBytes& append_;
  bool refused_ = false;
};

}  // namespace

// Returns the document's page count, even if only some pages were chosen, or nothing when layout,
// the painter or page_done stops the run.
std::optional<int> PaintDocument(QPagedPaintDevice& device, const PrintSource& document,
                                 const PageDone& page_done) {
  const PageGeometry geometry =
      GeometryOf(document.font_size, BodyOf(device), ProportionsOn(device, document.font_size));
  int pages = 0;
  if (!LayOutPages(document.groups, geometry, [&pages](int, const PrintPage&) {
        ++pages;
        return true;
      })) {
    return std::nullopt;
  }
  // The pages chosen in the print dialog; none chosen means every page. A range that holds none
  // of the document's pages prints nothing, not a blank sheet.
  const QPageRanges chosen = device.pageRanges();
  const auto printed = [&chosen](int page) { return chosen.isEmpty() || chosen.contains(page); };
  bool any = false;
  for (int page = 1; page <= pages && !any; ++page) any = printed(page);
  // Leaves before the painter begins, because beginning alone would already start a sheet.
  // page_done is not called in this case.
  if (!any) return pages;
  QPainter painter;
  if (!painter.begin(&device)) return std::nullopt;
  PagePainter page_painter(device, painter, document, geometry);
  bool first = true;
  const bool whole = LayOutPages(document.groups, geometry, [&](int page, const PrintPage& rows) {
    if (printed(page)) {
      // The painter begins on a fresh page, so a new one is needed only from the second printed
      // page on. With pages 3 and 4 of 5 chosen, page 3 uses the sheet already there and page 4
      // asks for another.
      if (!first) device.newPage();
      first = false;
      page_painter.Paint(page, pages, rows);
    }
    // Skipped pages are reported too, so progress runs through the whole count; returning false
    // ends the layout.
    return !page_done || page_done(page, pages);
  });
  if (!whole) return std::nullopt;
  painter.end();
  return pages;
}

std::optional<int> PaintDocument(QPagedPaintDevice& device, const PrintDocument& document,
                                 const PageDone& page_done) {
  return PaintDocument(device, SourceOf(document), page_done);
}

bool WritePdfPieces(const PrintSource& document, const QPageSize& paper, const AppendBytes& append,
                    const PageDone& page_done) {
  PieceDevice output(append);
  output.open(QIODevice::WriteOnly);
  bool painted = false;
  {
    // The inner scope destroys the writer before the result is read, so a refusal of anything
    // written up to then is counted.
    QPdfWriter writer(&output);
    writer.setPageSize(paper);
    writer.setPageMargins(QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres,
                                    kPdfMarginMillimetres, kPdfMarginMillimetres),
                          QPageLayout::Millimeter);
    writer.setTitle(Text(document.name.empty() ? document.title : document.name));
    writer.setCreator(Text(document.title));
    painted = PaintDocument(writer, document, [&](int page, int pages) {
                // A refusal is noticed after the current page, which saves painting the rest for
                // nothing.
                return !output.Refused() && (!page_done || page_done(page, pages));
              }).has_value();
  }
  // The second test catches a refusal of the closing bytes, which are written after the last page
  // was reported.
  return painted && !output.Refused();
}

QByteArray PdfBytes(const PrintDocument& document, const QPageSize& paper,
                    const PageDone& page_done) {
  QByteArray bytes;
  const bool whole = WritePdfPieces(
      SourceOf(document), paper,
      [&bytes](std::string_view piece) {
        bytes.append(piece.data(), static_cast<qsizetype>(piece.size()));
        return true;
      },
      page_done);
  // A run that was stopped gives an empty array, never the part written so far.
  return whole ? bytes : QByteArray();
}

std::optional<FileError> StagePdf(const PrintSource& document, const std::filesystem::path& path,
                                  const QPageSize& paper, StagedExport& staged,
                                  const PageDone& page_done) {
  // Checking the target first avoids painting a whole document for a path that cannot be written.
  if (std::optional<FileError> failure = CheckWritableTarget(path)) return failure;
  return staged.Add(path, [&](const AppendBytes& append) {
    return WritePdfPieces(document, paper, append, page_done);
  });
}

std::optional<FileError> WritePdf(const PrintDocument& document, const std::filesystem::path& path,
                                  const QPageSize& paper) {
  StagedExport staged;
  std::optional<FileError> failure = StagePdf(SourceOf(document), path, paper, staged);
  // Committing is left to the caller of StagePdf; here it follows at once, but only if staging
  // reported no failure.
  if (!failure) failure = staged.Commit();
  return failure;
}

}  // namespace orvanta::ui
