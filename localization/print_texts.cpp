/*
 * Fills a PrintTexts with one language's messages, matching catalogue names to fields through a
 * table. PrintTextsFor starts from empty texts and hands them to ApplyMessages, while Set stores a
 * single entry by looking its name up in kMembers.
 */
#include "localization/print_texts.hpp"

#include <utility>

#include "localization/catalogue.hpp"

namespace orvanta {
namespace {

// Pairs an entry's name with a pointer to the field that holds its text, so that one loop can
// reach every listed field without a chain of comparisons.
struct Member {
  std::string_view name;
  std::string PrintTexts::*text;
};

// A field can be set by name only through its row here. A new field of PrintTexts needs a row too,
// otherwise Set answers false for its name and the field stays empty. Names are compared exactly,
// case included.
constexpr Member kMembers[] = {
    {"Msg_Pagina", &PrintTexts::Msg_Pagina},
    {"Msg_FolhaTitulo", &PrintTexts::Msg_FolhaTitulo},
    {"Msg_GabaritoTitulo", &PrintTexts::Msg_GabaritoTitulo},
    {"Msg_FolhaNome", &PrintTexts::Msg_FolhaNome},
    {"Msg_FolhaData", &PrintTexts::Msg_FolhaData},
    {"Msg_FolhaResumo", &PrintTexts::Msg_FolhaResumo},
    {"Msg_FolhaEnunciado", &PrintTexts::Msg_FolhaEnunciado},
    {"Msg_TarefaFatoracao", &PrintTexts::Msg_TarefaFatoracao},
    {"Msg_TarefaMMC", &PrintTexts::Msg_TarefaMMC},
    {"Msg_TarefaMDC", &PrintTexts::Msg_TarefaMDC},
    {"Msg_TarefaDS", &PrintTexts::Msg_TarefaDS},
    {"Msg_FolhaE", &PrintTexts::Msg_FolhaE},
    {"Msg_Respostas", &PrintTexts::Msg_Respostas},
    {"Msg_SufixoGabarito", &PrintTexts::Msg_SufixoGabarito},
    {"Msg_FolhaDialogo", &PrintTexts::Msg_FolhaDialogo},
    {"Msg_FolhaQuantidade", &PrintTexts::Msg_FolhaQuantidade},
    {"Msg_FolhaNumeros", &PrintTexts::Msg_FolhaNumeros},
    {"Msg_FolhaMaior", &PrintTexts::Msg_FolhaMaior},
    {"Msg_FolhaOperacoes", &PrintTexts::Msg_FolhaOperacoes},
    {"Msg_FolhaIdioma", &PrintTexts::Msg_FolhaIdioma},
    {"Msg_FolhaSemente", &PrintTexts::Msg_FolhaSemente},
    {"Msg_FolhaNovaSemente", &PrintTexts::Msg_FolhaNovaSemente},
    {"Msg_FolhaDocumento", &PrintTexts::Msg_FolhaDocumento},
    {"Msg_FolhaCriar", &PrintTexts::Msg_FolhaCriar},
    {"Msg_Cancelar", &PrintTexts::Msg_Cancelar},
    {"Msg_FolhaSemOperacao", &PrintTexts::Msg_FolhaSemOperacao},
    {"Msg_FolhaDSDois", &PrintTexts::Msg_FolhaDSDois},
    {"Msg_FolhaPoucas", &PrintTexts::Msg_FolhaPoucas},
    {"Msg_FolhaGravada", &PrintTexts::Msg_FolhaGravada},
    {"Msg_TurmaNomes", &PrintTexts::Msg_TurmaNomes},
    {"Msg_TurmaArquivo", &PrintTexts::Msg_TurmaArquivo},
    {"Msg_TurmaArquivoTitulo", &PrintTexts::Msg_TurmaArquivoTitulo},
    {"Msg_TurmaFiltro", &PrintTexts::Msg_TurmaFiltro},
    {"Msg_TurmaContagem", &PrintTexts::Msg_TurmaContagem},
    {"Msg_TurmaMuitos", &PrintTexts::Msg_TurmaMuitos},
    {"Msg_TurmaLongo", &PrintTexts::Msg_TurmaLongo},
    {"Msg_TurmaRepetido", &PrintTexts::Msg_TurmaRepetido},
    {"Msg_TurmaCaractere", &PrintTexts::Msg_TurmaCaractere},
    {"Msg_TurmaVazia", &PrintTexts::Msg_TurmaVazia},
    {"Msg_TurmaErroLer", &PrintTexts::Msg_TurmaErroLer},
    {"Msg_TurmaResumo", &PrintTexts::Msg_TurmaResumo},
    {"Msg_TurmaSemente", &PrintTexts::Msg_TurmaSemente},
    {"Msg_TurmaAluno", &PrintTexts::Msg_TurmaAluno},
};

}  // namespace

// Walks the table to the first row with this name and moves the text into that row's field,
// replacing what was there. "Msg_Pagina" matches the first row; a name without a row runs through
// the whole table and changes nothing.
bool PrintTexts::Set(std::string_view name, std::string text) {
  for (const Member& member : kMembers) {
    if (member.name != name) continue;
    this->*member.text = std::move(text);
    return true;
  }
  return false;
}

// When ApplyMessages reports failure the local texts are dropped, so a caller never receives a
// partly filled set.
std::optional<PrintTexts> PrintTextsFor(std::string_view language_code) {
  PrintTexts texts;
  if (!ApplyMessages(Window::TForm1, language_code, texts)) return std::nullopt;
  return texts;
}

}  // namespace orvanta
