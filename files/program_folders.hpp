#pragma once

#include <filesystem>
#include <string_view>

namespace orvanta {

// The names of the files in the settings folder: the number-format settings
// (settings/settings_store.hpp), the language and country (localization/lc_ini.hpp) and whether
// the main window shows the pictures of the factors (export/picture_settings.hpp).
inline constexpr std::string_view kConfigFile = "CONFIG.INI";
inline constexpr std::string_view kLcFile = "LC.INI";
inline constexpr std::string_view kPicturesFile = "PICTURES.INI";

// Where the program finds the files it reads and keeps the files it writes. Run from the build
// folder all three are the program's own folder; installed, `data` is under the install prefix
// (read only) and the other two are the user's folders.
struct ProgramFolders {
  std::filesystem::path data;      // installed data: help/, Publ/, ErroOpenImagem.xpm
  std::filesystem::path settings;  // CONFIG.INI, LC.INI and PICTURES.INI
  std::filesystem::path cache;     // what a run writes for itself: Publ/TMP, help/FindType2.Html

  std::filesystem::path ConfigFile() const { return settings / kConfigFile; }
  std::filesystem::path LcFile() const { return settings / kLcFile; }
  std::filesystem::path PicturesFile() const { return settings / kPicturesFile; }
};

}  // namespace orvanta
