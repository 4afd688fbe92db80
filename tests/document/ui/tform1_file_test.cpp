/*
 * Drives the form's New, Open, Save, Save As and close commands and checks what reaches the file,
 * the buffer, the view and the user. Dialogs are replaced by a scripted object: a test queues the
 * answers first, issues the command, then reads the recorded questions, requests and messages.
 * Refused, failed or cancelled commands are judged by comparing snapshots of the document taken
 * before and after. Loops that need a fresh document build a new form on the same dialogs object,
 * so they clear the records that would otherwise add up.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/document_file.hpp"
#include "document/recalculation.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/file_error_texts.hpp"
#include "shell/ui/tform1_fixture.hpp"

namespace orvanta::ui::test {
namespace {

using orvanta::test::Cp;
using Answer = Dialogs::Answer;

const QString kTitle = QStringLiteral("Orvanta - LCM and GCD");
const QString kFilter = QStringLiteral("Orvanta (*.orvanta_lcm_gcd)|*.orvanta_lcm_gcd");

class FileTest : public TForm1Fixture {
 protected:
  // The commands go through their shortcuts, so the key bindings are tested along with them.
  void New() { Press(Qt::Key_N, Qt::ControlModifier); }
  void Open() { Press(Qt::Key_A, Qt::ControlModifier); }
  void Save() { Press(Qt::Key_S, Qt::ControlModifier); }
  void SaveAs() { Press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier); }

  // Everything of the open document that a refused or abandoned command must leave alone.
  struct State {
    std::string view;
    std::vector<std::string> buffer;
    QStringList items;
    int current;
    QString label;
    QString file;
    bool explanation;
    QStringList fields;
    OperationFlags marks;
    // A member added later is compared without further work, but a failed check says only that
    // something differs, not which member.
    bool operator==(const State&) const = default;
  };
  State CurrentState() const {
    // Filled by position, in the order of the members above. Label and file are neighbours of the
    // same type, so swapping those two would compile and go unnoticed.
    return {ViewText(),
            BufferLines(),
            ListItems(),
            List()->currentIndex(),
            Label(),
            form_->Arquivo_Atual(),
            form_->Document().Explicacao_Exibida(),
            ShownFields(),
            Ticks()};
  }

  // Leaves the file name unchecked, since New can end untitled or under the name it was given.
  void ExpectBlankDocument() {
    EXPECT_EQ(form_->Document().Buffer_Calculos().Text(), kTexto_Inicial);
    EXPECT_EQ(ViewText(), "");
    // The list keeps a placeholder at index 0, so calculation n stands at index n, and a blank
    // document has calculation 1 selected.
    EXPECT_EQ(ListItems(), (QStringList{"(---------)", "1"}));
    EXPECT_EQ(List()->currentIndex(), 1);
    EXPECT_EQ(Label(), QStringLiteral("Current calculation [1]"));
    EXPECT_FALSE(form_->Document().Explicacao_Exibida());
    for (const QString& text : ShownFields()) EXPECT_EQ(text, QStringLiteral("0"));
    EXPECT_EQ(Ticks(), (OperationFlags{false, false, false, false}));
  }
};

TEST_F(FileTest, ASavedDocumentOpensAgainWithTheSameViewAndBuffer) {
  BuildThreeCalculations();
  const std::string view = ViewText();
  const std::vector<std::string> buffer = BufferLines();
  // One line for the count and twelve for each calculation (its number, ten values and the marks):
  // 1 + 3 * 12 = 37.
  ASSERT_EQ(buffer.size(), 37u);

  // Untitled: Save asks for a name.
  const QString file = Path("três cálculos.orvanta_lcm_gcd");
  dialogs_.save_answers.push_back(file);
  Save();
  ASSERT_EQ(dialogs_.save_requests.size(), 1u);
  EXPECT_EQ(dialogs_.save_requests[0].title, kTitle);
  EXPECT_EQ(dialogs_.save_requests[0].filter, kFilter);
  EXPECT_EQ(dialogs_.save_requests[0].default_suffix, QStringLiteral(".orvanta_lcm_gcd"));
  EXPECT_EQ(dialogs_.save_requests[0].proposed_name, QString());
  EXPECT_EQ(form_->Arquivo_Atual(), file);
  EXPECT_EQ(Bytes(file), JoinLines(buffer));

  // New asks first (the document is changed), then offers Save As at once.
  dialogs_.question_answers.push_back(Answer::No);
  // This answer goes to the new document's own Save As. Cancelling it leaves that document blank
  // and untitled; it does not undo New.
  dialogs_.save_answers.push_back(std::nullopt);
  New();
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.questions[0].title, QStringLiteral("Information System"));
  EXPECT_EQ(dialogs_.questions[0].text,
            QStringLiteral("Want to save the current file, before creating a new one?"));
  // Both requests so far: one from Save, one from New.
  EXPECT_EQ(dialogs_.save_requests.size(), 2u);
  ExpectBlankDocument();
  EXPECT_EQ(form_->Arquivo_Atual(), QString());

  // A blank document opens without the question.
  dialogs_.open_answers.push_back(file);
  Open();
  // Still the one question that New asked.
  EXPECT_EQ(dialogs_.questions.size(), 1u);
  ASSERT_EQ(dialogs_.open_requests.size(), 1u);
  EXPECT_EQ(dialogs_.open_requests[0].title, kTitle);
  EXPECT_EQ(dialogs_.open_requests[0].filter, kFilter);
  EXPECT_EQ(dialogs_.open_requests[0].default_suffix, QStringLiteral(".orvanta_lcm_gcd"));

  EXPECT_EQ(ViewText(), view);
  EXPECT_EQ(BufferLines(), buffer);
  EXPECT_EQ(form_->Arquivo_Atual(), file);
  EXPECT_EQ(ListItems(), (QStringList{"(---------)", "1", "2", "3"}));
  EXPECT_EQ(List()->currentIndex(), 1);
  EXPECT_EQ(Label(), QStringLiteral("Current calculation [1]"));
  // "Go to..." on calculation 1: its inputs, its ticks and its block selected.
  EXPECT_EQ(ShownFields(), (QStringList{"12", "18", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(Ticks(), (OperationFlags{true, true, true, true}));
  // The block's bounds are searched in the view's text and must equal the selection, so
  // Localizar_Bloco and the view have to count positions the same way.
  const auto block1 = Localizar_Bloco(view, "1");
  ASSERT_TRUE(block1.has_value());
  EXPECT_EQ(View()->SelectionStart(), block1->start);
  EXPECT_EQ(View()->SelectionEnd(), block1->end);

  // The command-line companion's --open shows the same for the same file.
  const CalculationTexts en = *CalculationTextsFor("EN");
  // Reads the same bytes without the form. Equal text and equal buffer lines mean that both ways
  // of loading agree on the rendering and on what a later save would write.
  const RecalculatedDocument companion = RecalculateDocument(
      Ler_Documento(*Bytes(file)), CalculationContext{kDefaultSettingsLine, en});
  EXPECT_EQ(JoinLines(companion.result_lines), view);
  EXPECT_EQ(DocumentLines(companion.buffer), buffer);

  // Save now writes back to the opened file without asking.
  Save();
  // The count stays at two because the opened document already has a name.
  EXPECT_EQ(dialogs_.save_requests.size(), 2u);
  EXPECT_EQ(Bytes(file), JoinLines(buffer));
}

// "orvanta FILE": the document named on the command line opens as Open opens it; a file that
// is not a document gives Open's message and leaves the blank document.
TEST_F(FileTest, ADocumentNamedAtStartOpensAsOpenWould) {
  const QString good = Path("good.orvanta_lcm_gcd");
  WriteBytes(good, orvanta::test::ReadTestData("documents/two_calculations.orvanta_lcm_gcd"));
  // No answer is queued: the path is given, so no open dialog is due, and the blank document needs
  // no save question.
  form_->OpenDocument(good);
  EXPECT_EQ(form_->Arquivo_Atual(), good);
  EXPECT_EQ(ListItems(), (QStringList{"(---------)", "1", "2"}));
  EXPECT_EQ(ViewText(),
            JoinLines(RecalculateDocument(
                          Ler_Documento(*Bytes(good)),
                          CalculationContext{kDefaultSettingsLine, *CalculationTextsFor("EN")})
                          .result_lines));

  // The next form starts with a blank document, so the refusal is seen against a known state and
  // not against the file opened above.
  form_.reset();
  form_ = std::make_unique<TForm1>(dialogs_, Folders());
  ActivateWindow(form_.get());
  const QString bad = Path("bad.orvanta_lcm_gcd");
  WriteBytes(bad, "abc\r\n");
  dialogs_.expected_messages = 1;
  form_->OpenDocument(bad);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text,
            QStringLiteral("The file %1 is not a valid Orvanta document: its first line is not a "
                           "whole number of calculations")
                .arg(bad));
  ExpectBlankDocument();
  EXPECT_EQ(form_->Arquivo_Atual(), QString());
}

TEST_F(FileTest, SaveAsOnABlankDocumentWritesThe28BytesOfTheBlankDocument) {
  const QString file = Path("blank.orvanta_lcm_gcd");
  dialogs_.save_answers.push_back(file);
  SaveAs();
  EXPECT_EQ(Bytes(file), std::string(kTexto_Inicial));
  // Fixes the size separately: a change to kTexto_Inicial itself would alter both sides of the
  // check above and pass it.
  EXPECT_EQ(Bytes(file)->size(), 28u);
  EXPECT_EQ(form_->Arquivo_Atual(), file);

  // Save As offers the current name next time.
  dialogs_.save_answers.push_back(std::nullopt);
  // A cancelled dialog must leave the current name as it was.
  SaveAs();
  EXPECT_EQ(dialogs_.save_requests.back().proposed_name, file);
  EXPECT_EQ(form_->Arquivo_Atual(), file);

  // New on a blank document asks nothing and writes the blank document where it is named.
  const QString fresh = Path("novo.orvanta_lcm_gcd");
  dialogs_.save_answers.push_back(fresh);
  New();
  EXPECT_TRUE(dialogs_.questions.empty());
  EXPECT_EQ(dialogs_.save_requests.back().proposed_name, QString()) << "New is untitled";
  EXPECT_EQ(Bytes(fresh), std::string(kTexto_Inicial));
  EXPECT_EQ(form_->Arquivo_Atual(), fresh);
}

TEST_F(FileTest, ACalculationNeverCalculatedOpensAsTenZeros) {
  const QString file = Path("calculation2_empty.orvanta_lcm_gcd");
  WriteBytes(file, TestData("documents/calculation2_empty.orvanta_lcm_gcd"));
  dialogs_.open_answers.push_back(file);
  Open();

  FieldTexts zeros;
  zeros.fill("0");
  FieldTexts first = zeros;
  first[0] = "12";
  first[1] = "18";
  // The expected view is one block for each calculation, in order. Calculation 2 gets a full block
  // of zeros with no operation marked; it is not skipped.
  EXPECT_EQ(ViewText(), ExpectedBlock("1", first, {true, true, true, false}) +
                            ExpectedBlock("2", zeros, {false, false, false, false}));
  EXPECT_NE(ViewText().find("The decomposition in prime factors can  not  be"), std::string::npos);
  const std::vector<std::string>& lines = BufferLines();
  // Two calculations need 1 + 2 * 12 = 25 lines. Calculation 1 takes indexes 1 to 12, so
  // calculation 2 has its number at 13, its values at 14 to 23 and its marks at 24. The assertion
  // also guards the indexing below.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[13], "2");
  for (std::size_t i = 14; i <= 23; ++i) EXPECT_EQ(lines[i], "0") << i;
  EXPECT_EQ(lines[24], "NNNN");
  // Opening shows the first calculation, not the last one read.
  EXPECT_EQ(ShownFields(), (QStringList{"12", "18", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(FileTest, AZeroCountLoadsNoCalculationAndLeavesNoneSelected) {
  const QString file = Path("zero.orvanta_lcm_gcd");
  WriteBytes(file, "0\r\n");
  dialogs_.open_answers.push_back(file);
  Open();
  EXPECT_EQ(ListItems(), QStringList{"(---------)"});
  // With no calculation to go to, the index is -1 and not 0, so not even the placeholder is
  // selected. The label still names calculation 1.
  EXPECT_EQ(List()->currentIndex(), -1);
  EXPECT_EQ(Label(), QStringLiteral("Current calculation [1]"));
  EXPECT_EQ(ViewText(), "");
  EXPECT_EQ(BufferLines(), std::vector<std::string>{"0"});
  EXPECT_EQ(form_->Arquivo_Atual(), file);
}

TEST_F(FileTest, TheSaveFirstQuestionsAnswers) {
  const QString saved = Path("salvo.orvanta_lcm_gcd");
  struct Case {
    const char* name;
    Answer answer;
    bool with_name;                            // the document was saved before under `saved`
    // Each entry is one dialog: an empty list means that none may open, and a std::nullopt entry
    // means that one opens and is cancelled.
    std::vector<std::optional<QString>> save;  // answers to the save dialogs that follow
    bool follows;                              // New goes on
    bool saves_first;                          // the changed document ends up in `saved`
  };
  // In the rows where New goes on, the last std::nullopt answers the Save As of the new document,
  // and an entry before it belongs to saving the old one. So {saved, std::nullopt} names the
  // changed document and then cancels the naming of the blank one.
  const Case test_cases[] = {
      {"cancel abandons", Answer::Cancel, false, {}, false, false},
      {"no goes on without saving", Answer::No, false, {std::nullopt}, true, false},
      {"yes saves an untitled document through Save As",
       Answer::Yes,
       false,
       {saved, std::nullopt},
       true,
       true},
      {"yes, with Save As cancelled, still goes on",
       Answer::Yes,
       false,
       {std::nullopt, std::nullopt},
       true,
       false},
      {"yes saves a titled document in place", Answer::Yes, true, {std::nullopt}, true, true},
  };
  for (const Case& test_case : test_cases) {
    SCOPED_TRACE(test_case.name);
    // A file left by an earlier row would spoil the check that nothing was saved.
    QFile::remove(saved);
    // Assigning destroys the earlier form without calling its close(). The dialogs object outlives
    // it and keeps its records, hence the clearing below.
    form_ = std::make_unique<TForm1>(dialogs_, Folders());
    ActivateWindow(form_.get());
    dialogs_.questions.clear();
    dialogs_.save_requests.clear();
    Fill(1, QStringLiteral("30"));
    Calculate();
    if (test_case.with_name) {
      dialogs_.save_answers.push_back(saved);
      SaveAs();
      AddNew();  // changed after the save
      // Drops the request made by the setup, so the count below covers New alone.
      dialogs_.save_requests.clear();
    }
    // Taken before New replaces the document, because this is what a saving row must find in the
    // file.
    const std::vector<std::string> buffer = BufferLines();
    const State before = CurrentState();

    dialogs_.question_answers.push_back(test_case.answer);
    for (const auto& answer : test_case.save) dialogs_.save_answers.push_back(answer);
    New();

    EXPECT_EQ(dialogs_.questions.size(), 1u);
    EXPECT_EQ(dialogs_.save_requests.size(), test_case.save.size());
    // A leftover answer would mean that an expected dialog never opened, and it would be handed to
    // the next row.
    EXPECT_TRUE(dialogs_.save_answers.empty());
    // Cancelling the Save As that follows Yes does not hold New back: the old document is given up
    // and the blank one appears. Among these rows only Cancel in the question itself stops the
    // command.
    if (test_case.follows) {
      ExpectBlankDocument();
    } else {
      EXPECT_TRUE(CurrentState() == before);
    }
    if (test_case.saves_first) {
      EXPECT_EQ(Bytes(saved), JoinLines(buffer));
    } else {
      EXPECT_FALSE(QFileInfo::exists(saved));
    }
  }

  // Open asks the same question, again right after a save; Cancel abandons before the dialog.
  dialogs_.save_answers.push_back(saved);
  // The last row left a blank untitled document, so the Save below opens a dialog and takes the
  // answer queued just above.
  Fill(1, QStringLiteral("8"));
  Calculate();
  Save();
  const State before = CurrentState();
  dialogs_.questions.clear();
  dialogs_.question_answers.push_back(Answer::Cancel);
  Open();
  EXPECT_EQ(dialogs_.questions.size(), 1u);
  // The question comes before the open dialog, so after Cancel that dialog must not appear at all.
  EXPECT_TRUE(dialogs_.open_requests.empty());
  EXPECT_TRUE(CurrentState() == before);

  // Cancelling the open dialog leaves the document too.
  dialogs_.question_answers.push_back(Answer::No);
  // No lets the command go on to the open dialog, and std::nullopt is the user cancelling there.
  // Agreeing to lose the changes is not enough to replace the document; a file has to be chosen
  // first.
  dialogs_.open_answers.push_back(std::nullopt);
  Open();
  EXPECT_TRUE(CurrentState() == before);
}

// A document refuses a NUL byte, so none may reach one: a value pasted with a NUL inside is
// saved as a document that opens again.
TEST_F(FileTest, AValuePastedWithANulSavesADocumentThatOpensAgain) {
  Fill(2, QStringLiteral("18"));
  Tick({"CheckBox_MMC"});
  // Calculated while the pasted text is still in its field, as typed.
  QApplication::clipboard()->setText(QStringLiteral("1") + QChar(0) + QStringLiteral("2"));
  Focus(Field(1));
  // Selecting everything makes the paste replace the text in the field instead of adding to it.
  Field(1)->selectAll();
  Field(1)->paste();
  Calculate();
  const QString file = Path("colado.orvanta_lcm_gcd");
  dialogs_.save_answers.push_back(file);
  Save();
  const std::optional<std::string> saved = Bytes(file);
  ASSERT_TRUE(saved.has_value());
  // The search covers the whole length of the string, as a NUL does not end a std::string. Which
  // value the field makes of the paste is left open here.
  EXPECT_EQ(saved->find('\0'), std::string::npos);
  EXPECT_FALSE(Ler_Documento(*saved).refusal);
}

TEST_F(FileTest, RefusedFilesChangeNothingAndSayWhy) {
  struct Case {
    const char* file;
    // Holds its own length, because bytes read from a test document can contain a NUL, which would
    // cut a C string short.
    std::string bytes;
    const char* language;
    const char* message;  // "%1" stands for the file's name
  };
  // A count far beyond the lines that follow gets the same message as a truncated file, so the
  // number in the first line must not be relied on before the lines are there.
  const Case test_cases[] = {
      {"empty.orvanta_lcm_gcd", "", "EN",
       "The file %1 is not a valid Orvanta document: the file is empty"},
      {"lixo.orvanta_lcm_gcd", "GIF89a\x01\x02\r\n\r\n1\r\n", "EN",
       "The file %1 is not a valid Orvanta document: its first line is not a whole number of "
       "calculations"},
      {"truncado.orvanta_lcm_gcd", TestData("documents/truncated_n2.orvanta_lcm_gcd"), "EN",
       "The file %1 is not a valid Orvanta document: it holds fewer lines than its number of "
       "calculations needs"},
      {"enorme.orvanta_lcm_gcd", TestData("documents/huge_count.orvanta_lcm_gcd"), "EN",
       "The file %1 is not a valid Orvanta document: it holds fewer lines than its number of "
       "calculations needs"},
      {"truncado.orvanta_lcm_gcd", TestData("documents/truncated_n2.orvanta_lcm_gcd"), "ES",
       "El archivo %1 no es un documento válido de Orvanta: tiene menos líneas de las que "
       "necesita su número de cálculos"},
      {"lixo.orvanta_lcm_gcd", "abc\r\n", "PT",
       "O arquivo %1 não é um documento válido do Orvanta: sua primeira linha não é um número "
       "inteiro de cálculos"},
      // "1", a NUL and "2" as a value, which would otherwise be read as 12.
      {"nulo.orvanta_lcm_gcd", TestData("documents/null_in_value.orvanta_lcm_gcd"), "EN",
       "The file %1 is not a valid Orvanta document: it is damaged (it holds a null character)"},
      {"nulo.orvanta_lcm_gcd", TestData("documents/null_in_value.orvanta_lcm_gcd"), "ES",
       "El archivo %1 no es un documento válido de Orvanta: está dañado (contiene un carácter "
       "nulo)"},
  };

  // A titled document with two calculations and the explanation on top.
  BuildThreeCalculations();
  // Puts the explanation into the snapshot too: an accepted open takes it away, a refused one must
  // not.
  Press(Qt::Key_F3);
  const QString current = Path("atual.orvanta_lcm_gcd");
  dialogs_.save_answers.push_back(current);
  Save();
  // Selects calculation 2, because a completed open goes to calculation 1. If a refused file were
  // partly loaded, the changed selection would give it away.
  List()->setCurrentIndex(2);
  const State before = CurrentState();
  ASSERT_TRUE(before.explanation);

  for (const Case& test_case : test_cases) {
    SCOPED_TRACE(test_case.file);
    // The working follows the language; the refused file changes nothing of what it shows.
    form_->PTraduzir(test_case.language);
    // Taken after the change of language, since the view's text follows the language while the
    // buffer does not, as the next check shows.
    const State in_language = CurrentState();
    EXPECT_EQ(in_language.buffer, before.buffer);
    const QString file = Path(test_case.file);
    WriteBytes(file, test_case.bytes);
    // The document is not blank, so Open asks about saving first, and No leads on to the open
    // dialog.
    dialogs_.question_answers.push_back(Answer::No);
    dialogs_.open_answers.push_back(file);
    dialogs_.messages.clear();
    // The messages are cleared and the expected number is set again for each row, so one message
    // belongs to each refused file.
    dialogs_.expected_messages = 1;
    Open();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QString::fromUtf8(test_case.message).arg(file));
    EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Error);
    EXPECT_TRUE(CurrentState() == in_language);
  }
  form_->PTraduzir("EN");
  EXPECT_EQ(ViewText(), before.view) << "rendered again in English";

  // Files that cannot be read at all; a pipe or an endless device must not hang or fill memory.
  const QString pipe = Path("cano.orvanta_lcm_gcd");
  // Nothing writes to this pipe, and a plain blocking open for reading would wait for a writer.
  // The kind of file therefore has to be known before such an open.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const char* not_a_file = "it is not a regular file (it is a device, a pipe or a socket)";
  const struct {
    QString file;
    const char* reason;
  } unreadable[] = {{Path("nao_existe.orvanta_lcm_gcd"), "the file or its folder does not exist"},
                    {folder_.path(), "it is a folder"},
                    {pipe, not_a_file},
                    {QStringLiteral("/dev/zero"), not_a_file}};
  // The expected number of messages still stands at 1 from the loop above, which fits because each
  // pass clears the list and raises one.
  for (const auto& test_case : unreadable) {
    dialogs_.question_answers.push_back(Answer::No);
    dialogs_.open_answers.push_back(test_case.file);
    dialogs_.messages.clear();
    Open();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    // Both markers are filled in a single call, so a percent sign with a digit inside the path is
    // not taken for the second marker.
    EXPECT_EQ(dialogs_.messages[0].text,
              QStringLiteral("The file %1 could not be read: %2")
                  .arg(test_case.file, QString::fromUtf8(test_case.reason)));
    // The language is English again, so the first snapshot applies once more.
    EXPECT_TRUE(CurrentState() == before);
  }

  // A 20,000-character name: the message shows its start and its end, and the reason in the
  // language in force.
  const QString long_name = Path("x") + QString(20000, QLatin1Char('n')) + QStringLiteral(".doc");
  const QString shown = QString::fromStdString(ShortenedName(long_name.toStdString()));
  // The expected name comes from ShortenedName itself, so without this length check the
  // comparisons below would also accept a name that was not shortened.
  ASSERT_EQ(shown.size(), static_cast<qsizetype>(kLongestNameShown));
  for (const auto& [language, message] :
       {std::pair{"EN", "The file %1 could not be read: the name is too long"},
        std::pair{"ES", "No se pudo leer el archivo %1: el nombre es demasiado largo"},
        std::pair{"PT", "Não foi possível ler o arquivo %1: o nome é longo demais"}}) {
    SCOPED_TRACE(language);
    form_->PTraduzir(language);
    const State in_language = CurrentState();
    dialogs_.question_answers.push_back(Answer::No);
    dialogs_.open_answers.push_back(long_name);
    dialogs_.messages.clear();
    Open();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QString::fromUtf8(message).arg(shown));
    EXPECT_TRUE(CurrentState() == in_language);
  }
  form_->PTraduzir("EN");
  // The refusals must not touch the open document's own file either; it still holds what was saved
  // before the loops.
  EXPECT_EQ(Bytes(current), JoinLines(before.buffer));
}

TEST_F(FileTest, AFailedSaveKeepsTheOldFileAndTheDocument) {
  Fill(1, QStringLiteral("12"));
  Calculate();
  const QString file = Path("doc.orvanta_lcm_gcd");
  dialogs_.save_answers.push_back(file);
  Save();
  const std::optional<std::string> written = Bytes(file);
  ASSERT_TRUE(written.has_value());

  AddNew();
  const State before = CurrentState();
  const QString folder = Path("uma pasta.orvanta_lcm_gcd");
  // A folder standing at the target path is what makes the write fail.
  ASSERT_TRUE(QDir().mkdir(folder));

  // Save As onto a folder: the error is shown and the document keeps its name.
  dialogs_.save_answers.push_back(folder);
  dialogs_.expected_messages = 1;
  SaveAs();
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  // Only the start is compared; the reason after the colon is left open.
  EXPECT_TRUE(dialogs_.messages[0].text.startsWith(
      QStringLiteral("The file %1 could not be written: ").arg(folder)))
      << dialogs_.messages[0].text.toStdString();
  EXPECT_EQ(dialogs_.messages[0].icon, Dialogs::Icon::Error);
  EXPECT_TRUE(CurrentState() == before);
  EXPECT_EQ(form_->Arquivo_Atual(), file);
  EXPECT_EQ(Bytes(file), written);
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(FolderFiles(),
            (QStringList{"LC.INI", "doc.orvanta_lcm_gcd", "uma pasta.orvanta_lcm_gcd"}))
      << "no temporary file is left behind";

  // A failed save in the save-first question keeps the document: New stops there.
  ASSERT_TRUE(QFile::remove(file));
  // The document still carries this path as its name, so a folder in place of its file makes the
  // save in place fail.
  ASSERT_TRUE(QDir().mkdir(file));
  dialogs_.question_answers.push_back(Answer::Yes);
  // The messages are not cleared in between, so the count runs on: one from Save As and one from
  // New make two.
  dialogs_.expected_messages = 2;
  New();
  EXPECT_EQ(dialogs_.messages.size(), 2u);
  // The two requests are those of the first Save and of Save As. A cancelled Save As lets New go
  // on, but a save that fails stops it, so the work is not dropped after an error.
  EXPECT_EQ(dialogs_.save_requests.size(), 2u) << "New offered no Save As";
  EXPECT_TRUE(CurrentState() == before);
}

TEST_F(FileTest, ClosingAsksToSaveOnlyWhatTheLastOpenOrSaveDidNotSee) {
  const QString saved = Path("fechar.orvanta_lcm_gcd");
  // How the document came to its state before closing. Only kCalculated and kSavedThenChanged hold
  // something that no file has.
  enum class Before { kNothing, kCalculated, kSavedThenChanged, kSaved, kOpened, kRecalculated };
  struct Case {
    const char* name;
    Before before;
    std::optional<Answer> answer;  // nothing: no question
    std::vector<std::optional<QString>> save;
    bool closes;
    bool writes;  // the document ends up in `saved`
  };
  // An empty {} means no question in the answer column and no dialog in the save column. Yes
  // followed by a cancelled Save As keeps the program open, whereas New goes on in the same case.
  const Case test_cases[] = {
      {"a blank document closes", Before::kNothing, {}, {}, true, false},
      {"cancel keeps the program open", Before::kCalculated, Answer::Cancel, {}, false, false},
      {"no closes without saving", Before::kCalculated, Answer::No, {}, true, false},
      {"yes names and saves, then closes", Before::kCalculated, Answer::Yes, {saved}, true, true},
      {"yes without a name keeps it open",
       Before::kCalculated,
       Answer::Yes,
       {std::nullopt},
       false,
       false},
      {"yes saves a titled document in place",
       Before::kSavedThenChanged,
       Answer::Yes,
       {},
       true,
       true},
      {"just saved: no question", Before::kSaved, {}, {}, true, false},
      {"just opened: no question", Before::kOpened, {}, {}, true, false},
      {"calculated again unchanged: no question", Before::kRecalculated, {}, {}, true, false},
  };
  for (const Case& test_case : test_cases) {
    SCOPED_TRACE(test_case.name);
    QFile::remove(saved);
    form_ = std::make_unique<TForm1>(dialogs_, Folders());
    ActivateWindow(form_.get());
    dialogs_.questions.clear();
    dialogs_.save_requests.clear();
    if (test_case.before != Before::kNothing) {
      Fill(1, QStringLiteral("30"));
      Calculate();
    }
    if (test_case.before == Before::kSavedThenChanged || test_case.before == Before::kSaved ||
        test_case.before == Before::kOpened || test_case.before == Before::kRecalculated) {
      dialogs_.save_answers.push_back(saved);
      SaveAs();
    }
    if (test_case.before == Before::kSavedThenChanged) AddNew();
    // The same inputs give the same buffer again, which must not count as a change.
    if (test_case.before == Before::kRecalculated) Calculate();
    if (test_case.before == Before::kOpened) {
      form_ = std::make_unique<TForm1>(dialogs_, Folders());
      ActivateWindow(form_.get());
      // The file is removed right after it has been read, so the check for a missing file further
      // down also shows that closing wrote nothing.
      form_->OpenDocument(saved);
      QFile::remove(saved);
    }
    const std::vector<std::string> buffer = BufferLines();
    // The setup may already have asked for a name, so the requests made by closing are counted as
    // a difference.
    const std::size_t dialogs_before = dialogs_.save_requests.size();

    if (test_case.answer) dialogs_.question_answers.push_back(*test_case.answer);
    for (const auto& answer : test_case.save) dialogs_.save_answers.push_back(answer);
    Child<QAction>("MM_fechar")->trigger();

    EXPECT_EQ(dialogs_.questions.size(), test_case.answer ? 1u : 0u);
    if (!dialogs_.questions.empty()) {
      EXPECT_EQ(dialogs_.questions[0].title, QStringLiteral("Information System"));
      EXPECT_EQ(dialogs_.questions[0].text,
                QStringLiteral("Want to save the current file before closing the program?"));
    }
    EXPECT_EQ(dialogs_.save_requests.size() - dialogs_before, test_case.save.size());
    // An accepted close hides the form, so its visibility tells whether the program would have
    // ended.
    EXPECT_EQ(form_->isVisible(), !test_case.closes);
    if (test_case.writes) {
      EXPECT_EQ(Bytes(saved), JoinLines(buffer));
    } else if (test_case.before != Before::kSaved && test_case.before != Before::kRecalculated) {
      // The two states left out have a file from their own setup, so finding it would say nothing
      // about closing.
      EXPECT_FALSE(QFileInfo::exists(saved));
    }
  }
}

// Closing asks about closing, not New's question about a new file, in the language in force.
TEST_F(FileTest, ClosingAsksAboutClosingInEachLanguage) {
  const struct {
    const char* lc_ini;
    const char* title;
    const char* question;
  } test_cases[] = {
      {"EN\r\nOU\r\n", "Information System",
       "Want to save the current file before closing the program?"},
      {"ES\r\nAR\r\n", "Información del Sistema",
       "¿Desea guardar el archivo actual antes de cerrar el programa?"},
      {"PT\r\nBR\r\n", "Informação de Sistema",
       "Deseja salvar o arquivo atual antes de fechar o programa?"},
  };
  for (const auto& test_case : test_cases) {
    SCOPED_TRACE(test_case.lc_ini);
    // Has to be written before the form is made, as no PTraduzir call sets the language
    // afterwards.
    WriteBytes(Path("LC.INI"), test_case.lc_ini);
    form_ = std::make_unique<TForm1>(dialogs_, Folders());
    ActivateWindow(form_.get());
    Fill(1, QStringLiteral("30"));
    Calculate();
    dialogs_.questions.clear();
    dialogs_.question_answers.push_back(Answer::Cancel);
    // close() returns false when the form refuses the close event, which is what Cancel has to
    // bring about.
    EXPECT_FALSE(form_->close());
    ASSERT_EQ(dialogs_.questions.size(), 1u);
    EXPECT_EQ(dialogs_.questions[0].title, QString::fromUtf8(test_case.title));
    EXPECT_EQ(dialogs_.questions[0].text, QString::fromUtf8(test_case.question));
    EXPECT_TRUE(form_->isVisible());
  }
  // New keeps its own question.
  dialogs_.questions.clear();
  // The last row left a Portuguese form open with its changed document, so the text expected below
  // depends on the order of the rows.
  dialogs_.question_answers.push_back(Answer::Cancel);
  New();
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.questions[0].text,
            QString::fromUtf8("Deseja salvar o arquivo atual, antes de criar um novo?"));
}

TEST_F(FileTest, AFailedSaveOnClosingKeepsTheProgramOpen) {
  const QString file = Path("doc.orvanta_lcm_gcd");
  Fill(1, QStringLiteral("12"));
  Calculate();
  dialogs_.save_answers.push_back(file);
  Save();
  AddNew();
  // AddNew gives the document a change, without which closing would not ask. A folder in place of
  // the file then makes the save that follows Yes fail.
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkdir(file));

  // The title bar's close box takes the same way as the menu item.
  dialogs_.question_answers.push_back(Answer::Yes);
  dialogs_.expected_messages = 1;
  EXPECT_FALSE(form_->close());
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(dialogs_.messages.size(), 1u);

  // New asks whenever the document is not blank; closing after New has nothing to lose.
  dialogs_.question_answers.push_back(Answer::No);
  // No gives up the old document and this cancelled Save As leaves a blank one, so the close that
  // follows has no answer queued and must succeed without a question.
  dialogs_.save_answers.push_back(std::nullopt);
  New();
  EXPECT_TRUE(form_->close());
}

}  // namespace
}  // namespace orvanta::ui::test
