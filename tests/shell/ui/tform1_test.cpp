#include "shell/ui/tform1.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>
#include <memory>
#include <string>

#include "build_config.hpp"
#include "calculation/calculation_block.hpp"
#include "calculation/calculation_texts.hpp"
#include "shell/ui/result_view.hpp"
#include "support/text_and_data.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"

namespace orvanta::ui {
namespace {

using orvanta::teste::Cp;
using namespace orvanta::ui::teste;

std::string LerDado(const char* nome) {
  QFile arquivo(QStringLiteral(ORVANTA_TEST_DATA_DIR "/") + QString::fromLatin1(nome));
  if (!arquivo.open(QIODevice::ReadOnly)) return {};
  return arquivo.readAll().toStdString();
}

class TForm1Teste : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm1>(dialogos_);
    AtivarJanela(form_.get());
    ASSERT_EQ(QApplication::activeWindow(), form_.get());
  }

  void TearDown() override {
    EXPECT_TRUE(dialogos_.mensagens.empty());
    form_.reset();
  }

  template <typename T>
  T* Filho(const char* nome) const {
    return teste::Filho<T>(form_.get(), nome);
  }
  QLineEdit* Campo(int numero) const {
    return Filho<QLineEdit>(
        QStringLiteral("Edit_Valor%1").arg(numero, 2, 10, QLatin1Char('0')).toLatin1().constData());
  }
  SynEditResultado* Vista() const { return Filho<SynEditResultado>("SynEdit_Resultado"); }
  QComboBox* Lista() const { return Filho<QComboBox>("ComboBox_Calculo"); }
  std::string TextoVista() const { return Vista()->Texto(); }
  const std::vector<std::string>& LinhasBuffer() const { return form_->Buffer_Calculos().Linhas(); }
  void Marcar(std::initializer_list<const char*> caixas) {
    for (const char* nome : caixas) Filho<QCheckBox>(nome)->setChecked(true);
  }
  void MarcarTodas() {
    Marcar({"CheckBox_Fatoracao", "CheckBox_MMC", "CheckBox_MDC", "CheckBox_DS"});
  }
  // Types into a field and tabs away, as the user does.
  void Preencher(int numero, const QString& texto) {
    Digitar(Campo(numero), texto);
    Focar(Filho<QComboBox>("ComboBox_Calculo"));
  }
  void Calcular() { Pressionar(Qt::Key_F5); }
  std::string BlocoEsperado(std::string_view numero, TextosCampos textos,
                            FlagsOperacoes flags) const {
    const TextosCalculo en = *TextosCalculoDoIdioma("EN");
    const BlocoCalculo bloco =
        Montar_Bloco(numero, textos, flags, ContextoCalculo{kLinhaConfigPadrao, en});
    return TextoDoBloco(bloco.linhas);
  }

  DialogosRoteirizados dialogos_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(TForm1Teste, StartsAsTheMainWindowOfAFreshDocument) {
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("Orvanta - LCM and GCD"));
  EXPECT_EQ(form_->size(), QSize(780, 500));
  EXPECT_EQ(form_->minimumSize(), QSize(780, 500));
  EXPECT_EQ(QApplication::focusWidget(), Vista());

  EXPECT_EQ(Lista()->count(), 2);
  EXPECT_EQ(Lista()->itemText(0), QStringLiteral("(---------)"));
  EXPECT_EQ(Lista()->currentText(), QStringLiteral("1"));
  EXPECT_FALSE(Lista()->isEditable());
  EXPECT_EQ(Filho<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
  EXPECT_EQ(form_->Buffer_Calculos().Texto(), kTexto_Inicial);
  EXPECT_TRUE(form_->Edit_Ativo().empty());
  EXPECT_EQ(form_->CodigoIdioma(), "EN");
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Campo(i)->text(), QStringLiteral("0"));
  EXPECT_TRUE(Filho<QPushButton>("Button_Calcular")->font().bold());
  EXPECT_EQ(Filho<QLabel>("Image_logo")->size(), QSize(136, 40));
  EXPECT_FALSE(Filho<QLabel>("Image_logo")->pixmap().isNull());
}

TEST_F(TForm1Teste, MenusCarryTheirCaptionsAndShortcuts) {
  // Commands of other areas are enabled by those areas once they work; these always are.
  struct Item {
    const char* nome;
    const char* texto;
    QKeySequence atalho;
    bool sempre_ativo;
  };
  const Item itens[] = {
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
  for (const Item& item : itens) {
    const QAction* acao = Filho<QAction>(item.nome);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->text(), QString::fromUtf8(item.texto)) << item.nome;
    EXPECT_EQ(acao->shortcut(), item.atalho) << item.nome;
    if (item.sempre_ativo) EXPECT_TRUE(acao->isEnabled()) << item.nome;
  }
  const char* menus[][2] = {{"MM_Arquivo", "File"},
                            {"MM_Calculo", "Calculation"},
                            {"MM_Opcao", "Options"},
                            {"MM_ajuda", "Help"}};
  for (const auto& [nome, titulo] : menus) {
    EXPECT_EQ(Filho<QMenu>(nome)->title(), QString::fromLatin1(titulo));
  }
  // The pop-up menu lists its four items in order.
  QStringList nomes;
  for (const QAction* acao : Filho<QMenu>("PopupMenu_Resultado")->actions()) {
    nomes << acao->objectName();
  }
  EXPECT_EQ(nomes, (QStringList{"MenuItem_Selecionar", "MenuItem_Copiar", "MenuItem_ConverterRTF",
                                "MenuItem_ConverterHTML"}));
}

TEST_F(TForm1Teste, LeavingAFieldShowsItsValueFormatted) {
  const struct {
    const char* digitado;
    const char* mostrado;
  } casos[] = {
      {"4096", "4.096"}, {"12,7", "12"}, {"abc", "0"},         {"", "0"},
      {"-15", "-15"},    {"1-5", "15"},  {"1.234,9", "1.234"}, {"5000000000", "5.000.000.000"}};
  for (const auto& caso : casos) {
    Digitar(Campo(3), QString::fromUtf8(caso.digitado));
    EXPECT_EQ(form_->Edit_Ativo(), "Edit_Valor03");
    EXPECT_EQ(Campo(3)->text(), QString::fromUtf8(caso.digitado)) << "not normalized while typing";
    Focar(Campo(4));
    EXPECT_EQ(Campo(3)->text(), QString::fromUtf8(caso.mostrado)) << caso.digitado;
    EXPECT_EQ(form_->Edit_Ativo(), "Edit_Valor04");
  }
  // The last field that had the focus is remembered when the focus moves elsewhere.
  Focar(Vista());
  EXPECT_EQ(form_->Edit_Ativo(), "Edit_Valor04");
}

TEST_F(TForm1Teste, F5ShowsTheSameWorkingAsTheCommandLine) {
  Preencher(1, QStringLiteral("12"));
  MarcarTodas();
  Digitar(Campo(2), QStringLiteral("18"));
  Calcular();
  const std::string dourado = LerDado("workings/12_18_en.txt");
  ASSERT_FALSE(dourado.empty());
  EXPECT_EQ(TextoVista(), dourado);
}

TEST_F(TForm1Teste, F5InAFieldUsesTheTextAsTyped) {
  Digitar(Campo(1), QStringLiteral("4096"));
  Calcular();
  EXPECT_EQ(Campo(1)->text(), QStringLiteral("4096"));
  EXPECT_EQ(QApplication::focusWidget(), Campo(1));
  EXPECT_EQ(LinhasBuffer()[2], "4096");
  EXPECT_EQ(TextoVista(), BlocoEsperado("1", {"4096", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                        {false, false, false, false}));
}

TEST_F(TForm1Teste, TheButtonLeavesTheFieldFirst) {
  Digitar(Campo(1), QStringLiteral("4096"));
  Marcar({"CheckBox_Fatoracao"});
  Clicar(Filho<QPushButton>("Button_Calcular"));
  EXPECT_EQ(Campo(1)->text(), QStringLiteral("4.096"));
  TextosCampos textos;
  textos.fill("0");
  textos[0] = "4.096";
  EXPECT_EQ(TextoVista(), BlocoEsperado("1", textos, {true, false, false, false}));
}

TEST_F(TForm1Teste, CalculateStoresTheInputsAsTypedAndResetsTooLargeValues) {
  Preencher(1, QStringLiteral("10"));
  Digitar(Campo(5), QStringLiteral("2147483648"));
  Digitar(Campo(7), QStringLiteral("-3"));
  Marcar({"CheckBox_Fatoracao", "CheckBox_MDC"});
  Calcular();

  const std::vector<std::string>& linhas = LinhasBuffer();
  ASSERT_EQ(linhas.size(), 13u);
  EXPECT_EQ(linhas[0], "1");
  EXPECT_EQ(linhas[1], "1");
  EXPECT_EQ(linhas[2], "10");
  EXPECT_EQ(linhas[6], "2147483648");
  EXPECT_EQ(linhas[8], "-3");
  EXPECT_EQ(linhas[12], "SNSN");
  EXPECT_EQ(Campo(5)->text(), QStringLiteral("0"));
  EXPECT_EQ(Campo(7)->text(), QStringLiteral("-3"));
  // A negative input makes the inputs invalid: the block holds the error text.
  EXPECT_NE(TextoVista().find("The decomposition in prime factors can  not  be"),
            std::string::npos);
}

TEST_F(TForm1Teste, CalculatingAgainReplacesTheBlockInPlace) {
  Preencher(1, QStringLiteral("12"));
  Calcular();
  const std::string bloco1 = TextoVista();
  Clicar(Filho<QPushButton>("Button_Calculo_Novo"));
  Preencher(1, QStringLiteral("7"));
  Marcar({"CheckBox_MMC"});
  Calcular();
  const std::string bloco2 = BlocoEsperado("2", {"7", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                           {false, true, false, false});
  EXPECT_EQ(TextoVista(), bloco1 + bloco2);

  Lista()->setCurrentIndex(1);
  Preencher(1, QStringLiteral("18"));
  Marcar({"CheckBox_Fatoracao"});
  Calcular();
  const std::string novo1 = BlocoEsperado("1", {"18", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                          {true, true, false, false});
  EXPECT_EQ(TextoVista(), novo1 + bloco2);
  EXPECT_EQ(LinhasBuffer()[2], "18");
  EXPECT_EQ(LinhasBuffer()[14], "7");
}

TEST_F(TForm1Teste, AddNewGrowsTheDocumentAndClearsTheInputs) {
  Preencher(1, QStringLiteral("12"));
  Marcar({"CheckBox_MMC"});
  Calcular();
  const std::string vista = TextoVista();

  Clicar(Filho<QPushButton>("Button_Calculo_Novo"));

  const std::vector<std::string>& linhas = LinhasBuffer();
  ASSERT_EQ(linhas.size(), 25u);
  EXPECT_EQ(linhas[0], "2");
  EXPECT_EQ(linhas[13], "2");
  for (std::size_t i = 14; i <= 24; ++i) EXPECT_EQ(linhas[i], "") << i;
  EXPECT_EQ(linhas[2], "12");
  EXPECT_EQ(Lista()->count(), 3);
  EXPECT_EQ(Lista()->currentIndex(), 2);
  EXPECT_EQ(Lista()->currentText(), QStringLiteral("2"));
  EXPECT_EQ(Filho<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [2]"));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Campo(i)->text(), QStringLiteral("0"));
  for (const char* caixa : {"CheckBox_Fatoracao", "CheckBox_MMC", "CheckBox_MDC", "CheckBox_DS"}) {
    EXPECT_FALSE(Filho<QCheckBox>(caixa)->isChecked()) << caixa;
  }
  EXPECT_EQ(TextoVista(), vista);
}

TEST_F(TForm1Teste, GoToShowsTheStoredInputsAndSelectsTheBlock) {
  Preencher(1, QStringLiteral("4096"));
  Preencher(2, QStringLiteral("1296"));
  Marcar({"CheckBox_Fatoracao", "CheckBox_MDC"});
  Calcular();
  Clicar(Filho<QPushButton>("Button_Calculo_Novo"));
  Preencher(1, QStringLiteral("9"));
  Calcular();

  Lista()->setCurrentIndex(1);
  Clicar(Filho<QPushButton>("Button_Calculo_Ir"));
  EXPECT_EQ(Filho<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
  EXPECT_EQ(Campo(1)->text(), QStringLiteral("4.096"));
  EXPECT_EQ(Campo(2)->text(), QStringLiteral("1.296"));
  EXPECT_EQ(Campo(3)->text(), QStringLiteral("0"));
  EXPECT_TRUE(Filho<QCheckBox>("CheckBox_Fatoracao")->isChecked());
  EXPECT_FALSE(Filho<QCheckBox>("CheckBox_MMC")->isChecked());
  EXPECT_TRUE(Filho<QCheckBox>("CheckBox_MDC")->isChecked());
  EXPECT_FALSE(Filho<QCheckBox>("CheckBox_DS")->isChecked());

  const std::string texto = TextoVista();
  const auto posicao = Localizar_Bloco(texto, "1");
  ASSERT_TRUE(posicao.has_value());
  EXPECT_EQ(Vista()->InicioSelecao(), 1u);
  EXPECT_EQ(Vista()->FimSelecao(), posicao->fim);
  const std::string selecionado = Vista()->TextoSelecionado();
  EXPECT_EQ(selecionado.rfind(Cp("Nº[1] Calculation"), 0), 0u);
  EXPECT_EQ(selecionado.substr(selecionado.size() - 43), std::string(kLinhaSeparadora) + "\r\n");

  // A calculation that was never calculated: zeros, no ticks, an empty selection at the end.
  Clicar(Filho<QPushButton>("Button_Calculo_Novo"));
  Lista()->setCurrentIndex(1);
  Clicar(Filho<QPushButton>("Button_Calculo_Ir"));
  Lista()->setCurrentIndex(3);
  Clicar(Filho<QPushButton>("Button_Calculo_Ir"));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Campo(i)->text(), QStringLiteral("0"));
  EXPECT_FALSE(Filho<QCheckBox>("CheckBox_Fatoracao")->isChecked());
  EXPECT_EQ(Vista()->InicioSelecao(), texto.size() + 1);
  EXPECT_EQ(Vista()->FimSelecao(), texto.size() + 1);
}

TEST_F(TForm1Teste, TheMarkerOfCalculation1NeverMatchesCalculation10) {
  for (int i = 2; i <= 10; ++i) Clicar(Filho<QPushButton>("Button_Calculo_Novo"));
  ASSERT_EQ(Lista()->currentText(), QStringLiteral("10"));
  Preencher(1, QStringLiteral("10"));
  Calcular();
  const std::string bloco10 = TextoVista();
  ASSERT_EQ(bloco10.rfind(Cp("Nº[10] Calculation"), 0), 0u);

  Lista()->setCurrentIndex(1);
  Preencher(1, QStringLiteral("1"));
  Calcular();
  const std::string bloco1 = BlocoEsperado("1", {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                           {false, false, false, false});
  EXPECT_EQ(TextoVista(), bloco10 + bloco1);

  Clicar(Filho<QPushButton>("Button_Calculo_Ir"));
  EXPECT_EQ(Vista()->InicioSelecao(), bloco10.size() + 1);
  EXPECT_EQ(Vista()->TextoSelecionado(), bloco1);
}

TEST_F(TForm1Teste, NothingHappensWithoutACurrentCalculation) {
  Preencher(1, QStringLiteral("12"));
  Calcular();
  const std::string vista = TextoVista();
  const std::vector<std::string> buffer = LinhasBuffer();

  Lista()->setCurrentIndex(0);
  Preencher(1, QStringLiteral("30"));
  Marcar({"CheckBox_MMC"});
  Calcular();
  Clicar(Filho<QPushButton>("Button_Calculo_Ir"));

  EXPECT_EQ(TextoVista(), vista);
  EXPECT_EQ(LinhasBuffer(), buffer);
  EXPECT_EQ(Campo(1)->text(), QStringLiteral("30"));
  EXPECT_TRUE(Filho<QCheckBox>("CheckBox_MMC")->isChecked());
  EXPECT_EQ(Filho<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
}

TEST_F(TForm1Teste, SelectAllAndCopyPutTheWholeResultOnTheClipboard) {
  Preencher(1, QStringLiteral("4096"));
  Preencher(2, QStringLiteral("1296"));
  Marcar({"CheckBox_Fatoracao"});
  Calcular();
  QApplication::clipboard()->clear();

  // Without a selection nothing is copied.
  Vista()->CursorNoInicio();
  Filho<QAction>("MenuItem_Copiar")->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());

  Focar(Campo(3));  // Ctrl+T works from anywhere in the window
  Pressionar(Qt::Key_T, Qt::ControlModifier);
  Filho<QAction>("MenuItem_Copiar")->trigger();
  QString esperado = QString::fromStdString(cp1252::ToUtf8(TextoVista()));
  esperado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  EXPECT_EQ(QApplication::clipboard()->text(), esperado);
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("2 × 2")));
}

TEST_F(TForm1Teste, LanguagesChangeCaptionsAndMessagesOnly) {
  form_->PTraduzir("es");
  EXPECT_EQ(Filho<QMenu>("MM_Arquivo")->title(), QStringLiteral("File"));
  form_->PTraduzir("ES");
  EXPECT_EQ(form_->CodigoIdioma(), "ES");
  EXPECT_EQ(Filho<QMenu>("MM_Arquivo")->title(), QStringLiteral("Archivo"));
  EXPECT_EQ(Filho<QAction>("MM_fechar")->text(), QStringLiteral("Cerrar"));
  EXPECT_EQ(Filho<QLabel>("Label_Calculo")->text(), QStringLiteral("Nº. cálculo:"));
  EXPECT_EQ(Filho<QGroupBox>("GroupBox_Operacao")->title(), QStringLiteral("Operaciones:"));
  EXPECT_EQ(Filho<QCheckBox>("CheckBox_DS")->text(), QStringLiteral("MCD - Por S.D."));
  EXPECT_EQ(Filho<QCheckBox>("CheckBox_MDC")->text(),
            QStringLiteral("Máximo Común Divisor - MCD "));
  // The label keeps its text until a command sets it again.
  EXPECT_EQ(Filho<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
  Clicar(Filho<QPushButton>("Button_Calculo_Ir"));
  EXPECT_EQ(Filho<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Cálculo actual [1]"));
  Calcular();
  EXPECT_EQ(TextoVista().rfind(Cp("Nº[1] Cálculo\r\n"), 0), 0u);
}

TEST_F(TForm1Teste, AdvertisingColumnFollowsTheRightEdge) {
  form_->resize(1000, 700);
  QApplication::processEvents();
  const QWidget* rotulo = Filho<QWidget>("Label_Publicidade");
  const QWidget* painel = Filho<QWidget>("IpHtmlPanel_Publicidade");
  const QWidget* central = form_->centralWidget();
  EXPECT_EQ(painel->width(), 120);
  EXPECT_EQ(painel->x(), rotulo->x());
  EXPECT_EQ(painel->geometry().right(), central->width() - 5);
  EXPECT_EQ(painel->height(), rotulo->height() + 444);
  EXPECT_EQ(painel->geometry().bottom(), central->height() - 4);
  // The result view takes the rest of the width.
  EXPECT_LT(Vista()->geometry().right(), painel->x());
}

TEST_F(TForm1Teste, MainMenuShortcutsWinOverTextFields) {
  // Ctrl+A is "select all" in a text field and "Open" in the menu; the menu wins.
  QAction* abrir = Filho<QAction>("MI_Abrir");
  QObject::disconnect(abrir, &QAction::triggered, nullptr, nullptr);
  abrir->setEnabled(true);
  int aberturas = 0;
  QObject::connect(abrir, &QAction::triggered, [&aberturas] { ++aberturas; });

  Digitar(Campo(1), QStringLiteral("12"));
  Pressionar(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(aberturas, 1);
  EXPECT_FALSE(Campo(1)->hasSelectedText());
  Focar(Vista());
  Pressionar(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(aberturas, 2);

  // A disabled command leaves the key to the field.
  abrir->setEnabled(false);
  Focar(Campo(1));
  Pressionar(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(aberturas, 2);
  EXPECT_EQ(Campo(1)->selectedText(), QStringLiteral("12"));
}

TEST_F(TForm1Teste, CloseEndsTheWindow) {
  Filho<QAction>("MM_fechar")->trigger();
  EXPECT_FALSE(form_->isVisible());
}

class AbridorDeEnderecos : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> abertos;
 public slots:
  void Abrir(const QUrl& url) { abertos << url; }
};

TEST_F(TForm1Teste, TheLogoOpensTheMakersSite) {
  const QUrl site(QString::fromUtf8(build_config::kEnderecoSite));
  AbridorDeEnderecos abridor;
  QDesktopServices::setUrlHandler(site.scheme(), &abridor, "Abrir");
  Clicar(Filho<QLabel>("Image_logo"));
  QDesktopServices::unsetUrlHandler(site.scheme());
  ASSERT_EQ(abridor.abertos.size(), 1);
  EXPECT_EQ(abridor.abertos.first(), site);
}

// Saves a picture of the window when ORVANTA_CAPTURA names a PNG file, for looking at the
// layout with real fonts (ORVANTA_CAPTURA_IDIOMA: the language, English by default).
TEST_F(TForm1Teste, Captura) {
  const QString caminho = qEnvironmentVariable("ORVANTA_CAPTURA");
  if (caminho.isEmpty()) GTEST_SKIP() << "ORVANTA_CAPTURA not set";
  const QString idioma = qEnvironmentVariable("ORVANTA_CAPTURA_IDIOMA", QStringLiteral("EN"));
  form_->PTraduzir(idioma.toStdString());
  Clicar(Filho<QPushButton>("Button_Calculo_Ir"));
  Preencher(1, QStringLiteral("4096"));
  Preencher(2, QStringLiteral("1296"));
  Preencher(3, QStringLiteral("729"));
  MarcarTodas();
  Calcular();
  Vista()->CursorNoInicio();
  QApplication::processEvents();
  EXPECT_TRUE(form_->grab().save(caminho));
}

}  // namespace
}  // namespace orvanta::ui

#include "tform1_test.moc"
