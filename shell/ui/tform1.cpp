#include "shell/ui/tform1.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTimer>

#include "advertising/ui/advertising_panel.hpp"
#include "build_config.hpp"
#include "help/ui/splash_sequence.hpp"
#include "localization/catalogue.hpp"
#include "localization/fraction_texts.hpp"
#include "localization/lc_ini.hpp"
#include "localization/picture_texts.hpp"
#include "shell/ui/document_files.hpp"
#include "shell/ui/fraction_place.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/practice_commands.hpp"
#include "shell/ui/result_output.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/value_fields.hpp"
#include "shell/ui/working_display.hpp"
#include "widgets/access_keys.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/html_panel.hpp"
#include "widgets/leave_handler.hpp"
#include "widgets/secondary_window.hpp"
#include "widgets/text_conversion.hpp"
#include "widgets/window_texts.hpp"

namespace orvanta::ui {

namespace {

constexpr int kWindowWidth = 780;
constexpr int kWindowHeight = 500;
constexpr int kResultViewHeight = 285;

// The components below the menu, which scroll inside the window when the screen is too small
// for them.
QWidget* Content(const QMainWindow* window) {
  return static_cast<const QScrollArea*>(window->centralWidget())->widget();
}

// The window never gets smaller than its design, nor than larger type or longer captions
// need, so that nothing is cut or drawn over; but neither it nor its smallest size outgrows
// the free part of its screen (a large scale), where what does not fit scrolls.
void FitSizes(QMainWindow* window) {
  QLayout* column = Content(window)->layout();
  column->activate();
  const QSize needed = column->minimumSize() + QSize(0, window->menuBar()->sizeHint().height());
  window->setMinimumSize(
      FittedToScreen(window, QSize(kWindowWidth, kWindowHeight).expandedTo(needed)));
  // Once shown, its frame is known.
  const QSize size = FittedToScreen(window, window->size());
  if (size != window->size()) window->resize(size);
  const QPoint place = KeptOnScreen(window, window->pos(), size);
  if (place != window->pos()) window->move(place);
}

// True when a key pressed in a text field is the shortcut of an enabled main-menu command,
// which then takes precedence over the field's own use of the key.
bool MainMenuShortcut(const QMenuBar& bar, const QKeyEvent& key) {
  const QKeySequence sequence(key.keyCombination());
  for (const QMenu* menu : bar.findChildren<QMenu*>()) {
    for (const QAction* action : menu->actions()) {
      if (action->isEnabled() && !action->shortcut().isEmpty() &&
          action->shortcut().matches(sequence) == QKeySequence::ExactMatch) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

TForm1::TForm1(MainWindowDialogs& dialogs, const ProgramFolders& folders, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), folders_(folders), document_(WorkingSettings{}) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(ToQString(kProgramTitle));
  ui_.Build(this);
  // Not a control of its own: it follows the focus, which Tab moves through the components.
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidget(takeCentralWidget());
  setCentralWidget(scroll);
  Content(this)->installEventFilter(this);
  fields_ = std::make_unique<ValueFields>(ui_.Edit_Valor, ui_.operation_boxes);
  fractions_ = std::make_unique<FractionPlace>(ui_.fractions);
  display_ = std::make_unique<WorkingDisplay>(this, ui_.SynEdit_Resultado, document_, state_);
  files_ = std::make_unique<DocumentFiles>(this, dialogs_, document_, state_);
  output_ = std::make_unique<ResultOutput>(this, dialogs_, document_, state_, *files_);
  output_->SetPicturesShown([this] { return PicturesShown(); });
  practice_ = std::make_unique<PracticeCommands>(this, dialogs_, document_, state_, *files_);
  CreateMenus();
  ConnectComponents();
  CreateSecondaryParts();
  ApplyWorkingSettings();
  const QSize size = FittedToScreen(this, QSize(kWindowWidth, kWindowHeight));
  setMinimumSize(size);
  resize(size);
  // The position is the frame's, title bar included, so the whole window is on the screen.
  move(KeptOnScreen(this, QPoint(7, 7), size));
}

TForm1::~TForm1() {
  // The result view, a child, outlives the document it shows.
  ui_.SynEdit_Resultado->SetText({});
}

void TForm1::ConnectComponents() {
  ui_.Image_logo->installEventFilter(this);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    ui_.Edit_Valor[i]->installEventFilter(this);
    // Opening a menu or switching to another window does not leave the field.
    CallOnLeave(
        ui_.Edit_Valor[i], [this, i] { Edit_ValorExit(i); }, LeaveRule::kNotMenuBar);
  }
  ui_.SynEdit_Resultado->installEventFilter(this);
  ui_.fractions.Edit_Fractions->installEventFilter(this);
  ui_.SynEdit_Resultado->ShowWorking(document_.Result());
  connect(ui_.Button_Calcular, &QPushButton::clicked, this, &TForm1::Button_CalcularClick);
  connect(ui_.Button_Explicacao, &QPushButton::clicked, this, &TForm1::Button_ExplicacaoClick);
  connect(ui_.Button_Calculo_Ir, &QPushButton::clicked, this, &TForm1::Button_Calculo_IrClick);
  connect(ui_.Button_Calculo_Novo, &QPushButton::clicked, this, &TForm1::Button_Calculo_NovoClick);
  connect(ui_.fractions.Button_CalculateFractions, &QPushButton::clicked, this,
          &TForm1::Button_CalculateFractionsClick);
  connect(ui_.fractions.Edit_Fractions, &QLineEdit::returnPressed, this,
          &TForm1::Button_CalculateFractionsClick);
  // Picking a calculation goes to it at once, so the fields never show one calculation's
  // numbers while another is current (Calculate would store them there).
  connect(ui_.ComboBox_Calculo, &QComboBox::activated, this, &TForm1::Button_Calculo_IrClick);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void TForm1::FormShow() {
  Dimensoes_Iniciais();
  PTraduz_LC_INI();
  // The splash still comes before the advertising's start (Timer_Ini_Publ).
  splash_->ShowAfterFirstFrame();
  advertising_->SetSuffix(CalcularSufixo(state_.ListaLC));
  state_.Lista_Config.Carregar_Config(folders_.ConfigFile());
  document_.New();
  ApplyWorkingSettings();
  ReadPicturesState();
  fields_->ClearActive();
  ShowCurrentCalculation();
  ui_.SynEdit_Resultado->setFocus();
  FormResize();
  advertising_->Start();
}

void TForm1::Dimensoes_Iniciais() {
  // 16 high, or as high as the desktop's type needs.
  ui_.Label_Resultado->setFixedHeight(std::max(16, ui_.Label_Resultado->fontMetrics().height()));
  ui_.Label_Publicidade->resize(ui_.Label_Publicidade->width(), 16);
  ui_.IpHtmlPanel_Publicidade->resize(ui_.IpHtmlPanel_Publicidade->width(), 460);
  // The result view is at most 285 high at the starting size (the line of the fraction place
  // takes part of that) and grows with the window; what the components above it leave over at
  // that size goes into the gap above its label.
  ui_.result_gap->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  Content(this)->layout()->invalidate();
  Content(this)->layout()->activate();
  // Measured against the components' panel, which is higher than the window leaves it while a
  // scroll bar shows (the captions before they are translated).
  const int menu_height = height() - centralWidget()->height();
  const int starting_height =
      ui_.SynEdit_Resultado->height() - (Content(this)->height() - (kWindowHeight - menu_height));
  if (starting_height > kResultViewHeight) {
    ui_.result_gap->changeSize(0, starting_height - kResultViewHeight, QSizePolicy::Minimum,
                               QSizePolicy::Fixed);
    Content(this)->layout()->invalidate();
    Content(this)->layout()->activate();
  }
}

void TForm1::FormResize() {
  ui_.PlaceAdvertising(this);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!files_->AskToSaveBeforeClosing()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TForm1::MM_fecharClick() {
  close();
}

void TForm1::Image_logoClick() {
  // A desktop without a browser simply does nothing.
  dialogs_.OpenWebAddress(QString::fromUtf8(build_config::kSiteAddress));
}

bool TForm1::eventFilter(QObject* object, QEvent* event) {
  // Text fields claim keys such as Ctrl+A for themselves; the main menu's shortcuts win.
  if (event->type() == QEvent::ShortcutOverride &&
      MainMenuShortcut(*menuBar(), *static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  // The advertising column keeps to the right edge of the components, also while they scroll.
  if (object == Content(this) && event->type() == QEvent::Resize) FormResize();
  if (object == ui_.Image_logo) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        ui_.Image_logo->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
      Image_logoClick();
      return true;
    }
    return QMainWindow::eventFilter(object, event);
  }
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (object != ui_.Edit_Valor[i]) continue;
    if (event->type() == QEvent::FocusIn) Edit_ValorEnter(i);
    break;
  }
  return QMainWindow::eventFilter(object, event);
}

void TForm1::PTraduzir(std::string_view language_code) {
  const WindowTexts texts(this, [this](const std::string& name, const std::string& text) {
    state_.messages.Set(name, text);
  });
  const int fraction_task = fractions_->KeptTask();
  if (!ApplyEntries(Window::TForm1, language_code, texts)) return;
  fractions_->RestoreTask(fraction_task);
  practice_->ApplyCaption(language_code);
  findChild<QAction*>(QStringLiteral("MI_Pictures"))
      ->setText(ToQString(PictureTextsFor(LanguageOrDefault(language_code)).menu_item));
  AssignAccessKeys(menuBar(), {ui_.PopupMenu_Resultado});
  fractions_->AssignAccessKeys(*menuBar());
  for (const AccessibleText& text : ApplyAccessibleTexts(this, Window::TForm1, language_code)) {
    if (text.name != "Edit_Valor") continue;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      ui_.Edit_Valor[i]->setAccessibleName(ToQString(text.text).arg(i + 1));
    }
  }
  FitSizes(this);
  qt_translations_.Apply(language_code);
  ApplyOwnQtTexts(this, language_code);
  state_.CodigoIdioma = std::string(language_code);
  ApplyWorkingSettings();
}

void TForm1::SetSettingsLine(std::string settings_line) {
  state_.Lista_Config.LoadContent(std::move(settings_line));
  ApplyWorkingSettings();
}

void TForm1::ApplyWorkingSettings() {
  const std::string key = state_.CodigoIdioma + '\n' + state_.Linha_Config();
  if (key == working_key_) return;
  working_key_ = key;
  document_.SetSettings(WorkingSettings{
      state_.Linha_Config(), state_.messages.calculation, ToCp1252(ui_.Button_Explicacao->text()),
      state_.messages.Txt, FractionTextsFor(state_.Language()).value_or(FractionTexts{})});
  if (!document_.Result().Empty()) display_->ShowWhole();
  FollowCurrentCalculation();
}

}  // namespace orvanta::ui
