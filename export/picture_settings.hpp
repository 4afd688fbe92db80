#pragma once

#include <optional>
#include <string>

// PICTURES.INI, beside CONFIG.INI: whether the main window shows the pane with the pictures of
// the factors. One line, "Shown=1" or "Shown=0"; a missing or unreadable file, or any other
// line, means hidden.
namespace orvanta {

bool PicturesShownIn(const std::optional<std::string>& content);
std::string PicturesFileContent(bool shown);

}  // namespace orvanta
