// The main window's texts.

#include "calculation/operation_list.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/catalogue_data.hpp"

namespace orvanta::catalogue {
namespace {

constexpr auto C = EntryType::Component;
constexpr auto M = EntryType::Message;

constexpr Line kMenusAndButtons[] = {
    {"MM_Arquivo", C, {"File", "Archivo", "Arquivo"}},
    {"MI_Novo", C, {"New", "Nuevo", "Novo"}},
    {"MI_Abrir", C, {"Open", "Abrir", "Abrir"}},
    {"MI_Salvar", C, {"Save", "Guardar", "Salvar"}},
    {"MI_SalvarComo", C, {"Save As", "Guardar como", "Salvar como"}},
    {"MM_Calculo", C, {"Calculation", "Cálculo", "Calculo"}},
    {"MI_Explicacao", C, {"Brief explanation", "Breve explicación", "Breve explicação"}},
    {"MI_Calculadora", C, {"Calculator", "Calculadora", "Calculadora"}},
    {"MI_Calculo", C, {"Calculate", "Calcular", "Calcular"}},
    {"MI_ConverterRTF",
     C,
     {"Convert to RTF (Word compatible)", "Convertir a RTF (Compatible con Word)",
      "Converter em RTF (Compatível com Word)"}},
    {"MI_ConverterHTML",
     C,
     {"Convert to HTML (Web format)", "Convertir a HTML (Formato Web)",
      "Converter em HTML (Formato Web)"}},
    {"MM_Opcao", C, {"Options", "Opciones", "Opções"}},
    {"MI_Idioma", C, {"Language Options", "Opciones de idioma", "Opções de Idioma"}},
    {"MI_Config", C, {"Settings", "Configuración", "Configurações"}},
    {"MM_ajuda", C, {"Help", "Ayuda", "Ajuda"}},
    {"MI_Topicos", C, {"Topics for Help", "Temas de Ayuda", "Tópicos de Ajuda"}},
    {"MI_sobre", C, {"About the Program", "Sobre el programa", "Sobre o Programa"}},
    {"MM_fechar", C, {"Close", "Cerrar", "Fechar"}},
    {"Label_Calculo", C, {"Nº. calculation:", "Nº. cálculo:", "Calculo Nº.:"}},
    {"Button_Calculo_Ir", C, {"Go to...", "Ir a...", "Ir para..."}},
    {"Button_Calculo_Novo", C, {"Add new", "Agregar nuevo", "Adicionar novo"}},
    {"Label_Publicidade", C, {"Advertising:", "Publicidad:", "Publicidade:"}},
    {"Button_Calcular", C, {"Calculate", "Calcular", "Calcular"}},
    {"Button_Explicacao", C, {"Brief explanation", "Breve explicación", "Breve explicação"}},
    {"Label_Valor01", C, {"Natural Numbers:", "Números Naturales:", "Números Naturais:"}},
    {"Label_Valor02", C, {"Natural Numbers:", "Números Naturales:", "Números Naturais:"}},
    {"GroupBox_Operacao", C, {"Operations:", "Operaciones:", "Operações:"}},
};

// After the four operation check boxes.
constexpr Line kResultAndPopupMenu[] = {
    {"Label_Resultado", C, {"Results", "Resultados", "Resultados"}},
    {"MenuItem_Selecionar", C, {"Select All", "Seleccionar todo", "Selecionar tudo"}},
    {"MenuItem_Copiar", C, {"Copy", "Copiar", "Copiar"}},
    {"MenuItem_ConverterRTF", C, {"Convert to RTF", "Convertir a formato RTF", "Converter em RTF"}},
    {"MenuItem_ConverterHTML", C, {"Convert to HTML", "Convertir a HTML", "Converter em HTML"}},
};

constexpr Line kMessages[] = {
    {"Msg_Formato", M, {"Format", "Formato", "Formato"}},
    {"Msg_Convertido",
     M,
     {"Converted successfully.", "Convertidos con éxito.", "Convertido com sucesso."}},
    {"Msg_IdiomaHTML", M, {"en", "es", "pt"}},
    {"Msg_TituloSistema",
     M,
     {"Information System", "Información del Sistema", "Informação de Sistema"}},
    {"Msg_SalvarAtual",
     M,
     {"Want to save the current file, before creating a new one?",
      "¿Desea guardar el archivo actual, antes de crear uno nuevo?",
      "Deseja salvar o arquivo atual, antes de criar um novo?"}},
    {"Msg_CalculoAtual", M, {"Current calculation [", "Cálculo actual [", "Calculo atual ["}},
};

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
      "Deseja salvar o arquivo atual antes de fechar o programa?"}},
    {"Msg_ErroLer",
     M,
     {"The file %1 could not be read: %2", "No se pudo leer el archivo %1: %2",
      "Não foi possível ler o arquivo %1: %2"}},
    {"Msg_DocumentoInvalido",
     M,
     {"The file %1 is not a valid Orvanta document: %2",
      "El archivo %1 no es un documento válido de Orvanta: %2",
      "O arquivo %1 não é um documento válido do Orvanta: %2"}},
    // The reasons given as "%2" of Msg_DocumentoInvalido.
    {"Msg_DocumentoVazio",
     M,
     {"the file is empty", "el archivo está vacío", "o arquivo está vazio"}},
    {"Msg_DocumentoContagem",
     M,
     {"its first line is not a whole number of calculations",
      "su primera línea no es un número entero de cálculos",
      "sua primeira linha não é um número inteiro de cálculos"}},
    {"Msg_DocumentoIncompleto",
     M,
     {"it holds fewer lines than its number of calculations needs",
      "tiene menos líneas de las que necesita su número de cálculos",
      "tem menos linhas do que o seu número de cálculos precisa"}},
    {"Msg_DocumentoDanificado",
     M,
     {"it is damaged (it holds a null character)", "está dañado (contiene un carácter nulo)",
      "está danificado (contém um caractere nulo)"}},
    {"Msg_AbrindoDocumento",
     M,
     {"Opening the document: %1 of %2 calculations", "Abriendo el documento: %1 de %2 cálculos",
      "Abrindo o documento: %1 de %2 cálculos"}},
    {"Msg_TrabalhoEmCurso",
     M,
     {"The task \"%1\" is still running. Wait until it has finished, or cancel it, and then try "
      "again.",
      "La tarea \"%1\" todavía está en curso. Espere a que termine, o cancélela, y vuelva a "
      "intentarlo.",
      "A tarefa \"%1\" ainda está em andamento. Aguarde até que termine, ou cancele-a, e tente "
      "novamente."}},
    {"Msg_CopiaGrande",
     M,
     {"The selection holds %1 of text, too much for the clipboard (at most %2). Export the "
      "results as HTML, RTF or PDF instead.",
      "La selección contiene %1 de texto, demasiado para el portapapeles (como máximo %2). "
      "Exporte los resultados a HTML, RTF o PDF en su lugar.",
      "A seleção contém %1 de texto, demais para a área de transferência (no máximo %2). "
      "Exporte os resultados em HTML, RTF ou PDF em vez disso."}},
    {"Msg_CopiaGrandeParcial",
     M,
     {"The selection holds more than %1 of text, too much for the clipboard (at most %2). Export "
      "the results as HTML, RTF or PDF instead.",
      "La selección contiene más de %1 de texto, demasiado para el portapapeles (como máximo "
      "%2). Exporte los resultados a HTML, RTF o PDF en su lugar.",
      "A seleção contém mais de %1 de texto, demais para a área de transferência (no máximo "
      "%2). Exporte os resultados em HTML, RTF ou PDF em vez disso."}},
};

}  // namespace

void EntriesTForm1(Language language, std::vector<CatalogueEntry>& output) {
  const CalculationTexts calculation = *CalculationTextsFor(kLanguages[language].code);
  auto component = [&output](std::string_view name, const std::string& text) {
    output.push_back({std::string(name), EntryType::Component, text, {}});
  };
  auto message = [&output](std::string_view name, const std::string& text) {
    output.push_back({std::string(name), EntryType::Message, text, {}});
  };

  Append(output, kMenusAndButtons, language);
  for (const OperationEntry& operation : kOperationList) {
    component(operation.check_box, calculation.*operation.caption);
  }
  Append(output, kResultAndPopupMenu, language);
  PrintComponentsTForm1(language, output);
  FractionComponentsTForm1(language, output);

  Append(output, kMessages, language);
  const std::array<std::string, 8> texts = ExplanationTexts(language);
  for (std::size_t i = 0; i < texts.size(); ++i) message(kTxtNames[i], texts[i]);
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
  message("TituloMMC", calculation.LcmTitle);
  message("TituloMDC", calculation.GcdTitle);
  message("CaptionDS", calculation.CaptionDS);
  Append(output, kErrorMessages, language);
  PrintMessagesTForm1(language, output);
  message("Txt_Fracoes", FractionsExplanation(language));
}

// What a screen reader says for the components without a caption of their own; the result view
// and the advertising take their labels' captions.
constexpr AccessibleLine kAccessible[] = {
    {"Edit_Valor", {"Natural number %1", "Número natural %1", "Número natural %1"}, {"", "", ""}},
    {"ComboBox_Calculo",
     {"Calculation number", "Número de cálculo", "Número do cálculo"},
     {"The calculation shown in the number fields.",
      "El cálculo que muestran los campos de números.",
      "O cálculo exibido nos campos de números."}},
    {"SynEdit_Resultado",
     {"", "", ""},
     {"The working of the document's calculations.", "El desarrollo de los cálculos del documento.",
      "O desenvolvimento dos cálculos do documento."}},
    {"MainMenu", {"Main menu", "Menú principal", "Menu principal"}, {"", "", ""}},
    // The menu bar's button for the menus that do not fit beside each other.
    {"qt_menubar_ext_button", {"More menus", "Más menús", "Mais menus"}, {"", "", ""}},
    {"PopupMenu_Resultado",
     {"Results menu", "Menú de resultados", "Menu de resultados"},
     {"", "", ""}},
    // The print preview's controls that Qt leaves unnamed.
    {"PrintPreviewTools",
     {"Print preview tools", "Herramientas de la vista previa",
      "Ferramentas da visualização de impressão"},
     {"", "", ""}},
    {"qt_toolbar_ext_button", {"More tools", "Más herramientas", "Mais ferramentas"}, {"", "", ""}},
    {"PrintPreviewZoom", {"Zoom", "Zoom", "Zoom"}, {"", "", ""}},
    {"PrintPreviewPage", {"Page number", "Número de página", "Número da página"}, {"", "", ""}},
    kMakerLogoLink,
};

void AccessibleTForm1(Language language, std::vector<AccessibleText>& output) {
  Append(output, kAccessible, language);
  FractionAccessibleTForm1(language, output);
}

}  // namespace orvanta::catalogue
