#include "widgets/html_panel.hpp"

#include <QTextDocument>

#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

HtmlPanel::HtmlPanel(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { emit LinkClicked(AddressAsWritten(url)); });
}

void HtmlPanel::ShowPage(std::string_view cp1252_html) {
  setHtml(ToQString(cp1252_html));
}

QVariant HtmlPanel::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::ImageResource || !picture_source_) return {};
  const QImage picture = picture_source_(AddressAsWritten(name));
  if (picture.isNull()) return {};
  return picture;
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

QImage LocalPicture(const QString& address, const std::vector<std::filesystem::path>& folders,
                    const QImage& default_picture) {
  if (const std::optional<std::filesystem::path> file = LocalFileOf(address, folders)) {
    QImage picture;
    if (picture.load(NameOf(*file))) return picture;
  }
  return default_picture;
}

}  // namespace orvanta::ui
