#include <iostream>

#include "cli/cli.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return orvanta::cli::Run(arguments, std::cout, std::cerr,
                           orvanta::cli::ModulePdfRenderer(orvanta::cli::ProgramFolder()));
}
