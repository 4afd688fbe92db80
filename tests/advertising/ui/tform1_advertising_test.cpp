/*
 * Runs the advertising inside the real main window, from activation through page rotation to exit.
 * The fixture opens the window on the installed data and a temporary folder, a local HTTP server
 * plays the site, and scripted dialogs record messages and opened addresses. Tests call the timer
 * handlers directly instead of waiting 10 or 15 seconds a step, while requests and picture reading
 * run through the event loop. A test that needs the site sets its address before Open; without one
 * the window goes offline. What happened is then read from the panel's title and pictures, the
 * timers and the files under Publ/TMP.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <chrono>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "advertising/activation.hpp"
#include "advertising/rotation.hpp"
#include "advertising/ui/activation_runner.hpp"
#include "advertising/ui/advertising_panel.hpp"
#include "help/ui/splash_sequence.hpp"
#include "settings/ui/tform4.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "support/text_and_data.hpp"
#include "support/ui/events.hpp"
#include "support/ui/local_http_server.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/html_panel.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;
using namespace std::chrono_literals;

// The build must define the macro. The window reads this folder and the expected titles are taken
// from it too, so they follow the installed pages.
const std::filesystem::path kInstalled = ORVANTA_INSTALLED_DATA_DIR;

// Tests recognise a picture by its size alone, so a size passed here must differ from the 32 x 32
// default picture and the 100 x 60 placeholder.
QByteArray PngOfSize(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  // The pixels of a new QImage are uninitialised; filling them gives the same bytes on every run.
  picture.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

// The title of an installed offline page, as the panel reports it.
QString InstalledPageTitle(const std::string& path) {
  // The index writes its paths with backslashes, which are no separators outside Windows.
  std::string relative = path;
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  // The match points into this string, so it has to stay alive until the title is copied out. A
  // file that cannot be read counts as an empty page: the search fails, the path is reported and
  // the title is empty.
  const std::string page = orvanta::test::FileBytes(kInstalled / relative).value_or("");
  std::smatch title;
  EXPECT_TRUE(std::regex_search(page, title, std::regex("<title>([^<]*)</title>"))) << path;
  return ToQString(title[1].str());
}

// The main window with the installed offline set as its data and a temporary folder for its
// settings and what it writes. The advertising's start timer is left to the test.
class AdvertisingWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The window goes first, so a message shown while it is destroyed is counted as well.
    form_.reset();
    EXPECT_EQ(static_cast<int>(dialogs_.messages.size()), 0) << "the advertising shows no message";
  }

  // The first line of LC.INI is the language and the second the country. The file must be in place
  // before the window is made, as the start-up works from it.
  void Open(const char* lc_ini) {
    folder_.Write("LC.INI", lc_ini);
    const std::filesystem::path temp = PathFrom(folder_.Path());
    // The installed folder comes first and the temporary one takes the other two places, so the
    // installed data are read and nothing is written among them.
    form_ = std::make_unique<TForm1>(dialogs_, ProgramFolders{kInstalled, temp, temp});
    form_->show();  // the start-up sequence runs here
    ASSERT_TRUE(Timer("Timer_Ini_Publ")->isActive());
    // Left running, this timer could begin an activation of its own whenever a test lets events
    // through.
    Timer("Timer_Ini_Publ")->stop();
    ActivateWindow(form_.get());
  }
  // Timer_Ini_Publ's tick, then the activation's requests to their end.
  void StartAdvertising() {
    form_->Advertising().Timer_Ini_PublTimer();
    ASSERT_TRUE(
        ProcessEventsUntil([this] { return !form_->Advertising().Requests().Running(); }, 10000));
  }

  // Found by object name at each call, so a window must exist; a closed one still serves, as
  // closing does not destroy it.
  QTimer* Timer(const char* name) const { return Child<QTimer>(form_.get(), name); }
  HtmlPanel* Panel() const { return Child<HtmlPanel>(form_.get(), "IpHtmlPanel_Publicidade"); }
  // The picture the panel draws for an address of its page, once its pictures are read.
  QImage PanelPicture(const QString& address) const {
    EXPECT_TRUE(ProcessEventsUntil([this] { return !Panel()->ReadingPictures(); }));
    return Panel()->ShownPicture(address);
  }
  std::optional<std::string> Stored(const char* name) const {
    return folder_.Read(QStringLiteral("Publ/TMP/") + QString::fromLatin1(name));
  }
  std::vector<std::string> OfflinePages(const char* language) const {
    const std::string index =
        orvanta::test::FileBytes(kInstalled / "Publ" / (std::string("Index") + language + ".INI"))
            .value_or("");
    std::vector<std::string> pages;
    std::istringstream lines(index);
    std::string line;
    // The first line is the number of pages, not a page.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      // getline splits at the line feed and leaves the carriage return of a CR LF ending, which
      // would spoil the file name.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) pages.push_back(line);
    }
    return pages;
  }
  // One offline pass: each page's title in turn, then a new activation.
  void ExpectOfflinePass(const char* language) {
    // The rotation must stand at position 1 when this is called. An index of n pages takes n + 1
    // steps, the last of them being the activation.
    for (const std::string& page : OfflinePages(language)) {
      form_->Advertising().HTML_Publ_Off_Line_TimerTimer();
      EXPECT_EQ(Panel()->documentTitle(), InstalledPageTitle(page));
    }
    form_->Advertising().HTML_Publ_Off_Line_TimerTimer();
    // Nothing waits for requests here, so the helper suits tests opened without a site address,
    // where the activation ends offline at once.
    EXPECT_TRUE(Timer("HTML_Publ_Off_Line_Timer")->isActive()) << "offline again, from page 1";
    EXPECT_EQ(form_->Advertising().State().Pos_Publ_Off_Line, 1);
  }

  TempFolder folder_;
  LocalHttpServer server_;
  ScriptedDialogs dialogs_;
  // Declared last, hence destroyed first: the window uses the dialogs and the folder above it.
  std::unique_ptr<TForm1> form_;
};

TEST_F(AdvertisingWindowTest, OnlineThePagesAreStoredRewrittenShownAndEmptiedAtExit) {
  // Made before Open, so that the window takes the server for the site; the expectation on
  // URL_Publicidade confirms it.
  const SiteAddressForTest site(server_.Address());
  const QByteArray picture = PngOfSize(7, 5);
  // An index is the number of pages, an empty line, then one address a line, with CR LF endings.
  const QByteArray index = "3\r\n\r\n" + server_.Address().toUtf8() + "/p/one.htm\r\n" +
                           server_.Address().toUtf8() + "/p/two.htm\r\n" +
                           server_.Address().toUtf8() + "/p/three.htm\r\n";
  server_.Serve(QStringLiteral("/publ/va01/va01-br.htm"), index);
  // This page ends its lines with a bare line feed and names its picture by a full address; both
  // are changed in the stored copy.
  server_.Serve(QStringLiteral("/p/one.htm"),
                "<html><head><title>One</title></head><body><p>First page</p>\n<img src=\"" +
                    server_.Address().toUtf8() + "/i/one.png\"></body></html>\n");
  server_.Serve(QStringLiteral("/p/two.htm"),
                "<html><head><title>Two</title></head><body><img src=\"i/two.png\"></body>"
                "</html>\n");
  server_.Serve(QStringLiteral("/p/three.htm"),
                "<html><head><title>Three</title></head><body><p>third</p></body></html>");
  server_.Serve(QStringLiteral("/i/one.png"), picture);
  Open("EN\r\nBR\r\n");
  EXPECT_EQ(form_->Advertising().URL_Publicidade(),
            (server_.Address() + QStringLiteral("/publ/")).toStdString());
  std::vector<int> progress;
  ASSERT_NE(form_->Splash().ProgressBar_Carregar(), nullptr);
  // Connected before the activation, because the bar reports only changes and the splash is gone
  // when the activation ends.
  QObject::connect(form_->Splash().ProgressBar_Carregar(), &QProgressBar::valueChanged,
                   [&progress](int value) { progress.push_back(value); });

  StartAdvertising();
  // 100 divided by 3 pages gives 33 each in whole numbers, so the pages reach 99 and the end adds
  // the last 1.
  EXPECT_EQ(progress, (std::vector<int>{33, 66, 99, 100})) << "33 a page, and 1 more at the end";
  EXPECT_EQ(form_->Splash().Form_Apresentacao(), nullptr) << "the activation closes the splash";
  EXPECT_FALSE(Timer("Timer_Fim_Apresentacao")->isActive());
  EXPECT_FALSE(form_->Splash().Apresentacao_Ativa());
  EXPECT_EQ(Timer("HTML_Publ_On_Line_Timer")->interval(), 15000);
  EXPECT_TRUE(Timer("HTML_Publ_On_Line_Timer")->isActive());
  EXPECT_FALSE(Timer("HTML_Publ_Off_Line_Timer")->isActive());
  // Line feeds have become CR LF and the address now names the local copy. The pictures of a page
  // are numbered from -2.
  EXPECT_EQ(Stored("Buffer(1).Html"),
            "<html><head><title>One</title></head><body><p>First page</p>\r\n<img "
            "src=\"Publ\\TMP\\Buffer(1)Img(-2).png\"></body></html>\r\n");
  EXPECT_EQ(Stored("Buffer(1)Img(-2).png"), picture.toStdString());
  EXPECT_EQ(Stored("Buffer(2).Html"),
            "<html><head><title>Two</title></head><body><img "
            "src=\"Publ\\TMP\\ErroOpenImagePubl.png\"></body></html>\r\n")
      << "a relative picture address cannot be fetched";

  EXPECT_EQ(Panel()->toPlainText(), QString()) << "nothing before the first step";
  form_->Advertising().HTML_Publ_On_Line_TimerTimer();
  EXPECT_EQ(Panel()->documentTitle(), QStringLiteral("One"));
  // 7 x 5 is the size of the served picture, so the panel drew the stored copy and not a
  // substitute.
  EXPECT_EQ(PanelPicture(QStringLiteral("Publ\\TMP\\Buffer(1)Img(-2).png")).size(), QSize(7, 5));
  form_->Advertising().HTML_Publ_On_Line_TimerTimer();
  EXPECT_EQ(PanelPicture(QStringLiteral("Publ\\TMP\\ErroOpenImagePubl.png")).size(), QSize(100, 60))
      << "the installed placeholder";
  form_->Advertising().HTML_Publ_On_Line_TimerTimer();
  EXPECT_EQ(Panel()->documentTitle(), QStringLiteral("Three"));
  // Three pages make a pass of four steps; the fourth shows nothing new and the panel keeps its
  // page.
  form_->Advertising().HTML_Publ_On_Line_TimerTimer();
  EXPECT_EQ(Panel()->documentTitle(), QStringLiteral("Three")) << "the step that starts again";
  form_->Advertising().HTML_Publ_On_Line_TimerTimer();
  EXPECT_EQ(Panel()->documentTitle(), QStringLiteral("One"));

  // Closing is what empties the files. The window object lives on, so its timer can still be
  // examined below.
  form_->close();
  for (const char* name :
       {"Buffer(1).Html", "Buffer(1)Img(-2).png", "Buffer(2).Html", "Buffer(3).Html"}) {
    // An optional without a value does not equal "", so a deleted file would fail here too.
    EXPECT_EQ(Stored(name), "") << name << " stays, empty";
  }
  EXPECT_FALSE(Timer("HTML_Publ_On_Line_Timer")->isActive());
}

// Twelve copies of a picture whose file is small but which would take 125 MB once decoded: the
// page shows at once, with the default picture in their places, and none of them is decoded.
TEST_F(AdvertisingWindowTest, APageOfHugePicturesShowsTheDefaultPictureInTheirPlaces) {
  const SiteAddressForTest site(server_.Address());
  // One bit a pixel keeps this image at about 4 MB in memory, and its uniform content makes a
  // small PNG. At four bytes a pixel it would take 5600 x 5600 x 4, about 125 million bytes.
  QImage huge(5600, 5600, QImage::Format_Mono);
  huge.fill(0);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(huge.save(&buffer, "PNG"));
  huge = QImage();
  QByteArray page = "<html><head><title>Huge</title></head><body><p>";
  for (int i = 0; i < 12; ++i) {
    const QString path = QStringLiteral("/i/huge%1.png").arg(i);
    // Each copy has its own address, so each is fetched and stored as a picture of its own.
    server_.Serve(path, bytes);
    page += "<img src=\"" + (server_.Address() + path).toUtf8() + "\">";
  }
  server_.Serve(QStringLiteral("/p/huge.htm"), page + "</p></body></html>");
  server_.Serve(QStringLiteral("/publ/va01/va01-br.htm"),
                "1\r\n\r\n" + server_.Address().toUtf8() + "/p/huge.htm\r\n");
  Open("EN\r\nBR\r\n");
  StartAdvertising();
  // Numbering starts at -2, so the twelfth picture is number 9. Its bytes are stored whole, which
  // shows that the default picture seen below is the panel's choice and not the result of a failed
  // download.
  ASSERT_EQ(Stored("Buffer(1)Img(9).png"), bytes.toStdString());

  form_->Advertising().HTML_Publ_On_Line_TimerTimer();
  EXPECT_EQ(Panel()->documentTitle(), QStringLiteral("Huge"));
  for (int number = -2; number < 10; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(PanelPicture(QStringLiteral("Publ\\TMP\\Buffer(1)Img(%1).png").arg(number)).size(),
              QSize(32, 32));
  }
  EXPECT_FALSE(Panel()->ReadingPictures());
}

// A page of `depth` nested tables (33 bytes a table).
std::string NestedTables(std::size_t depth) {
  // The opening tags of a table take 15 bytes and the closing ones 18. The tables are properly
  // closed, so depth is the only unusual thing about the page.
  std::string page = "<html><head><title>Deep</title></head><body>";
  for (std::size_t i = 0; i < depth; ++i) page += "<table><tr><td>";
  page += "deep";
  for (std::size_t i = 0; i < depth; ++i) page += "</td></tr></table>";
  return page + "</body></html>";
}

// Online, a page of deeply nested tables is refused: its step shows the next page, and later
// passes go over it without handing it to the panel again, until a new page is stored in its
// place.
TEST_F(AdvertisingWindowTest, ARefusedOnlinePageGivesItsStepToTheNextUntilItChanges) {
  const SiteAddressForTest site(server_.Address());
  const QByteArray address = server_.Address().toUtf8();
  server_.Serve(QStringLiteral("/publ/va01/va01-br.htm"), "3\r\n\r\n" + address + "/p/one.htm\r\n" +
                                                              address + "/p/deep.htm\r\n" +
                                                              address + "/p/three.htm\r\n");
  server_.Serve(QStringLiteral("/p/one.htm"), "<html><head><title>One</title></head></html>");
  server_.Serve(QStringLiteral("/p/deep.htm"), QByteArray::fromStdString(NestedTables(30000)));
  server_.Serve(QStringLiteral("/p/three.htm"), "<html><head><title>Three</title></head></html>");
  Open("EN\r\nBR\r\n");
  StartAdvertising();
  // 30000 tables of 33 bytes are 990,000 bytes. The page has to be stored whole, or the refusal
  // below would not be about its depth.
  ASSERT_GT(Stored("Buffer(2).Html").value_or("").size(), 900u * 1000u);
  int refusals = 0;
  // The signal is counted because the title alone cannot tell a page refused again from one passed
  // over.
  QObject::connect(Panel(), &HtmlPanel::PageRefused, [&refusals] { ++refusals; });
  const auto step = [this] {
    form_->Advertising().HTML_Publ_On_Line_TimerTimer();
    return Panel()->documentTitle();
  };

  EXPECT_EQ(step(), QStringLiteral("One"));
  // Position 2 is refused and position 3 is shown within the same step, so this pass takes three
  // steps instead of four.
  EXPECT_EQ(step(), QStringLiteral("Three")) << "in place of the refused page";
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(step(), QStringLiteral("Three")) << "the step that starts again";
  EXPECT_EQ(step(), QStringLiteral("One"));
  EXPECT_EQ(step(), QStringLiteral("Three"));
  EXPECT_EQ(refusals, 1) << "passed over, not refused again";

  // The new text gives the file another version, so the recorded refusal no longer applies to it.
  folder_.Write("Publ/TMP/Buffer(2).Html", "<html><head><title>Two</title></head></html>");
  // The last step ended the pass, so this one is the restart and leaves page Three in place; One
  // and then Two follow.
  EXPECT_EQ(step(), QStringLiteral("Three"));
  EXPECT_EQ(step(), QStringLiteral("One"));
  EXPECT_EQ(step(), QStringLiteral("Two")) << "changed, it is shown in its turn";
  EXPECT_EQ(refusals, 1);
}

// Offline, with an index and pages planted in the cache folder: refused pages give their step
// to the next one, but a step reads at most so many of them; the last page's refusal gives the
// step to the new activation, and the next pass goes over every refused page without reading it.
TEST_F(AdvertisingWindowTest, RefusedOfflinePagesGiveTheirStepToTheNextAsFarAsTheBoundGoes) {
  // The index and pages planted here are used in place of the installed ones for the same
  // language.
  folder_.CreateFolder("Publ");
  // Seven pages: five deep ones, then Good, then Lists. The last one is refused too, so that a
  // refusal with no page after it is covered.
  std::string index = "7\r\n";
  for (std::size_t i = 1; i <= 5; ++i) {
    const std::string name = "Deep" + std::to_string(i) + ".Html";
    index += "Publ\\" + name + "\r\n";
    folder_.Write(QString::fromStdString("Publ/" + name), NestedTables(5000 + i));
  }
  index += "Publ\\Good.Html\r\nPubl\\Lists.Html\r\n";
  folder_.Write("Publ/IndexEN.INI", index);
  folder_.Write("Publ/Good.Html", "<html><head><title>Good</title></head></html>");
  std::string lists;
  // The lists are never closed, so each one lies inside the one before, 100000 deep.
  for (int i = 0; i < 100000; ++i) lists += "<ul><li>";
  folder_.Write("Publ/Lists.Html", lists);
  Open("EN\r\nOU\r\n");
  StartAdvertising();
  ASSERT_EQ(form_->Advertising().State().phase, AdvertisingPhase::Offline);
  int refusals = 0;
  QObject::connect(Panel(), &HtmlPanel::PageRefused, [&refusals] { ++refusals; });

  form_->Advertising().HTML_Publ_Off_Line_TimerTimer();
  // The bound ends the step before a page that can be shown is reached, so the panel falls back to
  // its default page.
  EXPECT_EQ(refusals, kMostRefusalsPerStep);
  EXPECT_EQ(Panel()->toPlainText(), QString()) << "the default page";
  // The position stands just after the last page refused, so the next step goes on from there
  // instead of beginning again.
  EXPECT_EQ(form_->Advertising().State().Pos_Publ_Off_Line, kMostRefusalsPerStep + 1);
  form_->Advertising().HTML_Publ_Off_Line_TimerTimer();
  // The second step refuses what is left of the five deep pages and still reaches Good.
  EXPECT_EQ(refusals, 5);
  EXPECT_EQ(Panel()->documentTitle(), QStringLiteral("Good"));
  form_->Advertising().HTML_Publ_Off_Line_TimerTimer();
  // Lists is the sixth refusal. No page follows it, so the same step begins the new activation,
  // which is waited for next.
  EXPECT_EQ(refusals, 6);
  ASSERT_TRUE(
      ProcessEventsUntil([this] { return !form_->Advertising().Requests().Running(); }, 10000));
  EXPECT_EQ(form_->Advertising().State().phase, AdvertisingPhase::Offline) << "a new pass";
  EXPECT_EQ(form_->Advertising().State().Pos_Publ_Off_Line, 1);

  // All five deep pages are passed over in this single step, because the bound counts the pages
  // read and not those already known to be refused.
  form_->Advertising().HTML_Publ_Off_Line_TimerTimer();
  EXPECT_EQ(Panel()->documentTitle(), QStringLiteral("Good"));
  EXPECT_EQ(refusals, 6) << "passed over, not read again";
}

TEST_F(AdvertisingWindowTest, OfflineTheInstalledPagesRotateAndTheSiteIsTriedAfterEachPass) {
  Open("PT\r\nBR\r\n");
  EXPECT_EQ(form_->Advertising().URL_Publicidade(), "") << "no site: no request, ever";
  StartAdvertising();
  EXPECT_TRUE(Timer("Timer_Fim_Apresentacao")->isActive()) << "the offline ending of the splash";
  EXPECT_EQ(Timer("HTML_Publ_Off_Line_Timer")->interval(), 10000);
  EXPECT_TRUE(Timer("HTML_Publ_Off_Line_Timer")->isActive());
  EXPECT_FALSE(Timer("HTML_Publ_On_Line_Timer")->isActive());
  // Checked first, since an index that could not be read would leave the passes below with no page
  // to compare.
  ASSERT_EQ(OfflinePages("PT").size(), 10u);
  ExpectOfflinePass("PT");
  // The second pass shows that the activation ending the first one really put the rotation back at
  // its start.
  ExpectOfflinePass("PT");
  EXPECT_FALSE(QDir(folder_.Path() + QStringLiteral("/Publ/TMP")).exists())
      << "offline, nothing is stored";
}

TEST_F(AdvertisingWindowTest, ASavedLanguageChangeShowsTheNewLanguagesPages) {
  Open("EN\r\nBR\r\n");
  StartAdvertising();
  form_->Advertising().HTML_Publ_Off_Line_TimerTimer();
  EXPECT_EQ(Panel()->documentTitle(), InstalledPageTitle(OfflinePages("EN").front()));

  form_->MI_IdiomaClick();
  TForm4* window = form_->Windows().Form_Idioma();
  ASSERT_NE(window, nullptr);
  ActivateWindow(window);
  auto* language = Child<QComboBox>(window, "ComboBox_Idioma");
  Focus(language);
  // One step down from English selects Spanish, as the pass over the ES pages at the end confirms.
  Press(Qt::Key_Down, Qt::NoModifier, language);
  auto* countries = Child<QComboBox>(window, "ComboBox_Pais");
  Focus(countries);
  countries->setEditText(U("Argentina"));
  Click(Child<QPushButton>(window, "Button_Salvar"));
  // The handler that closes the settings window is called by hand, in place of waiting for its
  // timer; the advertising is expected to start again after it.
  form_->Windows().Timer_Fechar_Form4Timer();
  EXPECT_TRUE(Timer("Timer_Ini_Publ")->isActive()) << "the advertising starts again";
  EXPECT_EQ(form_->Advertising().Sufixo_Publicidade(), "-ar");
  // Stopped for the same reason as in Open: StartAdvertising makes the tick itself.
  Timer("Timer_Ini_Publ")->stop();

  StartAdvertising();
  EXPECT_EQ(Panel()->documentTitle(), InstalledPageTitle(OfflinePages("EN").front()))
      << "the panel keeps its page until the first step";
  ExpectOfflinePass("ES");
}

TEST_F(AdvertisingWindowTest, WhileTheSiteIsSilentTheWindowAnswersAndThenGoesOffline) {
  const SiteAddressForTest site(server_.Address());
  // For OU the page name carries the language as well, va01-ou-en.htm, whereas BR and MX give
  // va01-br.htm and va01-mx.htm.
  server_.Serve(QStringLiteral("/publ/va01/va01-ou-en.htm"), {200, {}, true, true});
  Open("EN\r\nOU\r\n");
  // Set before the request begins. It must be long enough for the typing and the calculation
  // below, which have to finish while the request is still open, and short enough not to hold up
  // the test.
  form_->Advertising().Requests().SetStallTimeout(400ms);
  form_->Advertising().Timer_Ini_PublTimer();
  // Waiting until the server has seen the request makes sure that the window is tested during it
  // and not before.
  ASSERT_TRUE(ProcessEventsUntil([this] { return server_.RequestedPaths().size() == 1; }));
  ASSERT_TRUE(form_->Advertising().Requests().Running());

  // Typing and a menu command are answered at once, with the request still open.
  Type(Child<QLineEdit>(form_.get(), "Edit_Valor01"), QStringLiteral("12"));
  Child<QLineEdit>(form_.get(), "Edit_Valor02")->setText(QStringLiteral("18"));
  Child<QCheckBox>(form_.get(), "CheckBox_MMC")->setChecked(true);
  Press(Qt::Key_F5);
  // 36 is the least common multiple of 12 and 18, so finding it shows that the whole calculation
  // ran, not just that the keys were taken.
  EXPECT_NE(Child<ResultView>(form_.get(), "SynEdit_Resultado")->Text().find("36"),
            std::string::npos);
  EXPECT_TRUE(form_->Advertising().Requests().Running());

  // Nothing more is sent, so the stall timeout ends the request and the window turns to its
  // installed pages.
  ASSERT_TRUE(
      ProcessEventsUntil([this] { return !form_->Advertising().Requests().Running(); }, 10000));
  EXPECT_EQ(form_->Advertising().State().phase, AdvertisingPhase::Offline);
  EXPECT_TRUE(Timer("HTML_Publ_Off_Line_Timer")->isActive());
  EXPECT_TRUE(Timer("Timer_Fim_Apresentacao")->isActive());
}

TEST_F(AdvertisingWindowTest, ASiteThatAnswers404FallsBackToTheInstalledPages) {
  const SiteAddressForTest site(server_.Address());
  Open("ES\r\nMX\r\n");
  StartAdvertising();
  // Nothing is served at this path. The exact list shows one request: no second try and no other
  // address.
  EXPECT_EQ(server_.RequestedPaths(), QStringList{QStringLiteral("/publ/va01/va01-mx.htm")});
  EXPECT_EQ(form_->Advertising().State().phase, AdvertisingPhase::Offline);
  EXPECT_TRUE(Timer("Timer_Fim_Apresentacao")->isActive());
  form_->Advertising().HTML_Publ_Off_Line_TimerTimer();
  EXPECT_EQ(Panel()->documentTitle(), InstalledPageTitle(OfflinePages("ES").front()));
}

TEST_F(AdvertisingWindowTest, OnlyWebLinksReachTheBrowser) {
  Open("EN\r\nOU\r\n");
  struct Case {
    const char* address;
    const char* opened;  // nullptr: nothing happens
  };
  const Case cases[] = {
      {"www.orvanta-lcm-gcd.example", "http://www.orvanta-lcm-gcd.example"},
      {"http://example.org/a", "http://example.org/a"},
      {"HTTPS://example.org/b", "HTTPS://example.org/b"},
      {"mailto:someone@example.org", nullptr},
      {"ftp://example.org/file", "ftp://example.org/file"},
      {"ftp.example.org/pub", "ftp://ftp.example.org/pub"},
      {"http://", nullptr},
      {"https:///etc/passwd", nullptr},
      {"htt", nullptr},
      {"ftpx://example.org", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"Publ\\OfflineEuclidEN.Html", nullptr},
      {"/etc/passwd", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The dialogs are shared by all the cases, so an address left from the last one would be
    // counted again.
    dialogs_.opened_addresses.clear();
    // The signal is sent directly, so the window's answer to a link is tested without a page or a
    // mouse click.
    emit Panel()->LinkClicked(QString::fromLatin1(c.address));
    if (c.opened == nullptr) {
      EXPECT_TRUE(dialogs_.opened_addresses.isEmpty());
    } else {
      EXPECT_EQ(dialogs_.opened_addresses, QStringList{QString::fromLatin1(c.opened)});
    }
  }
  EXPECT_EQ(Panel()->toPlainText(), QString()) << "the panel follows no link itself";
}

// Pictures come from local files under "Publ" only; a picture that is missing, outside "Publ"
// or not a picture gets the default picture. The page rewriting's placeholder is an installed
// picture like any other.
TEST_F(AdvertisingWindowTest, PicturesComeFromLocalFilesUnderPublOnly) {
  Open("EN\r\nOU\r\n");
  folder_.CreateFolder("help");
  folder_.CreateFolder("Publ");
  // This picture and the next are valid 3 x 3 files, so getting the default instead can only be
  // due to where they lie. Broken.png is the reverse: the right folder, but no picture inside.
  folder_.Write("help/Local.png", PngOfSize(3, 3).toStdString());
  folder_.Write("Outside.png", PngOfSize(3, 3).toStdString());
  folder_.Write("Publ/Broken.png", "not a picture");
  const QSize default_picture =
      QImage(QString::fromStdString((kInstalled / "ErroOpenImagem.xpm").string())).size();
  // Fixing the size here keeps it distinct from the 3 x 3, 100 x 100 and 100 x 60 of the other
  // pictures, on which the whole comparison rests.
  ASSERT_EQ(default_picture, QSize(32, 32));
  // "Publ\\..\\Outside.png" begins with the right folder but leaves it, so comparing the start of
  // the text would not be enough.
  const struct {
    const char* address;
    QSize size;
  } test_cases[] = {
      {"Publ\\LcmOneToTen.png", {100, 100}},
      {"Publ\\TMP\\ErroOpenImagePubl.png", {100, 60}},
      {"help\\Local.png", default_picture},
      {"Outside.png", default_picture},
      {"Publ\\..\\Outside.png", default_picture},
      {"/etc/hosts", default_picture},
      {"http://127.0.0.1:9/remote.png", default_picture},
      {"Publ\\TMP\\Missing.png", default_picture},
      {"Publ\\Broken.png", default_picture},
  };
  std::string page = "<p>";
  for (const auto& test_case : test_cases) {
    page += std::string("<img src=\"") + test_case.address + "\">";
  }
  // Given to the panel directly, without the rotation, so the addresses arrive exactly as written
  // and each picture can be asked for by the same text.
  Panel()->ShowPage(page + "</p>");
  for (const auto& test_case : test_cases) {
    EXPECT_EQ(PanelPicture(QString::fromLatin1(test_case.address)).size(), test_case.size)
        << test_case.address;
  }
}

}  // namespace
}  // namespace orvanta::ui
