#include "localization/countries.hpp"

#include <algorithm>
#include <array>

#include "text/cp1252.hpp"

namespace orvanta {
namespace {

struct CountryLine {
  std::string_view code;
  LanguageTexts names;  // UTF-8
};

// The rows in ascending order of code. The eight English names with a final space are kept
// with it: they are shown, stored and compared that way.
constexpr CountryLine kCountries[] = {
    {"AA", {"Saudi Arabia", "Arabia Saudita", "Arábia Saudita"}},
    {"AG", {"Algeria", "Argelia", "Argélia"}},
    {"AL", {"Germany", "Alemania", "Alemanha"}},
    {"AN", {"Angola", "Angola", "Angola"}},
    {"AR", {"Argentina", "Argentina", "Argentina"}},
    {"AS", {"South Africa", "Sur África", "África do Sul"}},
    {"AT", {"Australia", "Australia", "Austrália"}},
    {"AU", {"Austria", "Austria", "Áustria"}},
    {"BA", {"Bahamas", "Bahamas", "Bahamas"}},
    {"BB", {"Barbados ", "Barbados", "Barbados"}},
    {"BG", {"Belgium", "Bélgica", "Bélgica"}},
    {"BH", {"Bosnia-Herzegovina", "Bosnia-Herzegovina", "Bósnia-Herzegovina"}},
    {"BL", {"Belarus", "Bielorrusia", "Bielorrússia"}},
    {"BM", {"Bermuda", "Bermudas", "Bermudas"}},
    {"BO", {"Bolivia", "Bolivia", "Bolívia"}},
    {"BR", {"Brazil", "Brasil", "Brasil"}},
    {"BU", {"Bulgaria", "Bulgaria", "Bulgária"}},
    {"CA", {"Canada", "Canadá", "Canadá"}},
    {"CB", {"Cuba", "Cuba", "Cuba"}},
    {"CH", {"China", "China", "China"}},
    {"CI", {"Costa Rica", "Costa Rica", "Costa Rica"}},
    {"CL", {"Chile", "Chile", "Chile"}},
    {"CM", {"Cameroon", "Camerún", "Camarões"}},
    {"CO", {"Colombia ", "Colombia", "Colômbia"}},
    {"CP", {"Singapore", "Singapur", "Cingapura"}},
    {"CR", {"Croatia", "Croacia", "Croácia"}},
    {"CS", {"Korea, South", "Corea del Sur", "Coreia do Sul"}},
    {"CV", {"Cape Verde", "Cabo Verde", "Cabo Verde"}},
    {"CZ", {"Kazakhstan", "Kazajstán", "Cazaquistão"}},
    {"DN", {"Denmark", "Dinamarca", "Dinamarca"}},
    {"EA", {"United Arab Emirates", "Emiratos Árabes Unidos", "Emirados Árabes Unidos"}},
    {"EG", {"Egypt", "Egipto", "Egito"}},
    {"EL", {"Slovakia", "Eslovaquia", "Eslováquia"}},
    {"EN", {"Slovenia", "Eslovenia", "Eslovénia"}},
    {"EQ", {"Ecuador ", "Ecuador", "Equador"}},
    {"ES", {"Spain", "España", "Espanha"}},
    {"EU", {"United States", "Estados Unidos", "Estados Unidos"}},
    {"FI", {"Finland", "Finlandia", "Finlândia"}},
    {"FJ", {"Fiji", "Fiyi", "Fiji"}},
    {"FL", {"Philippines", "Filipinas", "Filipinas"}},
    {"FR", {"France", "Francia", "França"}},
    {"GB", {"Guinea-Bissau", "Guinea-Bissau", "Guiné-Bissau"}},
    {"GE", {"Guinea", "Guinea", "Guiné"}},
    {"GI", {"Guyana", "Guyana", "Guiana"}},
    {"GM", {"Gambia", "Gambia", "Gâmbia"}},
    {"GN", {"Ghana", "Ghana", "Gana"}},
    {"GR", {"Greece", "Grecia", "Grécia"}},
    {"GU", {"Guatemala", "Guatemala", "Guatemala"}},
    {"HK", {"Hong Kong", "Hong Kong", "Hong Kong"}},
    {"HL", {"Netherlands", "Países Bajos", "Holanda"}},
    {"HN", {"Hungary", "Hungría", "Hungria"}},
    {"HO", {"Honduras ", "Honduras", "Honduras"}},
    {"ID", {"Indonesia", "Indonesia", "Indonésia"}},
    {"IL", {"Ireland", "Irlanda", "Irlanda"}},
    {"IM", {"Mauritius", "Mauricio", "Maurício"}},
    {"IN", {"India", "India", "Índia"}},
    {"IR", {"Iran", "Irán", "Irã"}},
    {"IS", {"Israel", "Israel", "Israel"}},
    {"IT", {"Italy", "Italia", "Itália"}},
    {"JD", {"Jordan", "Jordania", "Jordânia"}},
    {"JM", {"Jamaica ", "Jamaica", "Jamaica"}},
    {"JP", {"Japan", "Japón", "Japão"}},
    {"KW", {"Kuwait", "Kuwait", "Kuwait"}},
    {"LB", {"Lebanon", "Líbano", "Líbano"}},
    {"LI", {"Lithuania", "Lituania", "Lituânia"}},
    {"LS", {"Lesotho", "Lesotho", "Lesoto"}},
    {"LT", {"Latvia", "Letonia", "Letónia"}},
    {"MA", {"Malta", "Malta", "Malta"}},
    {"MC", {"Morocco", "Marruecos", "Marrocos"}},
    {"ML", {"Malawi", "Malawi", "Malauí"}},
    {"MO", {"Mozambique", "Mozambique", "Moçambique"}},
    {"MS", {"Malaysia", "Malasia", "Malásia"}},
    {"MU", {"Macao", "Macao", "Macau"}},
    {"MX", {"Mexico ", "Mexico", "México"}},
    {"NG", {"Norway", "Noruega", "Noruega"}},
    {"NI", {"Nigeria", "Nigeria", "Nigéria"}},
    {"NM", {"Namibia", "Namibia", "Namíbia"}},
    {"NQ", {"Nicaragua", "Nicaragua", "Nicarágua"}},
    {"NZ", {"New Zealand", "Nueva Zelandia", "Nova Zelândia"}},
    {"OU", {"ZZ (Other Countries)", "ZZ (Otros Países)", "ZZ(Outros Países)"}},
    {"PA", {"Paraguay", "Paraguay", "Paraguai"}},
    {"PE", {"Peru", "Perú", "Peru"}},
    {"PG", {"Papau New Guinea", "Papua-Nueva Guinea", "Papua-Nova Guiné"}},
    {"PN", {"Panama", "Panamá", "Panamá"}},
    {"PO", {"Poland", "Polonia", "Polônia"}},
    {"PR", {"Puerto Rico", "Puerto Rico", "Porto Rico"}},
    {"PS", {"Pakistan", "Pakistán", "Paquistão"}},
    {"PT", {"Portugal", "Portugal", "Portugal"}},
    {"QU", {"Kenya", "Kenia", "Quênia"}},
    {"RC", {"Czech Republic", "República Checa", "República Checa"}},
    {"RD", {"Dominican Republic", "República Dominicana", "República Dominicana"}},
    {"RM", {"Romania", "Rumania", "Romênia"}},
    {"RN", {"United Kingdom", "Reino Unido", "Reino Unido"}},
    {"RS", {"Russia", "Rusia", "Rússia"}},
    {"RU", {"Rwanda", "Ruanda", "Ruanda"}},
    {"SA", {"El Salvador", "El Salvador", "El Salvador"}},
    {"SC", {"Sweden", "Suecia", "Suécia"}},
    {"SD", {"Sudan", "Sudán", "Sudão"}},
    {"SI", {"Syria", "Siria", "Síria"}},
    {"SL", {"Sri Lanka", "Sri Lanka", "Sri Lanka"}},
    {"SN", {"Senegal", "Senegal", "Senegal"}},
    {"ST", {"Sao Tome & Principe", "Santo Tomé y Príncipe", "São Tomé e Príncipe"}},
    {"SU", {"Switzerland", "Suiza", "Suíça"}},
    {"SV", {"Serbia", "Serbia", "Sérvia"}},
    {"TA", {"Thailand", "Tailandia", "Tailândia"}},
    {"TQ", {"Turkey", "Turquía", "Turquia"}},
    {"TT", {"Trinidad & Tobago", "Trinidad y Tobago", "Trinidad & Tobago"}},
    {"TU", {"Tunisia", "Túnez", "Tunísia"}},
    {"TW", {"Taiwan", "Taiwán", "Taiwan"}},
    {"UC", {"Ukraine", "Ucrania", "Ucrânia"}},
    {"UG", {"Uganda", "Uganda", "Uganda"}},
    {"UR", {"Uruguay ", "Uruguay", "Uruguai"}},
    {"UZ", {"Uzbekistan", "Uzbekistán", "Uzbequistão"}},
    {"VE", {"Venezuela ", "Venezuela", "Venezuela"}},
    {"VT", {"Vietnam", "Vietnam", "Vietnã"}},
    {"ZA", {"Zambia", "Zambia", "Zâmbia"}},
    {"ZB", {"Zimbabwe", "Zimbabue", "Zimbabué"}},
};

std::vector<Country> BuildTable() {
  std::vector<Country> table;
  table.reserve(std::size(kCountries));
  for (const CountryLine& line : kCountries) {
    Country& country = table.emplace_back();
    country.code = line.code;
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
      country.names[i] = cp1252::FromUtf8(line.names[i]);
    }
  }
  return table;
}

// The plain, upper-case form of a code page 1252 character for sorting: accents dropped,
// ligatures spelled out.
std::string_view CharacterKey(unsigned char c) {
  static const std::array<std::string, 256> keys = [] {
    std::array<std::string, 256> t;
    for (std::size_t i = 0; i < 256; ++i) t[i] = std::string(1, static_cast<char>(i));
    for (std::size_t i = 'a'; i <= 'z'; ++i)
      t[i] = std::string(1, static_cast<char>(i - 'a' + 'A'));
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
    t[0xDF] = "SS";  // ß
    t[0xFF] = "Y";   // ÿ
    return t;
  }();
  return keys[c];
}

std::string SortKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  for (char c : name) key += CharacterKey(static_cast<unsigned char>(c));
  return key;
}

}  // namespace

const std::vector<Country>& TabelaPaises() {
  static const std::vector<Country> table = BuildTable();
  return table;
}

const std::vector<std::string>& CodigosPaises() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> list;
    for (const CountryLine& line : kCountries) list.emplace_back(line.code);
    return list;
  }();
  return codes;
}

const std::string& CountryName(const Country& country, std::string_view language_code) {
  static const std::string empty;
  const InterfaceLanguage* language = FindLanguage(language_code);
  return language != nullptr ? country.names[language->index] : empty;
}

std::vector<std::string> CountryNames(std::string_view language_code) {
  std::vector<std::string> names;
  if (FindLanguage(language_code) == nullptr) return names;
  for (const Country& country : TabelaPaises())
    names.push_back(CountryName(country, language_code));
  return names;
}

bool CountryNameBefore(std::string_view a, std::string_view b) {
  const std::string key_a = SortKey(a);
  const std::string key_b = SortKey(b);
  if (key_a != key_b) return key_a < key_b;
  return a < b;  // same letters: a fixed order all the same
}

std::vector<std::string> SortCountryNames(std::vector<std::string> names) {
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return CountryNameBefore(a, b);
  });
  return names;
}

}  // namespace orvanta
