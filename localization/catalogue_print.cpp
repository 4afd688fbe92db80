// The main window's texts for printing, the PDF export and the practice sheets.

#include "localization/catalogue_data.hpp"

namespace orvanta::catalogue {
namespace {

// Holds two constant tables, one of menu captions and one of messages, and adds the texts of one
// language from them to a vector that the caller owns. The two functions at the bottom are
// separate because EntriesTForm1 calls them at different points: the captions have to land among
// the other components, while the messages close the list. Each function hands its table to Append
// with the language asked for. No state is kept between calls, so the same functions serve any
// language in any order.
constexpr auto C = EntryType::Component;
constexpr auto M = EntryType::Message;

// The texts of a row stand in the order English, Spanish, Portuguese, and the position in the row
// is what ties a text to its language. Swapping two of them still compiles and shows the wrong
// language. The first field is the key under which the entry is filed, so it is the same in all
// languages and is not translated.
constexpr Line kMenuItems[] = {
    {"MI_Imprimir", C, {"Print…", "Imprimir…", "Imprimir…"}},
    {"MI_ExportarPDF", C, {"Export PDF…", "Exportar a PDF…", "Exportar PDF…"}},
    {"MI_FolhaPratica", C, {"Practice sheet…", "Hoja de ejercicios…", "Folha de exercícios…"}},
};

// %1 and %2 are numbered, so a text may use them in any order: Msg_FolhaResumo puts %2 before %1,
// and with %1 = 7 and %2 = 20 it reads "Exercises: 20   Seed: 7". The Msg_Tarefa texts begin in
// lower case with an article to fit inside Msg_FolhaEnunciado, and the spaces in Msg_FolhaE belong
// to the text: "the LCM", " and " and "the GCD" give "Find the LCM and the GCD of %2."
// Msg_TurmaFiltro is pairs of description and pattern split by bars: translate the descriptions,
// but keep the bars and patterns.
constexpr Line kMessages[] = {
    {"Msg_Pagina", M, {"Page %1 of %2", "Página %1 de %2", "Página %1 de %2"}},
    {"Msg_FolhaTitulo",
     M,
     {"Practice sheet: LCM and GCD", "Hoja de ejercicios: MCM y MCD",
      "Folha de exercícios: MMC e MDC"}},
    {"Msg_GabaritoTitulo",
     M,
     {"Answer key: LCM and GCD", "Solucionario: MCM y MCD", "Gabarito: MMC e MDC"}},
    {"Msg_FolhaNome", M, {"Name:", "Nombre:", "Nome:"}},
    {"Msg_FolhaData", M, {"Date:", "Fecha:", "Data:"}},
    {"Msg_FolhaResumo",
     M,
     {"Exercises: %2   Seed: %1", "Ejercicios: %2   Semilla: %1", "Exercícios: %2   Semente: %1"}},
    {"Msg_FolhaEnunciado", M, {"Find %1 of %2.", "Calcula %1 de %2.", "Calcule %1 de %2."}},
    {"Msg_TarefaFatoracao",
     M,
     {"the decomposition into prime factors", "la descomposición en factores primos",
      "a decomposição em fatores primos"}},
    {"Msg_TarefaMMC", M, {"the LCM", "el MCM", "o MMC"}},
    {"Msg_TarefaMDC", M, {"the GCD", "el MCD", "o MDC"}},
    {"Msg_TarefaDS",
     M,
     {"the GCD by successive division", "el MCD por divisiones sucesivas",
      "o MDC por divisões sucessivas"}},
    {"Msg_FolhaE", M, {" and ", " y ", " e "}},
    {"Msg_Respostas", M, {"Answers:", "Respuestas:", "Respostas:"}},
    {"Msg_SufixoGabarito", M, {"answers", "respuestas", "respostas"}},
    {"Msg_FolhaDialogo", M, {"Practice sheet", "Hoja de ejercicios", "Folha de exercícios"}},
    {"Msg_FolhaQuantidade",
     M,
     {"Number of exercises:", "Número de ejercicios:", "Número de exercícios:"}},
    {"Msg_FolhaNumeros",
     M,
     {"Numbers per exercise:", "Números por ejercicio:", "Números por exercício:"}},
    {"Msg_FolhaMaior", M, {"Largest number:", "Número mayor:", "Maior número:"}},
    {"Msg_FolhaOperacoes",
     M,
     {"Operations to practise:", "Operaciones a practicar:", "Operações a praticar:"}},
    {"Msg_FolhaIdioma", M, {"Language of the sheet:", "Idioma de la hoja:", "Idioma da folha:"}},
    {"Msg_FolhaSemente", M, {"Seed:", "Semilla:", "Semente:"}},
    {"Msg_FolhaNovaSemente", M, {"New seed", "Nueva semilla", "Nova semente"}},
    {"Msg_FolhaDocumento",
     M,
     {"Also save the exercises as an Orvanta document",
      "Guardar también los ejercicios como documento de Orvanta",
      "Salvar também os exercícios como documento do Orvanta"}},
    {"Msg_FolhaCriar", M, {"Create…", "Crear…", "Criar…"}},
    {"Msg_Cancelar", M, {"Cancel", "Cancelar", "Cancelar"}},
    {"Msg_FolhaSemOperacao",
     M,
     {"Choose at least one operation to practise.", "Elija al menos una operación para practicar.",
      "Escolha pelo menos uma operação para praticar."}},
    {"Msg_FolhaDSDois",
     M,
     {"The GCD by successive division is practised with two numbers per exercise.",
      "El MCD por divisiones sucesivas se practica con dos números por ejercicio.",
      "O MDC por divisões sucessivas é praticado com dois números por exercício."}},
    {"Msg_FolhaPoucas",
     M,
     {"These options do not give %1 different exercises: choose a larger number or fewer "
      "exercises.",
      "Estas opciones no dan %1 ejercicios distintos: elija un número mayor o menos ejercicios.",
      "Estas opções não dão %1 exercícios diferentes: escolha um número maior ou menos "
      "exercícios."}},
    {"Msg_FolhaGravada",
     M,
     {"The practice sheet was written:", "La hoja de ejercicios fue guardada:",
      "A folha de exercícios foi gravada:"}},
    {"Msg_TurmaNomes",
     M,
     {"Pupils' names, one a line (empty for a single sheet):",
      "Nombres de los alumnos, uno por línea (vacío para una sola hoja):",
      "Nomes dos alunos, um por linha (vazio para uma só folha):"}},
    {"Msg_TurmaArquivo",
     M,
     {"Read names from a file…", "Leer los nombres de un archivo…", "Ler os nomes de um arquivo…"}},
    {"Msg_TurmaArquivoTitulo",
     M,
     {"Read the pupils' names", "Leer los nombres de los alumnos", "Ler os nomes dos alunos"}},
    {"Msg_TurmaFiltro",
     M,
     {"Text files|*.txt|All files|*", "Archivos de texto|*.txt|Todos los archivos|*",
      "Arquivos de texto|*.txt|Todos os arquivos|*"}},
    {"Msg_TurmaContagem",
     M,
     {"Pupils on the list: %1. Each gets a sheet of their own; one answer key covers them all.",
      "Alumnos en la lista: %1. Cada uno recibe su propia hoja; un solo solucionario sirve para "
      "todos.",
      "Alunos na lista: %1. Cada um recebe a sua própria folha; um só gabarito serve para "
      "todos."}},
    {"Msg_TurmaMuitos",
     M,
     {"The list has %1 names; a class set takes at most %2.",
      "La lista tiene %1 nombres; un juego para la clase admite como máximo %2.",
      "A lista tem %1 nomes; um conjunto para a turma aceita no máximo %2."}},
    {"Msg_TurmaLongo",
     M,
     {"The name “%1” is longer than %2 characters.", "El nombre «%1» tiene más de %2 caracteres.",
      "O nome “%1” tem mais de %2 caracteres."}},
    {"Msg_TurmaRepetido",
     M,
     {"The name “%1” is on the list twice (capitals and accents aside): tell the two pupils "
      "apart, for example with an initial.",
      "El nombre «%1» está dos veces en la lista (sin contar mayúsculas ni acentos): distinga a "
      "los dos alumnos, por ejemplo con una inicial.",
      "O nome “%1” está duas vezes na lista (sem contar maiúsculas nem acentos): diferencie os "
      "dois alunos, por exemplo com uma inicial."}},
    {"Msg_TurmaCaractere",
     M,
     {"The name “%1” holds a character that the sheets cannot print.",
      "El nombre «%1» contiene un carácter que las hojas no pueden imprimir.",
      "O nome “%1” contém um caractere que as folhas não podem imprimir."}},
    {"Msg_TurmaVazia",
     M,
     {"The file holds no names.", "El archivo no contiene ningún nombre.",
      "O arquivo não contém nenhum nome."}},
    {"Msg_TurmaErroLer",
     M,
     {"The names could not be read from %1: %2", "No se pudieron leer los nombres de %1: %2",
      "Não foi possível ler os nomes de %1: %2"}},
    {"Msg_TurmaResumo",
     M,
     {"Pupils: %1   Exercises each: %2", "Alumnos: %1   Ejercicios por alumno: %2",
      "Alunos: %1   Exercícios por aluno: %2"}},
    {"Msg_TurmaSemente",
     M,
     {"Seed of the set: %1", "Semilla del juego: %1", "Semente do conjunto: %1"}},
    {"Msg_TurmaAluno",
     M,
     {"Pupil: %1   Seed: %2", "Alumno: %1   Semilla: %2", "Aluno: %1   Semente: %2"}},
};

}  // namespace

// EntriesTForm1 calls this right after its popup menu captions and before its first message, which
// keeps all components together in the result. The function does not clear output first, because
// the vector already holds the window's other captions by then.
void PrintComponentsTForm1(Language language, std::vector<CatalogueEntry>& output) {
  Append(output, kMenuItems, language);
}

// Called last by EntriesTForm1, after the error messages. Merging it with PrintComponentsTForm1
// would put menu captions behind messages, or messages among the components. A new text therefore
// goes into the table that matches its entry type, C for a component and M for a message.
void PrintMessagesTForm1(Language language, std::vector<CatalogueEntry>& output) {
  Append(output, kMessages, language);
}

}  // namespace orvanta::catalogue
