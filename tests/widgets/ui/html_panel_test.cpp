#include "widgets/html_panel.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include "support/text_and_data.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/path_conversion.hpp"

namespace orvanta::ui {
namespace {

using test::TempFolder;

// The address of every picture the document holds, in order.
QStringList PictureNames(const QTextDocument& document) {
  QStringList names;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) names << format.toImageFormat().name();
    }
  }
  return names;
}

TEST(HtmlPanel, AsksForEveryPictureByItsWrittenAddressAndLoadsNothingItself) {
  HtmlPanel panel(nullptr);
  QStringList asked;
  QImage red(4, 4, QImage::Format_RGB32);
  red.fill(Qt::red);
  panel.SetPictureSource([&](const QString& address) {
    asked << address;
    return address == QStringLiteral("help\\a.png") ? red : QImage();
  });
  panel.ShowPage(orvanta::test::Cp(
      "<p>Pictures: <img src=\"help\\a.png\"> <img src=\"http://example.com/b.png\"></p>"
      "<link rel=\"stylesheet\" href=\"style.css\">"));
  panel.resize(300, 200);
  panel.show();
  QApplication::processEvents();
  EXPECT_TRUE(asked.contains(QStringLiteral("help\\a.png")));
  EXPECT_TRUE(asked.contains(QStringLiteral("http://example.com/b.png")));
  EXPECT_EQ(asked.filter(QStringLiteral("style.css")), QStringList());
  EXPECT_EQ(PictureNames(*panel.document()).size(), 2);
  EXPECT_EQ(panel.document()->resource(QTextDocument::ImageResource,
                                       QUrl(QStringLiteral("http://example.com/b.png"))),
            QVariant());
}

TEST(HtmlPanel, ReportsAClickedLinkAsWrittenWithoutFollowingIt) {
  HtmlPanel panel(nullptr);
  QStringList clicked;
  QObject::connect(&panel, &HtmlPanel::LinkClicked,
                   [&clicked](const QString& address) { clicked << address; });
  panel.ShowPage(orvanta::test::Cp("<p>start</p>"));
  const QString before = panel.toPlainText();
  emit panel.anchorClicked(QUrl(QStringLiteral("help\\Next Page.Html")));
  EXPECT_EQ(clicked, QStringList{QStringLiteral("help\\Next Page.Html")});
  EXPECT_EQ(panel.toPlainText(), before);
}

TEST(HtmlPanel, LocalFilesStayInsideTheirFolders) {
  TempFolder data;
  TempFolder cache;
  data.Write(QStringLiteral("in_data.png"), "x");
  cache.Write(QStringLiteral("in_both.png"), "cache");
  data.Write(QStringLiteral("in_both.png"), "data");
  const std::vector<std::filesystem::path> folders = {PathFrom(cache.Path()),
                                                      PathFrom(data.Path())};
  struct Case {
    const char* address;
    std::optional<std::filesystem::path> expected;
  };
  const Case cases[] = {
      {"in_data.png", PathFrom(data.Path()) / "in_data.png"},
      {"in_both.png", PathFrom(cache.Path()) / "in_both.png"},  // the first folder wins
      {".\\in_data.png", PathFrom(data.Path()) / "." / "in_data.png"},
      {"missing.png", std::nullopt},
      {"..\\in_data.png", std::nullopt},
      {"sub\\..\\..\\in_data.png", std::nullopt},
      {"C:\\in_data.png", std::nullopt},
      {"http://example.com/in_data.png", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(LocalFileOf(QString::fromUtf8(c.address), folders), c.expected);
  }
  const QString absolute = data.Path() + QStringLiteral("/in_data.png");
  EXPECT_EQ(LocalFileOf(absolute, folders), std::nullopt);
}

TEST(HtmlPanel, APictureThatCannotBeLoadedGivesTheDefault) {
  TempFolder data;
  data.Write(QStringLiteral("broken.png"), "not a picture");
  QImage good(3, 2, QImage::Format_RGB32);
  good.fill(Qt::blue);
  ASSERT_TRUE(good.save(data.Path() + QStringLiteral("/good.png")));
  QImage fallback(1, 1, QImage::Format_RGB32);
  fallback.fill(Qt::green);
  const std::vector<std::filesystem::path> folders = {PathFrom(data.Path())};
  EXPECT_EQ(LocalPicture(QStringLiteral("good.png"), folders, fallback).size(), QSize(3, 2));
  EXPECT_EQ(LocalPicture(QStringLiteral("broken.png"), folders, fallback), fallback);
  EXPECT_EQ(LocalPicture(QStringLiteral("missing.png"), folders, fallback), fallback);
  EXPECT_TRUE(LocalPicture(QStringLiteral("missing.png"), folders, QImage()).isNull());
}

}  // namespace
}  // namespace orvanta::ui
