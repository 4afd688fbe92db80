/*
 * Reads pictures at a bounded size: the header's size is checked first, then the decoder is asked
 * for the fitted size.
 */
#include "widgets/picture_reading.hpp"

#include <QImageReader>

namespace orvanta::ui {

QSize FittedPictureSize(QSize full, QSize fit) {
  if (full.isEmpty()) return full;
  fit = fit.expandedTo(QSize(1, 1));
  if (full.width() <= fit.width() && full.height() <= fit.height()) return full;
  // A 4000 x 10 picture fitted to 100 x 100 scales to 100 x 0, as the height 0.25 is cut to 0;
  // expandedTo makes it 100 x 1.
  return full.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

std::optional<QSize> ReadablePictureSize(const QString& file) {
  QImageReader reader(file);
  const QSize full = reader.size();
  if (full.isEmpty()) return std::nullopt;
  // The product is taken in 64 bits: 65536 x 65536 would overflow an int and could slip under the
  // limit.
  if (qint64{full.width()} * full.height() > kLargestPicturePixels) return std::nullopt;
  return full;
}

QImage ReadPicture(const QString& file, QSize fit) {
  QImageReader reader(file);
  const QSize full = reader.size();
  if (full.isEmpty() || qint64{full.width()} * full.height() > kLargestPicturePixels) return {};
  const QSize fitted = FittedPictureSize(full, fit);
  if (fitted != full) reader.setScaledSize(fitted);
  QImage picture = reader.read();
  // A format that cannot scale while decoding is scaled after it.
  if (!picture.isNull() && picture.size() != fitted) {
    // The proportions are already settled in fitted, so the picture is brought to exactly that
    // size.
    picture = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return picture;
}

}  // namespace orvanta::ui
