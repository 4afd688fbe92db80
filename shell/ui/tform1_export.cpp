#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <filesystem>

#include "build_config.hpp"
#include "export/result_export.hpp"
#include "files/text_file.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

// The RTF and HTML exports of the whole result view, sharing one save dialog.
namespace orvanta::ui {

void TForm1::ConnectExportCommands() {}

std::vector<std::string> TForm1::ResultLines() const {
  std::vector<std::string> lines;
  document_.Result().ForEachLine([&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

// The dialog is titled after the pop-up entry, whichever menu ran the command, and proposes
// the previous export's folder and name with the extension of the format now written.
std::optional<QString> TForm1::AskResultFile(const char* item_menu, const char* extension) {
  const QString format = QString::fromLatin1(extension).mid(1).toUpper();
  const QString filter = ToQString(messages_.Msg_Formato) + QLatin1Char(' ') + format +
                         QStringLiteral("|*") + QString::fromLatin1(extension);
  QString proposed;
  if (!result_file_.isEmpty()) {
    const QFileInfo previous(result_file_);
    proposed = previous.dir().filePath(previous.completeBaseName() + QLatin1String(extension));
  }
  std::optional<QString> name = dialogs_.SaveFile(this, MenuCaption(item_menu), filter,
                                                  QString::fromLatin1(extension), proposed);
  if (name) result_file_ = *name;
  return name;
}

bool TForm1::WouldReplaceOpenDocument(const std::vector<std::filesystem::path>& targets) {
  const std::filesystem::path& document = document_.Arquivo_Atual();
  if (document.empty()) return false;
  for (const std::filesystem::path& target : targets) {
    if (SameFile(target, document)) {
      ShowFileError(messages_.Msg_ErroGravar,
                    FileError{target, make_error_code(FileProblem::kOpenDocument)});
      return true;
    }
  }
  return false;
}

void TForm1::MenuItem_ConverterHTMLClick() {
  const std::optional<QString> name = AskResultFile("MenuItem_ConverterHTML", ".html");
  if (!name) return;
  if (WouldReplaceOpenDocument({PathFrom(*name), HtmlImagePath(PathFrom(*name))})) return;
  if (const std::optional<FileError> error =
          ExportHtml(ResultLines(), ToCp1252(windowTitle()), messages_.Msg_IdiomaHTML,
                     build_config::kSiteAddress, PathFrom(*name))) {
    ShowFileError(messages_.Msg_ErroGravar, *error);
    return;
  }
  dialogs_.Message(this, windowTitle(), ToQString(messages_.Msg_Convertido),
                   Dialogs::Icon::Information);
}

void TForm1::MenuItem_ConverterRTFClick() {
  const std::optional<QString> name = AskResultFile("MenuItem_ConverterRTF", ".rtf");
  if (!name) return;
  if (WouldReplaceOpenDocument({PathFrom(*name)})) return;
  if (const std::optional<FileError> error = ExportRtf(
          ResultLines(), ToCp1252(windowTitle()), CodigoIdioma(), SystemPaper(), PathFrom(*name))) {
    ShowFileError(messages_.Msg_ErroGravar, *error);
    return;
  }
  dialogs_.Message(this, windowTitle(), ToQString(messages_.Msg_Convertido),
                   Dialogs::Icon::Information);
}

}  // namespace orvanta::ui
