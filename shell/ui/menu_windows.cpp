/*
 * Opens the secondary windows and, for three of them, polls how they ended. An open call focuses a
 * window already open; otherwise it runs the timer's slot by hand to settle a window still held,
 * puts a new one in its place and starts the timer. A tick finds the window's outcome, releases
 * the window, stops the timer and, after a save, calls the main window's function for it.
 */
#include "shell/ui/menu_windows.hpp"

#include <QTimer>

namespace orvanta::ui {

namespace {

constexpr int kCloseInterval = 1000;

QTimer* CreateTimer(QObject* owner, const char* name) {
  // The timer belongs to `owner` and is created stopped; the open calls start it.
  auto* timer = new QTimer(owner);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(kCloseInterval);
  return timer;
}

}  // namespace

MenuWindows::MenuWindows(QWidget* owner, Dialogs& dialogs, const ProgramFolders& folders,
                         Saved saved)
    : QObject(owner),
      owner_(owner),
      dialogs_(dialogs),
      folders_(folders),
      saved_(std::move(saved)) {
  setObjectName(QStringLiteral("MenuWindows"));
  Timer_Fechar_Form3 = CreateTimer(this, "Timer_Fechar_Form3");
  connect(Timer_Fechar_Form3, &QTimer::timeout, this, &MenuWindows::Timer_Fechar_Form3Timer);
  Timer_Fechar_Form4 = CreateTimer(this, "Timer_Fechar_Form4");
  Timer_Fechar_Form6 = CreateTimer(this, "Timer_Fechar_Form6");
  connect(Timer_Fechar_Form4, &QTimer::timeout, this, &MenuWindows::Timer_Fechar_Form4Timer);
  connect(Timer_Fechar_Form6, &QTimer::timeout, this, &MenuWindows::Timer_Fechar_Form6Timer);
}

MenuWindows::~MenuWindows() = default;

void MenuWindows::OpenLanguageWindow(const QString& title) {
  if (Form_Idioma_.FocusIfOpen()) return;
  // One closed by its title-bar box stays hidden until now; an outcome it still holds is
  // applied before the new one takes its place.
  Timer_Fechar_Form4Timer();
  Form_Idioma_.Open(new TForm4(dialogs_, folders_, owner_), owner_, title);
  Timer_Fechar_Form4->start();
}

void MenuWindows::OpenSettingsWindow(const QString& title) {
  if (Form_Config_.FocusIfOpen()) return;
  // Settles a settings window still held, so that a save it reports is applied before the new
  // window is created.
  Timer_Fechar_Form6Timer();
  Form_Config_.Open(new TForm6(dialogs_, folders_, owner_), owner_, title);
  Timer_Fechar_Form6->start();
}

void MenuWindows::OpenHelpWindow(const QString& title) {
  // The help window reports no outcome, so there is nothing to settle here and no timer to start.
  if (Form_Topicos_.FocusIfOpen()) return;
  Form_Topicos_.Open(new TForm5(dialogs_, folders_, owner_), owner_, title);
}

void MenuWindows::OpenAboutWindow(const QString& title) {
  if (Form_Sobre_.FocusIfOpen()) return;
  Timer_Fechar_Form3Timer();
  Form_Sobre_.Open(new TForm3(dialogs_, folders_, owner_), owner_, title);
  Timer_Fechar_Form3->start();
}

void MenuWindows::Timer_Fechar_Form3Timer() {
  const TForm3* window = Form_Sobre_.Get();
  if (window == nullptr) {
    Timer_Fechar_Form3->stop();
    return;
  }
  // While the outcome is pending the timer keeps running, and the next tick looks again.
  if (window->Outcome() == WindowOutcome::kPending) return;
  Form_Sobre_.CloseAndRelease();
  Timer_Fechar_Form3->stop();
}

void MenuWindows::Timer_Fechar_Form4Timer() {
  const TForm4* window = Form_Idioma_.Get();
  if (window == nullptr) {
    Timer_Fechar_Form4->stop();
    return;
  }
  // Copied before the release, because `window` must not be used after it.
  const WindowOutcome outcome = window->Outcome();
  // Polling goes on for an outcome other than these two.
  if (outcome != WindowOutcome::kSaved && outcome != WindowOutcome::kLeftWithoutSaving) return;
  Form_Idioma_.CloseAndRelease();
  Timer_Fechar_Form4->stop();
  if (outcome == WindowOutcome::kSaved) saved_.language();
}

void MenuWindows::Timer_Fechar_Form6Timer() {
  const TForm6* window = Form_Config_.Get();
  if (window == nullptr) {
    Timer_Fechar_Form6->stop();
    return;
  }
  const WindowOutcome outcome = window->Outcome();
  if (outcome == WindowOutcome::kPending) return;
  // Released before the callback, so that the callback finds no settings window held.
  Form_Config_.CloseAndRelease();
  if (outcome == WindowOutcome::kSaved) saved_.settings();
  Timer_Fechar_Form6->stop();
}

}  // namespace orvanta::ui
