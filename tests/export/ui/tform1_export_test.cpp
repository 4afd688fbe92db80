#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "build_config.hpp"
#include "export/result_export.hpp"
#include "export/logo.hpp"
#include "shell/ui/tform1_fixture.hpp"

namespace orvanta::ui::teste {
namespace {

using orvanta::teste::Cp;

class ExportarTeste : public TForm1EmPasta {
 protected:
  void SetUp() override {
    TForm1EmPasta::SetUp();
    Preencher(1, QStringLiteral("12"));
    Preencher(2, QStringLiteral("18"));
    Marcar({"CheckBox_Fatoracao", "CheckBox_MDC"});
    Calcular();
    AdicionarNovo();
    Preencher(1, QStringLiteral("4096"));
    Marcar({"CheckBox_MMC"});
    Calcular();
    Pressionar(Qt::Key_F3);  // the explanation is exported with the results
    Focar(Vista());
  }

  std::vector<std::string> LinhasVista() const { return DividirLinhas(TextoVista()); }

  std::string PaginaEsperada(const QString& pagina, const char* idioma) const {
    const std::string imagem = Cp(NomeDe(CaminhoImagemHTML(CaminhoDe(pagina))).toStdString());
    return JuntarLinhas(Gerar_HTML_Resultado(LinhasVista(), "Orvanta - LCM and GCD", idioma,
                                             build_config::kEnderecoSite, imagem));
  }

  void ExpectConvertido() {
    ASSERT_EQ(dialogos_.mensagens.size(), 1u);
    EXPECT_EQ(dialogos_.mensagens[0].texto, QStringLiteral("Converted successfully."));
    EXPECT_EQ(dialogos_.mensagens[0].icone, Dialogos::Icone::Informacao);
  }
};

TEST_F(ExportarTeste, HtmlWritesThePageAndTheLogoBesideIt) {
  const QString pagina = Caminho("resultado página.html");
  dialogos_.respostas_salvar.push_back(pagina);
  dialogos_.mensagens_esperadas = 1;
  const std::string vista = TextoVista();
  const std::vector<std::string> buffer = LinhasBuffer();
  Pressionar(Qt::Key_F7);

  ASSERT_EQ(dialogos_.pedidos_salvar.size(), 1u);
  EXPECT_EQ(dialogos_.pedidos_salvar[0].titulo, QStringLiteral("Convert to HTML"));
  EXPECT_EQ(dialogos_.pedidos_salvar[0].filtro, QStringLiteral("Format HTML|*.html"));
  EXPECT_EQ(dialogos_.pedidos_salvar[0].sufixo_padrao, QStringLiteral(".html"));
  EXPECT_EQ(dialogos_.pedidos_salvar[0].nome_proposto, QString());
  EXPECT_EQ(Bytes(pagina), PaginaEsperada(pagina, "en"));
  EXPECT_EQ(Bytes(Caminho("resultado página.bmp")), std::string(Logo_BMP()));
  ExpectConvertido();
  EXPECT_EQ(TextoVista(), vista);
  EXPECT_EQ(LinhasBuffer(), buffer);
}

TEST_F(ExportarTeste, RtfFromEitherMenuProposesThePreviousExport) {
  const QString pagina = Caminho("resultado.html");
  const QString documento = Caminho("resultado.rtf");
  dialogos_.respostas_salvar.push_back(pagina);
  dialogos_.respostas_salvar.push_back(documento);
  dialogos_.respostas_salvar.push_back(std::nullopt);
  dialogos_.mensagens_esperadas = 2;
  Filho<QAction>("MenuItem_ConverterHTML")->trigger();
  Pressionar(Qt::Key_F6);

  ASSERT_EQ(dialogos_.pedidos_salvar.size(), 2u);
  EXPECT_EQ(dialogos_.pedidos_salvar[1].titulo, QStringLiteral("Convert to RTF"));
  EXPECT_EQ(dialogos_.pedidos_salvar[1].filtro, QStringLiteral("Format RTF|*.rtf"));
  EXPECT_EQ(dialogos_.pedidos_salvar[1].sufixo_padrao, QStringLiteral(".rtf"));
  EXPECT_EQ(dialogos_.pedidos_salvar[1].nome_proposto, pagina);
  EXPECT_EQ(Bytes(documento),
            JuntarLinhas(Gerar_RTF_Resultado(LinhasVista(), "Orvanta - LCM and GCD")));
  EXPECT_EQ(dialogos_.mensagens.size(), 2u);

  // The pop-up's entry titles the dialog whichever menu ran the command.
  Filho<QAction>("MI_ConverterRTF")->trigger();
  EXPECT_EQ(dialogos_.pedidos_salvar[2].titulo, QStringLiteral("Convert to RTF"));
  EXPECT_EQ(dialogos_.pedidos_salvar[2].nome_proposto, documento);
}

TEST_F(ExportarTeste, CancellingWritesNothingAndSaysNothing) {
  const QStringList antes = ArquivosDaPasta();
  dialogos_.respostas_salvar.push_back(std::nullopt);
  dialogos_.respostas_salvar.push_back(std::nullopt);
  Pressionar(Qt::Key_F6);
  Pressionar(Qt::Key_F7);
  EXPECT_EQ(dialogos_.pedidos_salvar.size(), 2u);
  EXPECT_EQ(ArquivosDaPasta(), antes);
}

TEST_F(ExportarTeste, AFailedWriteShowsTheErrorAndNoSuccess) {
  // The page's name is a folder: the picture is written, the page is not.
  const QString pagina = Caminho("pasta.html");
  ASSERT_TRUE(QDir().mkdir(pagina));
  dialogos_.respostas_salvar.push_back(pagina);
  dialogos_.mensagens_esperadas = 1;
  Pressionar(Qt::Key_F7);
  ASSERT_EQ(dialogos_.mensagens.size(), 1u);
  EXPECT_TRUE(dialogos_.mensagens[0].texto.startsWith(
      QStringLiteral("The file %1 could not be written: ").arg(pagina)))
      << dialogos_.mensagens[0].texto.toStdString();
  EXPECT_EQ(dialogos_.mensagens[0].icone, Dialogos::Icone::Erro);
  EXPECT_TRUE(QFileInfo(pagina).isDir());

  // The picture's name is a folder: the message names the picture and the page is not written.
  const QString outra = Caminho("outra.html");
  const QString imagem = Caminho("outra.bmp");
  ASSERT_TRUE(QDir().mkdir(imagem));
  dialogos_.respostas_salvar.push_back(outra);
  dialogos_.mensagens_esperadas = 2;
  Pressionar(Qt::Key_F7);
  ASSERT_EQ(dialogos_.mensagens.size(), 2u);
  EXPECT_TRUE(dialogos_.mensagens[1].texto.startsWith(
      QStringLiteral("The file %1 could not be written: ").arg(imagem)))
      << dialogos_.mensagens[1].texto.toStdString();
  EXPECT_FALSE(QFileInfo::exists(outra));

  // RTF over an existing file that cannot be replaced keeps it.
  const QString documento = Caminho("doc.rtf");
  ASSERT_TRUE(QDir().mkdir(documento));
  dialogos_.respostas_salvar.push_back(documento);
  dialogos_.mensagens_esperadas = 3;
  Pressionar(Qt::Key_F6);
  ASSERT_EQ(dialogos_.mensagens.size(), 3u);
  EXPECT_EQ(dialogos_.mensagens[2].icone, Dialogos::Icone::Erro);
  EXPECT_TRUE(QFileInfo(documento).isDir());
  EXPECT_EQ(ArquivosDaPasta(),
            (QStringList{"LC.INI", "doc.rtf", "outra.bmp", "pasta.bmp", "pasta.html"}))
      << "no temporary file is left behind";
}

TEST_F(ExportarTeste, FollowsTheLanguageInForce) {
  form_->PTraduzir("ES");
  const QString pagina = Caminho("es.html");
  dialogos_.respostas_salvar.push_back(pagina);
  dialogos_.mensagens_esperadas = 1;
  Pressionar(Qt::Key_F7);
  EXPECT_EQ(dialogos_.pedidos_salvar[0].titulo, QStringLiteral("Convertir a HTML"));
  EXPECT_EQ(dialogos_.pedidos_salvar[0].filtro, QStringLiteral("Formato HTML|*.html"));
  EXPECT_EQ(Bytes(pagina), PaginaEsperada(pagina, "es"));
  EXPECT_EQ(dialogos_.mensagens[0].texto, QStringLiteral("Convertidos con éxito."));
}

}  // namespace
}  // namespace orvanta::ui::teste
