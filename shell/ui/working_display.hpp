#pragma once

#include <QElapsedTimer>
#include <QObject>

class QMainWindow;
class QTimer;

namespace orvanta {
class DocumentController;
}

namespace orvanta::ui {

class ResultView;
struct MainWindowState;

// The document's working in the result view. An opened document's first calculations are
// measured at once, so that the view shows its top; the rest a piece at a time from
// Timer_Preencher, the event loop taking input in between, with the progress on the status line
// (StatusBar_Progresso) once opening takes long enough to be noticed.
class WorkingDisplay : public QObject {
  Q_OBJECT

 public:
  WorkingDisplay(QMainWindow* window, ResultView* view, const DocumentController& document,
                 const MainWindowState& state);

  // The whole working in the view, from its top; the measuring of what was shown before ends.
  void ShowWhole();
  // New and Open drop what is left of an opened document's measuring.
  void Stop();
  // The view is still measuring an opened document's working: it holds its top, and the rest as
  // far as it has been measured.
  bool Filling() const;
  // The pace of that measuring, in milliseconds: how long each piece goes on (at least one
  // calculation), and how long opening may take before the status line shows how far it is.
  void SetPace(int piece, int quiet) {
    piece_ms_ = piece;
    quiet_ms_ = quiet;
  }

  // Selects the block of a calculation in the view, or leaves an empty selection at the end of
  // the text when there is none.
  void SelectBlock(int calculation);
  // Go to's selection: at once when the view holds the block, otherwise once it is measured.
  void SelectWhenHeld(int calculation);

 public slots:
  void Timer_PreencherTimer();

 private:
  void SelectPendingBlock();

  QMainWindow* window_;
  ResultView* view_;
  const DocumentController& document_;
  const MainWindowState& state_;
  QTimer* Timer_Preencher;
  QElapsedTimer clock_;
  // The calculation whose block Go to selects once the view holds it; 0 for none.
  int pending_block_ = 0;
  int piece_ms_ = 15;
  int quiet_ms_ = 300;
};

}  // namespace orvanta::ui
