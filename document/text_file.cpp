#include "document/text_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

namespace orvanta {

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
