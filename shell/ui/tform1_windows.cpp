#include <QAction>
#include <QTimer>

#include "help/ui/tform3.hpp"
#include "help/ui/tform5.hpp"
#include "localization/lc_ini.hpp"
#include "settings/ui/tform4.hpp"
#include "settings/ui/tform6.hpp"
#include "shell/ui/tform1.hpp"

// The secondary windows opened from the menus: the language window, the settings window and the
// About window. Each opens without blocking, one instance at a time, and reports how it ended
// through its outcome, which a timer of the main window polls once a second; the main window
// then closes and releases it and applies the outcome. The help window (Help menu) has no
// outcome and no timer: the user closes it.
namespace orvanta::ui {

namespace {

constexpr int kCloseInterval = 1000;

QTimer* CreateTimer(QObject* owner, const char* name) {
  auto* timer = new QTimer(owner);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(kCloseInterval);
  return timer;
}

}  // namespace

void TForm1::ConnectWindowCommands() {
  Timer_Fechar_Form3 = CreateTimer(this, "Timer_Fechar_Form3");
  connect(Timer_Fechar_Form3, &QTimer::timeout, this, &TForm1::Timer_Fechar_Form3Timer);
  Timer_Fechar_Form4 = CreateTimer(this, "Timer_Fechar_Form4");
  Timer_Fechar_Form6 = CreateTimer(this, "Timer_Fechar_Form6");
  connect(Timer_Fechar_Form4, &QTimer::timeout, this, &TForm1::Timer_Fechar_Form4Timer);
  connect(Timer_Fechar_Form6, &QTimer::timeout, this, &TForm1::Timer_Fechar_Form6Timer);
}

void TForm1::PTraduz_LC_INI() {
  const LcReading reading = orvanta::PTraduz_LC_INI(LerLC(folders_.LcFile()));
  ListaLC_ = reading.ListaLC;
  LC_Invalido_ = reading.LC_Invalido;
  PTraduzir(reading.CodigoIdioma);
}

void TForm1::MI_IdiomaClick() {
  if (Form_Idioma_.FocusIfOpen()) return;
  // One closed by its title-bar box stays hidden until now; an outcome it still holds is
  // applied before the new one takes its place.
  Timer_Fechar_Form4Timer();
  Form_Idioma_.Open(new TForm4(dialogs_, folders_, this), this, MenuCaption("MI_Idioma"));
  Timer_Fechar_Form4->start();
}

void TForm1::MI_ConfigClick() {
  if (Form_Config_.FocusIfOpen()) return;
  Timer_Fechar_Form6Timer();
  Form_Config_.Open(new TForm6(dialogs_, folders_, this), this, MenuCaption("MI_Config"));
  Timer_Fechar_Form6->start();
}

void TForm1::MI_TopicosClick() {
  if (Form_Topicos_.FocusIfOpen()) return;
  Form_Topicos_.Open(new TForm5(dialogs_, folders_, this), this, MenuCaption("MI_Topicos"));
}

void TForm1::MI_sobreClick() {
  if (Form_Sobre_.FocusIfOpen()) return;
  Timer_Fechar_Form3Timer();
  Form_Sobre_.Open(new TForm3(dialogs_, folders_, this), this, MenuCaption("MI_sobre"));
  Timer_Fechar_Form3->start();
}

void TForm1::Timer_Fechar_Form3Timer() {
  const TForm3* window = Form_Sobre_.Get();
  if (window == nullptr) {
    Timer_Fechar_Form3->stop();
    return;
  }
  if (window->Outcome() == WindowOutcome::kPending) return;
  Form_Sobre_.CloseAndRelease();
  Timer_Fechar_Form3->stop();
}

void TForm1::Timer_Fechar_Form4Timer() {
  const TForm4* window = Form_Idioma_.Get();
  if (window == nullptr) {
    Timer_Fechar_Form4->stop();
    return;
  }
  switch (window->Outcome()) {
    case WindowOutcome::kSaved:
      Form_Idioma_.CloseAndRelease();
      Timer_Fechar_Form4->stop();
      // The menus, buttons, labels (the current-calculation label too), messages and the
      // working follow the saved language.
      PTraduz_LC_INI();
      ShowCurrentCalculation();
      Sufixo_Publicidade_ = CalcularSufixo(ListaLC_);
      // The presentation runs again in the new language (and, with the advertising, for the
      // new country).
      ShowSplash();
      RunPresentationStart();
      break;
    case WindowOutcome::kLeftWithoutSaving:
      Form_Idioma_.CloseAndRelease();
      Timer_Fechar_Form4->stop();
      break;
    default:
      break;
  }
}

void TForm1::Timer_Fechar_Form6Timer() {
  const TForm6* window = Form_Config_.Get();
  if (window == nullptr) {
    Timer_Fechar_Form6->stop();
    return;
  }
  const WindowOutcome outcome = window->Outcome();
  if (outcome == WindowOutcome::kPending) return;
  Form_Config_.CloseAndRelease();
  // The working is rendered anew in the new notation; the inputs keep their values.
  if (outcome == WindowOutcome::kSaved) {
    const std::string old_settings_line = Linha_Config();
    Lista_Config_.Recarregar_Config(folders_.ConfigFile());
    RewriteNumbersInNewNotation(old_settings_line);
    ApplyWorkingSettings();
  }
  Timer_Fechar_Form6->stop();
}

}  // namespace orvanta::ui
