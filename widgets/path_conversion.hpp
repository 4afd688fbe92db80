#pragma once

#include <QString>
#include <filesystem>
#include <string>

// File names cross between the dialogs (QString) and the core's file functions
// (std::filesystem::path) here.
namespace orvanta::ui {

std::filesystem::path PathFrom(const QString& name);
QString NameOf(const std::filesystem::path& path);

// The reason part of an error text of the core's file writers ("<file>: <reason>"): what
// follows the file's name, or the whole text when it does not start with that name.
QString ErrorReason(const std::string& error, const std::filesystem::path& path);

}  // namespace orvanta::ui
