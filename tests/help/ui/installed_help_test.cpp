// The installed help as the help window shows it: every topic's page in every language, every
// link and every picture on them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <memory>
#include <set>

#include "help/ui/tform5.hpp"
#include "localization/languages.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/html_panel.hpp"
#include "widgets/path_conversion.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;

// Drives a real help window over the data folder named by ORVANTA_INSTALLED_DATA_DIR, once for
// each entry of kLanguages. Each round writes LC.INI, opens the window, selects the topic rows in
// turn and checks the page file and title against the two list boxes. PartsOf then collects the
// links and pictures from the loaded document, and each is resolved against the same folder.
// Following a local link moves the window off the topic's page, so the page is reopened before the
// next link.
const std::filesystem::path kInstalled = ORVANTA_INSTALLED_DATA_DIR;

struct PageParts {
  QStringList links;
  QStringList pictures;
};

// The links and pictures of the page the panel shows, as the page writes them.
PageParts PartsOf(const QTextDocument& document) {
  PageParts parts;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isAnchor()) {
        const QString link = AddressAsWritten(QUrl(format.anchorHref()));
        // One link can span several fragments, for instance when part of its text is bold, so
        // repeats are dropped here to follow each address once.
        if (!parts.links.contains(link)) parts.links << link;
      }
      if (format.isImageFormat()) {
        parts.pictures << AddressAsWritten(QUrl(format.toImageFormat().name()));
      }
    }
  }
  return parts;
}

TEST(InstalledHelp, EveryTopicPageOpensAndEveryLinkAndPictureOnItResolves) {
  TempFolder settings;
  // The temporary folder takes the settings and cache places, so LC.INI and anything the window
  // writes stay out of the installed data.
  const ProgramFolders folders{kInstalled, PathFrom(settings.Path()), PathFrom(settings.Path())};
  ScriptedDialogs dialogs;
  std::set<std::string> pages_seen;
  for (const InterfaceLanguage& interface_language : kLanguages) {
    const std::string language(interface_language.code);
    SCOPED_TRACE(language);
    settings.Write(QStringLiteral("LC.INI"), language + "\r\nBR\r\n");
    TForm5 window(dialogs, folders);
    ActivateWindow(&window);
    auto* topics = Child<QListWidget>(&window, "ListBox_Topico");
    auto* panel = Child<HtmlPanel>(&window, "IpHtmlPanel_Conteudo");
    ASSERT_GE(topics->count(), 13);
    for (int row = 0; row < topics->count(); ++row) {
      topics->setCurrentRow(row);
      const std::filesystem::path page = window.ShownPageFile();
      SCOPED_TRACE(page.filename().string());
      // The hidden list holds addresses such as help\StartEN.Html; mid(5) drops the five
      // characters of "help\" and leaves the file name.
      ASSERT_EQ(
          page,
          kInstalled / "help" /
              PathFrom(Child<QListWidget>(&window, "ListBox_Endereco")->item(row)->text().mid(5)));
      EXPECT_TRUE(page.filename().string().ends_with(language + ".Html"));
      EXPECT_EQ(panel->document()->metaInformation(QTextDocument::DocumentTitle),
                topics->item(row)->text())
          << "the page's title is its topic's title";
      pages_seen.insert(page.filename().string());
      QApplication::processEvents();  // lays the page out, asking for its pictures

      // Taken as a copy before any link is followed, because following one replaces the panel's
      // document.
      const PageParts parts = PartsOf(*panel->document());
      for (const QString& picture : parts.pictures) {
        SCOPED_TRACE(picture.toStdString());
        EXPECT_TRUE(LocalFileOf(picture, {kInstalled})) << "installed";
        const QVariant shown =
            panel->document()->resource(QTextDocument::ImageResource, QUrl(picture));
        EXPECT_FALSE(shown.value<QImage>().isNull()) << "drawn";
      }
      for (const QString& link : parts.links) {
        SCOPED_TRACE(link.toStdString());
        if (link.startsWith(QLatin1String("https://"))) {
          window.IpHtmlPanel_ConteudoHotClick(link);
          EXPECT_EQ(dialogs.opened_addresses.last(), link);
          continue;
        }
        const auto file = LocalFileOf(link, {kInstalled});
        // Stops the test here, since the file is dereferenced below.
        ASSERT_TRUE(file) << "a local link names an installed page";
        EXPECT_TRUE(link.endsWith(QString::fromStdString(language) + QStringLiteral(".Html")))
            << "pages link to pages of their own language";
        window.IpHtmlPanel_ConteudoHotClick(link);
        EXPECT_EQ(window.ShownPageFile(), *file);
        EXPECT_FALSE(panel->toPlainText().isEmpty());
        // Reopened by address: the row is still the current one, so setting it again would signal
        // no change.
        window.Abrir_HTML_Coneteudo(
            Child<QListWidget>(&window, "ListBox_Endereco")->item(row)->text());
      }
    }
  }
  // The set holds file names, so a page reached twice counts once; 39 is three times the 13 topics
  // required above.
  EXPECT_GE(pages_seen.size(), 39u);
}

}  // namespace
}  // namespace orvanta::ui
