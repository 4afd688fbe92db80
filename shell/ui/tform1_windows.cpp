#include <QAction>
#include <QTimer>

#include "localization/lc_ini.hpp"
#include "localization/ui/tform4.hpp"
#include "settings/ui/tform6.hpp"
#include "shell/ui/tform1.hpp"

// The secondary windows opened from the Options menu: the language window and the settings
// window. Each opens without blocking, one instance at a time, and reports how it ended through
// a button tag that a timer of the main window polls once a second; the main window then closes
// and releases it and applies the outcome. The help and About windows do not exist yet, so
// their items stay disabled.
namespace orvanta::ui {

namespace {

constexpr int kCloseInterval = 1000;

QTimer* CreateTimer(QObject* owner, const char* name) {
  auto* timer = new QTimer(owner);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(kCloseInterval);
  return timer;
}

// Brings an open window to the front and gives it the focus.
void Focus(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

// Closes a window whose outcome has been seen (its close handler clears the open flag) and
// releases it once control is back in the event loop, so that no handler of its own is still
// running when it goes.
void CloseAndDelete(QWidget* window) {
  window->close();
  window->deleteLater();
}

}  // namespace

void TForm1::ConnectWindowCommands() {
  for (const char* name : {"MI_Topicos", "MI_sobre"}) Action(name)->setEnabled(false);
  Timer_Fechar_Form4 = CreateTimer(this, "Timer_Fechar_Form4");
  Timer_Fechar_Form6 = CreateTimer(this, "Timer_Fechar_Form6");
  connect(Timer_Fechar_Form4, &QTimer::timeout, this, &TForm1::Timer_Fechar_Form4Timer);
  connect(Timer_Fechar_Form6, &QTimer::timeout, this, &TForm1::Timer_Fechar_Form6Timer);
}

void TForm1::PTraduz_LC_INI() {
  const LcReading reading = orvanta::PTraduz_LC_INI(LerLC());
  ListaLC_ = reading.ListaLC;
  LC_Invalido_ = reading.LC_Invalido;
  PTraduzir(reading.CodigoIdioma);
}

// A new window: a child window of the main one (it stays in front of it and goes with it),
// titled with the menu item's current caption and centred on the main window.
void TForm1::ShowSecondaryWindow(QWidget* window, const char* item_menu) {
  window->setWindowTitle(Action(item_menu)->text());
  window->move(geometry().center() - window->rect().center());
  Focus(window);
}

void TForm1::MI_IdiomaClick() {
  if (Form4_Aberto_ && Form_Idioma_ != nullptr) {
    Focus(Form_Idioma_);
    return;
  }
  // One closed by its title-bar box stays hidden until now; an outcome it still holds is
  // applied before the new one takes its place.
  Timer_Fechar_Form4Timer();
  if (Form_Idioma_ != nullptr) Form_Idioma_->deleteLater();
  auto* window = new TForm4(dialogs_, this);
  Form_Idioma_ = window;
  connect(window, &TForm4::Closed, this, [this, window] {
    if (Form_Idioma_ == window) Form4_Aberto_ = false;
  });
  ShowSecondaryWindow(window, "MI_Idioma");
  Form4_Aberto_ = true;
  Timer_Fechar_Form4->start();
}

void TForm1::MI_ConfigClick() {
  if (Form6_Aberto_ && Form_Config_ != nullptr) {
    Focus(Form_Config_);
    return;
  }
  Timer_Fechar_Form6Timer();
  if (Form_Config_ != nullptr) Form_Config_->deleteLater();
  auto* window = new TForm6(dialogs_, this);
  Form_Config_ = window;
  connect(window, &TForm6::Closed, this, [this, window] {
    if (Form_Config_ == window) Form6_Aberto_ = false;
  });
  ShowSecondaryWindow(window, "MI_Config");
  Form6_Aberto_ = true;
  Timer_Fechar_Form6->start();
}

void TForm1::MI_TopicosClick() {}
void TForm1::MI_sobreClick() {}

void TForm1::Timer_Fechar_Form4Timer() {
  TForm4* window = Form_Idioma_;
  if (window == nullptr) {
    Timer_Fechar_Form4->stop();
    return;
  }
  if (window->Tag_Button_Salvar() != 0) {
    CloseAndDelete(window);
    Form_Idioma_ = nullptr;
    Timer_Fechar_Form4->stop();
    // The menus, buttons, labels and messages follow the saved language; the result view and
    // the current-calculation label keep the texts they were written in.
    PTraduz_LC_INI();
    Sufixo_Publicidade_ = CalcularSufixo(ListaLC_);
  } else if (window->Tag_Button_N_Salvar() != 0) {
    CloseAndDelete(window);
    Form_Idioma_ = nullptr;
    Timer_Fechar_Form4->stop();
  }
}

void TForm1::Timer_Fechar_Form6Timer() {
  TForm6* window = Form_Config_;
  if (window == nullptr) {
    Timer_Fechar_Form6->stop();
    return;
  }
  const int result = window->Tag_Button6_Salvar();
  if (result == 0) return;
  CloseAndDelete(window);
  Form_Config_ = nullptr;
  // Numbers already in the result view keep their format; the next ones use the new line.
  if (result == 1) Lista_Config_.Recarregar_Config();
  Timer_Fechar_Form6->stop();
}

}  // namespace orvanta::ui
