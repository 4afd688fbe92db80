/*
 * Tests the main form the way its user works it: keys, clicks and focus changes go in, and widgets
 * are found by object name. A calculation goes from the ten fields and the operation boxes into
 * the document's buffer and, as a block of text, into the result view, so the tests compare these
 * places with one another. The order of moves matters: leaving a field formats its text while F5
 * inside it does not, and a calculation must be chosen in the list before Calculate or "Go to..."
 * acts. Window size, menus, shortcuts, the clipboard and the languages are tested too.
 */
#include "shell/ui/tform1.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <memory>
#include <string>

#include "build_config.hpp"
#include "calculation/calculation_block.hpp"
#include "calculation/number_format.hpp"
#include "document/document_file.hpp"
#include "export/result_export.hpp"
#include "localization/calculation_texts.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/value_fields.hpp"
#include "support/text_and_data.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/access_keys.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {
namespace {

using orvanta::test::Cp;
using namespace orvanta::ui::test;

// Reads the file without translating line ends, so the \r\n of a stored working survives. A file
// that cannot be opened gives an empty string, which the caller must rule out before comparing.
std::string ReadData(const char* name) {
  QFile file(QStringLiteral(ORVANTA_TEST_DATA_DIR "/") + QString::fromLatin1(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// Gives a test its own form, temporary folder and scripted dialogs. The helpers read the form's
// state afresh on each call, so a result kept in a variable is a snapshot from before later
// actions.
class TForm1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm1>(dialogs_, folder_.Folders());
    ActivateWindow(form_.get());
    // Key presses and focus changes depend on an active window, so a test stops here if activation
    // failed.
    ASSERT_EQ(QApplication::activeWindow(), form_.get());
  }

  void TearDown() override {
    // A message box in any test of this fixture is a failure, even where the test itself checks
    // nothing about messages.
    EXPECT_TRUE(dialogs_.messages.empty());
    form_.reset();
  }

  template <typename T>
  T* Child(const char* name) const {
    return test::Child<T>(form_.get(), name);
  }
  // Numbers run from 1 to 10 and are padded to two digits: 3 gives Edit_Valor03 and 10 gives
  // Edit_Valor10. The temporary byte array lives until the full expression ends, so the pointer
  // stays valid during the lookup.
  QLineEdit* Field(int number) const {
    return Child<QLineEdit>(
        QStringLiteral("Edit_Valor%1").arg(number, 2, 10, QLatin1Char('0')).toLatin1().constData());
  }
  ResultView* View() const { return Child<ResultView>("SynEdit_Resultado"); }
  QComboBox* List() const { return Child<QComboBox>("ComboBox_Calculo"); }
  std::string ViewText() const { return View()->Text(); }
  std::vector<std::string> BufferLines() const {
    return DocumentLines(form_->Document().Buffer_Calculos());
  }
  // Ticks the named boxes and leaves the others as they are, so ticks from an earlier step of a
  // test stay in force.
  void Tick(std::initializer_list<const char*> boxes) {
    for (const char* name : boxes) Child<QCheckBox>(name)->setChecked(true);
  }
  void TickAll() { Tick({"CheckBox_Fatoracao", "CheckBox_MMC", "CheckBox_MDC", "CheckBox_DS"}); }
  // Types into a field and tabs away, as the user does.
  void Fill(int number, const QString& text) {
    Type(Field(number), text);
    Focus(Child<QComboBox>("ComboBox_Calculo"));
  }
  // The key goes to whatever has the focus, so a field being edited is not left and its text is
  // not formatted first.
  void Calculate() { Press(Qt::Key_F5); }
  // Builds the block with the function from the calculation code, in English and with the default
  // number format, so it fits a form still in that state. Comparing with it shows that the form
  // passes on the right number, texts and flags; the wording of a working is checked against a
  // stored file in another test.
  std::string ExpectedBlock(std::string_view number, FieldTexts texts, OperationFlags flags) const {
    const CalculationTexts en = *CalculationTextsFor("EN");
    const CalculationBlock block =
        Montar_Bloco(number, texts, flags, CalculationContext{kDefaultSettingsLine, en});
    return BlockText(block.lines);
  }

  TempFolder folder_;
  ScriptedDialogs dialogs_;
  // Declared last, so that it would be destroyed before the dialogs and the folder it was built
  // with; TearDown resets it earlier still.
  std::unique_ptr<TForm1> form_;
};

TEST_F(TForm1Test, StartsAsTheMainWindowOfAFreshDocument) {
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("Orvanta - LCM and GCD"));
  EXPECT_EQ(form_->size(), QSize(780, 500));
  EXPECT_EQ(form_->minimumSize(), QSize(780, 500));
  EXPECT_EQ(QApplication::focusWidget(), View());

  // Entry 0 stands for no calculation, so a list of one calculation has two entries, and the index
  // of an entry equals its calculation's number.
  EXPECT_EQ(List()->count(), 2);
  EXPECT_EQ(List()->itemText(0), QStringLiteral("(---------)"));
  EXPECT_EQ(List()->currentText(), QStringLiteral("1"));
  EXPECT_FALSE(List()->isEditable());
  EXPECT_EQ(Child<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
  EXPECT_EQ(form_->Document().Buffer_Calculos().Text(), kTexto_Inicial);
  // The focus starts in the result view, so no field has been entered yet.
  EXPECT_TRUE(form_->Fields().Edit_Ativo().empty());
  EXPECT_EQ(form_->State().CodigoIdioma, "EN");
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Field(i)->text(), QStringLiteral("0"));
  EXPECT_TRUE(Child<QPushButton>("Button_Calcular")->font().bold());
  EXPECT_EQ(Child<QLabel>("Image_logo")->size(), QSize(136, 40));
  EXPECT_FALSE(Child<QLabel>("Image_logo")->pixmap().isNull());
}

// At any scale the window, frame and all, and its smallest size fit the free part of the
// screen; the smallest size is the design's where the screen has room for it. (The test runs
// again on a 1280 × 900 screen at twice the scale.)
TEST_F(TForm1Test, TheWindowFitsTheFreePartOfTheScreen) {
  for (const char* language : {"EN", "PT"}) {
    SCOPED_TRACE(language);
    form_->PTraduzir(language);
    // Lets pending layout and resize events run before the geometry is read.
    QApplication::processEvents();
    const QRect free = form_->screen()->availableGeometry();
    const QRect whole = form_->frameGeometry();
    EXPECT_TRUE(free.contains(whole))
        << whole.width() << "x" << whole.height() << " on " << free.width() << "x" << free.height();
    // The minimum size leaves out the window frame, so the frame's share is worked out here and
    // added back before comparing with the free area.
    const QSize frame = whole.size() - form_->size();
    EXPECT_LE(form_->minimumWidth() + frame.width(), free.width());
    EXPECT_LE(form_->minimumHeight() + frame.height(), free.height());
    // On a 1280 × 900 screen at twice the scale Qt counts 640 × 450 units, so this branch is
    // skipped there and the smaller minimum is accepted.
    if (free.width() >= 800 && free.height() >= 600) {
      EXPECT_EQ(form_->minimumSize(), QSize(780, 500));
    }
  }
}

TEST_F(TForm1Test, MenusCarryTheirCaptionsAndShortcuts) {
  // Commands of other areas are enabled by those areas once they work; these always are.
  struct Item {
    const char* name;
    const char* text;
    QKeySequence shortcut;
    // False means that the enabled state is not checked, not that the command must be disabled.
    bool always_active;
  };
  const Item items[] = {
      {"MI_Novo", "New", QKeySequence(Qt::CTRL | Qt::Key_N), false},
      {"MI_Abrir", "Open", QKeySequence(Qt::CTRL | Qt::Key_A), false},
      {"MI_Salvar", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), false},
      {"MI_SalvarComo", "Save As", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), false},
      {"MI_Explicacao", "Brief explanation", QKeySequence(Qt::Key_F3), false},
      {"MI_Calculadora", "Calculator", QKeySequence(Qt::Key_F4), false},
      {"MI_Calculo", "Calculate", QKeySequence(Qt::Key_F5), true},
      {"MI_ConverterRTF", "Convert to RTF (Word compatible)", QKeySequence(Qt::Key_F6), false},
      {"MI_ConverterHTML", "Convert to HTML (Web format)", QKeySequence(Qt::Key_F7), false},
      {"MI_Idioma", "Language Options", QKeySequence(), false},
      {"MI_Config", "Settings", QKeySequence(), false},
      {"MI_Topicos", "Topics for Help", QKeySequence(Qt::Key_F1), false},
      {"MI_sobre", "About the Program", QKeySequence(Qt::CTRL | Qt::Key_F1), false},
      {"MM_fechar", "Close", QKeySequence(), true},
      {"MenuItem_Selecionar", "Select All", QKeySequence(Qt::CTRL | Qt::Key_T), true},
      {"MenuItem_Copiar", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), true},
      {"MenuItem_ConverterRTF", "Convert to RTF", QKeySequence(Qt::Key_F6), false},
      {"MenuItem_ConverterHTML", "Convert to HTML", QKeySequence(Qt::Key_F7), false},
  };
  for (const Item& item : items) {
    const QAction* action = Child<QAction>(item.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(WithoutAccessKey(action->text()), QString::fromUtf8(item.text)) << item.name;
    EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
    if (item.always_active) {
      EXPECT_TRUE(action->isEnabled()) << item.name;
    }
  }
  const char* menus[][2] = {{"MM_Arquivo", "File"},
                            {"MM_Calculo", "Calculation"},
                            {"MM_Opcao", "Options"},
                            {"MM_ajuda", "Help"}};
  for (const auto& [name, title] : menus) {
    EXPECT_EQ(WithoutAccessKey(Child<QMenu>(name)->title()), QString::fromLatin1(title));
  }
  // The pop-up menu lists its four items in order.
  QStringList names;
  for (const QAction* action : Child<QMenu>("PopupMenu_Resultado")->actions()) {
    names << action->objectName();
  }
  EXPECT_EQ(names, (QStringList{"MenuItem_Selecionar", "MenuItem_Copiar", "MenuItem_ConverterRTF",
                                "MenuItem_ConverterHTML"}));
}

// Where each pop-up item's key acts is set by the item's name, wherever the item sits in the
// pop-up: Select All and Copy from the whole window, the exports' bound to the pop-up alone, since
// their main-menu twins hold the same keys.
TEST_F(TForm1Test, EachPopupItemsKeyActsWhereItsNameSays) {
  // These are the actions added to the window itself. A shortcut acts through the widgets its
  // action belongs to, so an action held by the pop-up alone is missing here.
  const QList<QAction*> window_wide = form_->actions();
  const struct {
    const char* name;
    bool whole_window;
  } test_cases[] = {{"MenuItem_Selecionar", true},
                    {"MenuItem_Copiar", true},
                    {"MenuItem_ConverterRTF", false},
                    {"MenuItem_ConverterHTML", false}};
  for (const auto& test_case : test_cases) {
    QAction* action = Child<QAction>(test_case.name);
    ASSERT_NE(action, nullptr) << test_case.name;
    EXPECT_EQ(window_wide.contains(action), test_case.whole_window) << test_case.name;
    // Qt treats two enabled window-wide shortcuts with the same key as ambiguous and triggers
    // neither. F6 and F7 are also in the main menu, so their pop-up twins must keep the narrower
    // context.
    EXPECT_EQ(action->shortcutContext(),
              test_case.whole_window ? Qt::WindowShortcut : Qt::WidgetShortcut)
        << test_case.name;
  }
  // Every export format's items carry the format's key.
  for (const ExportFormatEntry& format : ExportFormats()) {
    const QKeySequence key(QString::fromLatin1(format.shortcut));
    for (const char* name : {format.menu_item, format.popup_item}) {
      // A format may lack one of the two items, in which case there is no name to look up.
      if (name == nullptr) continue;
      ASSERT_NE(Child<QAction>(name), nullptr) << name;
      EXPECT_EQ(Child<QAction>(name)->shortcut(), key) << name;
    }
  }
}

TEST_F(TForm1Test, LeavingAFieldShowsItsValueFormatted) {
  // The comma starts the decimals, which are cut and not rounded: 12,7 gives 12. Dots in the input
  // are grouping, so 1.234,9 gives 1.234. A minus counts at the front alone, so 1-5 becomes 15,
  // and text without digits becomes 0.
  const struct {
    const char* typed;
    const char* shown;
  } test_cases[] = {{"4096", "4.096"},
                    {"12,7", "12"},
                    {"abc", "0"},
                    {"", "0"},
                    {"-15", "-15"},
                    {"1-5", "15"},
                    {"1.234,9", "1.234"},
                    {"5000000000", "5.000.000.000"},
                    // Every digit typed, never rounded through a real.
                    {"123456789012345678901234567890", "123.456.789.012.345.678.901.234.567.890"},
                    {"12,9999999999999999", "12"},
                    {"2147483646,9999999", "2.147.483.646"}};
  for (const auto& test_case : test_cases) {
    Type(Field(3), QString::fromUtf8(test_case.typed));
    EXPECT_EQ(form_->Fields().Edit_Ativo(), "Edit_Valor03");
    // Checked while the focus is still in the field, since the formatting must wait until the
    // field is left.
    EXPECT_EQ(Field(3)->text(), QString::fromUtf8(test_case.typed))
        << "not normalized while typing";
    Focus(Field(4));
    EXPECT_EQ(Field(3)->text(), QString::fromUtf8(test_case.shown)) << test_case.typed;
    EXPECT_EQ(form_->Fields().Edit_Ativo(), "Edit_Valor04");
  }
  // The last field that had the focus is remembered when the focus moves elsewhere.
  Focus(View());
  EXPECT_EQ(form_->Fields().Edit_Ativo(), "Edit_Valor04");
}

TEST_F(TForm1Test, F5ShowsTheSameWorkingAsTheCommandLine) {
  Fill(1, QStringLiteral("12"));
  TickAll();
  // Typed but not left, so F5 has to pick up the 18 from a field that still has the focus.
  Type(Field(2), QStringLiteral("18"));
  Calculate();
  const std::string golden = ReadData("workings/12_18_en.txt");
  // ReadData returns an empty string for a file it cannot read, and this tells that case apart
  // from a wrong working.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ViewText(), golden);
}

// Each operation's box, found by its name in the list, carries the operation's caption and ticks
// that operation alone: in the stored flags and in the working.
TEST_F(TForm1Test, EachOperationsBoxTicksThatOperation) {
  const CalculationTexts en = *CalculationTextsFor("EN");
  Fill(1, QStringLiteral("12"));
  Fill(2, QStringLiteral("18"));
  for (const OperationEntry& entry : kOperationList) {
    SCOPED_TRACE(entry.check_box);
    // Clears the tick of the previous pass; otherwise the flags would add up and no operation
    // would be tested alone.
    for (const OperationEntry& other : kOperationList) {
      Child<QCheckBox>(std::string(other.check_box).c_str())->setChecked(false);
    }
    auto* box = Child<QCheckBox>(std::string(entry.check_box).c_str());
    // The entry holds a pointer to a member of the texts, so the caption is read from the English
    // texts through it.
    EXPECT_EQ(box->text(), ToQString(en.*entry.caption));
    box->setChecked(true);
    // The same calculation is worked in each pass and its block replaced, so the view holds one
    // block to compare.
    Calculate();
    const OperationFlags alone = FlagsOf({entry.operation});
    EXPECT_EQ(form_->Document().Buffer_Calculos().Ler_Calculo(1).flags, ChekBox_Gravar(alone));
    EXPECT_EQ(ViewText(), ExpectedBlock("1", form_->Fields().Texts(), alone));
  }
}

TEST_F(TForm1Test, F5InAFieldUsesTheTextAsTyped) {
  Type(Field(1), QStringLiteral("4096"));
  Calculate();
  EXPECT_EQ(Field(1)->text(), QStringLiteral("4096"));
  EXPECT_EQ(QApplication::focusWidget(), Field(1));
  EXPECT_EQ(BufferLines()[2], "4096");
  EXPECT_EQ(ViewText(), ExpectedBlock("1", {"4096", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                      {false, false, false, false}));
}

// A click moves the focus to the button, so the field formats itself before the calculation reads
// it: the block is built from 4.096, where F5 in the field would use 4096.
TEST_F(TForm1Test, TheButtonLeavesTheFieldFirst) {
  Type(Field(1), QStringLiteral("4096"));
  Tick({"CheckBox_Fatoracao"});
  Click(Child<QPushButton>("Button_Calcular"));
  EXPECT_EQ(Field(1)->text(), QStringLiteral("4.096"));
  FieldTexts texts;
  texts.fill("0");
  texts[0] = "4.096";
  EXPECT_EQ(ViewText(), ExpectedBlock("1", texts, {true, false, false, false}));
}

TEST_F(TForm1Test, CalculateStoresTheInputsAsTypedAndResetsTooLargeValues) {
  Fill(1, QStringLiteral("10"));
  // 2147483648 is one more than the largest 32-bit signed integer. The field falls back to 0,
  // while the buffer keeps the number.
  Type(Field(5), QStringLiteral("2147483648"));
  Type(Field(7), QStringLiteral("-3"));
  Tick({"CheckBox_Fatoracao", "CheckBox_MDC"});
  Calculate();

  const std::vector<std::string>& lines = BufferLines();
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], "1");
  EXPECT_EQ(lines[2], "10");
  EXPECT_EQ(lines[6], "2147483648");
  EXPECT_EQ(lines[8], "-3");
  // One letter per operation, in the order factors, LCM, GCD and GCD by successive division: S for
  // a ticked box, N for an empty one.
  EXPECT_EQ(lines[12], "SNSN");
  EXPECT_EQ(Field(5)->text(), QStringLiteral("0"));
  EXPECT_EQ(Field(7)->text(), QStringLiteral("-3"));
  // A negative input makes the inputs invalid: the block holds the error text.
  EXPECT_NE(ViewText().find("The decomposition in prime factors can  not  be"), std::string::npos);
}

// Texts a real would round: the buffer keeps the digits typed, the working counts their whole
// part, and "Go to..." shows every digit again.
TEST_F(TForm1Test, CalculateAndGoToKeepTheDigitsTyped) {
  // The digits must be handled as text. As a double, 12,9999999999999999 would become 13, but its
  // working has to factor 12; 2147483647,9999999999 would round up past the 32-bit limit. The last
  // number is really too large, so the field goes to 0 and the working holds the error, yet the
  // stored digits come back in full.
  const struct {
    const char* typed;
    const char* stored;
    const char* shown_after;  // in the field once calculated
    const char* shown_by_go_to;
    const char* working;
  } test_cases[] = {
      {"7,999999999999999", "7,999999999999999", "7,999999999999999", "7", ":. d.p.f.(7) = 7"},
      {"2147483647,9999999999", "2147483647,9999999999", "2147483647,9999999999", "2.147.483.647",
       ":. d.p.f.(2.147.483.647) = 2.147.483.647"},
      {"12,9999999999999999", "12,9999999999999999", "12,9999999999999999", "12",
       ":. d.p.f.(12) = 2 \xD7 2 \xD7 3"},
      {"123456789012345678901234567890", "123456789012345678901234567890", "0",
       "123.456.789.012.345.678.901.234.567.890", "can  not  be  performed"},
  };
  Tick({"CheckBox_Fatoracao"});
  for (const auto& test_case : test_cases) {
    SCOPED_TRACE(test_case.typed);
    Type(Field(1), QString::fromUtf8(test_case.typed));
    Calculate();  // F5 in the field: the text as typed
    EXPECT_EQ(BufferLines()[2], test_case.stored);
    EXPECT_EQ(Field(1)->text(), QString::fromUtf8(test_case.shown_after));
    EXPECT_NE(ViewText().find(test_case.working), std::string::npos) << ViewText();
    // "Go to..." fills the field from the buffer, so what it shows proves what was stored, even
    // where the field had been reset to 0.
    Click(Child<QPushButton>("Button_Calculo_Ir"));
    EXPECT_EQ(Field(1)->text(), QString::fromUtf8(test_case.shown_by_go_to));
  }
}

TEST_F(TForm1Test, CalculatingAgainReplacesTheBlockInPlace) {
  Fill(1, QStringLiteral("12"));
  Calculate();
  const std::string block1 = ViewText();
  Click(Child<QPushButton>("Button_Calculo_Novo"));
  Fill(1, QStringLiteral("7"));
  Tick({"CheckBox_MMC"});
  Calculate();
  const std::string block2 = ExpectedBlock("2", {"7", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                           {false, true, false, false});
  EXPECT_EQ(ViewText(), block1 + block2);

  // Setting the index in code chooses the calculation without loading its inputs, unlike a key
  // press in the list. The LCM tick of calculation 2 therefore stays, and the expected flags below
  // have two operations set.
  List()->setCurrentIndex(1);
  Fill(1, QStringLiteral("18"));
  Tick({"CheckBox_Fatoracao"});
  Calculate();
  const std::string fresh1 = ExpectedBlock("1", {"18", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                           {true, true, false, false});
  // Block 1 is replaced where it stood, before block 2, and not added at the end.
  EXPECT_EQ(ViewText(), fresh1 + block2);
  EXPECT_EQ(BufferLines()[2], "18");
  EXPECT_EQ(BufferLines()[14], "7");
}

TEST_F(TForm1Test, AddNewGrowsTheDocumentAndClearsTheInputs) {
  Fill(1, QStringLiteral("12"));
  Tick({"CheckBox_MMC"});
  Calculate();
  const std::string view = ViewText();

  Click(Child<QPushButton>("Button_Calculo_Novo"));

  const std::vector<std::string>& lines = BufferLines();
  // One line for the count and 12 for each of two calculations make 25.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "2");
  EXPECT_EQ(lines[13], "2");
  // The ten inputs and the flags of the new calculation are stored empty, although its fields show
  // 0.
  for (std::size_t i = 14; i <= 24; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(lines[2], "12");
  EXPECT_EQ(List()->count(), 3);
  EXPECT_EQ(List()->currentIndex(), 2);
  EXPECT_EQ(List()->currentText(), QStringLiteral("2"));
  EXPECT_EQ(Child<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [2]"));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Field(i)->text(), QStringLiteral("0"));
  for (const char* box : {"CheckBox_Fatoracao", "CheckBox_MMC", "CheckBox_MDC", "CheckBox_DS"}) {
    EXPECT_FALSE(Child<QCheckBox>(box)->isChecked()) << box;
  }
  // Adding a calculation writes no block; the view changes when it is calculated.
  EXPECT_EQ(ViewText(), view);
}

TEST_F(TForm1Test, GoToShowsTheStoredInputsAndSelectsTheBlock) {
  Fill(1, QStringLiteral("4096"));
  Fill(2, QStringLiteral("1296"));
  Tick({"CheckBox_Fatoracao", "CheckBox_MDC"});
  Calculate();
  Click(Child<QPushButton>("Button_Calculo_Novo"));
  Fill(1, QStringLiteral("9"));
  Calculate();

  List()->setCurrentIndex(1);
  Click(Child<QPushButton>("Button_Calculo_Ir"));
  EXPECT_EQ(Child<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
  EXPECT_EQ(Field(1)->text(), QStringLiteral("4.096"));
  EXPECT_EQ(Field(2)->text(), QStringLiteral("1.296"));
  EXPECT_EQ(Field(3)->text(), QStringLiteral("0"));
  EXPECT_TRUE(Child<QCheckBox>("CheckBox_Fatoracao")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>("CheckBox_MMC")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>("CheckBox_MDC")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>("CheckBox_DS")->isChecked());

  const std::string text = ViewText();
  const auto position = Localizar_Bloco(text, "1");
  ASSERT_TRUE(position.has_value());
  // Positions in the view count from 1, so a selection from the first character starts at 1.
  EXPECT_EQ(View()->SelectionStart(), 1u);
  EXPECT_EQ(View()->SelectionEnd(), position->end);
  const std::string selected = View()->SelectedText();
  EXPECT_EQ(selected.rfind(Cp("Nº[1] Calculation"), 0), 0u);
  // The last 43 characters are the 41 of the separator line plus \r\n, so the selection reaches to
  // the very end of the block.
  EXPECT_EQ(selected.substr(selected.size() - 43), std::string(kSeparatorLine) + "\r\n");

  // A calculation that was never calculated: zeros, no ticks, an empty selection at the end.
  Click(Child<QPushButton>("Button_Calculo_Novo"));
  // Calculation 1 is loaded first so that the fields and boxes hold something; the zeros and empty
  // boxes after going to calculation 3 then come from that move.
  List()->setCurrentIndex(1);
  Click(Child<QPushButton>("Button_Calculo_Ir"));
  List()->setCurrentIndex(3);
  Click(Child<QPushButton>("Button_Calculo_Ir"));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Field(i)->text(), QStringLiteral("0"));
  EXPECT_FALSE(Child<QCheckBox>("CheckBox_Fatoracao")->isChecked());
  // No block exists for calculation 3, so both ends lie one past the last character.
  EXPECT_EQ(View()->SelectionStart(), text.size() + 1);
  EXPECT_EQ(View()->SelectionEnd(), text.size() + 1);
}

TEST_F(TForm1Test, PickingACalculationInTheListGoesToIt) {
  Fill(1, QStringLiteral("12"));
  Fill(2, QStringLiteral("18"));
  Tick({"CheckBox_MMC"});
  Calculate();
  const std::string block1 = ViewText();
  Click(Child<QPushButton>("Button_Calculo_Novo"));
  Fill(1, QStringLiteral("35"));
  Tick({"CheckBox_MDC"});
  Calculate();

  // Calculation 2's numbers must not stay in the fields while calculation 1 is current:
  // Calculate would store them as calculation 1's.
  Focus(List());
  // A key press stands for the user's choice, which loads the calculation; setting the index in
  // code would not.
  Press(Qt::Key_Up, Qt::NoModifier, List());
  ASSERT_EQ(List()->currentIndex(), 1);
  EXPECT_EQ(Child<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
  EXPECT_EQ(Field(1)->text(), QStringLiteral("12"));
  EXPECT_EQ(Field(2)->text(), QStringLiteral("18"));
  EXPECT_TRUE(Child<QCheckBox>("CheckBox_MMC")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>("CheckBox_MDC")->isChecked());
  EXPECT_EQ(View()->SelectedText(), block1);
  // Calculating straight away shows that the fields now belong to calculation 1: its block comes
  // out the same, and calculation 2 keeps its 35.
  Calculate();
  EXPECT_EQ(ViewText().substr(0, block1.size()), block1);
  EXPECT_EQ(BufferLines()[2], "12");
  EXPECT_EQ(BufferLines()[14], "35");

  // The entry without a calculation changes nothing.
  Press(Qt::Key_Up, Qt::NoModifier, List());
  ASSERT_EQ(List()->currentIndex(), 0);
  EXPECT_EQ(Field(1)->text(), QStringLiteral("12"));
  EXPECT_EQ(Child<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
}

TEST_F(TForm1Test, TheMarkerOfCalculation1NeverMatchesCalculation10) {
  // The form starts with calculation 1, so nine clicks reach calculation 10.
  for (int i = 2; i <= 10; ++i) Click(Child<QPushButton>("Button_Calculo_Novo"));
  ASSERT_EQ(List()->currentText(), QStringLiteral("10"));
  Fill(1, QStringLiteral("10"));
  Calculate();
  const std::string block10 = ViewText();
  ASSERT_EQ(block10.rfind(Cp("Nº[10] Calculation"), 0), 0u);

  List()->setCurrentIndex(1);
  Fill(1, QStringLiteral("1"));
  Calculate();
  const std::string block1 = ExpectedBlock("1", {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                           {false, false, false, false});
  // Blocks stand in the order they were first calculated and not by number, so block 1 follows
  // block 10. A search for the marker without its closing bracket would have found Nº[10] and
  // overwritten that block.
  EXPECT_EQ(ViewText(), block10 + block1);

  Click(Child<QPushButton>("Button_Calculo_Ir"));
  // Block 1 begins right after block 10, and the added 1 comes from positions counting from 1.
  EXPECT_EQ(View()->SelectionStart(), block10.size() + 1);
  EXPECT_EQ(View()->SelectedText(), block1);
}

// With entry 0 chosen, Calculate must not store the 30 and "Go to..." must not overwrite it, so
// the buffer, the view and the fields stay as they were.
TEST_F(TForm1Test, NothingHappensWithoutACurrentCalculation) {
  Fill(1, QStringLiteral("12"));
  Calculate();
  const std::string view = ViewText();
  const std::vector<std::string> buffer = BufferLines();

  List()->setCurrentIndex(0);
  Fill(1, QStringLiteral("30"));
  Tick({"CheckBox_MMC"});
  Calculate();
  Click(Child<QPushButton>("Button_Calculo_Ir"));

  EXPECT_EQ(ViewText(), view);
  EXPECT_EQ(BufferLines(), buffer);
  EXPECT_EQ(Field(1)->text(), QStringLiteral("30"));
  EXPECT_TRUE(Child<QCheckBox>("CheckBox_MMC")->isChecked());
  EXPECT_EQ(Child<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
}

TEST_F(TForm1Test, SelectAllAndCopyPutTheWholeResultOnTheClipboard) {
  Fill(1, QStringLiteral("4096"));
  Fill(2, QStringLiteral("1296"));
  Tick({"CheckBox_Fatoracao"});
  Calculate();
  // The clipboard outlives a single test, so text left from an earlier one would spoil the check
  // for an empty copy.
  QApplication::clipboard()->clear();

  // Without a selection nothing is copied.
  View()->CursorAtStart();
  Child<QAction>("MenuItem_Copiar")->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());

  Focus(Field(3));  // Ctrl+T works from anywhere in the window
  Press(Qt::Key_T, Qt::ControlModifier);
  Child<QAction>("MenuItem_Copiar")->trigger();
  // The view holds Windows-1252 text with \r\n, while the clipboard gives Unicode with \n, so the
  // expected text is converted in both respects.
  QString expected = QString::fromStdString(cp1252::ToUtf8(ViewText()));
  expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  EXPECT_EQ(QApplication::clipboard()->text(), expected);
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("2 × 2")));
}

TEST_F(TForm1Test, LanguagesChangeCaptionsAndMessagesOnly) {
  // Language codes are case-sensitive: "es" is not accepted and the captions stay in English.
  form_->PTraduzir("es");
  EXPECT_EQ(WithoutAccessKey(Child<QMenu>("MM_Arquivo")->title()), QStringLiteral("File"));
  form_->PTraduzir("ES");
  EXPECT_EQ(form_->State().CodigoIdioma, "ES");
  EXPECT_EQ(WithoutAccessKey(Child<QMenu>("MM_Arquivo")->title()), QStringLiteral("Archivo"));
  EXPECT_EQ(MenuCaption(*form_, "MM_fechar"), QStringLiteral("Cerrar"));
  EXPECT_EQ(Child<QLabel>("Label_Calculo")->text(), QStringLiteral("Nº. cálculo:"));
  EXPECT_EQ(Child<QGroupBox>("GroupBox_Operacao")->title(), QStringLiteral("Operaciones:"));
  EXPECT_EQ(Child<QCheckBox>("CheckBox_DS")->text(), QStringLiteral("MCD - Por S.D."));
  // The trailing space belongs to the caption, so the comparison must include it.
  EXPECT_EQ(Child<QCheckBox>("CheckBox_MDC")->text(),
            QStringLiteral("Máximo Común Divisor - MCD "));
  // The label keeps its text until a command sets it again.
  EXPECT_EQ(Child<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
  Click(Child<QPushButton>("Button_Calculo_Ir"));
  EXPECT_EQ(Child<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Cálculo actual [1]"));
  Calculate();
  EXPECT_EQ(ViewText().rfind(Cp("Nº[1] Cálculo\r\n"), 0), 0u);
}

TEST_F(TForm1Test, AdvertisingColumnFollowsTheRightEdge) {
  form_->resize(1000, 700);
  QApplication::processEvents();
  const QWidget* label = Child<QWidget>("Label_Publicidade");
  const QWidget* panel = Child<QWidget>("IpHtmlPanel_Publicidade");
  const QWidget* central = form_->centralWidget();
  EXPECT_EQ(panel->width(), 120);
  EXPECT_EQ(panel->x(), label->x());
  // QRect::right() is the last column inside the rectangle, so this leaves 4 free columns at the
  // right edge; the bottom check below leaves 3 free rows in the same way.
  EXPECT_EQ(panel->geometry().right(), central->width() - 5);
  EXPECT_EQ(panel->height(), label->height() + 444);
  EXPECT_EQ(panel->geometry().bottom(), central->height() - 4);
  // The result view takes the rest of the width.
  EXPECT_LT(View()->geometry().right(), panel->x());
}

TEST_F(TForm1Test, MainMenuShortcutsWinOverTextFields) {
  // Ctrl+A is "select all" in a text field and "Open" in the menu; the menu wins.
  QAction* open = Child<QAction>("MI_Abrir");
  // Removes the form's own handler, so that the key presses below raise a counter and do not run
  // the Open command.
  QObject::disconnect(open, &QAction::triggered, nullptr, nullptr);
  open->setEnabled(true);
  int openings = 0;
  QObject::connect(open, &QAction::triggered, [&openings] { ++openings; });

  Type(Field(1), QStringLiteral("12"));
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(openings, 1);
  // No selection means that the field never received the key as its own "select all".
  EXPECT_FALSE(Field(1)->hasSelectedText());
  Focus(View());
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(openings, 2);

  // A disabled command leaves the key to the field.
  open->setEnabled(false);
  Focus(Field(1));
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(openings, 2);
  EXPECT_EQ(Field(1)->selectedText(), QStringLiteral("12"));
}

TEST_F(TForm1Test, CloseEndsTheWindow) {
  Child<QAction>("MM_fechar")->trigger();
  // The form is hidden and not deleted: form_ still owns it and TearDown destroys it.
  EXPECT_FALSE(form_->isVisible());
}

TEST_F(TForm1Test, TheLogoOpensTheMakersSite) {
  Click(Child<QLabel>("Image_logo"));
  // The scripted dialogs record the address, so the test needs no browser.
  EXPECT_EQ(dialogs_.opened_addresses, QStringList{QString::fromUtf8(build_config::kSiteAddress)});
}

}  // namespace
}  // namespace orvanta::ui
