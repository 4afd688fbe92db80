/*
 * Converts file names between Qt and the standard library through UTF-16, and cuts the file's name
 * off an error text.
 */
#include "shell/ui/path_conversion.hpp"

namespace orvanta::ui {

std::filesystem::path CaminhoDe(const QString& nome) {
  return std::filesystem::path(nome.toStdU16String());
}

QString NomeDe(const std::filesystem::path& caminho) {
  return QString::fromStdU16String(caminho.u16string());
}

QString MotivoDoErro(const std::string& erro, const std::filesystem::path& caminho) {
  // For the path a.txt, "a.txt: denied" gives "denied".
  const std::string prefixo = caminho.string() + ": ";
  if (erro.starts_with(prefixo)) return QString::fromStdString(erro.substr(prefixo.size()));
  return QString::fromStdString(erro);
}

}  // namespace orvanta::ui
