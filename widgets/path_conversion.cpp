#include "widgets/path_conversion.hpp"

namespace orvanta::ui {

std::filesystem::path PathFrom(const QString& name) {
  return std::filesystem::path(name.toStdU16String());
}

QString NameOf(const std::filesystem::path& path) {
  return QString::fromStdU16String(path.u16string());
}

QString ErrorReason(const std::string& error, const std::filesystem::path& path) {
  const std::string prefix = path.string() + ": ";
  if (error.starts_with(prefix)) return QString::fromStdString(error.substr(prefix.size()));
  return QString::fromStdString(error);
}

}  // namespace orvanta::ui
