// The help topics window's texts.

#include "localization/catalogue_data.hpp"
#include "text/cp1252.hpp"

namespace orvanta::catalogue {
namespace {

// Supplies the help topics window with its labels, its search type list, its error captions and
// its messages, all added by EntriesTForm5 in that order. The search types are the one part that
// does not fit a table row, since they are several items per language, so they are converted and
// assembled in the function. AccessibleTForm5 separately adds the texts for screen readers.
constexpr auto C = EntryType::Component;
constexpr auto M = EntryType::Message;

// The captions of Label_Pesquisar and Label_Tipo are quoted word for word in Msg_PesquisaSemChave
// and Msg_PesquisaSemTipo, so a change to one of them has to be made in the message too, in the
// same language.
constexpr Line kLabels[] = {
    {"Label_Topico", C, {"Topics:", "Temas:", "Tópicos:", "Rubriques\u00a0:"}},
    {"Label_Conteudo", C, {"Content:", "Contenido:", "Conteúdo:", "Contenu\u00a0:"}},
    {"Label_Pesquisar", C, {"Search:", "Búsqueda:", "Pesquisa:", "Recherche\u00a0:"}},
    {"Button_Pesquisar", C, {"Search", "Investigación", "Pesquisar", "Rechercher"}},
    {"Button_Remover",
     C,
     {"Remove Search", "Eliminar de búsqueda", "Remover Pesquisa", "Effacer la recherche"}},
    {"Label_Tipo",
     C,
     {"Type of Search:", "Tipo de Búsqueda:", "Tipo de Pesquisa:", "Type de recherche\u00a0:"}},
};

// The search type box's two items in each language.
constexpr PerLanguage<std::array<std::string_view, 2>> kTypes = {{
    {"1. All Topics", "2. In this Topic"},
    {"1. Todos los Temas", "2. En este Tema"},
    {"1. Todos os Tópicos", "2. Nesse Tópico"},
    {"1. Toutes les rubriques", "2. Dans cette rubrique"},
}};

// Set only when the topic index is missing or empty.
constexpr Line kErrors[] = {
    {"Button_Erro_Topics",
     C,
     {"Unable to open the topics for help, corrupt system.",
      "No se puede abrir los temas de ayuda, sistema corrupto.",
      "Não foi possível abrir os tópicos de ajuda, sistema corrompido.",
      "Impossible d'ouvrir les rubriques d'aide, système endommagé."}},
    {"Button_Erro_Topics2",
     C,
     {"Reinstall the program to correct the error.",
      "Vuelva a instalar el programa para corregir el error.",
      "Reinstale o programa para corrigir o erro.",
      "Réinstallez le programme pour corriger l'erreur."}},
};

constexpr Line kMessages[] = {
    {"Msg_PesquisaSemChave",
     M,
     {"Unable to perform the search, incorrect parameters.\r\n"
      "Enter the keyword you want to search in the \"Search:\".",
      "No se puede realizar la Investigación, parámetros incorrectos.\r\n"
      "Introduzca la palabra clave que desea buscar en la sección \"Búsqueda:\".",
      "Não foi possível realizar a pesquisa, parâmetros incorretos.\r\n"
      "Digite a palavra chave que deseja pesquisar no campo \"Pesquisa:\".",
      "Impossible d'effectuer la recherche, paramètres incorrects.\r\nTapez le mot clé à "
      "rechercher dans le champ «\u00a0Recherche\u00a0:\u00a0»."}},
    {"Msg_PesquisaSemTipo",
     M,
     {"Unable to perform the search, incorrect parameters.\r\n"
      "Choose a \"Type of Search:\" valid.",
      "No se puede realizar la Investigación, parámetros incorrectos.\r\n"
      "Elige uno \"Tipo de Búsqueda:\" válido.",
      "Não foi possível realizar a pesquisa, parâmetros incorretos.\r\n"
      "Escolha um \"Tipo de Pesquisa:\" valido.",
      "Impossible d'effectuer la recherche, paramètres incorrects.\r\nChoisissez un «\u00a0Type de "
      "recherche\u00a0:\u00a0» valide."}},
    {"Msg_Ocorrencias",
     M,
     {" occurrences were located.", " sucesos fueron localizados.",
      " ocorrências foram localizadas.", " occurrences ont été trouvées."}},
    {"Msg_UmaOcorrencia",
     M,
     {"It was a localized incident.", "Se trata de un incidente localizado.",
      "Foi localizada uma ocorrência.", "Une occurrence a été trouvée."}},
    {"Msg_NenhumaOcorrencia",
     M,
     {"No occurrence was located.", "No se encuentra ocurrencia.",
      "Nenhuma ocorrência foi localizada.", "Aucune occurrence n'a été trouvée."}},
    {"Sufixo_Ajuda", M, {"EN.Html", "ES.Html", "PT.Html", "FR.Html"}},
    // Of our own: the in-page search could not write its page.
    kWriteErrorMessage,
    // Of our own: shown in the panel in place of a page too costly to lay out.
    {"Msg_PaginaRecusada",
     M,
     {"This page is too large or too deeply nested to be shown. Choose another topic.",
      "Esta página es demasiado grande o está demasiado anidada para mostrarla. Elija otro tema.",
      "Esta página é grande demais ou aninhada demais para ser exibida. Escolha outro tópico.",
      "Cette page est trop volumineuse ou trop imbriquée pour être affichée. Choisissez une "
      "autre rubrique."}},
};

}  // namespace

void EntriesTForm5(Language language, std::vector<CatalogueEntry>& output) {
  Append(output, kLabels, language);
  std::vector<std::string> types;
  // The items are literals in UTF-8 and bypass Append, so each is converted to code page 1252
  // here.
  for (std::string_view type : kTypes[language]) types.push_back(cp1252::FromUtf8(type));
  // Copied before types is moved into the entry. Calling front needs a list that is not empty,
  // which holds because kTypes has two items per language.
  std::string first = types.front();
  // The entry carries the first item as its text and both items as its list: for English the text
  // is "1. All Topics" and the items are "1. All Topics" and "2. In this Topic". The numbers are
  // part of the items, so their order has to stay the same in all languages.
  output.push_back({"ComboBox_Tipo", EntryType::List, std::move(first), std::move(types)});
  // Both error captions are added on each call, whatever the state of the topic index; whether
  // they are shown is decided elsewhere.
  Append(output, kErrors, language);
  Append(output, kMessages, language);
}

// The topics, the page and the keyword take their labels' captions.
constexpr AccessibleLine kAccessible[] = {
    kMakerLogo,
    {"Edit_Pesquisar",
     {"", "", "", ""},
     {"The word to search for.", "La palabra que se busca.", "A palavra a pesquisar.",
      "Le mot à rechercher."}},
    {"ListBox_Endereco",
     {"Topic pages", "Páginas de los temas", "Páginas dos tópicos", "Pages des rubriques"},
     {"", "", "", ""}},
};

// Uses kMakerLogo, as the language options window does, where the main, splash and About windows
// take kMakerLogoLink.
void AccessibleTForm5(Language language, std::vector<AccessibleText>& output) {
  Append(output, kAccessible, language);
}

}  // namespace orvanta::catalogue
