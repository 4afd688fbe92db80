#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "files/program_folders.hpp"
#include "help/ui/tform3.hpp"
#include "help/ui/tform5.hpp"
#include "settings/ui/tform4.hpp"
#include "settings/ui/tform6.hpp"
#include "widgets/secondary_window.hpp"

class QTimer;
class QWidget;

namespace orvanta::ui {

class Dialogs;

// The secondary windows opened from the menus: the language window, the settings window, the
// help window and the About window. Each opens without blocking, one instance at a time; the
// language, settings and About windows report how they ended through their outcome, which a
// timer polls once a second, and are then closed and released, their outcome applied. The help
// window has no outcome and no timer: the user closes it (it is kept, hidden, once closed).
class MenuWindows : public QObject {
  Q_OBJECT

 public:
  // What the main window does once the language or the settings window has saved its file.
  struct Saved {
    std::function<void()> language;
    std::function<void()> settings;
  };

  // `owner` is the main window, on which the windows are centred.
  MenuWindows(QWidget* owner, Dialogs& dialogs, const ProgramFolders& folders, Saved saved);
  ~MenuWindows() override;

  // Opens the window with `title`, or focuses it when it is open.
  void OpenLanguageWindow(const QString& title);
  void OpenSettingsWindow(const QString& title);
  void OpenHelpWindow(const QString& title);
  void OpenAboutWindow(const QString& title);

  // The windows held (nothing once released), and whether they are open.
  TForm4* Form_Idioma() const { return Form_Idioma_.Get(); }
  TForm6* Form_Config() const { return Form_Config_.Get(); }
  TForm5* Form_Topicos() const { return Form_Topicos_.Get(); }
  TForm3* Form_Sobre() const { return Form_Sobre_.Get(); }
  bool Form3_Aberto() const { return Form_Sobre_.IsOpen(); }
  bool Form4_Aberto() const { return Form_Idioma_.IsOpen(); }
  bool Form5_Aberto() const { return Form_Topicos_.IsOpen(); }
  bool Form6_Aberto() const { return Form_Config_.IsOpen(); }

 public slots:
  // Every second while the language or settings window is open: applies its outcome.
  void Timer_Fechar_Form4Timer();
  void Timer_Fechar_Form6Timer();
  // Every second while the About window is open: closes it once its button was pressed.
  void Timer_Fechar_Form3Timer();

 private:
  QWidget* owner_;
  Dialogs& dialogs_;
  const ProgramFolders folders_;
  Saved saved_;
  SecondaryWindowSlot<TForm4> Form_Idioma_;
  SecondaryWindowSlot<TForm6> Form_Config_;
  SecondaryWindowSlot<TForm5> Form_Topicos_;
  SecondaryWindowSlot<TForm3> Form_Sobre_;
  QTimer* Timer_Fechar_Form3 = nullptr;
  QTimer* Timer_Fechar_Form4 = nullptr;
  QTimer* Timer_Fechar_Form6 = nullptr;
};

}  // namespace orvanta::ui
