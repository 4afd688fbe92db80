/*
 * Checks the help window against a small help folder written for each test: three topics, a few
 * pages and one picture. A selected topic or a clicked link leads to a page file, whose raw bytes
 * Texto_Pagina gives back and whose rendering the panel shows. A title search narrows the topic
 * list, while a search in the topic writes a marked copy, FindType2.Html, and shows that. Messages
 * and web addresses are recorded by the scripted dialogs, and a test has to announce how many
 * messages it expects before it ends.
 */
#include "help/ui/tform5.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <memory>
#include <string>

#include "help/help_topics.hpp"
#include "support/text_and_data.hpp"
#include "support/ui/clipped_texts.hpp"
#include "support/ui/events.hpp"
#include "support/ui/local_http_server.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/html_panel.hpp"
#include "widgets/path_conversion.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;
using orvanta::test::Cp;

// Three topics; the pages of the first two exist in English and Portuguese, the third's page is
// missing.
constexpr char kIndex[] =
    "Count=15\r\n"
    "Page=Start\r\nEN=Getting started\r\nES=Primeros pasos\r\nPT=Primeiros passos\r\n"
    "FR=Premiers pas\r\n"
    "Page=Prime\r\nEN=Prime factors\r\nES=Factores primos\r\nPT=Fatores primos\r\n"
    "FR=Facteurs premiers\r\n"
    "Page=Gone\r\nEN=Prime numbers\r\nES=Números primos\r\nPT=Números primos\r\n"
    "FR=Nombres premiers\r\n";

// The first topic's page, made for counting. "prime" occurs seven times in the source, but once in
// the title and twice inside link addresses; the other four are the text a reader sees, and a
// search has to report 4. One of them stands between escaped angle brackets, so that a keyword
// with brackets can be tried too. The links cover an existing page, a missing one, a path that
// climbs out, and three web addresses.
constexpr char kStartPage[] =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<title>Prime start</title></head><body>\r\n"
    "<p>A prime number has two divisors. <img src=\"help\\red.png\"></p>\r\n"
    "<p><a href=\"help\\PrimeEN.Html\">Prime factors</a></p>\r\n"
    "<p><a href=\"help\\GoneEN.Html\">missing</a> <a href=\"..\\LC.INI\">outside</a></p>\r\n"
    "<p><a href=\"https://example.com/prime\">site</a> <a href=\"ftp://example.com/f\">ftp</a> "
    "<a href=\"www.example.com\">www</a></p>\r\n"
    "<p><font color=\"#008000\">green prime</font> &lt;prime&gt; &amp; end.</p>\r\n"
    "</body></html>\r\n";

// Names a picture that SetUp does not write, so this page shows what is drawn for a missing one.
// It declares no character set.
constexpr char kPrimePage[] =
    "<html><head><title>Prime factors</title></head><body>\n"
    "<p>Factors: <img src=\"help\\missing.png\"> 12 = 2 x 2 x 3</p>\n"
    "</body></html>\n";

// Fixture with a help folder, the recording dialogs and one window. SetUp writes the files but
// opens nothing, so a test can change the index, a page or LC.INI before it calls Open.
class TForm5Test : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.CreateFolder(QStringLiteral("help"));
    // Its Count=15 is the number of lines that follow: three topics of five lines, one for the
    // page and one title for each of four languages.
    folder_.Write(QStringLiteral("help/Topics.INI"), Cp(kIndex));
    folder_.Write(QStringLiteral("help/StartEN.Html"), kStartPage);
    folder_.Write(QStringLiteral("help/PrimeEN.Html"), kPrimePage);
    folder_.Write(QStringLiteral("help/StartPT.Html"), Cp("<p>Começo</p>"));
    folder_.Write(QStringLiteral("help/PrimePT.Html"), Cp("<p>Fatores</p>"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    // A failure here ends the set-up, and the test body is then not run.
    ASSERT_TRUE(red.save(folder_.Path() + QStringLiteral("/help/red.png")));
  }

  void TearDown() override {
    // Destroyed before the count, so a message shown while the window goes away is counted as
    // well.
    form_.reset();
    // Catches both a message that never came and one that was not announced. A test that sets no
    // number thus states that no message appears.
    EXPECT_EQ(static_cast<int>(dialogs_.messages.size()), dialogs_.expected_messages);
  }

  // Replaces the window. With nullptr no LC.INI is written, but one left by an earlier call stays
  // in the folder.
  void Open(const char* lc_ini = "EN\r\nBR\r\n") {
    if (lc_ini != nullptr) folder_.Write(QStringLiteral("LC.INI"), lc_ini);
    form_ = std::make_unique<TForm5>(dialogs_, folder_.Folders());
    ActivateWindow(form_.get());
  }

  template <typename T>
  T* Child(const char* name) const {
    return test::Child<T>(form_.get(), name);
  }
  HtmlPanel* Panel() const { return Child<HtmlPanel>("IpHtmlPanel_Conteudo"); }
  QListWidget* Topics() const { return Child<QListWidget>("ListBox_Topico"); }
  QPushButton* Button(const char* name) const { return Child<QPushButton>(name); }
  static QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }
  static QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }
  std::filesystem::path DataFile(const char* name) const {
    return PathFrom(folder_.Path()) / "help" / name;
  }
  // In this fixture one folder serves as data, settings and cache, so the search page lies beside
  // the help pages.
  std::filesystem::path SearchPage() const { return DataFile("FindType2.Html"); }

  // Types the keyword, picks a type of search with the arrow keys and clicks Search.
  void Search(const QString& keyword, int type) {
    Type(Child<QLineEdit>("Edit_Pesquisar"), keyword);
    auto* types = Child<QComboBox>("ComboBox_Tipo");
    // The loops below move one row per key press until the index fits. The type has to be 0 or 1,
    // the rows of the list: past the last row Down changes nothing, and the first loop would not
    // end.
    Focus(types);
    while (types->currentIndex() < type) Press(Qt::Key_Down, Qt::NoModifier, types);
    while (types->currentIndex() > type) Press(Qt::Key_Up, Qt::NoModifier, types);
    Click(Button("Button_Pesquisar"));
  }
  QString LastMessage() const {
    // Empty when no message has come, so that a comparison fails with a readable text instead of
    // reading the back of an empty list.
    return dialogs_.messages.empty() ? QString() : dialogs_.messages.back().text;
  }

  // Clicks the link written as `address` where the panel shows it.
  void ClickLink(const QString& address) {
    QTextDocument* document = Panel()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Compared in the page's own spelling, such as help\PrimeEN.Html, since a QUrl may hold
        // the backslash as %5C. A fragment outside a link has an empty address and is passed over.
        if (AddressAsWritten(QUrl(fragment.charFormat().anchorHref())) != address) continue;
        QTextCursor cursor(document);
        // The middle of the fragment, because a point at its edge could fall on the neighbouring
        // text.
        cursor.setPosition(fragment.position() + fragment.length() / 2);
        Panel()->setTextCursor(cursor);
        // Has to come before the point is taken: scrolling moves the text, and cursorRect() is
        // relative to the viewport.
        Panel()->ensureCursorVisible();
        const QPointF point = QRectF(Panel()->cursorRect()).center();
        QWidget* viewport = Panel()->viewport();
        const QPointF global = viewport->mapToGlobal(point);
        QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // Press and release at the same point make a click; with a movement between them they
        // could count as selecting text.
        QApplication::sendEvent(viewport, &press);
        QApplication::sendEvent(viewport, &release);
        QApplication::processEvents();
        // Leaves at once, since the click may have replaced the document the two iterators run
        // over.
        return;
      }
    }
    // Reached when no fragment carries the address. The test is marked failed but goes on, so its
    // next check may fail as a consequence.
    ADD_FAILURE() << "no link to " << address.toStdString();
  }

  TempFolder folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<TForm5> form_;
};

TEST_F(TForm5Test, OpensInTheLanguageOfLcIniWithTheFirstTopicsPage) {
  Open("PT\r\nXX\r\n");  // the country is not looked at
  EXPECT_EQ(form_->windowTitle(), U("Topics for Help"));
  EXPECT_EQ(Child<QLabel>("Label_Topico")->text(), U("Tópicos:"));
  EXPECT_EQ(Child<QLabel>("Label_Conteudo")->text(), U("Conteúdo:"));
  EXPECT_EQ(Child<QLabel>("Label_Pesquisar")->text(), U("Pesquisa:"));
  EXPECT_EQ(Child<QLabel>("Label_Tipo")->text(), U("Tipo de Pesquisa:"));
  EXPECT_EQ(Button("Button_Pesquisar")->text(), U("Pesquisar"));
  auto* types = Child<QComboBox>("ComboBox_Tipo");
  EXPECT_EQ(Items(types), (QStringList{U("1. Todos os Tópicos"), U("2. Nesse Tópico")}));
  EXPECT_EQ(types->currentText(), U("1. Todos os Tópicos"));
  EXPECT_TRUE(types->isEditable());
  EXPECT_EQ(Items(Topics()),
            (QStringList{U("Primeiros passos"), U("Fatores primos"), U("Números primos")}));
  // The hidden list runs parallel to the topics: row n holds the address of topic n. The third
  // address is listed although its page does not exist, as the list is made from the index and not
  // from the files.
  EXPECT_EQ(Items(Child<QListWidget>("ListBox_Endereco")),
            (QStringList{"help\\StartPT.Html", "help\\PrimePT.Html", "help\\GonePT.Html"}));
  EXPECT_FALSE(Child<QListWidget>("ListBox_Endereco")->isVisible());
  EXPECT_EQ(form_->Qtd_Topicos(), 3u);
  EXPECT_EQ(form_->ShownPageFile(), DataFile("StartPT.Html"));
  // The bytes as they are in the file, tags and encoding included; the panel's text below is the
  // decoded rendering.
  EXPECT_EQ(form_->Texto_Pagina(), Cp("<p>Começo</p>"));
  EXPECT_EQ(Panel()->toPlainText(), U("Começo"));
  EXPECT_EQ(Topics()->currentRow(), 0);
  EXPECT_FALSE(Button("Button_Remover")->isVisible());
  // With an index the banners are neither shown nor given their texts.
  for (const char* banner : {"Button_Erro_Topics", "Button_Erro_Topics2"}) {
    EXPECT_FALSE(Button(banner)->isVisible());
    EXPECT_EQ(Button(banner)->text(), QString::fromLatin1(banner));
  }
  EXPECT_GE(form_->minimumWidth(), 624);
  EXPECT_GE(form_->minimumHeight(), 416);
}

TEST_F(TForm5Test, WithoutAValidLanguageTheWindowIsInEnglish) {
  // The cast gives the list a single element type, as a bare nullptr would not match the strings.
  // It stands first because the later rounds leave an LC.INI behind. The others are an empty file,
  // a lower-case code and a language the window does not offer.
  for (const char* lc_ini : {static_cast<const char*>(nullptr), "", "pt\r\nBR\r\n", "DE\r\n"}) {
    SCOPED_TRACE(lc_ini == nullptr ? "no LC.INI" : lc_ini);
    Open(lc_ini);
    EXPECT_EQ(Child<QLabel>("Label_Topico")->text(), U("Topics:"));
    EXPECT_EQ(Topics()->item(0)->text(), U("Getting started"));
    EXPECT_EQ(form_->ShownPageFile(), DataFile("StartEN.Html"));
  }
}

TEST_F(TForm5Test, AnIndexThatCannotGiveTopicsShowsTheBannersAndNoSearch) {
  // Each case makes the index unusable in its own way. In the last, Count=12 promises twelve lines
  // and four follow; in the one before, four lines are there but the count of 3 is too low.
  const struct {
    const char* what;
    const char* index;  // nullptr: no file
  } cases[] = {{"missing", nullptr},
               {"empty", ""},
               {"count not a number", "Count=twelve\r\nA\r\nB\r\nC\r\nD\r\n"},
               {"count below four", "3\r\nA\r\nB\r\nC\r\nD\r\n"},
               {"more topics promised than lines", "Count=12\r\nStart\r\nA\r\nB\r\nC\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp and the earlier rounds leave an index behind, so it is removed first; otherwise the
    // "missing" case would open normally.
    QFile::remove(folder_.Path() + QStringLiteral("/help/Topics.INI"));
    if (c.index != nullptr) folder_.Write(QStringLiteral("help/Topics.INI"), c.index);
    Open("ES\r\nAR\r\n");
    EXPECT_TRUE(Button("Button_Erro_Topics")->isVisible());
    EXPECT_TRUE(Button("Button_Erro_Topics2")->isVisible());
    EXPECT_EQ(Button("Button_Erro_Topics")->text(),
              U("No se puede abrir los temas de ayuda, sistema corrupto."));
    EXPECT_EQ(Button("Button_Erro_Topics2")->text(),
              U("Vuelva a instalar el programa para corregir el error."));
    EXPECT_EQ(Topics()->count(), 0);
    EXPECT_EQ(Child<QListWidget>("ListBox_Endereco")->count(), 0);
    EXPECT_FALSE(Topics()->isEnabled());
    EXPECT_FALSE(Button("Button_Pesquisar")->isEnabled());
    Type(Child<QLineEdit>("Edit_Pesquisar"), QStringLiteral("prime"));
    // No message is announced in this test, so TearDown fails if Enter starts a search that
    // reports anything.
    Press(Qt::Key_Return);  // no search, no message
    EXPECT_EQ(form_->Qtd_Topicos(), 0u);
    EXPECT_TRUE(form_->ShownPageFile().empty());
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(ClippedTexts(*form_), QStringList{});
  }
}

TEST_F(TForm5Test, EveryTextIsWholeInEachLanguage) {
  for (const char* lc_ini : {"EN\r\n", "ES\r\n", "PT\r\n"}) {
    SCOPED_TRACE(lc_ini);
    Open(lc_ini);
    form_->resize(form_->minimumSize());
    // Hidden until a title search has been made, so it is shown by hand to have its text measured
    // and its room taken at the smallest size.
    Button("Button_Remover")->show();
    QApplication::processEvents();
    EXPECT_EQ(ClippedTexts(*form_), QStringList{});
  }
}

TEST_F(TForm5Test, SelectingATopicOpensItsPageAndAMissingPageChangesNothing) {
  Open();
  Topics()->setCurrentRow(1);
  EXPECT_EQ(form_->ShownPageFile(), DataFile("PrimeEN.Html"));
  EXPECT_EQ(form_->Texto_Pagina(), kPrimePage);
  const QString shown = Panel()->toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("12 = 2 x 2 x 3")));
  Topics()->setCurrentRow(2);  // its page is not installed
  // The selection moves to the third row, yet the window keeps the page it had: a file that cannot
  // be read replaces neither the path nor the text.
  EXPECT_EQ(form_->ShownPageFile(), DataFile("PrimeEN.Html"));
  EXPECT_EQ(Panel()->toPlainText(), shown);
}

// A help page of the size the help reads (4 MB) made of nested divisions is refused: the panel
// says why in the window's language, the in-page search has nothing to look in, and the next
// topic shows as usual.
TEST_F(TForm5Test, ADeeplyNestedPageIsRefusedAndTheNextTopicShows) {
  // Each step adds 11 characters and the last one starts below 4 MB less 16, so the page ends at
  // least 6 bytes short of 4 MB. It is therefore refused for its contents and not for passing the
  // reading limit.
  std::string deep = "<html><head><title>Deep</title></head><body>";
  while (deep.size() < 4 * 1024 * 1024 - 16) deep += "<div>prime ";
  folder_.Write(QStringLiteral("help/PrimeEN.Html"), deep);
  Open();
  int refusals = 0;
  // The panel exists after Open, so the first topic's page is already shown and the counter starts
  // with the page under test.
  QObject::connect(Panel(), &HtmlPanel::PageRefused, [&refusals] { ++refusals; });
  Topics()->setCurrentRow(1);
  EXPECT_EQ(refusals, 1);
  // The refused page still counts as the one shown, although its title and text are not available.
  EXPECT_EQ(form_->ShownPageFile(), DataFile("PrimeEN.Html"));
  EXPECT_EQ(Panel()->toPlainText(),
            U("This page is too large or too deeply nested to be shown. Choose another topic."));
  EXPECT_EQ(Panel()->documentTitle(), QString());
  // Empty although the file is full of the keyword, which is why the search below finds nothing.
  EXPECT_EQ(form_->Texto_Pagina(), "");
  dialogs_.expected_messages = 1;
  Search(QStringLiteral("prime"), 1);
  EXPECT_EQ(LastMessage(), U("No occurrence was located."));

  Topics()->setCurrentRow(0);
  EXPECT_EQ(Panel()->documentTitle(), QStringLiteral("Prime start"));
  EXPECT_EQ(refusals, 1);
}

TEST_F(TForm5Test, TitleSearchKeepsTheMatchingTopicsUntilRemoveSearch) {
  Open();
  // Starts on a topic whose page is missing, so the page expected after the search can come just
  // from the search itself.
  Topics()->setCurrentRow(2);
  // One message for each of the three searches below.
  dialogs_.expected_messages = 3;
  Search(QStringLiteral("PRIME"), 0);
  EXPECT_EQ(LastMessage(), U("2 occurrences were located."));
  EXPECT_EQ(dialogs_.messages.back().icon, Dialogs::Icon::Information);
  // Titles are matched without regard to case, so PRIME keeps two and drops "Getting started". The
  // hidden address list is cut down together with the titles, or the rows would open the wrong
  // pages.
  EXPECT_EQ(Items(Topics()), (QStringList{U("Prime factors"), U("Prime numbers")}));
  EXPECT_EQ(Items(Child<QListWidget>("ListBox_Endereco")),
            (QStringList{"help\\PrimeEN.Html", "help\\GoneEN.Html"}));
  EXPECT_EQ(form_->Qtd_Topicos(), 2u);
  EXPECT_EQ(form_->ShownPageFile(), DataFile("PrimeEN.Html")) << "the first kept topic's page";
  EXPECT_EQ(Topics()->currentRow(), 0);
  EXPECT_TRUE(Button("Button_Remover")->isVisible());
  EXPECT_TRUE(Child<QLineEdit>("Edit_Pesquisar")->isEnabled());

  // Enter in the keyword field searches too.
  Type(Child<QLineEdit>("Edit_Pesquisar"), QStringLiteral("numbers"));
  Press(Qt::Key_Return);
  EXPECT_EQ(LastMessage(), U("It was a localized incident."));
  // Searches add up: this one looked through the two titles left by the first and kept one of
  // them.
  EXPECT_EQ(Items(Topics()), QStringList{U("Prime numbers")});
  EXPECT_EQ(form_->ShownPageFile(), DataFile("PrimeEN.Html")) << "its page is missing";

  // One topic left: it is not searched again.
  Search(QStringLiteral("numbers"), 0);
  EXPECT_EQ(LastMessage(), U("No occurrence was located."));
  EXPECT_EQ(Items(Topics()), QStringList{U("Prime numbers")});

  Click(Button("Button_Remover"));
  EXPECT_FALSE(Button("Button_Remover")->isVisible());
  // Brings back the full list of the index, not the state before the last search.
  EXPECT_EQ(Topics()->count(), 3);
  EXPECT_EQ(form_->Qtd_Topicos(), 3u);
  EXPECT_EQ(form_->ShownPageFile(), DataFile("StartEN.Html"));
  EXPECT_EQ(Child<QLineEdit>("Edit_Pesquisar")->text(), U("numbers")) << "the keyword stays";
  EXPECT_EQ(Child<QComboBox>("ComboBox_Tipo")->currentText(), U("1. All Topics"));
}

TEST_F(TForm5Test, ATitleSearchFindingNothingEmptiesTheList) {
  Open();
  dialogs_.expected_messages = 1;
  Search(QStringLiteral("zebra"), 0);
  EXPECT_EQ(LastMessage(), U("No occurrence was located."));
  // Unlike the search over a single remaining topic, this one does replace the list, with nothing,
  // while the page on view is left alone.
  EXPECT_EQ(Topics()->count(), 0);
  EXPECT_EQ(form_->ShownPageFile(), DataFile("StartEN.Html")) << "the page stays";
}

TEST_F(TForm5Test, ASearchNeedsAKeywordAndAKnownType) {
  Open();
  dialogs_.expected_messages = 2;
  Click(Button("Button_Pesquisar"));
  EXPECT_EQ(LastMessage(), U("Unable to perform the search, incorrect parameters.\r\n"
                             "Enter the keyword you want to search in the \"Search:\"."));
  EXPECT_EQ(dialogs_.messages.back().icon, Dialogs::Icon::Plain);
  Type(Child<QLineEdit>("Edit_Pesquisar"), QStringLiteral("prime"));
  // The item's words without its number: a type is recognised by the leading digit, so this text
  // is refused.
  Type(Child<QComboBox>("ComboBox_Tipo")->lineEdit(), QStringLiteral("All Topics"));
  Click(Button("Button_Pesquisar"));
  EXPECT_EQ(LastMessage(), U("Unable to perform the search, incorrect parameters.\r\n"
                             "Choose a \"Type of Search:\" valid."));
  EXPECT_EQ(dialogs_.messages.back().icon, Dialogs::Icon::Plain);
  EXPECT_EQ(Topics()->count(), 3);
  EXPECT_EQ(form_->ShownPageFile(), DataFile("StartEN.Html"));
  // A refused search stops before it writes anything.
  EXPECT_FALSE(std::filesystem::exists(SearchPage()));
  // A type typed by hand counts by its first character.
  dialogs_.expected_messages = 3;
  Type(Child<QComboBox>("ComboBox_Tipo")->lineEdit(), QStringLiteral("2"));
  Click(Button("Button_Pesquisar"));
  // The 2 alone picks the search in the topic, and its result is the four visible occurrences of
  // the start page.
  EXPECT_EQ(LastMessage(), U("4 occurrences were located."));
}

// The characters of the panel's text shown in the highlight, and whether any other is.
struct Highlight {
  QString marked;
  bool other_text_highlighted = false;
};
// Walks the document by runs of equal formatting. A run counts as marked when it is red, bold,
// italic and underlined at once; a run with just some of these is reported as stray highlighting.
Highlight HighlightOf(const QTextDocument& document) {
  Highlight highlight;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      const bool red = format.foreground().color() == QColor(0xFF, 0, 0);
      const bool marked = red && format.fontWeight() >= QFont::Bold && format.fontItalic() &&
                          format.fontUnderline();
      if (marked) {
        // The bar closes each run, so four marks read "prime|Prime|prime|prime|" and a mark broken
        // into two runs would show as an extra bar.
        highlight.marked += it.fragment().text() + QLatin1Char('|');
      } else if (format.fontUnderline() && !format.isAnchor()) {
        highlight.other_text_highlighted = true;
      } else if (format.fontItalic() || red) {
        highlight.other_text_highlighted = true;
      }
    }
  }
  return highlight;
}

TEST_F(TForm5Test, InThisTopicMarksEveryOccurrenceInTheTextAndShowsTheMarkedPage) {
  Open();
  const QString plain = Panel()->toPlainText();
  dialogs_.expected_messages = 1;
  Search(QStringLiteral("prime"), 1);
  EXPECT_EQ(LastMessage(), U("4 occurrences were located."));
  // The expected page comes from the marking function applied to the source, so this test checks
  // that the window writes, keeps and shows that result; HighlightOf then judges the marks as they
  // are drawn.
  const PageMarks expected = Marcar_Ocorrencias(kStartPage, "prime");
  EXPECT_EQ(orvanta::test::FileBytes(SearchPage()), expected.page);
  EXPECT_EQ(form_->Texto_Pagina(), expected.page);
  EXPECT_EQ(form_->ShownPageFile(), SearchPage());
  // The page reads as before, with the four occurrences highlighted and nothing else.
  EXPECT_EQ(Panel()->toPlainText(), plain);
  const Highlight highlight = HighlightOf(*Panel()->document());
  EXPECT_EQ(highlight.marked, QStringLiteral("prime|Prime|prime|prime|"));
  EXPECT_FALSE(highlight.other_text_highlighted);
  EXPECT_EQ(Panel()->document()->metaInformation(QTextDocument::DocumentTitle),
            QStringLiteral("Prime start"));
  // Its picture and links are still the page's own.
  EXPECT_FALSE(Panel()
                   ->document()
                   ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("help%5Cred.png")))
                   .isNull());
  // The marked copy keeps the original addresses, and they have to lead to the help pages from
  // there too.
  ClickLink(QStringLiteral("help\\PrimeEN.Html"));
  EXPECT_EQ(form_->ShownPageFile(), DataFile("PrimeEN.Html"));
}

TEST_F(TForm5Test, ASecondSearchInTheSameTopicKeepsTheFirstMarks) {
  Open();
  dialogs_.expected_messages = 2;
  Search(QStringLiteral("prime"), 1);
  // The reader sees the brackets, while the source has them as &lt; and &gt;, with the first
  // search's mark now around the word between them. The match has to work on the text across those
  // tags, and it is found once.
  Search(QStringLiteral("<prime>"), 1);
  EXPECT_EQ(LastMessage(), U("It was a localized incident."));
  // The second marking is applied to the page the first one produced, so both sets of marks are
  // expected in the file.
  const std::string twice =
      Marcar_Ocorrencias(Marcar_Ocorrencias(kStartPage, "prime").page, "<prime>").page;
  EXPECT_EQ(orvanta::test::FileBytes(SearchPage()), twice);
  // Selecting the topic again shows its page without marks.
  Click(Topics());
  ASSERT_EQ(Topics()->currentRow(), 0);
  const QRect first = Topics()->visualItemRect(Topics()->item(0));
  // The row is already current, so no change of row would be signalled; real mouse events are sent
  // to show that the click itself reopens the page.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(first.center()),
                    Topics()->viewport()->mapToGlobal(QPointF(first.center())), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(first.center()),
                      Topics()->viewport()->mapToGlobal(QPointF(first.center())), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Topics()->viewport(), &press);
  QApplication::sendEvent(Topics()->viewport(), &release);
  EXPECT_EQ(form_->ShownPageFile(), DataFile("StartEN.Html"));
  EXPECT_EQ(form_->Texto_Pagina(), kStartPage);
}

TEST_F(TForm5Test, AShortKeywordWritesThePageUnchangedAndFindsNothing) {
  Open();
  dialogs_.expected_messages = 1;
  // Two characters, which do occur in the page: the 0 found comes from the keyword's length. The
  // page is written and shown all the same, without marks.
  Search(QStringLiteral("pr"), 1);
  EXPECT_EQ(LastMessage(), U("No occurrence was located."));
  EXPECT_EQ(orvanta::test::FileBytes(SearchPage()), std::string(kStartPage));
  EXPECT_EQ(form_->ShownPageFile(), SearchPage());
}

TEST_F(TForm5Test, TheSearchPageGoesToTheCacheFolderAndAWriteFailureIsShown) {
  TempFolder data;
  TempFolder cache;
  data.CreateFolder(QStringLiteral("help"));
  data.Write(QStringLiteral("help/Topics.INI"), Cp(kIndex));
  data.Write(QStringLiteral("help/StartEN.Html"), kStartPage);
  const std::filesystem::path data_path = PathFrom(data.Path());
  const std::filesystem::path cache_path = PathFrom(cache.Path());
  // Three different folders for data, settings and cache, unlike the other tests. No LC.INI is in
  // the settings folder, so the window is in English.
  form_ = std::make_unique<TForm5>(dialogs_,
                                   ProgramFolders{data_path, PathFrom(folder_.Path()), cache_path});
  ActivateWindow(form_.get());
  dialogs_.expected_messages = 1;
  Search(QStringLiteral("divisors"), 1);
  EXPECT_EQ(LastMessage(), U("It was a localized incident."));
  EXPECT_FALSE(std::filesystem::exists(data_path / "help" / "FindType2.Html"));
  EXPECT_EQ(form_->ShownPageFile(), cache_path / "help" / "FindType2.Html");
  // Links on it lead into the data folder.
  ClickLink(QStringLiteral("help\\PrimeEN.Html"));
  // The page does exist in the settings folder's help, so staying put shows that links are looked
  // up in the data folder alone.
  EXPECT_EQ(form_->ShownPageFile(), cache_path / "help" / "FindType2.Html") << "not installed";

  // A folder where the page is to be written.
  form_->Abrir_HTML_Coneteudo(QStringLiteral("help\\StartEN.Html"));
  // The file has to go before a folder of the same name can take its place, and writing a file
  // over a folder fails.
  std::filesystem::remove(cache_path / "help" / "FindType2.Html");
  cache.CreateFolder(QStringLiteral("help/FindType2.Html"));
  // A running total: the message of the first search is still in the record.
  dialogs_.expected_messages = 2;
  Search(QStringLiteral("divisors"), 1);
  EXPECT_EQ(dialogs_.messages.back().icon, Dialogs::Icon::Error);
  EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("The file ")));
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("FindType2.Html")));
  EXPECT_EQ(form_->ShownPageFile(), data_path / "help" / "StartEN.Html") << "the page stays";
}

TEST_F(TForm5Test, LocalLinksOpenHelpPagesAndWebLinksGoToTheDesktop) {
  Open();
  const QString start = Panel()->toPlainText();
  // One address names a page that was never written, the other climbs with "..". Both are local,
  // so they are dropped quietly and not passed on to the desktop.
  for (const char* address : {"help\\GoneEN.Html", "..\\LC.INI"}) {
    ClickLink(QString::fromLatin1(address));
    EXPECT_EQ(form_->ShownPageFile(), DataFile("StartEN.Html")) << address;
    EXPECT_EQ(Panel()->toPlainText(), start);
  }
  EXPECT_TRUE(dialogs_.opened_addresses.isEmpty());
  for (const char* address :
       {"https://example.com/prime", "ftp://example.com/f", "www.example.com"}) {
    ClickLink(QString::fromLatin1(address));
  }
  EXPECT_EQ(
      dialogs_.opened_addresses,
      (QStringList{"https://example.com/prime", "ftp://example.com/f", "http://www.example.com"}));
  EXPECT_EQ(form_->ShownPageFile(), DataFile("StartEN.Html"));
  ClickLink(QStringLiteral("help\\PrimeEN.Html"));
  EXPECT_EQ(form_->ShownPageFile(), DataFile("PrimeEN.Html"));
  EXPECT_EQ(form_->Texto_Pagina(), kPrimePage);
}

TEST_F(TForm5Test, APictureThatCannotBeFoundGetsTheDefaultPictureWhenInstalled) {
  // Waits until the panel has finished reading pictures, since asking earlier could return a state
  // that is about to change.
  const auto shown = [this](const char* address) {
    EXPECT_TRUE(ProcessEventsUntil([this] { return !Panel()->ReadingPictures(); }));
    return Panel()->ShownPicture(QString::fromLatin1(address));
  };
  Open();
  EXPECT_EQ(form_->NovoGetImage(QStringLiteral("help\\missing.png")), std::nullopt);
  EXPECT_EQ(form_->NovoGetImage(QStringLiteral("help\\red.png")), DataFile("red.png"));
  EXPECT_EQ(shown("help\\red.png").pixelColor(0, 0), QColor(Qt::red));
  // Without the default picture nothing is drawn for a missing one.
  Topics()->setCurrentRow(1);
  // A missing picture becomes a single fully transparent pixel, so it takes almost no room and
  // draws nothing.
  EXPECT_EQ(shown("help\\missing.png").size(), QSize(1, 1));
  EXPECT_EQ(shown("help\\missing.png").pixelColor(0, 0).alpha(), 0);

  QImage mark(4, 4, QImage::Format_RGB32);
  mark.fill(Qt::blue);
  // The default picture lies in the data folder itself, not in help. The window is opened again
  // once the file is in place.
  ASSERT_TRUE(mark.save(folder_.Path() + QStringLiteral("/ErroOpenImagem.xpm"), "XPM"));
  folder_.Write(QStringLiteral("help/broken.png"), "not a picture");
  Open();
  // Five ways to have no usable picture: no such file, a file that is not an image, an absolute
  // path, a web address, and a path that climbs out of the folder.
  const char* const missing[] = {"help\\missing.png", "help\\broken.png", "C:\\x.png",
                                 "http://example.com/x.png", "help\\..\\..\\x.png"};
  std::string page = "<p><img src=\"help\\red.png\">";
  for (const char* address : missing) page += std::string("<img src=\"") + address + "\">";
  // Given straight to the panel, so these addresses need no page file or topic of their own.
  Panel()->ShowPage(page + "</p>");
  for (const char* address : missing) {
    const QImage picture = shown(address);
    ASSERT_FALSE(picture.isNull()) << address;
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::blue)) << address;
  }
  // The good picture of the same page keeps its own red, so the blue default replaces just the
  // ones that failed.
  EXPECT_EQ(shown("help\\red.png").pixelColor(0, 0), QColor(Qt::red));
  // The panel draws it for the page's missing picture.
  Topics()->setCurrentRow(1);
  EXPECT_EQ(shown("help\\missing.png").pixelColor(0, 0), QColor(Qt::blue));
}

}  // namespace
}  // namespace orvanta::ui
