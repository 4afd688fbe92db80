#include <iostream>

#include "cli/cli.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> argumentos(argv + 1, argv + argc);
  return orvanta::cli::Executar(argumentos, std::cout, std::cerr);
}
