/*
 * Supplies the fixed words of a written-out calculation in English, Spanish, Portuguese or French,
 * as code page 1252 bytes. The texts stand here as UTF-8 literals, one function to a language, and
 * Convert recodes them when that function is first called. CalculationTextsFor looks the code up
 * in the language table and uses the index found there to pick the function from kTexts, so the
 * order of kTexts must match that table.
 */
#include "localization/calculation_texts.hpp"

#include <algorithm>

#include "localization/languages.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

// Builds the result field by field, so a field added to CalculationTexts needs a line here as
// well; without it the field would keep its default in every language, even if the literals below
// supply a text. Recoding changes lengths: "é" is the two bytes C3 A9 in UTF-8 and the single byte
// E9 in code page 1252.
CalculationTexts Convert(const CalculationTexts& utf8) {
  CalculationTexts t;
  auto c = [](const std::string& s) { return cp1252::FromUtf8(s); };
  t.FactorizationTitle = c(utf8.FactorizationTitle);
  t.LcmTitle = c(utf8.LcmTitle);
  t.GcdTitle = c(utf8.GcdTitle);
  t.CaptionDS = c(utf8.CaptionDS);
  t.Msg_Calculo = c(utf8.Msg_Calculo);
  t.Msg_ErroZero = c(utf8.Msg_ErroZero);
  t.Msg_Resultado = c(utf8.Msg_Resultado);
  t.Msg_DPF = c(utf8.Msg_DPF);
  t.Msg_DPFNumeros = c(utf8.Msg_DPFNumeros);
  t.Msg_IgualA = c(utf8.Msg_IgualA);
  t.Msg_DPFNumero = c(utf8.Msg_DPFNumero);
  t.Msg_MMC = c(utf8.Msg_MMC);
  t.Msg_MMCUnico = c(utf8.Msg_MMCUnico);
  t.Msg_MMCNumeros = c(utf8.Msg_MMCNumeros);
  t.Msg_MDC = c(utf8.Msg_MDC);
  t.Msg_MDCUnico = c(utf8.Msg_MDCUnico);
  t.Msg_MDCNumeros = c(utf8.Msg_MDCNumeros);
  t.Msg_DSTitulo = c(utf8.Msg_DSTitulo);
  t.Msg_DSDoisNumeros = c(utf8.Msg_DSDoisNumeros);
  t.Msg_Resto = c(utf8.Msg_Resto);
  return t;
}

// The texts are converted on the first call and kept until the program ends, so the returned
// reference stays valid and later calls cost nothing. Several texts are fragments to be continued:
// the spaces at their ends separate them from the numbers beside them, and "l.c.m.(" opens a
// parenthesis that it does not close. Trimming them would run words and numbers together. The
// initialisers must follow the order in which CalculationTexts declares its fields, and a field
// left out gets its default without an error.
const CalculationTexts& English() {
  static const CalculationTexts texts = Convert({
      .FactorizationTitle = "Decomposition in prime factors",
      .LcmTitle = "Least Common Multiple - LCM",
      .GcdTitle = "Greatest Common Divisor - GCD",
      .CaptionDS = "GCD - By S.D.",
      .Msg_Calculo = "Calculation",
      .Msg_ErroZero = "The decomposition in prime factors can not be performed in numbers smaller "
                      "or equal to zero (0).",
      .Msg_Resultado = "Result:",
      .Msg_DPF = "d.p.f.(",
      .Msg_DPFNumeros = "The decomposition in prime factors of the numbers ",
      .Msg_IgualA = " is equal to ",
      .Msg_DPFNumero = "The decomposition in prime factors of the number ",
      .Msg_MMC = "l.c.m.(",
      .Msg_MMCUnico = "The least common multiple of a single number is he.",
      .Msg_MMCNumeros = "The least common multiple of the numbers ",
      .Msg_MDC = "g.c.d.(",
      .Msg_MDCUnico = "The greatest common divisor of a single number is he.",
      .Msg_MDCNumeros = "The greatest common divisor of the numbers ",
      .Msg_DSTitulo = "GCD - By Successive Division",
      .Msg_DSDoisNumeros = "The calculation by successive division can only be used to identify "
                           "the greatest common divisor of two numbers.",
      .Msg_Resto = " Rest = ",
  });
  return texts;
}

// Fragments keep the same outer spaces as in English, so that numbers can be joined to them in the
// same way: "números " ends with a space and " es igual a " has one on both sides. Accented
// letters must reach Convert as UTF-8.
const CalculationTexts& Spanish() {
  static const CalculationTexts texts = Convert({
      .FactorizationTitle = "Descomposición en factores primos",
      .LcmTitle = "Mínimo Común Múltiplo - MCM",
      .GcdTitle = "Máximo Común Divisor - MCD ",
      .CaptionDS = "MCD - Por S.D.",
      .Msg_Calculo = "Cálculo",
      .Msg_ErroZero = "La descomposición en factores primos, no se puede realizar en un número "
                      "menor o igual a cero (0).",
      .Msg_Resultado = "Resultados:",
      .Msg_DPF = "d.f.p.(",
      .Msg_DPFNumeros = "La descomposición en factores primos de los números ",
      .Msg_IgualA = " es igual a ",
      .Msg_DPFNumero = "La descomposición en factores primos del número ",
      .Msg_MMC = "m.c.m.(",
      .Msg_MMCUnico = "El mínimo común múltiplo de un número único es él mismo.",
      .Msg_MMCNumeros = "El mínimo común múltiplo de los números ",
      .Msg_MDC = "m.c.d.(",
      .Msg_MDCUnico = "El máximo común divisor de un solo número es él mismo.",
      .Msg_MDCNumeros = "El máximo común divisor de los números ",
      .Msg_DSTitulo = "MCD - Por Sucesivas Divisiones",
      .Msg_DSDoisNumeros = "El cálculo de las sucesivas divisiones, sólo puede ser utilizado para "
                           "identificar el máximo común divisor de dos números.",
      .Msg_Resto = " Resto = ",
  });
  return texts;
}

// The abbreviations are those of the language, "m.m.c.(" and "m.d.c.(" here against "l.c.m.(" and
// "g.c.d.(" in English, so code that uses these texts cannot count on a fixed wording or length.
const CalculationTexts& Portuguese() {
  static const CalculationTexts texts = Convert({
      .FactorizationTitle = "Decomposição em fatores primos",
      .LcmTitle = "Mínimo Múltiplo Comum - MMC",
      .GcdTitle = "Máximo Divisor Comum - MDC",
      .CaptionDS = "MDC - Por D.S.",
      .Msg_Calculo = "Cálculo",
      .Msg_ErroZero = "A decomposição em fatores primos, não pode ser realizada em números "
                      "menores ou iguais a zero (0).",
      .Msg_Resultado = "Resultado:",
      .Msg_DPF = "d.f.p.(",
      .Msg_DPFNumeros = "A decomposição em fatores primos dos números ",
      .Msg_IgualA = " é igual a ",
      .Msg_DPFNumero = "A decomposição em fatores primos do número ",
      .Msg_MMC = "m.m.c.(",
      .Msg_MMCUnico = "O mínimo múltiplo comum de um único número é ele mesmo.",
      .Msg_MMCNumeros = "O mínimo múltiplo comum dos números ",
      .Msg_MDC = "m.d.c.(",
      .Msg_MDCUnico = "O máximo divisor comum de um único número é ele mesmo.",
      .Msg_MDCNumeros = "O máximo divisor comum dos números ",
      .Msg_DSTitulo = "MDC - Por Divisão Sucessiva",
      .Msg_DSDoisNumeros = "O cálculo por divisão sucessiva, só pode ser utilizado para "
                           "identificar o máximo divisor comum de apenas dois números.",
      .Msg_Resto = " Resto = ",
  });
  return texts;
}

const CalculationTexts& French() {
  static const CalculationTexts texts = Convert({
      .FactorizationTitle = "Décomposition en facteurs premiers",
      .LcmTitle = "Plus petit commun multiple - PPCM",
      .GcdTitle = "Plus grand commun diviseur - PGCD",
      .CaptionDS = "PGCD - Par D.S.",
      .Msg_Calculo = "Calcul",
      .Msg_ErroZero = "La décomposition en facteurs premiers ne peut pas être effectuée pour des "
                      "nombres inférieurs ou égaux à zéro (0).",
      .Msg_Resultado = "Résultat\u00a0:",
      .Msg_DPF = "d.f.p.(",
      .Msg_DPFNumeros = "La décomposition en facteurs premiers des nombres ",
      // " est " rather than "est égal(e) à": the decomposition is feminine, the LCM and GCD
      // masculine, and one text serves all three sentences.
      .Msg_IgualA = " est ",
      .Msg_DPFNumero = "La décomposition en facteurs premiers du nombre ",
      .Msg_MMC = "ppcm(",
      .Msg_MMCUnico = "Le plus petit commun multiple d'un seul nombre est ce nombre lui-même.",
      .Msg_MMCNumeros = "Le plus petit commun multiple des nombres ",
      .Msg_MDC = "pgcd(",
      .Msg_MDCUnico = "Le plus grand commun diviseur d'un seul nombre est ce nombre lui-même.",
      .Msg_MDCNumeros = "Le plus grand commun diviseur des nombres ",
      .Msg_DSTitulo = "PGCD - Par divisions successives",
      .Msg_DSDoisNumeros = "Le calcul par divisions successives ne sert qu'à trouver le plus grand "
                           "commun diviseur de deux nombres.",
      .Msg_Resto = " Reste = ",
  });
  return texts;
}

// Each language's texts, in the order of the language table.
constexpr PerLanguage<const CalculationTexts& (*)()> kTexts = {English, Spanish, Portuguese,
                                                               French};
// An entry missing from the end of the list above would be a null pointer, and calling it would
// crash; this stops the build instead. It cannot notice two functions in the wrong order, which
// would compile and show one language's texts under another's code.
static_assert(std::find(kTexts.begin(), kTexts.end(), nullptr) == kTexts.end(),
              "every language has its calculation texts");

}  // namespace

// The result is a copy of the stored texts, so a caller may change it without affecting later
// calls.
std::optional<CalculationTexts> CalculationTextsFor(std::string_view language_code) {
  const InterfaceLanguage* language = FindLanguage(language_code);
  if (language == nullptr) return std::nullopt;
  // The index counts from 0 in the order of kTexts: 0 calls English and 2 calls Portuguese. Only
  // the language asked for is converted.
  return kTexts[language->index]();
}

}  // namespace orvanta
