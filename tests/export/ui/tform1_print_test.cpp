/*
 * Drives the window's print, PDF export and practice sheet commands and checks what they leave on
 * disk. A test queues its answers in dialogs_, triggers an action, then looks at the requests and
 * messages dialogs_ recorded and reads the PDFs back as text. The answers must be queued first,
 * because an action takes them while it runs. Some tests also give the command line program the
 * same input and compare the two PDFs. Class sets need one step more: their work goes on after the
 * action returns, so it must be run to its end before a file is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <cstdlib>

#include "document/document_file.hpp"
#include "export/practice_sheet.hpp"
#include "localization/print_texts.hpp"
#include "shell/ui/practice_commands.hpp"
#include "shell/ui/tform1_fixture.hpp"
#include "support/pdf_text.hpp"
#include "widgets/access_keys.hpp"

namespace orvanta::ui::test {
namespace {

using orvanta::test::NormalizedLines;
using orvanta::test::PdfLines;
using orvanta::test::PdfText;
using testing::Contains;

class PrintWindowTest : public TForm1Fixture {
 protected:
  void SetUp() override {
    TForm1Fixture::SetUp();
    // A fatal failure in SetUp keeps gtest from running the test body, so a machine without the
    // tool gets this one message instead of a row of failed text comparisons.
    ASSERT_TRUE(orvanta::test::HasPdfToText()) << "pdftotext is missing: install poppler-utils";
  }

  // Three calculations, saved as a document so that its name heads the pages.
  void BuildSavedDocument(const QString& name) {
    BuildThreeCalculations();
    // The name goes in before the trigger, since the Save As dialog is answered from this queue
    // while the action runs. Its request stays recorded as save_requests[0], so an export that
    // follows finds its own at index 1.
    dialogs_.save_answers.push_back(name);
    Child<QAction>("MI_SalvarComo")->trigger();
  }

  // Runs the command line program; its exit status.
  static int Cli(const std::string& arguments) {
    // The arguments pass through a shell, so a caller has to quote paths that need it. Callers
    // compare the result with 0 alone: std::system returns a wait status, in which a nonzero exit
    // code is encoded.
    return std::system((std::string(ORVANTA_CLI_PATH) + " " + arguments + " 2>&1").c_str());
  }

  // The fixed seed gives the same exercises on each run. These values belong to the reference
  // texts named seed7_es and to the flags the class set test spells out for the command line, so a
  // change here has to be made there too.
  static PracticeOptions SheetOptions() {
    PracticeOptions options;
    options.exercises = 10;
    options.numbers = 3;
    options.largest = 100;
    options.seed = 7;
    options.language = "ES";
    return options;
  }
};

TEST_F(PrintWindowTest, CommandsSitInTheFileAndCalculationMenusInTheLanguage) {
  const auto* file = Child<QMenu>("MM_Arquivo");
  const auto* calculation = Child<QMenu>("MM_Calculo");
  EXPECT_TRUE(file->actions().contains(Child<QAction>("MI_Imprimir")));
  EXPECT_TRUE(file->actions().contains(Child<QAction>("MI_ExportarPDF")));
  EXPECT_TRUE(calculation->actions().contains(Child<QAction>("MI_FolhaPratica")));
  EXPECT_EQ(Child<QAction>("MI_Imprimir")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(WithoutAccessKey(Child<QAction>("MI_Imprimir")->text()), U("Print…"));
  // Switches the open window from English to Portuguese. The lookups below still work because they
  // go by object name, which does not change with the language.
  form_->PTraduzir("PT");
  EXPECT_EQ(WithoutAccessKey(Child<QAction>("MI_ExportarPDF")->text()), U("Exportar PDF…"));
  EXPECT_EQ(WithoutAccessKey(Child<QAction>("MI_FolhaPratica")->text()), U("Folha de exercícios…"));
}

// The window's PDF and the command line's PDF of the same document are laid out alike.
TEST_F(PrintWindowTest, ExportPdfWritesThePagesTheCommandLineWrites) {
  const QString document = Path("três.orvanta_lcm_gcd");
  BuildSavedDocument(document);
  const QString pdf = Path("três.pdf");
  dialogs_.save_answers.push_back(pdf);
  dialogs_.expected_messages = 1;
  // Taken before the export so that the comparison further down shows the export left the view as
  // it was.
  const std::string view = ViewText();
  Child<QAction>("MI_ExportarPDF")->trigger();

  // The first request is the Save As that stored the document, the second is the export's own.
  ASSERT_EQ(dialogs_.save_requests.size(), 2u);
  EXPECT_EQ(dialogs_.save_requests[1].title, QStringLiteral("Export PDF"));
  EXPECT_EQ(dialogs_.save_requests[1].filter, QStringLiteral("Format PDF|*.pdf"));
  EXPECT_EQ(dialogs_.save_requests[1].default_suffix, QStringLiteral(".pdf"));
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Converted successfully."));
  EXPECT_EQ(ViewText(), view);

  const std::vector<std::string> lines = PdfLines(PathFrom(pdf));
  EXPECT_EQ(lines.front(), "Orvanta - LCM and GCD três.orvanta_lcm_gcd");
  for (const char* header : {"Nº[1] Calculation", "Nº[2] Calculation", "Nº[3] Calculation"}) {
    EXPECT_THAT(lines, Contains(header));
  }
  // The number of pages is left open, so a change in the length of the calculations does not break
  // this line.
  EXPECT_THAT(lines, Contains(testing::MatchesRegex("Page 1 of [0-9]+")));

  const QString cli_pdf = Path("cli.pdf");
  // The command line program opens the saved file, so the comparison also covers what was stored
  // in the document. Single quotes keep the shell from splitting or expanding the paths.
  ASSERT_EQ(Cli("--open '" + PathFrom(document).string() + "' --pdf '" +
                PathFrom(cli_pdf).string() + "'"),
            0);
  // With -layout pdftotext keeps the arrangement on the page, so text that moved to another column
  // or line shows up as a difference as well as changed words.
  EXPECT_EQ(PdfText(PathFrom(pdf), "-layout"), PdfText(PathFrom(cli_pdf), "-layout"));
}

// With the pictures shown, the window's PDF and print draw them after each block, as the
// command line's --pictures does; hidden again, they are gone.
TEST_F(PrintWindowTest, WithThePicturesShownThePagesDrawThemAsTheCommandLineDoes) {
  const QString document = Path("três.orvanta_lcm_gcd");
  BuildSavedDocument(document);
  // F9 toggles the pictures, and the assertion after it makes sure they are on; otherwise the
  // comparison below would run on plain pages.
  Press(Qt::Key_F9);
  ASSERT_TRUE(form_->PicturesShown());
  const QString pdf = Path("pictures.pdf");
  dialogs_.save_answers.push_back(pdf);
  dialogs_.expected_messages = 1;
  Child<QAction>("MI_ExportarPDF")->trigger();
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  const QString cli_pdf = Path("cli.pdf");
  ASSERT_EQ(Cli("--pictures --open '" + PathFrom(document).string() + "' --pdf '" +
                PathFrom(cli_pdf).string() + "'"),
            0);
  // Checked apart from the comparison, because two PDFs that both lack the pictures would also be
  // equal.
  EXPECT_THAT(PdfLines(PathFrom(pdf)), Contains("Factor trees"));
  EXPECT_EQ(PdfText(PathFrom(pdf), "-layout"), PdfText(PathFrom(cli_pdf), "-layout"));

  dialogs_.print_preview_file = Path("preview.pdf");
  Press(Qt::Key_P, Qt::ControlModifier);
  EXPECT_THAT(PdfLines(PathFrom(dialogs_.print_preview_file)), Contains("Factor trees"));

  Press(Qt::Key_F9);
  ASSERT_FALSE(form_->PicturesShown());
  // A new file name, so that the check cannot read the pages of the earlier preview, which do hold
  // the trees.
  dialogs_.print_preview_file = Path("plain.pdf");
  Press(Qt::Key_P, Qt::ControlModifier);
  EXPECT_THAT(PdfLines(PathFrom(dialogs_.print_preview_file)),
              testing::Not(Contains("Factor trees")));
}

TEST_F(PrintWindowTest, ExportPdfProposesThePreviousExportAsAPdf) {
  BuildThreeCalculations();
  dialogs_.save_answers.push_back(Path("resultado.rtf"));
  // An empty answer cancels the second dialog: the PDF's proposed name can be looked at without a
  // PDF being written. F6 uses up the first answer, and its export accounts for the one expected
  // message.
  dialogs_.save_answers.push_back(std::nullopt);
  dialogs_.expected_messages = 1;
  Press(Qt::Key_F6);
  Child<QAction>("MI_ExportarPDF")->trigger();
  ASSERT_EQ(dialogs_.save_requests.size(), 2u);
  // The proposal keeps the folder and stem of the last export and changes the extension:
  // resultado.rtf becomes resultado.pdf.
  EXPECT_EQ(dialogs_.save_requests[1].proposed_name, Path("resultado.pdf"));
  EXPECT_FALSE(QFileInfo::exists(Path("resultado.pdf")));
}

TEST_F(PrintWindowTest, AFailedPdfIsReportedAndWritesNothing) {
  BuildThreeCalculations();
  // A folder already holding the name makes the write fail whatever rights the user running the
  // test has, which a read-only file would not do for root.
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("pasta.pdf")));
  dialogs_.save_answers.push_back(Path("pasta.pdf"));
  dialogs_.expected_messages = 1;
  Child<QAction>("MI_ExportarPDF")->trigger();
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Error);
  // Just the start is compared; what follows the file name in the message is left open.
  EXPECT_TRUE(dialogs_.messages[0].text.startsWith(
      QStringLiteral("The file %1 could not be written").arg(Path("pasta.pdf"))));
}

TEST_F(PrintWindowTest, PrintPreviewShowsThePrintedPages) {
  BuildThreeCalculations();
  dialogs_.print_preview_file = Path("preview.pdf");
  Press(Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(dialogs_.print_previews.size(), 1u);
  EXPECT_EQ(dialogs_.print_previews[0], QStringLiteral("Print"));
  const std::vector<std::string> lines = PdfLines(PathFrom(dialogs_.print_preview_file));
  // An untitled document: the header holds the title alone.
  EXPECT_EQ(lines.front(), "Orvanta - LCM and GCD");
  std::vector<std::string> working;
  // The view's text is in code page 1252 and the PDF's lines are UTF-8, so it is converted and
  // normalised before the two are compared.
  for (const std::string& line : NormalizedLines(cp1252::ToUtf8(ViewText()))) {
    working.push_back(line);
  }
  auto at = lines.begin();
  for (const std::string& line : working) {
    // The search goes on from the last match, so the view's lines must stand in the PDF in the
    // same order, while page headers and footers between them are passed over. A miss ends the
    // test at once, since from the end of the list no later line could be found.
    at = std::find(at, lines.end(), line);
    ASSERT_NE(at, lines.end()) << "missing or out of order: " << line;
  }
}

// The practice sheet made from the window is the one the command line makes.
TEST_F(PrintWindowTest, PracticeSheetWritesWorksheetAnswerKeyAndDocument) {
  PracticeOptions options = SheetOptions();
  options.with_document = true;
  dialogs_.practice_answers.push_back(options);
  dialogs_.save_answers.push_back(Path("folha.pdf"));
  dialogs_.expected_messages = 1;
  Child<QAction>("MI_FolhaPratica")->trigger();

  ASSERT_EQ(dialogs_.practice_requests.size(), 1u);
  // The window's language is EN although the sheet is made in ES: the sheet's language is an
  // option of its own.
  EXPECT_EQ(dialogs_.practice_requests[0].language_code, "EN");
  EXPECT_LE(dialogs_.practice_requests[0].initial.seed, kMaxSeed);
  ASSERT_EQ(dialogs_.save_requests.size(), 1u);
  EXPECT_EQ(dialogs_.save_requests[0].title, QStringLiteral("Practice sheet"));
  EXPECT_EQ(dialogs_.save_requests[0].filter, QStringLiteral("Format PDF|*.pdf"));

  EXPECT_EQ(PdfLines(PathFrom(Path("folha.pdf"))),
            NormalizedLines(TestData("print/worksheet_seed7_es.txt")));
  // The key's name is made from the worksheet's: folha.pdf gives folha-respuestas.pdf, with the
  // ending in the sheet's language and not the window's.
  EXPECT_EQ(PdfLines(PathFrom(Path("folha-respuestas.pdf"))),
            NormalizedLines(TestData("print/answer_key_seed7_es.txt")));
  // The same options with the same seed give the same exercises, so the expected document can be
  // built here and compared byte for byte.
  const PracticeExercises sheet = MakeExercises(options);
  EXPECT_EQ(Bytes(Path("folha.orvanta_lcm_gcd")),
            Gravar_Documento(PracticeDocumentLines(sheet.exercises, options.operations)));
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("The practice sheet was written:\n%1\n%2\n%3")
                                           .arg(Path("folha.pdf"), Path("folha-respuestas.pdf"),
                                                Path("folha.orvanta_lcm_gcd")));
}

// No export and no practice sheet replaces the open document, whatever name reaches it: the
// same name, a hard link, a link standing where the HTML page's picture goes, the document a
// worksheet writes beside itself.
TEST_F(PrintWindowTest, ExportsAndPracticeSheetsNeverReplaceTheOpenDocument) {
  const QString document = Path("aula.orvanta_lcm_gcd");
  BuildSavedDocument(document);
  const std::optional<std::string> saved = Bytes(document);
  ASSERT_TRUE(saved.has_value());
  // A hard link is another path to the same file. Comparing paths would not show that hard.pdf is
  // the open document; the refusal has to come from the identity of the file.
  ASSERT_EQ(::link(QFile::encodeName(document).constData(),
                   QFile::encodeName(Path("hard.pdf")).constData()),
            0);
  // Exporting page.html also writes page.bmp beside it, and through this link that picture would
  // land in the document.
  ASSERT_TRUE(QFile::link(document, Path("page.bmp")));
  PracticeOptions options = SheetOptions();
  options.with_document = true;

  // The answer and the refused file differ where a companion file causes the clash: page.html is
  // free but its page.bmp is not, and aula.pdf is free but its document would be
  // aula.orvanta_lcm_gcd, the open one.
  const struct {
    const char* action;
    QString answer;
    QString refused;  // the file the message names
  } cases[] = {
      {"MI_ConverterRTF", document, document},
      {"MI_ConverterHTML", Path("page.html"), Path("page.bmp")},
      {"MI_ExportarPDF", Path("hard.pdf"), Path("hard.pdf")},
      {"MI_FolhaPratica", Path("aula.pdf"), document},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    if (QString::fromLatin1(c.action) == QStringLiteral("MI_FolhaPratica")) {
      // Queued for the practice command alone, as the exports would leave it unused in the queue
      // for a later case.
      dialogs_.practice_answers.push_back(options);
    }
    dialogs_.save_answers.push_back(c.answer);
    dialogs_.messages.clear();
    dialogs_.expected_messages = 1;
    Child<QAction>(c.action)->trigger();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text,
              QStringLiteral("The file %1 could not be written: it is the document that is open")
                  .arg(c.refused));
    EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Error);
    EXPECT_EQ(Bytes(document), saved);
  }
  // A refused command leaves none of its files, not even those whose names were free, such as
  // page.html, aula.pdf and its answer key.
  EXPECT_EQ(FolderFiles(), (QStringList{"LC.INI", "aula.orvanta_lcm_gcd", "hard.pdf", "page.bmp"}));

  // A worksheet named with the document's extension would be replaced by its own document.
  dialogs_.practice_answers.push_back(options);
  dialogs_.save_answers.push_back(Path("folha.orvanta_lcm_gcd"));
  dialogs_.messages.clear();
  Child<QAction>("MI_FolhaPratica")->trigger();
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text,
            QStringLiteral("The file %1 could not be written: two of the files being written "
                           "have that name")
                .arg(Path("folha.orvanta_lcm_gcd")));
  EXPECT_FALSE(QFileInfo::exists(Path("folha.orvanta_lcm_gcd")));
}

TEST_F(PrintWindowTest, PracticeSheetKeepsTheOptionsAndStopsWhenCancelled) {
  PracticeOptions options = SheetOptions();
  dialogs_.practice_answers.push_back(options);
  dialogs_.save_answers.push_back(std::nullopt);
  dialogs_.practice_answers.push_back(std::nullopt);
  // The first run accepts the options and cancels the save dialog. The second cancels the options
  // dialog, so it never gets as far as asking for a file name.
  Child<QAction>("MI_FolhaPratica")->trigger();
  Child<QAction>("MI_FolhaPratica")->trigger();

  ASSERT_EQ(dialogs_.practice_requests.size(), 2u);
  // The options accepted in the first run are offered again, although that run wrote nothing.
  const PracticeOptions& again = dialogs_.practice_requests[1].initial;
  EXPECT_EQ(again.seed, 7u);
  EXPECT_EQ(again.numbers, 3);
  EXPECT_EQ(again.language, "ES");
  EXPECT_EQ(dialogs_.save_requests.size(), 1u);  // the second time the dialog was cancelled
  EXPECT_EQ(FolderFiles(), QStringList{QStringLiteral("LC.INI")});
}

// ---- Class sets from the window ----

class ClassSetWindowTest : public PrintWindowTest {
 protected:
  // Runs the class set's timer until its work has ended; false if it never does.
  bool FinishClassSet() {
    // The timer's step is called directly instead of waiting for the event loop. The limit turns
    // work that never ends into a failed assertion rather than a test that hangs.
    for (int poll = 0; poll < 100000000 && form_->Practice().ClassSetWorkRunning(); ++poll) {
      form_->Practice().ClassSetWorkTimer();
    }
    return !form_->Practice().ClassSetWorkRunning();
  }
  static PracticeOptions ClassOptions() {
    PracticeOptions options = SheetOptions();
    options.exercises = 4;
    options.pupils = {"Zoe", "bruno", "Ana"};
    options.with_document = true;  // never for a class set
    return options;
  }
};

// The window's class set is the one the command line makes from the same names and options.
TEST_F(ClassSetWindowTest, WritesEveryPupilsWorksheetAndOneKeyAsTheCommandLineDoes) {
  const PracticeOptions options = ClassOptions();
  dialogs_.practice_answers.push_back(options);
  dialogs_.save_answers.push_back(Path("turma.pdf"));
  dialogs_.expected_messages = 1;
  Child<QAction>("MI_FolhaPratica")->trigger();
  EXPECT_TRUE(dialogs_.messages.empty());  // not before the sheets are made
  ASSERT_TRUE(FinishClassSet());

  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("The practice sheet was written:\n%1\n%2")
                                           .arg(Path("turma.pdf"), Path("turma-respuestas.pdf")));
  EXPECT_EQ(FolderFiles(), (QStringList{"LC.INI", "turma-respuestas.pdf", "turma.pdf"}));

  // Written after the folder has been listed, or names.txt would appear in that list. The names
  // stand in the order of ClassOptions, one to a line.
  WriteBytes(Path("names.txt"), "Zoe\nbruno\nAna\n");
  // These flags repeat ClassOptions: 4 exercises of 3 numbers up to 100, seed 7, in Spanish. The
  // two have to change together.
  ASSERT_EQ(Cli("--worksheet " + Path("cli.pdf").toStdString() + " --answers " +
                Path("cli-key.pdf").toStdString() + " --class " + Path("names.txt").toStdString() +
                " --count 4 --numbers 3 --max 100 --seed 7 --lang ES"),
            0);
  EXPECT_EQ(PdfLines(PathFrom(Path("turma.pdf"))), PdfLines(PathFrom(Path("cli.pdf"))));
  EXPECT_EQ(PdfLines(PathFrom(Path("turma-respuestas.pdf"))),
            PdfLines(PathFrom(Path("cli-key.pdf"))));
  // Shows that a pupil's name really reaches a sheet, which equality with the other PDF would not
  // prove by itself.
  EXPECT_THAT(PdfLines(PathFrom(Path("turma.pdf"))), Contains("Nombre: Ana Fecha: ______________"));
}

// A key that cannot be written leaves no worksheet behind either.
TEST_F(ClassSetWindowTest, AKeyThatCannotBeWrittenLeavesNoWorksheet) {
  // Blocks the key while turma.pdf stays free, so a worksheet left behind could only come from a
  // set written in part.
  ASSERT_TRUE(QDir().mkdir(Path("turma-respuestas.pdf")));
  dialogs_.practice_answers.push_back(ClassOptions());
  dialogs_.save_answers.push_back(Path("turma.pdf"));
  dialogs_.expected_messages = 1;
  Child<QAction>("MI_FolhaPratica")->trigger();
  ASSERT_TRUE(FinishClassSet());
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Error);
  EXPECT_THAT(dialogs_.messages[0].text.toStdString(), testing::HasSubstr("turma-respuestas.pdf"));
  EXPECT_FALSE(QFileInfo::exists(Path("turma.pdf")));
}

}  // namespace
}  // namespace orvanta::ui::test
