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

const QColor kFundoClaro(0xF7, 0xFA, 0xFD);
const QColor kFundoBorda(0xD5, 0xE1, 0xEC);
const QColor kAzulEscuro(0x1B, 0x3A, 0x5C);
const QColor kTurquesa(0x12, 0x8C, 0x9E);
const QColor kTurquesaClaro(0x3C, 0xB4, 0xC4);
const QColor kLaranja(0xE8, 0x7A, 0x1E);
const QColor kCinza(0x4A, 0x5A, 0x6A);

// The mark: a rounded tile holding a division table seen from afar: a vertical bar, shrinking
// dividends on its left and the prime divisors as dots on its right.
void DesenharMarca(QPainter& p, const QRectF& area) {
  const qreal lado = area.width();
  QLinearGradient gradiente(area.topLeft(), area.bottomRight());
  gradiente.setColorAt(0.0, kTurquesaClaro);
  gradiente.setColorAt(1.0, kTurquesa);
  p.setPen(Qt::NoPen);
  p.setBrush(gradiente);
  p.drawRoundedRect(area, lado * 0.22, lado * 0.22);

  const qreal x0 = area.left();
  const qreal y0 = area.top();
  const qreal u = lado / 32.0;  // drawn on a 32-unit grid

  p.setBrush(Qt::white);
  // The bar of the division table.
  p.drawRect(QRectF(x0 + 18 * u, y0 + 6 * u, 2.2 * u, 20 * u));
  // Dividends: each row shorter than the one above.
  const qreal larguras[] = {11, 8, 5};
  for (int i = 0; i < 3; ++i) {
    const qreal y = y0 + (7.5 + 6.5 * i) * u;
    p.drawRoundedRect(QRectF(x0 + (16 - larguras[i]) * u, y, larguras[i] * u, 3 * u), 1.2 * u,
                      1.2 * u);
  }
  // Divisors: the primes, as dots; the last one in the accent colour.
  for (int i = 0; i < 3; ++i) {
    const qreal y = y0 + (9 + 6.5 * i) * u;
    p.setBrush(i == 2 ? kLaranja : QColor(Qt::white));
    p.drawEllipse(QPointF(x0 + 24.5 * u, y), 2.1 * u, 2.1 * u);
  }
}

void DesenharFundo(QPainter& p, const QRectF& area) {
  p.setPen(QPen(kFundoBorda, 1));
  p.setBrush(kFundoClaro);
  p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

QFont Fonte(int pixels, bool negrito) {
  QFont fonte("DejaVu Sans");
  fonte.setPixelSize(pixels);
  fonte.setBold(negrito);
  fonte.setHintingPreference(QFont::PreferFullHinting);
  return fonte;
}

QImage LogoFabricante() {
  QImage imagem(133, 40, QImage::Format_RGB32);
  imagem.setDotsPerMeterX(3780);
  imagem.setDotsPerMeterY(3780);
  imagem.fill(Qt::white);
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DesenharFundo(p, QRectF(0, 0, 133, 40));
  DesenharMarca(p, QRectF(5, 5, 30, 30));

  p.setPen(kAzulEscuro);
  p.setFont(Fonte(19, true));
  p.drawText(QRectF(39, 3, 92, 24), Qt::AlignLeft | Qt::AlignVCenter, "Orvanta");
  p.setPen(kCinza);
  p.setFont(Fonte(9, false));
  p.drawText(QRectF(40, 24, 92, 12), Qt::AlignLeft | Qt::AlignVCenter, "learning tools");
  p.end();
  return imagem;
}

QImage LogoProduto() {
  QImage imagem(198, 60, QImage::Format_ARGB32);
  imagem.setDotsPerMeterX(3780);
  imagem.setDotsPerMeterY(3780);
  imagem.fill(Qt::white);
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DesenharFundo(p, QRectF(0, 0, 198, 60));
  DesenharMarca(p, QRectF(6, 6, 48, 48));

  p.setPen(kAzulEscuro);
  p.setFont(Fonte(26, true));
  p.drawText(QRectF(61, 6, 134, 32), Qt::AlignLeft | Qt::AlignVCenter, "Orvanta");
  // Accent rule between the name and the product line.
  p.setPen(Qt::NoPen);
  p.setBrush(kLaranja);
  p.drawRect(QRectF(63, 39, 22, 2));
  p.setPen(kTurquesa);
  p.setFont(Fonte(13, true));
  p.drawText(QRectF(89, 33, 106, 16), Qt::AlignLeft | Qt::AlignVCenter, "LCM and GCD");
  p.end();
  return imagem.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw-logos <data folder>\n");
    return 2;
  }
  const QString pasta = QString::fromLocal8Bit(argv[1]);
  const QString bmp = pasta + "/embedded/logo_orvanta.bmp";
  const QString png = pasta + "/product_logo.png";
  if (!LogoFabricante().save(bmp, "BMP")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(bmp));
    return 1;
  }
  if (!LogoProduto().save(png, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
    return 1;
  }
  return 0;
}
