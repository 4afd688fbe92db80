#include "settings/ui/tform6.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calculation/number_format.hpp"
#include "document/text_file.hpp"
#include "localization/catalogue.hpp"
#include "localization/lc_ini.hpp"
#include "shell/ui/named_components.hpp"
#include "shell/ui/dialogs.hpp"
#include "shell/ui/text_conversion.hpp"

namespace orvanta::ui {

namespace {

constexpr int kLargura = 312;
constexpr int kAltura = 365;
constexpr double kValorExemplo = 123456789.567345;

QComboBox* CriarListaSimbolo(QWidget* pai, const char* nome) {
  QComboBox* lista = Criar<QComboBox>(pai, nome);
  lista->setEditable(true);
  lista->setInsertPolicy(QComboBox::NoInsert);
  lista->addItems(
      {QStringLiteral(","), QStringLiteral(";"), QStringLiteral("."), QStringLiteral(" ")});
  lista->lineEdit()->setMaxLength(1);
  return lista;
}

// Shows a text in a symbol list, selecting the entry that holds it when there is one.
void DefinirTexto(QComboBox* lista, const std::string& texto_cp1252) {
  const QString texto = ParaQString(texto_cp1252);
  const int indice = lista->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (indice >= 0) lista->setCurrentIndex(indice);
  lista->setEditText(texto);
}

void DefinirItens(QComboBox* lista, const auto& itens) {
  for (int i = 0; i < static_cast<int>(itens.size()); ++i) {
    lista->setItemText(i, ParaQString(itens[static_cast<std::size_t>(i)]));
  }
}

// Leaving a control: a click or Tab elsewhere in the window, not a menu or another window
// taking the focus for a while.
bool SaidaDeFoco(const QEvent* evento) {
  if (evento->type() != QEvent::FocusOut) return false;
  const Qt::FocusReason motivo = static_cast<const QFocusEvent*>(evento)->reason();
  return motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason;
}

}  // namespace

TForm6::TForm6(Dialogos& dialogos, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      dialogos_(dialogos) {
  setObjectName(QStringLiteral("TForm6"));
  setWindowTitle(QStringLiteral("TForm6"));
  CriarComponentes();
  setFixedSize(kLargura, kAltura);
  FormCreate();
}

TForm6::~TForm6() = default;

void TForm6::CriarComponentes() {
  PageControl6_Configuracoes = Criar<QTabWidget>(this, "PageControl6_Configuracoes");
  TabSheet6_Numerica = Criar<QWidget>(PageControl6_Configuracoes, "TabSheet6_Numerica");
  PageControl6_Configuracoes->addTab(TabSheet6_Numerica, QStringLiteral("TabSheet6_Numerica"));

  GroupBox6_Exemplo = Criar<QGroupBox>(TabSheet6_Numerica, "GroupBox6_Exemplo");
  GroupBox6_Exemplo->setTitle(QStringLiteral("GroupBox6_Exemplo"));
  Label6_Positivo = CriarRotulo(GroupBox6_Exemplo, "Label6_Positivo");
  Edit6_Positivo = Criar<QLineEdit>(GroupBox6_Exemplo, "Edit6_Positivo");
  Label6_Negativo = CriarRotulo(GroupBox6_Exemplo, "Label6_Negativo");
  Edit6_Negativo = Criar<QLineEdit>(GroupBox6_Exemplo, "Edit6_Negativo");
  for (QLineEdit* exemplo : {Edit6_Positivo, Edit6_Negativo}) {
    exemplo->setReadOnly(true);
    exemplo->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  }

  Label6_SimboloD = CriarRotulo(TabSheet6_Numerica, "Label6_SimboloD");
  ComboBox6_SimboloD = CriarListaSimbolo(TabSheet6_Numerica, "ComboBox6_SimboloD");
  Label6_CasasD = CriarRotulo(TabSheet6_Numerica, "Label6_CasasD");
  SpinEdit6_CasasD = Criar<QSpinBox>(TabSheet6_Numerica, "SpinEdit6_CasasD");
  SpinEdit6_CasasD->setRange(1, 7);
  SpinEdit6_CasasD->setValue(2);
  CheckBox6_OcultarD = Criar<QCheckBox>(TabSheet6_Numerica, "CheckBox6_OcultarD");
  CheckBox6_OcultarD->setText(QStringLiteral("CheckBox6_OcultarD"));
  Label6_SimboloA = CriarRotulo(TabSheet6_Numerica, "Label6_SimboloA");
  ComboBox6_SimboloA = CriarListaSimbolo(TabSheet6_Numerica, "ComboBox6_SimboloA");
  ComboBox6_SimboloA->setCurrentIndex(2);
  Label6_Agrupamento = CriarRotulo(TabSheet6_Numerica, "Label6_Agrupamento");
  // The grouping and leading-zero lists only offer their entries: the settings line holds one
  // digit for each, so a typed text could not be stored.
  ComboBox6_Agrupamento = Criar<QComboBox>(TabSheet6_Numerica, "ComboBox6_Agrupamento");
  const ControlesConfig iniciais;
  for (const std::string& item : iniciais.ItensAgrupamento) {
    ComboBox6_Agrupamento->addItem(ParaQString(item));
  }
  ComboBox6_Agrupamento->setCurrentIndex(1);
  Label6_Zero = CriarRotulo(TabSheet6_Numerica, "Label6_Zero");
  ComboBox6_Zero = Criar<QComboBox>(TabSheet6_Numerica, "ComboBox6_Zero");
  for (const std::string& item : iniciais.ItensZero) ComboBox6_Zero->addItem(ParaQString(item));
  ComboBox6_Zero->setCurrentIndex(0);

  Button6_Salvar = Criar<QPushButton>(this, "Button6_Salvar");
  Button6_Salvar->setText(QStringLiteral("Button6_Salvar"));
  Button6_NSalvar = Criar<QPushButton>(this, "Button6_NSalvar");
  Button6_NSalvar->setText(QStringLiteral("Button6_NSalvar"));

  // Labels may be long in some languages: they wrap rather than push the fields out.
  for (QLabel* rotulo :
       {Label6_SimboloD, Label6_CasasD, Label6_SimboloA, Label6_Agrupamento, Label6_Zero}) {
    rotulo->setWordWrap(true);
  }
  ComboBox6_SimboloD->setFixedWidth(56);
  SpinEdit6_CasasD->setFixedWidth(56);
  ComboBox6_SimboloA->setFixedWidth(56);
  ComboBox6_Agrupamento->setFixedWidth(112);
  ComboBox6_Zero->setFixedWidth(72);

  auto* grade_exemplo = new QGridLayout(GroupBox6_Exemplo);
  grade_exemplo->setContentsMargins(8, 4, 8, 8);
  grade_exemplo->setVerticalSpacing(4);
  grade_exemplo->addWidget(Label6_Positivo, 0, 0);
  grade_exemplo->addWidget(Edit6_Positivo, 0, 1);
  grade_exemplo->addWidget(Label6_Negativo, 1, 0);
  grade_exemplo->addWidget(Edit6_Negativo, 1, 1);
  grade_exemplo->setColumnStretch(1, 1);

  auto* pagina = new QVBoxLayout(TabSheet6_Numerica);
  pagina->setContentsMargins(8, 8, 8, 8);
  pagina->setSpacing(6);
  pagina->addWidget(GroupBox6_Exemplo);
  const auto linha = [pagina](QLabel* rotulo, QWidget* campo) {
    auto* caixa = new QHBoxLayout;
    caixa->setSpacing(6);
    caixa->addWidget(rotulo, 1);
    caixa->addWidget(campo, 0, Qt::AlignRight | Qt::AlignVCenter);
    pagina->addLayout(caixa);
  };
  linha(Label6_SimboloD, ComboBox6_SimboloD);
  linha(Label6_CasasD, SpinEdit6_CasasD);
  pagina->addWidget(CheckBox6_OcultarD);
  linha(Label6_SimboloA, ComboBox6_SimboloA);
  linha(Label6_Agrupamento, ComboBox6_Agrupamento);
  linha(Label6_Zero, ComboBox6_Zero);
  pagina->addStretch(1);

  auto* botoes = new QHBoxLayout;
  botoes->setSpacing(6);
  botoes->addWidget(Button6_Salvar, 1);
  botoes->addWidget(Button6_NSalvar, 1);

  auto* janela = new QVBoxLayout(this);
  janela->setContentsMargins(6, 6, 6, 6);
  janela->setSpacing(6);
  janela->addWidget(PageControl6_Configuracoes, 1);
  janela->addLayout(botoes);

  QWidget* ordem[] = {ComboBox6_SimboloD, SpinEdit6_CasasD,      CheckBox6_OcultarD,
                      ComboBox6_SimboloA, ComboBox6_Agrupamento, ComboBox6_Zero,
                      Button6_Salvar,     Button6_NSalvar};
  for (std::size_t i = 0; i + 1 < std::size(ordem); ++i) setTabOrder(ordem[i], ordem[i + 1]);

  connect(ComboBox6_SimboloD, &QComboBox::editTextChanged, this, &TForm6::ComboBox6_SimboloDChange);
  connect(ComboBox6_SimboloA, &QComboBox::editTextChanged, this, &TForm6::ComboBox6_SimboloAChange);
  connect(Button6_Salvar, &QPushButton::clicked, this, &TForm6::Button6_SalvarClick);
  connect(Button6_NSalvar, &QPushButton::clicked, this, &TForm6::Button6_NSalvarClick);
  for (QWidget* saida :
       {static_cast<QWidget*>(ComboBox6_SimboloD), static_cast<QWidget*>(ComboBox6_SimboloA),
        static_cast<QWidget*>(ComboBox6_Agrupamento), static_cast<QWidget*>(SpinEdit6_CasasD)}) {
    saida->installEventFilter(this);
  }
}

void TForm6::FormCreate() {
  PTraduzir(IdiomaJanelaSecundaria(LerLC()));
  MostrarControles(ControlesDaConfig(LerArquivo(std::string(kArquivoConfig))));
  Atualizar_Exemplo();
  Edit6_Positivo->setFocus(Qt::OtherFocusReason);
}

// Filling the lists from the stored line is not the user's change: no symbol messages.
void TForm6::MostrarControles(const ControlesConfig& controles) {
  const QSignalBlocker bloqueio_d(ComboBox6_SimboloD);
  const QSignalBlocker bloqueio_a(ComboBox6_SimboloA);
  DefinirTexto(ComboBox6_SimboloD, controles.SimboloD);
  SpinEdit6_CasasD->setValue(controles.CasasD);
  CheckBox6_OcultarD->setChecked(controles.OcultarD);
  DefinirTexto(ComboBox6_SimboloA, controles.SimboloA);
  DefinirItens(ComboBox6_Agrupamento, controles.ItensAgrupamento);
  ComboBox6_Agrupamento->setCurrentIndex(controles.Agrupamento);
  DefinirItens(ComboBox6_Zero, controles.ItensZero);
  ComboBox6_Zero->setCurrentIndex(controles.Zero);
}

void TForm6::PTraduzir(std::string_view codigo_idioma) {
  const std::vector<EntradaCatalogo> entradas = EntradasDaJanela(Janela::TForm6, codigo_idioma);
  for (const EntradaCatalogo& entrada : entradas) {
    const QString texto = ParaQString(entrada.texto);
    switch (entrada.tipo) {
      case TipoEntrada::Componente: {
        QObject* objeto = findChild<QObject*>(QString::fromStdString(entrada.nome));
        if (objeto == TabSheet6_Numerica) {
          PageControl6_Configuracoes->setTabText(
              PageControl6_Configuracoes->indexOf(TabSheet6_Numerica), texto);
        } else {
          DefinirLegenda(objeto, texto);
        }
        break;
      }
      case TipoEntrada::Mensagem:
        mensagens_.Definir(entrada.nome, entrada.texto);
        break;
      case TipoEntrada::Lista:
      case TipoEntrada::Titulo:
        break;
    }
  }
}

EscolhaConfig TForm6::Escolha() const {
  EscolhaConfig escolha;
  escolha.SimboloD = ParaCp1252(ComboBox6_SimboloD->currentText());
  escolha.CasasD = SpinEdit6_CasasD->value();
  escolha.OcultarD = CheckBox6_OcultarD->isChecked();
  escolha.SimboloA = ParaCp1252(ComboBox6_SimboloA->currentText());
  escolha.Agrupamento = ComboBox6_Agrupamento->currentIndex();
  escolha.Zero = ComboBox6_Zero->currentIndex();
  return escolha;
}

void TForm6::Atualizar_Exemplo() {
  const EscolhaConfig escolha = Escolha();
  const auto escrever = [&escolha](double valor) {
    return ParaQString(FormatNum(valor, escolha.SimboloA, escolha.SimboloD, escolha.Agrupamento,
                                 escolha.CasasD, escolha.Zero, escolha.OcultarD));
  };
  Edit6_Positivo->setText(escrever(kValorExemplo));
  Edit6_Negativo->setText(escrever(-kValorExemplo));
}

void TForm6::Avisar(const QString& texto) {
  dialogos_.Mensagem(this, ParaQString(kTituloPrograma), texto, Dialogos::Icone::Informacao);
}

void TForm6::MensagensDosSimbolos(const QComboBox* alterada) {
  if (ComboBox6_SimboloD->currentText() == ComboBox6_SimboloA->currentText()) {
    Avisar(ParaQString(mensagens_.Msg_SimbolosIguais));
  }
  if (alterada->currentText().isEmpty()) Avisar(ParaQString(mensagens_.Msg_CampoVazio));
}

void TForm6::ComboBox6_SimboloDChange() {
  MensagensDosSimbolos(ComboBox6_SimboloD);
}

void TForm6::ComboBox6_SimboloAChange() {
  MensagensDosSimbolos(ComboBox6_SimboloA);
}

void TForm6::ComboBox6_SimboloDExit() {
  const std::string simbolo = SimboloDAoSair(ParaCp1252(ComboBox6_SimboloD->currentText()));
  if (ParaQString(simbolo) != ComboBox6_SimboloD->currentText()) {
    DefinirTexto(ComboBox6_SimboloD, simbolo);
  }
  DefinirItens(ComboBox6_Zero, ItensZero(simbolo));
  Atualizar_Exemplo();
}

void TForm6::ComboBox6_SimboloAExit() {
  const std::string simbolo = SimboloAAoSair(ParaCp1252(ComboBox6_SimboloA->currentText()));
  if (ParaQString(simbolo) != ComboBox6_SimboloA->currentText()) {
    DefinirTexto(ComboBox6_SimboloA, simbolo);
  }
  DefinirItens(ComboBox6_Agrupamento, ItensAgrupamento(simbolo));
  Atualizar_Exemplo();
}

void TForm6::ComboBox6_AgrupamentoExit() {
  Atualizar_Exemplo();
}

void TForm6::SpinEdit6_CasasDExit() {
  Atualizar_Exemplo();
}

void TForm6::Button6_SalvarClick() {
  const std::string erro = Gravar_Config(Escolha());
  if (!erro.empty()) {
    // The core names the file in front of the reason; the message names it by itself.
    const std::string arquivo(kArquivoConfig);
    std::string motivo = erro;
    if (motivo.rfind(arquivo + ": ", 0) == 0) motivo.erase(0, arquivo.size() + 2);
    dialogos_.Mensagem(this, ParaQString(kTituloPrograma),
                       ParaQString(mensagens_.Msg_ErroGravar)
                           .arg(QString::fromStdString(arquivo), QString::fromLocal8Bit(motivo)),
                       Dialogos::Icone::Erro);
    return;
  }
  tag_salvar_ = 1;
}

void TForm6::Button6_NSalvarClick() {
  tag_salvar_ = 2;
}

bool TForm6::eventFilter(QObject* objeto, QEvent* evento) {
  if (SaidaDeFoco(evento)) {
    if (objeto == ComboBox6_SimboloD) {
      ComboBox6_SimboloDExit();
    } else if (objeto == ComboBox6_SimboloA) {
      ComboBox6_SimboloAExit();
    } else if (objeto == ComboBox6_Agrupamento) {
      ComboBox6_AgrupamentoExit();
    } else if (objeto == SpinEdit6_CasasD) {
      SpinEdit6_CasasDExit();
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void TForm6::closeEvent(QCloseEvent* evento) {
  FormClose();
  evento->accept();
}

void TForm6::FormClose() {
  emit Fechada();
}

}  // namespace orvanta::ui
