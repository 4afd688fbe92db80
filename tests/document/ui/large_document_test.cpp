#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStatusBar>
#include <string>

#include "document/document_file.hpp"
#include "document/recalculation.hpp"
#include "shell/ui/tform1_fixture.hpp"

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
    for (int piece = 0; piece < 10 * kCalculations && form_->FillingResults(); ++piece) {
      form_->Timer_PreencherTimer();
    }
    return !form_->FillingResults();
  }
  QStatusBar* StatusLine() const { return Child<QStatusBar>("StatusBar_Progresso"); }

  QString file_;
  RecalculatedDocument companion_;
};

TEST_F(LargeDocumentTest, TheViewShowsItsTopAtOnceAndEndsAsTheCompanionShowsIt) {
  Open();
  ASSERT_TRUE(form_->FillingResults());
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
  EXPECT_FALSE(form_->UnsavedChanges());
}

// No command waits for the whole working to be written into the view: each works on the
// document, and the view shows the outcome once the fill gets there.
TEST_F(LargeDocumentTest, ACommandDuringTheFillWorksOnTheWholeDocumentWithoutWaiting) {
  const std::string whole = JoinLines(companion_.result_lines);

  // Go to the last calculation: its inputs at once, its block selected once it is written.
  Open();
  ASSERT_TRUE(form_->FillingResults());
  List()->setCurrentIndex(kCalculations);
  form_->Button_Calculo_IrClick();  // no event loop: the fill waits
  EXPECT_TRUE(form_->FillingResults());
  EXPECT_EQ(ShownFields()[0], QString::number(12 * kCalculations).insert(1, QLatin1Char('.')));
  ASSERT_TRUE(FillToTheEnd());
  EXPECT_EQ(ViewText(), whole);
  const auto last = Localizar_Bloco(whole, std::to_string(kCalculations));
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(View()->SelectionStart(), last->start);
  EXPECT_EQ(View()->SelectionEnd(), last->end);

  // Calculate on calculation 1, already in the view, replaces its block there.
  Open();
  ASSERT_TRUE(form_->FillingResults());
  form_->Button_CalcularClick();
  EXPECT_TRUE(form_->FillingResults());
  ASSERT_TRUE(FillToTheEnd());
  EXPECT_EQ(ViewText(), whole);

  // Calculate on a calculation in the middle that the view has not reached: the fill writes
  // the new working when it gets there, and only that block differs.
  Open();
  ASSERT_TRUE(form_->FillingResults());
  const int middle = kCalculations / 2;
  List()->setCurrentIndex(middle);
  form_->Button_Calculo_IrClick();  // no event loop: the fill waits
  Field(1)->setText(QStringLiteral("35"));
  Field(2)->setText(QStringLiteral("21"));
  form_->Button_CalcularClick();
  EXPECT_TRUE(form_->FillingResults());
  ASSERT_TRUE(FillToTheEnd());
  FieldTexts fields;
  fields.fill("0");
  fields[0] = "35";
  fields[1] = "21";
  fields[2] = "1.000";
  const std::string new_block =
      ExpectedBlock(std::to_string(middle), fields,
                    middle % 2 ? OperationFlags{true, true, true, true}
                               : OperationFlags{true, false, true, false});
  const auto old_block = Localizar_Bloco(whole, std::to_string(middle));
  ASSERT_TRUE(old_block.has_value());
  EXPECT_EQ(ViewText(),
            whole.substr(0, old_block->start - 1) + new_block + whole.substr(old_block->end - 1));
  EXPECT_TRUE(form_->UnsavedChanges());

  // The HTML export writes every calculation, rendered from the document.
  dialogs_.question_answers.push_back(Dialogs::Answer::No);
  dialogs_.open_answers.push_back(file_);
  Press(Qt::Key_A, Qt::ControlModifier);
  ASSERT_TRUE(form_->FillingResults());
  const QString html = Path("large.html");
  dialogs_.save_answers.push_back(html);
  dialogs_.expected_messages = 1;  // the export's success message
  form_->MenuItem_ConverterHTMLClick();
  const std::optional<std::string> exported = Bytes(html);
  ASSERT_TRUE(exported.has_value());
  EXPECT_NE(exported->find(Marcador_Calculo(std::to_string(kCalculations))), std::string::npos);
  EXPECT_TRUE(form_->FillingResults()) << "the export did not wait for the view";
}

// The explanation goes in above what the view holds, and the fill goes on below it.
TEST_F(LargeDocumentTest, TheExplanationDuringTheFillStandsAboveTheWholeWorking) {
  Open();
  ASSERT_TRUE(form_->FillingResults());
  form_->Button_ExplicacaoClick();
  EXPECT_TRUE(form_->FillingResults());
  EXPECT_TRUE(form_->Explicacao_Exibida());
  EXPECT_EQ(View()->SelectionStart(), 1u);
  ASSERT_TRUE(FillToTheEnd());
  const std::string explanation = BlockText(*form_->Document().Result().SectionLines(0));
  EXPECT_TRUE(explanation.starts_with("=============================\r\n"));
  EXPECT_EQ(ViewText(), explanation + JoinLines(companion_.result_lines));
}

TEST_F(LargeDocumentTest, NewAndOpenDropWhatIsLeftOfTheFill) {
  Open();
  ASSERT_TRUE(form_->FillingResults());
  dialogs_.question_answers.push_back(Dialogs::Answer::No);
  dialogs_.save_answers.push_back(std::nullopt);  // New's Save As, declined
  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(form_->FillingResults());
  form_->Timer_PreencherTimer();
  EXPECT_EQ(ViewText(), "");

  Open();
  ASSERT_TRUE(form_->FillingResults());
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
  form_->SetOpeningPace(0, 0);  // a calculation per piece, and the progress shown at once
  for (const auto& language : kLanguages) {
    SCOPED_TRACE(language.code);
    form_->PTraduzir(language.code);
    Open();
    ASSERT_TRUE(form_->FillingResults());
    form_->Timer_PreencherTimer();
    ASSERT_TRUE(form_->FillingResults()) << "the document should take more than one piece";
    EXPECT_TRUE(StatusLine()->isVisible());
    const QString message = StatusLine()->currentMessage();
    EXPECT_TRUE(message.startsWith(QString::fromUtf8(language.start))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QString::fromUtf8(language.end))) << message.toStdString();
    ASSERT_TRUE(FillToTheEnd());
    EXPECT_FALSE(StatusLine()->isVisible());
  }
}

}  // namespace
}  // namespace orvanta::ui::test
