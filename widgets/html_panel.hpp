#pragma once

#include <QImage>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace orvanta::ui {

// The panel that shows the help and advertising pages. It shows a page handed to it as text,
// asks its owner for every picture by the address written in the page, never loads anything by
// itself (no network, no style sheets, no scripts) and never follows a link: it reports the
// address of a clicked link and the owner decides.
class HtmlPanel : public QTextBrowser {
  Q_OBJECT

 public:
  // Gives the picture for an address as written in the page; a null image when there is none.
  using PictureSource = std::function<QImage(const QString& address)>;

  explicit HtmlPanel(QWidget* parent);

  void SetPictureSource(PictureSource source) { picture_source_ = std::move(source); }
  // Shows a page from its code page 1252 text, in place of the previous one.
  void ShowPage(std::string_view cp1252_html);

 signals:
  // A link was clicked; `address` is the address as written in the page.
  void LinkClicked(const QString& address);

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  PictureSource picture_source_;
};

// The address as the page wrote it, from the URL the panel made of it ("help%5CA.png" is
// "help\A.png").
QString AddressAsWritten(const QUrl& url);

// A local file named by a page or an index ("help\Page.Html", "Publ/TMP/x.png") inside one of
// `folders`, tried in order: "\" is the folder separator, and an absolute address or one with a
// ".." part names nothing. The first folder holding the file wins; nothing when none does.
std::optional<std::filesystem::path> LocalFileOf(const QString& address,
                                                 const std::vector<std::filesystem::path>& folders);

// The picture a page names, from the first of `folders` that holds it; otherwise
// `default_picture` (which may be null: no picture at all).
QImage LocalPicture(const QString& address, const std::vector<std::filesystem::path>& folders,
                    const QImage& default_picture);

}  // namespace orvanta::ui
