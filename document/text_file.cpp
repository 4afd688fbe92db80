#include "document/text_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

namespace orvanta {

std::vector<std::string> DividirLinhas(std::string_view bytes) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    linhas.emplace_back(bytes.substr(inicio, i - inicio));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    inicio = i + 1;
  }
  if (inicio < bytes.size()) linhas.emplace_back(bytes.substr(inicio));
  return linhas;
}

std::string JuntarLinhas(const std::vector<std::string>& linhas) {
  std::string texto;
  std::size_t tamanho = 0;
  for (const auto& linha : linhas) tamanho += linha.size() + 2;
  texto.reserve(tamanho);
  for (const auto& linha : linhas) {
    texto += linha;
    texto += "\r\n";
  }
  return texto;
}

std::optional<std::string> LerArquivo(const std::filesystem::path& caminho) {
  std::error_code erro;
  if (std::filesystem::is_directory(caminho, erro)) return std::nullopt;
  try {
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) return std::nullopt;
    std::string conteudo((std::istreambuf_iterator<char>(arquivo)),
                         std::istreambuf_iterator<char>());
    if (arquivo.bad()) return std::nullopt;
    return conteudo;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string GravarArquivoAtomico(const std::filesystem::path& caminho, std::string_view bytes) {
  namespace fs = std::filesystem;
  const fs::path pasta = caminho.has_parent_path() ? caminho.parent_path() : fs::path(".");
  std::random_device semente;
  const fs::path temporario =
      pasta / (caminho.filename().string() + ".tmp" + std::to_string(semente() % 1000000));
  const auto falha = [&](const std::string& motivo) {
    std::error_code ignorado;
    fs::remove(temporario, ignorado);
    return caminho.string() + ": " + motivo;
  };
  {
    std::ofstream arquivo(temporario, std::ios::binary | std::ios::trunc);
    if (!arquivo) return falha(std::strerror(errno));
    arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    arquivo.flush();
    if (!arquivo) return falha(std::strerror(errno));
  }
  std::error_code erro;
  fs::rename(temporario, caminho, erro);
  if (erro) return falha(erro.message());
  return {};
}

}  // namespace orvanta
