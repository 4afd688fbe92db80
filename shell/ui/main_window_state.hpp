#pragma once

#include <string>
#include <vector>

#include "localization/languages.hpp"
#include "localization/main_window_messages.hpp"
#include "settings/settings_store.hpp"

namespace orvanta::ui {

// What the main window's commands go by: the settings, what LC.INI said, the language in force
// and its messages. The main window owns it for the whole run and hands it to its parts to read.
struct MainWindowState {
  orvanta::Lista_Config Lista_Config;
  std::vector<std::string> ListaLC;
  bool LC_Invalido = true;
  // The language last applied (a code of the language table); empty until one is.
  std::string CodigoIdioma;
  MainWindowMessages messages;

  // The settings line every number shown or read goes by: the first line of Lista_Config.
  const std::string& Linha_Config() const { return Lista_Config.Linha_Config(); }
  // The language in force, English before any was applied.
  std::string Language() const {
    return CodigoIdioma.empty() ? std::string(kDefaultLanguage.code) : CodigoIdioma;
  }
};

}  // namespace orvanta::ui
