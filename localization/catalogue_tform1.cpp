// The main window's texts.

#include "calculation/operation_list.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/catalogue_data.hpp"

namespace orvanta::catalogue {
namespace {

// Builds the list of named texts for the main window in one language from three sources: the fixed
// tables here, the calculation texts found by language code, and the explanation texts found by
// language. EntriesTForm1 adds the components first, with the captions of the operation check
// boxes between two tables, and then the messages; the two printing functions add their share to
// each half. Everything goes to the end of the caller's vector and nothing is kept between calls.
// AccessibleTForm1 works independently of this and fills a different kind of list, meant for
// screen readers.
constexpr auto C = EntryType::Component;
constexpr auto M = EntryType::Message;

constexpr Line kMenusAndButtons[] = {
    {"MM_Arquivo", C, {"File", "Archivo", "Arquivo", "Fichier"}},
    {"MI_Novo", C, {"New", "Nuevo", "Novo", "Nouveau"}},
    {"MI_Abrir", C, {"Open", "Abrir", "Abrir", "Ouvrir"}},
    {"MI_Salvar", C, {"Save", "Guardar", "Salvar", "Enregistrer"}},
    {"MI_SalvarComo", C, {"Save As", "Guardar como", "Salvar como", "Enregistrer sous"}},
    {"MM_Calculo", C, {"Calculation", "Cálculo", "Calculo", "Calcul"}},
    {"MI_Explicacao",
     C,
     {"Brief explanation", "Breve explicación", "Breve explicação", "Brève explication"}},
    {"MI_Calculadora", C, {"Calculator", "Calculadora", "Calculadora", "Calculatrice"}},
    {"MI_Calculo", C, {"Calculate", "Calcular", "Calcular", "Calculer"}},
    {"MI_ConverterRTF",
     C,
     {"Convert to RTF (Word compatible)", "Convertir a RTF (Compatible con Word)",
      "Converter em RTF (Compatível com Word)", "Convertir en RTF (compatible Word)"}},
    {"MI_ConverterHTML",
     C,
     {"Convert to HTML (Web format)", "Convertir a HTML (Formato Web)",
      "Converter em HTML (Formato Web)", "Convertir en HTML (format Web)"}},
    {"MM_Opcao", C, {"Options", "Opciones", "Opções", "Options"}},
    {"MI_Idioma",
     C,
     {"Language Options", "Opciones de idioma", "Opções de Idioma", "Options de langue"}},
    {"MI_Config", C, {"Settings", "Configuración", "Configurações", "Paramètres"}},
    {"MM_ajuda", C, {"Help", "Ayuda", "Ajuda", "Aide"}},
    {"MI_Topicos",
     C,
     {"Topics for Help", "Temas de Ayuda", "Tópicos de Ajuda", "Rubriques d'aide"}},
    {"MI_sobre",
     C,
     {"About the Program", "Sobre el programa", "Sobre o Programa", "À propos du programme"}},
    {"MM_fechar", C, {"Close", "Cerrar", "Fechar", "Fermer"}},
    {"Label_Calculo",
     C,
     {"Nº. calculation:", "Nº. cálculo:", "Calculo Nº.:", "N° de calcul\u00a0:"}},
    {"Button_Calculo_Ir", C, {"Go to...", "Ir a...", "Ir para...", "Aller à..."}},
    {"Button_Calculo_Novo", C, {"Add new", "Agregar nuevo", "Adicionar novo", "Ajouter"}},
    {"Label_Publicidade", C, {"Advertising:", "Publicidad:", "Publicidade:", "Publicité\u00a0:"}},
    {"Button_Calcular", C, {"Calculate", "Calcular", "Calcular", "Calculer"}},
    {"Button_Explicacao",
     C,
     {"Brief explanation", "Breve explicación", "Breve explicação", "Brève explication"}},
    {"Label_Valor01",
     C,
     {"Natural Numbers:", "Números Naturales:", "Números Naturais:", "Nombres naturels\u00a0:"}},
    {"Label_Valor02",
     C,
     {"Natural Numbers:", "Números Naturales:", "Números Naturais:", "Nombres naturels\u00a0:"}},
    {"GroupBox_Operacao", C, {"Operations:", "Operaciones:", "Operações:", "Opérations\u00a0:"}},
};

// After the four operation check boxes.
constexpr Line kResultAndPopupMenu[] = {
    {"Label_Resultado", C, {"Results", "Resultados", "Resultados", "Résultats"}},
    {"MenuItem_Selecionar",
     C,
     {"Select All", "Seleccionar todo", "Selecionar tudo", "Tout sélectionner"}},
    {"MenuItem_Copiar", C, {"Copy", "Copiar", "Copiar", "Copier"}},
    {"MenuItem_ConverterRTF",
     C,
     {"Convert to RTF", "Convertir a formato RTF", "Converter em RTF", "Convertir en RTF"}},
    {"MenuItem_ConverterHTML",
     C,
     {"Convert to HTML", "Convertir a HTML", "Converter em HTML", "Convertir en HTML"}},
};

// Not all of these are sentences to translate freely. Msg_IdiomaHTML holds two-letter language
// codes, which have to stay codes. Msg_CalculoAtual ends with an open bracket on purpose of its
// wording: it is the beginning of a longer text, and whoever completes it has to supply the rest
// and the closing bracket.
constexpr Line kMessages[] = {
    {"Msg_Formato", M, {"Format", "Formato", "Formato", "Format"}},
    {"Msg_Convertido",
     M,
     {"Converted successfully.", "Convertidos con éxito.", "Convertido com sucesso.",
      "Conversion réussie."}},
    {"Msg_IdiomaHTML", M, {"en", "es", "pt", "fr"}},
    {"Msg_TituloSistema",
     M,
     {"Information System", "Información del Sistema", "Informação de Sistema",
      "Information du système"}},
    {"Msg_SalvarAtual",
     M,
     {"Want to save the current file, before creating a new one?",
      "¿Desea guardar el archivo actual, antes de crear uno nuevo?",
      "Deseja salvar o arquivo atual, antes de criar um novo?",
      "Voulez-vous enregistrer le fichier actuel avant d'en créer un nouveau\u00a0?"}},
    {"Msg_CalculoAtual",
     M,
     {"Current calculation [", "Cálculo actual [", "Calculo atual [", "Calcul actuel ["}},
};

// Matched to the result of ExplanationTexts by position alone: texts[0] is filed as
// Txt_NumerosPrimos and texts[5] as Txt_ExemploMMC, so a change of order here needs the same
// change there. The size is written out, so a ninth name does not compile; with one name taken
// out, however, the array still has eight places and the last one becomes an empty name.
constexpr std::string_view kTxtNames[8] = {
    "Txt_NumerosPrimos", "Txt_NumerosCompostos", "Txt_Decomposicao", "Txt_ExemploDecomposicao",
    "Txt_MMC",           "Txt_ExemploMMC",       "Txt_MDC",          "Txt_ExemploMDC"};

// Messages of our own for failures the user must hear about; "%1" is the file name, "%2" the
// reason.
constexpr Line kErrorMessages[] = {
    kWriteErrorMessage,
    // Asked when the window closes with unsaved work (New and Open ask Msg_SalvarAtual).
    {"Msg_SalvarFechar",
     M,
     {"Want to save the current file before closing the program?",
      "¿Desea guardar el archivo actual antes de cerrar el programa?",
      "Deseja salvar o arquivo atual antes de fechar o programa?",
      "Voulez-vous enregistrer le fichier actuel avant de fermer le programme\u00a0?"}},
    {"Msg_ErroLer",
     M,
     {"The file %1 could not be read: %2", "No se pudo leer el archivo %1: %2",
      "Não foi possível ler o arquivo %1: %2", "Le fichier %1 n'a pas pu être lu\u00a0: %2"}},
    {"Msg_DocumentoInvalido",
     M,
     {"The file %1 is not a valid Orvanta document: %2",
      "El archivo %1 no es un documento válido de Orvanta: %2",
      "O arquivo %1 não é um documento válido do Orvanta: %2",
      "Le fichier %1 n'est pas un document Orvanta valide\u00a0: %2"}},
    // The reasons given as "%2" of Msg_DocumentoInvalido.
    {"Msg_DocumentoVazio",
     M,
     {"the file is empty", "el archivo está vacío", "o arquivo está vazio", "le fichier est vide"}},
    {"Msg_DocumentoContagem",
     M,
     {"its first line is not a whole number of calculations",
      "su primera línea no es un número entero de cálculos",
      "sua primeira linha não é um número inteiro de cálculos",
      "sa première ligne n'est pas un nombre entier de calculs"}},
    {"Msg_DocumentoIncompleto",
     M,
     {"it holds fewer lines than its number of calculations needs",
      "tiene menos líneas de las que necesita su número de cálculos",
      "tem menos linhas do que o seu número de cálculos precisa",
      "il contient moins de lignes que n'en demande son nombre de calculs"}},
    {"Msg_DocumentoDanificado",
     M,
     {"it is damaged (it holds a null character)", "está dañado (contiene un carácter nulo)",
      "está danificado (contém um caractere nulo)",
      "il est endommagé (il contient un caractère nul)"}},
    {"Msg_AbrindoDocumento",
     M,
     {"Opening the document: %1 of %2 calculations", "Abriendo el documento: %1 de %2 cálculos",
      "Abrindo o documento: %1 de %2 cálculos", "Ouverture du document\u00a0: %1 calculs sur %2"}},
    {"Msg_TrabalhoEmCurso",
     M,
     {"The task \"%1\" is still running. Wait until it has finished, or cancel it, and then try "
      "again.",
      "La tarea \"%1\" todavía está en curso. Espere a que termine, o cancélela, y vuelva a "
      "intentarlo.",
      "A tarefa \"%1\" ainda está em andamento. Aguarde até que termine, ou cancele-a, e tente "
      "novamente.",
      "La tâche «\u00a0%1\u00a0» est toujours en cours. Attendez qu'elle soit terminée, ou "
      "annulez-la, puis réessayez."}},
    {"Msg_CopiaGrande",
     M,
     {"The selection holds %1 of text, too much for the clipboard (at most %2). Export the "
      "results as HTML, RTF or PDF instead.",
      "La selección contiene %1 de texto, demasiado para el portapapeles (como máximo %2). "
      "Exporte los resultados a HTML, RTF o PDF en su lugar.",
      "A seleção contém %1 de texto, demais para a área de transferência (no máximo %2). "
      "Exporte os resultados em HTML, RTF ou PDF em vez disso.",
      "La sélection contient %1 de texte, trop pour le presse-papiers (au plus %2). Exportez "
      "plutôt les résultats en HTML, RTF ou PDF."}},
    {"Msg_CopiaGrandeParcial",
     M,
     {"The selection holds more than %1 of text, too much for the clipboard (at most %2). Export "
      "the results as HTML, RTF or PDF instead.",
      "La selección contiene más de %1 de texto, demasiado para el portapapeles (como máximo "
      "%2). Exporte los resultados a HTML, RTF o PDF en su lugar.",
      "A seleção contém mais de %1 de texto, demais para a área de transferência (no máximo "
      "%2). Exporte os resultados em HTML, RTF ou PDF em vez disso.",
      "La sélection contient plus de %1 de texte, trop pour le presse-papiers (au plus %2). "
      "Exportez plutôt les résultats en HTML, RTF ou PDF."}},
};

}  // namespace

// The order of the steps is the order of the entries in the list: components up to
// PrintComponentsTForm1, messages from there on. Language is used directly as an index into
// kLanguages, so it has to be one of the languages listed there. The vector is only added to,
// which lets a caller collect several lists in one.
void EntriesTForm1(Language language, std::vector<CatalogueEntry>& output) {
  // The calculation texts are looked up by the language's code, not by its index. The result is
  // dereferenced without a check, so this relies on calculation texts being found for the code of
  // each language in kLanguages; a language added there needs its calculation texts as well.
  const CalculationTexts calculation = *CalculationTextsFor(kLanguages[language].code);
  // For texts that are already complete strings in the right language and so have no row in a
  // table. The last, empty member is the list of items, which only entries of type List fill.
  auto component = [&output](std::string_view name, const std::string& text) {
    output.push_back({std::string(name), EntryType::Component, text, {}});
  };
  // The same as component except for the entry type. Using the wrong one of the two still compiles
  // and files the text under the wrong type.
  auto message = [&output](std::string_view name, const std::string& text) {
    output.push_back({std::string(name), EntryType::Message, text, {}});
  };

  // This table ends with the caption of GroupBox_Operacao, so the check boxes added next follow
  // the heading of their group.
  Append(output, kMenusAndButtons, language);
  // The check boxes come from kOperationList instead of a table, so an operation added to that
  // list gets its caption here without a change to this function, as long as its entry names a
  // check box and a caption.
  for (const OperationEntry& operation : kOperationList) {
    // The caption member of an operation is a pointer to a member of CalculationTexts, not a text.
    // The expression reads as calculation.*(operation.caption), since the plain dot binds tighter
    // than .*, and yields that field of the texts in the chosen language.
    component(operation.check_box, calculation.*operation.caption);
  }
  Append(output, kResultAndPopupMenu, language);
  // Has to come before the first message, so that the print menu captions stay with the other
  // components.
  PrintComponentsTForm1(language, output);

  Append(output, kMessages, language);
  const std::array<std::string, 8> texts = ExplanationTexts(language);
  // The count comes from the type of texts, which is fixed at eight, the same as the size of
  // kTxtNames; the index therefore stays within both arrays.
  for (std::size_t i = 0; i < texts.size(); ++i) message(kTxtNames[i], texts[i]);
  // From here to Msg_Resto the entry's name is the same as the field's name. The names are written
  // out by hand, so a field added to CalculationTexts does not reach the catalogue until it gets a
  // line here, and a misspelt name is not noticed by the compiler.
  message("Msg_Calculo", calculation.Msg_Calculo);
  message("Msg_ErroZero", calculation.Msg_ErroZero);
  message("Msg_Resultado", calculation.Msg_Resultado);
  message("Msg_DPF", calculation.Msg_DPF);
  message("Msg_DPFNumeros", calculation.Msg_DPFNumeros);
  message("Msg_IgualA", calculation.Msg_IgualA);
  message("Msg_DPFNumero", calculation.Msg_DPFNumero);
  message("Msg_MMC", calculation.Msg_MMC);
  message("Msg_MMCUnico", calculation.Msg_MMCUnico);
  message("Msg_MMCNumeros", calculation.Msg_MMCNumeros);
  message("Msg_MDC", calculation.Msg_MDC);
  message("Msg_MDCUnico", calculation.Msg_MDCUnico);
  message("Msg_MDCNumeros", calculation.Msg_MDCNumeros);
  message("Msg_DSTitulo", calculation.Msg_DSTitulo);
  message("Msg_DSDoisNumeros", calculation.Msg_DSDoisNumeros);
  message("Msg_Resto", calculation.Msg_Resto);
  // The operation titles again, as messages, so that the store's calculation texts are complete
  // (the working opens each operation with its check box's caption).
  message("TituloFatoracao", calculation.FactorizationTitle);
  // For the titles the entry's name differs from the field's: LcmTitle is filed as TituloMMC and
  // GcdTitle as TituloMDC. Renaming the field leaves the catalogue's key as it is.
  message("TituloMMC", calculation.LcmTitle);
  message("TituloMDC", calculation.GcdTitle);
  message("CaptionDS", calculation.CaptionDS);
  // The table starts with kWriteErrorMessage, which the language options and help topics windows
  // share, so a change to that line reaches all three. The reasons for Msg_DocumentoInvalido start
  // in lower case and have no full stop because they end its sentence: with %1 = a.txt,
  // Msg_DocumentoVazio gives "The file a.txt is not a valid Orvanta document: the file is empty".
  // Of the two clipboard messages, Msg_CopiaGrande gives %1 as the size, while
  // Msg_CopiaGrandeParcial gives it as a lower bound, for a size that is not known in full.
  Append(output, kErrorMessages, language);
  PrintMessagesTForm1(language, output);
}

// What a screen reader says for the components without a caption of their own; the result view
// and the advertising take their labels' captions.
constexpr AccessibleLine kAccessible[] = {
    {"Edit_Valor",
     {"Natural number %1", "Número natural %1", "Número natural %1", "Nombre naturel %1"},
     {"", "", "", ""}},
    {"ComboBox_Calculo",
     {"Calculation number", "Número de cálculo", "Número do cálculo", "Numéro du calcul"},
     {"The calculation shown in the number fields.",
      "El cálculo que muestran los campos de números.", "O cálculo exibido nos campos de números.",
      "Le calcul affiché dans les champs des nombres."}},
    {"SynEdit_Resultado",
     {"", "", "", ""},
     {"The working of the document's calculations.", "El desarrollo de los cálculos del documento.",
      "O desenvolvimento dos cálculos do documento.", "Le développement des calculs du document."}},
    {"MainMenu",
     {"Main menu", "Menú principal", "Menu principal", "Menu principal"},
     {"", "", "", ""}},
    // The menu bar's button for the menus that do not fit beside each other.
    {"qt_menubar_ext_button",
     {"More menus", "Más menús", "Mais menus", "Autres menus"},
     {"", "", "", ""}},
    {"PopupMenu_Resultado",
     {"Results menu", "Menú de resultados", "Menu de resultados", "Menu des résultats"},
     {"", "", "", ""}},
    // The print preview's controls that Qt leaves unnamed.
    {"PrintPreviewTools",
     {"Print preview tools", "Herramientas de la vista previa",
      "Ferramentas da visualização de impressão", "Outils de l'aperçu avant impression"},
     {"", "", "", ""}},
    {"qt_toolbar_ext_button",
     {"More tools", "Más herramientas", "Mais ferramentas", "Autres outils"},
     {"", "", "", ""}},
    {"PrintPreviewZoom", {"Zoom", "Zoom", "Zoom", "Zoom"}, {"", "", "", ""}},
    {"PrintPreviewPage",
     {"Page number", "Número de página", "Número da página", "Numéro de page"},
     {"", "", "", ""}},
    kMakerLogoLink,
};

// Fills AccessibleText records, not catalogue entries, so it has its own vector and is called
// separately from EntriesTForm1. The keys that begin with qt_ are object names that Qt itself
// gives to its extension buttons, so they have to be spelled exactly as Qt does. The table stands
// outside the unnamed namespace, but constexpr gives it internal linkage, so the help topics
// window can have a kAccessible of its own.
void AccessibleTForm1(Language language, std::vector<AccessibleText>& output) {
  Append(output, kAccessible, language);
}

}  // namespace orvanta::catalogue
