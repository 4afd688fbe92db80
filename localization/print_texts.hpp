#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts of printing, of the PDF export and of the practice sheets, in one language (code
// page 1252). They are message entries of the main window's catalogue; the command line reads
// them with PrintTextsFor.
namespace orvanta {

struct PrintTexts {
  std::string Msg_Pagina;  // "Page %1 of %2"

  // The practice worksheet and its answer key.
  std::string Msg_FolhaTitulo;
  std::string Msg_GabaritoTitulo;
  std::string Msg_FolhaNome;
  std::string Msg_FolhaData;
  std::string Msg_FolhaResumo;     // "%1" the seed, "%2" the number of exercises
  std::string Msg_FolhaEnunciado;  // "%1" the tasks, "%2" the numbers
  std::string Msg_TarefaFatoracao;
  std::string Msg_TarefaMMC;
  std::string Msg_TarefaMDC;
  std::string Msg_TarefaDS;
  std::string Msg_FolhaE;  // " and ", between the last two items of a list
  std::string Msg_Respostas;
  std::string Msg_SufixoGabarito;  // added to the worksheet's file name for the answer key's

  // The practice sheet dialog.
  std::string Msg_FolhaDialogo;
  std::string Msg_FolhaQuantidade;
  std::string Msg_FolhaNumeros;
  std::string Msg_FolhaMaior;
  std::string Msg_FolhaOperacoes;
  std::string Msg_FolhaIdioma;
  std::string Msg_FolhaSemente;
  std::string Msg_FolhaNovaSemente;
  std::string Msg_FolhaDocumento;
  std::string Msg_FolhaCriar;
  std::string Msg_Cancelar;
  std::string Msg_FolhaSemOperacao;
  std::string Msg_FolhaDSDois;
  std::string Msg_FolhaPoucas;   // "%1" the number of exercises
  std::string Msg_FolhaGravada;  // followed by the names of the files written, one a line

  // A class set: a worksheet for each pupil on a list of names, one answer key for them all.
  std::string Msg_TurmaNomes;
  std::string Msg_TurmaArquivo;
  std::string Msg_TurmaArquivoTitulo;
  std::string Msg_TurmaFiltro;     // file dialog filter, "Description|*.ext" pairs
  std::string Msg_TurmaContagem;   // "%1" the number of names
  std::string Msg_TurmaMuitos;     // "%1" the number of names, "%2" the most
  std::string Msg_TurmaLongo;      // "%1" the name, "%2" the most characters
  std::string Msg_TurmaRepetido;   // "%1" the name
  std::string Msg_TurmaCaractere;  // "%1" the name
  std::string Msg_TurmaVazia;
  std::string Msg_TurmaErroLer;  // "%1" the file, "%2" the reason
  std::string Msg_TurmaResumo;   // "%1" the number of pupils, "%2" of exercises each
  std::string Msg_TurmaSemente;  // "%1" the set's seed
  std::string Msg_TurmaAluno;    // "%1" the pupil's name, "%2" the pupil's seed

  // Stores one message entry by name; false for a name that is not one of these.
  bool Set(std::string_view name, std::string text);
};

// The texts of a language of the language table, from the catalogue; nothing for any other
// code.
std::optional<PrintTexts> PrintTextsFor(std::string_view language_code);

}  // namespace orvanta
