#include <iostream>

#include "build_config.hpp"
#include "cli/cli.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // The PDF module sits beside the program in the build folder, and in its own folder when
  // installed.
  const std::filesystem::path folder = orvanta::cli::ProgramFolder();
  return orvanta::cli::Run(arguments, std::cout, std::cerr,
                           orvanta::cli::ModulePdfRenderer(
                               {folder, folder / orvanta::build_config::kModuleFolderFromProgram}));
}
