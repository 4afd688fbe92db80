#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "localization/ui/tform4.hpp"
#include "settings/ui/tform6.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/events.hpp"
#include "support/ui/temp_folder.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/clipped_texts.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::teste;

// The main window started in a temporary working folder that the test fills first.
class JanelasTeste : public ::testing::Test {
 protected:
  void TearDown() override {
    form_.reset();
    EXPECT_EQ(static_cast<int>(dialogos_.mensagens.size()), dialogos_.mensagens_esperadas);
  }

  void Abrir() {
    form_ = std::make_unique<TForm1>(dialogos_);
    AtivarJanela(form_.get());
  }

  template <typename T>
  T* Filho(const QObject* dono, const char* nome) const {
    return teste::Filho<T>(dono, nome);
  }
  QAction* Acao(const char* nome) const { return Filho<QAction>(form_.get(), nome); }
  QTimer* Timer(const char* nome) const { return Filho<QTimer>(form_.get(), nome); }
  std::string TextoVista() const {
    return Filho<SynEditResultado>(form_.get(), "SynEdit_Resultado")->Texto();
  }
  QString RotuloCalculoAtual() const {
    return Filho<QLabel>(form_.get(), "Label_CalculoAtual")->text();
  }

  // Decomposes one number in the current calculation.
  void Decompor(const char* numero) {
    Filho<QLineEdit>(form_.get(), "Edit_Valor01")->setText(QString::fromLatin1(numero));
    Filho<QCheckBox>(form_.get(), "CheckBox_Fatoracao")->setChecked(true);
    form_->Button_CalcularClick();
  }

  // Picks a language and a country in the open language window and saves.
  void SalvarIdioma(int entrada, const char* pais) {
    TForm4* janela = form_->Form_Idioma();
    ASSERT_NE(janela, nullptr);
    AtivarJanela(janela);
    auto* idioma = Filho<QComboBox>(janela, "ComboBox_Idioma");
    Focar(idioma);
    while (idioma->currentIndex() < entrada) Pressionar(Qt::Key_Down, Qt::NoModifier, idioma);
    auto* paises = Filho<QComboBox>(janela, "ComboBox_Pais");
    Focar(paises);
    paises->setEditText(U(pais));
    Clicar(Filho<QPushButton>(janela, "Button_Salvar"));
    ASSERT_EQ(janela->Tag_Button_Salvar(), 1);
  }

  PastaTrabalho pasta_;
  DialogosRoteirizados dialogos_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(JanelasTeste, AValidLcIniSetsTheLanguageAndOpensNoWindow) {
  pasta_.Escrever("LC.INI", "ES\r\nAR\r\n");
  Abrir();
  QApplication::processEvents();
  EXPECT_EQ(form_->CodigoIdioma(), "ES");
  EXPECT_EQ(Acao("MI_Config")->text(), U("Configuración"));
  EXPECT_EQ(Filho<QMenu>(form_.get(), "MM_Opcao")->title(), U("Opciones"));
  EXPECT_EQ(RotuloCalculoAtual(), U("Cálculo actual [1]"));
  EXPECT_FALSE(form_->LC_Invalido());
  EXPECT_EQ(form_->ListaLC(), (std::vector<std::string>{"ES", "AR"}));
  EXPECT_EQ(form_->Sufixo_Publicidade(), "-ar");
  EXPECT_EQ(form_->Form_Idioma(), nullptr);
  EXPECT_FALSE(form_->Form4_Aberto());
  EXPECT_EQ(QApplication::activeWindow(), form_.get());
  EXPECT_TRUE(Acao("MI_Idioma")->isEnabled());
  EXPECT_TRUE(Acao("MI_Config")->isEnabled());
  for (const char* nome : {"Timer_Fechar_Form4", "Timer_Fechar_Form6"}) {
    EXPECT_EQ(Timer(nome)->interval(), 1000) << nome;
    EXPECT_FALSE(Timer(nome)->isActive()) << nome;
  }
}

TEST_F(JanelasTeste, WithoutAValidLcIniTheLanguageWindowFollowsTheStartUp) {
  const struct {
    const char* conteudo;  // nullptr: no file
    const char* sufixo;
  } casos[] = {{nullptr, "-ou-en"}, {"EN\r\nbr\r\n", "-br"}, {"", "-ou-en"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.sufixo);
    if (caso.conteudo != nullptr) pasta_.Escrever("LC.INI", caso.conteudo);
    Abrir();
    EXPECT_EQ(form_->CodigoIdioma(), "EN");
    EXPECT_EQ(Acao("MI_Config")->text(), U("Settings"));
    EXPECT_TRUE(form_->LC_Invalido());
    EXPECT_EQ(form_->Sufixo_Publicidade(), caso.sufixo);
    TForm4* janela = form_->Form_Idioma();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle(), U("Language Options"));
    EXPECT_TRUE(form_->Form4_Aberto());
    EXPECT_TRUE(Timer("Timer_Fechar_Form4")->isActive());
  }
}

TEST_F(JanelasTeste, ASavedLanguageReachesTheMainWindowButNotTheWrittenResults) {
  Abrir();
  Decompor("1234567");
  const std::string escrito = TextoVista();
  ASSERT_NE(escrito.find("1.234.567"), std::string::npos);

  SalvarIdioma(1, "Argentina");
  EXPECT_EQ(pasta_.Ler("LC.INI"), std::string("ES\r\nAR\r\n"));
  EXPECT_EQ(form_->CodigoIdioma(), "EN") << "nothing changes before the poll";

  form_->Timer_Fechar_Form4Timer();
  EXPECT_EQ(form_->CodigoIdioma(), "ES");
  EXPECT_EQ(Acao("MI_Idioma")->text(), U("Opciones de idioma"));
  EXPECT_EQ(Filho<QPushButton>(form_.get(), "Button_Calcular")->text(), U("Calcular"));
  EXPECT_FALSE(form_->LC_Invalido());
  EXPECT_EQ(form_->Sufixo_Publicidade(), "-ar");
  EXPECT_EQ(form_->Form_Idioma(), nullptr);
  EXPECT_FALSE(form_->Form4_Aberto());
  EXPECT_FALSE(Timer("Timer_Fechar_Form4")->isActive());
  EXPECT_EQ(TextoVista(), escrito);
  EXPECT_EQ(RotuloCalculoAtual(), U("Current calculation [1]"));

  // The next result is written in the new language, below the old one.
  form_->Button_Calculo_NovoClick();
  Decompor("12");
  EXPECT_EQ(TextoVista().substr(0, escrito.size()), escrito);
  EXPECT_NE(TextoVista().find("Resultados:", escrito.size()), std::string::npos);
}

TEST_F(JanelasTeste, LeavingTheLanguageWindowWithoutSavingChangesNothing) {
  Abrir();
  TForm4* janela = form_->Form_Idioma();
  ASSERT_NE(janela, nullptr);
  form_->Timer_Fechar_Form4Timer();
  EXPECT_EQ(form_->Form_Idioma(), janela) << "undecided: still waiting";
  Clicar(Filho<QPushButton>(janela, "Button_N_Salvar"));
  form_->Timer_Fechar_Form4Timer();
  EXPECT_EQ(form_->Form_Idioma(), nullptr);
  EXPECT_FALSE(form_->Form4_Aberto());
  EXPECT_FALSE(Timer("Timer_Fechar_Form4")->isActive());
  EXPECT_TRUE(form_->LC_Invalido());
  EXPECT_FALSE(pasta_.Ler("LC.INI").has_value());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the window is released
  EXPECT_TRUE(form_->findChildren<TForm4*>().isEmpty());
}

TEST_F(JanelasTeste, ASecondSettingsCommandFocusesTheOpenWindow) {
  pasta_.Escrever("LC.INI", "ES\r\nAR\r\n");
  Abrir();
  Acao("MI_Config")->trigger();
  TForm6* janela = form_->Form_Config();
  ASSERT_NE(janela, nullptr);
  EXPECT_TRUE(janela->isVisible());
  EXPECT_EQ(janela->windowTitle(), U("Configuración"));
  EXPECT_EQ(Filho<QPushButton>(janela, "Button6_Salvar")->text(), U("Guardar y salir"));
  EXPECT_TRUE(form_->Form6_Aberto());
  EXPECT_TRUE(Timer("Timer_Fechar_Form6")->isActive());
  // Centred on the main window, give or take the window frame.
  EXPECT_LE((janela->geometry().center() - form_->geometry().center()).manhattanLength(), 8);

  AtivarJanela(form_.get());
  Acao("MI_Config")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(form_->Form_Config(), janela);
  EXPECT_EQ(form_->findChildren<TForm6*>().size(), 1);
  EXPECT_EQ(QApplication::activeWindow(), janela);
}

TEST_F(JanelasTeste, AWindowClosedByItsTitleBarIsReplacedByTheNextCommand) {
  pasta_.Escrever("LC.INI", "EN\r\nBR\r\n");
  Abrir();
  Acao("MI_Config")->trigger();
  TForm6* primeira = form_->Form_Config();
  ASSERT_NE(primeira, nullptr);
  primeira->close();
  EXPECT_FALSE(form_->Form6_Aberto());
  EXPECT_FALSE(primeira->isVisible());
  form_->Timer_Fechar_Form6Timer();
  EXPECT_EQ(form_->Form_Config(), primeira) << "no outcome: still waiting";

  Acao("MI_Config")->trigger();
  TForm6* segunda = form_->Form_Config();
  EXPECT_NE(segunda, primeira);
  EXPECT_TRUE(form_->Form6_Aberto());
  Clicar(Filho<QPushButton>(segunda, "Button6_NSalvar"));
  form_->Timer_Fechar_Form6Timer();
  EXPECT_EQ(form_->Form_Config(), nullptr);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form_->findChildren<TForm6*>().isEmpty());
}

TEST_F(JanelasTeste, ASaveIsAppliedEvenWhenTheWindowWasClosedBeforeThePoll) {
  pasta_.Escrever("LC.INI", "EN\r\nBR\r\n");
  Abrir();
  Acao("MI_Config")->trigger();
  TForm6* janela = form_->Form_Config();
  ASSERT_NE(janela, nullptr);
  Filho<QComboBox>(janela, "ComboBox6_Zero")->setCurrentIndex(1);
  Clicar(Filho<QPushButton>(janela, "Button6_Salvar"));
  janela->close();
  Acao("MI_Config")->trigger();
  EXPECT_EQ(form_->Linha_Config(), ",2N.11");
  EXPECT_NE(form_->Form_Config(), nullptr);
  EXPECT_EQ(form_->Form_Config()->Tag_Button6_Salvar(), 0);
  EXPECT_TRUE(Timer("Timer_Fechar_Form6")->isActive());
}

TEST_F(JanelasTeste, ExitNotSaveDoesNotReloadTheSettings) {
  pasta_.Escrever("LC.INI", "EN\r\nBR\r\n");
  pasta_.Escrever("CONFIG.INI", ",2N.10\r\n");
  Abrir();
  Acao("MI_Config")->trigger();
  pasta_.Escrever("CONFIG.INI", ",2N.00\r\n");  // changed behind the program's back
  Clicar(Filho<QPushButton>(form_->Form_Config(), "Button6_NSalvar"));
  form_->Timer_Fechar_Form6Timer();
  EXPECT_EQ(form_->Form_Config(), nullptr);
  EXPECT_FALSE(form_->Form6_Aberto());
  EXPECT_FALSE(Timer("Timer_Fechar_Form6")->isActive());
  EXPECT_EQ(form_->Linha_Config(), ",2N.10");
}

TEST_F(JanelasTeste, SavedSettingsChangeOnlyTheNumbersWrittenAfterwards) {
  pasta_.Escrever("LC.INI", "EN\r\nBR\r\n");
  Abrir();
  EXPECT_EQ(form_->Linha_Config(), ",2N.10");
  Decompor("1234567");
  const std::string escrito = TextoVista();
  ASSERT_NE(escrito.find("1.234.567"), std::string::npos);

  Acao("MI_Config")->trigger();
  TForm6* janela = form_->Form_Config();
  ASSERT_NE(janela, nullptr);
  Filho<QComboBox>(janela, "ComboBox6_Agrupamento")->setCurrentIndex(0);
  Clicar(Filho<QPushButton>(janela, "Button6_Salvar"));
  ASSERT_EQ(janela->Tag_Button6_Salvar(), 1);
  EXPECT_EQ(form_->Linha_Config(), ",2N.10") << "nothing changes before the poll";

  form_->Timer_Fechar_Form6Timer();
  EXPECT_EQ(form_->Linha_Config(), ",2N.00");
  EXPECT_EQ(form_->Form_Config(), nullptr);
  EXPECT_FALSE(Timer("Timer_Fechar_Form6")->isActive());

  form_->Button_Calculo_NovoClick();
  Decompor("1234567");
  const std::string agora = TextoVista();
  EXPECT_EQ(agora.substr(0, escrito.size()), escrito) << "the earlier block keeps its grouping";
  EXPECT_EQ(agora.find("1.234.567", escrito.size()), std::string::npos);
  EXPECT_NE(agora.find("1234567", escrito.size()), std::string::npos);
}

TEST_F(JanelasTeste, AnInvalidCountryLeavesTheMainWindowInEnglishButNotTheSettings) {
  pasta_.Escrever("LC.INI", "PT\r\nXX\r\n");
  Abrir();
  EXPECT_EQ(form_->CodigoIdioma(), "EN");
  EXPECT_TRUE(form_->LC_Invalido());
  ASSERT_NE(form_->Form_Idioma(), nullptr);
  EXPECT_EQ(Filho<QLabel>(form_->Form_Idioma(), "Label_Pais")->text(), U("Country:"));
  Acao("MI_Config")->trigger();
  ASSERT_NE(form_->Form_Config(), nullptr);
  EXPECT_EQ(form_->Form_Config()->windowTitle(), U("Settings"));
  EXPECT_EQ(Filho<QPushButton>(form_->Form_Config(), "Button6_Salvar")->text(), U("Salvar e Sair"));
}

TEST_F(JanelasTeste, EveryTextOfTheMainWindowIsWholeInEachLanguage) {
  for (const char* idioma : {"EN", "ES", "PT"}) {
    SCOPED_TRACE(idioma);
    pasta_.Escrever("LC.INI", std::string(idioma) + "\r\nBR\r\n");
    Abrir();
    EXPECT_EQ(TextosCortados(*form_), QStringList{});
  }
}

}  // namespace
}  // namespace orvanta::ui
