/*
 * Shows the factor pictures of a list of numbers in a scrolling pane, or a line of text when there
 * is nothing to draw. ShowNumbers keeps the values, language and settings line; Rebuild makes one
 * scene of them, laid out in points for the pane's width, and the canvas paints it at Scale()
 * pixels a point. Resizes and font or screen changes return to Rebuild, which works from what was
 * kept. built_width_ stops needless builds, and -1 in it forces the next one.
 */
#include "export/ui/pictures_pane.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>

#include "export/ui/scene_painter.hpp"
#include "localization/languages.hpp"
#include "localization/picture_texts.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

namespace {

// The type the drawings are laid out for; larger desktop type draws them larger.
constexpr double kDesignPointSize = 9;  // the result view's smallest
constexpr double kSceneGap = 14;

}  // namespace

// The drawing itself: a picture a screen reader names by its text alternative.
class PicturesCanvas : public QWidget {
 public:
  explicit PicturesCanvas(QWidget* parent) : QWidget(parent) {
    // CanvasInterface finds the canvas by this name: without Q_OBJECT the class reports itself to
    // Qt as a plain QWidget.
    setObjectName(QStringLiteral("PicturesCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
  }

  // Keeps the pointer, not a copy, so the scene must outlive the canvas's painting; the pane
  // passes its own scene_ member.
  void Show(const Scene* scene, double scale) {
    scene_ = scene;
    scale_ = scale;
    const QSizeF size = SceneSize(*scene, scale);
    // Rounded up with a pixel to spare: a drawing 200.2 pixels wide gets 202.
    setFixedSize(static_cast<int>(std::ceil(size.width())) + 1,
                 static_cast<int>(std::ceil(size.height())) + 1);
    // A new scene of the same size would not cause a repaint by itself.
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (scene_ == nullptr) return;
    QPainter painter(this);
    PaintScene(painter, *scene_, {}, scale_);
    if (hasFocus()) {
      painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }

 private:
  const Scene* scene_ = nullptr;
  double scale_ = 1;
};

namespace {

QAccessibleInterface* CanvasInterface(const QString& class_name, QObject* object) {
  // Returning null leaves the object to Qt's other factories, so ordinary widgets keep their usual
  // interface.
  if (class_name != QLatin1String("QWidget")) return nullptr;
  if (object == nullptr || object->objectName() != QLatin1String("PicturesCanvas")) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace

PicturesPane::PicturesPane(QWidget* parent) : QScrollArea(parent) {
  // Accessibility factories serve the whole process, so one installation does for every pane.
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(CanvasInterface); });
  setObjectName(QStringLiteral("PicturesPane"));
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  setBackgroundRole(QPalette::Base);
  auto* inside = new QWidget;
  inside->setObjectName(QStringLiteral("PicturesPaneInside"));
  inside->setBackgroundRole(QPalette::Base);
  auto* column = new QVBoxLayout(inside);
  column->setContentsMargins(4, 4, 4, 4);
  note_ = new QLabel(inside);
  note_->setObjectName(QStringLiteral("PicturesNote"));
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  canvas_ = new PicturesCanvas(inside);
  column->addWidget(note_);
  column->addWidget(canvas_, 0, Qt::AlignLeft | Qt::AlignTop);
  column->addStretch(1);
  setWidget(inside);
  // Narrow enough to leave the result view its room; what does not fit scrolls.
  setMinimumWidth(120);
  ShowNote(kDefaultLanguage.code, false);
}

// At 96 dots an inch and 9-point type this is 96 / 72 = 1.33; 18-point type doubles it. The floor
// of 1 also covers a font sized in pixels, whose pointSizeF() is -1.
double PicturesPane::Scale() const {
  const double type = std::max(1.0, font().pointSizeF() / kDesignPointSize);
  return logicalDpiY() / 72.0 * type;
}

void PicturesPane::ShowNumbers(std::span<const int32_t> values, std::string_view language_code,
                               std::string_view settings_line) {
  // Also true of an empty list, so values_ is never empty when Rebuild is called below.
  if (std::none_of(values.begin(), values.end(), [](int32_t value) { return value >= 1; })) {
    ShowNote(language_code, true);
    return;
  }
  values_.assign(values.begin(), values.end());
  language_code_ = language_code;
  settings_line_ = settings_line;
  built_width_ = -1;
  Rebuild();
}

void PicturesPane::ShowNote(std::string_view language_code, bool calculated) {
  // With no values Rebuild returns at once, so a later resize leaves the note standing.
  values_.clear();
  language_code_ = language_code;
  built_width_ = -1;
  scene_ = Scene{};
  const PictureTexts& texts = PictureTextsFor(LanguageOrDefault(language_code));
  note_->setText(ToQString(calculated ? texts.nothing_to_factor : texts.nothing_to_show));
  note_->show();
  canvas_->hide();
  canvas_->setAccessibleName(note_->text());
}

QWidget* PicturesPane::Drawing() const {
  return canvas_;
}

QString PicturesPane::SpokenText() const {
  // isVisibleTo asks whether the canvas would show along with the pane, so the answer holds before
  // the window is open.
  return canvas_->isVisibleTo(this) ? canvas_->accessibleName() : note_->text();
}

void PicturesPane::Rebuild() {
  if (values_.empty()) return;
  const double scale = Scale();
  // Measured with room for the vertical scroll bar, shown or not, so that the bar coming or
  // going never makes the trees wrap anew.
  const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() - 10;
  // With 372 pixels of room at a scale of 1.33 the scene gets 279 points. Under 100 points it
  // stops narrowing and the pane scrolls.
  const double points = std::max(100.0, room / scale);
  // The width is at least 100, so a built_width_ of -1 never passes for unchanged.
  if (std::abs(points - built_width_) < 0.5) return;
  built_width_ = points;
  const PictureTexts& texts = PictureTextsFor(LanguageOrDefault(language_code_));
  const FactorPictures pictures = BuildFactorPictures(values_);
  const std::vector<Scene> scenes =
      BuildPictureScenes(pictures, texts, SceneOptions{settings_line_, points});
  scene_ = ArrangeScenes(scenes, points, kSceneGap);
  if (scene_.shapes.empty()) {
    ShowNote(language_code_, false);
    return;
  }
  note_->hide();
  canvas_->Show(&scene_, scale);
  canvas_->show();
  canvas_->setAccessibleName(ToQString(scene_.alternative));
  canvas_->setAccessibleDescription(ToQString(texts.pane_name));
}

void PicturesPane::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Rebuild();
}

bool PicturesPane::event(QEvent* event) {
  // Larger desktop type or another screen draws the pictures at another scale.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::ScreenChangeInternal) {
    // The width in points may come out the same at the new scale, as it does at the 100-point
    // floor, and Rebuild would then keep the old drawing size.
    built_width_ = -1;
    Rebuild();
  }
  return QScrollArea::event(event);
}

}  // namespace orvanta::ui
