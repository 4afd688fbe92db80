#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace orvanta::ui {

// A picture of more pixels than this is refused from its header alone, before any of it is
// decoded (2048 x 2048: 16 MiB at four bytes a pixel).
inline constexpr qint64 kLargestPicturePixels = qint64{2048} * 2048;

// The size a picture of `full` size is read at to fit in `fit`: never enlarged, reduced with its
// proportions kept, at least one pixel each way.
QSize FittedPictureSize(QSize full, QSize fit);

// The picture's full size as its header gives it; nothing when the file holds no picture this
// program reads, or one of more than kLargestPicturePixels.
std::optional<QSize> ReadablePictureSize(const QString& file);

// Reads the picture in `file` no larger than `fit` (scaled while decoding); a null image when
// it is not a readable picture or ReadablePictureSize refuses it.
QImage ReadPicture(const QString& file, QSize fit);

}  // namespace orvanta::ui
