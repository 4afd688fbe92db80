/*
 * Converts through UTF-16 both ways, so names do not pass through a locale's narrow encoding.
 */
#include "widgets/path_conversion.hpp"

namespace orvanta::ui {

std::filesystem::path PathFrom(const QString& name) {
  return std::filesystem::path(name.toStdU16String());
}

QString NameOf(const std::filesystem::path& path) {
  return QString::fromStdU16String(path.u16string());
}

}  // namespace orvanta::ui
