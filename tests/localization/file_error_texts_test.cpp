/*
 * Checks the wording given to users for file errors, and the shortening of long file names.
 * Reason() wraps an error code in a FileError and converts the resulting text to UTF-8, so the
 * expected wording can be written directly as source literals. The codes come from the system
 * category, the generic category and the program's own FileProblem values, and each must lead to
 * the program's words in the requested language. ShortenedName() is tested apart from this, on
 * UTF-8 names and on bytes that are not UTF-8.
 */
#include "localization/file_error_texts.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "text/cp1252.hpp"

namespace orvanta {
namespace {

std::string Reason(std::error_code code, const char* language) {
  return cp1252::ToUtf8(FileErrorReason(FileError{"x", code}, language));
}

// Makes a code in the category that operating system calls report in, as opposed to the generic
// one that std::make_error_code gives for std::errc.
std::error_code System(int number) {
  return {number, std::system_category()};
}

// Every reason a user can meet is the program's own words in the language in force, never the
// system's English description, however the error was made (system or generic category).
TEST(FileErrorTexts, ReasonsAUserCanMeetAreInTheLanguageInForce) {
  struct Case {
    std::error_code code;
    const char* english;
    const char* spanish;
    const char* portuguese;
  };
  // The folder error is deliberately a generic code while its neighbours are system codes, so the
  // lookup must work for both categories.
  const Case cases[] = {
      {System(ENOENT), "the file or its folder does not exist", "el archivo o su carpeta no existe",
       "o arquivo ou a sua pasta não existe"},
      {System(EACCES), "permission denied", "no tiene permiso para hacerlo", "permissão negada"},
      {std::make_error_code(std::errc::is_a_directory), "it is a folder", "es una carpeta",
       "é uma pasta"},
      {System(ENAMETOOLONG), "the name is too long", "el nombre es demasiado largo",
       "o nome é longo demais"},
      {System(ENOSPC), "the disk is full", "el disco está lleno", "o disco está cheio"},
      {System(EROFS), "the disk is read-only", "el disco es de solo lectura",
       "o disco é somente leitura"},
      {System(ELOOP), "its path goes through too many symbolic links, or through a loop of them",
       "su ruta pasa por demasiados enlaces simbólicos, o por un ciclo de ellos",
       "o seu caminho passa por links simbólicos demais, ou por um ciclo deles"},
      {System(EIO), "the disk could not be read or written",
       "no se pudo leer ni escribir en el disco", "não foi possível ler nem gravar no disco"},
      {make_error_code(FileProblem::kNotRegularFile),
       "it is not a regular file (it is a device, a pipe or a socket)",
       "no es un archivo común (es un dispositivo, una tubería o un socket)",
       "não é um arquivo comum (é um dispositivo, um pipe ou um socket)"},
      {make_error_code(FileProblem::kOpenDocument), "it is the document that is open",
       "es el documento que está abierto", "é o documento que está aberto"},
      {make_error_code(FileProblem::kWrittenTwice), "two of the files being written have that name",
       "dos de los archivos que se escriben tienen ese nombre",
       "dois dos arquivos que estão sendo gravados têm esse nome"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(Reason(c.code, "EN"), c.english);
    EXPECT_EQ(Reason(c.code, "ES"), c.spanish);
    EXPECT_EQ(Reason(c.code, "PT"), c.portuguese);
    // A language code that is not known falls back to English.
    EXPECT_EQ(Reason(c.code, "XX"), c.english);
  }
  // Any other reason by its number.
  EXPECT_EQ(Reason(System(ECONNREFUSED), "ES"),
            "el sistema informó del error " + std::to_string(ECONNREFUSED));
  // The number is built from the macro because errno values differ between platforms.
  EXPECT_EQ(Reason(System(ECONNREFUSED), "PT"),
            "o sistema informou o erro " + std::to_string(ECONNREFUSED));
}

TEST(FileErrorTexts, LongNamesAreShortenedInTheMiddleWithoutCuttingACharacter) {
  EXPECT_EQ(ShortenedName("/home/ana/lcm.rtf"), "/home/ana/lcm.rtf");
  // A name of exactly the longest length is still shown whole; shortening starts one character
  // later.
  const std::string exact(kLongestNameShown, 'a');
  EXPECT_EQ(ShortenedName(exact), exact);

  const std::string long_name = "/home/ana/" + std::string(20000, 'n') + "/result.rtf";
  const std::string shown = ShortenedName(long_name);
  // The head is 10 + 29 = 39 characters and the tail 69 + 11 = 80; with the ellipsis that makes
  // 120. The larger share goes to the tail, which keeps the file name readable.
  EXPECT_EQ(shown,
            "/home/ana/" + std::string(29, 'n') + "\u2026" + std::string(69, 'n') + "/result.rtf");

  // Two-byte letters: 120 characters shown, each whole.
  std::string accented;
  for (int i = 0; i < 300; ++i) accented += "é";
  const std::string short_accented = ShortenedName(accented);
  std::string expected;
  // Index 39 is the ellipsis, after 39 letters and before 80. Counting bytes instead would cut at
  // byte 39, in the middle of a two-byte letter.
  for (int i = 0; i < 120; ++i) expected += i == 39 ? "\u2026" : "é";
  EXPECT_EQ(short_accented, expected);

  // A byte that is not UTF-8 counts as one character and is kept as it is.
  const std::string bytes = std::string(100, '\xFF');
  // The second argument replaces the default limit: 3 + 1 + 6 = 10 characters. 0xFF never occurs
  // in valid UTF-8, so each of these bytes stands alone.
  EXPECT_EQ(ShortenedName(bytes, 10), std::string(3, '\xFF') + "\u2026" + std::string(6, '\xFF'));
}

}  // namespace
}  // namespace orvanta
