#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "localization/practice_texts.hpp"
#include "practice/ui/practice_window.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/named_components.hpp"
#include "widgets/text_conversion.hpp"

// The practice window: the pupil works an exercise and Orvanta checks each step.
namespace orvanta::ui {

void TForm1::ConnectPracticeCommands() {
  QMenu* calculation = findChild<QMenu*>(QStringLiteral("MM_Calculo"));
  auto* practice = new QAction(QStringLiteral("MI_Pratica"), this);
  practice->setObjectName(QStringLiteral("MI_Pratica"));
  practice->setShortcut(QKeySequence(Qt::Key_F8));
  calculation->addAction(practice);
  connect(practice, &QAction::triggered, this, &TForm1::MI_PraticaClick);
}

void TForm1::ApplyPracticeCaption(std::string_view language_code) {
  if (const std::optional<PracticeTexts> texts = PracticeTextsFor(language_code)) {
    SetCaption(findChild<QAction*>(QStringLiteral("MI_Pratica")), ToQString((*texts)["MenuItem"]));
  }
}

// A window left from before a change of language is opened anew in the new one, unless the
// pupil is in the middle of an exercise there.
void TForm1::MI_PraticaClick() {
  const std::string language = CodigoIdioma_.empty() ? "EN" : CodigoIdioma_;
  if (practice_window_ != nullptr && practice_window_->LanguageCode() != language &&
      !practice_window_->InProgress()) {
    delete practice_window_;
  }
  if (practice_window_ == nullptr) {
    practice_window_ = new PracticeWindow(dialogs_, language, Linha_Config(), this);
    practice_window_->SetProtectedFile([this] { return document_.Arquivo_Atual(); });
    practice_window_->setAttribute(Qt::WA_DeleteOnClose);
  }
  practice_window_->show();
  practice_window_->raise();
  practice_window_->activateWindow();
}

}  // namespace orvanta::ui
