/*
 * Holds the fixed table of countries in four languages and answers questions about it by language
 * code, and also sorts country names for display. The rows are written in UTF-8 and converted to
 * code page 1252 once, on the first request; later calls share that one converted table. The code
 * list is built apart from it, from the same source rows, so both have the same order. Sorting
 * does not touch the table: it works on names passed in, comparing them by keys without accents or
 * case. An unknown language code gives an empty result, not an error.
 */
#include "localization/countries.hpp"

#include <algorithm>
#include <array>

#include "text/cp1252.hpp"

namespace orvanta {
namespace {

// A source row as written below. Both members view string literals, so copying a row copies no
// text. The position of a name is its language index, which BuildTable carries over unchanged.
struct CountryLine {
  std::string_view code;
  LanguageTexts names;  // UTF-8
};

// The rows in ascending order of code. The eight English names with a final space are kept
// with it: they are shown, stored and compared that way.
constexpr CountryLine kCountries[] = {
    {"AA", {"Saudi Arabia", "Arabia Saudita", "Arábia Saudita", "Arabie saoudite"}},
    {"AG", {"Algeria", "Argelia", "Argélia", "Algérie"}},
    {"AL", {"Germany", "Alemania", "Alemanha", "Allemagne"}},
    {"AN", {"Angola", "Angola", "Angola", "Angola"}},
    {"AR", {"Argentina", "Argentina", "Argentina", "Argentine"}},
    {"AS", {"South Africa", "Sur África", "África do Sul", "Afrique du Sud"}},
    {"AT", {"Australia", "Australia", "Austrália", "Australie"}},
    {"AU", {"Austria", "Austria", "Áustria", "Autriche"}},
    {"BA", {"Bahamas", "Bahamas", "Bahamas", "Bahamas"}},
    {"BB", {"Barbados ", "Barbados", "Barbados", "Barbade"}},
    {"BG", {"Belgium", "Bélgica", "Bélgica", "Belgique"}},
    {"BH",
     {"Bosnia-Herzegovina", "Bosnia-Herzegovina", "Bósnia-Herzegovina", "Bosnie-Herzégovine"}},
    {"BL", {"Belarus", "Bielorrusia", "Bielorrússia", "Biélorussie"}},
    {"BM", {"Bermuda", "Bermudas", "Bermudas", "Bermudes"}},
    {"BO", {"Bolivia", "Bolivia", "Bolívia", "Bolivie"}},
    {"BR", {"Brazil", "Brasil", "Brasil", "Brésil"}},
    {"BU", {"Bulgaria", "Bulgaria", "Bulgária", "Bulgarie"}},
    {"CA", {"Canada", "Canadá", "Canadá", "Canada"}},
    {"CB", {"Cuba", "Cuba", "Cuba", "Cuba"}},
    {"CH", {"China", "China", "China", "Chine"}},
    {"CI", {"Costa Rica", "Costa Rica", "Costa Rica", "Costa Rica"}},
    {"CL", {"Chile", "Chile", "Chile", "Chili"}},
    {"CM", {"Cameroon", "Camerún", "Camarões", "Cameroun"}},
    {"CO", {"Colombia ", "Colombia", "Colômbia", "Colombie"}},
    {"CP", {"Singapore", "Singapur", "Cingapura", "Singapour"}},
    {"CR", {"Croatia", "Croacia", "Croácia", "Croatie"}},
    {"CS", {"Korea, South", "Corea del Sur", "Coreia do Sul", "Corée du Sud"}},
    {"CV", {"Cape Verde", "Cabo Verde", "Cabo Verde", "Cap-Vert"}},
    {"CZ", {"Kazakhstan", "Kazajstán", "Cazaquistão", "Kazakhstan"}},
    {"DN", {"Denmark", "Dinamarca", "Dinamarca", "Danemark"}},
    {"EA",
     {"United Arab Emirates", "Emiratos Árabes Unidos", "Emirados Árabes Unidos",
      "Émirats arabes unis"}},
    {"EG", {"Egypt", "Egipto", "Egito", "Égypte"}},
    {"EL", {"Slovakia", "Eslovaquia", "Eslováquia", "Slovaquie"}},
    {"EN", {"Slovenia", "Eslovenia", "Eslovénia", "Slovénie"}},
    {"EQ", {"Ecuador ", "Ecuador", "Equador", "Équateur"}},
    {"ES", {"Spain", "España", "Espanha", "Espagne"}},
    {"EU", {"United States", "Estados Unidos", "Estados Unidos", "États-Unis"}},
    {"FI", {"Finland", "Finlandia", "Finlândia", "Finlande"}},
    {"FJ", {"Fiji", "Fiyi", "Fiji", "Fidji"}},
    {"FL", {"Philippines", "Filipinas", "Filipinas", "Philippines"}},
    {"FR", {"France", "Francia", "França", "France"}},
    {"GB", {"Guinea-Bissau", "Guinea-Bissau", "Guiné-Bissau", "Guinée-Bissau"}},
    {"GE", {"Guinea", "Guinea", "Guiné", "Guinée"}},
    {"GI", {"Guyana", "Guyana", "Guiana", "Guyana"}},
    {"GM", {"Gambia", "Gambia", "Gâmbia", "Gambie"}},
    {"GN", {"Ghana", "Ghana", "Gana", "Ghana"}},
    {"GR", {"Greece", "Grecia", "Grécia", "Grèce"}},
    {"GU", {"Guatemala", "Guatemala", "Guatemala", "Guatemala"}},
    {"HK", {"Hong Kong", "Hong Kong", "Hong Kong", "Hong Kong"}},
    {"HL", {"Netherlands", "Países Bajos", "Holanda", "Pays-Bas"}},
    {"HN", {"Hungary", "Hungría", "Hungria", "Hongrie"}},
    {"HO", {"Honduras ", "Honduras", "Honduras", "Honduras"}},
    {"ID", {"Indonesia", "Indonesia", "Indonésia", "Indonésie"}},
    {"IL", {"Ireland", "Irlanda", "Irlanda", "Irlande"}},
    {"IM", {"Mauritius", "Mauricio", "Maurício", "Maurice"}},
    {"IN", {"India", "India", "Índia", "Inde"}},
    {"IR", {"Iran", "Irán", "Irã", "Iran"}},
    {"IS", {"Israel", "Israel", "Israel", "Israël"}},
    {"IT", {"Italy", "Italia", "Itália", "Italie"}},
    {"JD", {"Jordan", "Jordania", "Jordânia", "Jordanie"}},
    {"JM", {"Jamaica ", "Jamaica", "Jamaica", "Jamaïque"}},
    {"JP", {"Japan", "Japón", "Japão", "Japon"}},
    {"KW", {"Kuwait", "Kuwait", "Kuwait", "Koweït"}},
    {"LB", {"Lebanon", "Líbano", "Líbano", "Liban"}},
    {"LI", {"Lithuania", "Lituania", "Lituânia", "Lituanie"}},
    {"LS", {"Lesotho", "Lesotho", "Lesoto", "Lesotho"}},
    {"LT", {"Latvia", "Letonia", "Letónia", "Lettonie"}},
    {"MA", {"Malta", "Malta", "Malta", "Malte"}},
    {"MC", {"Morocco", "Marruecos", "Marrocos", "Maroc"}},
    {"ML", {"Malawi", "Malawi", "Malauí", "Malawi"}},
    {"MO", {"Mozambique", "Mozambique", "Moçambique", "Mozambique"}},
    {"MS", {"Malaysia", "Malasia", "Malásia", "Malaisie"}},
    {"MU", {"Macao", "Macao", "Macau", "Macao"}},
    {"MX", {"Mexico ", "Mexico", "México", "Mexique"}},
    {"NG", {"Norway", "Noruega", "Noruega", "Norvège"}},
    {"NI", {"Nigeria", "Nigeria", "Nigéria", "Nigeria"}},
    {"NM", {"Namibia", "Namibia", "Namíbia", "Namibie"}},
    {"NQ", {"Nicaragua", "Nicaragua", "Nicarágua", "Nicaragua"}},
    {"NZ", {"New Zealand", "Nueva Zelandia", "Nova Zelândia", "Nouvelle-Zélande"}},
    {"OU", {"ZZ (Other Countries)", "ZZ (Otros Países)", "ZZ(Outros Países)", "ZZ (Autres pays)"}},
    {"PA", {"Paraguay", "Paraguay", "Paraguai", "Paraguay"}},
    {"PE", {"Peru", "Perú", "Peru", "Pérou"}},
    {"PG",
     {"Papau New Guinea", "Papua-Nueva Guinea", "Papua-Nova Guiné", "Papouasie-Nouvelle-Guinée"}},
    {"PN", {"Panama", "Panamá", "Panamá", "Panama"}},
    {"PO", {"Poland", "Polonia", "Polônia", "Pologne"}},
    {"PR", {"Puerto Rico", "Puerto Rico", "Porto Rico", "Porto Rico"}},
    {"PS", {"Pakistan", "Pakistán", "Paquistão", "Pakistan"}},
    {"PT", {"Portugal", "Portugal", "Portugal", "Portugal"}},
    {"QU", {"Kenya", "Kenia", "Quênia", "Kenya"}},
    {"RC", {"Czech Republic", "República Checa", "República Checa", "République tchèque"}},
    {"RD",
     {"Dominican Republic", "República Dominicana", "República Dominicana",
      "République dominicaine"}},
    {"RM", {"Romania", "Rumania", "Romênia", "Roumanie"}},
    {"RN", {"United Kingdom", "Reino Unido", "Reino Unido", "Royaume-Uni"}},
    {"RS", {"Russia", "Rusia", "Rússia", "Russie"}},
    {"RU", {"Rwanda", "Ruanda", "Ruanda", "Rwanda"}},
    {"SA", {"El Salvador", "El Salvador", "El Salvador", "Salvador"}},
    {"SC", {"Sweden", "Suecia", "Suécia", "Suède"}},
    {"SD", {"Sudan", "Sudán", "Sudão", "Soudan"}},
    {"SI", {"Syria", "Siria", "Síria", "Syrie"}},
    {"SL", {"Sri Lanka", "Sri Lanka", "Sri Lanka", "Sri Lanka"}},
    {"SN", {"Senegal", "Senegal", "Senegal", "Sénégal"}},
    {"ST",
     {"Sao Tome & Principe", "Santo Tomé y Príncipe", "São Tomé e Príncipe",
      "Sao Tomé-et-Principe"}},
    {"SU", {"Switzerland", "Suiza", "Suíça", "Suisse"}},
    {"SV", {"Serbia", "Serbia", "Sérvia", "Serbie"}},
    {"TA", {"Thailand", "Tailandia", "Tailândia", "Thaïlande"}},
    {"TQ", {"Turkey", "Turquía", "Turquia", "Turquie"}},
    {"TT", {"Trinidad & Tobago", "Trinidad y Tobago", "Trinidad & Tobago", "Trinité-et-Tobago"}},
    {"TU", {"Tunisia", "Túnez", "Tunísia", "Tunisie"}},
    {"TW", {"Taiwan", "Taiwán", "Taiwan", "Taïwan"}},
    {"UC", {"Ukraine", "Ucrania", "Ucrânia", "Ukraine"}},
    {"UG", {"Uganda", "Uganda", "Uganda", "Ouganda"}},
    {"UR", {"Uruguay ", "Uruguay", "Uruguai", "Uruguay"}},
    {"UZ", {"Uzbekistan", "Uzbekistán", "Uzbequistão", "Ouzbékistan"}},
    {"VE", {"Venezuela ", "Venezuela", "Venezuela", "Venezuela"}},
    {"VT", {"Vietnam", "Vietnam", "Vietnã", "Viêt Nam"}},
    {"ZA", {"Zambia", "Zambia", "Zâmbia", "Zambie"}},
    {"ZB", {"Zimbabwe", "Zimbabue", "Zimbabué", "Zimbabwe"}},
};

// Turns the UTF-8 rows into the table that TabelaPaises keeps. After conversion each character is
// one byte: the "ã" of "São Tomé e Príncipe" takes two bytes in the source and becomes the single
// byte 0xE3. CharacterKey depends on this, because it looks up one byte at a time.
std::vector<Country> BuildTable() {
  std::vector<Country> table;
  table.reserve(std::size(kCountries));
  for (const CountryLine& line : kCountries) {
    Country& country = table.emplace_back();
    country.code = line.code;
    // Index i must mean the same language here as in the language table, because CountryName later
    // reads names by that table's index.
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
      country.names[i] = cp1252::FromUtf8(line.names[i]);
    }
  }
  return table;
}

// The plain, upper-case form of a code page 1252 character for sorting: accents dropped,
// ligatures spelled out.
std::string_view CharacterKey(unsigned char c) {
  // Built on the first call and kept until the program ends, so the returned views stay valid. The
  // steps below run from general to special, and each later one overwrites what an earlier one
  // set.
  static const std::array<std::string, 256> keys = [] {
    std::array<std::string, 256> t;
    // By default a byte stands for itself, so spaces, digits, hyphens and "&" take part in the
    // ordering with their own values.
    for (std::size_t i = 0; i < 256; ++i) t[i] = std::string(1, static_cast<char>(i));
    // Only the plain letters a to z are folded here; accented letters need the bands below.
    for (std::size_t i = 'a'; i <= 'z'; ++i)
      t[i] = std::string(1, static_cast<char>(i - 'a' + 'A'));
    // Both ends are included, so a single character is given as from equal to to.
    auto band = [&t](std::size_t from, std::size_t to, const char* key) {
      for (std::size_t i = from; i <= to; ++i) t[i] = key;
    };
    // Code page 1252 keeps these few letters outside the regular accented block, so they are set
    // one by one.
    band(0x8A, 0x8A, "S");   // Š
    band(0x8C, 0x8C, "OE");  // Œ
    band(0x8E, 0x8E, "Z");   // Ž
    band(0x9A, 0x9A, "S");   // š
    band(0x9C, 0x9C, "OE");  // œ
    band(0x9E, 0x9E, "Z");   // ž
    band(0x9F, 0x9F, "Y");   // Ÿ
    // The accented capitals start at 0xC0 and their small forms at 0xE0 with the same offsets, so
    // one set of bands serves both. For example, offset 1 is "Á" at 0xC1 and "á" at 0xE1, and both
    // become "A". Offset 0x17 is left out on purpose of the bands: there lie the signs × and ÷,
    // which keep their own bytes.
    for (std::size_t base : {std::size_t{0xC0}, std::size_t{0xE0}}) {
      band(base + 0x00, base + 0x05, "A");  // À..Å, à..å
      band(base + 0x06, base + 0x06, "AE");
      band(base + 0x07, base + 0x07, "C");
      band(base + 0x08, base + 0x0B, "E");
      band(base + 0x0C, base + 0x0F, "I");
      band(base + 0x10, base + 0x10, "D");
      band(base + 0x11, base + 0x11, "N");
      band(base + 0x12, base + 0x16, "O");
      band(base + 0x18, base + 0x18, "O");
      band(base + 0x19, base + 0x1C, "U");
      band(base + 0x1D, base + 0x1D, "Y");
      band(base + 0x1E, base + 0x1E, "TH");
    }
    // Offset 0x1F is the one place where the two halves hold different letters, "ß" and "ÿ", so
    // these are set outside the loop.
    t[0xDF] = "SS";  // ß
    t[0xFF] = "Y";   // ÿ
    return t;
  }();
  return keys[c];
}

// Builds the text that is really compared: "Áustria" becomes "AUSTRIA". The key can be longer than
// the name, since a ligature or "ß" gives two letters; the reserve is only a starting size.
std::string SortKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  // A plain char may be signed; as unsigned char, byte 0xC1 is 193 and a valid index into the 256
  // keys.
  for (char c : name) key += CharacterKey(static_cast<unsigned char>(c));
  return key;
}

}  // namespace

// The returned reference stays valid until the program ends, so callers may keep it or pointers
// into the table.
const std::vector<Country>& TabelaPaises() {
  static const std::vector<Country> table = BuildTable();
  return table;
}

// Reads the source rows directly, so no names are converted for it. Position n here is position n
// in TabelaPaises.
const std::vector<std::string>& CodigosPaises() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> list;
    for (const CountryLine& line : kCountries) list.emplace_back(line.code);
    return list;
  }();
  return codes;
}

// For a known code the result refers into the country passed in, so it must not outlive that
// object; a temporary country would leave it dangling.
const std::string& CountryName(const Country& country, std::string_view language_code) {
  // Static, because a reference to a local string would be invalid once the function returns.
  static const std::string empty;
  const InterfaceLanguage* language = FindLanguage(language_code);
  return language != nullptr ? country.names[language->index] : empty;
}

std::vector<std::string> CountryNames(std::string_view language_code) {
  std::vector<std::string> names;
  // Checked before the loop so that an unknown code gives no names at all; without it the list
  // would hold one empty string per country.
  if (FindLanguage(language_code) == nullptr) return names;
  for (const Country& country : TabelaPaises())
    names.push_back(CountryName(country, language_code));
  return names;
}

bool CountryNameBefore(std::string_view a, std::string_view b) {
  const std::string key_a = SortKey(a);
  const std::string key_b = SortKey(b);
  if (key_a != key_b) return key_a < key_b;
  // Reached only when the keys match, as for "BRASIL" and "Brasil"; the bytes then decide,
  // capitals first. Identical names give false both ways, as a sort requires.
  return a < b;  // same letters: a fixed order all the same
}

// Sorts its own copy, so the caller's list is unchanged unless it was moved in. Names that compare
// equal are identical byte for byte.
std::vector<std::string> SortCountryNames(std::vector<std::string> names) {
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return CountryNameBefore(a, b);
  });
  return names;
}

}  // namespace orvanta
