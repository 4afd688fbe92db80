#pragma once

#include <QString>
#include <string>
#include <string_view>

// The core keeps its texts in code page 1252; the windows show Unicode. These two are the
// window side's only crossing between the two.
namespace orvanta::ui {

QString ToQString(std::string_view cp1252);
std::string ToCp1252(const QString& text);

}  // namespace orvanta::ui
