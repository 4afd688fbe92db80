/*
 * Checks a pane that draws the factor pictures of a list of numbers, or hides the drawing and
 * gives a note in the chosen language when there is nothing to draw, with its spoken text and
 * shown scene following either state.
 */
#include "export/ui/pictures_pane.hpp"

#include <gtest/gtest.h>

#include <QApplication>

#include "text/cp1252.hpp"

namespace orvanta::ui {
namespace {

const std::vector<int32_t> kTen = {2147483647, 2147483629, 2147483587, 2147483579, 2147483563,
                                   2147483549, 2147483543, 2147483497, 2147483489, 2147483477};

TEST(PicturesPaneTest, ANoteStandsInForPicturesWhenThereIsNothingToDraw) {
  PicturesPane pane;
  pane.resize(400, 300);
  pane.show();
  pane.ShowNote("FR", true);
  EXPECT_EQ(pane.SpokenText().toStdString(),
            "Les sch\u00e9mas des facteurs sont trac\u00e9s pour les nombres entiers \u00e0 partir "
            "de 1.");
  EXPECT_TRUE(pane.ShownScene().shapes.empty());
  EXPECT_FALSE(pane.Drawing()->isVisible());

  pane.ShowNumbers(kTen, "EN", kDefaultSettingsLine);
  EXPECT_TRUE(pane.Drawing()->isVisible());
  EXPECT_EQ(pane.SpokenText().toStdString(), cp1252::ToUtf8(pane.ShownScene().alternative));

  // A calculation with no number to factor (of fractions, or zeros only) leaves nothing of the
  // last pictures.
  for (const std::vector<int32_t>& none : {std::vector<int32_t>{}, std::vector<int32_t>{0, 0}}) {
    // The pictures are shown anew in each round, so that the hidden drawing and the empty scene
    // can come only from the call after it.
    pane.ShowNumbers(kTen, "EN", kDefaultSettingsLine);
    pane.ShowNumbers(none, "ES", kDefaultSettingsLine);
    EXPECT_FALSE(pane.Drawing()->isVisible());
    EXPECT_TRUE(pane.ShownScene().shapes.empty());
    EXPECT_EQ(pane.SpokenText().toStdString(),
              "Los dibujos de los factores se hacen para n\u00fameros naturales a partir de 1.");
  }
}

// The trees wrap to the pane's width, and are laid out again when it changes.
TEST(PicturesPaneTest, TheTreesWrapToThePanesWidth) {
  PicturesPane pane;
  pane.resize(300, 300);
  pane.show();
  pane.ShowNumbers(kTen, "EN", kDefaultSettingsLine);
  const Scene narrow = pane.ShownScene();
  pane.resize(3000, 300);
  // Lets pending resize and layout events run; without this the scene read next could still be the
  // narrow one.
  QApplication::processEvents();
  const Scene wide = pane.ShownScene();
  EXPECT_LT(wide.height, narrow.height);
  EXPECT_GT(wide.width, narrow.width);
  // Scene measures times Scale() give widget pixels, so the drawing has room for the whole scene.
  EXPECT_GE(pane.Drawing()->width(), wide.width * pane.Scale());
}

}  // namespace
}  // namespace orvanta::ui
