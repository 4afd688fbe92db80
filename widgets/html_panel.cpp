#include "widgets/html_panel.hpp"

#include <QTextDocument>
#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <utility>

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

// Elements that hold nothing and so are never open.
bool IsVoidElement(std::string_view name) {
  static constexpr std::array<std::string_view, 17> kVoid = {
      "area",  "base",    "basefont", "br",   "col",   "embed",  "frame", "hr", "img",
      "input", "isindex", "link",     "meta", "param", "source", "track", "wbr"};
  return std::find(kVoid.begin(), kVoid.end(), name) != kVoid.end();
}

bool IsCell(std::string_view name) {
  return name == "td" || name == "th";
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Where the first "</name" at or after `from` starts, whatever its case; npos when none does.
std::size_t FindClosingTag(std::string_view html, std::string_view name, std::size_t from) {
  for (std::size_t at = html.find("</", from); at != std::string_view::npos;
       at = html.find("</", at + 2)) {
    const std::string_view rest = html.substr(at + 2, name.size());
    if (rest.size() == name.size() && std::equal(rest.begin(), rest.end(), name.begin(),
                                                 [](char a, char b) { return Lower(a) == b; })) {
      return at;
    }
  }
  return std::string_view::npos;
}

// The open elements of a page as MeasurePage follows them.
class OpenElements {
 public:
  std::size_t Depth() const { return names_.size(); }
  int Tables() const { return tables_; }
  bool Top(std::string_view name, std::size_t below = 0) const {
    return names_.size() > below && names_[names_.size() - 1 - below] == name;
  }
  bool TopIsCellOfRow() const { return (Top("td") || Top("th")) && Top("tr", 1); }
  void Push(const std::string& name) {
    names_.push_back(name);
    ++open_[name];
    if (name == "table") ++tables_;
  }
  void Pop() {
    const auto found = open_.find(names_.back());
    if (--found->second == 0) open_.erase(found);
    if (names_.back() == "table") --tables_;
    names_.pop_back();
  }
  // A closing tag closes its element and all opened inside it; one that closes nothing open
  // is passed over.
  void Close(const std::string& name) {
    if (!open_.contains(name)) return;
    while (names_.back() != name) Pop();
    Pop();
  }

 private:
  std::vector<std::string> names_;  // innermost last
  std::unordered_map<std::string, int> open_;
  int tables_ = 0;
};

}  // namespace

PageMeasure MeasurePage(std::string_view html) {
  // Costs are counted in sixteenths of a plain element: a byte of text is two, a byte of a tag
  // a quarter.
  constexpr std::int64_t kElement = 16;
  constexpr std::int64_t kTextByte = 2;
  constexpr std::int64_t kCell = 8 * kElement;
  constexpr std::int64_t kLineBreak = 4 * kElement;
  constexpr std::int64_t kPicture = 8 * kElement;
  constexpr std::int64_t kBudget = kMostPageCost * kElement;
  constexpr std::size_t kLongestName = 32;
  PageMeasure measure;
  OpenElements open;
  std::int64_t cost = 0;
  const auto weigh = [&](std::int64_t amount) {
    cost += amount << std::min(open.Tables(), 24);
    if (cost > kBudget) measure.within = false;
  };
  std::string name;
  std::size_t at = 0;
  while (at < html.size() && measure.within) {
    if (html[at] != '<') {
      const std::size_t next = std::min(html.find('<', at), html.size());
      const std::string_view text = html.substr(at, next - at);
      // In preformatted text every line end is a line of its own, as costly as a line break.
      const auto lines = std::count(text.begin(), text.end(), '\n');
      weigh(static_cast<std::int64_t>(text.size()) * kTextByte + lines * kLineBreak);
      at = next;
      continue;
    }
    if (html.substr(at, 4) == "<!--") {
      const std::size_t end = html.find("-->", at + 4);
      at = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    const bool closing = html.substr(at, 2) == "</";
    const std::size_t name_start = at + (closing ? 2 : 1);
    std::size_t name_end = name_start;
    name.clear();
    for (; name_end < html.size() && IsNameCharacter(html[name_end]); ++name_end) {
      if (name.size() < kLongestName) name += Lower(html[name_end]);
    }
    const bool declaration = !closing && html.substr(at + 1, 1).find_first_of("!?") == 0;
    if (name.empty() && !declaration) {  // a lone "<" is text
      weigh(kTextByte);
      ++at;
      continue;
    }
    // Quotes are not followed: a ">" inside an attribute's value ends the tag early, so what
    // follows counts as more text or more elements, never fewer.
    const std::size_t tag_end = std::min(html.find('>', name_end), html.size());
    const bool self_closing = tag_end > name_start && html[tag_end - 1] == '/';
    weigh(static_cast<std::int64_t>(tag_end - at) / 4);
    at = std::min(tag_end + 1, html.size());
    if (declaration) continue;
    if (closing) {
      open.Close(name);
      continue;
    }
    if (name == "style") {
      const std::size_t end = FindClosingTag(html, name, at);
      const std::size_t sheet_end = end == std::string_view::npos ? html.size() : end;
      measure.style += sheet_end - at;
      if (measure.style > kMostStyleBytes) measure.within = false;
      at = sheet_end;
      continue;
    }
    // Closing tags left out where Qt plainly supplies them.
    if ((name == "p" || name == "li" || name == "dt" || name == "dd" || name == "option") &&
        open.Top(name)) {
      open.Pop();
    } else if (IsCell(name) && open.TopIsCellOfRow()) {
      open.Pop();
    } else if (name == "tr") {
      if (open.TopIsCellOfRow()) open.Pop();
      if (open.Top("tr")) open.Pop();
    }
    const std::int64_t depth = static_cast<std::int64_t>(open.Depth()) + 1;
    if (self_closing || IsVoidElement(name)) {
      weigh(kElement + depth / 4 + (name == "br" ? kLineBreak : 0) +
            (name == "img" ? kPicture : 0));
      continue;
    }
    weigh(kElement + depth / 4 + (IsCell(name) ? kCell : 0));
    open.Push(name);
    measure.deepest = std::max(measure.deepest, static_cast<int>(open.Depth()));
    if (measure.deepest > kMostNesting) measure.within = false;
  }
  measure.cost = (cost + kElement - 1) / kElement;
  measure.read = at;
  return measure;
}

HtmlPanel::HtmlPanel(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  readers_.setMaxThreadCount(1);
  builders_.setMaxThreadCount(1);
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { emit LinkClicked(AddressAsWritten(url)); });
}

HtmlPanel::~HtmlPanel() {
  // A reading or a page under way finishes before the panel goes; its answer is never
  // delivered.
  readers_.clear();
  builders_.clear();
  readers_.waitForDone();
  builders_.waitForDone();
}

bool HtmlPanel::ShowPage(std::string_view cp1252_html) {
  const PageMeasure measure = MeasurePage(cp1252_html);
  ++page_;
  round_ = 0;
  unread_ = 0;
  pixels_ = 0;
  building_ = false;
  readers_.clear();
  builders_.clear();
  pictures_.clear();
  read_fit_ = QSize();
  document()->clear();  // with it go the pictures of the page before
  if (!measure.within) {
    setHtml(QString());
    emit PageRefused();
    return false;
  }
  if (measure.cost <= kMostCostBuiltAtOnce) {
    setHtml(ToQString(cp1252_html));
    return true;
  }
  building_ = true;
  BuildPage(std::string(cp1252_html));
  return true;
}

namespace {

// A page's document as the panel builds it on its own thread: there, it loads nothing (so it
// never reads a file a page names); in the panel, it asks the panel for every resource.
class PageDocument : public QTextDocument {
 public:
  using Loader = std::function<QVariant(int, const QUrl&)>;
  void SetLoader(Loader loader) { loader_ = std::move(loader); }

 protected:
  QVariant loadResource(int type, const QUrl& name) override {
    return loader_ ? loader_(type, name) : QVariant();
  }

 private:
  Loader loader_;
};

// Owns a built page on its way to the panel, and deletes it when it is not taken (the panel
// went, or another page was asked for meanwhile).
struct BuiltPage {
  explicit BuiltPage(PageDocument* built) : document(built) {}
  BuiltPage(const BuiltPage&) = delete;
  BuiltPage& operator=(const BuiltPage&) = delete;
  ~BuiltPage() { delete document; }
  PageDocument* document;
};

}  // namespace

// Parses the page on the panel's own thread, with the current page's style sheet, font and
// margin, and hands its document over to the window's thread; laying it out is left to the
// panel, which does it when the document arrives.
void HtmlPanel::BuildPage(std::string cp1252_html) {
  QTextDocument* current = document();
  builders_.start([this, page = page_, html = std::move(cp1252_html),
                   sheet = current->defaultStyleSheet(), font = current->defaultFont(),
                   margin = current->documentMargin(), option = current->defaultTextOption(),
                   target = thread()] {
    auto* built = new PageDocument;
    built->setUndoRedoEnabled(false);
    built->setDefaultStyleSheet(sheet);
    built->setDefaultFont(font);
    built->setDocumentMargin(margin);
    built->setDefaultTextOption(option);
    built->setHtml(ToQString(html));
    built->moveToThread(target);
    auto holder = std::make_shared<BuiltPage>(built);
    QMetaObject::invokeMethod(
        this,
        [this, page, holder] {
          if (page != page_) return;
          PageDocument* arrived = std::exchange(holder->document, nullptr);
          arrived->SetLoader(
              [this](int type, const QUrl& name) { return loadResource(type, name); });
          // The first document, the editor's own, goes with setDocument; those built here are
          // the panel's to delete.
          QTextDocument* before = document();
          const bool built_before = before->parent() == this;
          arrived->setParent(this);
          setDocument(arrived);
          if (built_before) before->deleteLater();
          building_ = false;
          emit PageBuilt();
        },
        Qt::QueuedConnection);
  });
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
