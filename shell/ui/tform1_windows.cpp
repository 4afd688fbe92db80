#include <QAction>

#include "advertising/ui/advertising_panel.hpp"
#include "help/ui/splash_sequence.hpp"
#include "localization/lc_ini.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/tform1.hpp"

// The secondary windows opened from the menus, and what the main window does once the language
// or settings window has saved its file.
namespace orvanta::ui {

void TForm1::ConnectWindowCommands() {
  const auto language_saved = [this] {
    // The menus, buttons, labels (the current-calculation label too), messages and the working
    // follow the saved language.
    PTraduz_LC_INI();
    ShowCurrentCalculation();
    advertising_->SetSuffix(CalcularSufixo(ListaLC_));
    // The presentation runs again in the new language (and, with the advertising, for the new
    // country).
    splash_->ShowSplash();
    advertising_->Start();
  };
  const auto settings_saved = [this] {
    // The working is rendered anew in the new notation; the inputs keep their values.
    const std::string old_settings_line = Linha_Config();
    Lista_Config_.Recarregar_Config(folders_.ConfigFile());
    RewriteNumbersInNewNotation(old_settings_line);
    ApplyWorkingSettings();
  };
  windows_ = std::make_unique<MenuWindows>(this, dialogs_, folders_,
                                           MenuWindows::Saved{language_saved, settings_saved});
}

void TForm1::PTraduz_LC_INI() {
  const LcReading reading = orvanta::PTraduz_LC_INI(LerLC(folders_.LcFile()));
  ListaLC_ = reading.ListaLC;
  LC_Invalido_ = reading.LC_Invalido;
  PTraduzir(reading.CodigoIdioma);
}

void TForm1::MI_IdiomaClick() {
  windows_->OpenLanguage(MenuCaption("MI_Idioma"));
}

void TForm1::MI_ConfigClick() {
  windows_->OpenSettings(MenuCaption("MI_Config"));
}

void TForm1::MI_TopicosClick() {
  windows_->OpenHelp(MenuCaption("MI_Topicos"));
}

void TForm1::MI_sobreClick() {
  windows_->OpenAbout(MenuCaption("MI_sobre"));
}

}  // namespace orvanta::ui
