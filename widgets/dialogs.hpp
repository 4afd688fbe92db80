#pragma once

#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace orvanta::ui {

// Every modal question the windows ask, and every hand-over to the desktop, goes through this
// interface, so tests can answer it without a real dialog or browser. An area's own dialogs
// have a seam of their own in the area (export/ui/export_dialogs.hpp).
class Dialogs {
 public:
  // Plain: a warning about what the user did, no icon. Information: a command's success.
  // Error: a file or system failure.
  enum class Icon { Plain, Information, Error };
  enum class Answer { Yes, No, Cancel };

  virtual ~Dialogs() = default;

  // A message box with an OK button.
  virtual void Message(QWidget* parent, const QString& title, const QString& text, Icon icon) = 0;

  // A question with the buttons Yes, No and Cancel; closing the box counts as Cancel.
  virtual Answer AskYesNoCancel(QWidget* parent, const QString& title, const QString& text) = 0;

  // File dialogs. `filter` is written as "Description|*.ext" pairs, several pairs joined by
  // "|" ("Format HTML|*.html"). `default_suffix` ("html" or ".html") is added to a name typed
  // without one. Nothing when the user cancels.
  virtual std::optional<QString> OpenFile(QWidget* parent, const QString& title,
                                          const QString& filter, const QString& default_suffix,
                                          const QString& proposed_name) = 0;
  virtual std::optional<QString> SaveFile(QWidget* parent, const QString& title,
                                          const QString& filter, const QString& default_suffix,
                                          const QString& proposed_name) = 0;

  // Hands a web address to the desktop's browser. A desktop without one does nothing; no
  // failure is shown.
  virtual void OpenWebAddress(const QString& address) = 0;

  // The print preview of the pages `paint` draws on the printer, with Qt's print dialog behind
  // its print button.
  virtual void PrintPreview(QWidget* parent, const QString& title,
                            const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

}  // namespace orvanta::ui
