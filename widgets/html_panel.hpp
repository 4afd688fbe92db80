#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTextBrowser>
#include <QThreadPool>
#include <QUrl>
#include <QVariant>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::ui {

// What showing a page would cost the window's thread, in the units of one plain element (about
// as much as 8 bytes of text), as a pass over its text estimates it: every element weighs more
// the deeper it sits, a picture or a table cell weighs as much as eight elements and a line
// break (or a line end, which is one in preformatted text) as much as four, and everything
// inside a table weighs twice what it would outside. Closing tags a page leaves out are taken as
// Qt takes them only where that is plain (a paragraph, list item, cell or row following one of
// its kind); otherwise an element counts as open to the end, so a page is never thought cheaper
// than it is. The pass stops once the cost passes kMostPageCost or the nesting kMostNesting.
struct PageMeasure {
  std::int64_t cost = 0;
  int deepest = 0;        // the most elements open at once
  std::size_t style = 0;  // bytes of <style> sheets
  std::size_t read = 0;   // bytes of the page read before the pass stopped
  bool within = true;     // false: a bound was passed; the counts are those up to it
};
inline constexpr std::int64_t kMostPageCost = 5'000;
inline constexpr int kMostNesting = 128;
// Style sheets are matched against every element: their size is bounded on its own.
inline constexpr std::size_t kMostStyleBytes = 8 * 1024;
PageMeasure MeasurePage(std::string_view html);

// The panel that shows the help and advertising pages. It shows a page handed to it as text,
// asks its owner for every picture's file by the address written in the page, never loads
// anything by itself (no network, no style sheets, no scripts) and never follows a link: it
// reports the address of a clicked link and the owner decides.
//
// A page cannot make it hold much memory or hold up the window. Qt parses and lays out a page on
// the window's thread, and what that costs grows faster than the page: with the nesting of its
// elements, and about twofold with every table around its content. So a page is measured first
// (MeasurePage, one pass over its text) and one that would cost more than kMostPageCost is
// refused: the panel shows its default page, an empty one, and reports it. A page within the
// bound but dearer than a few milliseconds is parsed on a thread of the panel's own, and only
// laid out in the panel. A page shows at most
// kMostPicturesPerPage pictures of at most kMostPixelsPerPage together; a picture too large for
// ReadPicture is refused from its header; the others are read no larger than the panel, on a
// thread of the panel's own, and drawn as they arrive (their place is kept empty until then).
class HtmlPanel : public QTextBrowser {
  Q_OBJECT

 public:
  // The file holding the picture for an address as written in the page; nothing when there is
  // none.
  using PictureSource = std::function<std::optional<std::filesystem::path>(const QString&)>;

  // Pictures of one page beyond this many get the default picture.
  static constexpr int kMostPicturesPerPage = 32;
  // The pixels all pictures of one page may take together (64 MiB at four bytes a pixel); a
  // picture that would pass it gets the default picture, or keeps its size when the panel grows.
  static constexpr qint64 kMostPixelsPerPage = qint64{4096} * 4096;

  explicit HtmlPanel(QWidget* parent);
  ~HtmlPanel() override;

  void SetPictureSource(PictureSource source) { picture_source_ = std::move(source); }
  // Drawn where a picture is missing, cannot be read, is refused or passes the page's count; a
  // null picture draws nothing there.
  void SetDefaultPicture(QImage picture) { default_picture_ = std::move(picture); }
  // Shows a page from its code page 1252 text, in place of the previous one. A page that
  // MeasurePage finds too costly is refused: the panel shows an empty page instead, emits
  // PageRefused and returns false. A page of more than kMostCostBuiltAtOnce is parsed on a
  // thread of the panel's own and shown when it is ready (PageBuilt); the panel is empty until
  // then.
  bool ShowPage(std::string_view cp1252_html);
  // Up to half the bound, parsing and laying a page out take a few milliseconds at most.
  static constexpr std::int64_t kMostCostBuiltAtOnce = kMostPageCost / 2;
  // True while the page asked for is being parsed.
  bool BuildingPage() const { return building_; }

  // True while pictures of the page shown are still being read (or the page itself is being
  // parsed).
  bool ReadingPictures() const { return unread_ > 0 || building_; }
  // The picture drawn for an address of the page shown (a null image for one the page does not
  // show); while it is being read, an empty picture of the size it will have.
  QImage ShownPicture(const QString& address) const;

 signals:
  // A link was clicked; `address` is the address as written in the page.
  void LinkClicked(const QString& address);
  // Every picture of the page shown has been read and drawn.
  void PicturesRead();
  // ShowPage refused a page.
  void PageRefused();
  // The page ShowPage left to be parsed is in place.
  void PageBuilt();

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The round of a picture whose first reading waits for the panel to be shown.
  static constexpr int kNotQueued = -1;

  struct Picture {
    QString file;     // the picture's file; empty when the default picture stands for it
    QSize full_size;  // as the file's header gives it
    QSize read_size;  // the size of the last reading asked for
    QImage shown;
    int round = 0;  // the round of the reading awaited (kNotQueued); 0 when none is
  };

  QImage DefaultPicture() const;
  QSize Fit() const;
  void ScheduleReading();
  void StartReading();
  void PictureReady(int page, int round, const QUrl& name, const QImage& picture);
  void BuildPage(std::string cp1252_html);

  PictureSource picture_source_;
  QImage default_picture_;
  QHash<QUrl, Picture> pictures_;
  int page_ = 0;   // counts the pages shown; a picture read for an earlier one is dropped
  int round_ = 0;  // counts the readings started for the page shown
  int unread_ = 0;
  qint64 pixels_ = 0;  // the pixels of the page's pictures, at the sizes last asked for
  bool reading_scheduled_ = false;
  QSize read_fit_;  // the size the page's pictures were last read to fit
  bool building_ = false;
  QThreadPool readers_;
  QThreadPool builders_;
};

// The picture drawn where a page's picture is missing: "ErroOpenImagem.xpm" of the data folder,
// read no larger than 128 x 128; a null picture when it is not there.
QImage DefaultPictureOf(const std::filesystem::path& data_folder);

// The address as the page wrote it, from the URL the panel made of it ("help%5CA.png" is
// "help\A.png").
QString AddressAsWritten(const QUrl& url);

// A local file named by a page or an index ("help\Page.Html", "Publ/TMP/x.png") inside one of
// `folders`, tried in order: "\" is the folder separator, and an absolute address or one with a
// ".." part names nothing. The first folder holding the file wins; nothing when none does.
std::optional<std::filesystem::path> LocalFileOf(const QString& address,
                                                 const std::vector<std::filesystem::path>& folders);

}  // namespace orvanta::ui
