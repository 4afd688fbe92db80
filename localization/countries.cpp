/*
 * Holds the country names as UTF-8 rows and serves them as code page 1252 text, by row, by code
 * list or by language column. TabelaPaises converts the rows on first use and keeps the result;
 * CountryNames reads one column of that table through CountryName, while CodigosPaises reads the
 * raw rows directly. Sorting is independent of the table: CountryNameBefore compares keys without
 * accents or case, and SortCountryNames applies it to a list of names. The tables are built once,
 * don't change afterwards and are handed out by reference.
 */
#include "localization/countries.hpp"

#include <algorithm>
#include <array>

#include "text/cp1252.hpp"

namespace orvanta {
namespace {

// The columns run Portuguese, Spanish, English, the reverse of the English, Spanish, Portuguese
// order in the window catalogues. Rows are filled by position, so a name in the wrong column is
// not noticed by the compiler.
struct CountryLine {
  std::string_view code, pt, es, en;  // UTF-8
};

// The rows in ascending order of code. The eight English names with a final space are kept
// with it: they are shown, stored and compared that way.
constexpr CountryLine kCountries[] = {
    {"AA", "Arábia Saudita", "Arabia Saudita", "Saudi Arabia"},
    {"AG", "Argélia", "Argelia", "Algeria"},
    {"AL", "Alemanha", "Alemania", "Germany"},
    {"AN", "Angola", "Angola", "Angola"},
    {"AR", "Argentina", "Argentina", "Argentina"},
    {"AS", "África do Sul", "Sur África", "South Africa"},
    {"AT", "Austrália", "Australia", "Australia"},
    {"AU", "Áustria", "Austria", "Austria"},
    {"BA", "Bahamas", "Bahamas", "Bahamas"},
    {"BB", "Barbados", "Barbados", "Barbados "},
    {"BG", "Bélgica", "Bélgica", "Belgium"},
    {"BH", "Bósnia-Herzegovina", "Bosnia-Herzegovina", "Bosnia-Herzegovina"},
    {"BL", "Bielorrússia", "Bielorrusia", "Belarus"},
    {"BM", "Bermudas", "Bermudas", "Bermuda"},
    {"BO", "Bolívia", "Bolivia", "Bolivia"},
    {"BR", "Brasil", "Brasil", "Brazil"},
    {"BU", "Bulgária", "Bulgaria", "Bulgaria"},
    {"CA", "Canadá", "Canadá", "Canada"},
    {"CB", "Cuba", "Cuba", "Cuba"},
    {"CH", "China", "China", "China"},
    {"CI", "Costa Rica", "Costa Rica", "Costa Rica"},
    {"CL", "Chile", "Chile", "Chile"},
    {"CM", "Camarões", "Camerún", "Cameroon"},
    {"CO", "Colômbia", "Colombia", "Colombia "},
    {"CP", "Cingapura", "Singapur", "Singapore"},
    {"CR", "Croácia", "Croacia", "Croatia"},
    {"CS", "Coreia do Sul", "Corea del Sur", "Korea, South"},
    {"CV", "Cabo Verde", "Cabo Verde", "Cape Verde"},
    {"CZ", "Cazaquistão", "Kazajstán", "Kazakhstan"},
    {"DN", "Dinamarca", "Dinamarca", "Denmark"},
    {"EA", "Emirados Árabes Unidos", "Emiratos Árabes Unidos", "United Arab Emirates"},
    {"EG", "Egito", "Egipto", "Egypt"},
    {"EL", "Eslováquia", "Eslovaquia", "Slovakia"},
    {"EN", "Eslovénia", "Eslovenia", "Slovenia"},
    {"EQ", "Equador", "Ecuador", "Ecuador "},
    {"ES", "Espanha", "España", "Spain"},
    {"EU", "Estados Unidos", "Estados Unidos", "United States"},
    {"FI", "Finlândia", "Finlandia", "Finland"},
    {"FJ", "Fiji", "Fiyi", "Fiji"},
    {"FL", "Filipinas", "Filipinas", "Philippines"},
    {"FR", "França", "Francia", "France"},
    {"GB", "Guiné-Bissau", "Guinea-Bissau", "Guinea-Bissau"},
    {"GE", "Guiné", "Guinea", "Guinea"},
    {"GI", "Guiana", "Guyana", "Guyana"},
    {"GM", "Gâmbia", "Gambia", "Gambia"},
    {"GN", "Gana", "Ghana", "Ghana"},
    {"GR", "Grécia", "Grecia", "Greece"},
    {"GU", "Guatemala", "Guatemala", "Guatemala"},
    {"HK", "Hong Kong", "Hong Kong", "Hong Kong"},
    {"HL", "Holanda", "Países Bajos", "Netherlands"},
    {"HN", "Hungria", "Hungría", "Hungary"},
    {"HO", "Honduras", "Honduras", "Honduras "},
    {"ID", "Indonésia", "Indonesia", "Indonesia"},
    {"IL", "Irlanda", "Irlanda", "Ireland"},
    {"IM", "Maurício", "Mauricio", "Mauritius"},
    {"IN", "Índia", "India", "India"},
    {"IR", "Irã", "Irán", "Iran"},
    {"IS", "Israel", "Israel", "Israel"},
    {"IT", "Itália", "Italia", "Italy"},
    {"JD", "Jordânia", "Jordania", "Jordan"},
    {"JM", "Jamaica", "Jamaica", "Jamaica "},
    {"JP", "Japão", "Japón", "Japan"},
    {"KW", "Kuwait", "Kuwait", "Kuwait"},
    {"LB", "Líbano", "Líbano", "Lebanon"},
    {"LI", "Lituânia", "Lituania", "Lithuania"},
    {"LS", "Lesoto", "Lesotho", "Lesotho"},
    {"LT", "Letónia", "Letonia", "Latvia"},
    {"MA", "Malta", "Malta", "Malta"},
    {"MC", "Marrocos", "Marruecos", "Morocco"},
    {"ML", "Malauí", "Malawi", "Malawi"},
    {"MO", "Moçambique", "Mozambique", "Mozambique"},
    {"MS", "Malásia", "Malasia", "Malaysia"},
    {"MU", "Macau", "Macao", "Macao"},
    {"MX", "México", "Mexico", "Mexico "},
    {"NG", "Noruega", "Noruega", "Norway"},
    {"NI", "Nigéria", "Nigeria", "Nigeria"},
    {"NM", "Namíbia", "Namibia", "Namibia"},
    {"NQ", "Nicarágua", "Nicaragua", "Nicaragua"},
    {"NZ", "Nova Zelândia", "Nueva Zelandia", "New Zealand"},
    {"OU", "ZZ(Outros Países)", "ZZ (Otros Países)", "ZZ (Other Countries)"},
    {"PA", "Paraguai", "Paraguay", "Paraguay"},
    {"PE", "Peru", "Perú", "Peru"},
    {"PG", "Papua-Nova Guiné", "Papua-Nueva Guinea", "Papau New Guinea"},
    {"PN", "Panamá", "Panamá", "Panama"},
    {"PO", "Polônia", "Polonia", "Poland"},
    {"PR", "Porto Rico", "Puerto Rico", "Puerto Rico"},
    {"PS", "Paquistão", "Pakistán", "Pakistan"},
    {"PT", "Portugal", "Portugal", "Portugal"},
    {"QU", "Quênia", "Kenia", "Kenya"},
    {"RC", "República Checa", "República Checa", "Czech Republic"},
    {"RD", "República Dominicana", "República Dominicana", "Dominican Republic"},
    {"RM", "Romênia", "Rumania", "Romania"},
    {"RN", "Reino Unido", "Reino Unido", "United Kingdom"},
    {"RS", "Rússia", "Rusia", "Russia"},
    {"RU", "Ruanda", "Ruanda", "Rwanda"},
    {"SA", "El Salvador", "El Salvador", "El Salvador"},
    {"SC", "Suécia", "Suecia", "Sweden"},
    {"SD", "Sudão", "Sudán", "Sudan"},
    {"SI", "Síria", "Siria", "Syria"},
    {"SL", "Sri Lanka", "Sri Lanka", "Sri Lanka"},
    {"SN", "Senegal", "Senegal", "Senegal"},
    {"ST", "São Tomé e Príncipe", "Santo Tomé y Príncipe", "Sao Tome & Principe"},
    {"SU", "Suíça", "Suiza", "Switzerland"},
    {"SV", "Sérvia", "Serbia", "Serbia"},
    {"TA", "Tailândia", "Tailandia", "Thailand"},
    {"TQ", "Turquia", "Turquía", "Turkey"},
    {"TT", "Trinidad & Tobago", "Trinidad y Tobago", "Trinidad & Tobago"},
    {"TU", "Tunísia", "Túnez", "Tunisia"},
    {"TW", "Taiwan", "Taiwán", "Taiwan"},
    {"UC", "Ucrânia", "Ucrania", "Ukraine"},
    {"UG", "Uganda", "Uganda", "Uganda"},
    {"UR", "Uruguai", "Uruguay", "Uruguay "},
    {"UZ", "Uzbequistão", "Uzbekistán", "Uzbekistan"},
    {"VE", "Venezuela", "Venezuela", "Venezuela "},
    {"VT", "Vietnã", "Vietnam", "Vietnam"},
    {"ZA", "Zâmbia", "Zambia", "Zambia"},
    {"ZB", "Zimbabué", "Zimbabue", "Zimbabwe"},
};

// Makes the owning, converted copy of the rows. Country is also filled by position, so its fields
// and those of CountryLine must keep the same order.
std::vector<Country> BuildTable() {
  std::vector<Country> table;
  table.reserve(std::size(kCountries));
  for (const CountryLine& line : kCountries) {
    table.push_back({std::string(line.code), cp1252::FromUtf8(line.pt), cp1252::FromUtf8(line.es),
                     cp1252::FromUtf8(line.en)});
  }
  return table;
}

// The plain, upper-case form of a code page 1252 character for sorting: accents dropped,
// ligatures spelled out.
std::string_view CharacterKey(unsigned char c) {
  // Built by the lambda on the first call and kept for the whole run. The returned view points
  // into this table, so it stays valid after the function returns.
  static const std::array<std::string, 256> keys = [] {
    std::array<std::string, 256> t;
    // Each byte first stands for itself, so spaces, digits, brackets and hyphens keep their own
    // value in the key and only letters are replaced below.
    for (std::size_t i = 0; i < 256; ++i) t[i] = std::string(1, static_cast<char>(i));
    // Plain lower-case letters take their capital's key, which makes the order independent of
    // case.
    for (std::size_t i = 'a'; i <= 'z'; ++i)
      t[i] = std::string(1, static_cast<char>(i - 'a' + 'A'));
    // Gives the same key to a range of codes, both ends included.
    auto band = [&t](std::size_t from, std::size_t to, const char* key) {
      for (std::size_t i = from; i <= to; ++i) t[i] = key;
    };
    band(0x8A, 0x8A, "S");   // Š
    band(0x8C, 0x8C, "OE");  // Œ
    band(0x8E, 0x8E, "Z");   // Ž
    band(0x9A, 0x9A, "S");   // š
    band(0x9C, 0x9C, "OE");  // œ
    band(0x9E, 0x9E, "Z");   // ž
    band(0x9F, 0x9F, "Y");   // Ÿ
    // In code page 1252 the small accented letters lie 0x20 above their capitals, so one list of
    // offsets serves both halves. For example É is 0xC0 + 0x09 and é is 0xE0 + 0x09, and both fall
    // in the band 0x08 to 0x0B and become "E".
    for (std::size_t base : {std::size_t{0xC0}, std::size_t{0xE0}}) {
      band(base + 0x00, base + 0x05, "A");  // À..Å, à..å
      band(base + 0x06, base + 0x06, "AE");
      band(base + 0x07, base + 0x07, "C");
      band(base + 0x08, base + 0x0B, "E");
      band(base + 0x0C, base + 0x0F, "I");
      band(base + 0x10, base + 0x10, "D");
      band(base + 0x11, base + 0x11, "N");
      band(base + 0x12, base + 0x16, "O");
      // Offset 0x17 is left out on purpose: there stand the signs × (0xD7) and ÷ (0xF7), which are
      // not letters and keep their own byte.
      band(base + 0x18, base + 0x18, "O");
      band(base + 0x19, base + 0x1C, "U");
      band(base + 0x1D, base + 0x1D, "Y");
      band(base + 0x1E, base + 0x1E, "TH");
    }
    // Offset 0x1F is set outside the loop because its two halves hold different letters.
    t[0xDF] = "SS";  // ß
    t[0xFF] = "Y";   // ÿ
    return t;
  }();
  return keys[c];
}

// Expects code page 1252, where a character is one byte; UTF-8 would be read as two or more
// characters. "Áustria" gives "AUSTRIA". The key can be longer than the name because ligatures
// become two letters, so the reserved size is only a start.
std::string SortKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  for (char c : name) key += CharacterKey(static_cast<unsigned char>(c));
  return key;
}

}  // namespace

// The reference stays valid for the rest of the run, and later calls return the same table without
// converting again.
const std::vector<Country>& TabelaPaises() {
  static const std::vector<Country> table = BuildTable();
  return table;
}

// Taken from the raw rows and not from TabelaPaises, so asking for the codes alone converts no
// names. Both walk kCountries, which keeps position i the same row in the two lists.
const std::vector<std::string>& CodigosPaises() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> list;
    for (const CountryLine& line : kCountries) list.emplace_back(line.code);
    return list;
  }();
  return codes;
}

// Returns a reference into the country passed in, so that row must outlive its use. The static
// empty string gives an unknown code something lasting to refer to. Codes are compared exactly:
// "pt" counts as unknown.
const std::string& CountryName(const Country& country, std::string_view language_code) {
  static const std::string empty;
  if (language_code == "PT") return country.name_pt;
  if (language_code == "ES") return country.name_es;
  if (language_code == "EN") return country.name_en;
  return empty;
}

std::vector<std::string> CountryNames(std::string_view language_code) {
  std::vector<std::string> names;
  // Without this check an unknown code would give one empty string for each row instead of an
  // empty list.
  if (language_code != "PT" && language_code != "ES" && language_code != "EN") return names;
  for (const Country& country : TabelaPaises())
    names.push_back(CountryName(country, language_code));
  return names;
}

// Compares keys first and the names themselves only on a tie. "Austria" and "Áustria" share the
// key "AUSTRIA", and the byte comparison then puts the plain A (0x41) before Á (0xC1). Because of
// that second step, two names count as equal only when they are the same bytes, final spaces
// included.
bool CountryNameBefore(std::string_view a, std::string_view b) {
  const std::string key_a = SortKey(a);
  const std::string key_b = SortKey(b);
  if (key_a != key_b) return key_a < key_b;
  return a < b;  // same letters: a fixed order all the same
}

// Works on its own copy, so the caller's list keeps its order unless it is moved in. In the
// English column South Africa stands before Australia by code, and after it once sorted. A
// position in the result is therefore no longer a row of the table.
std::vector<std::string> SortCountryNames(std::vector<std::string> names) {
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return CountryNameBefore(a, b);
  });
  return names;
}

}  // namespace orvanta
