#pragma once

#include <QString>
#include <filesystem>
#include <string>

// File names cross between the dialogs (QString) and the core's file functions
// (std::filesystem::path) here.
namespace orvanta::ui {

std::filesystem::path CaminhoDe(const QString& nome);
QString NomeDe(const std::filesystem::path& caminho);

// The reason part of an error text of the core's file writers ("<file>: <reason>"): what
// follows the file's name, or the whole text when it does not start with that name.
QString MotivoDoErro(const std::string& erro, const std::filesystem::path& caminho);

}  // namespace orvanta::ui
