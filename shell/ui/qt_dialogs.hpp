/*
 * Puts the window's dialogs onto Qt. The message, question, file and preview dialogs are overrides
 * of this class, while the calculator, the practice sheet and the choice of a print job are passed
 * on to a QtExportDialogs member that is given this object. The free functions build the boxes
 * without running them, so their contents can be examined without a dialog on the screen.
 */
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <memory>
#include <optional>

#include "export/ui/qt_export_dialogs.hpp"
#include "shell/ui/main_window_dialogs.hpp"

namespace orvanta::ui {

// The real dialogs: QMessageBox, QFileDialog and the print preview, and the export area's own.
class QtDialogs : public MainWindowDialogs {
 public:
  void Message(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
  Answer AskYesNoCancel(QWidget* parent, const QString& title, const QString& text) override;
  std::optional<QString> OpenFile(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& default_suffix,
                                  const QString& proposed_name) override;
  // An empty optional means that no file was chosen, and the exports then stop without a message.
  // The proposed name may be empty, as it is before the first export.
  std::optional<QString> SaveFile(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& default_suffix,
                                  const QString& proposed_name) override;
  void OpenWebAddress(const QString& address) override;
  // Printing (qt_print_dialogs.cpp).
  void PrintPreview(QWidget* parent, const QString& title,
                    const std::function<void(QPagedPaintDevice&)>& paint) override;

  std::optional<double> Calculator(QWidget* parent, const QString& title, double initial_value,
                                   QChar decimal_symbol) override {
    return export_dialogs_.Calculator(parent, title, initial_value, decimal_symbol);
  }
  std::optional<PracticeOptions> PracticeSheet(QWidget* parent, std::string_view language_code,
                                               const PracticeOptions& initial) override {
    return export_dialogs_.PracticeSheet(parent, language_code, initial);
  }
  std::unique_ptr<PrintJob> AskPrintJob(QWidget* parent, const QString& title) override {
    return export_dialogs_.AskPrintJob(parent, title);
  }

 private:
  // The initializer runs while this object is still being built: a call back to Calculator,
  // PracticeSheet or AskPrintJob at that moment would reach a member that does not exist yet.
  QtExportDialogs export_dialogs_{*this};
};

// "Format HTML|*.html|All|*" becomes "Format HTML (*.html);;All (*)"; a description that
// already names its patterns in brackets is kept as it is.
QString FilterForQt(const QString& filter);

// The boxes and dialogs QtDialogs shows, built but not shown.
std::unique_ptr<QMessageBox> CreateMessageBox(QWidget* parent, const QString& title,
                                              const QString& text, Dialogs::Icon icon);
std::unique_ptr<QMessageBox> CreateQuestionBox(QWidget* parent, const QString& title,
                                               const QString& text);
// The caller owns the dialog. One that also has a Qt parent must be destroyed before that parent,
// which would otherwise delete it a second time.
std::unique_ptr<QFileDialog> CreateFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                              const QString& title, const QString& filter,
                                              const QString& default_suffix,
                                              const QString& proposed_name);

}  // namespace orvanta::ui
