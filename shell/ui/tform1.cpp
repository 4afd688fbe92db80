#include "shell/ui/tform1.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "build_config.hpp"
#include "localization/catalogue.hpp"
#include "localization/lc_ini.hpp"
#include "shell/ui/named_components.hpp"
#include "shell/ui/dialogs.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/text_conversion.hpp"

namespace orvanta::ui {

namespace {

constexpr int kLarguraJanela = 780;
constexpr int kAlturaJanela = 500;
constexpr int kLarguraPublicidade = 120;
constexpr int kDistanciaPainelPublicidade = 444;  // panel height minus label height

}  // namespace

TForm1::TForm1(Dialogos& dialogos, QWidget* parent) : QMainWindow(parent), dialogos_(dialogos) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(ParaQString(kTituloPrograma));
  CriarComponentes();
  CriarMenus();
  LigarBotoes();
  DefinirOrdemTabulacao();
  LigarComandosArquivo();
  LigarComandosExplicacao();
  LigarComandosCalculadora();
  LigarComandosExportar();
  LigarComandosJanelas();
  setMinimumSize(kLarguraJanela, kAlturaJanela);
  setGeometry(7, 7, kLarguraJanela, kAlturaJanela);
}

TForm1::~TForm1() = default;

void TForm1::CriarComponentes() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Painel_Central"));
  setCentralWidget(central);

  // Calculation row: logo, calculation list and its commands, current-calculation label.
  Image_logo = Criar<QLabel>(central, "Image_logo");
  Image_logo->setFixedSize(136, 40);
  Image_logo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Image_logo->setPixmap(QPixmap(QStringLiteral(":/logo_orvanta.bmp")));
  Image_logo->setCursor(Qt::PointingHandCursor);
  Image_logo->installEventFilter(this);

  Label_Calculo = CriarRotulo(central, "Label_Calculo");
  ComboBox_Calculo = Criar<QComboBox>(central, "ComboBox_Calculo");
  ComboBox_Calculo->setEditable(false);
  ComboBox_Calculo->addItem(QStringLiteral("(---------)"));
  ComboBox_Calculo->addItem(QStringLiteral("1"));
  ComboBox_Calculo->setCurrentIndex(1);
  ComboBox_Calculo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  Button_Calculo_Ir = CriarComTexto<QPushButton>(central, "Button_Calculo_Ir");
  Button_Calculo_Novo = CriarComTexto<QPushButton>(central, "Button_Calculo_Novo");
  Label_CalculoAtual = CriarRotulo(central, "Label_CalculoAtual");
  Label_CalculoAtual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Panel_Divisoria = Criar<QFrame>(central, "Panel_Divisoria");
  Panel_Divisoria->setFixedHeight(2);
  Panel_Divisoria->setAutoFillBackground(true);
  QPalette paleta_divisoria = Panel_Divisoria->palette();
  paleta_divisoria.setColor(QPalette::Window, QColor(64, 64, 64));
  Panel_Divisoria->setPalette(paleta_divisoria);

  // Two rows of five value fields, the Calculate and explanation buttons beside them.
  Label_Valor01 = CriarRotulo(central, "Label_Valor01");
  Label_Valor02 = CriarRotulo(central, "Label_Valor02");
  for (int i = 0; i < kQtdCampos; ++i) {
    const QString nome = QStringLiteral("Edit_Valor%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    QLineEdit* campo = new QLineEdit(central);
    campo->setObjectName(nome);
    campo->setText(QStringLiteral("0"));
    campo->setMinimumWidth(60);
    campo->installEventFilter(this);
    Edit_Valor[i] = campo;
  }
  Button_Calcular = CriarComTexto<QPushButton>(central, "Button_Calcular");
  QFont fonte_negrito = Button_Calcular->font();
  fonte_negrito.setBold(true);
  Button_Calcular->setFont(fonte_negrito);
  Button_Explicacao = CriarComTexto<QPushButton>(central, "Button_Explicacao");

  GroupBox_Operacao = Criar<QGroupBox>(central, "GroupBox_Operacao");
  GroupBox_Operacao->setTitle(QStringLiteral("GroupBox_Operacao"));
  CheckBox_Fatoracao = CriarComTexto<QCheckBox>(GroupBox_Operacao, "CheckBox_Fatoracao");
  CheckBox_MMC = CriarComTexto<QCheckBox>(GroupBox_Operacao, "CheckBox_MMC");
  CheckBox_MDC = CriarComTexto<QCheckBox>(GroupBox_Operacao, "CheckBox_MDC");
  CheckBox_DS = CriarComTexto<QCheckBox>(GroupBox_Operacao, "CheckBox_DS");

  Label_Resultado = CriarRotulo(central, "Label_Resultado");
  SynEdit_Resultado = new SynEditResultado(central);
  SynEdit_Resultado->setObjectName(QStringLiteral("SynEdit_Resultado"));
  SynEdit_Resultado->installEventFilter(this);

  // Advertising column; placed by FormResize, outside the layouts.
  Label_Publicidade = CriarRotulo(central, "Label_Publicidade");
  Label_Publicidade->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  IpHtmlPanel_Publicidade = Criar<QFrame>(central, "IpHtmlPanel_Publicidade");
  IpHtmlPanel_Publicidade->setFrameShape(QFrame::StyledPanel);
  IpHtmlPanel_Publicidade->raise();

  // Layout of everything left of the advertising column.
  auto* linha_calculo = new QHBoxLayout;
  linha_calculo->setSpacing(6);
  linha_calculo->addWidget(Image_logo);
  linha_calculo->addSpacing(4);
  linha_calculo->addWidget(Label_Calculo);
  linha_calculo->addWidget(ComboBox_Calculo);
  linha_calculo->addWidget(Button_Calculo_Ir);
  linha_calculo->addWidget(Button_Calculo_Novo);
  linha_calculo->addStretch(1);
  linha_calculo->addWidget(Label_CalculoAtual);

  auto* grade_valores = new QGridLayout;
  grade_valores->setHorizontalSpacing(6);
  grade_valores->setVerticalSpacing(4);
  grade_valores->addWidget(Label_Valor01, 0, 0);
  grade_valores->addWidget(Label_Valor02, 1, 0);
  for (int i = 0; i < kQtdCampos; ++i) {
    grade_valores->addWidget(Edit_Valor[i], i / 5, 1 + i % 5);
    grade_valores->setColumnStretch(1 + i % 5, 1);
  }
  grade_valores->addWidget(Button_Calcular, 0, 6);
  grade_valores->addWidget(Button_Explicacao, 1, 6);

  // Two pairs, in reading order: the four captions side by side do not fit the width the
  // advertising column leaves at the smallest window size.
  auto* grade_operacoes = new QGridLayout(GroupBox_Operacao);
  grade_operacoes->setContentsMargins(8, 2, 8, 4);
  grade_operacoes->setHorizontalSpacing(16);
  grade_operacoes->setVerticalSpacing(2);
  grade_operacoes->addWidget(CheckBox_Fatoracao, 0, 0);
  grade_operacoes->addWidget(CheckBox_MMC, 0, 1);
  grade_operacoes->addWidget(CheckBox_MDC, 1, 0);
  grade_operacoes->addWidget(CheckBox_DS, 1, 1);
  grade_operacoes->setColumnStretch(2, 1);

  auto* coluna = new QVBoxLayout(central);
  coluna->setContentsMargins(4, 2, kLarguraPublicidade + 12, 3);
  coluna->setSpacing(4);
  coluna->addLayout(linha_calculo);
  coluna->addWidget(Panel_Divisoria);
  coluna->addLayout(grade_valores);
  coluna->addWidget(GroupBox_Operacao);
  coluna->addWidget(Label_Resultado);
  coluna->addWidget(SynEdit_Resultado, 1);
}

void TForm1::LigarBotoes() {
  connect(Button_Calcular, &QPushButton::clicked, this, &TForm1::Button_CalcularClick);
  connect(Button_Explicacao, &QPushButton::clicked, this, &TForm1::Button_ExplicacaoClick);
  connect(Button_Calculo_Ir, &QPushButton::clicked, this, &TForm1::Button_Calculo_IrClick);
  connect(Button_Calculo_Novo, &QPushButton::clicked, this, &TForm1::Button_Calculo_NovoClick);
}

void TForm1::DefinirOrdemTabulacao() {
  QWidget* ordem[] = {
      Button_Calcular,    Button_Explicacao, Edit_Valor[0],       Edit_Valor[1],
      Edit_Valor[2],      Edit_Valor[3],     Edit_Valor[4],       Edit_Valor[5],
      Edit_Valor[6],      Edit_Valor[7],     Edit_Valor[8],       Edit_Valor[9],
      CheckBox_Fatoracao, CheckBox_MMC,      CheckBox_MDC,        CheckBox_DS,
      ComboBox_Calculo,   Button_Calculo_Ir, Button_Calculo_Novo, SynEdit_Resultado};
  for (std::size_t i = 0; i + 1 < std::size(ordem); ++i) setTabOrder(ordem[i], ordem[i + 1]);
}

void TForm1::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  if (!mostrada_) {
    mostrada_ = true;
    FormShow();
  }
}

void TForm1::FormShow() {
  Dimensoes_Iniciais();
  PTraduz_LC_INI();
  Form4_Aberto_ = false;
  Form6_Aberto_ = false;
  Sufixo_Publicidade_ = CalcularSufixo(ListaLC_);
  Lista_Config_.Carregar_Config();
  Buffer_Calculos_.Reiniciar_Buffer();
  Edit_Ativo_.clear();
  Explicacao_Exibida_ = false;
  MostrarCalculoAtual();
  SynEdit_Resultado->setFocus();
  FormResize();
  // The first run, or a broken LC.INI: the language window follows the start-up sequence.
  if (LC_Invalido_) MI_IdiomaClick();
}

void TForm1::Dimensoes_Iniciais() {
  Label_Resultado->setFixedHeight(16);
  Label_Publicidade->resize(Label_Publicidade->width(), 16);
  IpHtmlPanel_Publicidade->resize(IpHtmlPanel_Publicidade->width(), 460);
}

void TForm1::resizeEvent(QResizeEvent* evento) {
  QMainWindow::resizeEvent(evento);
  FormResize();
}

// The advertising column keeps to the right edge and the panel fills it to the bottom; the
// panel is always kDistanciaPainelPublicidade taller than the label.
void TForm1::FormResize() {
  const QWidget* central = centralWidget();
  if (central == nullptr || Label_Publicidade == nullptr) return;
  const int esquerda = central->width() - kLarguraPublicidade - 4;
  const int altura_painel = std::max(central->height() - 17 - 3, 0);
  Label_Publicidade->setGeometry(esquerda, 3, kLarguraPublicidade,
                                 altura_painel - kDistanciaPainelPublicidade);
  IpHtmlPanel_Publicidade->setGeometry(Label_Publicidade->x(), 17, kLarguraPublicidade,
                                       Label_Publicidade->height() + kDistanciaPainelPublicidade);
}

void TForm1::closeEvent(QCloseEvent* evento) {
  FormClose();
  evento->accept();
}

void TForm1::FormClose() {}

void TForm1::MM_fecharClick() {
  close();
}

void TForm1::Image_logoClick() {
  // A desktop without a browser simply does nothing.
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(build_config::kEnderecoSite)));
}

bool TForm1::AtalhoDoMenuPrincipal(const QKeyEvent& tecla) const {
  const QKeySequence sequencia(tecla.keyCombination());
  for (const QMenu* menu : menuBar()->findChildren<QMenu*>()) {
    for (const QAction* acao : menu->actions()) {
      if (acao->isEnabled() && !acao->shortcut().isEmpty() &&
          acao->shortcut().matches(sequencia) == QKeySequence::ExactMatch) {
        return true;
      }
    }
  }
  return false;
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
  // Text fields claim keys such as Ctrl+A for themselves; the main menu's shortcuts win.
  if (evento->type() == QEvent::ShortcutOverride &&
      AtalhoDoMenuPrincipal(*static_cast<QKeyEvent*>(evento))) {
    evento->ignore();
    return true;
  }
  if (objeto == Image_logo) {
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
        Image_logo->rect().contains(static_cast<QMouseEvent*>(evento)->position().toPoint())) {
      Image_logoClick();
      return true;
    }
    return QMainWindow::eventFilter(objeto, evento);
  }
  for (int i = 0; i < kQtdCampos; ++i) {
    if (objeto != Edit_Valor[i]) continue;
    if (evento->type() == QEvent::FocusIn) {
      Edit_ValorEnter(i);
    } else if (evento->type() == QEvent::FocusOut) {
      // Opening a menu or switching to another window does not leave the field.
      const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
      if (motivo != Qt::PopupFocusReason && motivo != Qt::MenuBarFocusReason &&
          motivo != Qt::ActiveWindowFocusReason) {
        Edit_ValorExit(i);
      }
    }
    break;
  }
  return QMainWindow::eventFilter(objeto, evento);
}

void TForm1::PTraduzir(std::string_view codigo_idioma) {
  const std::vector<EntradaCatalogo> entradas = EntradasDaJanela(Janela::TForm1, codigo_idioma);
  if (entradas.empty()) return;
  for (const EntradaCatalogo& entrada : entradas) {
    switch (entrada.tipo) {
      case TipoEntrada::Componente:
        AplicarTextoComponente(entrada.nome, ParaQString(entrada.texto));
        break;
      case TipoEntrada::Mensagem:
        Mensagens_.Definir(entrada.nome, entrada.texto);
        break;
      case TipoEntrada::Lista:
        if (auto* lista = findChild<QComboBox*>(QString::fromStdString(entrada.nome))) {
          lista->clear();
          for (const std::string& item : entrada.itens) lista->addItem(ParaQString(item));
        }
        break;
      case TipoEntrada::Titulo:
        setWindowTitle(ParaQString(entrada.texto));
        break;
    }
  }
  CodigoIdioma_ = std::string(codigo_idioma);
}

void TForm1::AplicarTextoComponente(const std::string& nome, const QString& texto) {
  DefinirLegenda(findChild<QObject*>(QString::fromStdString(nome)), texto);
}

}  // namespace orvanta::ui
