/*
 * Converts in both directions by way of UTF-8, which QString and std::string exchange directly.
 */
#include "widgets/text_conversion.hpp"

#include "text/cp1252.hpp"

namespace orvanta::ui {

QString ToQString(std::string_view cp1252) {
  return QString::fromStdString(cp1252::ToUtf8(cp1252));
}

std::string ToCp1252(const QString& text) {
  return cp1252::FromUtf8(text.toStdString());
}

}  // namespace orvanta::ui
