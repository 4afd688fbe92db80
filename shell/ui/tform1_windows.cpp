#include <variant>

#include "advertising/ui/advertising_panel.hpp"
#include "help/ui/splash_sequence.hpp"
#include "localization/lc_ini.hpp"
#include "shell/ui/fraction_place.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/practice_commands.hpp"
#include "shell/ui/tform1.hpp"
#include "shell/ui/value_fields.hpp"
#include "widgets/access_keys.hpp"

// The secondary windows opened from the menus and what the main window does once the language
// or settings window has saved its file; the splash and the advertising panel, which the start-up
// sequence and a saved language change run again, and what their course asks of the main window.
namespace orvanta::ui {

void TForm1::CreateSecondaryParts() {
  const auto language_saved = [this] {
    // The menus, buttons, labels (the current-calculation label too), messages and the working
    // follow the saved language.
    PTraduz_LC_INI();
    ShowCurrentCalculation();
    advertising_->SetSuffix(CalcularSufixo(state_.ListaLC));
    // The presentation runs again in the new language (and, with the advertising, for the new
    // country).
    splash_->ShowSplash();
    advertising_->Start();
  };
  const auto settings_saved = [this] {
    // The working is rendered anew in the new notation; the inputs keep their values.
    const std::string old_settings_line = state_.Linha_Config();
    state_.Lista_Config.Recarregar_Config(folders_.ConfigFile());
    fields_->RewriteInNewNotation(old_settings_line, state_.Linha_Config());
    fractions_->RewriteInNewNotation(old_settings_line, state_.Linha_Config());
    ApplyWorkingSettings();
    practice_->ApplySettings();
  };
  windows_ = std::make_unique<MenuWindows>(this, dialogs_, folders_,
                                           MenuWindows::Saved{language_saved, settings_saved});
  splash_ = std::make_unique<SplashSequence>(this, dialogs_, folders_, [this] {
    // The first run, or a broken LC.INI: the language window follows the splash.
    if (state_.LC_Invalido) MI_IdiomaClick();
  });
  const auto activated = [this](const ActivationAction& action) {
    if (const auto* advance = std::get_if<activation::AdvanceSplash>(&action)) {
      splash_->Advance(advance->amount);
    } else if (std::holds_alternative<activation::CloseSplash>(action)) {
      splash_->CloseSplash();
    } else if (std::holds_alternative<activation::OpenLanguageWindow>(action)) {
      MI_IdiomaClick();
    } else if (std::holds_alternative<activation::StartSplashEndTimer>(action)) {
      splash_->StartSplashEnding();
    } else if (const auto* read = std::get_if<activation::LanguageFileRead>(&action)) {
      state_.ListaLC = read->ListaLC;
    } else if (std::holds_alternative<activation::Finished>(action)) {
      splash_->SequenceOver();
    }
  };
  advertising_ = std::make_unique<AdvertisingPanel>(
      ui_.IpHtmlPanel_Publicidade, dialogs_, folders_,
      AdvertisingPanel::Window{[this] { return state_.LC_Invalido; },
                               [this] { return splash_->Apresentacao_Ativa(); }, activated,
                               [this] { splash_->ShowIfWaiting(); }},
      this);
}

void TForm1::FormClose() {
  advertising_->Stop();
}

void TForm1::PTraduz_LC_INI() {
  const LcReading reading = orvanta::PTraduz_LC_INI(LerLC(folders_.LcFile()));
  state_.ListaLC = reading.ListaLC;
  state_.LC_Invalido = reading.LC_Invalido;
  PTraduzir(reading.CodigoIdioma);
}

void TForm1::MI_IdiomaClick() {
  windows_->OpenLanguageWindow(MenuCaption(*this, "MI_Idioma"));
}

void TForm1::MI_ConfigClick() {
  windows_->OpenSettingsWindow(MenuCaption(*this, "MI_Config"));
}

void TForm1::MI_TopicosClick() {
  windows_->OpenHelpWindow(MenuCaption(*this, "MI_Topicos"));
}

void TForm1::MI_sobreClick() {
  windows_->OpenAboutWindow(MenuCaption(*this, "MI_sobre"));
}

}  // namespace orvanta::ui
