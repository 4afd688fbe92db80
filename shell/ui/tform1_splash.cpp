#include <QGuiApplication>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>

#include "help/ui/tform2.hpp"
#include "shell/ui/tform1.hpp"

// The splash of the start-up sequence and of a saved language change. It presents the program
// while the main window is already in use: it never takes the keyboard, and it gives way to any
// other window of the program that comes to the front (a message box hidden under it could not
// be answered).
namespace orvanta::ui {

namespace {

constexpr int kSplashStepInterval = 900;
constexpr int kSplashStep = 10;
constexpr int kSplashFull = 100;

}  // namespace

void TForm1::ConnectSplash() {
  Timer_Fim_Apresentacao = new QTimer(this);
  Timer_Fim_Apresentacao->setObjectName(QStringLiteral("Timer_Fim_Apresentacao"));
  Timer_Fim_Apresentacao->setInterval(kSplashStepInterval);
  connect(Timer_Fim_Apresentacao, &QTimer::timeout, this, &TForm1::Timer_Fim_ApresentacaoTimer);
  focus_window_connection_ = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                                     [this](const QWindow* window) { FocusWindowChanged(window); });
}

QProgressBar* TForm1::ProgressBar_Carregar() const {
  return Form_Apresentacao_ != nullptr ? Form_Apresentacao_->ProgressBar_Carregar() : nullptr;
}

void TForm1::ShowSplash() {
  if (TForm2* old = Form_Apresentacao_.data()) {
    Form_Apresentacao_ = nullptr;
    old->close();
    old->deleteLater();
  }
  auto* splash = new TForm2(dialogs_, folders_, this);
  Form_Apresentacao_ = splash;
  connect(splash, &TForm2::Closed, this, [this, splash] {
    if (Form_Apresentacao_ == splash) CloseSplash();
  });
  splash->show();
  Apresentacao_Ativa_ = true;
}

void TForm1::StartSplashEnding() {
  if (Form_Apresentacao_ != nullptr) Timer_Fim_Apresentacao->start();
}

void TForm1::Timer_Fim_ApresentacaoTimer() {
  QProgressBar* bar = ProgressBar_Carregar();
  if (bar == nullptr) {
    Timer_Fim_Apresentacao->stop();
    return;
  }
  if (bar->value() >= kSplashFull) {
    CloseSplash();
    return;
  }
  bar->setValue(bar->value() + kSplashStep);
}

void TForm1::CloseSplash() {
  TForm2* splash = Form_Apresentacao_.data();
  if (splash == nullptr) return;
  Form_Apresentacao_ = nullptr;
  Timer_Fim_Apresentacao->stop();
  // Released once control is back in the event loop: this may run inside its own click.
  splash->close();
  splash->deleteLater();
  // The first run, or a broken LC.INI: the language window follows the splash.
  if (LC_Invalido_) MI_IdiomaClick();
}

void TForm1::FocusWindowChanged(const QWindow* window) {
  const TForm2* splash = Form_Apresentacao_.data();
  if (splash == nullptr || window == nullptr || window == windowHandle()) return;
  // The splash takes no input, but some platforms activate every window shown: the activation
  // goes back to this window.
  if (window == splash->windowHandle()) {
    activateWindow();
    return;
  }
  CloseSplash();
}

}  // namespace orvanta::ui
