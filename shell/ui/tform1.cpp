#include "shell/ui/tform1.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "advertising/ui/activation_runner.hpp"
#include "build_config.hpp"
#include "localization/catalogue.hpp"
#include "localization/lc_ini.hpp"
#include "shell/ui/background_work.hpp"
#include "shell/ui/calculation_list.hpp"
#include "shell/ui/result_view.hpp"
#include "widgets/access_keys.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/html_panel.hpp"
#include "widgets/leave_handler.hpp"
#include "widgets/named_components.hpp"
#include "widgets/text_conversion.hpp"
#include "widgets/type_growth.hpp"

namespace orvanta::ui {

namespace {

constexpr int kWindowWidth = 780;
constexpr int kWindowHeight = 500;
constexpr int kResultViewHeight = 285;
constexpr int kAdvertisingWidth = 120;
constexpr int kAdvertisingPanelGap = 444;  // panel height minus label height

// The advertising column's width: the design's, wider for larger type.
int AdvertisingWidth(const QWidget* window) {
  return Grown(kAdvertisingWidth, TypeGrowth(window));
}

// The window never gets smaller than its design, nor than larger type or longer captions
// need, so that nothing is cut or drawn over.
void FitMinimumSize(QMainWindow* window) {
  window->centralWidget()->layout()->activate();
  window->layout()->activate();
  window->setMinimumSize(
      QSize(kWindowWidth, kWindowHeight).expandedTo(window->layout()->minimumSize()));
}

}  // namespace

TForm1::TForm1(Dialogs& dialogs, const ProgramFolders& folders, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      folders_(folders),
      advertising_files_(folders_),
      advertising_requests_(std::make_unique<ActivationRunner>()),
      document_(WorkingSettings{}) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(ToQString(kProgramTitle));
  CreateComponents();
  CreateMenus();
  ConnectButtons();
  SetTabOrder();
  ConnectFileCommands();
  ConnectExplanationCommands();
  ConnectCalculatorCommands();
  ConnectExportCommands();
  ConnectWindowCommands();
  ConnectSplash();
  ConnectPrintCommands();
  ConnectPracticeCommands();
  ConnectAdvertising();
  ApplyWorkingSettings();
  setMinimumSize(kWindowWidth, kWindowHeight);
  resize(kWindowWidth, kWindowHeight);
  // The position is the frame's, title bar included, so the whole window is on the screen.
  move(7, 7);
}

TForm1::~TForm1() {
  // The application outlives this window; its focus changes must no longer reach it.
  disconnect(focus_window_connection_);
  // The result view, a child, outlives the document it shows.
  SynEdit_Resultado->SetText({});
}

void TForm1::CreateComponents() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Painel_Central"));
  setCentralWidget(central);

  // Calculation row: logo, calculation list and its commands, current-calculation label.
  Image_logo = Create<QLabel>(central, "Image_logo");
  Image_logo->setFixedSize(136, 40);
  Image_logo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Image_logo->setPixmap(QPixmap(QStringLiteral(":/logo_orvanta.bmp")));
  Image_logo->setCursor(Qt::PointingHandCursor);
  Image_logo->installEventFilter(this);

  Label_Calculo = CreateLabel(central, "Label_Calculo");
  ComboBox_Calculo = Create<QComboBox>(central, "ComboBox_Calculo");
  ComboBox_Calculo->setEditable(false);
  calculation_list_ = new CalculationList(ComboBox_Calculo);
  ComboBox_Calculo->setModel(calculation_list_);
  if (auto* entries = qobject_cast<QListView*>(ComboBox_Calculo->view())) {
    entries->setUniformItemSizes(true);  // a long list is laid out without measuring each entry
  }
  calculation_list_->SetCount(1);
  ComboBox_Calculo->setCurrentIndex(1);
  ComboBox_Calculo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  Button_Calculo_Ir = CreateWithText<QPushButton>(central, "Button_Calculo_Ir");
  Button_Calculo_Novo = CreateWithText<QPushButton>(central, "Button_Calculo_Novo");
  Label_CalculoAtual = CreateLabel(central, "Label_CalculoAtual");
  Label_CalculoAtual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A long caption or a large number goes on to a second line rather than under the buttons.
  Label_CalculoAtual->setWordWrap(true);

  Panel_Divisoria = Create<QFrame>(central, "Panel_Divisoria");
  Panel_Divisoria->setFixedHeight(2);
  Panel_Divisoria->setAutoFillBackground(true);
  QPalette divider_palette = Panel_Divisoria->palette();
  divider_palette.setColor(QPalette::Window, QColor(64, 64, 64));
  Panel_Divisoria->setPalette(divider_palette);

  // Two rows of five value fields, the Calculate and explanation buttons beside them.
  Label_Valor01 = CreateLabel(central, "Label_Valor01");
  Label_Valor02 = CreateLabel(central, "Label_Valor02");
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const QString name = QStringLiteral("Edit_Valor%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    QLineEdit* field = new QLineEdit(central);
    field->setObjectName(name);
    field->setText(QStringLiteral("0"));
    field->installEventFilter(this);
    // Opening a menu or switching to another window does not leave the field.
    CallOnLeave(
        field, [this, i] { Edit_ValorExit(i); }, LeaveRule::kNotMenuBar);
    Edit_Valor[i] = field;
  }
  Button_Calcular = CreateWithText<QPushButton>(central, "Button_Calcular");
  QFont bold_font = Button_Calcular->font();
  bold_font.setBold(true);
  Button_Calcular->setFont(bold_font);
  Button_Explicacao = CreateWithText<QPushButton>(central, "Button_Explicacao");

  GroupBox_Operacao = Create<QGroupBox>(central, "GroupBox_Operacao");
  GroupBox_Operacao->setTitle(QStringLiteral("GroupBox_Operacao"));
  CheckBox_Fatoracao = CreateWithText<QCheckBox>(GroupBox_Operacao, "CheckBox_Fatoracao");
  CheckBox_MMC = CreateWithText<QCheckBox>(GroupBox_Operacao, "CheckBox_MMC");
  CheckBox_MDC = CreateWithText<QCheckBox>(GroupBox_Operacao, "CheckBox_MDC");
  CheckBox_DS = CreateWithText<QCheckBox>(GroupBox_Operacao, "CheckBox_DS");

  Label_Resultado = CreateLabel(central, "Label_Resultado");
  SynEdit_Resultado = new ResultView(central);
  SynEdit_Resultado->setObjectName(QStringLiteral("SynEdit_Resultado"));
  SynEdit_Resultado->installEventFilter(this);
  SynEdit_Resultado->ShowWorking(document_.Result());

  // Advertising column; placed by FormResize, outside the layouts.
  Label_Publicidade = CreateLabel(central, "Label_Publicidade");
  Label_Publicidade->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  IpHtmlPanel_Publicidade = new HtmlPanel(central);
  IpHtmlPanel_Publicidade->setObjectName(QStringLiteral("IpHtmlPanel_Publicidade"));
  IpHtmlPanel_Publicidade->setFrameShape(QFrame::Box);
  IpHtmlPanel_Publicidade->setLineWidth(1);
  IpHtmlPanel_Publicidade->raise();

  // Layout of everything left of the advertising column.
  auto* calculation_line = new QHBoxLayout;
  calculation_line->setSpacing(6);
  calculation_line->addWidget(Image_logo);
  calculation_line->addSpacing(4);
  calculation_line->addWidget(Label_Calculo);
  calculation_line->addWidget(ComboBox_Calculo);
  calculation_line->addWidget(Button_Calculo_Ir);
  calculation_line->addWidget(Button_Calculo_Novo);
  // The label takes all the room left (its text kept to the right edge) and wraps only when
  // that is not enough.
  calculation_line->addWidget(Label_CalculoAtual, 1);

  // The value fields take the whole width left of the advertising column, so that every
  // value the calculation accepts (ten digits and their grouping symbols) shows whole; the
  // Calculate and explanation buttons stand beside the operations instead.
  auto* values_grid = new QGridLayout;
  values_grid->setHorizontalSpacing(4);
  values_grid->setVerticalSpacing(3);
  values_grid->addWidget(Label_Valor01, 0, 0);
  values_grid->addWidget(Label_Valor02, 1, 0);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const int row = static_cast<int>(i / 5);
    const int column = 1 + static_cast<int>(i % 5);
    values_grid->addWidget(Edit_Valor[i], row, column);
    values_grid->setColumnStretch(column, 1);
  }

  // Two pairs, in reading order: the four captions side by side do not fit the width the
  // advertising column leaves at the smallest window size.
  auto* operations_grid = new QGridLayout(GroupBox_Operacao);
  operations_grid->setContentsMargins(8, 2, 8, 3);
  operations_grid->setHorizontalSpacing(16);
  operations_grid->setVerticalSpacing(1);
  operations_grid->addWidget(CheckBox_Fatoracao, 0, 0);
  operations_grid->addWidget(CheckBox_MMC, 0, 1);
  operations_grid->addWidget(CheckBox_MDC, 1, 0);
  operations_grid->addWidget(CheckBox_DS, 1, 1);
  operations_grid->setColumnStretch(2, 1);

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(3);
  buttons->addStretch(1);
  buttons->addWidget(Button_Calcular);
  buttons->addWidget(Button_Explicacao);
  auto* operations_line = new QHBoxLayout;
  operations_line->setSpacing(6);
  operations_line->addWidget(GroupBox_Operacao, 1);
  operations_line->addLayout(buttons);

  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(4, 2, AdvertisingWidth(this) + 12, 3);
  column->setSpacing(3);
  column->addLayout(calculation_line);
  column->addWidget(Panel_Divisoria);
  column->addLayout(values_grid);
  column->addLayout(operations_line);
  result_gap_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  column->addItem(result_gap_);
  column->addWidget(Label_Resultado);
  column->addWidget(SynEdit_Resultado, 1);

  LinkLabel(Label_Calculo, ComboBox_Calculo);
  LinkLabel(Label_Valor01, Edit_Valor[0]);
  LinkLabel(Label_Valor02, Edit_Valor[5]);
  LinkLabel(Label_Resultado, SynEdit_Resultado);
  LinkLabel(Label_Publicidade, IpHtmlPanel_Publicidade);
}

void TForm1::ConnectButtons() {
  connect(Button_Calcular, &QPushButton::clicked, this, &TForm1::Button_CalcularClick);
  connect(Button_Explicacao, &QPushButton::clicked, this, &TForm1::Button_ExplicacaoClick);
  connect(Button_Calculo_Ir, &QPushButton::clicked, this, &TForm1::Button_Calculo_IrClick);
  connect(Button_Calculo_Novo, &QPushButton::clicked, this, &TForm1::Button_Calculo_NovoClick);
  // Picking a calculation goes to it at once, so the fields never show one calculation's
  // numbers while another is current (Calculate would store them there).
  connect(ComboBox_Calculo, &QComboBox::activated, this, &TForm1::Button_Calculo_IrClick);
}

void TForm1::SetTabOrder() {
  QWidget* order[] = {
      Button_Calcular,    Button_Explicacao, Edit_Valor[0],       Edit_Valor[1],
      Edit_Valor[2],      Edit_Valor[3],     Edit_Valor[4],       Edit_Valor[5],
      Edit_Valor[6],      Edit_Valor[7],     Edit_Valor[8],       Edit_Valor[9],
      CheckBox_Fatoracao, CheckBox_MMC,      CheckBox_MDC,        CheckBox_DS,
      ComboBox_Calculo,   Button_Calculo_Ir, Button_Calculo_Novo, SynEdit_Resultado};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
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
  // The splash is built once this window is on its way to the screen, so that it does not hold
  // the window back; it still comes before the advertising's start (Timer_Ini_Publ).
  QTimer::singleShot(0, this, [this] { ShowSplash(); });
  Sufixo_Publicidade_ = CalcularSufixo(ListaLC_);
  Lista_Config_.Carregar_Config(folders_.ConfigFile());
  document_.New();
  ApplyWorkingSettings();
  Edit_Ativo_.clear();
  ShowCurrentCalculation();
  SynEdit_Resultado->setFocus();
  FormResize();
  RunPresentationStart();
}

void TForm1::Dimensoes_Iniciais() {
  // 16 high, or as high as the desktop's type needs.
  Label_Resultado->setFixedHeight(std::max(16, Label_Resultado->fontMetrics().height()));
  Label_Publicidade->resize(Label_Publicidade->width(), 16);
  IpHtmlPanel_Publicidade->resize(IpHtmlPanel_Publicidade->width(), 460);
  // The result view is 285 high at the starting size and grows with the window; what the
  // components above it leave over at that size goes into the gap above its label.
  result_gap_->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  centralWidget()->layout()->invalidate();
  centralWidget()->layout()->activate();
  const int starting_height = SynEdit_Resultado->height() - (height() - kWindowHeight);
  if (starting_height > kResultViewHeight) {
    result_gap_->changeSize(0, starting_height - kResultViewHeight, QSizePolicy::Minimum,
                            QSizePolicy::Fixed);
    centralWidget()->layout()->invalidate();
    centralWidget()->layout()->activate();
  }
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

// The advertising column keeps to the right edge and the panel fills it to the bottom; the
// panel is always kAdvertisingPanelGap taller than the label.
void TForm1::FormResize() {
  const QWidget* central = centralWidget();
  if (central == nullptr || Label_Publicidade == nullptr) return;
  const int width = AdvertisingWidth(this);
  const int left = central->width() - width - 4;
  // Type larger than the design's makes the label taller and moves the panel's top down.
  const int extra = std::max(0, Label_Publicidade->sizeHint().height() - 16);
  const int panel_top = 17 + extra;
  const int panel_height = std::max(central->height() - panel_top - 3, 0);
  const int label_height = panel_height - kAdvertisingPanelGap;
  Label_Publicidade->setGeometry(left, 3, width,
                                 extra > 0 ? std::max(16 + extra, label_height) : label_height);
  IpHtmlPanel_Publicidade->setGeometry(
      Label_Publicidade->x(), panel_top, width,
      std::min(Label_Publicidade->height() + kAdvertisingPanelGap, panel_height));
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!AskToSaveBeforeClosing()) {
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

bool TForm1::MainMenuShortcut(const QKeyEvent& key) const {
  const QKeySequence sequence(key.keyCombination());
  for (const QMenu* menu : menuBar()->findChildren<QMenu*>()) {
    for (const QAction* action : menu->actions()) {
      if (action->isEnabled() && !action->shortcut().isEmpty() &&
          action->shortcut().matches(sequence) == QKeySequence::ExactMatch) {
        return true;
      }
    }
  }
  return false;
}

bool TForm1::eventFilter(QObject* object, QEvent* event) {
  // Text fields claim keys such as Ctrl+A for themselves; the main menu's shortcuts win.
  if (event->type() == QEvent::ShortcutOverride &&
      MainMenuShortcut(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  if (object == Image_logo) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        Image_logo->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
      Image_logoClick();
      return true;
    }
    return QMainWindow::eventFilter(object, event);
  }
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (object != Edit_Valor[i]) continue;
    if (event->type() == QEvent::FocusIn) Edit_ValorEnter(i);
    break;
  }
  return QMainWindow::eventFilter(object, event);
}

void TForm1::PTraduzir(std::string_view language_code) {
  const std::vector<CatalogueEntry> entries = WindowEntries(Window::TForm1, language_code);
  if (entries.empty()) return;
  for (const CatalogueEntry& entry : entries) {
    switch (entry.type) {
      case EntryType::Component:
        ApplyComponentText(entry.name, ToQString(entry.text));
        break;
      case EntryType::Message:
        messages_.Set(entry.name, entry.text);
        break;
      case EntryType::List:
        if (auto* list = findChild<QComboBox*>(QString::fromStdString(entry.name))) {
          list->clear();
          for (const std::string& item : entry.items) list->addItem(ToQString(item));
        }
        break;
      case EntryType::Title:
        setWindowTitle(ToQString(entry.text));
        break;
    }
  }
  ApplyPracticeCaption(language_code);
  AssignAccessKeys(menuBar(), {PopupMenu_Resultado});
  for (const AccessibleText& text : ApplyAccessibleTexts(this, Window::TForm1, language_code)) {
    if (text.name != "Edit_Valor") continue;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      Edit_Valor[i]->setAccessibleName(ToQString(text.text).arg(i + 1));
    }
  }
  FitMinimumSize(this);
  qt_translations_.Apply(language_code);
  CodigoIdioma_ = std::string(language_code);
  ApplyWorkingSettings();
}

void TForm1::SetSettingsLine(std::string settings_line) {
  Lista_Config_.LoadContent(std::move(settings_line));
  ApplyWorkingSettings();
}

void TForm1::ApplyWorkingSettings() {
  const std::string key = CodigoIdioma_ + '\n' + Linha_Config();
  if (key == working_key_) return;
  working_key_ = key;
  document_.SetSettings(WorkingSettings{Linha_Config(), messages_.calculation,
                                        ToCp1252(Button_Explicacao->text()), messages_.Txt});
  if (!document_.Result().Empty()) ShowWholeWorking();
}

QString TForm1::MenuCaption(const char* name) const {
  if (const QAction* action = Action(name)) return WithoutAccessKey(action->text());
  if (const auto* menu = findChild<QMenu*>(QString::fromLatin1(name))) {
    return WithoutAccessKey(menu->title());
  }
  return {};
}

void TForm1::ApplyComponentText(const std::string& name, const QString& text) {
  SetCaption(findChild<QObject*>(QString::fromStdString(name)), text);
}

}  // namespace orvanta::ui
