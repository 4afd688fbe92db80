/*
 * Converts text between Qt strings and CP1252 bytes, passing through UTF-8 in both directions.
 */
#include "shell/ui/text_conversion.hpp"

#include "calculation/cp1252.hpp"

namespace orvanta::ui {

QString ParaQString(std::string_view cp1252) {
  return QString::fromStdString(cp1252::ToUtf8(cp1252));
}

std::string ParaCp1252(const QString& texto) {
  return cp1252::FromUtf8(texto.toStdString());
}

}  // namespace orvanta::ui
