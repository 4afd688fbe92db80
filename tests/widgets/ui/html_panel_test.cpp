/*
 * Exercises the HTML panel at three levels: the measuring pass on bare strings, the address lookup
 * on plain folders, and a panel fed with whole pages. The picture tests write their files into a
 * temporary folder, give the panel a source that turns addresses into files, size the panel, and
 * then show the page. Decoding goes on after ShowPage returns, so they run the event loop until
 * ReadingPictures is false before judging the final pictures. Counters are connected to the
 * panel's signals before the page they count is shown. Each test makes its own panel and folders
 * and shares nothing with the next.
 */
#include "widgets/html_panel.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <cstring>
#include <filesystem>
#include <string>

#include "support/text_and_data.hpp"
#include "support/ui/local_http_server.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/path_conversion.hpp"

namespace orvanta::ui {
namespace {

using test::TempFolder;

// The address of every picture the document holds, in order.
QStringList PictureNames(const QTextDocument& document) {
  // A picture sits in the document as a fragment whose character format is an image format, so
  // walking blocks and then fragments gives them in page order. A fragment is a run of one format,
  // so the same picture twice side by side could count once; the callers use a different address
  // for each.
  QStringList names;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) names << format.toImageFormat().name();
    }
  }
  return names;
}

// A picture file of `size` in one colour (1-bit, so that even a huge one is small to make and to
// store).
QString WritePicture(const TempFolder& folder, const QString& name, QSize size,
                     Qt::GlobalColor colour = Qt::black) {
  QImage picture(size, QImage::Format_RGB32);
  // Multiplied as qint64 so that a large size can't overflow int. 1600 by 400 is 640,000 pixels
  // and stays in colour; 5600 by 5600 is 31,360,000 and becomes 1-bit, about 3.9 MB in memory in
  // place of 125 MB. `colour` has no effect on that branch.
  if (size.width() * qint64{size.height()} > 4'000'000) {
    picture = QImage(size, QImage::Format_Mono);
    picture.fill(0);
  } else {
    picture.fill(colour);
  }
  const QString path = folder.Path() + QLatin1Char('/') + name;
  // EXPECT and not ASSERT, which can't be used in a function that returns a value. The path is
  // returned even when saving failed.
  EXPECT_TRUE(picture.save(path, "PNG")) << name.toStdString();
  return path;
}

// Shows a page in a shown panel and waits until its pictures are read.
void ShowAndRead(HtmlPanel& panel, const std::string& page) {
  panel.show();
  panel.ShowPage(page);
  // A timeout here leaves this helper but not the test that called it; the failure is recorded and
  // the test's own checks still run.
  ASSERT_TRUE(test::ProcessEventsUntil([&panel] { return !panel.ReadingPictures(); }));
  // One more round handles events still queued when the wait ended, so that callers see the panel
  // settled.
  QApplication::processEvents();
}

// Any file the test names by its path; nothing for other addresses.
HtmlPanel::PictureSource FilesByPath(QStringList* asked = nullptr) {
  // The list is held by pointer and must outlive the source. An address is recorded before the
  // file is looked for, so the list also holds the addresses that got no file.
  return [asked](const QString& address) -> std::optional<std::filesystem::path> {
    if (asked != nullptr) *asked << address;
    if (!QFileInfo(address).isFile()) return std::nullopt;
    return PathFrom(address);
  };
}

// Three addresses, one outcome each: a name the source maps to a file, a web address, and the full
// path of a file that exists but that the source declines. If the panel opened that last one
// itself, a blue picture of 5 by 5 would appear in place of the transparent single pixel.
TEST(HtmlPanel, AsksForEveryPictureByItsWrittenAddressAndLoadsNothingItself) {
  TempFolder folder;
  WritePicture(folder, QStringLiteral("red.png"), {4, 4}, Qt::red);
  const QString absolute = WritePicture(folder, QStringLiteral("blue.png"), {5, 5}, Qt::blue);
  HtmlPanel panel(nullptr);
  panel.resize(300, 200);
  QStringList asked;
  panel.SetPictureSource([&](const QString& address) -> std::optional<std::filesystem::path> {
    asked << address;
    // The file has another name than the address, so a red pixel can come from this mapping alone.
    if (address == QStringLiteral("help\\a.png")) return PathFrom(folder.Path()) / "red.png";
    return std::nullopt;
  });
  ShowAndRead(panel, orvanta::test::Cp("<p>Pictures: <img src=\"help\\a.png\"> <img "
                                       "src=\"http://example.com/b.png\"> <img src=\"" +
                                       absolute.toStdString() +
                                       "\"></p><link rel=\"stylesheet\" href=\"style.css\">"));
  EXPECT_TRUE(asked.contains(QStringLiteral("help\\a.png")));
  EXPECT_TRUE(asked.contains(QStringLiteral("http://example.com/b.png")));
  // The linked style sheet must not reach the picture source either; `filter` keeps the entries
  // that contain the text, and none may.
  EXPECT_EQ(asked.filter(QStringLiteral("style.css")), QStringList());
  EXPECT_EQ(PictureNames(*panel.document()).size(), 3);
  EXPECT_EQ(panel.ShownPicture(QStringLiteral("help\\a.png")).pixelColor(0, 0), QColor(Qt::red));
  // With no file from the owner and no default picture, nothing is drawn: the panel never
  // fetches an address, nor opens a file the page names by its own path.
  for (const QString& address : {QStringLiteral("http://example.com/b.png"), absolute}) {
    SCOPED_TRACE(address.toStdString());
    const QImage shown = panel.ShownPicture(address);
    EXPECT_EQ(shown.size(), QSize(1, 1));
    EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0);
  }
}

// Covers a picture that fits, two that must be reduced, and four that end as the default: two too
// large, one unreadable and one missing. The default is 6 by 6, a size no other file here has, so
// the size alone tells which one is shown.
TEST(HtmlPanel, PicturesAreReadNoLargerThanThePanelAndHugeOnesAreRefused) {
  TempFolder folder;
  WritePicture(folder, QStringLiteral("small.png"), {30, 20}, Qt::blue);
  WritePicture(folder, QStringLiteral("wide.png"), {1600, 400}, Qt::green);
  WritePicture(folder, QStringLiteral("tall.png"), {300, 1800}, Qt::green);
  // 91 KB of file, 125 MB once decoded.
  WritePicture(folder, QStringLiteral("huge.png"), {5600, 5600});
  // 4,196,352 pixels, just 2,048 more than 2048 by 2048, and expected to be refused like the huge
  // one.
  WritePicture(folder, QStringLiteral("just_over.png"), {2049, 2048});
  // Begins with the first bytes of a PNG, so the file is found and opened but can't be decoded,
  // unlike missing.png, for which the source returns nothing.
  folder.Write(QStringLiteral("broken.png"), "\x89PNG not a picture");
  QImage mark(6, 6, QImage::Format_RGB32);
  mark.fill(Qt::magenta);

  HtmlPanel panel(nullptr);
  panel.resize(240, 320);
  panel.SetPictureSource(FilesByPath());
  panel.SetDefaultPicture(mark);
  std::string page = "<p>";
  for (const char* name : {"small.png", "wide.png", "tall.png", "huge.png", "just_over.png",
                           "broken.png", "missing.png"}) {
    page += "<img src=\"" + folder.Path().toStdString() + "/" + name + "\">";
  }
  ShowAndRead(panel, page + "</p>");
  // Taken after the panel is shown, without its frame; the pictures must fit this and not the
  // outer 240 by 320.
  const QSize room = panel.contentsRect().size();
  const struct {
    const char* name;
    QSize size;  // empty: the default picture
  } expected[] = {
      {"small.png", {30, 20}}, {"wide.png", {}},          {"tall.png", {}},
      {"huge.png", {6, 6}},    {"just_over.png", {6, 6}}, {"broken.png", {6, 6}},
      {"missing.png", {6, 6}},
  };
  for (const auto& picture : expected) {
    SCOPED_TRACE(picture.name);
    const QImage shown =
        panel.ShownPicture(folder.Path() + QLatin1Char('/') + QLatin1String(picture.name));
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(shown.width(), room.width());
    EXPECT_LE(shown.height(), room.height());
    // A default QSize is invalid, which marks wide.png and tall.png: their exact size depends on
    // the room, so they are checked by proportion below. The refused pictures carry the default's
    // 6 by 6.
    if (picture.size.isValid()) {
      EXPECT_EQ(shown.size(), picture.size);
    }
  }
  // The tolerances of 4 and 6 allow for rounding the shorter side by one pixel. At 238 pixels
  // wide, 1600 by 400 gives a height of 59.5; stored as 59 or 60, four times that is 236 or 240,
  // both within 4 of 238.
  const auto shown = [&](const char* name) {
    return panel.ShownPicture(folder.Path() + QLatin1Char('/') + QLatin1String(name));
  };
  // Reduced with their proportions, to the panel's width or height.
  EXPECT_NEAR(shown("wide.png").width(), 4 * shown("wide.png").height(), 4);
  // The lower bound matters because a picture shrunk to a few pixels would pass every check above.
  EXPECT_GT(shown("wide.png").width(), room.width() * 3 / 4);
  EXPECT_NEAR(shown("tall.png").height(), 6 * shown("tall.png").width(), 6);
  EXPECT_GT(shown("tall.png").height(), room.height() * 3 / 4);
  EXPECT_EQ(shown("wide.png").pixelColor(1, 1), QColor(Qt::green));
  EXPECT_EQ(shown("huge.png").pixelColor(1, 1), QColor(Qt::magenta)) << "refused: the default";
}

// Shows eight pictures more than the cap and looks at the page twice: right after ShowPage, with
// no event handled in between, and once reading has ended.
TEST(HtmlPanel, APageShowsAtOnceAndAtMostSoManyPictures) {
  TempFolder folder;
  const int count = HtmlPanel::kMostPicturesPerPage + 8;
  const QString original =
      WritePicture(folder, QStringLiteral("original.png"), {500, 700}, Qt::darkGreen);
  std::string page = "<p>";
  for (int i = 0; i < count; ++i) {
    const QString copy = folder.Path() + QStringLiteral("/copy%1.png").arg(i);
    // Each picture is a file of its own, so every address is distinct and the number of addresses
    // asked equals the number of pictures looked up.
    ASSERT_TRUE(QFile::copy(original, copy));
    page += "<img src=\"" + copy.toStdString() + "\">";
  }
  page += "</p>";
  QImage mark(6, 6, QImage::Format_RGB32);
  mark.fill(Qt::magenta);
  HtmlPanel panel(nullptr);
  panel.resize(200, 460);
  QStringList asked;
  panel.SetPictureSource(FilesByPath(&asked));
  panel.SetDefaultPicture(mark);
  panel.show();
  int read_signals = 0;
  QObject::connect(&panel, &HtmlPanel::PicturesRead, [&read_signals] { ++read_signals; });

  panel.ShowPage(page);
  // The page is in place before any picture is decoded: their places are kept, empty.
  EXPECT_TRUE(panel.ReadingPictures());
  EXPECT_EQ(PictureNames(*panel.document()).size(), count);
  const QImage waiting = panel.ShownPicture(folder.Path() + QStringLiteral("/copy0.png"));
  EXPECT_EQ(waiting.pixelColor(0, 0).alpha(), 0);

  ASSERT_TRUE(test::ProcessEventsUntil([&panel] { return !panel.ReadingPictures(); }));
  // The signal comes once for the whole page, not once for each picture.
  EXPECT_EQ(read_signals, 1);
  EXPECT_EQ(asked.size(), HtmlPanel::kMostPicturesPerPage) << "no file asked for past the cap";
  const QSize room = panel.contentsRect().size();
  for (int i = 0; i < HtmlPanel::kMostPicturesPerPage; ++i) {
    SCOPED_TRACE(i);
    const QImage shown = panel.ShownPicture(folder.Path() + QStringLiteral("/copy%1.png").arg(i));
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::darkGreen));
    EXPECT_LE(shown.width(), room.width());
    EXPECT_LE(shown.height(), room.height());
  }
  // The last picture on the page. With a cap of N, copy0 to copy N-1 are read and this is copy
  // N+7, which must hold the default without its file having been asked for.
  const QVariant past = panel.document()->resource(
      QTextDocument::ImageResource,
      QUrl(folder.Path() + QStringLiteral("/copy%1.png").arg(count - 1)));
  EXPECT_EQ(past.value<QImage>().pixelColor(1, 1), QColor(Qt::magenta));
}

// However large the panel, the pictures of one page take at most so many pixels together.
TEST(HtmlPanel, APagesPicturesTogetherStayWithinTheirPixels) {
  // Reduced to a panel of 1000 by 800, each square picture would take up to 800 by 800, or 640,000
  // pixels, so a full page of them runs past the total allowed. The pictures that no longer fit
  // the total are expected to show the default.
  TempFolder folder;
  QImage original(1600, 1600, QImage::Format_RGB32);
  original.fill(Qt::darkCyan);
  ASSERT_TRUE(original.save(folder.Path() + QStringLiteral("/original.jpg"), "JPG"));
  std::string page = "<p>";
  QStringList copies;
  for (int i = 0; i < HtmlPanel::kMostPicturesPerPage; ++i) {
    copies << folder.Path() + QStringLiteral("/copy%1.jpg").arg(i);
    ASSERT_TRUE(QFile::copy(folder.Path() + QStringLiteral("/original.jpg"), copies.back()));
    page += "<img src=\"" + copies.back().toStdString() + "\">";
  }
  QImage mark(6, 6, QImage::Format_RGB32);
  mark.fill(Qt::magenta);
  HtmlPanel panel(nullptr);
  panel.resize(1000, 800);
  panel.SetPictureSource(FilesByPath());
  panel.SetDefaultPicture(mark);
  ShowAndRead(panel, page + "</p>");
  qint64 pixels = 0;
  int defaults = 0;
  for (const QString& copy : copies) {
    const QImage shown = panel.ShownPicture(copy);
    pixels += qint64{shown.width()} * shown.height();
    // The default is recognised by its size; its 36 pixels count towards the sum too, which leaves
    // the check slightly stricter.
    if (shown.size() == mark.size()) ++defaults;
  }
  EXPECT_LE(pixels, HtmlPanel::kMostPixelsPerPage);
  EXPECT_GT(defaults, 0);
  EXPECT_LT(defaults, HtmlPanel::kMostPicturesPerPage / 2) << "the first ones are read";
  // The total is spent on the first pictures at nearly full size, not shared out by shrinking all
  // of them.
  EXPECT_GT(panel.ShownPicture(copies.front()).width(), 600);
}

// Two ways in which pictures already asked for go out of date: the panel grows, and another page
// replaces theirs.
TEST(HtmlPanel, AWiderPanelReadsItsPicturesAgainAndANewPageDropsTheOld) {
  TempFolder folder;
  const QString wide = WritePicture(folder, QStringLiteral("wide.png"), {1600, 400}, Qt::green);
  const QString red = WritePicture(folder, QStringLiteral("red.png"), {8, 8}, Qt::red);
  HtmlPanel panel(nullptr);
  panel.resize(200, 300);
  panel.SetPictureSource(FilesByPath());
  const std::string page = "<img src=\"" + wide.toStdString() + "\">";
  ShowAndRead(panel, page);
  const int narrow_width = panel.ShownPicture(wide).width();
  EXPECT_LE(narrow_width, 200);

  panel.resize(600, 300);
  // Waits on the picture and not on ReadingPictures, which could still be false if the new reading
  // had not begun. The width decides here: 1600 by 400 fits 600 by 300 as at most 600 by 150, and
  // more than 400 can't be the old copy of at most 200.
  ASSERT_TRUE(test::ProcessEventsUntil([&] { return panel.ShownPicture(wide).width() > 400; }));
  EXPECT_LE(panel.ShownPicture(wide).width(), 600);
  EXPECT_FALSE(panel.ReadingPictures());

  // A page shown while the pictures of the one before are still being read.
  panel.ShowPage(page);
  panel.ShowPage("<img src=\"" + red.toStdString() + "\">");
  ASSERT_TRUE(test::ProcessEventsUntil([&panel] { return !panel.ReadingPictures(); }));
  // Gives a late result for the dropped page the chance to arrive before the checks; it must not
  // bring the wide picture back.
  QApplication::processEvents();
  EXPECT_TRUE(panel.ShownPicture(wide).isNull()) << "not on the page shown";
  EXPECT_EQ(panel.ShownPicture(red).pixelColor(0, 0), QColor(Qt::red));
}

// Reserves the full length first, since pages of several megabytes are built with it. Zero times
// gives an empty string.
std::string Repeated(std::string_view part, std::size_t times) {
  std::string repeated;
  repeated.reserve(part.size() * times);
  for (std::size_t i = 0; i < times; ++i) repeated += part;
  return repeated;
}

// A page of `depth` nested elements: `open` that many times, a word, `close` that many times.
std::string Nested(std::string_view open, std::string_view close, std::size_t depth) {
  // `close` is repeated as it stands, so it must list its tags in reverse order of `open`:
  // "<ul><li>" and "</li></ul>" at depth 2 give two lists, one inside an item of the other, closed
  // properly.
  return Repeated(open, depth) + "deep" + Repeated(close, depth);
}

// Fixes the depth that the measuring pass reports for tags left open, closed out of order or
// standing inside comments and attributes. It works on strings alone and needs no panel.
TEST(HtmlPanel, MeasuresANestingAsQtBuildsItAndNeverLower) {
  // Refused pages report kMostNesting + 1, not their real depth, because counting ends at the
  // first level past the bound. In the attribute case the first "<b>" ends the "<a" tag and the
  // other 199 open elements. That case and the one with 100 open "<b>" mean that kMostNesting has
  // to lie between 100 and 199 for these expectations to hold.
  const struct {
    const char* what;
    std::string page;
    int deepest;
    bool within;
  } cases[] = {
      {"paragraphs, list items and rows left open close at the next of their kind",
       "<html><body>" + Repeated("<p>a", 300) + "<ul>" + Repeated("<li>b", 300) + "</ul><table>" +
           Repeated("<tr><td>c<td>d<th>e", 40) + "</table></body></html>",
       6, true},  // html, body, the last paragraph (taken as open), table, row, cell
      {"closing tags close what was opened inside them",
       Repeated("<div><b><i>text</div>", 200) + Repeated("</span></table>", 500), 3, true},
      {"an element left open stays open", Repeated("<b>a", 100), 100, true},
      {"a cell without its row is nested", Repeated("<td>a", 100), 100, true},
      {"comments, declarations and void elements open nothing",
       "<!DOCTYPE html><!-- " + Repeated("<div>", 5000) + " -->" +
           Repeated("<br><img src=x><hr/>", 50),
       0, true},
      {"a \">\" in an attribute's value ends the tag, so its elements count",
       "<a title=\"" + Repeated("<b>", 200) + "\">x</a>", kMostNesting + 1, false},
      {"nested divisions", Nested("<div>", "</div>", 1000), kMostNesting + 1, false},
      {"nested lists", Nested("<ul><li>", "</li></ul>", 1000), kMostNesting + 1, false},
      {"nested bold, italic and underline", Nested("<B><I><U>", "</U></I></B>", 1000),
       kMostNesting + 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PageMeasure measure = MeasurePage(c.page);
    EXPECT_EQ(measure.deepest, c.deepest);
    EXPECT_EQ(measure.within, c.within);
  }
}

// Each shape of page has its own steep cost in Qt: tables twice for every one around their
// content, style sheets matched against every element, every line of preformatted text.
TEST(HtmlPanel, PagesAreRefusedByWhatTheyCostNotOnlyByTheirSize) {
  // Most shapes come as a smaller page that passes and a larger one that doesn't, so a change to
  // the cost weights has to keep the bound between them. 14 nested tables open 42 elements, well
  // under the nesting bound, so it is cost that refuses them: doubling at each level makes 16,384
  // against 128 for 7. The style sheet left open is 2,000 short paragraphs, fewer than the 3,000
  // that pass as text; it is refused because all that follows the tag counts as style sheet.
  const struct {
    const char* what;
    std::string page;
    bool within;
  } cases[] = {
      {"7 nested tables", Nested("<table><tr><td>", "</td></tr></table>", 7), true},
      {"14 nested tables", Nested("<table><tr><td>", "</td></tr></table>", 14), false},
      {"text in a table", "<table><tr><td>" + Repeated("word ", 1000) + "</table>", true},
      {"that text in 5 tables", Repeated("<table><tr><td>", 5) + Repeated("word ", 1000), false},
      {"30 KB of text", "<p>" + Repeated("words ", 5000) + "</p>", true},
      {"60 KB of text", "<p>" + Repeated("words ", 10000) + "</p>", false},
      {"3,000 short paragraphs", Repeated("<p>ab</p>", 3000), true},
      {"6,000 short paragraphs", Repeated("<p>ab</p>", 6000), false},
      {"100 table rows", "<table>" + Repeated("<tr><td>a</td><td>b</td></tr>", 100), true},
      {"1,000 table rows", "<table>" + Repeated("<tr><td>a</td><td>b</td></tr>", 1000), false},
      {"500 lines of preformatted text", "<pre>" + Repeated("line\n", 500) + "</pre>", true},
      {"5,000 lines of preformatted text", "<pre>" + Repeated("line\n", 5000) + "</pre>", false},
      {"5,000 line breaks", Repeated("line<br>", 5000), false},
      {"100 pictures", Repeated("<img src=\"a.png\">", 100), true},
      {"1,000 pictures", Repeated("<img src=\"a.png\">", 1000), false},
      {"a style sheet of 4 KB", "<style>" + Repeated("p { }", 800) + "</style><p>a", true},
      {"a style sheet of 10 KB", "<STYLE>" + Repeated("p { }", 2000) + "</Style><p>a", false},
      {"a style sheet left open", "<style>" + Repeated("<p>a</p>", 2000), false},
      {"100 KB of comment", "<!--" + Repeated("<b>", 33000) + "--><p>a", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MeasurePage(c.page).within, c.within) << MeasurePage(c.page).cost;
  }
}

// A hostile page made of the nestings that froze the window, at the size of an online page
// (1,000 KB) and of an installed one (4 MB): the panel refuses each after reading a little of
// it, shows its empty default page in place of the one before, and shows the next page as usual.
TEST(HtmlPanel, ADeeplyNestedPageIsRefusedAtOnceAndTheNextPageShows) {
  // Every nesting is tried at both sizes on one panel, so each refusal must also leave the panel
  // fit for the next page.
  const struct {
    const char* open;
    const char* close;
  } nestings[] = {{"<table><tr><td>", "</td></tr></table>"},
                  {"<ul><li>", "</li></ul>"},
                  {"<div>", "</div>"},
                  {"<b><i><u>", "</u></i></b>"}};
  HtmlPanel panel(nullptr);
  panel.resize(120, 460);
  panel.show();
  int refusals = 0;
  QObject::connect(&panel, &HtmlPanel::PageRefused, [&refusals] { ++refusals; });
  for (const auto& nesting : nestings) {
    for (const std::size_t bytes : {std::size_t{1000} * 1024, std::size_t{4} * 1024 * 1024}) {
      SCOPED_TRACE(std::string(nesting.open) + " " + std::to_string(bytes));
      const std::size_t pair = std::strlen(nesting.open) + std::strlen(nesting.close);
      // The depth follows from the size: a table pair is 15 + 18 = 33 bytes, so 1,024,000 bytes
      // make 31,030 nested tables. The word in the middle adds four bytes, which don't matter
      // here.
      const std::string page = Nested(nesting.open, nesting.close, bytes / pair);
      const PageMeasure measure = MeasurePage(page);
      EXPECT_FALSE(measure.within);
      // The bound on depth comes early: 200 open "<div>" take just 1,000 bytes, whatever the
      // length of the page.
      EXPECT_LT(measure.read, std::size_t{64} * 1024) << "the pass stops at the first bound";

      // Puts a title and text in the panel first; without them the checks for emptiness below
      // would pass even if a refused page left the panel untouched.
      ASSERT_TRUE(panel.ShowPage("<html><head><title>Before</title></head><p>before</p>"));
      const int refused_before = refusals;
      EXPECT_FALSE(panel.ShowPage(page));
      EXPECT_EQ(refusals, refused_before + 1);
      EXPECT_EQ(panel.toPlainText(), QString()) << "the default page, empty";
      EXPECT_EQ(panel.documentTitle(), QString());
      // An empty Qt text document still has one block.
      EXPECT_EQ(panel.document()->blockCount(), 1) << "nothing of the page was built";
      EXPECT_FALSE(panel.ReadingPictures());
    }
  }
  EXPECT_TRUE(panel.ShowPage("<p>next</p>"));
  EXPECT_EQ(panel.toPlainText(), QStringLiteral("next"));
  // Four nestings at two sizes; the accepted pages in between must add nothing.
  EXPECT_EQ(refusals, 8);
}

// The installed help and advertising pages are far within the bound.
TEST(HtmlPanel, TheInstalledPagesAreWellWithinTheBound) {
  // Counts the pages so that a folder without any can't pass unnoticed: the loop would then check
  // nothing.
  int pages = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(ORVANTA_INSTALLED_DATA_DIR)) {
    const std::string extension = entry.path().extension().string();
    // The comparison is exact in case, so a file ending in ".html" is passed over and not counted.
    if (extension != ".Html" && extension != ".htm") continue;
    SCOPED_TRACE(entry.path().string());
    const std::optional<std::string> page = orvanta::test::FileBytes(entry.path());
    ASSERT_TRUE(page.has_value());
    const PageMeasure measure = MeasurePage(*page);
    EXPECT_TRUE(measure.within);
    // Half the bound, not the bound itself, so a page that grows towards it fails here while it
    // would still be shown.
    EXPECT_LT(measure.cost, kMostPageCost / 2);
    ++pages;
  }
  EXPECT_GT(pages, 30);
}

// A page past the cost shown at once is parsed on the panel's thread, with the style sheet the
// owner gave the panel's document, and is laid out in the panel when it arrives; there, its
// pictures come from the owner as for any page, and the parse itself reads no file the page
// names. A page asked for while another is being parsed takes its place.
TEST(HtmlPanel, ACostlierPageIsParsedOffTheWindowsThreadAndShownWhenReady) {
  // Shows two costly pages in a row with no event handled between them, then checks that the
  // second alone arrives, complete with style, title and pictures.
  TempFolder folder;
  const QString red = WritePicture(folder, QStringLiteral("red.png"), {4, 4}, Qt::red);
  const QString blue = WritePicture(folder, QStringLiteral("blue.png"), {5, 5}, Qt::blue);
  HtmlPanel panel(nullptr);
  panel.resize(300, 400);
  panel.show();
  // Set before the page is shown. The colour of the last paragraph, checked below, proves that the
  // sheet took part in the parse on the other thread.
  panel.document()->setDefaultStyleSheet(QStringLiteral("p { color: #00ff00; }"));
  QStringList asked;
  panel.SetPictureSource([&](const QString& address) -> std::optional<std::filesystem::path> {
    asked << address;
    if (address == QStringLiteral("help\\red.png")) return PathFrom(red);
    return std::nullopt;
  });
  int built = 0;
  QObject::connect(&panel, &HtmlPanel::PageBuilt, [&built] { ++built; });
  const auto page = [&](const char* title) {
    return std::string("<html><head><title>") + title + "</title></head><body>" +
           "<p><img src=\"help\\red.png\"><img src=\"" + blue.toStdString() + "\"></p>" +
           Repeated("<p>green</p>", 2000) + "</body></html>";
  };
  // A precondition of the test: a page at or below this cost would be built at once and nothing
  // below would be tried. A change of the cost weights may call for more paragraphs here.
  ASSERT_GT(MeasurePage(page("First")).cost, HtmlPanel::kMostCostBuiltAtOnce);

  ASSERT_TRUE(panel.ShowPage(page("First")));
  EXPECT_TRUE(panel.BuildingPage());
  // ReadingPictures is already true while the page is being built, so a single wait on it covers
  // both the parse and the pictures.
  EXPECT_TRUE(panel.ReadingPictures());
  ASSERT_TRUE(panel.ShowPage(page("Second")));
  EXPECT_EQ(panel.toPlainText(), QString()) << "empty until the page arrives";
  ASSERT_TRUE(test::ProcessEventsUntil([&panel] { return !panel.ReadingPictures(); }));
  QApplication::processEvents();

  EXPECT_EQ(built, 1) << "the first page never arrives";
  EXPECT_EQ(panel.documentTitle(), QStringLiteral("Second"));
  // One paragraph with the two pictures and 2,000 with text.
  EXPECT_EQ(panel.document()->blockCount(), 2001);
  const QTextBlock last = panel.document()->lastBlock();
  EXPECT_EQ(last.text(), QStringLiteral("green"));
  EXPECT_EQ(last.begin().fragment().charFormat().foreground().color(), QColor(0, 255, 0));
  EXPECT_EQ(panel.ShownPicture(QStringLiteral("help\\red.png")).pixelColor(0, 0), QColor(Qt::red));
  // The owner was asked for the blue file and returned nothing, although the file exists; 1 by 1
  // in place of its 5 by 5 shows that neither the parse nor the panel opened it.
  EXPECT_TRUE(asked.contains(blue));
  EXPECT_EQ(panel.ShownPicture(blue).size(), QSize(1, 1)) << "not read from the page's path";

  // A cheap page again shows at once, in the document built for the one before.
  ASSERT_TRUE(panel.ShowPage("<p>at once</p>"));
  EXPECT_FALSE(panel.BuildingPage());
  EXPECT_EQ(panel.toPlainText(), QStringLiteral("at once"));
}

// Following the link would replace the text of the page, which is why the text is compared before
// and after.
TEST(HtmlPanel, ReportsAClickedLinkAsWrittenWithoutFollowingIt) {
  HtmlPanel panel(nullptr);
  QStringList clicked;
  QObject::connect(&panel, &HtmlPanel::LinkClicked,
                   [&clicked](const QString& address) { clicked << address; });
  panel.ShowPage(orvanta::test::Cp("<p>start</p>"));
  const QString before = panel.toPlainText();
  // Qt signals are public methods, so the test raises the click itself without a mouse event. The
  // address has a backslash and a space, which must come back as written and not percent-encoded.
  emit panel.anchorClicked(QUrl(QStringLiteral("help\\Next Page.Html")));
  EXPECT_EQ(clicked, QStringList{QStringLiteral("help\\Next Page.Html")});
  EXPECT_EQ(panel.toPlainText(), before);
}

// Looks addresses up in an ordered list of folders, the cache before the data folder. Relative
// addresses with backslashes are found; those that climb with "..", name a drive, a scheme or
// nothing give no file.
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
  // Paths compare element by element, so the "." in the third expected path is needed: the address
  // is joined to the folder without being normalised.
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
  // The file exists inside one of the folders, yet its full path is refused, since a page may name
  // files relative to the folders alone.
  const QString absolute = data.Path() + QStringLiteral("/in_data.png");
  EXPECT_EQ(LocalFileOf(absolute, folders), std::nullopt);
}

}  // namespace
}  // namespace orvanta::ui
