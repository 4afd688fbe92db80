// The eight explanation texts of the "Brief explanation" command, in each language of the language
// table.
//
// The paragraph texts are a title, a row of hyphens and paragraphs, each paragraph preceded by
// an empty line; the command wraps them itself. The three examples are laid out in advance for
// the numbers 4.096, 1.296 and 729: they take their words and abbreviations from the calculation
// texts of the language and their closing sentences are wrapped here, as the working would wrap
// them, without the spaces left at the ends of the lines.

#include <algorithm>
#include <initializer_list>

#include "calculation/layout.hpp"
#include "localization/calculation_texts.hpp"
#include "localization/catalogue_data.hpp"
#include "text/cp1252.hpp"

namespace orvanta::catalogue {
namespace {

// One explanation before conversion and joining. The hyphen count is written out by hand, not
// derived from the title. In all four languages it is the title's length in characters plus two
// for primes and composite, and plus four for the other three: "Prime Numbers" has 13 characters
// and 15 hyphens, "Descomposición En Factores Primos" has 33 and 37. A changed title therefore
// needs a new count, taken in characters and not in UTF-8 bytes.
struct ParagraphText {
  std::string_view title;
  int hyphens;
  std::vector<std::string_view> paragraphs;
};

// Everything in one language that the calculation texts do not supply. The initializers below name
// the members and must follow the order of declaration here. A member left out would become empty
// without an error, so a new one has to be filled in for each language.
struct Prose {
  ParagraphText primes, composite, decomposition, lcm, gcd;
  std::string_view decomposition_example_title, lcm_example_title, gcd_example_title;
  std::string_view example;  // "Example - " in front of the successive division's title
};

// The object is built on the first call and the same one is returned afterwards. Its views point
// at string literals, so they stay valid. Adjacent literals are joined by the compiler and only a
// comma ends a paragraph: a missing comma silently merges two paragraphs, and a missing space at
// the end of a piece runs two words together.
const Prose& EnglishProse() {
  static const Prose prose = {
      .primes = {"Prime Numbers",
                 15,
                 {"They are the natural numbers greater than 1 (One), which has only two "
                  "divisors: The 1 (One) and the number.",
                  "Recalling that the number 1 (One) by definition is not prime number. "
                  "Therefore, has only one divisor, the number 1.",
                  "The first 25 prime numbers are: 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, "
                  "41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97."}},
      .composite = {"Composite Numbers",
                    19,
                    {"They are the natural numbers greater than 1 (One), which has more than two "
                     "divisors. For example, 10 (Ten) has as divisors the following numbers: 1, "
                     "2, 5 and 10."}},
      .decomposition =
          {"Decomposition In Prime Factors",
           34,
           {"Every natural number greater than 1 (One) can be represented by the product of two "
            "or more prime numbers.",
            "For example, 10 (Ten) can be represented by 2 x 5, which is equal to 10.",
            "To decompose a natural number into prime factors, perform the following steps:",
            "1º - Step: Divide the number(s) for the least prime number, by which one or more "
            "numbers are divisible.",
            "2º - Step: Enter the quotient obtained in 1º step on the next line and repeat the "
            "numbers that do not involve the 1º step.",
            "3º - Step: Repeat 1º step in the second line of values, and so on until all ratios "
            "are equal to 1 (One).",
            "4º - Step: The dividers will be the values of the decomposition in prime factors."}},
      .lcm = {"Least Common Multiple – LCM",
              31,
              {"Multiple of a natural number is any number that is divided by the number, the "
               "rest of the division is equal to 0 (Zero).",
               "Two or more natural numbers always have multiple common.",
               "For the least common multiple (LCM) of two or more numbers, perform the "
               "following steps:",
               "1º - Step: Perform the decomposition in prime factors of numbers on joint.",
               "2º - Step: Multiply the values of the decomposition in prime factors.",
               "3º - Step: The result of 2º Step is the least common multiple (LCM)."}},
      .gcd = {"Greatest Common Divisor – GCD",
              33,
              {"Divisor is any integer number, divide that by a natural number has the rest of "
               "the division is equal to 0 (Zero).",
               "Two or more natural numbers always have common divisors.",
               "To obtain the greatest common divisor (GCD) of two or more numbers, perform the "
               "following steps:",
               "1º - Step: Perform the decomposition in prime factors of numbers, separately.",
               "2º - Step: Identify the values of the decomposition in prime factors, common to "
               "all numbers.",
               "3º - Step: Separate the factors identified in 2º Step and multiply these values.",
               "4º - Step: The result of 3º step will be the greatest common divisor (GCD).",
               "Another method (2) to obtain the greatest common divisor (GCD) of only two "
               "numbers is the successive division, perform the following steps:",
               "1º - Step: Divide the larger number by the smaller number.",
               "2º - Step: If the rest of the division in 1º step is equal to 0 (Zero), then the "
               "greatest common divisor (GCD) is the divisor of the 1º step.",
               "3º - Step: If the rest of the division in 1º step is different from 0 (Zero), "
               "then divide the divisor of the 1º step for the rest.",
               "4º - Step: Make sure the rest of 3º step is equal to 0 (Zero).",
               "4.1 - Step: If, then greatest common divisor (GCD) is the divisor of the 3º step.",
               "4.2 - Step: If not, then repeat steps 3º and 4º again with the appropriate "
               "changes."}},
      .decomposition_example_title = "Example - Decomposition in prime factors",
      .lcm_example_title = "Example - Least Common Multiple - LCM",
      .gcd_example_title = "Example - Greatest Common Divisor - GCD",
      .example = "Example - ",
  };
  return prose;
}

// Steps refer to each other by number, such as "1º paso" or "3º y 4º", so adding or removing a
// step means correcting those references as well. The divisor text describes two methods, and each
// starts again at step 1.
const Prose& SpanishProse() {
  static const Prose prose = {
      .primes = {"Números Primos",
                 16,
                 {"Son los números naturales mayores que 1 (Uno) que tienen solamente dos "
                  "divisores: el 1 (Uno) y el propio número.",
                  "Recuerde que el número 1 (Uno), por definición, no es un número primo, ya que "
                  "tiene un solo divisor: el propio 1.",
                  "Los 25 primeros números primos son: 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, "
                  "41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97."}},
      .composite = {"Números Compuestos",
                    20,
                    {"Son los números naturales mayores que 1 (Uno) que tienen más de dos "
                     "divisores. Por ejemplo, el 10 (Diez) tiene como divisores los números: 1, "
                     "2, 5 y 10."}},
      .decomposition =
          {"Descomposición En Factores Primos",
           37,
           {"Todo número natural mayor que 1 (Uno) es primo o puede representarse como el "
            "producto de dos o más números primos.",
            "Por ejemplo, el 10 (Diez) puede representarse como 2 x 5, que es igual a 10.",
            "Para descomponer un número natural en factores primos, siga los pasos siguientes:",
            "1º - Paso: Divida el número (o los números) por el menor número primo que divida "
            "exactamente a uno o más de ellos.",
            "2º - Paso: Escriba en la línea siguiente los cocientes obtenidos en el 1º paso y "
            "repita los números que no se pudieron dividir.",
            "3º - Paso: Repita el 1º paso con la nueva línea de valores, y así sucesivamente, "
            "hasta que todos los cocientes sean iguales a 1 (Uno).",
            "4º - Paso: Los divisores utilizados serán los valores de la descomposición en "
            "factores primos."}},
      .lcm = {"Mínimo Común Múltiplo – MCM",
              31,
              {"Múltiplo de un número natural es todo número que, dividido por ese número, da "
               "resto igual a 0 (Cero).",
               "Dos o más números naturales siempre tienen múltiplos comunes.",
               "Para obtener el mínimo común múltiplo (MCM) de dos o más números, siga los pasos "
               "siguientes:",
               "1º - Paso: Realice la descomposición en factores primos de los números en "
               "conjunto.",
               "2º - Paso: Multiplique los valores de la descomposición en factores primos.",
               "3º - Paso: El resultado del 2º paso es el mínimo común múltiplo (MCM)."}},
      .gcd = {"Máximo Común Divisor – MCD",
              30,
              {"Divisor de un número natural es todo número entero que lo divide con resto igual "
               "a 0 (Cero).",
               "Dos o más números naturales siempre tienen divisores comunes.",
               "Para obtener el máximo común divisor (MCD) de dos o más números, siga los pasos "
               "siguientes:",
               "1º - Paso: Realice la descomposición en factores primos de cada número por "
               "separado.",
               "2º - Paso: Identifique los factores de la descomposición en factores primos que "
               "son comunes a todos los números.",
               "3º - Paso: Separe los factores comunes identificados en el 2º paso, cada uno "
               "tantas veces como aparezca en todas las descomposiciones, y multiplíquelos.",
               "4º - Paso: El resultado del 3º paso será el máximo común divisor (MCD).",
               "Otro método (2) para obtener el máximo común divisor (MCD) de solo dos números es "
               "el de las sucesivas divisiones; siga los pasos siguientes:",
               "1º - Paso: Divida el número mayor por el número menor.",
               "2º - Paso: Si el resto de la división del 1º paso es igual a 0 (Cero), el máximo "
               "común divisor (MCD) es el divisor del 1º paso.",
               "3º - Paso: Si el resto de la división del 1º paso es distinto de 0 (Cero), divida "
               "el divisor del 1º paso por ese resto.",
               "4º - Paso: Verifique si el resto del 3º paso es igual a 0 (Cero).",
               "4.1 - Paso: Si lo es, el máximo común divisor (MCD) es el divisor del 3º paso.",
               "4.2 - Paso: Si no lo es, repita los pasos 3º y 4º, tomando ahora como dividendo "
               "el divisor anterior y como divisor el último resto."}},
      .decomposition_example_title = "Ejemplo - Descomposición en factores primos",
      .lcm_example_title = "Ejemplo - Mínimo Común Múltiplo - MCM",
      .gcd_example_title = "Ejemplo - Máximo Común Divisor - MCD",
      .example = "Ejemplo - ",
  };
  return prose;
}

// The number of paragraphs may differ from the other languages, because Paragraphs takes whatever
// the list holds. The characters used must exist in code page 1252, since the text is converted
// before it is shown; "º", "ã" and "ç" do.
const Prose& PortugueseProse() {
  static const Prose prose = {
      .primes = {"Números Primos",
                 16,
                 {"São os números naturais maiores que 1 (Um) que possuem apenas dois divisores: "
                  "o 1 (Um) e o próprio número.",
                  "Lembrando que o número 1 (Um), por definição, não é número primo, pois possui "
                  "apenas um divisor: o próprio 1.",
                  "Os 25 primeiros números primos são: 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, "
                  "41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97."}},
      .composite = {"Números Compostos",
                    19,
                    {"São os números naturais maiores que 1 (Um) que possuem mais de dois "
                     "divisores. Por exemplo, o 10 (Dez) tem como divisores os números: 1, 2, 5 "
                     "e 10."}},
      .decomposition =
          {"Decomposição Em Fatores Primos",
           34,
           {"Todo número natural maior que 1 (Um) é primo ou pode ser representado pelo produto "
            "de dois ou mais números primos.",
            "Por exemplo, o 10 (Dez) pode ser representado por 2 x 5, que é igual a 10.",
            "Para decompor um número natural em fatores primos, siga os passos abaixo:",
            "1º - Passo: Divida o(s) número(s) pelo menor número primo que divida exatamente um "
            "ou mais deles.",
            "2º - Passo: Escreva na linha seguinte os quocientes obtidos no 1º passo e repita os "
            "números que não puderam ser divididos.",
            "3º - Passo: Repita o 1º passo com a nova linha de valores, e assim por diante, até "
            "que todos os quocientes sejam iguais a 1 (Um).",
            "4º - Passo: Os divisores utilizados serão os valores da decomposição em fatores "
            "primos."}},
      .lcm = {"Mínimo Múltiplo Comum - MMC",
              31,
              {"Múltiplo de um número natural é todo número que, dividido por esse número, deixa "
               "resto igual a 0 (Zero).",
               "Dois ou mais números naturais sempre possuem múltiplos comuns.",
               "Para obter o mínimo múltiplo comum (MMC) de dois ou mais números, siga os passos "
               "abaixo:",
               "1º - Passo: Faça a decomposição em fatores primos dos números em conjunto.",
               "2º - Passo: Multiplique os valores da decomposição em fatores primos.",
               "3º - Passo: O resultado do 2º passo é o mínimo múltiplo comum (MMC)."}},
      .gcd = {"Máximo Divisor Comum - MDC",
              30,
              {"Divisor de um número natural é todo número inteiro que o divide deixando resto "
               "igual a 0 (Zero).",
               "Dois ou mais números naturais sempre possuem divisores comuns.",
               "Para obter o máximo divisor comum (MDC) de dois ou mais números, siga os passos "
               "abaixo:",
               "1º - Passo: Faça a decomposição em fatores primos de cada número, separadamente.",
               "2º - Passo: Identifique os fatores da decomposição em fatores primos que são "
               "comuns a todos os números.",
               "3º - Passo: Separe os fatores comuns identificados no 2º passo, cada um tantas "
               "vezes quantas aparecer em todas as decomposições, e multiplique-os.",
               "4º - Passo: O resultado do 3º passo será o máximo divisor comum (MDC).",
               "Outro método (2) para obter o máximo divisor comum (MDC) de apenas dois números é "
               "o da divisão sucessiva; siga os passos abaixo:",
               "1º - Passo: Divida o número maior pelo número menor.",
               "2º - Passo: Se o resto da divisão do 1º passo for igual a 0 (Zero), o máximo "
               "divisor comum (MDC) é o divisor do 1º passo.",
               "3º - Passo: Se o resto da divisão do 1º passo for diferente de 0 (Zero), divida o "
               "divisor do 1º passo por esse resto.",
               "4º - Passo: Verifique se o resto do 3º passo é igual a 0 (Zero).",
               "4.1 - Passo: Se for, o máximo divisor comum (MDC) é o divisor do 3º passo.",
               "4.2 - Passo: Se não for, repita os passos 3º e 4º, tomando agora como dividendo o "
               "divisor anterior e como divisor o último resto."}},
      .decomposition_example_title = "Exemplo - Decomposição em fatores primos",
      .lcm_example_title = "Exemplo - Mínimo Múltiplo Comum - MMC",
      .gcd_example_title = "Exemplo - Máximo Divisor Comum - MDC",
      .example = "Exemplo - ",
  };
  return prose;
}

const Prose& FrenchProse() {
  static const Prose prose = {
      .primes =
          {"Nombres premiers",
           18,
           {"Ce sont les nombres entiers naturels supérieurs à 1 (un) qui n'ont que deux "
            "diviseurs\u00a0: 1 (un) et le nombre lui-même.",
            "Rappelons que le nombre 1 (un), par définition, n'est pas un nombre premier, car "
            "il n'a qu'un seul diviseur\u00a0: 1 lui-même.",
            "Les 25 premiers nombres premiers sont\u00a0: 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, "
            "37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97."}},
      .composite =
          {"Nombres composés",
           18,
           {"Ce sont les nombres entiers naturels supérieurs à 1 (un) qui ont plus de deux "
            "diviseurs. Par exemple, 10 (dix) a pour diviseurs les nombres\u00a0: 1, 2, 5 et "
            "10."}},
      .decomposition =
          {"Décomposition en facteurs premiers",
           38,
           {"Tout nombre entier naturel supérieur à 1 (un) est premier ou peut s'écrire comme le "
            "produit de deux nombres premiers ou plus.",
            "Par exemple, 10 (dix) peut s'écrire 2 x 5, qui est égal à 10.",
            "Pour décomposer un nombre entier naturel en facteurs premiers, suivez les étapes "
            "ci-dessous\u00a0:",
            "Étape 1\u00a0: Divisez le ou les nombres par le plus petit nombre premier qui divise "
            "exactement au moins l'un d'entre eux.",
            "Étape 2\u00a0: Écrivez sur la ligne suivante les quotients obtenus à l'étape 1 et "
            "recopiez les nombres qui n'ont pas pu être divisés.",
            "Étape 3\u00a0: Répétez l'étape 1 avec la nouvelle ligne de valeurs, et ainsi de "
            "suite, "
            "jusqu'à ce que tous les quotients soient égaux à 1 (un).",
            "Étape 4\u00a0: Les diviseurs utilisés sont les facteurs de la décomposition en "
            "facteurs "
            "premiers."}},
      .lcm =
          {"Plus petit commun multiple – PPCM",
           37,
           {"Un multiple d'un nombre entier naturel est tout nombre qui, divisé par ce nombre, "
            "donne un reste égal à 0 (zéro).",
            "Deux nombres entiers naturels ou plus ont toujours des multiples communs.",
            "Pour obtenir le plus petit commun multiple (PPCM) de deux nombres ou plus, suivez "
            "les étapes ci-dessous\u00a0:",
            "Étape 1\u00a0: Effectuez la décomposition simultanée des nombres en facteurs "
            "premiers, dans un même tableau.",
            "Étape 2\u00a0: Multipliez les facteurs de la décomposition en facteurs premiers.",
            "Étape 3\u00a0: Le résultat de l'étape 2 est le plus petit commun multiple (PPCM)."}},
      .gcd =
          {"Plus grand commun diviseur – PGCD",
           37,
           {"Un diviseur d'un nombre entier naturel est tout nombre entier qui le divise avec un "
            "reste égal à 0 (zéro).",
            "Deux nombres entiers naturels ou plus ont toujours des diviseurs communs.",
            "Pour obtenir le plus grand commun diviseur (PGCD) de deux nombres ou plus, suivez "
            "les étapes ci-dessous\u00a0:",
            "Étape 1\u00a0: Effectuez la décomposition en facteurs premiers de chaque nombre "
            "séparément.",
            "Étape 2\u00a0: Repérez les facteurs de la décomposition en facteurs premiers qui sont "
            "communs à tous les nombres.",
            "Étape 3\u00a0: Prenez les facteurs communs repérés à l'étape 2, chacun autant de fois "
            "qu'il apparaît dans toutes les décompositions, et multipliez-les.",
            "Étape 4\u00a0: Le résultat de l'étape 3 est le plus grand commun diviseur (PGCD).",
            "Une autre méthode (2) pour obtenir le plus grand commun diviseur (PGCD) de deux "
            "nombres seulement est celle des divisions successives (l'algorithme d'Euclide)\u00a0; "
            "suivez les étapes ci-dessous\u00a0:",
            "Étape 1\u00a0: Divisez le plus grand nombre par le plus petit.",
            "Étape 2\u00a0: Si le reste de la division de l'étape 1 est égal à 0 (zéro), le plus "
            "grand commun diviseur (PGCD) est le diviseur de l'étape 1.",
            "Étape 3\u00a0: Si le reste de la division de l'étape 1 est différent de 0 (zéro), "
            "divisez le diviseur de l'étape 1 par ce reste.",
            "Étape 4\u00a0: Vérifiez si le reste de l'étape 3 est égal à 0 (zéro).",
            "Étape 4.1\u00a0: Si oui, le plus grand commun diviseur (PGCD) est le diviseur de "
            "l'étape 3.",
            "Étape 4.2\u00a0: Sinon, répétez les étapes 3 et 4 en prenant maintenant comme "
            "dividende le diviseur précédent et comme diviseur le dernier reste."}},
      .decomposition_example_title = "Exemple - Décomposition en facteurs premiers",
      .lcm_example_title = "Exemple - Plus petit commun multiple - PPCM",
      .gcd_example_title = "Exemple - Plus grand commun diviseur - PGCD",
      .example = "Exemple - ",
  };
  return prose;
}

// The joint division table of 4.096, 1.296 and 729 (decomposition and LCM examples).
constexpr std::string_view kJointTable[] = {
    " 4.096, 1.296, 729 |2", " 2.048, ..648, 729 |2", " 1.024, ..324, 729 |2",
    " ..512, ..162, 729 |2", " ..256, ...81, 729 |2", " ..128, ...81, 729 |2",
    " ...64, ...81, 729 |2", " ...32, ...81, 729 |2", " ...16, ...81, 729 |2",
    " ....8, ...81, 729 |2", " ....4, ...81, 729 |2", " ....2, ...81, 729 |2",
    " ....1, ...81, 729 |3", " ....1, ...27, 243 |3", " ....1, ....9, .81 |3",
    " ....1, ....3, .27 |3", " ....1, ....1, ..9 |3", " ....1, ....1, ..3 |3",
    " ....1, ....1, ..1 |"};

// The separate tables of 4.096 and 1.296 (GCD example).
constexpr std::string_view kTable4096[] = {
    "4.096 |2", "2.048 |2", "1.024 |2", "..512 |2", "..256 |2", "..128 |2", "...64 |2",
    "...32 |2", "...16 |2", "....8 |2", "....4 |2", "....2 |2", "....1 |"};
// Dividing 1.296 by 2 four times leaves 81, and four divisions by 3 then lead to 1. The last row
// has no factor because nothing is left to divide. Leading dots fill each number to the width of
// the first, so that the bars stand in one column. GcdExample lists the same factors by hand, so
// table and list must be changed together.
constexpr std::string_view kTable1296[] = {"1.296 |2", "..648 |2", "..324 |2",
                                           "..162 |2", "...81 |3", "...27 |3",
                                           "....9 |3", "....3 |3", "....1 |"};

using Lines = std::vector<std::string>;

// Makes one text of the lines. An empty list gives an empty text.
std::string Join(const Lines& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The break goes before every line but the first, so the text does not end with one. An empty
    // line still gets its own break, which is how the blank rows of the layouts come about.
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

// The step from source text to display text. After it one character is one byte, so size() gives
// the visible length, which Title relies on. The messages in CalculationTexts are joined to
// converted text as they are and do not pass through here.
std::string Cp(std::string_view utf8) {
  return cp1252::FromUtf8(utf8);
}

// Lays out a text without wrapping it, so each paragraph stays one line however long. Three
// paragraphs give eight lines: title, hyphens, and three pairs of an empty line and a paragraph.
// The empty line comes before each paragraph, so none follows the last.
std::string Paragraphs(const ParagraphText& text) {
  // The count must not be negative: the cast would turn it into an enormous length.
  Lines lines = {Cp(text.title), std::string(static_cast<std::size_t>(text.hyphens), '-')};
  for (std::string_view paragraph : text.paragraphs) {
    // Adds an empty string, which Join turns into a blank line. The example builders below use the
    // same call for their blank lines.
    lines.emplace_back();
    lines.push_back(Cp(paragraph));
  }
  return Join(lines);
}

// A title and its underline of the same length.
void Title(Lines& lines, const std::string& title) {
  lines.push_back(title);
  // The title must already be converted. "Ejemplo - Mínimo Común Múltiplo - MCM" has 37 characters
  // and gets 37 hyphens; as UTF-8 it would count 40 bytes, and the underline would be three too
  // long.
  lines.push_back(std::string(title.size(), '-'));
}

// Takes the array by reference so that its length is known from its type; tables of different
// heights need no count passed along.
template <std::size_t N>
void Table(Lines& lines, const std::string_view (&table)[N]) {
  // The rows are plain ASCII, which is the same in UTF-8 and code page 1252, so they are copied
  // without conversion. emplace_back is needed because a string is not made from a string_view
  // implicitly.
  for (std::string_view line : table) lines.emplace_back(line);
}

// A closing sentence as the working writes it (wrapped and justified to 73 characters), with
// the spaces that the wrapping leaves at the line ends taken away.
void Closing(Lines& lines, const std::string& sentence) {
  // The loop variable is a copy, so it can be trimmed and then handed over. Only ordinary spaces
  // are removed, and a line made of nothing else stays in the layout as an empty line.
  for (std::string line : WrapIntoLines(sentence, kTextWidth)) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // The copy is not used again in this pass, so its text is moved instead of copied a second
    // time.
    lines.push_back(std::move(line));
  }
}

// Writes powers out as repeated factors, in the order given: {{2, 4}, {3, 4}} becomes "2 × 2 × 2 ×
// 2 × 3 × 3 × 3 × 3". An exponent of 0 adds nothing, and an empty list gives an empty text. The
// product itself is not calculated; the callers write it by hand where they show it.
std::string Factors(std::initializer_list<std::pair<int, int>> powers) {
  // The sign lies outside ASCII, so it has to be converted before it is joined to code page 1252
  // text.
  const std::string times = Cp(" × ");
  std::string text;
  for (auto [factor, exponent] : powers) {
    for (int i = 0; i < exponent; ++i) {
      // Testing the text and not the loop counter puts the sign between two different primes too,
      // and never in front of the first factor.
      if (!text.empty()) text += times;
      text += std::to_string(factor);
    }
  }
  return text;
}

// Lays out the joint decomposition as title, table, result line and closing sentence, with a blank
// line between the parts. The numbers are fixed; only the words change with the language, the
// title coming from the prose and the rest from t.
std::string DecompositionExample(std::string_view title, const CalculationTexts& t) {
  // These powers must agree with the right-hand column of kJointTable, which has twelve rows with
  // 2 and six with 3. Nothing checks this.
  const std::string factors = Factors({{2, 12}, {3, 6}});
  Lines lines;
  Title(lines, Cp(title));
  lines.emplace_back();
  // In this table a number that the current prime does not divide is repeated: 1.296 reaches 81
  // after four halvings and stays there until 4.096 has come down to 1, and only then do the
  // divisions by 3 begin.
  Table(lines, kJointTable);
  lines.emplace_back();
  lines.push_back(t.Msg_Resultado);
  lines.emplace_back();
  // Only the closing parenthesis is written here; what stands before the numbers comes from the
  // message. The result line is added whole and is not wrapped, unlike the sentence that follows.
  lines.push_back(":. " + t.Msg_DPF + "4.096, 1.296, 729) = " + factors);
  lines.emplace_back();
  // The same factors string serves the result line and the sentence, so the two cannot differ. The
  // final period is added here.
  Closing(lines, t.Msg_DPFNumeros + "4.096, 1.296, 729" + t.Msg_IgualA + factors + ".");
  return Join(lines);
}

// Uses the same table and factors as the decomposition example, because multiplying the factors of
// a joint decomposition gives the least common multiple. It differs in its messages and in showing
// the product.
std::string LcmExample(std::string_view title, const CalculationTexts& t) {
  const std::string factors = Factors({{2, 12}, {3, 6}});
  Lines lines;
  Title(lines, Cp(title));
  lines.emplace_back();
  Table(lines, kJointTable);
  lines.emplace_back();
  lines.push_back(t.Msg_Resultado);
  lines.emplace_back();
  // The product is 2 to the 12th times 3 to the 6th, that is 4.096 × 729 = 2.985.984. It covers
  // 1.296 as well, which needs only four of the 2s and four of the 3s.
  lines.push_back(":. " + t.Msg_MMC + "4.096, 1.296, 729) = " + factors + " = 2.985.984");
  lines.emplace_back();
  // The product is typed a second time here, so both places must be changed together. The sentence
  // gives the value alone, without the factors; the last dot ends the sentence and is not part of
  // the number.
  Closing(lines, t.Msg_MMCNumeros + "4.096, 1.296, 729" + t.Msg_IgualA + "2.985.984.");
  return Join(lines);
}

// Shows the divisor of 4.096 and 1.296 in two ways, first by comparing their factors and then by
// successive division. The number 729 of the other examples is left out, as the second method
// works on exactly two numbers. Both parts must arrive at 16, because they share one closing
// sentence.
std::string GcdExample(const Prose& prose, const CalculationTexts& t) {
  // Built once and wrapped twice, at the end of each method.
  const std::string closing = t.Msg_MDCNumeros + "4.096, 1.296" + t.Msg_IgualA + "16.";
  // Like the multiplication sign in Factors, this one needs conversion before it is joined to the
  // numbers.
  const std::string divided = Cp(" ÷ ");
  Lines lines;
  Title(lines, Cp(prose.gcd_example_title));
  lines.emplace_back();
  // The numbers get a table each, since common factors can only be picked out when each number's
  // own factors are known. In the joint table above it would not show which number a factor
  // belongs to without following the rows.
  Table(lines, kTable4096);
  lines.emplace_back();
  Table(lines, kTable1296);
  lines.emplace_back();
  // A second blank line sets the tables apart from the factor lists; two also separate the first
  // method from the second.
  lines.emplace_back();
  // The twelve 2s match the twelve rows of kTable4096 that have a factor.
  lines.push_back(t.Msg_DPF + "4.096) = " + Factors({{2, 12}}));
  // Four 2s give 16 and four 3s give 81, and 16 × 81 = 1.296.
  lines.push_back(t.Msg_DPF + "1.296) = " + Factors({{2, 4}, {3, 4}}));
  lines.emplace_back();
  lines.push_back(t.Msg_Resultado);
  lines.emplace_back();
  // Only what both lists contain is multiplied. The 2 appears twelve times in one and four times
  // in the other, so four are shared; the 3 does not divide 4.096 and is left out. That gives 2 ×
  // 2 × 2 × 2 = 16.
  lines.push_back(":. " + t.Msg_MDC + "4.096, 1.296) = " + Factors({{2, 4}}) + " = 16");
  lines.emplace_back();
  Closing(lines, closing);
  lines.emplace_back();
  lines.emplace_back();

  // The same two numbers by successive division.
  Title(lines, Cp(prose.example) + t.Msg_DSTitulo);
  // The loop below starts each row with a blank line of its own, so two blank lines stand between
  // this underline and the first division.
  lines.emplace_back();
  // One row of the working, kept as text with the thousands dots already in place. No arithmetic
  // is done on it.
  struct Division {
    std::string_view dividend, divisor, quotient, remainder;
  };
  // In each row after the first, the dividend is the divisor of the row above and the divisor is
  // its remainder. 4.096 is 3 × 1.296 plus 208, then 1.296 is 6 × 208 plus 48, 208 is 4 × 48 plus
  // 16, and 48 is 3 × 16 with nothing left. The divisor of the row with remainder 0 is the answer,
  // 16. If one number changes, the rows after it have to be worked out again.
  constexpr Division kDivisions[] = {{"4.096", "1.296", "3", "208"},
                                     {"1.296", "208", "6", "48"},
                                     {"208", "48", "4", "16"},
                                     {"48", "16", "3", "0"}};
  for (const Division& d : kDivisions) {
    lines.emplace_back();
    // Gives " 4.096 ÷ 1.296 = 3", then the language's word for the remainder, then "208". The
    // message must bring its own spacing, as none is added around it.
    lines.push_back(" " + std::string(d.dividend) + divided + std::string(d.divisor) + " = " +
                    std::string(d.quotient) + t.Msg_Resto + std::string(d.remainder));
  }
  lines.emplace_back();
  lines.push_back(t.Msg_Resultado);
  lines.emplace_back();
  // No factors are shown this time, because this method finds 16 without decomposing either
  // number.
  lines.push_back(":. " + t.Msg_MDC + "4.096, 1.296) = 16");
  lines.emplace_back();
  // Wrapped afresh from the same sentence, so both methods end with identical lines.
  Closing(lines, closing);
  return Join(lines);
}

// Each language's prose, in the order of the language table.
constexpr PerLanguage<const Prose& (*)()> kProse = {EnglishProse, SpanishProse, PortugueseProse,
                                                    FrenchProse};
// If a language is added and its function forgotten, the list above still compiles and leaves a
// null pointer in the last place; this stops the build instead of letting ExplanationTexts call
// it. Functions given in the wrong order are not noticed.
static_assert(std::find(kProse.begin(), kProse.end(), nullptr) == kProse.end(),
              "every language has its prose");

}  // namespace

// Builds all eight texts anew on each call; only the prose behind them is kept. The language
// serves directly as an index into both kProse and kLanguages and is not checked, so it must be a
// valid position in the language table.
std::array<std::string, 8> ExplanationTexts(Language language) {
  const Prose& prose = kProse[language]();
  // The lookup result is used without a test, so calculation texts must exist for the code of each
  // language in the table. t is a copy that lasts until the examples are built.
  const CalculationTexts t = *CalculationTextsFor(kLanguages[language].code);
  // Callers can tell the texts apart only by position. Counting from 0, the examples are 3, 5 and
  // 7, each right after the explanation it belongs to; primes and composite at 0 and 1 have none.
  return {
      Paragraphs(prose.primes),        Paragraphs(prose.composite),
      Paragraphs(prose.decomposition), DecompositionExample(prose.decomposition_example_title, t),
      Paragraphs(prose.lcm),           LcmExample(prose.lcm_example_title, t),
      Paragraphs(prose.gcd),           GcdExample(prose, t)};
}

}  // namespace orvanta::catalogue
