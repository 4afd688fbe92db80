#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculation/calculation_block.hpp"
#include "calculation/number_format.hpp"
#include "calculation/calculation_texts.hpp"
#include "document/text_file.hpp"
#include "shell/ui/path_conversion.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "support/text_and_data.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"

namespace orvanta::ui::teste {

// The main window, shown and active, in English, running in a fresh temporary working folder
// (which holds only LC.INI) with scripted dialogs. Every scripted answer must have been used by the
// end of the test.
class TForm1EmPasta : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pasta_.isValid());
    anterior_ = QDir::currentPath();
    QDir::setCurrent(pasta_.path());
    // A valid language file, so that no first-run language window joins in.
    GravarBytes(Caminho("LC.INI"), "EN\r\nOU\r\n");
    form_ = std::make_unique<TForm1>(dialogos_);
    AtivarJanela(form_.get());
  }

  void TearDown() override {
    form_.reset();
    QDir::setCurrent(anterior_);
    EXPECT_TRUE(dialogos_.respostas_pergunta.empty()) << "unused answers to the question";
    EXPECT_TRUE(dialogos_.respostas_abrir.empty()) << "unused answers to the open dialog";
    EXPECT_TRUE(dialogos_.respostas_salvar.empty()) << "unused answers to the save dialog";
    EXPECT_TRUE(dialogos_.respostas_calculadora.empty()) << "unused calculator answers";
    EXPECT_EQ(static_cast<int>(dialogos_.mensagens.size()), dialogos_.mensagens_esperadas);
  }

  template <typename T>
  T* Filho(const char* nome) const {
    return teste::Filho<T>(form_.get(), nome);
  }
  QLineEdit* Campo(int numero) const {
    return form_->findChild<QLineEdit*>(
        QStringLiteral("Edit_Valor%1").arg(numero, 2, 10, QLatin1Char('0')));
  }
  SynEditResultado* Vista() const { return Filho<SynEditResultado>("SynEdit_Resultado"); }
  QComboBox* Lista() const { return Filho<QComboBox>("ComboBox_Calculo"); }
  QString Rotulo() const { return Filho<QLabel>("Label_CalculoAtual")->text(); }
  std::string TextoVista() const { return Vista()->Texto(); }
  const std::vector<std::string>& LinhasBuffer() const { return form_->Buffer_Calculos().Linhas(); }
  QStringList ItensLista() const {
    QStringList itens;
    for (int i = 0; i < Lista()->count(); ++i) itens << Lista()->itemText(i);
    return itens;
  }
  QStringList CamposMostrados() const {
    QStringList textos;
    for (int i = 1; i <= 10; ++i) textos << Campo(i)->text();
    return textos;
  }
  FlagsOperacoes Marcas() const {
    return {Filho<QCheckBox>("CheckBox_Fatoracao")->isChecked(),
            Filho<QCheckBox>("CheckBox_MMC")->isChecked(),
            Filho<QCheckBox>("CheckBox_MDC")->isChecked(),
            Filho<QCheckBox>("CheckBox_DS")->isChecked()};
  }
  void Marcar(std::initializer_list<const char*> caixas) {
    for (const char* nome : caixas) Filho<QCheckBox>(nome)->setChecked(true);
  }

  // Types into a field and tabs away, as the user does.
  void Preencher(int numero, const QString& texto) {
    Digitar(Campo(numero), texto);
    Focar(Lista());
  }
  void Calcular() { Pressionar(Qt::Key_F5); }
  void AdicionarNovo() { Clicar(Filho<QPushButton>("Button_Calculo_Novo")); }

  // Three calculated calculations with different inputs and ticks.
  void MontarTresCalculos() {
    Preencher(1, QStringLiteral("12"));
    Preencher(2, QStringLiteral("18"));
    Marcar({"CheckBox_Fatoracao", "CheckBox_MMC", "CheckBox_MDC", "CheckBox_DS"});
    Calcular();
    AdicionarNovo();
    Preencher(1, QStringLiteral("4096"));
    Preencher(2, QStringLiteral("1296"));
    Preencher(4, QStringLiteral("729"));
    Marcar({"CheckBox_Fatoracao", "CheckBox_MMC"});
    Calcular();
    AdicionarNovo();
    Preencher(1, QStringLiteral("35"));
    Preencher(2, QStringLiteral("21"));
    Marcar({"CheckBox_MDC", "CheckBox_DS"});
    Calcular();
  }

  std::string BlocoEsperado(std::string_view numero, const TextosCampos& textos,
                            const FlagsOperacoes& flags) const {
    const TextosCalculo en = *TextosCalculoDoIdioma("EN");
    return TextoDoBloco(
        Montar_Bloco(numero, textos, flags, ContextoCalculo{kLinhaConfigPadrao, en}).linhas);
  }

  QString Caminho(const char* nome) const { return pasta_.filePath(QString::fromUtf8(nome)); }
  static std::optional<std::string> Bytes(const QString& caminho) {
    return LerArquivo(CaminhoDe(caminho));
  }
  static void GravarBytes(const QString& caminho, std::string_view bytes) {
    ASSERT_EQ(GravarArquivoAtomico(CaminhoDe(caminho), bytes), "");
  }
  static std::string Dado(const char* nome) {
    return LerArquivo(std::string(ORVANTA_TEST_DATA_DIR "/") + nome).value_or("<missing>");
  }
  // The names in the working folder, sorted.
  QStringList ArquivosDaPasta() const {
    return QDir(pasta_.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  }

  QTemporaryDir pasta_;
  QString anterior_;
  DialogosRoteirizados dialogos_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace orvanta::ui::teste
