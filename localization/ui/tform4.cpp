/*
 * Runs the language window, a small fixed-size form with a language box and a country box. The
 * constructor builds the controls, then reads LC.INI, translates the window and presets the boxes.
 * Picking a language translates the window at once and refills the country list, while leaving the
 * language box with an unknown text falls back to English. Saving judges the texts of both boxes
 * by the shared rules before it writes the file. The catalogue and the rules work on code page
 * 1252, so texts are converted on the way to and from the controls.
 */
#include "localization/ui/tform4.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include "localization/catalogue.hpp"
#include "localization/lc_ini.hpp"
#include "localization/countries.hpp"
#include "shell/ui/named_components.hpp"
#include "shell/ui/dialogs.hpp"
#include "shell/ui/text_conversion.hpp"

namespace orvanta::ui {

namespace {

// The size of the whole window in pixels. The control positions below are absolute and laid out
// for it, so a change here means moving them too.
constexpr int kLargura = 238;
constexpr int kAltura = 118;
constexpr int kAlturaLista = 23;

QComboBox* CriarLista(QWidget* pai, const char* nome) {
  QComboBox* lista = Criar<QComboBox>(pai, nome);
  // Editable, completing from its items (the default completer of an editable box), and what
  // is typed never becomes an item.
  lista->setEditable(true);
  lista->setInsertPolicy(QComboBox::NoInsert);
  return lista;
}

// Leaving a control: a click or Tab elsewhere in the window, not a menu or another window
// taking the focus for a while.
bool SaidaDeFoco(const QEvent* evento) {
  if (evento->type() != QEvent::FocusOut) return false;
  // The cast holds only because other event types have already returned. Opening the box's own
  // drop-down list gives the popup reason, so choosing from the list does not count as leaving the
  // box.
  const Qt::FocusReason motivo = static_cast<const QFocusEvent*>(evento)->reason();
  return motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason;
}

// Shrinks the font of a widget of fixed width until its text fits (desktop fonts differ).
void CaberNaLargura(QWidget* componente, const QFont& fonte_base) {
  // Starts from the base font each time, so a control shrunk for a long text grows back when the
  // next language has a shorter one.
  QFont fonte = fonte_base;
  componente->setFont(fonte);
  // Goes down in half points and stops at 6 even if the text is still too wide: from 9 it tries
  // 8.5, then 8. A font sized in pixels reports a point size of -1 and is left alone.
  while (componente->sizeHint().width() > componente->width() && fonte.pointSizeF() > 6.0) {
    fonte.setPointSizeF(fonte.pointSizeF() - 0.5);
    componente->setFont(fonte);
  }
}

// The same for an editable box whose widest item must fit in its text field.
void CaberItensNaLargura(QComboBox* lista) {
  QFont fonte = lista->font();
  // Asks the style for the text field's rectangle, because the arrow button takes part of the
  // box's width. The box must already have its final size, which is why its geometry is set before
  // this function is called.
  const auto cabe = [lista](const QFont& f) {
    QStyleOptionComboBox opcao;
    opcao.initFrom(lista);
    opcao.editable = true;
    opcao.rect = QRect(QPoint(0, 0), lista->size());
    const QRect campo = lista->style()->subControlRect(QStyle::CC_ComboBox, &opcao,
                                                       QStyle::SC_ComboBoxEditField, lista);
    const QFontMetrics medidas(f);
    for (int i = 0; i < lista->count(); ++i) {
      // A few pixels for the text field's own margins.
      if (medidas.horizontalAdvance(lista->itemText(i)) + 4 > campo.width()) return false;
    }
    return true;
  };
  while (!cabe(fonte) && fonte.pointSizeF() > 6.0) fonte.setPointSizeF(fonte.pointSizeF() - 0.5);
  lista->setFont(fonte);
}

}  // namespace

TForm4::TForm4(Dialogos& dialogos, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      dialogos_(dialogos) {
  setObjectName(QStringLiteral("TForm4"));
  setWindowTitle(QStringLiteral("TForm4"));
  setFixedSize(kLargura, kAltura);
  CriarComponentes();
  // Comes after the controls exist, since it fills and focuses them.
  FormCreate();
}

TForm4::~TForm4() = default;

void TForm4::CriarComponentes() {
  Image_logo = Criar<QLabel>(this, "Image_logo");
  Image_logo->setGeometry(3, 3, 136, 40);
  Image_logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image_logo->setPixmap(QPixmap(QStringLiteral(":/logo_orvanta.bmp")));

  Label_Idioma = Criar<QLabel>(this, "Label_Idioma");
  Label_Idioma->setTextFormat(Qt::PlainText);
  Label_Idioma->setText(QStringLiteral("Label_Idioma"));
  Label_Idioma->setGeometry(148, 8, 88, 16);

  ComboBox_Idioma = CriarLista(this, "ComboBox_Idioma");
  // The order matters: item 0 is English, which ComboBox_IdiomaExit selects again by its index.
  for (const std::string& entrada : EntradasIdioma())
    ComboBox_Idioma->addItem(ParaQString(entrada));
  ComboBox_Idioma->setCurrentIndex(0);
  ComboBox_Idioma->setGeometry(148, 24, 88, kAlturaLista);
  CaberItensNaLargura(ComboBox_Idioma);  // its items are never translated

  Label_Pais = Criar<QLabel>(this, "Label_Pais");
  Label_Pais->setTextFormat(Qt::PlainText);
  Label_Pais->setText(QStringLiteral("Label_Pais"));
  Label_Pais->setGeometry(3, 48, 233, 16);

  ComboBox_Pais = CriarLista(this, "ComboBox_Pais");
  ComboBox_Pais->setGeometry(3, 64, 233, kAlturaLista);
  ComboBox_Pais->setMaxVisibleItems(16);

  Button_Salvar = Criar<QPushButton>(this, "Button_Salvar");
  Button_Salvar->setText(QStringLiteral("Button_Salvar"));
  Button_Salvar->setGeometry(3, 88, 114, 28);
  Button_N_Salvar = Criar<QPushButton>(this, "Button_N_Salvar");
  Button_N_Salvar->setText(QStringLiteral("Button_N_Salvar"));
  Button_N_Salvar->setGeometry(121, 88, 114, 28);

  // The Tab order starts at the country box, goes through the two buttons and ends at the language
  // box, unlike the order in which the controls are created.
  setTabOrder(ComboBox_Pais, Button_Salvar);
  setTabOrder(Button_Salvar, Button_N_Salvar);
  setTabOrder(Button_N_Salvar, ComboBox_Idioma);

  // This signal comes from a choice by the user, not from setCurrentIndex, so presetting the box
  // in code does not translate the window a second time.
  connect(ComboBox_Idioma, &QComboBox::activated, this, &TForm4::ComboBox_IdiomaSelect);
  connect(Button_Salvar, &QPushButton::clicked, this, &TForm4::Button_SalvarClick);
  connect(Button_N_Salvar, &QPushButton::clicked, this, &TForm4::Button_N_SalvarClick);
  ComboBox_Idioma->installEventFilter(this);
}

void TForm4::FormCreate() {
  const LeituraLCJanelaIdioma leitura = LerLCJanelaIdioma(LerLC());
  // Must run before the preset: it clears and refills the country list, which would wipe a country
  // chosen earlier and leave findText nothing to find.
  PTraduzir(leitura.CodigoIdioma);
  if (leitura.predefinido) {
    const QString entrada = ParaQString(leitura.entrada_idioma);
    ComboBox_Idioma->setCurrentIndex(ComboBox_Idioma->findText(entrada, Qt::MatchExactly));
    ComboBox_Idioma->setEditText(entrada);
    const QString pais = ParaQString(leitura.nome_pais);
    ComboBox_Pais->setCurrentIndex(
        ComboBox_Pais->findText(pais, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Sets the text as well as the index, so the name still shows if the list holds no such item
    // and the index is -1.
    ComboBox_Pais->setEditText(pais);
  }
  ComboBox_Pais->setFocus(Qt::OtherFocusReason);
}

void TForm4::PTraduzir(std::string_view codigo_idioma) {
  const std::vector<EntradaCatalogo> entradas = EntradasDaJanela(Janela::TForm4, codigo_idioma);
  // A language without entries leaves the window as it was, with its present texts and country
  // list.
  if (entradas.empty()) return;
  for (const EntradaCatalogo& entrada : entradas) {
    switch (entrada.tipo) {
      case TipoEntrada::Titulo:
        setWindowTitle(ParaQString(entrada.texto));
        break;
      case TipoEntrada::Componente: {
        // Finds the control by its object name, so the names given in CriarComponentes must equal
        // those of the catalogue.
        DefinirLegenda(findChild<QObject*>(QString::fromStdString(entrada.nome)),
                       ParaQString(entrada.texto));
        break;
      }
      case TipoEntrada::Lista:
        if (entrada.nome == "ComboBox_Pais") {
          // The box shows the names in the desktop's alphabetical order; a country picked
          // before is lost.
          ComboBox_Pais->clear();
          for (const std::string& nome : OrdenarNomesPaises(entrada.itens)) {
            ComboBox_Pais->addItem(ParaQString(nome));
          }
          // Adding the first item to an empty box selects it. Clearing the selection keeps the
          // first country from passing for the user's choice.
          ComboBox_Pais->setCurrentIndex(-1);
          ComboBox_Pais->setEditText(ParaQString(entrada.texto));
        }
        break;
      case TipoEntrada::Mensagem:
        mensagens_.Definir(entrada.nome, entrada.texto);
        break;
    }
  }
  // Waits until all the captions are set, because the fitting measures the final texts.
  AjustarTextos();
}

void TForm4::AjustarTextos() {
  // The window's own font serves as the base, as the controls' fonts may already have been
  // reduced.
  const QFont fonte = font();
  for (QWidget* componente :
       std::initializer_list<QWidget*>{Label_Idioma, Label_Pais, Button_Salvar, Button_N_Salvar}) {
    CaberNaLargura(componente, fonte);
  }
}

void TForm4::Avisar(const std::string& texto_cp1252) {
  dialogos_.Mensagem(this, ParaQString(kTituloPrograma), ParaQString(texto_cp1252),
                     Dialogos::Icone::Informacao);
}

void TForm4::ComboBox_IdiomaSelect() {
  const std::string codigo = CodigoDaEntradaIdioma(ParaCp1252(ComboBox_Idioma->currentText()));
  if (!codigo.empty()) PTraduzir(codigo);
}

// Resets the box before the notice appears, so another loss of focus finds "English" and returns
// at the first test. The country picked so far is lost with the translation.
void TForm4::ComboBox_IdiomaExit() {
  if (!CodigoDaEntradaIdioma(ParaCp1252(ComboBox_Idioma->currentText())).empty()) return;
  PTraduzir("EN");
  ComboBox_Idioma->setCurrentIndex(0);
  ComboBox_Idioma->setEditText(ParaQString(EntradasIdioma()[0]));
  Avisar(Msg_EscolhaIdioma());
}

void TForm4::Button_SalvarClick() {
  const std::string entrada = ParaCp1252(ComboBox_Idioma->currentText());
  // Both boxes are editable, so their texts are judged and not their indexes: a country typed in
  // full counts like one picked from the list.
  const ResultadoSalvarLC regras =
      RegrasSalvarLC(entrada, ParaCp1252(ComboBox_Pais->currentText()));
  if (regras.acao != AcaoSalvarLC::Gravar) {
    if (!regras.mensagem.empty()) Avisar(regras.mensagem);
    return;
  }
  const std::string erro = GravarLC(regras.codigo_idioma, regras.codigo_pais);
  if (!erro.empty()) {
    // Shown in the language of the box's entry, like the window's other messages; the window
    // stays open and reports nothing.
    const std::string arquivo(kArquivoLC);
    std::string motivo = erro;
    // The message already names the file through "%1", so a leading file name with its colon and
    // space is cut from the reason, which would otherwise repeat it.
    if (motivo.rfind(arquivo + ": ", 0) == 0) motivo.erase(0, arquivo.size() + 2);
    // The two-argument arg replaces both marks in one pass, so a "%2" inside the file name is not
    // taken for a mark. Without a catalogue text, the message of the language last applied is
    // used.
    const QString texto =
        ParaQString(BuscarTexto(Janela::TForm4, "Msg_ErroGravar", regras.codigo_idioma)
                        .value_or(mensagens_.Msg_ErroGravar))
            .arg(QString::fromStdString(arquivo), QString::fromLocal8Bit(motivo));
    dialogos_.Mensagem(this, ParaQString(kTituloPrograma), texto, Dialogos::Icone::Erro);
    return;
  }
  // Reached only after a successful write; a refused choice or a failed write returns earlier.
  tag_salvar_ = 1;
}

void TForm4::Button_N_SalvarClick() {
  tag_n_salvar_ = 1;
}

bool TForm4::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == ComboBox_Idioma && SaidaDeFoco(evento)) ComboBox_IdiomaExit();
  // The event is passed on in either case, so the box still handles its own loss of focus.
  return QWidget::eventFilter(objeto, evento);
}

void TForm4::closeEvent(QCloseEvent* evento) {
  FormClose();
  evento->accept();
}

void TForm4::FormClose() {
  emit Fechada();
}

}  // namespace orvanta::ui
