// The main window's place for fraction exercises: its captions, its list of tasks, what a screen
// reader says for it, and the explanation's paragraph on fractions.

#include "localization/catalogue_data.hpp"
#include "localization/fraction_texts.hpp"
#include "text/cp1252.hpp"

namespace orvanta::catalogue {
namespace {

// Builds the main window's part for fraction exercises from constant UTF-8 tables, one text per
// language. Two functions append to the caller's list, one the captions and the task list, the
// other the screen reader texts, while FractionsExplanation returns one finished string. They
// share no changing state and can be called in any order. The language index goes straight into
// the tables, so it must be a valid index into kLanguages.
constexpr auto C = EntryType::Component;

constexpr Line kComponents[] = {
    {"Label_Fractions", C, {"Fractions:", "Fracciones:", "Frações:", "Fractions\u00a0:"}},
    {"Button_CalculateFractions",
     C,
     {"Calculate fractions", "Calcular fracciones", "Calcular frações", "Calculer les fractions"}},
};

// The button's names are empty because its caption in kComponents already names it; only the
// description adds something. The edit field and the combo box have no caption row there, so they
// get both a name and a description.
constexpr AccessibleLine kAccessible[] = {
    {"Edit_Fractions",
     {"Fraction exercise", "Ejercicio de fracciones", "Exercício de frações",
      "Exercice de fractions"},
     {"Type the fractions as on paper, such as 84/360 to simplify, 5/12 + 7/18 - 1/4 to add and "
      "subtract, or 2/3; 5/8; 7/12 to compare.",
      "Escriba las fracciones como en el papel, por ejemplo 84/360 para simplificar, "
      "5/12 + 7/18 - 1/4 para sumar y restar, o 2/3; 5/8; 7/12 para comparar.",
      "Digite as frações como no papel, por exemplo 84/360 para simplificar, 5/12 + 7/18 - 1/4 "
      "para somar e subtrair, ou 2/3; 5/8; 7/12 para comparar.",
      "Tapez les fractions comme sur le papier, par exemple 84/360 pour simplifier, "
      "5/12 + 7/18 - 1/4 pour additionner et soustraire, ou 2/3\u00a0; 5/8\u00a0; 7/12 pour "
      "comparer."}},
    {"ComboBox_FractionTask",
     {"What to do with the fractions", "Qué hacer con las fracciones", "O que fazer com as frações",
      "Que faire des fractions"},
     {"Simplify finds the GCD by the method ticked under Operations.",
      "Simplificar halla el MCD por el método marcado en Operaciones.",
      "Simplificar calcula o MDC pelo método marcado em Operações.",
      "Simplifier cherche le PGCD par la méthode cochée sous Opérations."}},
    {"Button_CalculateFractions",
     {"", "", "", ""},
     {"Writes the working of the fraction exercise in the results, as the current calculation.",
      "Escribe el desarrollo del ejercicio de fracciones en los resultados, como el cálculo "
      "actual.",
      "Escreve o desenvolvimento do exercício de frações nos resultados, como o cálculo atual.",
      "Écrit le calcul détaillé de l'exercice de fractions dans les résultats, comme calcul "
      "actuel."}},
};

// The explanation's paragraph: a title, its underline, then paragraphs each after an empty
// line, as the explanation's other texts.
struct Paragraphs {
  // Its length in characters, not in UTF-8 bytes, sets the length of the underline.
  std::string_view title;
  // One opening sentence that ties both operations to fractions before each is explained.
  std::string_view lcm_and_gcd;
  std::string_view gcd;
  std::string_view lcm;
};

// The fields are filled by position and have the same type, so a comma decides where one text
// ends: literals without a comma between them join into one. The sample numbers are the same in
// each language. 29/36 needs no simplifying, since 29 and 36 share no factor, so the LCM example
// ends there.
constexpr PerLanguage<Paragraphs> kExplanation = {{
    {"Fractions", "The LCM and the GCD are the tools for working with fractions.",
     "The GCD simplifies: dividing the numerator and the denominator of a fraction by their GCD "
     "gives the same fraction in lowest terms. For example, the GCD of 84 and 360 is 12, so "
     "84/360 = 7/30; 7/30 cannot be simplified further, since the GCD of 7 and 30 is 1.",
     "The LCM of the denominators is the least common denominator: to add, subtract or compare "
     "fractions, each one is written over it. For example, for 5/12 + 7/18 the LCM of 12 and 18 "
     "is 36; 5/12 = 15/36 and 7/18 = 14/36, so 5/12 + 7/18 = 29/36."},
    {"Fracciones", "El MCM y el MCD son las herramientas para trabajar con fracciones.",
     "El MCD simplifica: al dividir el numerador y el denominador de una fracción por su MCD se "
     "obtiene la misma fracción en su forma irreducible. Por ejemplo, el MCD de 84 y 360 es 12, "
     "así que 84/360 = 7/30; 7/30 ya no se puede simplificar, porque el MCD de 7 y 30 es 1.",
     "El MCM de los denominadores es el mínimo común denominador: para sumar, restar o comparar "
     "fracciones, cada una se escribe con ese denominador. Por ejemplo, para 5/12 + 7/18 el MCM "
     "de 12 y 18 es 36; 5/12 = 15/36 y 7/18 = 14/36, así que 5/12 + 7/18 = 29/36."},
    {"Frações", "O MMC e o MDC são as ferramentas para trabalhar com frações.",
     "O MDC simplifica: dividindo o numerador e o denominador de uma fração pelo seu MDC, "
     "obtém-se a mesma fração na forma irredutível. Por exemplo, o MDC de 84 e 360 é 12, então "
     "84/360 = 7/30; 7/30 não pode mais ser simplificada, pois o MDC de 7 e 30 é 1.",
     "O MMC dos denominadores é o menor denominador comum: para somar, subtrair ou comparar "
     "frações, cada uma é escrita com esse denominador. Por exemplo, para 5/12 + 7/18 o MMC de "
     "12 e 18 é 36; 5/12 = 15/36 e 7/18 = 14/36, então 5/12 + 7/18 = 29/36."},
    {"Fractions", "Le PPCM et le PGCD sont les outils du calcul avec les fractions.",
     "Le PGCD simplifie\u00a0: en divisant le numérateur et le dénominateur d'une fraction par "
     "leur PGCD, on obtient la même fraction sous forme irréductible. Par exemple, le PGCD de 84 "
     "et 360 est 12, donc 84/360 = 7/30\u00a0; 7/30 ne se simplifie plus, car le PGCD de 7 et 30 "
     "est 1.",
     "Le PPCM des dénominateurs est le plus petit dénominateur commun\u00a0: pour additionner, "
     "soustraire ou comparer des fractions, on les écrit toutes avec ce dénominateur. Par "
     "exemple, pour 5/12 + 7/18, le PPCM de 12 et 18 est 36\u00a0; 5/12 = 15/36 et "
     "7/18 = 14/36, donc 5/12 + 7/18 = 29/36."},
}};

}  // namespace

// Appends three entries to what output already holds: the label, the button and the filled combo
// box.
void FractionComponentsTForm1(Language language, std::vector<CatalogueEntry>& output) {
  Append(output, kComponents, language);
  // The tasks in the order of FractionTask, named as the workings name them.
  CatalogueEntry tasks{"ComboBox_FractionTask", EntryType::List, {}, {}};
  // Stepping by one through the enumerators relies on their having consecutive values from
  // kSimplify to kOrder. A task added after kOrder stays out of the box until this bound changes.
  for (auto task = FractionTask::kSimplify; task <= FractionTask::kOrder;
       task = static_cast<FractionTask>(static_cast<int>(task) + 1)) {
    // FractionTaskName takes the language's code, so the index is looked up in kLanguages first.
    // The name is stored as it comes, without the conversion that table rows go through.
    tasks.items.push_back(FractionTaskName(task, kLanguages[language].code));
  }
  // The box shows this text after its refill, so it starts on the first task. front() needs a
  // filled list, and the text must be copied before the entry is moved into output.
  tasks.text = tasks.items.front();
  output.push_back(std::move(tasks));
}

void FractionAccessibleTForm1(Language language, std::vector<AccessibleText>& output) {
  Append(output, kAccessible, language);
}

// The result is already in code page 1252, so converting it from UTF-8 again would garble the
// accents. It has no line break at its end.
std::string FractionsExplanation(Language language) {
  const Paragraphs& text = kExplanation[language];
  const std::string title = cp1252::FromUtf8(text.title);
  // The underline is measured after the conversion, when each character is one byte: "Frações"
  // takes 9 bytes in UTF-8 but 7 here, so it gets 7 dashes.
  std::string paragraphs = title + "\r\n" + std::string(title.size(), '-');
  for (std::string_view paragraph : {text.lcm_and_gcd, text.gcd, text.lcm}) {
    // The first CR LF ends the line before, and the second leaves the empty line.
    paragraphs.append("\r\n\r\n").append(cp1252::FromUtf8(paragraph));
  }
  return paragraphs;
}

}  // namespace orvanta::catalogue
