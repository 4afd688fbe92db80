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

constexpr int kIntervaloFechar = 1000;

QTimer* CriarTimer(QObject* dono, const char* nome) {
  auto* timer = new QTimer(dono);
  timer->setObjectName(QString::fromLatin1(nome));
  timer->setInterval(kIntervaloFechar);
  return timer;
}

// Brings an open window to the front and gives it the focus.
void Focar(QWidget* janela) {
  if (janela->isMinimized()) janela->showNormal();
  janela->show();
  janela->raise();
  janela->activateWindow();
}

// Closes a window whose outcome has been seen (its close handler clears the open flag) and
// releases it once control is back in the event loop, so that no handler of its own is still
// running when it goes.
void FecharELiberar(QWidget* janela) {
  janela->close();
  janela->deleteLater();
}

}  // namespace

void TForm1::LigarComandosJanelas() {
  for (const char* nome : {"MI_Topicos", "MI_sobre"}) Acao(nome)->setEnabled(false);
  Timer_Fechar_Form4 = CriarTimer(this, "Timer_Fechar_Form4");
  Timer_Fechar_Form6 = CriarTimer(this, "Timer_Fechar_Form6");
  connect(Timer_Fechar_Form4, &QTimer::timeout, this, &TForm1::Timer_Fechar_Form4Timer);
  connect(Timer_Fechar_Form6, &QTimer::timeout, this, &TForm1::Timer_Fechar_Form6Timer);
}

void TForm1::PTraduz_LC_INI() {
  const LeituraLC leitura = orvanta::PTraduz_LC_INI(LerLC());
  ListaLC_ = leitura.ListaLC;
  LC_Invalido_ = leitura.LC_Invalido;
  PTraduzir(leitura.CodigoIdioma);
}

// A new window: a child window of the main one (it stays in front of it and goes with it),
// titled with the menu item's current caption and centred on the main window.
void TForm1::MostrarJanelaSecundaria(QWidget* janela, const char* item_menu) {
  janela->setWindowTitle(Acao(item_menu)->text());
  janela->move(geometry().center() - janela->rect().center());
  Focar(janela);
}

void TForm1::MI_IdiomaClick() {
  if (Form4_Aberto_ && Form_Idioma_ != nullptr) {
    Focar(Form_Idioma_);
    return;
  }
  // One closed by its title-bar box stays hidden until now; an outcome it still holds is
  // applied before the new one takes its place.
  Timer_Fechar_Form4Timer();
  if (Form_Idioma_ != nullptr) Form_Idioma_->deleteLater();
  auto* janela = new TForm4(dialogos_, this);
  Form_Idioma_ = janela;
  connect(janela, &TForm4::Fechada, this, [this, janela] {
    if (Form_Idioma_ == janela) Form4_Aberto_ = false;
  });
  MostrarJanelaSecundaria(janela, "MI_Idioma");
  Form4_Aberto_ = true;
  Timer_Fechar_Form4->start();
}

void TForm1::MI_ConfigClick() {
  if (Form6_Aberto_ && Form_Config_ != nullptr) {
    Focar(Form_Config_);
    return;
  }
  Timer_Fechar_Form6Timer();
  if (Form_Config_ != nullptr) Form_Config_->deleteLater();
  auto* janela = new TForm6(dialogos_, this);
  Form_Config_ = janela;
  connect(janela, &TForm6::Fechada, this, [this, janela] {
    if (Form_Config_ == janela) Form6_Aberto_ = false;
  });
  MostrarJanelaSecundaria(janela, "MI_Config");
  Form6_Aberto_ = true;
  Timer_Fechar_Form6->start();
}

void TForm1::MI_TopicosClick() {}
void TForm1::MI_sobreClick() {}

void TForm1::Timer_Fechar_Form4Timer() {
  TForm4* janela = Form_Idioma_;
  if (janela == nullptr) {
    Timer_Fechar_Form4->stop();
    return;
  }
  if (janela->Tag_Button_Salvar() != 0) {
    FecharELiberar(janela);
    Form_Idioma_ = nullptr;
    Timer_Fechar_Form4->stop();
    // The menus, buttons, labels and messages follow the saved language; the result view and
    // the current-calculation label keep the texts they were written in.
    PTraduz_LC_INI();
    Sufixo_Publicidade_ = CalcularSufixo(ListaLC_);
  } else if (janela->Tag_Button_N_Salvar() != 0) {
    FecharELiberar(janela);
    Form_Idioma_ = nullptr;
    Timer_Fechar_Form4->stop();
  }
}

void TForm1::Timer_Fechar_Form6Timer() {
  TForm6* janela = Form_Config_;
  if (janela == nullptr) {
    Timer_Fechar_Form6->stop();
    return;
  }
  const int resultado = janela->Tag_Button6_Salvar();
  if (resultado == 0) return;
  FecharELiberar(janela);
  Form_Config_ = nullptr;
  // Numbers already in the result view keep their format; the next ones use the new line.
  if (resultado == 1) Lista_Config_.Recarregar_Config();
  Timer_Fechar_Form6->stop();
}

}  // namespace orvanta::ui
