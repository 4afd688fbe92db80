#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "files/text_file.hpp"

namespace orvanta::ui {

// A file's name as a message shows it: a very long one shortened in the middle
// (ShortenedName), so that the message stays on the screen.
QString ShownName(const QString& name);

// The message every window shows for a file that could not be read or written: the catalogue's
// template (code page 1252, "%1" the file's name, "%2" the reason) with the name as ShownName
// gives it and the reason in the template's language.
QString FileErrorMessage(std::string_view template_text, const FileError& error,
                         std::string_view language_code);

}  // namespace orvanta::ui
