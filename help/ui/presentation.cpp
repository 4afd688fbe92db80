/*
 * Builds the pictures and labels that two windows show in common, and supplies the helpers those
 * windows use to fit texts and to make a label clickable. CreatePresentation makes the parts and
 * sets their colours and weights, then hands back a struct of pointers; placing them is left to
 * the caller. A caller next gives the labels their texts, and only then can FitWidth and
 * KeepAddressWhole do their work, because both measure the text and font the label has at that
 * moment. CallOnClick turns a plain label into something that answers the mouse and the keyboard
 * through an event filter.
 */
#include "help/ui/presentation.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <string>

#include "build_config.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/named_components.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

namespace {

constexpr int kEmphasisPixels = 13;

// Works on a copy of the label's palette and changes the one role QLabel draws its text with, so
// the other colours stay as they were.
void SetColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QLabel* Picture(QWidget* window, const char* name, const QString& resource, QSize size) {
  QLabel* picture = Create<QLabel>(window, name);
  picture->setFixedSize(size);
  picture->setAlignment(Qt::AlignCenter);
  picture->setPixmap(QPixmap(resource));
  return picture;
}

QLabel* Bold(QWidget* window, const char* name) {
  QLabel* label = CreateLabel(window, name);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// The size is set in pixels, so pointSizeF() on this font returns -1. FitWidth therefore leaves
// such a label as it is: its loop runs only above 6 points.
QLabel* Emphasised(QWidget* window, const char* name, const QColor& colour) {
  QLabel* label = Bold(window, name);
  QFont font = label->font();
  font.setPixelSize(kEmphasisPixels);
  label->setFont(font);
  SetColour(label, colour);
  return label;
}

// The filter is a child of its target, so Qt deletes it together with the target and target_ needs
// no check for null.
class ClickFilter : public QObject {
 public:
  ClickFilter(QWidget* target, std::function<void()> action)
      : QObject(target), target_(target), action_(std::move(action)) {}

  bool eventFilter(QObject* object, QEvent* event) override {
    if (object != target_) return false;
    // A target the keyboard reaches shows its focus by underlining, and Enter or Space acts.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      // Returning false lets the label still receive the focus event itself; the underline is only
      // added to its normal handling.
      QFont font = target_->font();
      font.setUnderline(event->type() == QEvent::FocusIn);
      target_->setFont(font);
      return false;
    }
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
      action_();
      return true;
    }
    // The left press is consumed but does not act yet. The target then holds the mouse until the
    // button is released, so the release arrives here even when the pointer has left the label.
    if (event->type() == QEvent::MouseButtonPress) {
      return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      // The position is relative to the target. On the 136 x 40 logo a release at (100, 20) acts,
      // while one at (140, 20) does not, which lets the user cancel by dragging away. Both are
      // consumed.
      if (target_->rect().contains(mouse->position().toPoint())) action_();
      return true;
    }
    return false;
  }

 private:
  QWidget* target_;
  std::function<void()> action_;
};

}  // namespace

PresentationComponents CreatePresentation(QWidget* window) {
  PresentationComponents c;
  c.Image_logo_Software =
      Picture(window, "Image_logo_Software", QStringLiteral(":/product_logo.png"), {198, 60});
  c.Label_Versao = CreateLabel(window, "Label_Versao");
  c.Label_Ano_Software = CreateLabel(window, "Label_Ano_Software");
  // The table index counts from 0 and the object names from 1: index 0 gives Label_Idioma1.
  for (const InterfaceLanguage& language : kLanguages) {
    c.Label_Idioma[language.index] =
        CreateLabel(window, ("Label_Idioma" + std::to_string(language.index + 1)).c_str());
  }
  c.Label_Software = Bold(window, "Label_Software");
  c.Label_Distribuicao = Emphasised(window, "Label_Distribuicao", QColor(0, 128, 0));
  c.Label_Convite = Emphasised(window, "Label_Convite", QColor(0, 0, 255));
  c.Label_Convite->setAlignment(Qt::AlignCenter);
  c.Label_Convite->setCursor(Qt::PointingHandCursor);
  // Tab can stop here, which ClickFilter needs for its underline and for Enter or Space; a mouse
  // click does not move the focus to the label.
  c.Label_Convite->setFocusPolicy(Qt::TabFocus);
  c.Label_Direito = Bold(window, "Label_Direito");
  c.Label_Desenvolvedor = Bold(window, "Label_Desenvolvedor");
  c.Label_Documentacao = Bold(window, "Label_Documentacao");
  c.Label_Pais = CreateLabel(window, "Label_Pais");
  c.Label_Ano = CreateLabel(window, "Label_Ano");
  c.Image_logo = Picture(window, "Image_logo", QStringLiteral(":/logo_orvanta.bmp"), {136, 40});
  c.Image_logo->setCursor(Qt::PointingHandCursor);
  // Every text is black on the window's own background, whatever the desktop's colours.
  std::vector<QLabel*> black = c.VersionLines();
  // Label_Distribuicao and Label_Convite are left out, otherwise this pass would overwrite their
  // green and blue.
  black.insert(black.end(), {c.Label_Software, c.Label_Direito, c.Label_Desenvolvedor,
                             c.Label_Documentacao, c.Label_Pais, c.Label_Ano});
  for (QLabel* label : black) SetColour(label, Qt::black);
  return c;
}

// The colouring above and the windows' layouts take their lines from this list, so a label added
// here is coloured and placed with the others. Call it once the labels exist; before that it
// returns null pointers.
std::vector<QLabel*> PresentationComponents::VersionLines() const {
  std::vector<QLabel*> lines = {Label_Versao, Label_Ano_Software};
  lines.insert(lines.end(), Label_Idioma.begin(), Label_Idioma.end());
  return lines;
}

// Tries half a point less at a time and sets the font once at the end: a 9-point text that fits at
// 8 takes two steps. It stops at 6 points even if the text is still too wide. It only ever
// shrinks, starting from the label's present font.
void FitWidth(QLabel* label, int width) {
  QFont font = label->font();
  while (QFontMetrics(font).horizontalAdvance(label->text()) > width && font.pointSizeF() > 6.0) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  label->setFont(font);
}

void KeepAddressWhole(QLabel* invitation, int width) {
  QString text = invitation->text();
  if (invitation->fontMetrics().horizontalAdvance(text) <= width) return;
  // Searches from the end for the address with a space before it, and that space becomes the line
  // break, so the text keeps its length. A second call no longer finds a space there and leaves
  // the text alone, as does a text without the address.
  const qsizetype address =
      text.lastIndexOf(QLatin1Char(' ') + QString::fromUtf8(build_config::kSiteAddress));
  if (address < 0) return;
  text[address] = QLatin1Char('\n');
  invitation->setText(text);
}

void CallOnClick(QWidget* target, std::function<void()> action) {
  target->installEventFilter(new ClickFilter(target, std::move(action)));
}

}  // namespace orvanta::ui
