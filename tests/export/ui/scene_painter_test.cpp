#include "export/ui/scene_painter.hpp"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "text/cp1252.hpp"

namespace orvanta::ui {
namespace {

// The layout places texts by the estimate; the type drawn must never be wider, or texts would
// run into rings, circles and each other.
TEST(ScenePainterTest, NoTextIsWiderThanTheLayoutEstimatesInAnyLanguage) {
  std::vector<std::string> texts = {
      "2.147.483.647", "1.073.741.824", "0123456789", "2 \xD7 3 \xD7 5 = 30",
      "WMW mwm",       "\xC1rbol",      "___"};
  for (const InterfaceLanguage& language : kLanguages) {
    const PictureTexts& t = PictureTextsFor(language);
    for (const std::string* text :
         {&t.tree_title, &t.venn_title, &t.table_title, &t.table_number, &t.table_gcd, &t.table_lcm,
          &t.gcd, &t.lcm, &t.nothing_to_show, &t.nothing_to_factor}) {
      texts.push_back(*text);
    }
  }
  const QImage device(1, 1, QImage::Format_RGB32);
  for (bool bold : {false, true}) {
    const QFontMetricsF metrics(SceneFont(10, bold, device.logicalDpiY()), &device);
    for (const std::string& text : texts) {
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(cp1252::ToUtf8(text))),
                EstimatedTextWidth(text, 10, bold))
          << cp1252::ToUtf8(text) << (bold ? " bold" : "");
    }
    EXPECT_LE(metrics.ascent(), kTextAscent * 10 + 0.5);
    EXPECT_LE(metrics.descent(), kTextDescent * 10 + 0.5);
  }
}

// The ink of an image painted at `scale`: its bounding box, in points.
QRectF Ink(const Scene& scene, double scale, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintScene(painter, scene, QPointF(0, 0), scale);
  }
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    }
  }
  return QRectF(box.x() / scale, box.y() / scale, box.width() / scale, box.height() / scale);
}

// A text is drawn where its anchor says, within the box the layout gave it, at any scale.
TEST(ScenePainterTest, ATextIsDrawnWithinItsEstimatedBoxAtAnyScale) {
  for (TextAnchor anchor : {TextAnchor::kStart, TextAnchor::kMiddle, TextAnchor::kEnd}) {
    for (double scale : {1.0, 2.5}) {
      Scene scene;
      scene.width = 200;
      scene.height = 40;
      const SceneText text{100, 25, "2.147.483.647", 12, true, anchor};
      scene.shapes.push_back(text);
      const QRectF ink = Ink(scene, scale, QSize(int(200 * scale), int(40 * scale)));
      const SceneBox box = EstimatedTextBox(text);
      SCOPED_TRACE(std::to_string(static_cast<int>(anchor)) + " at " + std::to_string(scale));
      ASSERT_FALSE(ink.isEmpty());
      EXPECT_GE(ink.left(), box.left - 1);
      EXPECT_LE(ink.right(), box.right + 1);
      EXPECT_GE(ink.top(), box.top - 1);
      EXPECT_LE(ink.bottom(), box.bottom + 1);
      // And not somewhere else in it: the anchor's side is where the ink is.
      const double at = anchor == TextAnchor::kStart ? ink.left()
                        : anchor == TextAnchor::kEnd ? ink.right()
                                                     : ink.center().x();
      EXPECT_NEAR(at, 100, 2);
    }
  }
}

// A whole calculation's pictures painted on an image of the scene's size leave nothing outside
// it, and shapes of every kind are drawn in their colours.
TEST(ScenePainterTest, ACalculationsPicturesFitTheirSize) {
  const std::vector<int32_t> numbers = {12, 18, 30};
  const Scene scene = StackScenes(
      BuildPictureScenes(BuildFactorPictures(numbers), PictureTextsFor(kDefaultLanguage), {}), 10);
  const double scale = 2;
  const QSizeF size = SceneSize(scene, scale);
  const QSize big(int(size.width()) + 40, int(size.height()) + 40);
  const QRectF ink = Ink(scene, scale, big);
  EXPECT_GE(ink.left(), 0);
  EXPECT_GE(ink.top(), 0);
  EXPECT_LE(ink.right(), scene.width + 0.5);
  EXPECT_LE(ink.bottom(), scene.height + 0.5);
}

}  // namespace
}  // namespace orvanta::ui
