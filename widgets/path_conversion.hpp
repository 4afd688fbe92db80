#pragma once

#include <QString>
#include <filesystem>
#include <string>

// File names cross between the dialogs (QString) and the core's file functions
// (std::filesystem::path) here.
namespace orvanta::ui {

std::filesystem::path PathFrom(const QString& name);
QString NameOf(const std::filesystem::path& path);

}  // namespace orvanta::ui
