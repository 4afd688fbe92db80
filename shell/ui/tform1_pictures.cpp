#include <QAction>
#include <QSplitter>
#include <algorithm>
#include <span>

#include "export/block_pictures.hpp"
#include "export/picture_settings.hpp"
#include "export/ui/pictures_pane.hpp"
#include "shell/ui/document_files.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/first_frame.hpp"
#include "widgets/secondary_window.hpp"

// The pane with the pictures of the factors beside the result view: shown or hidden from its
// menu item, remembered in PICTURES.INI, following the current calculation.
namespace orvanta::ui {

namespace {
constexpr int kPicturesPaneWidth = 380;
}  // namespace

void TForm1::ReadPicturesState() {
  // Read while the window is first shown, before the window manager has put its frame around
  // it: growing it then would place its inside where its frame was asked for, the title bar
  // above the screen. The window grows once its first frame is on the screen.
  growth_waits_for_first_frame_ = true;
  AfterFirstFrame(this, [this] {
    growth_waits_for_first_frame_ = false;
    if (pictures_shown_) GrowForPicturesPane();
  });
  ShowPicturesPane(PicturesShownIn(ReadFileIfPresent(folders_.PicturesFile(), kSmallFileLimit)));
}

void TForm1::GrowForPicturesPane() {
  if (isMaximized() || isFullScreen()) return;
  const int pane_width = std::max(kPicturesPaneWidth, ui_.pictures_pane->minimumSizeHint().width());
  const QSize size = FittedToScreen(this, QSize(width() + pane_width, height()));
  resize(size);
  const QPoint place = KeptOnScreen(this, pos(), size);
  if (place != pos()) move(place);
}

void TForm1::ShowPicturesPane(bool shown) {
  const bool changed = shown != pictures_shown_;
  pictures_shown_ = shown;
  if (auto* item = findChild<QAction*>(QStringLiteral("MI_Pictures"))) item->setChecked(shown);
  FollowCurrentCalculation();
  if (!changed) return;
  // The window grows by the pane (as far as the screen allows) and shrinks back, so that the
  // result view keeps its width and its lines.
  const bool resizable = !isMaximized() && !isFullScreen();
  if (shown) {
    const int view_width = ui_.SynEdit_Resultado->width();
    const int pane_width =
        std::max(kPicturesPaneWidth, ui_.pictures_pane->minimumSizeHint().width());
    ui_.pictures_pane->show();
    ui_.result_splitter->setSizes({view_width, pane_width});
    if (!growth_waits_for_first_frame_) GrowForPicturesPane();
  } else {
    const int pane_width = ui_.pictures_pane->width() + ui_.result_splitter->handleWidth();
    ui_.pictures_pane->hide();
    if (resizable && !growth_waits_for_first_frame_) {
      resize(std::max(minimumWidth(), width() - pane_width), height());
    }
  }
}

void TForm1::MI_PicturesClick() {
  ShowPicturesPane(!pictures_shown_);
  if (const std::optional<FileError> error =
          WriteFileAtomically(folders_.PicturesFile(), PicturesFileContent(pictures_shown_))) {
    files_->ShowError(state_.messages.Msg_ErroGravar, *error);
  }
}

void TForm1::FollowCurrentCalculation() {
  if (!pictures_shown_) return;
  const int calculation = document_.Calculo_Atual();
  const CalculationBuffer& buffer = document_.Buffer_Calculos();
  if (calculation <= 0 || !buffer.Calculated(calculation)) {
    ui_.pictures_pane->ShowNote(state_.CodigoIdioma, false);
    return;
  }
  // A calculation of fractions holds no numbers (nor does one of zeros, nor one the working
  // refuses): the pane says what it draws. The exports draw the same numbers.
  const std::vector<int32_t> numbers =
      StoredPictureNumbers(buffer, calculation, state_.Linha_Config());
  ui_.pictures_pane->ShowNumbers(numbers, state_.CodigoIdioma, state_.Linha_Config());
}

}  // namespace orvanta::ui
