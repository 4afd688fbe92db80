#include "export/result_export.hpp"

#include <system_error>

#include "calculation/cp1252.hpp"
#include "document/text_file.hpp"
#include "export/logo.hpp"

namespace orvanta {

namespace {

// "Nº[" in code page 1252.
constexpr std::string_view kInicioCabecalho = "N\xBA[";

std::string Juntar(std::initializer_list<std::string_view> partes) {
  std::string linha;
  for (const std::string_view parte : partes) linha += parte;
  return linha;
}

// The path as the page names it: code page 1252, like the rest of the page.
std::string TextoDoCaminho(const std::filesystem::path& caminho) {
  const std::u8string utf8 = caminho.u8string();
  return cp1252::FromUtf8(
      std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

}  // namespace

bool EhCabecalhoCalculo(std::string_view linha) {
  return linha.starts_with(kInicioCabecalho);
}

std::vector<std::string> Gerar_HTML_Resultado(const std::vector<std::string>& linhas,
                                              std::string_view titulo,
                                              std::string_view codigo_idioma,
                                              std::string_view endereco_site,
                                              std::string_view caminho_imagem) {
  std::vector<std::string> pagina;
  pagina.reserve(linhas.size() + 12);
  pagina.emplace_back(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
      "\"http://www.w3.org/TR/html4/loose.dtd\">");
  pagina.push_back(Juntar({"<html><head><TITLE> ", titulo, " - Pellcrest</TITLE>"}));
  pagina.emplace_back(
      "<meta http-equiv=\"Content-type\" content=\"text/html; charset=iso-8859-1\">");
  pagina.push_back(
      Juntar({"<meta http-equiv=\"Content-Language\" content=\"", codigo_idioma, "\">"}));
  pagina.push_back(Juntar({"<meta name=Generator content=\"", titulo, "\">"}));
  pagina.push_back(Juntar({"<meta name=Originator content=\"", titulo, "\">"}));
  pagina.emplace_back("</head><body>");
  pagina.emplace_back(
      "<table width=\"800px\" style=\"border-style:none;border-width:0px;margin:0px 0px 0px "
      "0px;\" cellspacing=\"0\" cellpadding=\"0\">");
  pagina.push_back(
      Juntar({"<tr><td width=\"140px\"><a href=\"", endereco_site, "\"><img src=\"", caminho_imagem,
              "\" style=\"border-style:none;border-width:0px;margin:1px 1px 1px "
              "1px;\"></a></td>"}));
  pagina.push_back(
      Juntar({"<td width=\"660px\"><span style=\"font-family:Arial;font-size:16pt;"
              "font-weight:bold;text-align:center;\">",
              titulo, "</span></td></tr>"}));
  pagina.emplace_back(
      "<tr><td colspan=\"2\"><pre><div style=\"font-family:Lucida Console;font-size:10pt;"
      "text-align:left;\">");
  for (const std::string& linha : linhas) {
    pagina.push_back(EhCabecalhoCalculo(linha) ? Juntar({"<b>", linha, "</b>"}) : linha);
  }
  pagina.emplace_back("</div></pre></td></tr></table></html>");
  return pagina;
}

std::vector<std::string> Gerar_RTF_Resultado(const std::vector<std::string>& linhas,
                                             std::string_view titulo) {
  const std::vector<std::string>& logo = Logo_RTF_Linhas();
  std::vector<std::string> documento;
  documento.reserve(logo.size() + linhas.size() + 5);
  documento.emplace_back(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f1\\fswiss\\fprq2\\fcharset0 "
      "Arial;}{\\f2\\fswiss\\fcharset0 Courier New;}}");
  documento.emplace_back("{\\colortbl ;\\red0\\green0\\blue255;}");
  documento.insert(documento.end(), logo.begin(), logo.end());
  documento.push_back(Juntar({"\\tab\\b\\f1\\fs32 ", titulo, "\\b0  \\par"}));
  documento.emplace_back(
      "\\pard\\tx0\\tx959\\tx1918\\tx2877\\tx3836\\tx4795\\tx5754\\tx6713\\tx7672\\tx8631\\f2\\fs2"
      "0");
  for (const std::string& linha : linhas) {
    documento.push_back(EhCabecalhoCalculo(linha) ? Juntar({"\\b ", linha, "\\b0\\par"})
                                                  : Juntar({linha, "\\par"}));
  }
  documento.emplace_back("\\pard }");
  return documento;
}

std::string GravarLinhas(const std::filesystem::path& caminho,
                         const std::vector<std::string>& linhas) {
  return GravarArquivoAtomico(caminho, JuntarLinhas(linhas));
}

std::filesystem::path CaminhoImagemHTML(const std::filesystem::path& caminho_html) {
  std::error_code erro;
  std::filesystem::path imagem = std::filesystem::absolute(caminho_html, erro);
  if (erro) imagem = caminho_html;
  return imagem.replace_extension(".bmp");
}

std::string ExportarHTML(const std::vector<std::string>& linhas, std::string_view titulo,
                         std::string_view codigo_idioma, std::string_view endereco_site,
                         const std::filesystem::path& caminho_html) {
  const std::filesystem::path imagem = CaminhoImagemHTML(caminho_html);
  if (std::string erro = GravarArquivoAtomico(imagem, Logo_BMP()); !erro.empty()) return erro;
  return GravarLinhas(caminho_html, Gerar_HTML_Resultado(linhas, titulo, codigo_idioma,
                                                         endereco_site, TextoDoCaminho(imagem)));
}

std::string ExportarRTF(const std::vector<std::string>& linhas, std::string_view titulo,
                        const std::filesystem::path& caminho) {
  return GravarLinhas(caminho, Gerar_RTF_Resultado(linhas, titulo));
}

}  // namespace orvanta
