// Draws the two Orvanta logos:
//   data/embedded/logo_orvanta.bmp  the maker's logo, 133 x 40, 24 bits per pixel BMP
//   data/product_logo.png           the product logo, 198 x 60
// Usage: draw-logos <data folder>   (run with QT_QPA_PLATFORM=offscreen)
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdio>

namespace {

const QColor kLightBackground(0xF7, 0xFA, 0xFD);
const QColor kBorderBackground(0xD5, 0xE1, 0xEC);
const QColor kDarkBlue(0x1B, 0x3A, 0x5C);
const QColor kTurquoise(0x12, 0x8C, 0x9E);
const QColor kLightTurquoise(0x3C, 0xB4, 0xC4);
const QColor kOrange(0xE8, 0x7A, 0x1E);
const QColor kGrey(0x4A, 0x5A, 0x6A);

// The mark: a rounded tile holding a division table seen from afar: a vertical bar, shrinking
// dividends on its left and the prime divisors as dots on its right.
void DrawMark(QPainter& p, const QRectF& area) {
  const qreal side = area.width();
  QLinearGradient gradient(area.topLeft(), area.bottomRight());
  gradient.setColorAt(0.0, kLightTurquoise);
  gradient.setColorAt(1.0, kTurquoise);
  p.setPen(Qt::NoPen);
  p.setBrush(gradient);
  p.drawRoundedRect(area, side * 0.22, side * 0.22);

  const qreal x0 = area.left();
  const qreal y0 = area.top();
  const qreal u = side / 32.0;  // drawn on a 32-unit grid

  p.setBrush(Qt::white);
  // The bar of the division table.
  p.drawRect(QRectF(x0 + 18 * u, y0 + 6 * u, 2.2 * u, 20 * u));
  // Dividends: each row shorter than the one above.
  const qreal widths[] = {11, 8, 5};
  for (int i = 0; i < 3; ++i) {
    const qreal y = y0 + (7.5 + 6.5 * i) * u;
    p.drawRoundedRect(QRectF(x0 + (16 - widths[i]) * u, y, widths[i] * u, 3 * u), 1.2 * u, 1.2 * u);
  }
  // Divisors: the primes, as dots; the last one in the accent colour.
  for (int i = 0; i < 3; ++i) {
    const qreal y = y0 + (9 + 6.5 * i) * u;
    p.setBrush(i == 2 ? kOrange : QColor(Qt::white));
    p.drawEllipse(QPointF(x0 + 24.5 * u, y), 2.1 * u, 2.1 * u);
  }
}

void DrawBackground(QPainter& p, const QRectF& area) {
  p.setPen(QPen(kBorderBackground, 1));
  p.setBrush(kLightBackground);
  p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

QFont Font(int pixels, bool bold) {
  QFont font("DejaVu Sans");
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QImage MakerLogo() {
  QImage image(133, 40, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawBackground(p, QRectF(0, 0, 133, 40));
  DrawMark(p, QRectF(5, 5, 30, 30));

  p.setPen(kDarkBlue);
  p.setFont(Font(19, true));
  p.drawText(QRectF(39, 3, 92, 24), Qt::AlignLeft | Qt::AlignVCenter, "Orvanta");
  p.setPen(kGrey);
  p.setFont(Font(9, false));
  p.drawText(QRectF(40, 24, 92, 12), Qt::AlignLeft | Qt::AlignVCenter, "learning tools");
  p.end();
  return image;
}

QImage ProductLogo() {
  QImage image(198, 60, QImage::Format_ARGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawBackground(p, QRectF(0, 0, 198, 60));
  DrawMark(p, QRectF(6, 6, 48, 48));

  p.setPen(kDarkBlue);
  p.setFont(Font(26, true));
  p.drawText(QRectF(61, 6, 134, 32), Qt::AlignLeft | Qt::AlignVCenter, "Orvanta");
  // Accent rule between the name and the product line.
  p.setPen(Qt::NoPen);
  p.setBrush(kOrange);
  p.drawRect(QRectF(63, 39, 22, 2));
  p.setPen(kTurquoise);
  p.setFont(Font(13, true));
  p.drawText(QRectF(89, 33, 106, 16), Qt::AlignLeft | Qt::AlignVCenter, "LCM and GCD");
  p.end();
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw-logos <data folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString bmp = folder + "/embedded/logo_orvanta.bmp";
  const QString png = folder + "/product_logo.png";
  if (!MakerLogo().save(bmp, "BMP")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(bmp));
    return 1;
  }
  if (!ProductLogo().save(png, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
    return 1;
  }
  return 0;
}
