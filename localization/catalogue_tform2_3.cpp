// The splash window's and the About window's texts: the same presentation labels, and in the
// About window the licence agreement and its close button.

#include "build_config.hpp"
#include "localization/catalogue_data.hpp"
#include "text/cp1252.hpp"

namespace orvanta::catalogue {
namespace {

// Builds the texts of two windows from one shared part, PresentationEntries, so that a label
// changed there changes in both. The shared part is cut into several tables because two of its
// labels join a translated beginning with a value from build_config and so cannot be constant
// rows. EntriesTForm2 is the shared part alone; EntriesTForm3 adds the licence heading, the
// licence text and the close button. The screen reader texts follow the same pattern, with the
// loading bar added for the splash window.
constexpr auto C = EntryType::Component;

constexpr Line kBeforeInvitation[] = {
    {"Label_Versao",
     C,
     {"Release 1.0.0.2", "Liberar 1.0.0.2", "Versão 1.0.0.2", "Version 1.0.0.2"}},
    {"Label_Ano_Software",
     C,
     {"Year Development 2009", "Año de Desarrollo 2009", "Ano de Desenvolvimento 2009",
      "Développé en 2009"}},
    {"Label_Software",
     C,
     {"Orvanta - LCM and GCD", "Orvanta - LCM and GCD (MCM y MCD)",
      "Orvanta - LCM and GCD (MMC e MDC)", "Orvanta - LCM and GCD (PPCM et PGCD)"}},
    {"Label_Idioma1", C, {"English", "Inglés", "Inglês", "Anglais"}},
    {"Label_Idioma2", C, {"Spanish", "Español", "Espanhol", "Espagnol"}},
    {"Label_Idioma3", C, {"Portuguese", "Portugués", "Português", "Portugais"}},
    {"Label_Idioma4", C, {"French", "Francés", "Francês", "Français"}},
    {"Label_Distribuicao",
     C,
     {"Free software - Not for Resale", "El software libre - Prohibido vender",
      "Software Gratuito - Venda Proibida", "Logiciel gratuit - Vente interdite"}},
};

// The space at the end of each text is needed: the site address is joined on directly behind it.
// The same holds for kDeveloper and the developer's name.
constexpr LanguageTexts kInvitation = {"Visit our website: ", "Visite nuestro sitio web: ",
                                       "Visite nosso site: ", "Visitez notre site web\u00a0: "};

constexpr Line kRight[] = {
    {"Label_Direito",
     C,
     {"All rights reserved to the developer.", "Todos los derechos reservados al desarrollador.",
      "Todos os direitos reservados ao desenvolvedor.", "Tous droits réservés au développeur."}},
};

constexpr LanguageTexts kDeveloper = {
    "Developer: ", "Desarrollador: ", "Desenvolvedor: ", "Développeur\u00a0: "};

constexpr Line kAfterDeveloper[] = {
    {"Label_Documentacao",
     C,
     {"Full Identification of the developer license to use.",
      "Identificación completo del desarrollador de la licencia de uso.",
      "Identificação completa do desenvolvedor na licença de uso.",
      "Identification complète du développeur dans la licence d'utilisation."}},
    {"Label_Pais",
     C,
     {"Produced in Brazil", "Producido en Brasil", "Produzido no Brasil", "Produit au Brésil"}},
    {"Label_Ano", C, {"2009", "2009", "2009", "2009"}},
};

constexpr Line kLicence[] = {
    {"Label_Licensa",
     C,
     {"License to Use", "Licencia de Uso", "Licença de Uso", "Licence d'utilisation"}},
};

constexpr Line kClose[] = {
    {"Button_Fechar", C, {"Close", "Cerrar", "Fechar", "Fermer"}},
};

// The tables and the two joined labels alternate so that the entries come out in one fixed order,
// with Label_Convite before Label_Direito and Label_Desenvolvedor before Label_Documentacao.
void PresentationEntries(Language language, std::vector<CatalogueEntry>& output) {
  Append(output, kBeforeInvitation, language);
  // This entry does not go through Append, so the text is converted from UTF-8 to code page 1252
  // here. The conversion is applied after joining, so that it covers the address as well as the
  // translated part.
  output.push_back(
      {"Label_Convite",
       C,
       cp1252::FromUtf8(std::string(kInvitation[language]) + build_config::kSiteAddress),
       {}});
  Append(output, kRight, language);
  output.push_back({"Label_Desenvolvedor",
                    C,
                    cp1252::FromUtf8(std::string(kDeveloper[language]) + build_config::kDeveloper),
                    {}});
  Append(output, kAfterDeveloper, language);
}

}  // namespace

void EntriesTForm2(Language language, std::vector<CatalogueEntry>& output) {
  PresentationEntries(language, output);
}

void EntriesTForm3(Language language, std::vector<CatalogueEntry>& output) {
  PresentationEntries(language, output);
  Append(output, kLicence, language);
  // LicenceText is not given the language, so the agreement is the same text for all four, while
  // its heading above is translated.
  output.push_back({"Memo_Licensa", C, LicenceText(), {}});
  Append(output, kClose, language);
}

// Label_Convite also has a visible caption, added by PresentationEntries; the line here adds what
// activating it does, which the caption does not say.
constexpr AccessibleLine kAccessiblePresentation[] = {
    {"Image_logo_Software",
     {"Program logo", "Logotipo del programa", "Logotipo do programa", "Logo du programme"},
     {"", "", "", ""}},
    kMakerLogoLink,
    {"Label_Convite",
     {"", "", "", ""},
     {"Opens the maker's web site.", "Abre el sitio web del fabricante.",
      "Abre o site do fabricante.", "Ouvre le site web du fabricant."}},
};

constexpr AccessibleLine kAccessibleSplash[] = {
    {"ProgressBar_Carregar", {"Loading", "Cargando", "Carregando", "Chargement"}, {"", "", "", ""}},
};

// The loading bar exists in the splash window's list alone, hence its own table; placed in the
// shared one it would also turn up for the About window.
void AccessibleTForm2(Language language, std::vector<AccessibleText>& output) {
  Append(output, kAccessiblePresentation, language);
  Append(output, kAccessibleSplash, language);
}

void AccessibleTForm3(Language language, std::vector<AccessibleText>& output) {
  Append(output, kAccessiblePresentation, language);
}

}  // namespace orvanta::catalogue
