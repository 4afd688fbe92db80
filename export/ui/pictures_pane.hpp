#pragma once

#include <QScrollArea>
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/factor_pictures.hpp"
#include "export/picture_scene.hpp"

class QLabel;

namespace orvanta::ui {

class PicturesCanvas;

// The pane beside the main window's result view with the pictures of the current calculation's
// factors: the factor trees, then the Venn diagram or the table of prime powers. It scrolls
// when they do not fit; the trees wrap to its width. A screen reader reads the drawing by its
// text alternative. With nothing to draw it shows a line saying why.
class PicturesPane : public QScrollArea {
  Q_OBJECT

 public:
  explicit PicturesPane(QWidget* parent = nullptr);

  // The pictures of a calculation's values (as the calculation organizes them), with the
  // language's texts and the numbers written by the settings line.
  void ShowNumbers(std::span<const int32_t> values, std::string_view language_code,
                   std::string_view settings_line);
  // Nothing to draw: no calculation yet ("after a calculation"), or, `calculated`, a calculation
  // with no number to factor, such as one of fractions ("for natural numbers from 1 up").
  void ShowNote(std::string_view language_code, bool calculated);

  // What the pane shows, for the window's tests: the scene drawn (empty with a note) and the
  // text a screen reader is given.
  const Scene& ShownScene() const { return scene_; }
  // The drawing, which takes the focus (after the result view) and is what a screen reader
  // reads.
  QWidget* Drawing() const;
  QString SpokenText() const;
  // Pixels to the drawing's point: follows the screen's resolution and the desktop's type.
  double Scale() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The scenes built again for the width the pane now offers.
  void Rebuild();

  PicturesCanvas* canvas_;
  QLabel* note_;
  std::vector<int32_t> values_;
  std::string language_code_;
  std::string settings_line_;
  Scene scene_;
  double built_width_ = -1;  // the width in points the scene was built for
};

}  // namespace orvanta::ui
