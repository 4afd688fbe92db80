#include "widgets/html_panel.hpp"

#include <QTextDocument>

#include "widgets/path_conversion.hpp"
#include "widgets/picture_reading.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

namespace {

qint64 Pixels(QSize size) {
  return size.isValid() ? qint64{size.width()} * size.height() : 0;
}

// A place kept for a picture still being read, or drawn for a missing one when there is no
// default picture. Never a null picture: for that, the text document would look for the file
// itself.
QImage Blank(QSize size) {
  QImage blank(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  blank.fill(Qt::transparent);
  return blank;
}

}  // namespace

HtmlPanel::HtmlPanel(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  readers_.setMaxThreadCount(1);
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { emit LinkClicked(AddressAsWritten(url)); });
}

HtmlPanel::~HtmlPanel() {
  // A reading under way finishes before the panel goes; its answer is never delivered.
  readers_.clear();
  readers_.waitForDone();
}

void HtmlPanel::ShowPage(std::string_view cp1252_html) {
  ++page_;
  round_ = 0;
  unread_ = 0;
  pixels_ = 0;
  readers_.clear();
  pictures_.clear();
  read_fit_ = QSize();
  document()->clear();  // with it go the pictures of the page before
  setHtml(ToQString(cp1252_html));
}

QImage HtmlPanel::ShownPicture(const QString& address) const {
  if (const auto found = pictures_.constFind(QUrl(address)); found != pictures_.constEnd()) {
    return found->shown;
  }
  for (auto it = pictures_.constBegin(); it != pictures_.constEnd(); ++it) {
    if (AddressAsWritten(it.key()) == address) return it->shown;
  }
  return {};
}

QImage HtmlPanel::DefaultPicture() const {
  return default_picture_.isNull() ? Blank({1, 1}) : default_picture_;
}

// The room a picture has: the panel's view, less the document's margins.
QSize HtmlPanel::Fit() const {
  const int margins = 2 * static_cast<int>(document()->documentMargin());
  return (viewport()->size() - QSize(margins, margins)).expandedTo(QSize(1, 1));
}

QVariant HtmlPanel::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::ImageResource) return {};
  if (const auto known = pictures_.constFind(name); known != pictures_.constEnd()) {
    return known->shown;
  }
  if (pictures_.size() >= kMostPicturesPerPage || !picture_source_) return DefaultPicture();
  Picture picture;
  picture.shown = DefaultPicture();
  if (const std::optional<std::filesystem::path> file = picture_source_(AddressAsWritten(name))) {
    const QString path = NameOf(*file);
    const std::optional<QSize> full = ReadablePictureSize(path);
    const QSize size = full ? FittedPictureSize(*full, Fit()) : QSize();
    if (full && pixels_ + Pixels(size) <= kMostPixelsPerPage) {
      picture.file = path;
      picture.full_size = *full;
      picture.read_size = size;
      picture.shown = Blank(size);
      picture.round = kNotQueued;
      pixels_ += Pixels(size);
      ++unread_;
      ScheduleReading();
    }
  }
  pictures_.insert(name, picture);
  return picture.shown;
}

void HtmlPanel::showEvent(QShowEvent* event) {
  QTextBrowser::showEvent(event);
  if (unread_ > 0) ScheduleReading();
}

// Only the panel's own size counts: a scroll bar coming or going as pictures arrive must not
// start another reading, which could bring it back.
void HtmlPanel::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  if (read_fit_.isValid()) ScheduleReading();
}

void HtmlPanel::ScheduleReading() {
  if (reading_scheduled_) return;
  reading_scheduled_ = true;
  QMetaObject::invokeMethod(this, &HtmlPanel::StartReading, Qt::QueuedConnection);
}

// Reads every picture that has not been read at the size the panel now gives it. Until the
// panel is shown its size is not known, so nothing is read before.
void HtmlPanel::StartReading() {
  reading_scheduled_ = false;
  if (!isVisible()) return;
  read_fit_ = Fit();
  ++round_;
  for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
    Picture& picture = it.value();
    if (picture.file.isEmpty()) continue;
    QSize size = FittedPictureSize(picture.full_size, read_fit_);
    if (pixels_ - Pixels(picture.read_size) + Pixels(size) > kMostPixelsPerPage) {
      if (picture.round != kNotQueued) continue;  // keeps the size it has
      size = picture.read_size;
    }
    if (picture.round != kNotQueued && size == picture.read_size) continue;
    pixels_ += Pixels(size) - Pixels(picture.read_size);
    if (picture.round == 0) ++unread_;
    picture.round = round_;
    picture.read_size = size;
    readers_.start(
        [this, page = page_, round = round_, name = it.key(), file = picture.file, size] {
          QImage read = ReadPicture(file, size);
          QMetaObject::invokeMethod(
              this, [this, page, round, name, read] { PictureReady(page, round, name, read); },
              Qt::QueuedConnection);
        });
  }
}

void HtmlPanel::PictureReady(int page, int round, const QUrl& name, const QImage& read) {
  if (page != page_) return;
  const auto found = pictures_.find(name);
  if (found == pictures_.end() || found->round != round) return;
  Picture& picture = found.value();
  picture.round = 0;
  --unread_;
  const QSize before = picture.shown.size();
  if (read.isNull()) {
    picture.file.clear();  // not a picture after all: the default stays
    picture.shown = DefaultPicture();
    pixels_ -= Pixels(picture.read_size);
    picture.read_size = QSize();
  } else {
    picture.shown = read;
  }
  document()->addResource(QTextDocument::ImageResource, name, picture.shown);
  if (picture.shown.size() != before) {
    document()->markContentsDirty(0, document()->characterCount());
  }
  viewport()->update();
  if (unread_ == 0) emit PicturesRead();
}

QImage DefaultPictureOf(const std::filesystem::path& data_folder) {
  return ReadPicture(NameOf(data_folder / "ErroOpenImagem.xpm"), QSize(128, 128));
}

QString AddressAsWritten(const QUrl& url) {
  return QUrl::fromPercentEncoding(url.toEncoded());
}

std::optional<std::filesystem::path> LocalFileOf(
    const QString& address, const std::vector<std::filesystem::path>& folders) {
  QString relative = address;
  relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const std::filesystem::path path = PathFrom(relative);
  if (relative.isEmpty() || path.is_absolute() || relative.contains(QLatin1Char(':'))) {
    return std::nullopt;
  }
  for (const std::filesystem::path& part : path) {
    if (part == "..") return std::nullopt;
  }
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    const std::filesystem::path candidate = folder / path;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace orvanta::ui
