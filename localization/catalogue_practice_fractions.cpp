// The practice window's texts for the fraction kinds: captions, what to type, the entries'
// names, the guidance and the hints that name each mistake.

#include "localization/catalogue_data.hpp"

namespace orvanta::catalogue {
namespace {

// Supplies the practice window's messages for two fraction exercises, simplifying one fraction and
// adding two, in four languages. Constant tables hold the wording, and PracticeFractionEntries
// appends the chosen language's text of each row to the caller's list; nothing here changes at run
// time. The tables follow the pupil through an exercise: picking the kind and typing the numbers,
// the names of the answer fields, the guidance for a step, and the hint after a mistake. Every row
// is a Message, so it is found by its key, and a "%1" stays in the text until a number is filled
// in.
constexpr auto M = EntryType::Message;

// Each kind has three rows: its name under "Kind.", what to type under "Fractions." and the
// refusal under "FractionsWrong.". Only the refusals carry "%1", for the upper limit; the lower
// limit, 1, is written into the wording, so a change of that limit means editing the texts in each
// language. The Spanish and French texts here address the pupil informally ("Escribe", "Écris"),
// unlike the main window's "Escriba" and "Tapez", so new rows should keep that tone.
constexpr Line kFractionKinds[] = {
    {"Kind.SimplifyFraction",
     M,
     {"Simplify a fraction", "Simplificar una fracción", "Simplificar uma fração",
      "Simplifier une fraction"}},
    {"Kind.AddFractions",
     M,
     {"Add two fractions", "Sumar dos fracciones", "Somar duas frações",
      "Additionner deux fractions"}},
    // The numbers field's description and the message when it does not hold the exercise; "%1"
    // the largest numerator or denominator.
    {"Fractions.Simplify",
     M,
     {"One fraction, such as 84/360", "Una fracción, como 84/360", "Uma fração, como 84/360",
      "Une fraction, par exemple 84/360"}},
    {"Fractions.Add",
     M,
     {"Two fractions to add, such as 5/12 + 7/18", "Dos fracciones para sumar, como 5/12 + 7/18",
      "Duas frações para somar, como 5/12 + 7/18",
      "Deux fractions à additionner, par exemple 5/12 + 7/18"}},
    {"FractionsWrong.Simplify",
     M,
     {"Type one fraction, such as 84/360: a numerator and a denominator from 1 to %1.",
      "Escribe una fracción, como 84/360: un numerador y un denominador del 1 al %1.",
      "Digite uma fração, como 84/360: um numerador e um denominador de 1 a %1.",
      "Écris une fraction, par exemple 84/360\u00a0: un numérateur et un dénominateur de 1 à %1."}},
    {"FractionsWrong.Add",
     M,
     {"Type two fractions to add, such as 5/12 + 7/18: numerators and denominators from 1 to %1.",
      "Escribe dos fracciones para sumar, como 5/12 + 7/18: numeradores y denominadores del 1 "
      "al %1.",
      "Digite duas frações para somar, como 5/12 + 7/18: numeradores e denominadores de 1 a "
      "%1.",
      "Écris deux fractions à additionner, par exemple 5/12 + 7/18\u00a0: des numérateurs et des "
      "dénominateurs de 1 à %1."}},
};

// Accessible names of the entries; "%1" the fraction's place.
constexpr Line kFractionNames[] = {
    {"Name.DenominatorLcm",
     M,
     {"Least common multiple of the denominators", "Mínimo común múltiplo de los denominadores",
      "Mínimo múltiplo comum dos denominadores", "Plus petit commun multiple des dénominateurs"}},
    {"Name.Multiplier",
     M,
     {"Multiplier of fraction %1", "Multiplicador de la fracción %1", "Multiplicador da fração %1",
      "Multiplicateur de la fraction %1"}},
    {"Name.NewNumerator",
     M,
     {"New numerator of fraction %1", "Nuevo numerador de la fracción %1",
      "Novo numerador da fração %1", "Nouveau numérateur de la fraction %1"}},
    {"Name.SumNumerator",
     M,
     {"Numerator of the sum", "Numerador de la suma", "Numerador da soma",
      "Numérateur de la somme"}},
    {"Name.SumDenominator",
     M,
     {"Denominator of the sum", "Denominador de la suma", "Denominador da soma",
      "Dénominateur de la somme"}},
    {"Name.FractionGcd",
     M,
     {"Greatest common divisor of the numerator and the denominator",
      "Máximo común divisor del numerador y el denominador",
      "Máximo divisor comum do numerador e do denominador",
      "Plus grand commun diviseur du numérateur et du dénominateur"}},
    {"Name.LowestNumerator",
     M,
     {"Numerator in lowest terms", "Numerador de la fracción irreducible",
      "Numerador da fração irredutível", "Numérateur de la fraction irréductible"}},
    {"Name.LowestDenominator",
     M,
     {"Denominator in lowest terms", "Denominador de la fracción irreducible",
      "Denominador da fração irredutível", "Dénominateur de la fraction irréductible"}},
};

constexpr Line kFractionGuides[] = {
    {"Guide.DenominatorLcm",
     M,
     {"Find the LCM of the denominators: it is the common denominator.",
      "Halla el m.c.m. de los denominadores: es el denominador común.",
      "Calcule o m.m.c. dos denominadores: ele é o denominador comum.",
      "Cherche le PPCM des dénominateurs\u00a0: c'est le dénominateur commun."}},
    {"Guide.Multiplier",
     M,
     {"Now each fraction's multiplier: the number that takes its denominator to the LCM (the LCM "
      "divided by the denominator).",
      "Ahora el multiplicador de cada fracción: el número que lleva su denominador al m.c.m. (el "
      "m.c.m. dividido entre el denominador).",
      "Agora o multiplicador de cada fração: o número que leva seu denominador ao m.m.c. (o "
      "m.m.c. dividido pelo denominador).",
      "Maintenant le multiplicateur de chaque fraction\u00a0: le nombre qui mène son dénominateur "
      "au PPCM (le PPCM divisé par le dénominateur)."}},
    {"Guide.NewNumerator",
     M,
     {"Multiply each numerator by its fraction's multiplier.",
      "Multiplica cada numerador por el multiplicador de su fracción.",
      "Multiplique cada numerador pelo multiplicador da sua fração.",
      "Multiplie chaque numérateur par le multiplicateur de sa fraction."}},
    {"Guide.Sum",
     M,
     {"Add the new numerators; the common denominator stays under the sum.",
      "Suma los nuevos numeradores; debajo de la suma queda el denominador común.",
      "Some os novos numeradores; embaixo da soma fica o denominador comum.",
      "Additionne les nouveaux numérateurs\u00a0; sous la somme reste le dénominateur commun."}},
    {"Guide.FractionGcd",
     M,
     {"Find the GCD of the numerator and the denominator (1 if they share no factor).",
      "Halla el m.c.d. del numerador y el denominador (1 si no tienen ningún factor común).",
      "Calcule o m.d.c. do numerador e do denominador (1 se não tiverem nenhum fator comum).",
      "Cherche le PGCD du numérateur et du dénominateur (1 s'ils n'ont aucun facteur commun)."}},
    {"Guide.LowestTerms",
     M,
     {"Divide the numerator and the denominator by the GCD: that gives the fraction in lowest "
      "terms.",
      "Divide el numerador y el denominador entre el m.c.d.: así queda la fracción irreducible.",
      "Divida o numerador e o denominador pelo m.d.c.: assim fica a fração irredutível.",
      "Divise le numérateur et le dénominateur par le PGCD\u00a0: tu obtiens la fraction "
      "irréductible."}},
};

// The hints that name each mistake; "%1" the number typed.
constexpr Line kFractionHints[] = {
    {"Hint.AddedDenominators",
     M,
     {"Denominators are not added: a common denominator is a multiple of both, and the least "
      "one is their LCM.",
      "Los denominadores no se suman: un denominador común es múltiplo de los dos, y el menor es "
      "su m.c.m.",
      "Os denominadores não se somam: um denominador comum é múltiplo dos dois, e o menor é o "
      "m.m.c. deles.",
      "On n'additionne pas les dénominateurs\u00a0: un dénominateur commun est un multiple des "
      "deux, "
      "et le plus petit est leur PPCM."}},
    {"Hint.AddedDenominators.Sum",
     M,
     {"Denominators are not added: the fractions now have the same denominator, and it stays "
      "under the sum.",
      "Los denominadores no se suman: ahora las fracciones tienen el mismo denominador, que queda "
      "debajo de la suma.",
      "Os denominadores não se somam: agora as frações têm o mesmo denominador, que fica embaixo "
      "da soma.",
      "On n'additionne pas les dénominateurs\u00a0: les fractions ont maintenant le même "
      "dénominateur, qui reste sous la somme."}},
    {"Hint.NotCommonMultiple",
     M,
     {"%1 is not a multiple of both denominators.", "%1 no es múltiplo de los dos denominadores.",
      "%1 não é múltiplo dos dois denominadores.",
      "%1 n'est pas un multiple des deux dénominateurs."}},
    {"Hint.NotLeastCommonMultiple",
     M,
     {"%1 is a common multiple of the denominators, but not the least: look for a smaller one.",
      "%1 es un múltiplo común de los denominadores, pero no el menor: busca uno más pequeño.",
      "%1 é um múltiplo comum dos denominadores, mas não o menor: procure um menor.",
      "%1 est un multiple commun des dénominateurs, mais pas le plus petit\u00a0: cherche plus "
      "petit."}},
    {"Hint.MultiplierNotLcm",
     M,
     {"The denominator times %1 does not give the LCM: the multiplier is the LCM divided by the "
      "denominator.",
      "El denominador por %1 no da el m.c.m.: el multiplicador es el m.c.m. dividido entre el "
      "denominador.",
      "O denominador vezes %1 não dá o m.m.c.: o multiplicador é o m.m.c. dividido pelo "
      "denominador.",
      "Le dénominateur multiplié par %1 ne donne pas le PPCM\u00a0: le multiplicateur est le PPCM "
      "divisé par le dénominateur."}},
    {"Hint.NumeratorNotMultiplied",
     M,
     {"Multiply the numerator by the same multiplier as its denominator, so that the fraction "
      "keeps its value.",
      "Multiplica el numerador por el mismo multiplicador que su denominador, para que la "
      "fracción no cambie de valor.",
      "Multiplique o numerador pelo mesmo multiplicador do seu denominador, para que a fração "
      "não mude de valor.",
      "Multiplie le numérateur par le même multiplicateur que son dénominateur, pour que la "
      "fraction garde sa valeur."}},
    {"Hint.WrongSum",
     M,
     {"Add the two new numerators.", "Suma los dos nuevos numeradores.",
      "Some os dois novos numeradores.", "Additionne les deux nouveaux numérateurs."}},
    {"Hint.SumOverLcm",
     M,
     {"Under the sum goes the common denominator, the LCM.",
      "Debajo de la suma va el denominador común, el m.c.m.",
      "Embaixo da soma vai o denominador comum, o m.m.c.",
      "Sous la somme, on écrit le dénominateur commun, le PPCM."}},
    {"Hint.NotCommonDivisor",
     M,
     {"%1 does not divide both the numerator and the denominator.",
      "%1 no divide a la vez al numerador y al denominador.",
      "%1 não divide ao mesmo tempo o numerador e o denominador.",
      "%1 ne divise pas à la fois le numérateur et le dénominateur."}},
    {"Hint.NotGreatestCommonDivisor",
     M,
     {"%1 is a common factor, but not the greatest: divided by it, the fraction could still be "
      "simplified. Find the GCD.",
      "%1 es un factor común, pero no el mayor: dividida entre él, la fracción aún se podría "
      "simplificar. Busca el m.c.d.",
      "%1 é um fator comum, mas não o maior: dividida por ele, a fração ainda poderia ser "
      "simplificada. Procure o m.d.c.",
      "%1 est un facteur commun, mais pas le plus grand\u00a0: divisée par lui, la fraction "
      "pourrait encore se simplifier. Cherche le PGCD."}},
    {"Hint.NotGreatestCommonDivisor.Divided",
     M,
     {"This is divided by a common factor that is not the greatest: divide by the GCD.",
      "Esto está dividido entre un factor común que no es el mayor: divide entre el m.c.d.",
      "Isto foi dividido por um fator comum que não é o maior: divida pelo m.d.c.",
      "Ce nombre est divisé par un facteur commun qui n'est pas le plus grand\u00a0: divise par le "
      "PGCD."}},
    {"Hint.NotLowestTerms",
     M,
     {"The numerator and the denominator still share a factor: the fraction is not in lowest "
      "terms yet.",
      "El numerador y el denominador todavía tienen un factor común: la fracción aún no es "
      "irreducible.",
      "O numerador e o denominador ainda têm um fator comum: a fração ainda não é "
      "irredutível.",
      "Le numérateur et le dénominateur ont encore un facteur commun\u00a0: la fraction n'est pas "
      "encore irréductible."}},
    {"Hint.NotDividedByGcd",
     M,
     {"This number is not the fraction's number divided by the GCD.",
      "Este número no es el de la fracción dividido entre el m.c.d.",
      "Este número não é o da fração dividido pelo m.d.c.",
      "Ce nombre n'est pas celui de la fraction divisé par le PGCD."}},
};

}  // namespace

// Adds to the end of output and leaves the entries already there alone. The language is an index
// into kLanguages, not a code, and must be valid, since it selects the text in each row. Append
// also converts the UTF-8 rows to code page 1252, so the entries come out ready for the message
// store and must not be converted again. The keys have to differ from the window's other messages,
// because a message is looked up by its name.
void PracticeFractionEntries(Language language, std::vector<CatalogueEntry>& output) {
  // The array's size is deduced by the Append template, so a row added to a table is picked up
  // here without a count to update. A new table, however, needs its own call in this function, or
  // its messages never reach the window.
  Append(output, kFractionKinds, language);
  // Only the multiplier and new numerator names contain "%1", because those two values exist once
  // per fraction. In 5/12 + 7/18, "New numerator of fraction 2" names the field whose answer is 7
  // × 2 = 14. The other names belong to values that occur once in an exercise, and need no number
  // to tell them apart.
  Append(output, kFractionNames, language);
  // The guides speak of the same values as the names above, so a change to the steps of an
  // exercise touches both tables. They write the Spanish and Portuguese abbreviations with points
  // (m.c.m., m.m.c.), as the hints do, while the French ones stay PPCM and PGCD.
  Append(output, kFractionGuides, language);
  // For 5/12 + 7/18, the LCM being 36, an answer of 30 fits Hint.AddedDenominators (12 + 18), 24
  // is not a multiple of 18, and 72 is a common multiple but not the least. 30 is no common
  // multiple either, but the first hint tells the pupil why. For 84/360, 7 does not divide 360,
  // while 6 is a common factor that leaves 14/60; the ".Divided" row suits a 14 typed where 7 is
  // due. "%1" appears only in hints that quote the typed number.
  Append(output, kFractionHints, language);
}

}  // namespace orvanta::catalogue
