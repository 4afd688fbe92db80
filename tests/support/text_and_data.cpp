#include "support/text_and_data.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace orvanta::teste {

std::string LerDadoDeTeste(const std::string& nome_relativo) {
  const std::string caminho = std::string(ORVANTA_TEST_DATA_DIR) + "/" + nome_relativo;
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) throw std::runtime_error("missing test data " + caminho);
  return std::string((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
}

}  // namespace orvanta::teste
