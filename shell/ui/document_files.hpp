#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/text_file.hpp"

class QWidget;

namespace orvanta {
class DocumentController;
}

namespace orvanta::ui {

class Dialogs;
struct MainWindowState;

// The document's file as the main window handles it: the dialogs of Open, Save and Save As, the
// save-first questions, and the file errors shown in the language in force.
class DocumentFiles {
 public:
  enum class SaveOutcome { Saved, Cancelled, Failed };

  DocumentFiles(QWidget* window, Dialogs& dialogs, DocumentController& document,
                const MainWindowState& state);

  // The file the document was last opened from or saved to; empty for an untitled document.
  QString Arquivo_Atual() const;

  SaveOutcome Save();
  // The document takes the new name only once it has been written there.
  SaveOutcome SaveAs();
  // The save-first question of New and Open; false when the command is to be abandoned.
  bool AskToSaveFirst();
  // The same question when the program is closed with unsaved changes; false when the program
  // is to stay open (Cancel, a failed save, or a save whose name was not given).
  bool AskToSaveBeforeClosing();
  // Open's dialog: the chosen file, or nothing.
  std::optional<QString> AskFileToOpen();
  // Reads the document from `name`; a file that cannot be read or is not a document gives
  // Open's message, changes nothing and returns false.
  bool Open(const QString& name);

  // The one place where the main window shows a file error: the message template ("%1" the
  // file, "%2" the reason) in the language in force.
  void ShowError(const std::string& template_text, const FileError& error);
  // An export or worksheet never replaces the open document: true, with the error shown, when
  // one of the files it would write is that document.
  bool WouldReplaceOpenDocument(const std::vector<std::filesystem::path>& targets);

 private:
  bool WriteTo(const QString& name);

  QWidget* window_;
  Dialogs& dialogs_;
  DocumentController& document_;
  const MainWindowState& state_;
};

}  // namespace orvanta::ui
