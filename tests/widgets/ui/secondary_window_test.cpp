#include "widgets/secondary_window.hpp"

#include <gtest/gtest.h>

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace orvanta::ui {
namespace {

// A window of any size, with large type or on a small screen, fits the screen's free part with
// its title bar, and stands whole on it.
TEST(SecondaryWindowPlace, AWindowFitsAndStandsWholeOnItsScreen) {
  QWidget owner;
  const QRect free = owner.screen()->availableGeometry();
  const int title = owner.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &owner);
  ASSERT_GT(title, 0);

  EXPECT_EQ(FittedToScreen(&owner, QSize(200, 100)), QSize(200, 100));
  EXPECT_EQ(FittedToScreen(&owner, free.size() * 2), QSize(free.width(), free.height() - title));

  const struct {
    QPoint owner_place;
    QSize size;
  } cases[] = {
      {free.topLeft(), QSize(300, 200)},
      {free.bottomRight() - QPoint(50, 50), QSize(300, 200)},
      {free.topLeft(), FittedToScreen(&owner, free.size())},
  };
  for (const auto& c : cases) {
    owner.setGeometry(QRect(c.owner_place, QSize(100, 100)));
    // With its title bar.
    const QRect placed(CentredOn(&owner, c.size), c.size + QSize(0, title));
    EXPECT_TRUE(free.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
  }
}

}  // namespace
}  // namespace orvanta::ui
