// The main window's texts for printing, the PDF export and the practice sheets.

#include "localization/catalogue_data.hpp"

namespace orvanta::catalogue {
namespace {

// Short names that keep the rows below narrow. They are local to this source file, so the same
// names in catalogue_tform1.cpp do not clash.
constexpr auto C = EntryType::Component;
constexpr auto M = EntryType::Message;

// Each name must equal the objectName of its menu action, and the three texts must stay in the
// order English, Spanish, Portuguese, because Append picks them by position. The texts are written
// in UTF-8 but end up in code page 1252, so a new one should use only characters that exist there,
// as "…" does.
constexpr Line kMenuItems[] = {
    {"MI_Imprimir", C, {"Print…", "Imprimir…", "Imprimir…"}},
    {"MI_ExportarPDF", C, {"Export PDF…", "Exportar a PDF…", "Exportar PDF…"}},
    {"MI_FolhaPratica", C, {"Practice sheet…", "Hoja de ejercicios…", "Folha de exercícios…"}},
};

// The placeholders go by number and not by position: Msg_FolhaResumo shows "%2" before "%1", so
// the values "7" and "12" give "Exercises: 12   Seed: 7" and the seed must be passed first. The
// Msg_Tarefa texts start in lower case with their article so that they fit inside a sentence, as
// in "Find the LCM of ...". Msg_FolhaE carries its own spaces on both sides; trimming them would
// join the words around it.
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
};

}  // namespace

// EntriesTForm1 calls this after its other components and before its first message, which keeps
// the rule that components come first. A message row added to kMenuItems would break that order.
void PrintComponentsTForm1(Language language, std::vector<CatalogueEntry>& output) {
  // The array overload takes the row count from the type, so a new row needs no count changed.
  Append(output, kMenuItems, language);
}

// Called last by EntriesTForm1, so these rows end the main window's list. BuscarTexto returns the
// first entry with a given name, so a name already used earlier in that window would hide the row
// here.
void PrintMessagesTForm1(Language language, std::vector<CatalogueEntry>& output) {
  Append(output, kMessages, language);
}

}  // namespace orvanta::catalogue
