#include "shell/ui/tform1_components.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QTranslator>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "export/ui/pictures_pane.hpp"
#include "export/ui/print_preview.hpp"
#include "shell/ui/calculation_list.hpp"
#include "shell/ui/result_view.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/html_panel.hpp"
#include "widgets/named_components.hpp"
#include "widgets/text_conversion.hpp"
#include "widgets/type_growth.hpp"

// The main window's components and their places.
namespace orvanta::ui {

namespace {

constexpr int kAdvertisingWidth = 120;
constexpr int kAdvertisingPanelGap = 444;  // panel height minus label height

// A push button as wide as its caption with a margin on each side, not the style's wider
// smallest button: the calculation row then keeps room for the current calculation's caption.
class CaptionWidthButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QSize sizeHint() const override {
    QSize hint = QPushButton::sizeHint();
    const QFontMetrics measures = fontMetrics();
    const QSize caption = measures.size(Qt::TextShowMnemonic, text());
    // The style's frame and margin (as much as it adds to the caption's height), and a third
    // of a line's height on either side.
    const int frame = std::max(0, hint.height() - caption.height());
    hint.setWidth(std::min(hint.width(), caption.width() + frame + measures.height() * 2 / 3));
    return hint;
  }
  QSize minimumSizeHint() const override { return sizeHint(); }
};

QLabel* CreateLogo(QWidget* parent) {
  auto* logo = Create<QLabel>(parent, "Image_logo");
  logo->setFixedSize(136, 40);
  logo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  logo->setPixmap(QPixmap(QStringLiteral(":/logo_orvanta.bmp")));
  logo->setCursor(Qt::PointingHandCursor);
  return logo;
}

QComboBox* CreateCalculationBox(QWidget* parent, CalculationList*& entries) {
  auto* box = Create<QComboBox>(parent, "ComboBox_Calculo");
  box->setEditable(false);
  entries = new CalculationList(box);
  box->setModel(entries);
  if (auto* view = qobject_cast<QListView*>(box->view())) {
    view->setUniformItemSizes(true);  // a long list is laid out without measuring each entry
  }
  entries->SetCount(1);
  box->setCurrentIndex(1);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

QFrame* CreateDivider(QWidget* parent) {
  auto* divider = Create<QFrame>(parent, "Panel_Divisoria");
  divider->setFixedHeight(2);
  divider->setAutoFillBackground(true);
  QPalette palette = divider->palette();
  palette.setColor(QPalette::Window, QColor(64, 64, 64));
  divider->setPalette(palette);
  return divider;
}

HtmlPanel* CreateAdvertisingPanel(QWidget* parent) {
  auto* panel = new HtmlPanel(parent);
  panel->setObjectName(QStringLiteral("IpHtmlPanel_Publicidade"));
  panel->setFrameShape(QFrame::Box);
  panel->setLineWidth(1);
  panel->raise();
  return panel;
}

// The value fields take the whole width left of the advertising column, so that every value the
// calculation accepts (ten digits and their grouping symbols) shows whole; the Calculate and
// explanation buttons stand beside the operations instead.
QGridLayout* ValuesGrid(QLabel* first_row, QLabel* second_row,
                        const std::array<QLineEdit*, kFieldCount>& fields) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  grid->addWidget(first_row, 0, 0);
  grid->addWidget(second_row, 1, 0);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const int row = static_cast<int>(i / 5);
    const int column = 1 + static_cast<int>(i % 5);
    grid->addWidget(fields[i], row, column);
    grid->setColumnStretch(column, 1);
  }
  return grid;
}

// Pairs, in reading order: the captions side by side do not fit the width the advertising
// column leaves at the smallest window size.
void PlaceOperations(QGroupBox* group, const std::array<QCheckBox*, kOperationCount>& boxes) {
  constexpr std::size_t kBoxesInARow = 2;
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(8, 2, 8, 3);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(1);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    grid->addWidget(boxes[i], static_cast<int>(i / kBoxesInARow),
                    static_cast<int>(i % kBoxesInARow));
  }
  grid->setColumnStretch(static_cast<int>(kBoxesInARow), 1);
}

QHBoxLayout* OperationsLine(QGroupBox* operations, QPushButton* calculate,
                            QPushButton* explanation) {
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(3);
  buttons->addStretch(1);
  buttons->addWidget(calculate);
  buttons->addWidget(explanation);
  auto* line = new QHBoxLayout;
  line->setSpacing(6);
  line->addWidget(operations, 1);
  line->addLayout(buttons);
  return line;
}

// The advertising column's width: the design's, wider for larger type.
int AdvertisingWidth(const QWidget* window) {
  return Grown(kAdvertisingWidth, TypeGrowth(window));
}

void SetTabOrder(const std::vector<QWidget*>& order) {
  for (auto next = order.begin(); next + 1 != order.end(); ++next) {
    QWidget::setTabOrder(*next, *(next + 1));
  }
}

}  // namespace

void TForm1Components::Build(QMainWindow* window) {
  auto* central = new QWidget(window);
  central->setObjectName(QStringLiteral("Painel_Central"));
  window->setCentralWidget(central);

  // Calculation row: logo, calculation list and its commands, current-calculation label.
  Image_logo = CreateLogo(central);
  Label_Calculo = CreateLabel(central, "Label_Calculo");
  ComboBox_Calculo = CreateCalculationBox(central, calculation_list);
  Button_Calculo_Ir = CreateWithText<CaptionWidthButton>(central, "Button_Calculo_Ir");
  Button_Calculo_Novo = CreateWithText<CaptionWidthButton>(central, "Button_Calculo_Novo");
  Label_CalculoAtual = CreateLabel(central, "Label_CalculoAtual");
  Label_CalculoAtual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A caption longer than the room left (a larger type, a six-digit number) goes on to a
  // second line rather than under the buttons.
  Label_CalculoAtual->setWordWrap(true);
  Panel_Divisoria = CreateDivider(central);

  // Two rows of five value fields, the Calculate and explanation buttons beside them.
  Label_Valor01 = CreateLabel(central, "Label_Valor01");
  Label_Valor02 = CreateLabel(central, "Label_Valor02");
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    QLineEdit* field = new QLineEdit(central);
    field->setObjectName(QStringLiteral("Edit_Valor%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    field->setText(QStringLiteral("0"));
    Edit_Valor[i] = field;
  }
  Button_Calcular = CreateWithText<QPushButton>(central, "Button_Calcular");
  QFont bold_font = Button_Calcular->font();
  bold_font.setBold(true);
  Button_Calcular->setFont(bold_font);
  Button_Explicacao = CreateWithText<QPushButton>(central, "Button_Explicacao");

  GroupBox_Operacao = Create<QGroupBox>(central, "GroupBox_Operacao");
  GroupBox_Operacao->setTitle(QStringLiteral("GroupBox_Operacao"));
  for (const OperationEntry& entry : kOperationList) {
    operation_boxes[IndexOf(entry.operation)] =
        CreateWithText<QCheckBox>(GroupBox_Operacao, std::string(entry.check_box).c_str());
  }

  Label_Resultado = CreateLabel(central, "Label_Resultado");
  SynEdit_Resultado = new ResultView(central);
  SynEdit_Resultado->setObjectName(QStringLiteral("SynEdit_Resultado"));
  result_splitter = new QSplitter(Qt::Horizontal, central);
  result_splitter->setObjectName(QStringLiteral("ResultSplitter"));
  result_splitter->setChildrenCollapsible(false);
  result_splitter->addWidget(SynEdit_Resultado);
  pictures_pane = new PicturesPane(result_splitter);
  result_splitter->addWidget(pictures_pane);
  result_splitter->setStretchFactor(0, 3);
  result_splitter->setStretchFactor(1, 2);
  pictures_pane->hide();

  // Advertising column; placed by PlaceAdvertising, outside the layouts.
  Label_Publicidade = CreateLabel(central, "Label_Publicidade");
  Label_Publicidade->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  IpHtmlPanel_Publicidade = CreateAdvertisingPanel(central);
  Place(window, central);
}

// Everything left of the advertising column, in one column.
void TForm1Components::Place(QMainWindow* window, QWidget* central) {
  auto* calculation_line = new QHBoxLayout;
  calculation_line->setSpacing(6);
  calculation_line->addWidget(Image_logo);
  calculation_line->addSpacing(4);
  for (QWidget* component : std::initializer_list<QWidget*>{
           Label_Calculo, ComboBox_Calculo, Button_Calculo_Ir, Button_Calculo_Novo}) {
    calculation_line->addWidget(component);
  }
  // The label takes all the room left (its text kept to the right edge) and wraps only when
  // that is not enough.
  calculation_line->addWidget(Label_CalculoAtual, 1);
  PlaceOperations(GroupBox_Operacao, operation_boxes);

  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(4, 2, AdvertisingWidth(window) + 12, 3);
  column->setSpacing(3);
  column->addLayout(calculation_line);
  column->addWidget(Panel_Divisoria);
  column->addLayout(ValuesGrid(Label_Valor01, Label_Valor02, Edit_Valor));
  column->addLayout(OperationsLine(GroupBox_Operacao, Button_Calcular, Button_Explicacao));
  result_gap = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  column->addItem(result_gap);
  column->addWidget(Label_Resultado);
  column->addWidget(result_splitter, 1);

  LinkLabel(Label_Calculo, ComboBox_Calculo);
  LinkLabel(Label_Valor01, Edit_Valor[0]);
  LinkLabel(Label_Valor02, Edit_Valor[5]);
  LinkLabel(Label_Resultado, SynEdit_Resultado);
  LinkLabel(Label_Publicidade, IpHtmlPanel_Publicidade);
  std::vector<QWidget*> tab_order{Button_Calcular, Button_Explicacao};
  tab_order.insert(tab_order.end(), Edit_Valor.begin(), Edit_Valor.end());
  tab_order.insert(tab_order.end(), operation_boxes.begin(), operation_boxes.end());
  tab_order.insert(tab_order.end(), {ComboBox_Calculo, Button_Calculo_Ir, Button_Calculo_Novo,
                                     SynEdit_Resultado, pictures_pane->Drawing()});
  SetTabOrder(tab_order);
}

// The advertising column keeps to the right edge and the panel fills it to the bottom; the
// panel is always kAdvertisingPanelGap taller than the label.
void TForm1Components::PlaceAdvertising(const QMainWindow* window) const {
  if (Label_Publicidade == nullptr) return;
  // The panel of the components, which may scroll inside the window.
  const QWidget* central = Label_Publicidade->parentWidget();
  const int width = AdvertisingWidth(window);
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

namespace {

class OwnQtTexts : public QTranslator {
 public:
  OwnQtTexts(QObject* owner, std::string_view language_code) : QTranslator(owner) {
    setObjectName(QStringLiteral("OwnQtTexts"));
    for (const AccessibleText& text : AccessibleTexts(Window::TForm1, language_code)) {
      for (const PrintPreviewPart* part :
           {&kPrintPreviewTools, &kPrintPreviewMoreTools, &kPrintPreviewZoom, &kPrintPreviewPage}) {
        if (text.name == part->object_name) {
          preview_names_.insert(QLatin1String(part->english_name), ToQString(text.text));
        }
      }
    }
  }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source_text, const char*, int) const override {
    if (qstrcmp(context, kPrintPreviewContext) == 0) {
      return preview_names_.value(QLatin1String(source_text));
    }
    if (qstrcmp(context, "QShortcut") != 0) return {};
    for (const char* name : {"Ctrl", "Alt", "Shift", "Meta"}) {
      if (qstrcmp(source_text, name) == 0) return QString::fromLatin1(name);
    }
    return {};
  }

 private:
  QHash<QString, QString> preview_names_;
};

}  // namespace

void ApplyOwnQtTexts(QObject* owner, std::string_view language_code) {
  delete owner->findChild<QTranslator*>(QStringLiteral("OwnQtTexts"), Qt::FindDirectChildrenOnly);
  // A translator removes itself when deleted; the one installed last is asked first.
  QCoreApplication::installTranslator(new OwnQtTexts(owner, language_code));
}

}  // namespace orvanta::ui
