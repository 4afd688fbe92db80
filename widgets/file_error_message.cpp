/*
 * Fills a catalogue template with a shortened file name and a translated reason.
 */
#include "widgets/file_error_message.hpp"

#include "localization/file_error_texts.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

QString ShownName(const QString& name) {
  return QString::fromStdString(ShortenedName(name.toStdString()));
}

QString FileErrorMessage(std::string_view template_text, const FileError& error,
                         std::string_view language_code) {
  // Both values go in with one arg call, so a file name that itself contains "%2" is left as it
  // is.
  return ToQString(template_text)
      .arg(ShownName(NameOf(error.path)), ToQString(FileErrorReason(error, language_code)));
}

}  // namespace orvanta::ui
