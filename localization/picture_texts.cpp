/*
 * Holds the wording that goes with the factor trees, Venn diagrams and prime power table, and
 * serves it by language. The source is a table with one row per text and one column per language,
 * in UTF-8. On first use AllTexts turns it round into one complete PictureTexts per language, in
 * code page 1252. PictureTextsFor then picks one of these by the language's index, so no
 * conversion is repeated.
 */
#include "localization/picture_texts.hpp"

#include <vector>

#include "text/cp1252.hpp"

namespace orvanta {
namespace {

// The member pointer says which field the row fills, which lets a single loop fill every field
// listed in the table.
struct Row {
  std::string PictureTexts::*text;
  LanguageTexts texts;  // UTF-8 here
};

// Columns follow the order of kLanguages. A row with too few texts still compiles and leaves the
// last languages with empty ones, and a field with no row keeps its default value. Every character
// must exist in code page 1252, as the no-break space before French colons does. The spaces in
// list_and belong to the text: joining 12 and 18 with it gives "12 and 18" in English. Some texts
// use a marker twice, such as %1 in tree_alternative, so both places need filling.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {&PictureTexts::tree_title,
       {"Factor trees", "\u00c1rboles de factores", "\u00c1rvores de fatores",
        "Arbres de d\u00e9composition"}},
      {&PictureTexts::venn_title,
       {"Venn diagram of the prime factors", "Diagrama de Venn de los factores primos",
        "Diagrama de Venn dos fatores primos", "Diagramme de Venn des facteurs premiers"}},
      {&PictureTexts::table_title,
       {"Table of prime powers", "Tabla de potencias de primos",
        "Tabela de pot\u00eancias de primos", "Tableau des puissances des facteurs premiers"}},
      {&PictureTexts::table_number, {"Number", "N\u00famero", "N\u00famero", "Nombre"}},
      {&PictureTexts::table_gcd,
       {"Smallest: GCD", "Menor: MCD", "Menor: MDC", "Plus petit\u00a0: PGCD"}},
      {&PictureTexts::table_lcm,
       {"Largest: LCM", "Mayor: MCM", "Maior: MMC", "Plus grand\u00a0: PPCM"}},
      {&PictureTexts::gcd, {"GCD", "MCD", "MDC", "PGCD"}},
      {&PictureTexts::lcm, {"LCM", "MCM", "MMC", "PPCM"}},
      {&PictureTexts::tree_alternative,
       {"Factor tree of %1: %1 = %2.", "\u00c1rbol de factores de %1: %1 = %2.",
        "\u00c1rvore de fatores de %1: %1 = %2.",
        "Arbre de d\u00e9composition de %1\u00a0: %1 = %2."}},
      {&PictureTexts::tree_of_one,
       {"Factor tree of 1: 1 has no prime factors.",
        "\u00c1rbol de factores de 1: 1 no tiene factores primos.",
        "\u00c1rvore de fatores de 1: 1 n\u00e3o tem fatores primos.",
        "Arbre de d\u00e9composition de 1\u00a0: 1 n\u2019a pas de facteur premier."}},
      {&PictureTexts::only_in, {"Only in %1", "Solo en %1", "Somente em %1", "Seulement dans %1"}},
      {&PictureTexts::in_both, {"In both", "En ambos", "Em ambos", "Dans les deux"}},
      {&PictureTexts::in_two,
       {"In %1 and %2 only", "Solo en %1 y %2", "Somente em %1 e %2", "Seulement dans %1 et %2"}},
      {&PictureTexts::in_all_three,
       {"In all three", "En los tres", "Nos tr\u00eas", "Dans les trois"}},
      {&PictureTexts::none, {"none", "ninguno", "nenhum", "aucun"}},
      {&PictureTexts::table_row, {"%1 = %2", "%1 = %2", "%1 = %2", "%1 = %2"}},
      {&PictureTexts::list_and, {" and ", " y ", " e ", " et "}},
      {&PictureTexts::colon, {": ", ": ", ": ", "\u00a0: "}},
      {&PictureTexts::venn_blank,
       {"Venn diagram of %1 to fill in.", "Diagrama de Venn de %1 para completar.",
        "Diagrama de Venn de %1 para completar.",
        "Diagramme de Venn de %1 \u00e0 compl\u00e9ter."}},
      {&PictureTexts::pane_name,
       {"Pictures of the factors", "Dibujos de los factores", "Desenhos dos fatores",
        "Sch\u00e9mas des facteurs"}},
      {&PictureTexts::menu_item,
       {"Pictures of the factors", "Dibujos de los factores", "Desenhos dos fatores",
        "Sch\u00e9mas des facteurs"}},
      {&PictureTexts::nothing_to_show,
       {"The pictures of the factors appear here after a calculation.",
        "Los dibujos de los factores aparecen aqu\u00ed despu\u00e9s de un c\u00e1lculo.",
        "Os desenhos dos fatores aparecem aqui depois de um c\u00e1lculo.",
        "Les sch\u00e9mas des facteurs s\u2019affichent ici apr\u00e8s un calcul."}},
      {&PictureTexts::nothing_to_factor,
       {"The pictures of the factors are drawn for natural numbers from 1 up.",
        "Los dibujos de los factores se hacen para n\u00fameros naturales a partir de 1.",
        "Os desenhos dos fatores s\u00e3o feitos para n\u00fameros naturais a partir de 1.",
        "Les sch\u00e9mas des facteurs sont trac\u00e9s pour les nombres entiers \u00e0 partir de "
        "1."}},
  };
  return rows;
}

PerLanguage<PictureTexts> AllTexts() {
  PerLanguage<PictureTexts> all;
  for (const Row& row : Rows()) {
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
      // Row by row, each column goes to its own language's set: for the gcd row, i = 2 stores
      // "MDC" in the Portuguese set and i = 3 stores "PGCD" in the French one.
      all[i].*row.text = cp1252::FromUtf8(row.texts[i]);
    }
  }
  return all;
}

}  // namespace

const PictureTexts& PictureTextsFor(const InterfaceLanguage& language) {
  // Initialised once, even if several threads make the first call together. The reference returned
  // below therefore stays valid for the rest of the run.
  static const PerLanguage<PictureTexts> all = AllTexts();
  // The index is not checked here. It is in range for any row of kLanguages, where a static_assert
  // ties index to position, so pass a language taken from that table.
  return all[language.index];
}

}  // namespace orvanta
