#include "settings/settings_store.hpp"

#include "calculation/number_format.hpp"
#include "document/text_file.hpp"

namespace orvanta {
namespace {

std::vector<std::string> LinhasOuPadrao(const std::optional<std::string>& conteudo) {
  std::vector<std::string> linhas;
  if (conteudo) linhas = DividirLinhas(*conteudo);
  if (linhas.empty()) linhas.emplace_back(kLinhaConfigPadrao);
  return linhas;
}

}  // namespace

Lista_Config::Lista_Config() : linhas_{std::string(kLinhaConfigPadrao)} {}

void Lista_Config::CarregarConteudo(const std::optional<std::string>& conteudo) {
  linhas_ = LinhasOuPadrao(conteudo);
}

void Lista_Config::Carregar_Config(const std::filesystem::path& arquivo) {
  CarregarConteudo(LerArquivo(arquivo));
}

void Lista_Config::RecarregarConteudo(const std::optional<std::string>& conteudo) {
  linhas_ = LinhasOuPadrao(conteudo);
}

void Lista_Config::Recarregar_Config(const std::filesystem::path& arquivo) {
  RecarregarConteudo(LerArquivo(arquivo));
}

std::string ComporLinha_Config(const EscolhaConfig& escolha) {
  std::string linha;
  if (escolha.SimboloA == escolha.SimboloD) {
    linha += ',';
  } else {
    linha += escolha.SimboloD;
  }
  linha += std::to_string(escolha.CasasD);
  linha += escolha.OcultarD ? 'S' : 'N';
  if (escolha.SimboloA == escolha.SimboloD) {
    linha += '.';
  } else {
    linha += escolha.SimboloA;
  }
  linha += std::to_string(escolha.Agrupamento);
  linha += std::to_string(escolha.Zero);
  return linha;
}

std::string ConteudoGravar_Config(const std::optional<std::string>& atual,
                                  const EscolhaConfig& escolha) {
  std::vector<std::string> linhas;
  if (atual) linhas = DividirLinhas(*atual);
  if (linhas.empty()) linhas.emplace_back();
  linhas.front() = ComporLinha_Config(escolha);
  return JuntarLinhas(linhas);
}

std::string Gravar_Config(const EscolhaConfig& escolha, const std::filesystem::path& arquivo) {
  const std::optional<std::string> atual = LerArquivo(arquivo);
  std::error_code erro;
  if (!atual && std::filesystem::exists(arquivo, erro)) {
    return arquivo.string() + ": the file exists but could not be read";
  }
  return GravarArquivoAtomico(arquivo, ConteudoGravar_Config(atual, escolha));
}

}  // namespace orvanta
