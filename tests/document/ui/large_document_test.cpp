#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLocale>
#include <QProgressDialog>
#include <QScrollBar>
#include <QStatusBar>
#include <chrono>
#include <string>

#include "document/document_file.hpp"
#include "document/recalculation.hpp"
#include "localization/calculation_texts.hpp"
#include "shell/ui/tform1_fixture.hpp"
#include "support/pdf_text.hpp"
#include "text/cp1252.hpp"
#include "text/text_lines.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui::test {
namespace {

constexpr int kCalculations = 150;

// A document too large to be shown at once: the view fills a piece at a time from the event
// loop, and the test runs the timer's handler itself.
class LargeDocumentTest : public TForm1Fixture {
 protected:
  void SetUp() override {
    TForm1Fixture::SetUp();
    std::string document = std::to_string(kCalculations) + "\r\n";
    for (int i = 1; i <= kCalculations; ++i) {
      document += std::to_string(i) + "\r\n";
      document += std::to_string(12 * i) + "\r\n" + std::to_string(18 + i) + "\r\n";
      for (int k = 2; k < 10; ++k) document += (k == 2 ? "1.000\r\n" : "0\r\n");
      document += i % 2 ? "SSSS\r\n" : "SNSN\r\n";
    }
    file_ = Path("large.orvanta_lcm_gcd");
    WriteBytes(file_, document);
    const DocumentReading reading = Ler_Documento(document);
    ASSERT_EQ(reading.count, kCalculations);
    companion_ = RecalculateDocument(
        reading, CalculationContext{kDefaultSettingsLine, *CalculationTextsFor("EN")});
  }

  // Open, answering "No" to its save-first question when a document is already open.
  void Open() {
    if (List()->count() > 2) dialogs_.question_answers.push_back(Dialogs::Answer::No);
    dialogs_.open_answers.push_back(file_);
    Press(Qt::Key_A, Qt::ControlModifier);
  }
  // Runs the fill's timer until the view is whole; false if it never ends.
  bool FillToTheEnd() {
    for (int piece = 0; piece < 10 * kCalculations && form_->Display().Filling(); ++piece) {
      form_->Display().Timer_PreencherTimer();
    }
    return !form_->Display().Filling();
  }
  QStatusBar* StatusLine() const { return Child<QStatusBar>("StatusBar_Progresso"); }
  // The block of calculation `middle` calculated anew with `first` and `second` as its first two
  // inputs, its third left at 1.000 and its ticks as the document has them.
  std::string MiddleBlock(int middle, std::string first, std::string second) {
    FieldTexts fields;
    fields.fill("0");
    fields[0] = std::move(first);
    fields[1] = std::move(second);
    fields[2] = "1.000";
    return ExpectedBlock(std::to_string(middle), fields,
                         middle % 2 ? OperationFlags{true, true, true, true}
                                    : OperationFlags{true, false, true, false});
  }

  // Runs the background work's timer until the work has ended; false if it never does.
  bool FinishBackgroundWork() {
    for (int poll = 0; poll < 100000000 && form_->Output().BackgroundWorkRunning(); ++poll) {
      form_->Output().BackgroundWorkTimer();
    }
    return !form_->Output().BackgroundWorkRunning();
  }
  // Starts printing, with the print run's painting held at its start until `go_on` is called.
  // False if the painting never began.
  [[nodiscard]] bool PrintUntilThePagesArePainted(const QString& pdf) {
    dialogs_.print_job_answers.push_back(pdf);
    dialogs_.print_gate = std::make_shared<ScriptedPrintJob::Gate>();
    gate_ = dialogs_.print_gate;
    std::future<void> painting = gate_->painting.get_future();
    Press(Qt::Key_P, Qt::ControlModifier);
    return form_->Output().BackgroundWorkRunning() &&
           painting.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
  }
  void LetThePaintingGoOn() { gate_->go_on.set_value(); }
  QProgressDialog* WorkProgress() const {
    return form_->findChild<QProgressDialog*>(QStringLiteral("WorkProgress"));
  }
  // A piece of the working's text as copying it has always put it on the clipboard: converted
  // whole, then every CR LF made one LF.
  static QString AsClipboard(const std::string& text) {
    QString unicode = ToQString(text);
    unicode.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return unicode;
  }

  QString file_;
  RecalculatedDocument companion_;
  std::shared_ptr<ScriptedPrintJob::Gate> gate_;
};

TEST_F(LargeDocumentTest, TheViewShowsItsTopAtOnceAndEndsAsTheCompanionShowsIt) {
  Open();
  ASSERT_TRUE(form_->Display().Filling());
  const std::string whole = JoinLines(companion_.result_lines);
  const auto block1 = Localizar_Bloco(whole, "1");
  ASSERT_TRUE(block1.has_value());

  // At once: the top of the working with calculation 1 selected, and the whole document in the
  // buffer, list and fields, so Save already writes it all.
  const std::string top = ViewText();
  EXPECT_LT(top.size(), whole.size());
  EXPECT_EQ(whole.substr(0, top.size()), top);
  EXPECT_EQ(BufferLines(), DocumentLines(companion_.buffer));
  EXPECT_EQ(List()->count(), kCalculations + 1);
  EXPECT_EQ(ShownFields(), (QStringList{"12", "19", "1.000", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(View()->SelectionStart(), block1->start);
  EXPECT_EQ(View()->SelectionEnd(), block1->end);

  ASSERT_TRUE(FillToTheEnd());
  EXPECT_EQ(ViewText(), whole);
  EXPECT_EQ(View()->SelectionStart(), block1->start);
  EXPECT_EQ(View()->SelectionEnd(), block1->end);
  EXPECT_EQ(View()->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(StatusLine()->isVisible());
  EXPECT_FALSE(form_->Document().UnsavedChanges());
}

// No command waits for the whole working to be written into the view: each works on the
// document, and the view shows the outcome once the fill gets there.
TEST_F(LargeDocumentTest, ACommandDuringTheFillWorksOnTheWholeDocumentWithoutWaiting) {
  const std::string whole = JoinLines(companion_.result_lines);

  // Select all before the end is measured: the selection grows with the text to its end.
  Open();
  ASSERT_TRUE(form_->Display().Filling());
  Child<QAction>("MenuItem_Selecionar")->trigger();
  ASSERT_TRUE(FillToTheEnd());
  EXPECT_EQ(View()->SelectionStart(), 1u);
  EXPECT_EQ(View()->SelectionEnd(), whole.size() + 1);

  // Go to the last calculation: its inputs at once, its block selected once it is written.
  Open();
  ASSERT_TRUE(form_->Display().Filling());
  List()->setCurrentIndex(kCalculations);
  form_->Button_Calculo_IrClick();  // no event loop: the fill waits
  EXPECT_TRUE(form_->Display().Filling());
  EXPECT_EQ(ShownFields()[0], QString::number(12 * kCalculations).insert(1, QLatin1Char('.')));
  ASSERT_TRUE(FillToTheEnd());
  EXPECT_EQ(ViewText(), whole);
  const auto last = Localizar_Bloco(whole, std::to_string(kCalculations));
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(View()->SelectionStart(), last->start);
  EXPECT_EQ(View()->SelectionEnd(), last->end);

  // Calculate on calculation 1, already in the view, replaces its block there.
  Open();
  ASSERT_TRUE(form_->Display().Filling());
  form_->Button_CalcularClick();
  EXPECT_TRUE(form_->Display().Filling());
  ASSERT_TRUE(FillToTheEnd());
  EXPECT_EQ(ViewText(), whole);

  // Calculate on a calculation in the middle that the view has not reached: the fill writes
  // the new working when it gets there, and only that block differs.
  Open();
  ASSERT_TRUE(form_->Display().Filling());
  const int middle = kCalculations / 2;
  List()->setCurrentIndex(middle);
  form_->Button_Calculo_IrClick();  // no event loop: the fill waits
  Field(1)->setText(QStringLiteral("35"));
  Field(2)->setText(QStringLiteral("21"));
  form_->Button_CalcularClick();
  EXPECT_TRUE(form_->Display().Filling());
  ASSERT_TRUE(FillToTheEnd());
  const std::string new_block = MiddleBlock(middle, "35", "21");
  const auto old_block = Localizar_Bloco(whole, std::to_string(middle));
  ASSERT_TRUE(old_block.has_value());
  EXPECT_EQ(ViewText(),
            whole.substr(0, old_block->start - 1) + new_block + whole.substr(old_block->end - 1));
  EXPECT_TRUE(form_->Document().UnsavedChanges());

  // The HTML export writes every calculation, rendered from the document.
  dialogs_.question_answers.push_back(Dialogs::Answer::No);
  dialogs_.open_answers.push_back(file_);
  Press(Qt::Key_A, Qt::ControlModifier);
  ASSERT_TRUE(form_->Display().Filling());
  const QString html = Path("large.html");
  dialogs_.save_answers.push_back(html);
  dialogs_.expected_messages = 1;  // the export's success message
  form_->MenuItem_ConverterHTMLClick();
  const std::optional<std::string> exported = Bytes(html);
  ASSERT_TRUE(exported.has_value());
  EXPECT_NE(exported->find(Marcador_Calculo(std::to_string(kCalculations))), std::string::npos);
  EXPECT_TRUE(form_->Display().Filling()) << "the export did not wait for the view";
}

// The explanation goes in above what the view holds, and the fill goes on below it.
TEST_F(LargeDocumentTest, TheExplanationDuringTheFillStandsAboveTheWholeWorking) {
  Open();
  ASSERT_TRUE(form_->Display().Filling());
  form_->Button_ExplicacaoClick();
  EXPECT_TRUE(form_->Display().Filling());
  EXPECT_TRUE(form_->Document().Explicacao_Exibida());
  EXPECT_EQ(View()->SelectionStart(), 1u);
  ASSERT_TRUE(FillToTheEnd());
  const std::string explanation = BlockText(*form_->Document().Result().SectionLines(0));
  EXPECT_TRUE(explanation.starts_with("=============================\r\n"));
  EXPECT_EQ(ViewText(), explanation + JoinLines(companion_.result_lines));
}

TEST_F(LargeDocumentTest, NewAndOpenDropWhatIsLeftOfTheFill) {
  Open();
  ASSERT_TRUE(form_->Display().Filling());
  dialogs_.question_answers.push_back(Dialogs::Answer::No);
  dialogs_.save_answers.push_back(std::nullopt);  // New's Save As, declined
  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(form_->Display().Filling());
  form_->Display().Timer_PreencherTimer();
  EXPECT_EQ(ViewText(), "");

  Open();
  ASSERT_TRUE(form_->Display().Filling());
  Open();  // the first fill is dropped, and the second starts afresh
  ASSERT_TRUE(FillToTheEnd());
  EXPECT_EQ(ViewText(), JoinLines(companion_.result_lines));
}

// Once opening takes longer than a moment, the status line says how far it is, in the language
// in force; it goes away when the view is whole.
TEST_F(LargeDocumentTest, TheStatusLineShowsTheProgressInEachLanguage) {
  const struct {
    const char* code;
    const char* start;
    const char* end;
  } kLanguages[] = {{"EN", "Opening the document: ", " of 150 calculations"},
                    {"ES", "Abriendo el documento: ", " de 150 cálculos"},
                    {"PT", "Abrindo o documento: ", " de 150 cálculos"}};
  form_->Display().SetPace(0, 0);  // a calculation per piece, and the progress shown at once
  for (const auto& language : kLanguages) {
    SCOPED_TRACE(language.code);
    form_->PTraduzir(language.code);
    Open();
    ASSERT_TRUE(form_->Display().Filling());
    form_->Display().Timer_PreencherTimer();
    ASSERT_TRUE(form_->Display().Filling()) << "the document should take more than one piece";
    EXPECT_TRUE(StatusLine()->isVisible());
    const QString message = StatusLine()->currentMessage();
    EXPECT_TRUE(message.startsWith(QString::fromUtf8(language.start))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QString::fromUtf8(language.end))) << message.toStdString();
    ASSERT_TRUE(FillToTheEnd());
    EXPECT_FALSE(StatusLine()->isVisible());
  }
}

// The view draws from the document: once every section is measured, the keyboard reaches
// the last line, and the scroll bar, the line numbers and the positions span the whole working.
TEST_F(LargeDocumentTest, TheKeyboardReachesTheEndOfTheWholeWorking) {
  Open();
  ASSERT_TRUE(FillToTheEnd());
  const std::string whole = JoinLines(companion_.result_lines);
  ResultView* view = View();
  Focus(view);
  Press(Qt::Key_End, Qt::ControlModifier, view);
  EXPECT_EQ(view->SelectionStart(), whole.size() + 1);
  EXPECT_EQ(view->SelectionEnd(), whole.size() + 1);
  EXPECT_GT(view->TopLine(), 0u);
  EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
  // The last line is on screen with its number, and the empty line after it with its own.
  const auto labels = view->MarginLabels(0, view->viewport()->height());
  ASSERT_GE(labels.size(), 2u);
  EXPECT_EQ(labels[labels.size() - 2].text, QString::number(companion_.result_lines.size() - 1));
  EXPECT_EQ(labels.back().text, QString::number(companion_.result_lines.size()));
  EXPECT_EQ(view->LineCount(), companion_.result_lines.size());

  // Shift+Ctrl+Home selects it all, and a page up moves the view up.
  Press(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, view);
  EXPECT_EQ(view->SelectionStart(), 1u);
  EXPECT_EQ(view->SelectionEnd(), whole.size() + 1);
  EXPECT_EQ(view->TopLine(), 0u);
  Press(Qt::Key_End, Qt::ControlModifier, view);
  const std::uint64_t bottom = view->TopLine();
  Press(Qt::Key_PageUp, Qt::NoModifier, view);
  EXPECT_LT(view->TopLine(), bottom);
  EXPECT_LT(view->SelectionStart(), whole.size() + 1);
}

// A selection from inside one calculation to inside a later one, made with the keyboard and
// through positions, is copied as the document renders it.
TEST_F(LargeDocumentTest, ASelectionAcrossCalculationsIsCopiedWhole) {
  Open();
  ASSERT_TRUE(FillToTheEnd());
  const std::string whole = JoinLines(companion_.result_lines);
  const auto second = Localizar_Bloco(whole, "2");
  const auto hundredth = Localizar_Bloco(whole, "100");
  ASSERT_TRUE(second && hundredth);
  ResultView* view = View();
  view->Select(second->start + 3, hundredth->start + 10);
  EXPECT_EQ(view->SelectedText(),
            whole.substr(second->start + 2, hundredth->start - second->start + 7));
  Child<QAction>("MenuItem_Copiar")->trigger();
  QString expected = QString::fromStdString(
      cp1252::ToUtf8(whole.substr(second->start + 2, hundredth->start - second->start + 7)));
  expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  EXPECT_EQ(QApplication::clipboard()->text(), expected);

  // Shift+Down from the start of block 2 takes its first line and line break.
  view->Select(second->start, second->start);
  Focus(view);
  Press(Qt::Key_Down, Qt::ShiftModifier, view);
  const std::size_t line_end = whole.find("\r\n", second->start - 1);
  EXPECT_EQ(view->SelectedText(),
            whole.substr(second->start - 1, line_end + 2 - (second->start - 1)));
}

// Calculate on a calculation in the middle of a whole view: its block changes in place and is
// selected; the blocks after it move, and Go to still finds them.
TEST_F(LargeDocumentTest, CalculateInTheMiddleReplacesItsBlockAndSelectsIt) {
  Open();
  ASSERT_TRUE(FillToTheEnd());
  const std::string whole = JoinLines(companion_.result_lines);
  const int middle = kCalculations / 2;
  List()->setCurrentIndex(middle);
  form_->Button_Calculo_IrClick();
  Field(1)->setText(QStringLiteral("4096"));
  Field(2)->setText(QStringLiteral("1296"));
  form_->Button_CalcularClick();
  const std::string new_block = MiddleBlock(middle, "4.096", "1.296");
  const auto old_block = Localizar_Bloco(whole, std::to_string(middle));
  ASSERT_TRUE(old_block.has_value());
  const std::string expected =
      whole.substr(0, old_block->start - 1) + new_block + whole.substr(old_block->end - 1);
  EXPECT_EQ(ViewText(), expected);
  EXPECT_EQ(View()->SelectedText(), new_block);
  EXPECT_EQ(View()->SelectionStart(), old_block->start);

  List()->setCurrentIndex(kCalculations);
  form_->Button_Calculo_IrClick();
  const auto last = Localizar_Bloco(expected, std::to_string(kCalculations));
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(View()->SelectionStart(), last->start);
  EXPECT_EQ(View()->SelectionEnd(), last->end);
  EXPECT_EQ(View()->LineCount(), SplitLines(expected).size());
}

// A new number format renders the whole working anew, measured again from the top.
TEST_F(LargeDocumentTest, ANewNumberFormatShowsTheWholeWorkingInIt) {
  Open();
  ASSERT_TRUE(FillToTheEnd());
  const std::string whole = JoinLines(companion_.result_lines);
  form_->SetSettingsLine(".2N,10");
  EXPECT_TRUE(form_->Display().Filling());
  ASSERT_TRUE(FillToTheEnd());
  const std::string renamed = form_->Document().Result().Text();
  EXPECT_EQ(ViewText(), renamed);
  EXPECT_NE(renamed, whole);
  EXPECT_NE(renamed.find("1,000"), std::string::npos);
  EXPECT_EQ(View()->Size(), renamed.size());
}

// Select all and Copy before the view has measured the whole document: the clipboard gets the
// whole working, not the part measured so far.
TEST_F(LargeDocumentTest, CopyOfEverythingWhileTheViewStillMeasuresHoldsTheWholeWorking) {
  Open();
  ASSERT_TRUE(form_->Display().Filling());
  QApplication::clipboard()->clear();
  Child<QAction>("MenuItem_Selecionar")->trigger();
  Child<QAction>("MenuItem_Copiar")->trigger();
  for (int poll = 0; poll < 100000000 && form_->Output().BackgroundWorkRunning(); ++poll) {
    form_->Output().BackgroundWorkTimer();
  }
  ASSERT_FALSE(form_->Output().BackgroundWorkRunning());
  QString expected = orvanta::ui::ToQString(JoinLines(companion_.result_lines));
  expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  EXPECT_EQ(QApplication::clipboard()->text(), expected);
}

// Past the background limit, copying and exporting run on another thread under a progress
// dialog while the window takes input: a finished export writes what the export at once writes,
// a cancelled one leaves no file, and the copy is the whole selection.
TEST_F(LargeDocumentTest, LargeCopiesAndExportsRunInTheBackgroundAndCanBeCancelled) {
  Open();
  ASSERT_TRUE(FillToTheEnd());
  const auto finish = [this] {
    for (int poll = 0; poll < 100000000 && form_->Output().BackgroundWorkRunning(); ++poll) {
      form_->Output().BackgroundWorkTimer();
    }
    return !form_->Output().BackgroundWorkRunning();
  };
  dialogs_.expected_messages = 3;  // the three finished exports' success
  const QString at_once = Path("at_once.rtf");
  dialogs_.save_answers.push_back(at_once);
  form_->MenuItem_ConverterRTFClick();
  EXPECT_FALSE(form_->Output().BackgroundWorkRunning());

  form_->Output().SetBackgroundFrom(10);
  const QString in_background = Path("in_background.rtf");
  dialogs_.save_answers.push_back(in_background);
  form_->MenuItem_ConverterRTFClick();
  ASSERT_TRUE(form_->Output().BackgroundWorkRunning());
  EXPECT_NE(form_->findChild<QProgressDialog*>(QStringLiteral("WorkProgress")), nullptr);
  // The window goes on meanwhile.
  List()->setCurrentIndex(3);
  form_->Button_Calculo_IrClick();
  EXPECT_EQ(Label(), QStringLiteral("Current calculation [3]"));
  ASSERT_TRUE(finish());
  ASSERT_TRUE(Bytes(at_once).has_value());
  EXPECT_EQ(Bytes(in_background), Bytes(at_once));

  // The PDF's pages are painted on the other thread too.
  const QString pdf = Path("in_background.pdf");
  dialogs_.save_answers.push_back(pdf);
  form_->MI_ExportarPDFClick();
  ASSERT_TRUE(form_->Output().BackgroundWorkRunning());
  ASSERT_TRUE(finish());
  ASSERT_TRUE(Bytes(pdf).has_value());
  EXPECT_TRUE(Bytes(pdf)->starts_with("%PDF"));
  ASSERT_TRUE(QFile::remove(pdf));

  const QString cancelled = Path("cancelled.html");
  dialogs_.save_answers.push_back(cancelled);
  form_->MenuItem_ConverterHTMLClick();
  auto* progress = form_->findChild<QProgressDialog*>(QStringLiteral("WorkProgress"));
  ASSERT_NE(progress, nullptr);
  progress->cancel();
  ASSERT_TRUE(finish());
  EXPECT_FALSE(Bytes(cancelled).has_value());
  EXPECT_FALSE(Bytes(Path("cancelled.bmp")).has_value());
  EXPECT_EQ(FolderFiles(),
            (QStringList{"LC.INI", "at_once.rtf", "in_background.rtf", "large.orvanta_lcm_gcd"}));

  QApplication::clipboard()->clear();
  Child<QAction>("MenuItem_Selecionar")->trigger();
  Child<QAction>("MenuItem_Copiar")->trigger();
  ASSERT_TRUE(form_->Output().BackgroundWorkRunning());
  ASSERT_TRUE(finish());
  QString expected = QString::fromStdString(cp1252::ToUtf8(JoinLines(companion_.result_lines)));
  expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  EXPECT_EQ(QApplication::clipboard()->text(), expected);
}

// Copied in the background, a calculation at a time, a selection gives the clipboard the very
// text that copying it at once gives, wherever it starts and ends: inside a line, at a line's
// end with or without its line break, across calculations.
TEST_F(LargeDocumentTest, ACopyInTheBackgroundGivesWhatACopyAtOnceGives) {
  Open();
  ASSERT_TRUE(FillToTheEnd());
  const std::string whole = JoinLines(companion_.result_lines);
  const auto second = Localizar_Bloco(whole, "2");
  const auto hundredth = Localizar_Bloco(whole, "100");
  ASSERT_TRUE(second && hundredth);
  // Where the first line of block 2 ends (1-based, at its CR): a selection holds its line break
  // whole or not at all.
  const std::size_t line_end = whole.find("\r\n", second->start - 1) + 1;
  const std::size_t size = whole.size();
  const std::size_t selections[][2] = {{1, size + 1},
                                       {second->start + 3, hundredth->start + 10},
                                       {second->start, line_end},
                                       {second->start, line_end + 2},
                                       {line_end + 2, hundredth->end},
                                       {line_end - 1, line_end},
                                       {2, size - 1}};
  ResultView* view = View();
  for (const auto& selection : selections) {
    SCOPED_TRACE(std::to_string(selection[0]) + "-" + std::to_string(selection[1]));
    form_->Output().SetBackgroundFrom(kCalculations);
    view->Select(selection[0], selection[1]);
    QApplication::clipboard()->clear();
    Child<QAction>("MenuItem_Copiar")->trigger();
    ASSERT_FALSE(form_->Output().BackgroundWorkRunning());
    const QString at_once = QApplication::clipboard()->text();
    EXPECT_EQ(at_once, AsClipboard(whole.substr(selection[0] - 1, selection[1] - selection[0])));

    form_->Output().SetBackgroundFrom(0);
    QApplication::clipboard()->clear();
    Child<QAction>("MenuItem_Copiar")->trigger();
    ASSERT_TRUE(form_->Output().BackgroundWorkRunning());
    ASSERT_TRUE(FinishBackgroundWork());
    EXPECT_EQ(QApplication::clipboard()->text(), at_once);
  }
}

// A selection larger than the clipboard should take is refused at once, naming its size, in the
// language in force; one of just that size is copied. Before the view has measured the whole
// document, a selection to its end is refused at once when what is measured of it is too large,
// otherwise as soon as so much of it is rendered, saying that it holds more than that.
TEST_F(LargeDocumentTest, ASelectionTooLargeForTheClipboardIsRefusedWithItsSize) {
  const struct {
    const char* code;
    std::size_t size;
    const char* message;
    const char* more_than;  // the message for more than a size, before and after it
    const char* after_size;
  } kLanguages[] = {
      {"EN", 206116,
       "The selection holds 201.3 KiB of text, too much for the clipboard (at most 128 KiB). "
       "Export the results as HTML, RTF or PDF instead.",
       "The selection holds more than ",
       " of text, too much for the clipboard (at most 128 KiB). Export the results as HTML, RTF "
       "or PDF instead."},
      {"ES", 208672,
       "La selección contiene 203,8 KiB de texto, demasiado para el portapapeles (como máximo "
       "128 KiB). Exporte los resultados a HTML, RTF o PDF en su lugar.",
       "La selección contiene más de ",
       " de texto, demasiado para el portapapeles (como máximo 128 KiB). Exporte los resultados "
       "a HTML, RTF o PDF en su lugar."},
      {"PT", 203850,
       "A seleção contém 199,1 KiB de texto, demais para a área de transferência (no máximo "
       "128 KiB). Exporte os resultados em HTML, RTF ou PDF em vez disso.",
       "A seleção contém mais de ",
       " de texto, demais para a área de transferência (no máximo 128 KiB). Exporte os "
       "resultados em HTML, RTF ou PDF em vez disso."}};
  constexpr std::size_t kLargest = 128 * 1024;
  form_->Output().SetLargestCopy(kLargest);
  form_->Display().SetPace(0, 0);  // a calculation per piece of the fill
  const auto refused = [this](const QString& message) {
    ++dialogs_.expected_messages;
    Child<QAction>("MenuItem_Copiar")->trigger();
    EXPECT_FALSE(form_->Output().BackgroundWorkRunning()) << "refused after a wait";
    ASSERT_TRUE(FinishBackgroundWork());
    ASSERT_EQ(static_cast<int>(dialogs_.messages.size()), dialogs_.expected_messages);
    EXPECT_EQ(dialogs_.messages.back().text, message);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
  };
  for (const auto& language : kLanguages) {
    SCOPED_TRACE(language.code);
    form_->PTraduzir(language.code);
    const QLocale locale(QString::fromLatin1(language.code).toLower());
    const auto more_than = [&](std::uint64_t characters) {
      return QString::fromUtf8(language.more_than) +
             locale.formattedDataSize(static_cast<qint64>(characters), 1) +
             QString::fromUtf8(language.after_size);
    };
    Open();
    ASSERT_TRUE(FillToTheEnd());
    const std::string whole = ViewText();
    ASSERT_EQ(whole.size(), language.size);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    Child<QAction>("MenuItem_Selecionar")->trigger();
    refused(QString::fromUtf8(language.message));

    // The largest selection allowed is copied, in the background as any large one.
    View()->Select(1, kLargest + 1);
    Child<QAction>("MenuItem_Copiar")->trigger();
    ASSERT_TRUE(FinishBackgroundWork());
    EXPECT_EQ(QApplication::clipboard()->text(), AsClipboard(whole.substr(0, kLargest)));

    // While the view still measures, select all and copy go to the document's end: rendered
    // until they are past the largest, by a calculation, and a calculation more tells that the
    // selection goes on.
    const WorkingIndex index = View()->Index();
    std::size_t past = 0;
    while (index.FirstCharacter(past) <= kLargest) ++past;
    QApplication::clipboard()->setText(QStringLiteral("before"));
    Open();
    ASSERT_TRUE(form_->Display().Filling());
    ASSERT_LE(View()->Index().CharacterCount(), kLargest);
    Child<QAction>("MenuItem_Selecionar")->trigger();
    ++dialogs_.expected_messages;
    Child<QAction>("MenuItem_Copiar")->trigger();
    ASSERT_TRUE(form_->Output().BackgroundWorkRunning());
    ASSERT_TRUE(FinishBackgroundWork());
    ASSERT_EQ(static_cast<int>(dialogs_.messages.size()), dialogs_.expected_messages);
    EXPECT_EQ(dialogs_.messages.back().text, more_than(index.FirstCharacter(past)));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));

    // Once what is measured is too large, at once.
    while (form_->Display().Filling() && View()->Index().CharacterCount() <= kLargest) {
      form_->Display().Timer_PreencherTimer();
    }
    ASSERT_TRUE(form_->Display().Filling());
    refused(more_than(View()->Index().CharacterCount()));
    ASSERT_TRUE(FillToTheEnd());
  }
}

// Cancel ends the copy, leaving the clipboard as it was, and the next command then runs.
TEST_F(LargeDocumentTest, CancelledCopyLeavesTheClipboardAndTheNextCommandRuns) {
  Open();
  ASSERT_TRUE(FillToTheEnd());
  form_->Output().SetBackgroundFrom(10);
  QApplication::clipboard()->setText(QStringLiteral("before"));
  Child<QAction>("MenuItem_Selecionar")->trigger();
  Child<QAction>("MenuItem_Copiar")->trigger();
  ASSERT_TRUE(form_->Output().BackgroundWorkRunning());
  ASSERT_NE(WorkProgress(), nullptr);
  WorkProgress()->cancel();
  ASSERT_TRUE(FinishBackgroundWork());
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
  EXPECT_EQ(WorkProgress(), nullptr);

  const QString html = Path("after_cancel.html");
  dialogs_.save_answers.push_back(html);
  dialogs_.expected_messages = 1;  // the export's success
  form_->MenuItem_ConverterHTMLClick();
  ASSERT_TRUE(FinishBackgroundWork());
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Converted successfully."));
  const std::optional<std::string> exported = Bytes(html);
  ASSERT_TRUE(exported.has_value());
  EXPECT_NE(exported->find(Marcador_Calculo(std::to_string(kCalculations))), std::string::npos);

  // And so does a copy after it.
  Child<QAction>("MenuItem_Copiar")->trigger();
  ASSERT_TRUE(FinishBackgroundWork());
  EXPECT_EQ(QApplication::clipboard()->text(), AsClipboard(JoinLines(companion_.result_lines)));
}

// While one work runs in the background, every command that would start another says so in the
// language in force, before asking for a file or a printer, and the running work goes on to its
// end. Commands small enough to run at once still do.
TEST_F(LargeDocumentTest, ACommandWhileOtherWorkRunsSaysSoInTheLanguageInForce) {
  const struct {
    const char* code;
    const char* message;
  } kLanguages[] = {
      {"EN",
       "The task \"Copy\" is still running. Wait until it has finished, or cancel it, and then "
       "try again."},
      {"ES",
       "La tarea \"Copiar\" todavía está en curso. Espere a que termine, o cancélela, y vuelva "
       "a intentarlo."},
      {"PT",
       "A tarefa \"Copiar\" ainda está em andamento. Aguarde até que termine, ou cancele-a, e "
       "tente novamente."}};
  Open();
  form_->Output().SetBackgroundFrom(10);
  void (TForm1::*const kCommands[])() = {
      &TForm1::MenuItem_ConverterHTMLClick, &TForm1::MenuItem_ConverterRTFClick,
      &TForm1::MI_ExportarPDFClick, &TForm1::MI_ImprimirClick, &TForm1::MenuItem_CopiarClick};
  for (const auto& language : kLanguages) {
    SCOPED_TRACE(language.code);
    form_->PTraduzir(language.code);
    ASSERT_TRUE(FillToTheEnd());
    const std::string whole = ViewText();
    const auto first = Localizar_Bloco(whole, "1");
    ASSERT_TRUE(first.has_value());
    Child<QAction>("MenuItem_Selecionar")->trigger();
    Child<QAction>("MenuItem_Copiar")->trigger();
    ASSERT_TRUE(form_->Output().BackgroundWorkRunning());
    for (const auto command : kCommands) {
      const std::size_t shown = dialogs_.messages.size();
      ++dialogs_.expected_messages;
      (form_.get()->*command)();
      ASSERT_EQ(dialogs_.messages.size(), shown + 1);
      EXPECT_EQ(dialogs_.messages.back().text, QString::fromUtf8(language.message));
    }
    EXPECT_TRUE(dialogs_.save_requests.empty());
    EXPECT_TRUE(dialogs_.print_dialogs.empty());

    // One calculation is copied at once, beside the running work.
    View()->Select(first->start, first->end);
    Child<QAction>("MenuItem_Copiar")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), AsClipboard(whole.substr(0, first->end - 1)));

    ASSERT_TRUE(FinishBackgroundWork());
    EXPECT_EQ(QApplication::clipboard()->text(), AsClipboard(whole));
  }
}

// Past the background limit, Print asks Qt's print dialog alone, with no preview to lay out every
// page on the window's thread: the printer's pages are measured, then the lines are rendered
// twice on another thread, to count the pages and to paint them, the progress covering both,
// while the window takes input.
TEST_F(LargeDocumentTest, ALargeWorkingIsPrintedWithoutAPreviewInTheBackground) {
  ASSERT_TRUE(orvanta::test::HasPdfToText()) << "pdftotext is missing: install poppler-utils";
  Open();
  ASSERT_TRUE(FillToTheEnd());
  form_->Output().SetBackgroundFrom(10);
  const std::size_t sections = form_->Document().Result().Sections();

  // A cancelled print dialog does nothing.
  dialogs_.print_job_answers.push_back(std::nullopt);
  Press(Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(dialogs_.print_dialogs.size(), 1u);
  EXPECT_EQ(dialogs_.print_dialogs[0], QStringLiteral("Print"));
  EXPECT_FALSE(form_->Output().BackgroundWorkRunning());

  const QString printed = Path("printed.pdf");
  const bool painting = PrintUntilThePagesArePainted(printed);
  if (painting) {
    // The printer is asked for its pages before any line is rendered.
    form_->Output().BackgroundWorkTimer();
    auto* progress = form_->findChild<QProgressDialog*>(QStringLiteral("WorkProgress"));
    EXPECT_NE(progress, nullptr);
    if (progress != nullptr) {
      EXPECT_EQ(progress->maximum(), static_cast<int>(2 * sections));
      EXPECT_EQ(progress->value(), 0);
    }
    List()->setCurrentIndex(3);
    form_->Button_Calculo_IrClick();
    EXPECT_EQ(Label(), QStringLiteral("Current calculation [3]"));
  }
  LetThePaintingGoOn();
  ASSERT_TRUE(painting);
  ASSERT_TRUE(FinishBackgroundWork());
  EXPECT_TRUE(dialogs_.print_previews.empty());
  EXPECT_EQ(dialogs_.print_dialogs.size(), 2u);
  EXPECT_EQ(*dialogs_.print_aborts, 0);

  // The whole working, in order.
  const std::vector<std::string> lines = orvanta::test::PdfLines(PathFrom(printed));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Orvanta - LCM and GCD large.orvanta_lcm_gcd");
  auto at = lines.begin();
  for (const std::string& line :
       orvanta::test::NormalizedLines(cp1252::ToUtf8(JoinLines(companion_.result_lines)))) {
    at = std::find(at, lines.end(), line);
    ASSERT_NE(at, lines.end()) << "missing or out of order: " << line;
  }
}

// A print into a file that cannot be written says so, as an export does.
TEST_F(LargeDocumentTest, ALargePrintWhoseFileCannotBeWrittenSaysSo) {
  Open();
  ASSERT_TRUE(FillToTheEnd());
  form_->Output().SetBackgroundFrom(10);
  const QString printed = Path("pasta/impreso.pdf");
  dialogs_.print_job_answers.push_back(printed);
  dialogs_.print_finish_error = std::make_error_code(std::errc::not_a_directory);
  dialogs_.expected_messages = 1;
  Press(Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(FinishBackgroundWork());
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Error);
  EXPECT_TRUE(dialogs_.messages[0].text.startsWith(
      QStringLiteral("The file %1 could not be written").arg(printed)))
      << dialogs_.messages[0].text.toStdString();
}

// Cancel before the pages are painted stops the reading of the working and aborts the print run:
// nothing is printed.
TEST_F(LargeDocumentTest, CancellingALargePrintAbortsItAtTheNextPage) {
  ASSERT_TRUE(orvanta::test::HasPdfToText()) << "pdftotext is missing: install poppler-utils";
  Open();
  ASSERT_TRUE(FillToTheEnd());
  form_->Output().SetBackgroundFrom(10);
  const QString printed = Path("cancelled.pdf");
  const bool painting = PrintUntilThePagesArePainted(printed);
  if (painting) {
    auto* progress = form_->findChild<QProgressDialog*>(QStringLiteral("WorkProgress"));
    EXPECT_NE(progress, nullptr);
    if (progress != nullptr) progress->cancel();
    form_->Output().BackgroundWorkTimer();
  }
  LetThePaintingGoOn();
  ASSERT_TRUE(painting);
  ASSERT_TRUE(FinishBackgroundWork());
  EXPECT_EQ(*dialogs_.print_aborts, 1);
  EXPECT_TRUE(dialogs_.messages.empty());
  // The test's printer cannot abort: it would have written whatever was painted.
  EXPECT_FALSE(QFile::exists(printed));
}

}  // namespace
}  // namespace orvanta::ui::test
