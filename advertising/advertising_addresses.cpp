/*
 * Builds the advertising's addresses from the site address and decides which addresses may be
 * fetched. An empty site address gives an empty base and then an empty index address, which
 * Requestable refuses, so offline use needs no flag of its own.
 */
#include "advertising/advertising_addresses.hpp"

#include "advertising/advertising_lists.hpp"

namespace orvanta {

std::string Endereco_Site(const char* environment_value, std::string_view configured) {
  return std::string(environment_value != nullptr ? std::string_view(environment_value)
                                                  : configured);
}

std::string URL_Publicidade(std::string_view site_address) {
  if (site_address.empty()) return {};
  while (!site_address.empty() && site_address.back() == '/') site_address.remove_suffix(1);
  return std::string(site_address) + "/publ/";
}

std::string Endereco_Indice(std::string_view url_publicidade, std::string_view pagina_publicidade,
                            std::string_view sufixo_publicidade) {
  if (url_publicidade.empty()) return {};
  std::string address(url_publicidade);
  address += pagina_publicidade;
  address += sufixo_publicidade;
  address += ".htm";
  return address;
}

bool Requestable(std::string_view address) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (address.size() > scheme.size() && StartsWithIgnoringCase(address, scheme)) {
      const char first = address[scheme.size()];
      return first != '/' && first != '\\' && first != ' ';
    }
  }
  return false;
}

}  // namespace orvanta
