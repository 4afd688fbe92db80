/*
 * Turns a file error into a short reason in the reader's language, and shortens long file names so
 * that they fit into a message. FileErrorReason walks a table of error conditions, each with its
 * text in four languages, and falls back to a sentence carrying the error's number. The reason
 * leaves in code page 1252, whereas ShortenedName takes and returns UTF-8, so the two results need
 * different handling before they are joined. The table is built once and then only read, so calls
 * may come in any order.
 */
#include "localization/file_error_texts.hpp"

#include <array>
#include <cerrno>
#include <vector>

#include "localization/languages.hpp"
#include "text/cp1252.hpp"

namespace orvanta {

namespace {

struct Reason {
  std::error_condition condition;
  // The order is English, Spanish, Portuguese, French; a text is picked by the language's index,
  // so the language table has to keep the same order.
  LanguageTexts texts;  // UTF-8 here
};

// The generic category holds portable errno values; an error code of the system category still
// matches when the library maps it to the same errno value.
std::error_condition System(int number) {
  return {number, std::generic_category()};
}

// Taking the default condition gives the program's own problems the same type as the errno
// conditions, so one table and one comparison serve both.
std::error_condition Own(FileProblem problem) {
  return make_error_code(problem).default_error_condition();
}

const std::vector<Reason>& Reasons() {
  // Built on the first call, and only once even if several threads arrive together. Errors that
  // share a text, such as EACCES and EPERM, need a row each because they are distinct conditions.
  static const std::vector<Reason> reasons = {
      {System(ENOENT),
       {"the file or its folder does not exist", "el archivo o su carpeta no existe",
        "o arquivo ou a sua pasta não existe", "le fichier ou son dossier n'existe pas"}},
      {System(EACCES),
       {"permission denied", "no tiene permiso para hacerlo", "permissão negada", "accès refusé"}},
      {System(EPERM),
       {"permission denied", "no tiene permiso para hacerlo", "permissão negada", "accès refusé"}},
      {System(EISDIR), {"it is a folder", "es una carpeta", "é uma pasta", "c'est un dossier"}},
      {System(ENOTDIR),
       {"a part of its path is not a folder", "una parte de su ruta no es una carpeta",
        "uma parte do seu caminho não é uma pasta",
        "une partie de son chemin n'est pas un dossier"}},
      {System(ENAMETOOLONG),
       {"the name is too long", "el nombre es demasiado largo", "o nome é longo demais",
        "le nom est trop long"}},
      {System(ELOOP),
       {"its path goes through too many symbolic links, or through a loop of them",
        "su ruta pasa por demasiados enlaces simbólicos, o por un ciclo de ellos",
        "o seu caminho passa por links simbólicos demais, ou por um ciclo deles",
        "son chemin passe par trop de liens symboliques, ou par une boucle de liens"}},
      {System(ENOSPC),
       {"the disk is full", "el disco está lleno", "o disco está cheio", "le disque est plein"}},
      {System(EDQUOT),
       {"your disk quota is used up", "se ha agotado su cuota de disco",
        "a sua cota de disco se esgotou", "votre quota de disque est épuisé"}},
      {System(EFBIG),
       {"the file would be larger than the disk allows",
        "el archivo sería más grande de lo que permite el disco",
        "o arquivo ficaria maior do que o disco permite",
        "le fichier dépasserait la taille que permet le disque"}},
      {System(EROFS),
       {"the disk is read-only", "el disco es de solo lectura", "o disco é somente leitura",
        "le disque est en lecture seule"}},
      {System(EIO),
       {"the disk could not be read or written", "no se pudo leer ni escribir en el disco",
        "não foi possível ler nem gravar no disco", "le disque n'a pu être ni lu ni écrit"}},
      {System(ETXTBSY),
       {"the file is in use", "el archivo está en uso", "o arquivo está em uso",
        "le fichier est en cours d'utilisation"}},
      {System(EBUSY),
       {"the file is in use", "el archivo está en uso", "o arquivo está em uso",
        "le fichier est en cours d'utilisation"}},
      {System(EMFILE),
       {"too many files are open", "hay demasiados archivos abiertos", "há arquivos abertos demais",
        "trop de fichiers sont ouverts"}},
      {System(ENFILE),
       {"too many files are open", "hay demasiados archivos abiertos", "há arquivos abertos demais",
        "trop de fichiers sont ouverts"}},
      {System(ENOMEM),
       {"there is not enough memory", "no hay memoria suficiente", "não há memória suficiente",
        "la mémoire est insuffisante"}},
      {System(EINVAL),
       {"the name is not valid on this disk", "el nombre no es válido en este disco",
        "o nome não é válido neste disco", "le nom n'est pas valide sur ce disque"}},
      {Own(FileProblem::kNotRegularFile),
       {"it is not a regular file (it is a device, a pipe or a socket)",
        "no es un archivo común (es un dispositivo, una tubería o un socket)",
        "não é um arquivo comum (é um dispositivo, um pipe ou um socket)",
        "ce n'est pas un fichier ordinaire (c'est un périphérique, un tube ou un socket)"}},
      {Own(FileProblem::kTooLarge),
       {"the file is too large to be one of this program's files",
        "el archivo es demasiado grande para ser un archivo de este programa",
        "o arquivo é grande demais para ser um arquivo deste programa",
        "le fichier est trop gros pour être un fichier de ce programme"}},
      {Own(FileProblem::kOpenDocument),
       {"it is the document that is open", "es el documento que está abierto",
        "é o documento que está aberto", "c'est le document ouvert"}},
      {Own(FileProblem::kPictureName),
       {"that name is taken by the page's own picture (.bmp)",
        "ese nombre es el de la imagen de la propia página (.bmp)",
        "esse nome é o da imagem da própria página (.bmp)",
        "ce nom est celui de l'image de la page elle-même (.bmp)"}},
      {Own(FileProblem::kWrittenTwice),
       {"two of the files being written have that name",
        "dos de los archivos que se escriben tienen ese nombre",
        "dois dos arquivos que estão sendo gravados têm esse nome",
        "deux des fichiers en cours d'écriture portent ce nom"}},
  };
  return reasons;
}

// Any other reason, by its number: "%1" is the number.
constexpr LanguageTexts kOtherReason = {
    "the system reported error %1", "el sistema informó del error %1",
    "o sistema informou o erro %1", "le système a signalé l'erreur %1"};

// The length in bytes of the character that starts at `i`: a well-formed UTF-8 sequence, or
// one byte.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
  // Where char is signed, a byte such as 0xC3 would be negative and pass for ASCII in the test
  // below.
  const auto lead = static_cast<unsigned char>(text[i]);
  // The top bits give the length: 0xC3 >> 5 is 0x6, so 2 bytes; 0xE2 >> 4 is 0xE, so 3; 0xF0 >> 3
  // is 0x1E, so 4. A stray continuation byte such as 0xA9 fits none of these and counts as 1.
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
  // A sequence cut off by the end of the text counts byte by byte; without this test the loop
  // would read past the end.
  if (i + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

std::string FileErrorReason(const FileError& error, std::string_view language_code) {
  const std::size_t language = LanguageOrDefault(language_code).index;
  for (const Reason& reason : Reasons()) {
    if (error.code == reason.condition) return cp1252::FromUtf8(reason.texts[language]);
  }
  std::string text(kOtherReason[language]);
  // Each language's text must contain "%1", since replace throws when find returns npos. An
  // unlisted error 9999 gives "the system reported error 9999" in English.
  text.replace(text.find("%1"), 2, std::to_string(error.code.value()));
  return cp1252::FromUtf8(text);
}

std::string ShortenedName(std::string_view name, std::size_t longest) {
  std::vector<std::size_t> starts;  // where each character starts
  // CharacterLength returns at least 1, so the loop always advances.
  for (std::size_t i = 0; i < name.size(); i += CharacterLength(name, i)) starts.push_back(i);
  // Below 3 there is no room for a useful start and end, and a `longest` of 0 would make the
  // subtraction below wrap around; the name is returned whole.
  if (starts.size() <= longest || longest < 3) return std::string(name);
  // More of the end is kept: it holds the file's own name.
  const std::size_t kept = longest - 1;
  // With 200 characters and `longest` 120, `kept` is 119, `head` 39 and `tail` 80: characters 0 to
  // 38, the ellipsis, then 120 to 199. As head + tail is less than the number of characters, the
  // two parts cannot overlap and both indexes are in range.
  const std::size_t head = kept / 3;
  const std::size_t tail = kept - head;
  return std::string(name.substr(0, starts[head])) + "\u2026" +
         std::string(name.substr(starts[starts.size() - tail]));
}

}  // namespace orvanta
