/*
 * Supplies the words of the fraction exercises in one language, converted from UTF-8 to code page
 * 1252 on each call. The wording of the worked solutions is a table keyed by struct member, from
 * which FractionTextsFor fills a whole struct. Refusals, task names and method names are tables
 * keyed by enum value, from which Lookup picks a single text. The two routes treat an unknown
 * language code differently: the struct is withheld, while Lookup falls back to the default
 * language. Only the refusal messages have their placeholder filled here. The tables are constant,
 * so no call depends on an earlier one.
 */
#include "localization/fraction_texts.hpp"

#include <array>
#include <utility>

#include "localization/languages.hpp"
#include "text/cp1252.hpp"

namespace orvanta {
namespace {

// Every text here is UTF-8, converted to code page 1252 when it is handed out.
struct WorkingWord {
  // Points at the field of FractionTexts that the row fills, so the filling loop needs no
  // knowledge of the individual fields. Two rows with the same member would compile, and the later
  // one would win.
  std::string FractionTexts::*member;
  LanguageTexts texts;
};

// A placeholder's number belongs to a value, not to its place in the sentence: SimplifiedSentence
// shows %3 before %2, and SumSentence shows %2 twice. Whoever fills them must go by number and
// replace every occurrence, and a translation must keep the numbers of its row. For 84/360 the
// simplified sentence takes %1 = 84/360, %2 = 12 and %3 = 7/30. For 1/6 + 1/3 the sum sentence
// takes %2 = 1/2, %3 = 6 and %4 = 3/6, while 5/12 + 7/18 gives 29/36, already in lowest terms, and
// so suits SumLowestSentence, which has no %4.
const auto kWorkingWords = std::to_array<WorkingWord>({
    {&FractionTexts::SimplifyTitle,
     {"Simplifying a fraction", "Simplificación de una fracción", "Simplificação de uma fração",
      "Simplification d'une fraction"}},
    {&FractionTexts::CommonDenominatorTitle,
     {"A common denominator", "Un denominador común", "Um denominador comum",
      "Un dénominateur commun"}},
    {&FractionTexts::AddSubtractTitle,
     {"Adding and subtracting fractions", "Suma y resta de fracciones",
      "Adição e subtração de frações", "Addition et soustraction de fractions"}},
    {&FractionTexts::OrderTitle,
     {"Comparing and ordering fractions", "Comparación y orden de fracciones",
      "Comparação e ordenação de frações", "Comparaison et rangement de fractions"}},
    {&FractionTexts::DivideByGcd,
     {"The numerator and the denominator divided by their GCD, %1:",
      "El numerador y el denominador divididos por su MCD, %1:",
      "O numerador e o denominador divididos pelo seu MDC, %1:",
      "Le numérateur et le dénominateur divisés par leur PGCD, %1\u00a0:"}},
    {&FractionTexts::SimplifiedSentence,
     {"The fraction %1 in lowest terms is %3: its numerator and its denominator were divided by "
      "their greatest common divisor, %2, so the numbers left have no common divisor other than "
      "1 and the fraction cannot be simplified further.",
      "La fracción %1 simplificada al máximo es %3: su numerador y su denominador se dividieron "
      "por su máximo común divisor, %2, así que los números que quedan no tienen otro divisor "
      "común que 1 y la fracción ya no se puede simplificar más.",
      "A fração %1 simplificada ao máximo é %3: o seu numerador e o seu denominador foram "
      "divididos pelo seu máximo divisor comum, %2, de modo que os números que restam não têm "
      "outro divisor comum além de 1 e a fração não pode mais ser simplificada.",
      "La fraction %1 rendue irréductible est %3\u00a0: son numérateur et son "
      "dénominateur ont été divisés par leur plus grand commun diviseur, %2, si bien "
      "que les nombres obtenus n'ont plus d'autre diviseur commun que 1 et que la "
      "fraction ne peut plus être simplifiée."}},
    {&FractionTexts::AlreadySimplest,
     {"The greatest common divisor of the numerator and the denominator of %1 is 1: they have no "
      "common divisor other than 1, so the fraction is already in lowest terms and cannot be "
      "simplified further.",
      "El máximo común divisor del numerador y del denominador de %1 es 1: no tienen otro "
      "divisor común que 1, así que la fracción ya es irreducible y no se puede simplificar más.",
      "O máximo divisor comum do numerador e do denominador de %1 é 1: eles não têm outro "
      "divisor comum além de 1, então a fração já é irredutível e não pode mais ser "
      "simplificada.",
      "Le plus grand commun diviseur du numérateur et du dénominateur de %1 est "
      "1\u00a0: ils n'ont pas d'autre diviseur commun que 1, donc la fraction est déjà "
      "irréductible et ne peut plus être simplifiée."}},
    {&FractionTexts::ZeroNumerator,
     {"A fraction whose numerator is 0 is equal to 0: %1 = 0.",
      "Una fracción cuyo numerador es 0 es igual a 0: %1 = 0.",
      "Uma fração cujo numerador é 0 é igual a 0: %1 = 0.",
      "Une fraction dont le numérateur est 0 est égale à 0\u00a0: %1 = 0."}},
    {&FractionTexts::LargeForFactors,
     {"These numbers are too large to be decomposed into prime factors here: their greatest "
      "common divisor is found by successive division.",
      "Estos números son demasiado grandes para descomponerlos aquí en factores primos: su máximo "
      "común divisor se halla por sucesivas divisiones.",
      "Estes números são grandes demais para serem decompostos aqui em fatores primos: o seu "
      "máximo divisor comum é obtido por divisão sucessiva.",
      "Ces nombres sont trop grands pour être décomposés ici en facteurs "
      "premiers\u00a0: leur plus grand commun diviseur est obtenu par divisions "
      "successives."}},
    {&FractionTexts::SimplifyResult,
     {"Simplifying the result:", "Simplificación del resultado:", "Simplificação do resultado:",
      "Simplification du résultat\u00a0:"}},
    {&FractionTexts::Multipliers,
     {"Each fraction's multiplier (the LCM divided by its denominator):",
      "El multiplicador de cada fracción (el MCM dividido por su denominador):",
      "O multiplicador de cada fração (o MMC dividido pelo seu denominador):",
      "Le multiplicateur de chaque fraction (le PPCM divisé par son "
      "dénominateur)\u00a0:"}},
    {&FractionTexts::EquivalentFractions,
     {"The equivalent fractions, numerator and denominator multiplied by the multiplier:",
      "Las fracciones equivalentes, numerador y denominador multiplicados por el multiplicador:",
      "As frações equivalentes, numerador e denominador multiplicados pelo multiplicador:",
      "Les fractions égales, numérateur et dénominateur multipliés par le "
      "multiplicateur\u00a0:"}},
    {&FractionTexts::CommonDenominatorSentence,
     {"The least common denominator of %2 is the least common multiple of the denominators, %1; "
      "multiplying the numerator and the denominator of each fraction by its multiplier gives "
      "the equivalent fractions %3.",
      "El mínimo común denominador de %2 es el mínimo común múltiplo de los denominadores, %1; "
      "multiplicando el numerador y el denominador de cada fracción por su multiplicador se "
      "obtienen las fracciones equivalentes %3.",
      "O menor denominador comum de %2 é o mínimo múltiplo comum dos denominadores, %1; "
      "multiplicando o numerador e o denominador de cada fração pelo seu multiplicador obtêm-se "
      "as frações equivalentes %3.",
      "Le plus petit dénominateur commun de %2 est le plus petit commun multiple des "
      "dénominateurs, %1\u00a0; en multipliant le numérateur et le dénominateur de "
      "chaque fraction par son multiplicateur, on obtient les fractions égales %3."}},
    {&FractionTexts::CombineNumerators,
     {"Over the common denominator %1, the numerators added and subtracted:",
      "Sobre el denominador común %1, los numeradores sumados y restados:",
      "Sobre o denominador comum %1, os numeradores somados e subtraídos:",
      "Sur le dénominateur commun %1, les numérateurs additionnés et soustraits\u00a0:"}},
    {&FractionTexts::MixedNumber,
     {"As a mixed number:", "Como número mixto:", "Como número misto:",
      "Sous forme de nombre mixte\u00a0:"}},
    {&FractionTexts::SumSentence,
     {"%1 = %2: over the common denominator %3, the least common multiple of the denominators, "
      "the numerators give %4, which in lowest terms is %2.",
      "%1 = %2: sobre el denominador común %3, el mínimo común múltiplo de los denominadores, los "
      "numeradores dan %4, que simplificado al máximo es %2.",
      "%1 = %2: sobre o denominador comum %3, o mínimo múltiplo comum dos denominadores, os "
      "numeradores dão %4, que simplificado ao máximo é %2.",
      "%1 = %2\u00a0: sur le dénominateur commun %3, le plus petit commun multiple des "
      "dénominateurs, les numérateurs donnent %4, dont la forme irréductible est %2."}},
    {&FractionTexts::SumLowestSentence,
     {"%1 = %2: over the common denominator %3, the least common multiple of the denominators, "
      "the numerators give %2, whose numerator and denominator have no common divisor other "
      "than 1: it is already in lowest terms.",
      "%1 = %2: sobre el denominador común %3, el mínimo común múltiplo de los denominadores, los "
      "numeradores dan %2, cuyo numerador y denominador no tienen otro divisor común que 1: ya "
      "es irreducible.",
      "%1 = %2: sobre o denominador comum %3, o mínimo múltiplo comum dos denominadores, os "
      "numeradores dão %2, cujo numerador e denominador não têm outro divisor comum além de 1: "
      "já é irredutível.",
      "%1 = %2\u00a0: sur le dénominateur commun %3, le plus petit commun multiple des "
      "dénominateurs, les numérateurs donnent %2, dont le numérateur et le dénominateur "
      "n'ont pas d'autre diviseur commun que 1\u00a0: la fraction est déjà "
      "irréductible."}},
    {&FractionTexts::MixedSentence,
     {"As a mixed number, %1 = %2.", "Como número mixto, %1 = %2.", "Como número misto, %1 = %2.",
      "Sous forme de nombre mixte, %1 = %2."}},
    {&FractionTexts::CompareNumerators,
     {"Over the common denominator %1, the numerators compared:",
      "Sobre el denominador común %1, los numeradores comparados:",
      "Sobre o denominador comum %1, os numeradores comparados:",
      "Sur le dénominateur commun %1, les numérateurs comparés\u00a0:"}},
    {&FractionTexts::OrderSentence,
     {"Over the common denominator %1, the least common multiple of the denominators, the "
      "numerators are in the order %2, so the fractions are in the order %3.",
      "Sobre el denominador común %1, el mínimo común múltiplo de los denominadores, los "
      "numeradores están en el orden %2, así que las fracciones están en el orden %3.",
      "Sobre o denominador comum %1, o mínimo múltiplo comum dos denominadores, os numeradores "
      "estão na ordem %2, então as frações estão na ordem %3.",
      "Sur le dénominateur commun %1, le plus petit commun multiple des dénominateurs, "
      "les numérateurs sont rangés ainsi\u00a0: %2\u00a0; les fractions sont donc "
      "rangées ainsi\u00a0: %3."}},
});

// A refusal's message; "%1" stands for the refused piece.
const auto kRefusals = std::to_array<std::pair<FractionRefusalKind, LanguageTexts>>({
    {FractionRefusalKind::kEmpty,
     {"Type a fraction, such as 84/360, or fractions such as 5/12 + 7/18.",
      "Escriba una fracción, como 84/360, o fracciones como 5/12 + 7/18.",
      "Digite uma fração, como 84/360, ou frações como 5/12 + 7/18.",
      "Tapez une fraction, comme 84/360, ou des fractions, comme 5/12 + 7/18."}},
    {FractionRefusalKind::kUnexpectedCharacter,
     {"\"%1\" has no place in a fraction exercise: type digits, / between numerator and "
      "denominator, + or - between fractions, or ; between fractions to order.",
      "\"%1\" no tiene lugar en un ejercicio de fracciones: escriba cifras, / entre numerador y "
      "denominador, + o - entre fracciones, o ; entre fracciones que ordenar.",
      "\"%1\" não tem lugar num exercício de frações: digite algarismos, / entre numerador e "
      "denominador, + ou - entre frações, ou ; entre frações a ordenar.",
      "«\u00a0%1\u00a0» n'a pas sa place dans un exercice de fractions\u00a0: tapez des "
      "chiffres, / entre le numérateur et le dénominateur, + ou - entre les fractions, "
      "ou ; entre les fractions à ranger."}},
    {FractionRefusalKind::kMissingPart,
     {"\"%1\" is not a whole fraction: a fraction is a numerator, / and a denominator, such as "
      "5/12.",
      "\"%1\" no es una fracción completa: una fracción es un numerador, / y un denominador, "
      "como 5/12.",
      "\"%1\" não é uma fração completa: uma fração é um numerador, / e um denominador, como "
      "5/12.",
      "«\u00a0%1\u00a0» n'est pas une fraction complète\u00a0: une fraction s'écrit "
      "avec un numérateur, / et un dénominateur, comme 5/12."}},
    {FractionRefusalKind::kZeroDenominator,
     {"The denominator of %1 is 0: a denominator is never 0.",
      "El denominador de %1 es 0: un denominador nunca es 0.",
      "O denominador de %1 é 0: um denominador nunca é 0.",
      "Le dénominateur de %1 est 0\u00a0: un dénominateur n'est jamais 0."}},
    {FractionRefusalKind::kNegative,
     {"\"%1\" is negative: numerators and denominators are natural numbers.",
      "\"%1\" es negativo: los numeradores y los denominadores son números naturales.",
      "\"%1\" é negativo: numeradores e denominadores são números naturais.",
      "«\u00a0%1\u00a0» est négatif\u00a0: les numérateurs et les dénominateurs sont "
      "des entiers naturels."}},
    {FractionRefusalKind::kDecimalPart,
     {"\"%1\" has a decimal part: numerators and denominators are whole numbers. To list "
      "fractions, separate them with ; or with a comma followed by a space.",
      "\"%1\" tiene parte decimal: los numeradores y los denominadores son números enteros. "
      "Para dar una lista de fracciones, sepárelas con ; o con una coma seguida de un espacio.",
      "\"%1\" tem parte decimal: numeradores e denominadores são números inteiros. Para dar uma "
      "lista de frações, separe-as com ; ou com uma vírgula seguida de um espaço.",
      "«\u00a0%1\u00a0» a une partie décimale\u00a0: les numérateurs et les "
      "dénominateurs sont des nombres entiers. Pour donner une liste de fractions, "
      "séparez-les par ; ou par une virgule suivie d'une espace."}},
    {FractionRefusalKind::kTooLarge,
     {"%1 is too large: numerators and denominators go up to 2147483647.",
      "%1 es demasiado grande: los numeradores y los denominadores llegan hasta 2147483647.",
      "%1 é grande demais: numeradores e denominadores vão até 2147483647.",
      "%1 est trop grand\u00a0: les numérateurs et les dénominateurs vont jusqu'à "
      "2147483647."}},
    {FractionRefusalKind::kBelowZero,
     {"The result would be below zero: subtract no more than there is.",
      "El resultado sería menor que cero: no reste más de lo que hay.",
      "O resultado seria menor que zero: não subtraia mais do que há.",
      "Le résultat serait inférieur à zéro\u00a0: ne soustrayez pas plus qu'il n'y a."}},
    {FractionRefusalKind::kTooFewFractions,
     {"Type at least two fractions for this.", "Escriba al menos dos fracciones para esto.",
      "Digite pelo menos duas frações para isto.", "Tapez au moins deux fractions pour cela."}},
    {FractionRefusalKind::kTooManyFractions,
     {"Too many fractions: one is simplified at a time, and up to ten are added, ordered or put "
      "over a common denominator.",
      "Demasiadas fracciones: se simplifica una cada vez, y se suman, ordenan o llevan a común "
      "denominador hasta diez.",
      "Frações demais: simplifica-se uma de cada vez, e somam-se, ordenam-se ou reduzem-se ao "
      "mesmo denominador até dez.",
      "Trop de fractions\u00a0: on en simplifie une à la fois, et on en additionne, "
      "range ou réduit au même dénominateur jusqu'à dix."}},
    {FractionRefusalKind::kSignsInList,
     {"Either add and subtract the fractions with + and -, or list them with ; to order them or "
      "find their common denominator, not both.",
      "Sume y reste las fracciones con + y -, o enumérelas con ; para ordenarlas o hallar su "
      "denominador común, pero no ambas cosas.",
      "Some e subtraia as frações com + e -, ou liste-as com ; para ordená-las ou achar o seu "
      "denominador comum, mas não as duas coisas.",
      "Additionnez et soustrayez les fractions avec + et -, ou donnez-en la liste avec "
      "; pour les ranger ou trouver leur dénominateur commun, mais pas les deux à la "
      "fois."}},
    {FractionRefusalKind::kSignMissing,
     {"Put + or - between the fractions to add and subtract them.",
      "Ponga + o - entre las fracciones para sumarlas y restarlas.",
      "Coloque + ou - entre as frações para somá-las e subtraí-las.",
      "Mettez + ou - entre les fractions pour les additionner et les soustraire."}},
});

// Rows are found by their key, so their order here is free, but the four texts inside a row are
// found by position. Equal words still have to be repeated: "Simplificar" stands twice because
// Spanish and Portuguese each need their own column.
const auto kTaskNames = std::to_array<std::pair<FractionTask, LanguageTexts>>({
    {FractionTask::kSimplify, {"Simplify", "Simplificar", "Simplificar", "Simplifier"}},
    {FractionTask::kCommonDenominator,
     {"Common denominator", "Denominador común", "Denominador comum", "Dénominateur commun"}},
    {FractionTask::kAddSubtract,
     {"Add and subtract", "Sumar y restar", "Somar e subtrair", "Additionner et soustraire"}},
    {FractionTask::kOrder,
     {"Compare and order", "Comparar y ordenar", "Comparar e ordenar", "Comparer et ranger"}},
});

// These names end up in the same Lookup as the refusals and the tasks, so a new method needs a row
// here; without one its name comes back as an empty string, with no error raised.
const auto kMethodNames = std::to_array<std::pair<GcdMethod, LanguageTexts>>({
    {GcdMethod::kPrimeFactors,
     {"From the prime factors", "Por los factores primos", "Pelos fatores primos",
      "Par les facteurs premiers"}},
    {GcdMethod::kSuccessiveDivision,
     {"By successive division", "Por sucesivas divisiones", "Por divisão sucessiva",
      "Par divisions successives"}},
});

// One search serves the three enum-keyed tables. Key and N are deduced from the table passed in,
// so a table can grow without a count being updated, and a key of another enum type does not
// compile. The search is linear and stops at the first match, so a second row with the same key
// would never be reached. Only the chosen text is converted to code page 1252.
template <class Key, std::size_t N>
std::string Lookup(const std::array<std::pair<Key, LanguageTexts>, N>& rows, Key key,
                   std::string_view language_code) {
  // LanguageOrDefault yields a usable language for any code, so no null test is needed here,
  // unlike after FindLanguage. Its index is used directly as a column, which ties the order of
  // texts in each row (English, Spanish, Portuguese, French) to the order of the language table.
  const std::size_t column = LanguageOrDefault(language_code).index;
  for (const auto& [row_key, texts] : rows) {
    // With the key kOrder and column 3, the fourth row of kTaskNames matches and gives "Comparer
    // et ranger".
    if (row_key == key) return cp1252::FromUtf8(texts[column]);
  }
  // A key without a row yields an empty string, not an exception, so a forgotten row shows up as a
  // blank text on the caller's side.
  return {};
}

}  // namespace

// Fills a fresh struct on each call by walking kWorkingWords, so the caller owns the result and
// may change it freely. The placeholders stay in the texts. An unknown language code gives an
// empty optional, which the caller has to test before reading any member.
std::optional<FractionTexts> FractionTextsFor(std::string_view language_code) {
  const InterfaceLanguage* language = FindLanguage(language_code);
  // This has to come before the loop, which reads the language's index through the pointer.
  if (language == nullptr) return std::nullopt;
  FractionTexts texts;
  // The rows may stand in any order, because each one writes only the member it names. A member
  // that no row names keeps its default value, an empty string.
  for (const WorkingWord& word : kWorkingWords) {
    // The conversion also shrinks the no-break space that French puts before a colon: two bytes in
    // UTF-8, the single byte 0xA0 in code page 1252. Lengths measured on the table's texts
    // therefore do not hold for the result.
    texts.*word.member = cp1252::FromUtf8(word.texts[language->index]);
  }
  return texts;
}

// Picks the message for the refusal's kind and puts the refused piece wherever "%1" stands. For
// kZeroDenominator and the piece "5/0", the English message begins "The denominator of 5/0 is 0".
// Messages without a placeholder, such as those of kEmpty and kBelowZero, come out unchanged and
// the piece is ignored. The limits they mention, 2147483647 and ten fractions, are plain words in
// the table, so changing a limit also means changing all four translations.
std::string FractionRefusalMessage(const FractionRefusal& refusal, std::string_view language_code) {
  // The text is already in code page 1252 from here on. Each character is one byte, so the loop
  // can go byte by byte without splitting a character. A kind without a row gives an empty text
  // and thus an empty message.
  const std::string text = Lookup(kRefusals, refusal.kind, language_code);
  // Built separately instead of replacing inside the text: only the table's own words are scanned,
  // so a piece that itself contains "%1", which a user may well have typed, is copied once and not
  // expanded again.
  std::string message;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The length test comes before text[i + 1] is looked at, so a "%" at the very end is copied as
    // an ordinary character. A "%" followed by anything but "1" is copied as well.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '1') {
      // The piece's bytes are added as they are, with no conversion, so it must already be in code
      // page 1252 for the message to be in a single encoding.
      message += refusal.piece;
      // Skips the "1"; the loop's own increment has accounted for the "%". Without this step the
      // digit would appear right after the piece, as in "5/01".
      ++i;
    } else {
      message += text[i];
    }
  }
  return message;
}

// Unlike FractionTextsFor, this gives a name even for an unknown language code, in the default
// language, so the caller has no optional to test. An empty result means that the task has no row
// in kTaskNames.
std::string FractionTaskName(FractionTask task, std::string_view language_code) {
  return Lookup(kTaskNames, task, language_code);
}

// Follows the same path as FractionTaskName, with the same fallback for an unknown language code.
// GcdMethod::kSuccessiveDivision in column 0 gives "By successive division".
std::string GcdMethodName(GcdMethod method, std::string_view language_code) {
  return Lookup(kMethodNames, method, language_code);
}

}  // namespace orvanta
