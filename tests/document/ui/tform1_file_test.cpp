#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/document_file.hpp"
#include "document/recalculation.hpp"
#include "shell/ui/tform1_fixture.hpp"

namespace orvanta::ui::teste {
namespace {

using orvanta::teste::Cp;
using Resposta = Dialogos::Resposta;

const QString kTitulo = QStringLiteral("Orvanta - LCM and GCD");
const QString kFiltro = QStringLiteral("Orvanta (*.orvanta_lcm_gcd)|*.orvanta_lcm_gcd");

class ArquivoTeste : public TForm1EmPasta {
 protected:
  void Novo() { Pressionar(Qt::Key_N, Qt::ControlModifier); }
  void Abrir() { Pressionar(Qt::Key_A, Qt::ControlModifier); }
  void Salvar() { Pressionar(Qt::Key_S, Qt::ControlModifier); }
  void SalvarComo() { Pressionar(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier); }

  // Everything of the open document that a refused or abandoned command must leave alone.
  struct Estado {
    std::string vista;
    std::vector<std::string> buffer;
    QStringList itens;
    int atual;
    QString rotulo;
    QString arquivo;
    bool explicacao;
    QStringList campos;
    FlagsOperacoes marcas;
    bool operator==(const Estado&) const = default;
  };
  Estado EstadoAtual() const {
    return {TextoVista(),
            LinhasBuffer(),
            ItensLista(),
            Lista()->currentIndex(),
            Rotulo(),
            form_->Arquivo_Atual(),
            form_->Explicacao_Exibida(),
            CamposMostrados(),
            Marcas()};
  }

  void ExpectDocumentoEmBranco() {
    EXPECT_EQ(form_->Buffer_Calculos().Texto(), kTexto_Inicial);
    EXPECT_EQ(TextoVista(), "");
    EXPECT_EQ(ItensLista(), (QStringList{"(---------)", "1"}));
    EXPECT_EQ(Lista()->currentIndex(), 1);
    EXPECT_EQ(Rotulo(), QStringLiteral("Current calculation [1]"));
    EXPECT_FALSE(form_->Explicacao_Exibida());
    for (const QString& texto : CamposMostrados()) EXPECT_EQ(texto, QStringLiteral("0"));
    EXPECT_EQ(Marcas(), (FlagsOperacoes{false, false, false, false}));
  }
};

TEST_F(ArquivoTeste, ASavedDocumentOpensAgainWithTheSameViewAndBuffer) {
  MontarTresCalculos();
  const std::string vista = TextoVista();
  const std::vector<std::string> buffer = LinhasBuffer();
  ASSERT_EQ(buffer.size(), 37u);

  // Untitled: Save asks for a name.
  const QString arquivo = Caminho("três cálculos.orvanta_lcm_gcd");
  dialogos_.respostas_salvar.push_back(arquivo);
  Salvar();
  ASSERT_EQ(dialogos_.pedidos_salvar.size(), 1u);
  EXPECT_EQ(dialogos_.pedidos_salvar[0].titulo, kTitulo);
  EXPECT_EQ(dialogos_.pedidos_salvar[0].filtro, kFiltro);
  EXPECT_EQ(dialogos_.pedidos_salvar[0].sufixo_padrao, QStringLiteral(".orvanta_lcm_gcd"));
  EXPECT_EQ(dialogos_.pedidos_salvar[0].nome_proposto, QString());
  EXPECT_EQ(form_->Arquivo_Atual(), arquivo);
  EXPECT_EQ(Bytes(arquivo), JuntarLinhas(buffer));

  // New asks first (the document is changed), then offers Save As at once.
  dialogos_.respostas_pergunta.push_back(Resposta::Nao);
  dialogos_.respostas_salvar.push_back(std::nullopt);
  Novo();
  ASSERT_EQ(dialogos_.perguntas.size(), 1u);
  EXPECT_EQ(dialogos_.perguntas[0].titulo, QStringLiteral("Information System"));
  EXPECT_EQ(dialogos_.perguntas[0].texto,
            QStringLiteral("Want to save the current file, before creating a new one?"));
  EXPECT_EQ(dialogos_.pedidos_salvar.size(), 2u);
  ExpectDocumentoEmBranco();
  EXPECT_EQ(form_->Arquivo_Atual(), QString());

  // A blank document opens without the question.
  dialogos_.respostas_abrir.push_back(arquivo);
  Abrir();
  EXPECT_EQ(dialogos_.perguntas.size(), 1u);
  ASSERT_EQ(dialogos_.pedidos_abrir.size(), 1u);
  EXPECT_EQ(dialogos_.pedidos_abrir[0].titulo, kTitulo);
  EXPECT_EQ(dialogos_.pedidos_abrir[0].filtro, kFiltro);
  EXPECT_EQ(dialogos_.pedidos_abrir[0].sufixo_padrao, QStringLiteral(".orvanta_lcm_gcd"));

  EXPECT_EQ(TextoVista(), vista);
  EXPECT_EQ(LinhasBuffer(), buffer);
  EXPECT_EQ(form_->Arquivo_Atual(), arquivo);
  EXPECT_EQ(ItensLista(), (QStringList{"(---------)", "1", "2", "3"}));
  EXPECT_EQ(Lista()->currentIndex(), 1);
  EXPECT_EQ(Rotulo(), QStringLiteral("Current calculation [1]"));
  // "Go to..." on calculation 1: its inputs, its ticks and its block selected.
  EXPECT_EQ(CamposMostrados(), (QStringList{"12", "18", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(Marcas(), (FlagsOperacoes{true, true, true, true}));
  const auto bloco1 = Localizar_Bloco(vista, "1");
  ASSERT_TRUE(bloco1.has_value());
  EXPECT_EQ(Vista()->InicioSelecao(), bloco1->inicio);
  EXPECT_EQ(Vista()->FimSelecao(), bloco1->fim);

  // The command-line companion's --open shows the same for the same file.
  const TextosCalculo en = *TextosCalculoDoIdioma("EN");
  const DocumentoRecalculado companheiro =
      RecalcularDocumento(Ler_Documento(*Bytes(arquivo)), ContextoCalculo{kLinhaConfigPadrao, en});
  EXPECT_EQ(JuntarLinhas(companheiro.linhas_resultado), vista);
  EXPECT_EQ(companheiro.buffer.Linhas(), buffer);

  // Save now writes back to the opened file without asking.
  Salvar();
  EXPECT_EQ(dialogos_.pedidos_salvar.size(), 2u);
  EXPECT_EQ(Bytes(arquivo), JuntarLinhas(buffer));
}

TEST_F(ArquivoTeste, SaveAsOnABlankDocumentWritesThe28BytesOfTheBlankDocument) {
  const QString arquivo = Caminho("blank.orvanta_lcm_gcd");
  dialogos_.respostas_salvar.push_back(arquivo);
  SalvarComo();
  EXPECT_EQ(Bytes(arquivo), std::string(kTexto_Inicial));
  EXPECT_EQ(Bytes(arquivo)->size(), 28u);
  EXPECT_EQ(form_->Arquivo_Atual(), arquivo);

  // Save As offers the current name next time.
  dialogos_.respostas_salvar.push_back(std::nullopt);
  SalvarComo();
  EXPECT_EQ(dialogos_.pedidos_salvar.back().nome_proposto, arquivo);
  EXPECT_EQ(form_->Arquivo_Atual(), arquivo);

  // New on a blank document asks nothing and writes the blank document where it is named.
  const QString novo = Caminho("novo.orvanta_lcm_gcd");
  dialogos_.respostas_salvar.push_back(novo);
  Novo();
  EXPECT_TRUE(dialogos_.perguntas.empty());
  EXPECT_EQ(dialogos_.pedidos_salvar.back().nome_proposto, QString()) << "New is untitled";
  EXPECT_EQ(Bytes(novo), std::string(kTexto_Inicial));
  EXPECT_EQ(form_->Arquivo_Atual(), novo);
}

TEST_F(ArquivoTeste, ACalculationNeverCalculatedOpensAsTenZeros) {
  const QString arquivo = Caminho("calculation2_empty.orvanta_lcm_gcd");
  GravarBytes(arquivo, Dado("documents/calculation2_empty.orvanta_lcm_gcd"));
  dialogos_.respostas_abrir.push_back(arquivo);
  Abrir();

  TextosCampos zeros;
  zeros.fill("0");
  TextosCampos primeiro = zeros;
  primeiro[0] = "12";
  primeiro[1] = "18";
  EXPECT_EQ(TextoVista(), BlocoEsperado("1", primeiro, {true, true, true, false}) +
                              BlocoEsperado("2", zeros, {false, false, false, false}));
  EXPECT_NE(TextoVista().find("The decomposition in prime factors can  not  be"),
            std::string::npos);
  const std::vector<std::string>& linhas = LinhasBuffer();
  ASSERT_EQ(linhas.size(), 25u);
  EXPECT_EQ(linhas[13], "2");
  for (std::size_t i = 14; i <= 23; ++i) EXPECT_EQ(linhas[i], "0") << i;
  EXPECT_EQ(linhas[24], "NNNN");
  EXPECT_EQ(CamposMostrados(), (QStringList{"12", "18", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(ArquivoTeste, AZeroCountLoadsNoCalculationAndLeavesNoneSelected) {
  const QString arquivo = Caminho("zero.orvanta_lcm_gcd");
  GravarBytes(arquivo, "0\r\n");
  dialogos_.respostas_abrir.push_back(arquivo);
  Abrir();
  EXPECT_EQ(ItensLista(), QStringList{"(---------)"});
  EXPECT_EQ(Lista()->currentIndex(), -1);
  EXPECT_EQ(Rotulo(), QStringLiteral("Current calculation [1]"));
  EXPECT_EQ(TextoVista(), "");
  EXPECT_EQ(LinhasBuffer(), std::vector<std::string>{"0"});
  EXPECT_EQ(form_->Arquivo_Atual(), arquivo);
}

TEST_F(ArquivoTeste, TheSaveFirstQuestionsAnswers) {
  const QString salvo = Caminho("salvo.orvanta_lcm_gcd");
  struct Caso {
    const char* nome;
    Resposta resposta;
    bool com_nome;                               // the document was saved before under `salvo`
    std::vector<std::optional<QString>> salvar;  // answers to the save dialogs that follow
    bool segue;                                  // New goes on
    bool grava_antes;                            // the changed document ends up in `salvo`
  };
  const Caso casos[] = {
      {"cancel abandons", Resposta::Cancelar, false, {}, false, false},
      {"no goes on without saving", Resposta::Nao, false, {std::nullopt}, true, false},
      {"yes saves an untitled document through Save As",
       Resposta::Sim,
       false,
       {salvo, std::nullopt},
       true,
       true},
      {"yes, with Save As cancelled, still goes on",
       Resposta::Sim,
       false,
       {std::nullopt, std::nullopt},
       true,
       false},
      {"yes saves a titled document in place", Resposta::Sim, true, {std::nullopt}, true, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    QFile::remove(salvo);
    form_ = std::make_unique<TForm1>(dialogos_);
    AtivarJanela(form_.get());
    dialogos_.perguntas.clear();
    dialogos_.pedidos_salvar.clear();
    Preencher(1, QStringLiteral("30"));
    Calcular();
    if (caso.com_nome) {
      dialogos_.respostas_salvar.push_back(salvo);
      SalvarComo();
      AdicionarNovo();  // changed after the save
      dialogos_.pedidos_salvar.clear();
    }
    const std::vector<std::string> buffer = LinhasBuffer();
    const Estado antes = EstadoAtual();

    dialogos_.respostas_pergunta.push_back(caso.resposta);
    for (const auto& resposta : caso.salvar) dialogos_.respostas_salvar.push_back(resposta);
    Novo();

    EXPECT_EQ(dialogos_.perguntas.size(), 1u);
    EXPECT_EQ(dialogos_.pedidos_salvar.size(), caso.salvar.size());
    EXPECT_TRUE(dialogos_.respostas_salvar.empty());
    if (caso.segue) {
      ExpectDocumentoEmBranco();
    } else {
      EXPECT_TRUE(EstadoAtual() == antes);
    }
    if (caso.grava_antes) {
      EXPECT_EQ(Bytes(salvo), JuntarLinhas(buffer));
    } else {
      EXPECT_FALSE(QFileInfo::exists(salvo));
    }
  }

  // Open asks the same question, again right after a save; Cancel abandons before the dialog.
  dialogos_.respostas_salvar.push_back(salvo);
  Preencher(1, QStringLiteral("8"));
  Calcular();
  Salvar();
  const Estado antes = EstadoAtual();
  dialogos_.perguntas.clear();
  dialogos_.respostas_pergunta.push_back(Resposta::Cancelar);
  Abrir();
  EXPECT_EQ(dialogos_.perguntas.size(), 1u);
  EXPECT_TRUE(dialogos_.pedidos_abrir.empty());
  EXPECT_TRUE(EstadoAtual() == antes);

  // Cancelling the open dialog leaves the document too.
  dialogos_.respostas_pergunta.push_back(Resposta::Nao);
  dialogos_.respostas_abrir.push_back(std::nullopt);
  Abrir();
  EXPECT_TRUE(EstadoAtual() == antes);
}

TEST_F(ArquivoTeste, RefusedFilesChangeNothingAndSayWhy) {
  struct Caso {
    const char* arquivo;
    std::string bytes;
    const char* idioma;
    const char* mensagem;  // "%1" stands for the file's name
  };
  const Caso casos[] = {
      {"empty.orvanta_lcm_gcd", "", "EN",
       "The file %1 is not a valid Orvanta document: the file is empty"},
      {"lixo.orvanta_lcm_gcd", "GIF89a\x01\x02\r\n\r\n1\r\n", "EN",
       "The file %1 is not a valid Orvanta document: its first line is not a whole number of "
       "calculations"},
      {"truncado.orvanta_lcm_gcd", Dado("documents/truncated_n2.orvanta_lcm_gcd"), "EN",
       "The file %1 is not a valid Orvanta document: it holds fewer lines than its number of "
       "calculations needs"},
      {"enorme.orvanta_lcm_gcd", Dado("documents/huge_count.orvanta_lcm_gcd"), "EN",
       "The file %1 is not a valid Orvanta document: it holds fewer lines than its number of "
       "calculations needs"},
      {"truncado.orvanta_lcm_gcd", Dado("documents/truncated_n2.orvanta_lcm_gcd"), "ES",
       "El archivo %1 no es un documento válido de Orvanta: tiene menos líneas de las que "
       "necesita su número de cálculos"},
      {"lixo.orvanta_lcm_gcd", "abc\r\n", "PT",
       "O arquivo %1 não é um documento válido do Orvanta: sua primeira linha não é um número "
       "inteiro de cálculos"},
  };

  // A titled document with two calculations and the explanation on top.
  MontarTresCalculos();
  Pressionar(Qt::Key_F3);
  const QString atual = Caminho("atual.orvanta_lcm_gcd");
  dialogos_.respostas_salvar.push_back(atual);
  Salvar();
  Lista()->setCurrentIndex(2);
  const Estado antes = EstadoAtual();
  ASSERT_TRUE(antes.explicacao);

  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    form_->PTraduzir(caso.idioma);
    const QString arquivo = Caminho(caso.arquivo);
    GravarBytes(arquivo, caso.bytes);
    dialogos_.respostas_pergunta.push_back(Resposta::Nao);
    dialogos_.respostas_abrir.push_back(arquivo);
    dialogos_.mensagens.clear();
    dialogos_.mensagens_esperadas = 1;
    Abrir();
    ASSERT_EQ(dialogos_.mensagens.size(), 1u);
    EXPECT_EQ(dialogos_.mensagens[0].texto, QString::fromUtf8(caso.mensagem).arg(arquivo));
    EXPECT_EQ(dialogos_.mensagens[0].icone, Dialogos::Icone::Erro);
    EXPECT_TRUE(EstadoAtual() == antes);
  }
  form_->PTraduzir("EN");

  // Files that cannot be read at all.
  const struct {
    QString arquivo;
    const char* motivo;
  } ilegiveis[] = {{Caminho("nao_existe.orvanta_lcm_gcd"), "No such file or directory"},
                   {pasta_.path(), "Is a directory"}};
  for (const auto& caso : ilegiveis) {
    dialogos_.respostas_pergunta.push_back(Resposta::Nao);
    dialogos_.respostas_abrir.push_back(caso.arquivo);
    dialogos_.mensagens.clear();
    Abrir();
    ASSERT_EQ(dialogos_.mensagens.size(), 1u);
    EXPECT_EQ(dialogos_.mensagens[0].texto, QStringLiteral("The file %1 could not be read: %2")
                                                .arg(caso.arquivo, QString::fromUtf8(caso.motivo)));
    EXPECT_TRUE(EstadoAtual() == antes);
  }
  EXPECT_EQ(Bytes(atual), JuntarLinhas(antes.buffer));
}

TEST_F(ArquivoTeste, AFailedSaveKeepsTheOldFileAndTheDocument) {
  Preencher(1, QStringLiteral("12"));
  Calcular();
  const QString arquivo = Caminho("doc.orvanta_lcm_gcd");
  dialogos_.respostas_salvar.push_back(arquivo);
  Salvar();
  const std::optional<std::string> gravado = Bytes(arquivo);
  ASSERT_TRUE(gravado.has_value());

  AdicionarNovo();
  const Estado antes = EstadoAtual();
  const QString pasta = Caminho("uma pasta.orvanta_lcm_gcd");
  ASSERT_TRUE(QDir().mkdir(pasta));

  // Save As onto a folder: the error is shown and the document keeps its name.
  dialogos_.respostas_salvar.push_back(pasta);
  dialogos_.mensagens_esperadas = 1;
  SalvarComo();
  ASSERT_EQ(dialogos_.mensagens.size(), 1u);
  EXPECT_TRUE(dialogos_.mensagens[0].texto.startsWith(
      QStringLiteral("The file %1 could not be written: ").arg(pasta)))
      << dialogos_.mensagens[0].texto.toStdString();
  EXPECT_EQ(dialogos_.mensagens[0].icone, Dialogos::Icone::Erro);
  EXPECT_TRUE(EstadoAtual() == antes);
  EXPECT_EQ(form_->Arquivo_Atual(), arquivo);
  EXPECT_EQ(Bytes(arquivo), gravado);
  EXPECT_TRUE(QFileInfo(pasta).isDir());
  EXPECT_EQ(ArquivosDaPasta(),
            (QStringList{"LC.INI", "doc.orvanta_lcm_gcd", "uma pasta.orvanta_lcm_gcd"}))
      << "no temporary file is left behind";

  // A failed save in the save-first question keeps the document: New stops there.
  ASSERT_TRUE(QFile::remove(arquivo));
  ASSERT_TRUE(QDir().mkdir(arquivo));
  dialogos_.respostas_pergunta.push_back(Resposta::Sim);
  dialogos_.mensagens_esperadas = 2;
  Novo();
  EXPECT_EQ(dialogos_.mensagens.size(), 2u);
  EXPECT_EQ(dialogos_.pedidos_salvar.size(), 2u) << "New offered no Save As";
  EXPECT_TRUE(EstadoAtual() == antes);
}

}  // namespace
}  // namespace orvanta::ui::teste
