#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "files/program_folders.hpp"
#include "help/ui/tform2.hpp"

class QProgressBar;
class QTimer;
class QWidget;
class QWindow;

namespace orvanta::ui {

class Dialogs;
class FirstFrameWatch;

// The splash of the start-up sequence and of a saved language change. It presents the program
// while the main window is already in use: it never takes the keyboard, and it gives way to any
// other window of the program that comes to the front (a message box hidden under it could not
// be answered).
//
// How it ends is decided by what follows: Timer_Fim_Apresentacao fills its bar and closes it
// (StartSplashEnding); the advertising's activation may instead raise the bar itself and close
// it once the site's pages are stored (CloseSplash).
class SplashSequence : public QObject {
  Q_OBJECT

 public:
  // `window` is the main window, which owns the splash and keeps the keyboard; `closed` runs
  // each time a splash is closed and released.
  SplashSequence(QWidget* window, Dialogs& dialogs, const ProgramFolders& folders,
                 std::function<void()> closed);
  ~SplashSequence() override;

  TForm2* Form_Apresentacao() const { return Form_Apresentacao_.data(); }
  // The splash's bar, or nothing when no splash is up (the user may have closed it early).
  QProgressBar* ProgressBar_Carregar() const;
  // Set while a start-up sequence runs with the splash up.
  bool Apresentacao_Ativa() const { return Apresentacao_Ativa_; }
  // The start-up sequence has run its course (the splash may still be up).
  void SequenceOver() { Apresentacao_Ativa_ = false; }

  // A new splash in the language of LC.INI, in place of any still up; sets Apresentacao_Ativa.
  void ShowSplash();
  // The start-up's splash: shown once the main window's first frame is on the screen, so that
  // it does not hold the window back.
  void ShowAfterFirstFrame();
  // A splash still waiting for that frame is shown now (the advertising's start comes after it).
  void ShowIfWaiting();
  // Raises the bar by `amount`, when a splash is up.
  void Advance(int amount);
  // The offline ending: Timer_Fim_Apresentacao fills the bar and then closes the splash.
  void StartSplashEnding();
  // Closes and releases the splash and stops its timer, then runs `closed`. Nothing when no
  // splash is up.
  void CloseSplash();

 public slots:
  // Every 900 ms while the splash ends: raises its bar by 10, and closes it at 100.
  void Timer_Fim_ApresentacaoTimer();

 private:
  // Another window of the program came to the front: an always-on-top splash would cover it.
  void FocusWindowChanged(const QWindow* focused);

  QWidget* window_;
  Dialogs& dialogs_;
  const ProgramFolders folders_;
  std::function<void()> closed_;
  QPointer<FirstFrameWatch> waiting_;
  QPointer<TForm2> Form_Apresentacao_;
  bool Apresentacao_Ativa_ = false;
  QTimer* Timer_Fim_Apresentacao = nullptr;
};

}  // namespace orvanta::ui
