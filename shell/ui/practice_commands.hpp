#pragma once

#include <QPointer>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "export/practice_sheet.hpp"

class QWidget;

namespace orvanta {
class DocumentController;
}

namespace orvanta::ui {

class BackgroundWork;
class DocumentFiles;
class MainWindowDialogs;
class PracticeWindow;
struct MainWindowState;

// The two ways a pupil practises: the practice sheets (a worksheet, its answer key and, when
// asked for, the exercises as a document), and the practice window, where each step is checked.
class PracticeCommands {
 public:
  PracticeCommands(QWidget* window, MainWindowDialogs& dialogs, const DocumentController& document,
                   const MainWindowState& state, DocumentFiles& files);
  ~PracticeCommands();

  // The dialog's options, then the worksheet's file; the answer key (and the document) are
  // written beside it. A class set's sheets are made on a thread of its own (they grow with the
  // list of names), and both files put in place together once they are made.
  void WriteSheet();
  // The class set's work: whether it is under way, and its timer (see BackgroundWork::Poll).
  bool ClassSetWorkRunning() const;
  void ClassSetWorkTimer();
  // The practice window, in the language and number format in force; one at a time.
  void OpenWindow();
  // The number format in force reaches the practice window already open.
  void ApplySettings();
  // MI_Pratica's caption, which the practice texts hold, in `language_code`.
  void ApplyCaption(std::string_view language_code);

 private:
  QWidget* window_;
  MainWindowDialogs& dialogs_;
  const DocumentController& document_;
  const MainWindowState& state_;
  DocumentFiles& files_;
  // The practice sheet dialog's options and the worksheet's file, kept between uses; the seed
  // is drawn when the dialog is first opened.
  std::optional<PracticeOptions> options_;
  QString sheet_file_;
  QPointer<PracticeWindow> practice_window_;
  std::unique_ptr<BackgroundWork> class_set_work_;

  void WriteClassSet(const PracticeOptions& options, std::filesystem::path worksheet,
                     std::filesystem::path key);
};

}  // namespace orvanta::ui
