/*
 * Puts the splash over the main window, fills its bar and takes it down again. Form_Apresentacao_
 * is the shared state: it names the splash that is up, and the other steps do nothing while it is
 * null. A start goes through ShowAfterFirstFrame or ShowSplash; an ending comes from the timer,
 * from the splash's own Closed signal, from another window taking the focus or from a direct call,
 * and these meet in CloseSplash, which runs `closed` once for that splash.
 */
#include "help/ui/splash_sequence.hpp"

#include <QGuiApplication>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "help/ui/tform2.hpp"
#include "widgets/first_frame.hpp"

namespace orvanta::ui {

namespace {

constexpr int kSplashStepInterval = 900;
constexpr int kSplashStep = 10;
constexpr int kSplashFull = 100;

}  // namespace

SplashSequence::SplashSequence(QWidget* window, Dialogs& dialogs, const ProgramFolders& folders,
                               std::function<void()> closed)
    : QObject(window),
      window_(window),
      dialogs_(dialogs),
      folders_(folders),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("SplashSequence"));
  Timer_Fim_Apresentacao = new QTimer(this);
  Timer_Fim_Apresentacao->setObjectName(QStringLiteral("Timer_Fim_Apresentacao"));
  Timer_Fim_Apresentacao->setInterval(kSplashStepInterval);
  connect(Timer_Fim_Apresentacao, &QTimer::timeout, this,
          &SplashSequence::Timer_Fim_ApresentacaoTimer);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
          [this](const QWindow* focused) { FocusWindowChanged(focused); });
}

SplashSequence::~SplashSequence() = default;

QProgressBar* SplashSequence::ProgressBar_Carregar() const {
  return Form_Apresentacao_ != nullptr ? Form_Apresentacao_->ProgressBar_Carregar() : nullptr;
}

void SplashSequence::ShowSplash() {
  if (TForm2* old = Form_Apresentacao_.data()) {
    // Cleared before close(), so that the Closed handler no longer recognises the old splash and
    // `closed` does not run for one that is merely replaced.
    Form_Apresentacao_ = nullptr;
    old->close();
    old->deleteLater();
  }
  auto* splash = new TForm2(dialogs_, folders_, window_);
  Form_Apresentacao_ = splash;
  connect(splash, &TForm2::Closed, this, [this, splash] {
    if (Form_Apresentacao_ == splash) CloseSplash();
  });
  splash->show();
  Apresentacao_Ativa_ = true;
}

void SplashSequence::ShowAfterFirstFrame() {
  waiting_ = AfterFirstFrame(window_, [this] { ShowSplash(); });
}

void SplashSequence::ShowIfWaiting() {
  if (waiting_ != nullptr) waiting_->RunNow();
}

void SplashSequence::Advance(int amount) {
  if (QProgressBar* bar = ProgressBar_Carregar()) bar->setValue(bar->value() + amount);
}

void SplashSequence::StartSplashEnding() {
  if (Form_Apresentacao_ != nullptr) Timer_Fim_Apresentacao->start();
}

// A bar starting at 0 is full after ten ticks and the eleventh closes the splash: 11 x 900 ms,
// about 9.9 seconds.
void SplashSequence::Timer_Fim_ApresentacaoTimer() {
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

void SplashSequence::CloseSplash() {
  TForm2* splash = Form_Apresentacao_.data();
  if (splash == nullptr) return;
  // Cleared first because close() emits Closed, which would otherwise lead back here.
  // Apresentacao_Ativa_ is left alone; SequenceOver clears it.
  Form_Apresentacao_ = nullptr;
  Timer_Fim_Apresentacao->stop();
  // Released once control is back in the event loop: this may run inside its own click.
  splash->close();
  splash->deleteLater();
  closed_();
}

void SplashSequence::FocusWindowChanged(const QWindow* focused) {
  const TForm2* splash = Form_Apresentacao_.data();
  // A null focus window means that the program has lost the focus, which leaves the splash up.
  if (splash == nullptr || focused == nullptr || focused == window_->windowHandle()) return;
  // The splash takes no input, but some platforms activate every window shown: the activation
  // goes back to the main window.
  if (focused == splash->windowHandle()) {
    window_->activateWindow();
    return;
  }
  CloseSplash();
}

}  // namespace orvanta::ui
