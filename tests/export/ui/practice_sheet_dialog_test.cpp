/*
 * Drives the practice sheet dialog through its child widgets and compares what it shows with the
 * options it gives back. The widgets are found by object name and changed much as a user would
 * change them; Options(), Problem() and the state of the create button are then read. Scripted
 * dialogs take the place of the file chooser and the message boxes: their answers must be set
 * before the dialog asks, and they record the requests for the test to inspect. Pupils' names
 * change encoding on the way, from Unicode in the names box to code page 1252 in the options.
 */
#include "export/ui/practice_sheet_dialog.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"
#include "text/cp1252.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui::test {
namespace {

// A valid starting point that the tests change step by step. Three operations are on and the
// second, CheckBox_MMC, is off. Successive division is among those on, which is why numbers is 2
// and why raising it disables the create button.
PracticeOptions Sample() {
  PracticeOptions options;
  options.exercises = 12;
  options.numbers = 2;
  options.largest = 1000;
  options.operations = {true, false, true, true};
  options.language = "PT";
  options.seed = 123456789;
  options.with_document = true;
  return options;
}

// Compares field by field so that a failure names the field that differs. Fields that Sample()
// leaves at their defaults, such as pupils and venn_diagrams, are not part of the comparison.
void ExpectSameOptions(const PracticeOptions& a, const PracticeOptions& b) {
  EXPECT_EQ(a.exercises, b.exercises);
  EXPECT_EQ(a.numbers, b.numbers);
  EXPECT_EQ(a.largest, b.largest);
  EXPECT_EQ(a.operations, b.operations);
  EXPECT_EQ(a.language, b.language);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.with_document, b.with_document);
}

TEST(PracticeSheetDialogTest, ShowsTheOptionsItIsGivenAndGivesThemBack) {
  ScriptedDialogs dialogs;
  PracticeSheetDialog dialog("EN", Sample(), dialogs);
  ExpectSameOptions(dialog.Options(), Sample());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Practice sheet"));
  EXPECT_EQ(Child<QComboBox>(&dialog, "ComboBox_Idioma")->currentText(), U("Portuguese"));
  EXPECT_TRUE(Child<QPushButton>(&dialog, "Button_Criar")->isEnabled());

  Child<QSpinBox>(&dialog, "SpinBox_Exercicios")->setValue(40);
  Child<QComboBox>(&dialog, "ComboBox_Maior")->setEditText(QStringLiteral("250"));
  Child<QComboBox>(&dialog, "ComboBox_Idioma")->setCurrentIndex(1);
  EXPECT_EQ(dialog.Options().exercises, 40);
  EXPECT_EQ(dialog.Options().largest, 250);
  EXPECT_EQ(dialog.Options().language, "ES");
}

TEST(PracticeSheetDialogTest, TextsFollowTheInterfaceLanguage) {
  ScriptedDialogs dialogs;
  PracticeSheetDialog dialog("ES", Sample(), dialogs);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hoja de ejercicios"));
  EXPECT_EQ(Child<QPushButton>(&dialog, "Button_Criar")->text(), U("Crear…"));
  EXPECT_EQ(Child<QComboBox>(&dialog, "ComboBox_Idioma")->currentText(), U("Portugués"));
  EXPECT_EQ(Child<QCheckBox>(&dialog, "CheckBox_MMC")->text(), U("Mínimo Común Múltiplo - MCM"));
}

// Ticking a fraction task makes a sheet of fractions: the operations and the largest number
// are set aside, and successive division no longer asks for two numbers.
TEST(PracticeSheetDialogTest, AFractionTaskMakesASheetOfFractions) {
  ScriptedDialogs dialogs;
  PracticeOptions given = Sample();
  // The flags stand in the order simplify, add, order, so the second one ticks
  // CheckBox_AddFractions.
  given.fraction_tasks = {false, true, false};
  PracticeSheetDialog dialog("PT", given, dialogs);
  EXPECT_EQ(dialog.Options().fraction_tasks, given.fraction_tasks);
  auto* simplify = Child<QCheckBox>(&dialog, "CheckBox_SimplifyFractions");
  auto* add = Child<QCheckBox>(&dialog, "CheckBox_AddFractions");
  auto* order = Child<QCheckBox>(&dialog, "CheckBox_OrderFractions");
  EXPECT_EQ(simplify->text(), U("Simplificar"));
  EXPECT_FALSE(Child<QCheckBox>(&dialog, "CheckBox_MMC")->isEnabled());
  EXPECT_FALSE(Child<QComboBox>(&dialog, "ComboBox_Maior")->isEnabled());
  // Successive division is still on from Sample(), and on a sheet without fractions four numbers
  // would disable the create button.
  Child<QSpinBox>(&dialog, "SpinBox_Numeros")->setValue(4);
  EXPECT_TRUE(Child<QPushButton>(&dialog, "Button_Criar")->isEnabled());
  order->setChecked(true);
  EXPECT_EQ(dialog.Options().fraction_tasks, (FractionTaskFlags{false, true, true}));
  EXPECT_TRUE(IsFractionSheet(dialog.Options()));

  // Without a fraction task, the operations are back, and so is their rule.
  add->setChecked(false);
  order->setChecked(false);
  EXPECT_TRUE(Child<QCheckBox>(&dialog, "CheckBox_MMC")->isEnabled());
  EXPECT_TRUE(Child<QComboBox>(&dialog, "ComboBox_Maior")->isEnabled());
  // The four numbers set above are still there, and with the operations back, successive division
  // refuses them.
  EXPECT_FALSE(Child<QPushButton>(&dialog, "Button_Criar")->isEnabled());
}

// The blank Venn diagrams are a choice of exercises of two or three numbers: at four the box is
// disabled and the sheet gets none, whatever it showed.
TEST(PracticeSheetDialogTest, VennDiagramsAreOfferedForTwoOrThreeNumbers) {
  ScriptedDialogs dialogs;
  PracticeOptions initial = Sample();
  initial.venn_diagrams = true;
  PracticeSheetDialog dialog("ES", initial, dialogs);
  auto* venn = Child<QCheckBox>(&dialog, "CheckBox_Venn");
  EXPECT_TRUE(venn->text().startsWith(U("Diagramas de Venn en blanco")));
  EXPECT_TRUE(venn->isChecked());
  EXPECT_TRUE(dialog.Options().venn_diagrams);
  auto* numbers = Child<QSpinBox>(&dialog, "SpinBox_Numeros");
  numbers->setValue(4);
  EXPECT_FALSE(venn->isEnabled());
  // The choice is remembered while the box is disabled, though Options() leaves it out: going back
  // to three numbers below brings it back without a new tick.
  EXPECT_FALSE(dialog.Options().venn_diagrams);
  numbers->setValue(3);
  EXPECT_TRUE(venn->isEnabled());
  EXPECT_TRUE(dialog.Options().venn_diagrams);
  venn->setChecked(false);
  EXPECT_FALSE(dialog.Options().venn_diagrams);
}

TEST(PracticeSheetDialogTest, CreateWaitsForOptionsThatCanMakeASheet) {
  ScriptedDialogs dialogs;
  PracticeSheetDialog dialog("EN", Sample(), dialogs);
  auto* create = Child<QPushButton>(&dialog, "Button_Criar");
  auto* problem = Child<QLabel>(&dialog, "Label_Problema");

  // Successive division needs two numbers.
  Child<QSpinBox>(&dialog, "SpinBox_Numeros")->setValue(3);
  EXPECT_FALSE(create->isEnabled());
  EXPECT_EQ(problem->text(),
            QStringLiteral("The GCD by successive division is practised with two numbers per "
                           "exercise."));
  Child<QCheckBox>(&dialog, "CheckBox_DS")->setChecked(false);
  EXPECT_TRUE(create->isEnabled());
  EXPECT_TRUE(problem->text().isEmpty());

  // CheckBox_MMC is off in Sample() and CheckBox_DS was just cleared, so clearing these two leaves
  // no operation.
  for (const char* box : {"CheckBox_Fatoracao", "CheckBox_MDC"}) {
    Child<QCheckBox>(&dialog, box)->setChecked(false);
  }
  EXPECT_FALSE(create->isEnabled());
  EXPECT_EQ(problem->text(), QStringLiteral("Choose at least one operation to practise."));
  Child<QCheckBox>(&dialog, "CheckBox_MMC")->setChecked(true);
  EXPECT_TRUE(create->isEnabled());

  Child<QComboBox>(&dialog, "ComboBox_Maior")->setEditText(QStringLiteral("5"));
  EXPECT_FALSE(create->isEnabled());
}

TEST(PracticeSheetDialogTest, NewSeedDrawsAnotherSeed) {
  ScriptedDialogs dialogs;
  PracticeSheetDialog dialog("EN", Sample(), dialogs);
  // Several rounds make a repeated seed more likely to show. Each compares with the seed just
  // before it, not with earlier ones.
  for (int i = 0; i < 5; ++i) {
    const uint32_t before = dialog.Options().seed;
    Child<QPushButton>(&dialog, "Button_NovaSemente")->click();
    EXPECT_NE(dialog.Options().seed, before);
    EXPECT_LE(dialog.Options().seed, kMaxSeed);
  }
}

// ---- Class sets: pupils' names typed or read from a file ----

std::vector<std::string> Cp1252(const std::vector<const char*>& utf8) {
  // The options hold names in code page 1252 while these literals are UTF-8, so expected names are
  // converted before they are compared.
  std::vector<std::string> names;
  for (const char* name : utf8) names.push_back(cp1252::FromUtf8(name));
  return names;
}

TEST(PracticeSheetDialogClassTest, TypedNamesMakeAClassSetNeverSavedAsADocument) {
  ScriptedDialogs dialogs;
  PracticeSheetDialog dialog("EN", Sample(), dialogs);
  auto* names = Child<QPlainTextEdit>(&dialog, "Memo_Alunos");
  auto* count = Child<QLabel>(&dialog, "Label_Turma");
  auto* document = Child<QCheckBox>(&dialog, "CheckBox_Documento");
  EXPECT_TRUE(dialog.Options().pupils.empty());
  // isHidden() tells whether the label itself was hidden. The dialog is not shown in this test, so
  // isVisible() would be false in either state.
  EXPECT_TRUE(count->isHidden());
  EXPECT_TRUE(document->isEnabled());

  // Spaces at the ends are trimmed, empty lines are skipped and the tab becomes a space, which
  // leaves two names.
  names->setPlainText(U("  Zoë Lima \n\nbruno\tcosta\n"));
  EXPECT_EQ(dialog.Options().pupils, Cp1252({"Zoë Lima", "bruno costa"}));
  EXPECT_FALSE(count->isHidden());
  EXPECT_EQ(count->text(), U("Pupils on the list: 2. Each gets a sheet of their own; one answer "
                             "key covers them all."));
  EXPECT_FALSE(document->isEnabled());
  // Sample() asked for a document, yet the options say none while there are names. The choice
  // itself is kept, and true comes back once the names are cleared.
  EXPECT_FALSE(dialog.Options().with_document);
  EXPECT_TRUE(Child<QPushButton>(&dialog, "Button_Criar")->isEnabled());

  names->clear();
  EXPECT_TRUE(document->isEnabled());
  EXPECT_TRUE(dialog.Options().with_document);
  EXPECT_TRUE(count->isHidden());

  // A class set's options come back in the names box.
  PracticeOptions again = Sample();
  again.pupils = Cp1252({"Ana", "Álvaro"});
  PracticeSheetDialog reopened("EN", again, dialogs);
  EXPECT_EQ(Child<QPlainTextEdit>(&reopened, "Memo_Alunos")->toPlainText(), U("Ana\nÁlvaro"));
  EXPECT_EQ(reopened.Options().pupils, again.pupils);
}

TEST(PracticeSheetDialogClassTest, CreateWaitsForNamesThatCanMakeAClassSet) {
  struct Case {
    const char* typed;
    const char* problem;  // empty: none
  };
  // Counts from 0 to 60 inclusive, so it makes 61 names, one above the limit. The string must
  // outlive cases, which keeps only a pointer to its characters.
  std::string many;
  for (int i = 0; i <= 60; ++i) many += "Pupil " + std::to_string(i) + "\n";
  // The message gives the later of two equal names as it was typed (ANA, Jose). The long name has
  // 42 characters and is cut after 40; a letter outside code page 1252 appears as a question mark.
  // Ana and Ana Maria count as different. One dialog goes through the cases in turn, so the last
  // also shows that an earlier message is cleared.
  const Case cases[] = {
      {"Ana\nBruno\nANA",
       "The name “ANA” is on the list twice (capitals and accents aside): tell "
       "the two pupils apart, for example with an initial."},
      {"José\nJose",
       "The name “Jose” is on the list twice (capitals and accents aside): tell the "
       "two pupils apart, for example with an initial."},
      {"Ana\nZhāng Wei", "The name “Zh?ng Wei” holds a character that the sheets cannot print."},
      {"Maria Eduarda dos Santos Oliveira Carvalho",
       "The name “Maria Eduarda dos Santos Oliveira Carval…” is longer than 40 characters."},
      {many.c_str(), "The list has 61 names; a class set takes at most 60."},
      {"Ana\nAna Maria", ""},
  };
  ScriptedDialogs dialogs;
  PracticeSheetDialog dialog("EN", Sample(), dialogs);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Child<QPlainTextEdit>(&dialog, "Memo_Alunos")->setPlainText(U(c.typed));
    EXPECT_EQ(dialog.Problem(), U(c.problem));
    EXPECT_EQ(Child<QLabel>(&dialog, "Label_Problema")->text(), U(c.problem));
    EXPECT_EQ(Child<QPushButton>(&dialog, "Button_Criar")->isEnabled(), *c.problem == '\0');
  }
}

TEST(PracticeSheetDialogClassTest, NamesAreReadFromAFileChosenInTheOpenDialog) {
  TempFolder folder;
  // UTF-8 with a byte order mark, Windows line ends and an empty line, none of which may reach the
  // names.
  folder.Write(QStringLiteral("names.txt"), "\xEF\xBB\xBFZo\xC3\xAB\r\n\r\nbruno\r\n");
  // Here \xE9 is followed by a line end, which is not valid UTF-8, so the bytes make sense only as
  // code page 1252.
  folder.Write(QStringLiteral("latin.txt"), "Jos\xE9\n\xC1lvaro\n");
  const QString names = folder.Path() + QStringLiteral("/names.txt");
  ScriptedDialogs dialogs;
  // The answers are used in order, one for each time a file is asked for; std::nullopt is a
  // cancelled dialog.
  dialogs.open_answers = {names, folder.Path() + QStringLiteral("/latin.txt"), std::nullopt};
  PracticeSheetDialog dialog("EN", Sample(), dialogs);
  auto* box = Child<QPlainTextEdit>(&dialog, "Memo_Alunos");
  box->setPlainText(QStringLiteral("typed"));

  Child<QPushButton>(&dialog, "Button_LerAlunos")->click();
  ASSERT_EQ(dialogs.open_requests.size(), 1u);
  EXPECT_EQ(dialogs.open_requests[0].title, QStringLiteral("Read the pupils' names"));
  EXPECT_EQ(dialogs.open_requests[0].filter, QStringLiteral("Text files|*.txt|All files|*"));
  EXPECT_EQ(box->toPlainText(), U("Zoë\nbruno"));
  EXPECT_EQ(dialog.Options().pupils, Cp1252({"Zoë", "bruno"}));

  // The file chosen last is proposed again; code page 1252 is read too.
  dialog.ReadNamesFile();
  EXPECT_EQ(dialogs.open_requests[1].proposed_name, names);
  EXPECT_EQ(box->toPlainText(), U("José\nÁlvaro"));
  // Cancelled: the names stay.
  dialog.ReadNamesFile();
  EXPECT_EQ(box->toPlainText(), U("José\nÁlvaro"));
  EXPECT_TRUE(dialogs.messages.empty());
}

// A file that cannot give names is reported in the interface's language and changes nothing.
TEST(PracticeSheetDialogClassTest, ANamesFileThatCannotBeUsedIsReportedAndChangesNothing) {
  TempFolder folder;
  // Two files that can be opened but give no usable list: one holds only blanks, the other a
  // letter that code page 1252 lacks. The missing.txt of the cases is deliberately not written.
  folder.Write(QStringLiteral("empty.txt"), "\n \n");
  folder.Write(QStringLiteral("chinese.txt"), "Ana\nZh\xC4\x81ng\n");
  // A folder with a file's name, to tell a path of the wrong kind from one that does not exist.
  folder.CreateFolder(QStringLiteral("folder.txt"));
  struct Case {
    const char* file;
    const char* message;
    Dialogs::Icon icon;
  };
  // Failures to read carry the error icon, while a file that was read but cannot give names gets
  // the plain one. The chosen path fills %1 when the messages are compared.
  const Case cases[] = {
      {"missing.txt", "No se pudieron leer los nombres de %1: el archivo o su carpeta no existe",
       Dialogs::Icon::Error},
      {"folder.txt", "No se pudieron leer los nombres de %1: es una carpeta", Dialogs::Icon::Error},
      {"empty.txt", "%1: El archivo no contiene ningún nombre.", Dialogs::Icon::Plain},
      {"chinese.txt",
       "%1: El nombre «Zh?ng» contiene un carácter que las hojas no pueden imprimir.",
       Dialogs::Icon::Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = folder.Path() + QLatin1Char('/') + QLatin1String(c.file);
    ScriptedDialogs dialogs;
    dialogs.open_answers = {path};
    dialogs.expected_messages = 1;
    PracticeSheetDialog dialog("ES", Sample(), dialogs);
    Child<QPlainTextEdit>(&dialog, "Memo_Alunos")->setPlainText(QStringLiteral("Ana"));
    dialog.ReadNamesFile();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, U(c.message).arg(path));
    EXPECT_EQ(dialogs.messages[0].icon, c.icon);
    EXPECT_EQ(dialogs.messages[0].title, U("Leer los nombres de los alumnos"));
    EXPECT_EQ(Child<QPlainTextEdit>(&dialog, "Memo_Alunos")->toPlainText(), QStringLiteral("Ana"));
  }
}

TEST(PracticeSheetDialogClassTest, TheNamesControlsSpeakTheInterfaceLanguage) {
  struct Case {
    const char* language;
    const char* label;
    const char* button;
  };
  const Case cases[] = {
      {"EN", "Pupils' names, one a line (empty for a single sheet):", "Read names from a file…"},
      {"ES", "Nombres de los alumnos, uno por línea (vacío para una sola hoja):",
       "Leer los nombres de un archivo…"},
      {"PT",
       "Nomes dos alunos, um por linha (vazio para uma só folha):", "Ler os nomes de um arquivo…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScriptedDialogs dialogs;
    PracticeSheetDialog dialog(c.language, Sample(), dialogs);
    auto* label = Child<QLabel>(&dialog, "Label_Alunos");
    EXPECT_EQ(label->text(), U(c.label));
    EXPECT_EQ(label->buddy(), Child<QPlainTextEdit>(&dialog, "Memo_Alunos"));
    // A screen reader names the box by its label, without the colon.
    QAccessibleInterface* box =
        QAccessible::queryAccessibleInterface(Child<QPlainTextEdit>(&dialog, "Memo_Alunos"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name) + QLatin1Char(':'), U(c.label));
    EXPECT_EQ(Child<QPushButton>(&dialog, "Button_LerAlunos")->text(), U(c.button));
  }
}

// The count and the reason below the names come and go as names are typed; the dialog makes
// room for them instead of letting them cover the names box or the buttons, whether the names
// are typed once it is open or it opens with them.
TEST(PracticeSheetDialogClassTest, TextsBelowTheNamesNeverCoverTheBoxOrTheButtons) {
  // The last name, ana, repeats Ana, so the reason appears as well as the count and the dialog has
  // to find room for both.
  const QString names = U("Ana\nBruno\nCarla\nDiana\nEduardo\nFábio\nGabriela\nana");
  ScriptedDialogs dialogs;
  PracticeSheetDialog plain("PT", Sample(), dialogs);
  // A shown dialog without names gives the width to compare with: the others may grow in height
  // but not in width.
  plain.show();
  QApplication::processEvents();
  const int plain_width = plain.width();
  for (const bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "typed" : "given");
    PracticeOptions options = Sample();
    if (!typed) {
      for (const QString& name : names.split(QLatin1Char('\n'))) {
        options.pupils.push_back(ToCp1252(name));
      }
    }
    PracticeSheetDialog dialog("PT", options, dialogs);
    dialog.show();
    QApplication::processEvents();
    // The dialog was laid out before this typing, so it has to make room while already open; in
    // the other round the names are there from the start.
    if (typed) Child<QPlainTextEdit>(&dialog, "Memo_Alunos")->setPlainText(names);
    QApplication::processEvents();
    EXPECT_EQ(dialog.width(), plain_width);
    const char* parts[] = {"Memo_Alunos", "Label_Turma", "Button_LerAlunos", "Label_Problema",
                           "Button_Criar"};
    std::vector<QRect> places;
    for (const char* name : parts) {
      const QWidget* part = Child<QWidget>(&dialog, name);
      // A hidden widget has no meaningful place to compare, so the test stops here if one is not
      // shown.
      ASSERT_TRUE(part->isVisible()) << name;
      // A widget's own position is relative to its parent, so each is mapped into the dialog's
      // coordinates before the rectangles are compared.
      places.emplace_back(part->mapTo(&dialog, QPoint(0, 0)), part->size());
      EXPECT_TRUE(dialog.rect().contains(places.back())) << name;
    }
    // Pairs of indices into parts and places: {0, 1} is Memo_Alunos with Label_Turma, {3, 4} is
    // Label_Problema with Button_Criar. Rectangles that merely touch do not intersect.
    const std::pair<std::size_t, std::size_t> apart[] = {{0, 1}, {0, 2}, {1, 3},
                                                         {2, 3}, {3, 4}, {0, 3}};
    for (const auto& [a, b] : apart) {
      EXPECT_FALSE(places[a].intersects(places[b])) << parts[a] << " / " << parts[b];
    }
  }
}

}  // namespace
}  // namespace orvanta::ui::test
