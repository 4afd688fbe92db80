#include <QAction>
#include <filesystem>

#include "build_config.hpp"
#include "document/text_file.hpp"
#include "export/result_export.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/path_conversion.hpp"
#include "shell/ui/result_view.hpp"
#include "widgets/text_conversion.hpp"
#include "shell/ui/tform1.hpp"

// The RTF and HTML exports of the whole result view, sharing one save dialog.
namespace orvanta::ui {

void TForm1::ConnectExportCommands() {}

std::vector<std::string> TForm1::ResultLines() const {
  return SplitLines(SynEdit_Resultado->Text());
}

// The dialog is titled after the pop-up entry, whichever menu ran the command, and proposes
// the previous export's file.
std::optional<QString> TForm1::AskResultFile(const char* item_menu, const char* extension) {
  const QString format = QString::fromLatin1(extension).mid(1).toUpper();
  const QString filter = ToQString(messages_.Msg_Formato) + QLatin1Char(' ') + format +
                         QStringLiteral("|*") + QString::fromLatin1(extension);
  std::optional<QString> name = dialogs_.SaveFile(this, Action(item_menu)->text(), filter,
                                                  QString::fromLatin1(extension), result_file_);
  if (name) result_file_ = *name;
  return name;
}

void TForm1::MenuItem_ConverterHTMLClick() {
  const std::optional<QString> name = AskResultFile("MenuItem_ConverterHTML", ".html");
  if (!name) return;
  const std::filesystem::path page = PathFrom(*name);
  const std::string error = ExportHtml(ResultLines(), ToCp1252(windowTitle()),
                                       messages_.Msg_IdiomaHTML, build_config::kSiteAddress, page);
  if (!error.empty()) {
    // The picture is written first; name whichever of the two failed.
    const std::filesystem::path image = HtmlImagePath(page);
    const bool image_failed = error.starts_with(image.string() + ": ");
    const std::filesystem::path& file = image_failed ? image : page;
    ShowFileError(messages_.Msg_ErroGravar, image_failed ? NameOf(image) : *name,
                  ErrorReason(error, file));
    return;
  }
  dialogs_.Message(this, windowTitle(), ToQString(messages_.Msg_Convertido),
                   Dialogs::Icon::Information);
}

void TForm1::MenuItem_ConverterRTFClick() {
  const std::optional<QString> name = AskResultFile("MenuItem_ConverterRTF", ".rtf");
  if (!name) return;
  const std::filesystem::path path = PathFrom(*name);
  const std::string error = ExportRtf(ResultLines(), ToCp1252(windowTitle()), path);
  if (!error.empty()) {
    ShowFileError(messages_.Msg_ErroGravar, *name, ErrorReason(error, path));
    return;
  }
  dialogs_.Message(this, windowTitle(), ToQString(messages_.Msg_Convertido),
                   Dialogs::Icon::Information);
}

}  // namespace orvanta::ui
