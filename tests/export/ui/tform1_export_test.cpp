/*
 * Drives the main window's HTML and RTF export commands by key and menu, then compares the files
 * written with the output of the same generators run on the text in the result view. The fixture's
 * scripted dialogs carry the data both ways: a test queues the answers to the save dialog first,
 * runs the command, then reads back the requests and messages recorded. Answers are used in the
 * order queued, and a null answer cancels. The expected message count is a running total for the
 * whole test, so it is raised before each further export that shows a message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "build_config.hpp"
#include "export/logo.hpp"
#include "export/result_export.hpp"
#include "shell/ui/tform1_fixture.hpp"

namespace orvanta::ui::test {
namespace {

// Every test starts with two calculations in the view, so exports are checked on several blocks
// and on a number, 4096, with a single prime factor.
class ExportWindowTest : public TForm1Fixture {
 protected:
  void SetUp() override {
    TForm1Fixture::SetUp();
    Fill(1, QStringLiteral("12"));
    Fill(2, QStringLiteral("18"));
    Tick({"CheckBox_Fatoracao", "CheckBox_MDC"});
    Calculate();
    AddNew();
    Fill(1, QStringLiteral("4096"));
    Tick({"CheckBox_MMC"});
    Calculate();
    Press(Qt::Key_F3);  // the explanation is exported with the results
    Focus(View());
  }

  std::vector<std::string> ViewLines() const { return SplitLines(ViewText()); }

  // Reads the view when called, so call it while the view still holds the text that was exported.
  // The page refers to its logo by file name alone: for "resultado.html" that is "resultado.bmp",
  // whatever the folder.
  std::string ExpectedPage(const QString& page, const char* language) const {
    const std::string image = HtmlImagePath(PathFrom(page)).filename().string();
    return JoinLines(Gerar_HTML_Resultado(ViewLines(), "Orvanta - LCM and GCD", language,
                                          build_config::kSiteAddress, image));
  }

  // Fits only a test whose sole message so far is the success one, as it wants exactly one. A
  // failed ASSERT here leaves this helper, not the calling test.
  void ExpectConverted() {
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Converted successfully."));
    EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Information);
  }
};

TEST_F(ExportWindowTest, HtmlWritesThePageAndTheLogoBesideIt) {
  const QString page = Path("resultado página.html");
  dialogs_.save_answers.push_back(page);
  dialogs_.expected_messages = 1;
  // Taken before the export so that the last two checks can show that exporting changes neither
  // the view nor the buffer.
  const std::string view = ViewText();
  const std::vector<std::string> buffer = BufferLines();
  Press(Qt::Key_F7);

  ASSERT_EQ(dialogs_.save_requests.size(), 1u);
  EXPECT_EQ(dialogs_.save_requests[0].title, QStringLiteral("Convert to HTML"));
  EXPECT_EQ(dialogs_.save_requests[0].filter, QStringLiteral("Format HTML|*.html"));
  EXPECT_EQ(dialogs_.save_requests[0].default_suffix, QStringLiteral(".html"));
  // Nothing has been exported yet, so there is no earlier name to offer.
  EXPECT_EQ(dialogs_.save_requests[0].proposed_name, QString());
  EXPECT_EQ(Bytes(page), ExpectedPage(page, "en"));
  EXPECT_EQ(Bytes(Path("resultado página.bmp")), std::string(LogoBitmap()));
  ExpectConverted();
  EXPECT_EQ(ViewText(), view);
  EXPECT_EQ(BufferLines(), buffer);
}

// With the pictures shown, the page carries each calculation's pictures after its block: the
// trees and the Venn diagram of 12 and 18, the tree of 4096; hidden, it is as it was.
TEST_F(ExportWindowTest, HtmlCarriesThePicturesWhileTheyAreShown) {
  const QString page = Path("resultado.html");
  dialogs_.save_answers.push_back(page);
  // The second export overwrites the first, so the final comparison also shows that no picture
  // remains from the longer page.
  dialogs_.save_answers.push_back(page);
  dialogs_.expected_messages = 2;
  Press(Qt::Key_F9);
  ASSERT_TRUE(form_->PicturesShown());
  Press(Qt::Key_F7);
  // An unreadable page becomes empty text and fails the count below instead of dereferencing an
  // empty optional.
  const std::string with_pictures = Bytes(page).value_or("");
  std::size_t pictures = 0;
  for (std::size_t at = with_pictures.find("<svg "); at != std::string::npos;
       at = with_pictures.find("<svg ", at + 1)) {
    ++pictures;
  }
  // The trees of 12 and 18 share one picture; the Venn diagram and the tree of 4096 are the other
  // two.
  EXPECT_EQ(pictures, 3u);
  // 12 = 2 x 2 x 3 and 18 = 2 x 3 x 3 share one 2 and one 3, giving GCD 6; adding the leftover 2
  // and 3 gives LCM 36.
  EXPECT_NE(with_pictures.find("aria-label=\"Only in 12: 2. In both: 2, 3. Only in 18: 3. GCD = "
                               "6, LCM = 36\""),
            std::string::npos);
  Press(Qt::Key_F9);
  ASSERT_FALSE(form_->PicturesShown());
  Focus(View());
  Press(Qt::Key_F7);
  EXPECT_EQ(Bytes(page), ExpectedPage(page, "en"));
}

TEST_F(ExportWindowTest, RtfFromEitherMenuProposesThePreviousExport) {
  const QString page = Path("resultado.html");
  const QString document = Path("resultado.rtf");
  dialogs_.save_answers.push_back(page);
  dialogs_.save_answers.push_back(document);
  // Cancels the third export, which is run only to record its request; hence two messages, not
  // three.
  dialogs_.save_answers.push_back(std::nullopt);
  dialogs_.expected_messages = 2;
  Child<QAction>("MenuItem_ConverterHTML")->trigger();
  Press(Qt::Key_F6);

  ASSERT_EQ(dialogs_.save_requests.size(), 2u);
  EXPECT_EQ(dialogs_.save_requests[1].title, QStringLiteral("Convert to RTF"));
  EXPECT_EQ(dialogs_.save_requests[1].filter, QStringLiteral("Format RTF|*.rtf"));
  EXPECT_EQ(dialogs_.save_requests[1].default_suffix, QStringLiteral(".rtf"));
  // The previous export's folder and name, with the extension of the format now written.
  EXPECT_EQ(dialogs_.save_requests[1].proposed_name, Path("resultado.rtf"));
  EXPECT_EQ(Bytes(document), JoinLines(Gerar_RTF_Resultado(ViewLines(), "Orvanta - LCM and GCD",
                                                           "EN", SystemPaper())));
  EXPECT_EQ(dialogs_.messages.size(), 2u);

  // The pop-up's entry titles the dialog whichever menu ran the command.
  Child<QAction>("MI_ConverterRTF")->trigger();
  EXPECT_EQ(dialogs_.save_requests[2].title, QStringLiteral("Convert to RTF"));
  EXPECT_EQ(dialogs_.save_requests[2].proposed_name, document);
}

TEST_F(ExportWindowTest, TheOfferedNameTakesTheExtensionOfTheFormatWritten) {
  // Without the mend, the HTML export offered "x.rtf" and Enter wrote HTML into it.
  const QString document = Path("x.y.rtf");
  // The inner dot shows that only the last extension is exchanged: "x.y.rtf" becomes "x.y.html",
  // not "x.html".
  dialogs_.save_answers.push_back(document);
  dialogs_.save_answers.push_back(std::nullopt);
  dialogs_.save_answers.push_back(std::nullopt);
  dialogs_.expected_messages = 1;
  Press(Qt::Key_F6);
  Press(Qt::Key_F7);
  Child<QAction>("MenuItem_ConverterRTF")->trigger();
  ASSERT_EQ(dialogs_.save_requests.size(), 3u);
  EXPECT_EQ(dialogs_.save_requests[1].proposed_name, Path("x.y.html"));
  EXPECT_EQ(dialogs_.save_requests[2].proposed_name, document);
}

TEST_F(ExportWindowTest, CancellingWritesNothingAndSaysNothing) {
  // The folder is not empty to begin with, so the check is for no change rather than for no files.
  const QStringList before = FolderFiles();
  dialogs_.save_answers.push_back(std::nullopt);
  dialogs_.save_answers.push_back(std::nullopt);
  Press(Qt::Key_F6);
  Press(Qt::Key_F7);
  EXPECT_EQ(dialogs_.save_requests.size(), 2u);
  EXPECT_EQ(FolderFiles(), before);
}

TEST_F(ExportWindowTest, AFailedWriteShowsTheErrorAndNoSuccess) {
  // The page's name is a folder: refused before anything is written, the picture included.
  const QString page = Path("pasta.html");
  ASSERT_TRUE(QDir().mkdir(page));
  dialogs_.save_answers.push_back(page);
  dialogs_.expected_messages = 1;
  Press(Qt::Key_F7);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  // Only the start is compared, since the rest is the reason for the failure.
  EXPECT_TRUE(dialogs_.messages[0].text.startsWith(
      QStringLiteral("The file %1 could not be written: ").arg(page)))
      << dialogs_.messages[0].text.toStdString();
  EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Error);
  EXPECT_TRUE(QFileInfo(page).isDir());

  // The picture's name is a folder: the message names the picture and the page is not written.
  const QString other = Path("outra.html");
  const QString image = Path("outra.bmp");
  ASSERT_TRUE(QDir().mkdir(image));
  dialogs_.save_answers.push_back(other);
  dialogs_.expected_messages = 2;
  Press(Qt::Key_F7);
  ASSERT_EQ(dialogs_.messages.size(), 2u);
  EXPECT_TRUE(dialogs_.messages[1].text.startsWith(
      QStringLiteral("The file %1 could not be written: ").arg(image)))
      << dialogs_.messages[1].text.toStdString();
  // A page must not appear when its picture cannot be written, or it would point to a missing
  // image.
  EXPECT_FALSE(QFileInfo::exists(other));

  // RTF over an existing file that cannot be replaced keeps it.
  const QString document = Path("doc.rtf");
  ASSERT_TRUE(QDir().mkdir(document));
  dialogs_.save_answers.push_back(document);
  dialogs_.expected_messages = 3;
  Press(Qt::Key_F6);
  ASSERT_EQ(dialogs_.messages.size(), 3u);
  EXPECT_EQ(dialogs_.messages[2].icon, Dialogs::Icon::Error);
  EXPECT_TRUE(QFileInfo(document).isDir());

  // A pipe for the page: refused the same way, never opened for writing (that would block).
  const QString pipe = Path("cano.html");
  // A FIFO opened for writing waits until a reader opens it, and this test has none, so a plain
  // open would hang here.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  dialogs_.save_answers.push_back(pipe);
  dialogs_.expected_messages = 4;
  Press(Qt::Key_F7);
  ASSERT_EQ(dialogs_.messages.size(), 4u);
  EXPECT_TRUE(dialogs_.messages[3].text.startsWith(
      QStringLiteral("The file %1 could not be written: ").arg(pipe)))
      << dialogs_.messages[3].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path("cano.bmp")));
  // Directories made above are listed, but the pipe is not, as QDir leaves out FIFOs unless system
  // entries are requested.
  EXPECT_EQ(FolderFiles(), (QStringList{"LC.INI", "doc.rtf", "outra.bmp", "pasta.html"}))
      << "no temporary file and no picture of a refused page is left behind";
}

TEST_F(ExportWindowTest, FollowsTheLanguageInForce) {
  // The language changes after the calculations, and the expected page still carries the same
  // "Orvanta - LCM and GCD" title; the dialog texts and the declared language are what must
  // follow.
  form_->PTraduzir("ES");
  const QString page = Path("es.html");
  dialogs_.save_answers.push_back(page);
  dialogs_.expected_messages = 1;
  Press(Qt::Key_F7);
  EXPECT_EQ(dialogs_.save_requests[0].title, QStringLiteral("Convertir a HTML"));
  EXPECT_EQ(dialogs_.save_requests[0].filter, QStringLiteral("Formato HTML|*.html"));
  EXPECT_EQ(Bytes(page), ExpectedPage(page, "es"));
  EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Convertidos con éxito."));

  // The RTF document declares the language in force.
  const QString document = Path("es.rtf");
  dialogs_.save_answers.push_back(document);
  dialogs_.expected_messages = 2;
  Press(Qt::Key_F6);
  // The RTF generator is given the language code in capitals, the HTML one in lower case.
  EXPECT_EQ(Bytes(document), JoinLines(Gerar_RTF_Resultado(ViewLines(), "Orvanta - LCM and GCD",
                                                           "ES", SystemPaper())));
}

}  // namespace
}  // namespace orvanta::ui::test
