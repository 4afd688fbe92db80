#include <variant>

#include "advertising/ui/advertising_panel.hpp"
#include "help/ui/splash_sequence.hpp"
#include "shell/ui/tform1.hpp"

// The splash and the advertising panel, which the start-up sequence and a saved language change
// run again, and what their course asks of the main window.
namespace orvanta::ui {

void TForm1::ConnectPresentation() {
  splash_ = std::make_unique<SplashSequence>(this, dialogs_, folders_, [this] {
    // The first run, or a broken LC.INI: the language window follows the splash.
    if (LC_Invalido_) MI_IdiomaClick();
  });
  advertising_ = std::make_unique<AdvertisingPanel>(
      IpHtmlPanel_Publicidade, dialogs_, folders_,
      AdvertisingPanel::Window{[this] { return LC_Invalido_; },
                               [this] { return splash_->Apresentacao_Ativa(); },
                               [this](const ActivationAction& action) { Activated(action); },
                               [this] { splash_->ShowIfWaiting(); }},
      this);
}

void TForm1::Activated(const ActivationAction& action) {
  if (const auto* advance = std::get_if<activation::AdvanceSplash>(&action)) {
    splash_->Advance(advance->amount);
  } else if (std::holds_alternative<activation::CloseSplash>(action)) {
    splash_->CloseSplash();
  } else if (std::holds_alternative<activation::OpenLanguageWindow>(action)) {
    MI_IdiomaClick();
  } else if (std::holds_alternative<activation::StartSplashEndTimer>(action)) {
    splash_->StartSplashEnding();
  } else if (const auto* read = std::get_if<activation::LanguageFileRead>(&action)) {
    ListaLC_ = read->ListaLC;
  } else if (std::holds_alternative<activation::Finished>(action)) {
    splash_->SequenceOver();
  }
}

void TForm1::FormClose() {
  advertising_->Stop();
}

}  // namespace orvanta::ui
