#include "localization/file_error_texts.hpp"

#include <array>

#include "calculation/cp1252.hpp"

namespace orvanta {

namespace {

struct Reason {
  std::error_condition condition;
  std::array<std::string_view, 3> texts;  // English, Spanish, Portuguese (UTF-8 here)
};

const std::array<Reason, 9>& Reasons() {
  static const std::array<Reason, 9> reasons = {{
      {std::errc::no_such_file_or_directory,
       {"the file or its folder does not exist", "el archivo o su carpeta no existe",
        "o arquivo ou a sua pasta não existe"}},
      {std::errc::permission_denied,
       {"permission denied", "no tiene permiso para hacerlo", "permissão negada"}},
      {std::errc::operation_not_permitted,
       {"permission denied", "no tiene permiso para hacerlo", "permissão negada"}},
      {std::errc::is_a_directory, {"it is a folder", "es una carpeta", "é uma pasta"}},
      {std::errc::not_a_directory,
       {"a part of its path is not a folder", "una parte de su ruta no es una carpeta",
        "uma parte do seu caminho não é uma pasta"}},
      {std::errc::no_space_on_device,
       {"the disk is full", "el disco está lleno", "o disco está cheio"}},
      {std::errc::read_only_file_system,
       {"the disk is read-only", "el disco es de solo lectura", "o disco é somente leitura"}},
      {make_error_code(FileProblem::kNotRegularFile).default_error_condition(),
       {"it is not a regular file (it is a device, a pipe or a socket)",
        "no es un archivo común (es un dispositivo, una tubería o un socket)",
        "não é um arquivo comum (é um dispositivo, um pipe ou um socket)"}},
      {make_error_code(FileProblem::kTooLarge).default_error_condition(),
       {"the file is too large to be one of this program's files",
        "el archivo es demasiado grande para ser un archivo de este programa",
        "o arquivo é grande demais para ser um arquivo deste programa"}},
  }};
  return reasons;
}

std::size_t LanguageIndex(std::string_view language_code) {
  if (language_code == "ES") return 1;
  if (language_code == "PT") return 2;
  return 0;
}

}  // namespace

std::string FileErrorReason(const FileError& error, std::string_view language_code) {
  for (const Reason& reason : Reasons()) {
    if (error.code == reason.condition) {
      return cp1252::FromUtf8(reason.texts[LanguageIndex(language_code)]);
    }
  }
  return cp1252::FromUtf8(error.code.message());
}

}  // namespace orvanta
