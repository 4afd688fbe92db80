#pragma once

#include <string>
#include <string_view>

// The addresses of the advertising on the maker's site, and which of them may be requested.
namespace orvanta {

// The environment variable that replaces the configured site address at run time (a local site
// for testing, or an administrator's choice); set but empty, it turns the advertising offline.
inline constexpr const char* kSiteAddressVariable = "ORVANTA_ENDERECO_SITE";

inline constexpr std::string_view kPagina_Publicidade = "va01/va01";

// Endereco_Site: the environment's value when the variable is set (`environment_value` not
// null), otherwise the configured one.
std::string Endereco_Site(const char* environment_value, std::string_view configured);

// URL_Publicidade: the site address followed by "/publ/" (a trailing "/" of the site address is
// not doubled); empty for an empty site address, which means offline only.
std::string URL_Publicidade(std::string_view site_address);

// Endereco_Indice: base + page stem + suffix + ".htm"; empty when the base is empty.
std::string Endereco_Indice(std::string_view url_publicidade, std::string_view pagina_publicidade,
                            std::string_view sufixo_publicidade);

// True for an absolute "http://" or "https://" address (scheme in any case) with a host. Every
// other address (relative, empty, "file:", "ftp:"...) fails as a request without being made.
bool Requestable(std::string_view address);

}  // namespace orvanta
