#include "settings/ui/tform6.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <memory>

#include "shell/ui/text_conversion.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/events.hpp"
#include "support/ui/temp_folder.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/clipped_texts.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::teste;

class TForm6Teste : public ::testing::Test {
 protected:
  void TearDown() override { form_.reset(); }

  // Creates the window after the test has put its files in place.
  void Abrir() {
    form_ = std::make_unique<TForm6>(dialogos_);
    AtivarJanela(form_.get());
  }

  template <typename T>
  T* Filho(const char* nome) const {
    return teste::Filho<T>(form_.get(), nome);
  }
  QComboBox* SimboloD() const { return Filho<QComboBox>("ComboBox6_SimboloD"); }
  QComboBox* SimboloA() const { return Filho<QComboBox>("ComboBox6_SimboloA"); }
  QComboBox* Agrupamento() const { return Filho<QComboBox>("ComboBox6_Agrupamento"); }
  QComboBox* Zero() const { return Filho<QComboBox>("ComboBox6_Zero"); }
  QSpinBox* CasasD() const { return Filho<QSpinBox>("SpinEdit6_CasasD"); }
  QCheckBox* OcultarD() const { return Filho<QCheckBox>("CheckBox6_OcultarD"); }
  QString Positivo() const { return Filho<QLineEdit>("Edit6_Positivo")->text(); }
  QString Negativo() const { return Filho<QLineEdit>("Edit6_Negativo")->text(); }
  static QStringList Itens(const QComboBox* lista) {
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i) itens << lista->itemText(i);
    return itens;
  }
  // Types a symbol into a list as the user does (the list holds at most one character).
  static void DigitarSimbolo(QComboBox* lista, const QString& simbolo) {
    Focar(lista);
    lista->lineEdit()->selectAll();
    lista->lineEdit()->insert(simbolo);
  }

  PastaTrabalho pasta_;
  DialogosRoteirizados dialogos_;
  std::unique_ptr<TForm6> form_;
};

TEST_F(TForm6Teste, WithoutConfigIniTheControlsStartAtTheDefaults) {
  Abrir();
  EXPECT_EQ(form_->size(), QSize(312, 365));
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_EQ(SimboloD()->currentText(), U(","));
  EXPECT_EQ(CasasD()->value(), 2);
  EXPECT_EQ(CasasD()->minimum(), 1);
  EXPECT_EQ(CasasD()->maximum(), 7);
  EXPECT_FALSE(OcultarD()->isChecked());
  EXPECT_EQ(SimboloA()->currentText(), U("."));
  EXPECT_EQ(Agrupamento()->currentIndex(), 1);
  EXPECT_EQ(Zero()->currentIndex(), 0);
  EXPECT_EQ(Itens(SimboloD()), (QStringList{",", ";", ".", " "}));
  EXPECT_EQ(Itens(Agrupamento()),
            (QStringList{"123456789", "123.456.789", "12.34.56.78", "12.34.56.789"}));
  EXPECT_EQ(Itens(Zero()), (QStringList{"0,73", ",73"}));
  EXPECT_EQ(Positivo(), U("123.456.789,57"));
  EXPECT_EQ(Negativo(), U("-123.456.789,57"));
  EXPECT_EQ(QApplication::focusWidget(), Filho<QLineEdit>("Edit6_Positivo"));
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 0);
  EXPECT_FALSE(pasta_.Ler("CONFIG.INI").has_value()) << "opening creates no file";
  EXPECT_TRUE(dialogos_.mensagens.empty());
}

TEST_F(TForm6Teste, ControlsAreLoadedFromTheStoredLine) {
  struct Caso {
    const char* conteudo;
    const char* simbolo_d;
    int casas;
    bool ocultar;
    const char* simbolo_a;
    int agrupamento;
    int zero;
    QStringList itens_zero;
    const char* positivo;
  };
  const Caso casos[] = {
      // Equal symbols at 1 and 4: the grouping symbol shows ".".
      {",2N,10\r\n", ",", 2, false, ".", 1, 0, {"0,73", ",73"}, "123.456.789,57"},
      // A digit at 2 leaves the places at 2.
      {",9N.10\r\n", ",", 2, false, ".", 1, 0, {"0,73", ",73"}, "123.456.789,57"},
      // ";" at 1 relabels the leading-zero entries.
      {";2N.10\r\n", ";", 2, false, ".", 1, 0, {"0;73", ";73"}, "123.456.789;57"},
      {".4S,31\r\nextra\r\n", ".", 4, true, ",", 3, 1, {"0.73", ".73"}, "12,34,56,789.5673"},
      // A digit at 1 becomes "," before position 4 is compared with it.
      {"7", ",", 2, false, ".", 1, 0, {"0,73", ",73"}, "123.456.789,57"},
      {"72n,0", ",", 2, false, ".", 1, 0, {"0,73", ",73"}, "123.456.789,57"},  // too short
      {"72n,09", ",", 2, false, ".", 0, 0, {"0,73", ",73"}, "123456789,57"},
      {"", ",", 2, false, ".", 1, 0, {"0,73", ",73"}, "123.456.789,57"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.conteudo);
    pasta_.Escrever("CONFIG.INI", caso.conteudo);
    Abrir();
    EXPECT_EQ(SimboloD()->currentText(), U(caso.simbolo_d));
    EXPECT_EQ(CasasD()->value(), caso.casas);
    EXPECT_EQ(OcultarD()->isChecked(), caso.ocultar);
    EXPECT_EQ(SimboloA()->currentText(), U(caso.simbolo_a));
    EXPECT_EQ(Agrupamento()->currentIndex(), caso.agrupamento);
    EXPECT_EQ(Zero()->currentIndex(), caso.zero);
    EXPECT_EQ(Itens(Zero()), caso.itens_zero);
    // The grouping entries keep their "." pictures until the grouping list is left.
    EXPECT_EQ(Agrupamento()->itemText(1), U("123.456.789"));
    EXPECT_EQ(Positivo(), U(caso.positivo));
    EXPECT_EQ(Negativo(), U("-") + U(caso.positivo));
  }
  EXPECT_TRUE(dialogos_.mensagens.empty()) << "filling the lists shows no message";
}

TEST_F(TForm6Teste, LeavingTheSymbolListsRepairsAndRelabels) {
  Abrir();
  DigitarSimbolo(SimboloD(), U("5"));
  EXPECT_EQ(SimboloD()->currentText(), U("5")) << "repaired only on leaving";
  Focar(CasasD());
  EXPECT_EQ(SimboloD()->currentText(), U(","));
  EXPECT_EQ(Itens(Zero()), (QStringList{"0,73", ",73"}));

  DigitarSimbolo(SimboloD(), U(" "));
  Focar(CasasD());
  EXPECT_EQ(Itens(Zero()), (QStringList{"0 73", " 73"}));
  EXPECT_EQ(Positivo(), U("123.456.789 57"));

  DigitarSimbolo(SimboloA(), U(";"));
  EXPECT_EQ(Itens(Agrupamento()).at(1), U("123.456.789")) << "relabelled only on leaving";
  Focar(Agrupamento());
  EXPECT_EQ(Itens(Agrupamento()),
            (QStringList{"123456789", "123;456;789", "12;34;56;78", "12;34;56;789"}));
  EXPECT_EQ(Agrupamento()->currentIndex(), 1);
  EXPECT_EQ(Positivo(), U("123;456;789 57"));

  DigitarSimbolo(SimboloA(), U("-"));
  Focar(Zero());
  EXPECT_EQ(SimboloA()->currentText(), U("."));
  EXPECT_EQ(Itens(Agrupamento()).at(3), U("12.34.56.789"));
  EXPECT_TRUE(dialogos_.mensagens.empty()) << "different, non-empty symbols need no warning";
}

TEST_F(TForm6Teste, OnlyTheLeaveHandlersRefreshThePreview) {
  Abrir();
  Focar(CasasD());
  OcultarD()->setChecked(true);
  CasasD()->setValue(5);
  Agrupamento()->setCurrentIndex(0);  // the list is still not left
  Zero()->setCurrentIndex(1);
  EXPECT_EQ(Positivo(), U("123.456.789,57"));
  Focar(OcultarD());
  EXPECT_EQ(Positivo(), U("123456789,56734"));
  EXPECT_EQ(Negativo(), U("-123456789,56734"));

  Focar(Agrupamento());
  Agrupamento()->setCurrentIndex(3);
  EXPECT_EQ(Positivo(), U("123456789,56734"));
  Focar(Zero());
  EXPECT_EQ(Positivo(), U("12.34.56.789,56734"));
}

TEST_F(TForm6Teste, SymbolMessagesWarnWithoutChangingAnything) {
  Abrir();
  dialogos_.mensagens_esperadas = 3;
  DigitarSimbolo(SimboloA(), U(","));
  ASSERT_EQ(dialogos_.mensagens.size(), 1u);
  EXPECT_EQ(dialogos_.mensagens[0].texto,
            U("The decimal symbol should not be equal to the symbol grouping of digits."));
  EXPECT_EQ(dialogos_.mensagens[0].titulo, U("Orvanta - LCM and GCD"));
  EXPECT_EQ(SimboloA()->currentText(), U(","));

  Focar(SimboloD());
  SimboloD()->lineEdit()->clear();
  ASSERT_EQ(dialogos_.mensagens.size(), 2u);
  EXPECT_EQ(dialogos_.mensagens[1].texto, U("This field can not be empty."));

  // Picking the same entry in both lists warns too.
  SimboloD()->setCurrentIndex(0);
  ASSERT_EQ(dialogos_.mensagens.size(), 3u);
  EXPECT_EQ(dialogos_.mensagens[2].texto, dialogos_.mensagens[0].texto);

  // Saving resolves the equal symbols.
  Clicar(Filho<QPushButton>("Button6_Salvar"));
  EXPECT_EQ(pasta_.Ler("CONFIG.INI"), std::string(",2N.10\r\n"));
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 1);
}

TEST_F(TForm6Teste, SaveWritesTheLineAndKeepsTheOtherLines) {
  pasta_.Escrever("CONFIG.INI", ",2N.10\r\nsegunda linha\r\n");
  Abrir();
  DigitarSimbolo(SimboloA(), U(" "));
  DigitarSimbolo(SimboloD(), U("."));
  Focar(CasasD());
  CasasD()->setValue(3);
  OcultarD()->setChecked(true);
  Focar(Agrupamento());
  Agrupamento()->setCurrentIndex(2);
  Zero()->setCurrentIndex(1);
  Clicar(Filho<QPushButton>("Button6_Salvar"));
  EXPECT_EQ(pasta_.Ler("CONFIG.INI"), std::string(".3S 21\r\nsegunda linha\r\n"));
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 1);
  EXPECT_TRUE(form_->isVisible()) << "the main window closes it";
  EXPECT_TRUE(dialogos_.mensagens.empty());
}

TEST_F(TForm6Teste, AFailedSaveShowsTheErrorAndKeepsTheWindowUndecided) {
  pasta_.Escrever("LC.INI", "ES\r\nAR\r\n");
  pasta_.CriarPasta("CONFIG.INI");
  Abrir();
  dialogos_.mensagens_esperadas = 1;
  Clicar(Filho<QPushButton>("Button6_Salvar"));
  ASSERT_EQ(dialogos_.mensagens.size(), 1u);
  EXPECT_EQ(dialogos_.mensagens[0].icone, Dialogos::Icone::Erro);
  EXPECT_TRUE(
      dialogos_.mensagens[0].texto.startsWith(U("No se pudo guardar el archivo CONFIG.INI: ")))
      << dialogos_.mensagens[0].texto.toStdString();
  EXPECT_EQ(dialogos_.mensagens[0].texto.count(U("CONFIG.INI")), 1) << "the file named once";
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 0);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(TForm6Teste, ExitNotSaveWritesNothing) {
  Abrir();
  DigitarSimbolo(SimboloD(), U(";"));
  Clicar(Filho<QPushButton>("Button6_NSalvar"));
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 2);
  EXPECT_FALSE(pasta_.Ler("CONFIG.INI").has_value());
}

TEST_F(TForm6Teste, ClosingReportsItAndSetsNoOutcome) {
  Abrir();
  int fechada = 0;
  QObject::connect(form_.get(), &TForm6::Fechada, [&fechada] { ++fechada; });
  form_->close();
  EXPECT_EQ(fechada, 1);
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(form_->Tag_Button6_Salvar(), 0);
}

TEST_F(TForm6Teste, LanguageComesFromTheFirstLineOfLcIniOnly) {
  const struct {
    const char* conteudo;
    const char* salvar;
    const char* aba;
    const char* vazio;
  } casos[] = {
      {nullptr, "Save and Exit", "Formatting numbers", "This field can not be empty."},
      {"PT\r\nXX\r\n", "Salvar e Sair", "Formatação numérica",
       "Este campo não pode ser igual a vazio."},
      {"x=ES", "Guardar y salir", "Formateo de números", "Este campo no puede estar vacío."},
      {"pt\r\nBR\r\n", "Save and Exit", "Formatting numbers", "This field can not be empty."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.salvar);
    if (caso.conteudo != nullptr) pasta_.Escrever("LC.INI", caso.conteudo);
    Abrir();
    EXPECT_EQ(Filho<QPushButton>("Button6_Salvar")->text(), U(caso.salvar));
    auto* paginas = Filho<QTabWidget>("PageControl6_Configuracoes");
    ASSERT_EQ(paginas->count(), 1);
    EXPECT_EQ(paginas->tabText(0), U(caso.aba));
    EXPECT_EQ(ParaQString(form_->Mensagens().Msg_CampoVazio), U(caso.vazio));
  }
}

TEST_F(TForm6Teste, EveryTextIsWholeInEachLanguage) {
  for (const char* idioma : {"EN", "ES", "PT"}) {
    SCOPED_TRACE(idioma);
    pasta_.Escrever("LC.INI", std::string(idioma) + "\r\nBR\r\n");
    pasta_.Escrever("CONFIG.INI", ",7N.30\r\n");  // the widest preview
    Abrir();
    EXPECT_EQ(form_->size(), QSize(312, 365));
    EXPECT_EQ(TextosCortados(*form_), QStringList{});
  }
}

}  // namespace
}  // namespace orvanta::ui
